#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>

#include "params/formatted_file.h"
#include "params/freeform_file.h"
#include "params/parameter_fields.h"
#include "params/value_text.h"
#include "tests/support/field_access.h"
#include "tests/support/scratch_files.h"

namespace velmor {
namespace {

using test::DecimalSeparatorScope;
using test::ScratchDir;

// The double nearest to the 15-digit form the writers put into a file.
std::optional<double> NearestToWrittenForm(double value) {
  const std::string text = RealToFileText(value);
  const char* begin = text.data() + (text[0] == ' ' ? 1 : 0);
  double parsed = 0;
  const auto result = std::from_chars(begin, text.data() + text.size(), parsed);
  if (result.ec != std::errc()) return std::nullopt;
  return parsed;
}

class RandomSets {
 public:
  explicit RandomSets(unsigned seed) : random_(seed) {}

  // Every magnitude: any bit pattern of a finite double, and the extremes now and then.
  double Real() {
    static const double special[] = {0.0,
                                     -0.0,
                                     std::numeric_limits<double>::denorm_min(),
                                     -std::numeric_limits<double>::denorm_min(),
                                     std::numeric_limits<double>::min(),
                                     1e-310,
                                     1e308,
                                     -1.79769313486231e308,
                                     0.1,
                                     2.0 / 3.0,
                                     -1};
    for (;;) {
      const double value = Pick(4) == 0 ? special[Pick(std::size(special))]
                                        : std::bit_cast<double>(std::uint64_t{random_()});
      // A value whose 15-digit form lies beyond the largest double (the top of the range,
      // from about 1.797693134862315E308) has no form that any reader takes back.
      if (std::isfinite(value) && NearestToWrittenForm(value)) return value;
    }
  }

  std::int32_t Integer() {
    static const std::int32_t special[] = {std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max(), -1, 0};
    return Pick(4) == 0 ? special[Pick(std::size(special))]
                        : static_cast<std::int32_t>(static_cast<std::uint32_t>(random_()));
  }

  // Up to `capacity` characters: ASCII, multi-byte UTF-8 and bytes of other code pages.
  // Freeform strings have no character of code 32 or less at their ends; no string holds a CR
  // or LF, which end its line.
  std::string Text(std::size_t capacity, bool freeform) {
    static const char* const pieces[] = {"a",
                                         "Z",
                                         "0",
                                         ".",
                                         "\\",
                                         "/",
                                         ":",
                                         "~",
                                         "\xc3\xa9",
                                         "\xe2\x82\xac",
                                         "\xf0\x9d\x84\x9e",
                                         "\xff",
                                         "\x80",
                                         " ",
                                         "\t",
                                         "\x0b",
                                         "\x01"};
    const std::size_t length = Pick(3) == 0 ? capacity : Pick(capacity + 1);
    std::vector<std::string> chars;
    for (std::size_t i = 0; i < length; ++i) {
      const bool end = i == 0 || i + 1 == length;
      // The last five pieces are blanks and control characters.
      chars.push_back(pieces[Pick(std::size(pieces) - (freeform && end ? 4 : 0))]);
    }
    std::string text;
    for (const auto& c : chars) text += c;
    return text;
  }

  TRunParameters Set(bool freeform) {
    TRunParameters params;
    for (const FieldInfo& field : DeclaredFields()) {
      std::visit(
          [&](auto member) {
            using T = std::remove_reference_t<decltype(params.*member)>;
            if constexpr (std::is_same_v<T, std::string>) {
              params.*member = Text(field.capacity, freeform);
            } else if constexpr (std::is_same_v<T, double>) {
              params.*member = Real();
            } else {
              params.*member = Integer();
            }
          },
          field.member);
    }
    return params;
  }

  bool Coin() { return Pick(2) == 0; }

 private:
  std::size_t Pick(std::size_t n) { return random_() % n; }
  std::mt19937_64 random_;
};

// What a read of a written set gives: the set after the writer's defaults, with every real
// as the double nearest to its written form.
TRunParameters ReadBackForm(TRunParameters params) {
  for (const FieldInfo& field : DeclaredFields()) {
    if (const auto* member = std::get_if<RealMember>(&field.member)) {
      params.*(*member) = *NearestToWrittenForm(params.*(*member));
    }
  }
  return params;
}

constexpr int kSets = 150;

TEST(RoundTrip, FreeformWriteThenReadGivesTheSetBack) {
  ScratchDir dir;
  const std::string path = dir / "input.dat";
  RandomSets random(20240611);
  for (int i = 0; i < kSets; ++i) {
    DecimalSeparatorScope separator(i % 2 ? ',' : '.');
    TRunParameters written = random.Set(true);
    const bool boundary = random.Coin();
    const bool blocks = random.Coin();
    const ThresholdValues threshold{written.costthresh, written.tpf1, written.tpf2};
    WriteFreeformFile(written, threshold, path, "notes", boundary, blocks);

    TRunParameters expected = ReadBackForm(written);
    expected.version = 0.1;
    if (!boundary) expected.boundaryname.clear();
    if (!blocks) expected.blockdefname.clear();
    TRunParameters read;
    std::vector<std::string> missed;
    ReadFreeformFile(read, path, [&](const std::string& k) { missed.push_back(k); });
    ASSERT_EQ(test::FirstDifference(expected, read), "") << "set " << i;
    EXPECT_TRUE(missed.empty());
  }
}

TEST(RoundTrip, FormattedWriteThenReadGivesTheCarriedFieldsBack) {
  ScratchDir dir;
  const std::string path = dir / "old.dat";
  RandomSets random(19990101);
  for (int i = 0; i < kSets; ++i) {
    DecimalSeparatorScope separator(i % 2 ? ',' : '.');
    TRunParameters written = random.Set(false);
    const ThresholdValues threshold{written.costthresh, written.tpf1, written.tpf2};
    WriteFormattedFile(written, threshold, path);

    TRunParameters expected = ReadBackForm(written);
    expected.version = 3.1;
    // Not carried by the style: a read leaves them as they were.
    TRunParameters read;
    read.savelog = expected.savelog;
    read.savesnapsteps = expected.savesnapsteps;
    read.savesnapchanges = expected.savesnapchanges;
    read.savesnapfrequency = expected.savesnapfrequency;
    read.itimptype = expected.itimptype;
    read.clumptype = expected.clumptype;
    read.specname = expected.specname;
    read.puname = expected.puname;
    read.puvsprname = expected.puvsprname;
    read.boundaryname = expected.boundaryname;
    read.blockdefname = expected.blockdefname;
    ReadFormattedFile(read, path);
    ASSERT_EQ(test::FirstDifference(expected, read), "") << "set " << i;
  }
}

}  // namespace
}  // namespace velmor
