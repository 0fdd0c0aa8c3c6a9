// The readers over a file's bytes in memory, the fuzzers' seam: what they read, miss and fail
// with is what the same readers make of the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/formatted_file.h"
#include "params/freeform_file.h"
#include "tests/support/failure_message.h"
#include "tests/support/fixture_sets.h"
#include "tests/support/scratch_files.h"

namespace velmor {
namespace {

struct Outcome {
  TRunParameters params;
  std::vector<std::string> missing;
  std::string failure;
};

template <typename Read>
Outcome OutcomeOf(Read read) {
  Outcome outcome;
  outcome.failure = test::FailureMessage([&] { read(outcome); });
  return outcome;
}

std::vector<std::string> Inputs() {
  std::vector<std::string> inputs;
  for (const char* fixture : {"freeform_written.dat", "freeform_foreign.dat",
                              "formatted_written.dat", "formatted_odd.dat"}) {
    inputs.push_back(test::ReadBytes(test::Fixture(fixture)));
  }
  inputs.push_back("");
  inputs.push_back("BLM 2,5\r\nNUMITNS abc\r\n");
  inputs.push_back("CM 3\nPROP 0.5\x1aPROP 0.7\nBLM 1\n");
  inputs.push_back(std::string(70000, 'x') + "\nNUMREPS 7");
  // A line shorter than a keyword is that keyword's line: one line may serve several lookups,
  // and a later, longer line of the same keyword is not read.
  inputs.push_back("N\r\rNUMITNS 5\r\n\r\nBL\nBLM 3\r\r\nSCENNAME a\rNUMREPS 2\nS");
  inputs.push_back("\n\nNUMREPS 3\nNUMREPS 4\r\nnumitns 9\nNUMITNS\r\nPROP 0.5 PROP 0.6");
  return inputs;
}

TEST(ReadFromMemory, ReadsWhatTheSameReaderReadsFromTheFile) {
  const test::ScratchDir dir;
  const std::string path = dir / "input.dat";
  for (const std::string& bytes : Inputs()) {
    test::WriteBytes(path, bytes);
    for (const char separator : {'.', ','}) {
      const test::DecimalSeparatorScope scope(separator);
      const auto sink = [](Outcome& o) {
        return [&o](const std::string& keyword) { o.missing.push_back(keyword); };
      };
      const Outcome file =
          OutcomeOf([&](Outcome& o) { ReadFreeformFile(o.params, path, sink(o)); });
      const Outcome memory =
          OutcomeOf([&](Outcome& o) { ReadFreeformBytes(o.params, bytes, sink(o)); });
      EXPECT_EQ(memory.failure, file.failure) << bytes.substr(0, 40);
      EXPECT_TRUE(memory.params == file.params) << bytes.substr(0, 40);
      EXPECT_EQ(memory.missing, file.missing) << bytes.substr(0, 40);

      const Outcome formatted = OutcomeOf([&](Outcome& o) { ReadFormattedFile(o.params, path); });
      const Outcome inMemory = OutcomeOf([&](Outcome& o) { ReadFormattedBytes(o.params, bytes); });
      EXPECT_EQ(inMemory.failure, formatted.failure) << bytes.substr(0, 40);
      EXPECT_TRUE(inMemory.params == formatted.params) << bytes.substr(0, 40);
    }
  }
}

}  // namespace
}  // namespace velmor
