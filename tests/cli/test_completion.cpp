/*
 * Runs the bash completion script and compares what it offers with the program's own help, its
 * show output and the Trenova keyword table, so that a command or keyword known to one side only
 * makes a test fail. Complete plays the part of bash-completion: it sets the words of a command
 * line, calls the completion function and returns the offers. The tests compare vectors where the
 * order counts and go through AsSet where it does not. On Windows each test skips itself and the
 * helpers are not compiled.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "params/trenova_keywords.h"
#include "tests/support/cli_runner.h"
#include "tests/support/scratch_files.h"
#include "tests/support/text_lines.h"

namespace {

using velmor::test::LfLines;
using velmor::test::ScratchDir;
using velmor::test::WriteBytes;

#ifdef _WIN32
const char* const kBashOnly =
    "the completion is a bash script for bash-completion, which Windows has not";
#else
const std::string kScript = VELMOR_CLI_COMPLETION;

// What bash offers for the last of `words`, the completion script sourced as bash-completion
// would source it, in `directory`.
std::vector<std::string> Complete(const std::vector<std::string>& words,
                                  const std::filesystem::path& directory = "/") {
  // Each word is quoted, so that "a b.dat" stays one array element and an empty last word, the
  // cursor after a blank, still counts as one.
  std::string array;
  for (const std::string& word : words) array += ShellQuoted(word) + ' ';
  // COMP_CWORD is the index of the last word: for {"velmor-cli", "set", ""} it is 2. `words` must
  // not be empty, or size() - 1 would wrap. The && chain turns a failed cd or source into a
  // non-zero status instead of an empty offer.
  const CliResult result =
      RunBash("cd " + ShellQuoted(directory.string()) + " && source " + ShellQuoted(kScript) +
              " && COMP_WORDS=(" + array + ") && COMP_CWORD=" + std::to_string(words.size() - 1) +
              " && _velmor_cli && printf '%s\\n' \"${COMPREPLY[@]}\"");
  // EXPECT and not ASSERT, which only a function returning void can use.
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  std::vector<std::string> offered = LfLines(result.out);
  // An offer of one empty word would look the same as no offer.
  if (offered == std::vector<std::string>{""}) offered.clear();  // printf of no words
  return offered;
}

// Duplicates vanish too, so a comparison of sets cannot notice a word offered twice.
std::set<std::string> AsSet(const std::vector<std::string>& items) {
  return {items.begin(), items.end()};
}
#endif

TEST(CliCompletion, OffersTheCommandsHelpLists) {
#ifdef _WIN32
  GTEST_SKIP() << kBashOnly;
#else
  const CliResult help = RunCli({"--help"});
  std::vector<std::string> commands;
  const std::vector<std::string> lines = LfLines(help.out);
  auto line = std::find(lines.begin(), lines.end(), "Commands:");
  ASSERT_NE(line, lines.end());
  // The list of commands ends at the first empty line or with the help itself.
  for (++line; line != lines.end() && !line->empty(); ++line) {
    // Two blanks, the name, a blank: in "  show ..." the blank is found at 6, and 6 - 2 = 4
    // characters are the name.
    commands.push_back(line->substr(2, line->find(' ', 2) - 2));
  }
  EXPECT_EQ(Complete({"velmor-cli", "help", ""}), commands);
  // The first word may also be a global option; these follow the commands in this order.
  commands.insert(commands.end(), {"--help", "-h", "--version"});
  EXPECT_EQ(Complete({"velmor-cli", ""}), commands);
  EXPECT_EQ(Complete({"velmor-cli", "s"}), (std::vector<std::string>{"show", "set", "sweep"}));
#endif
}

TEST(CliCompletion, OffersEachCommandsOwnOptions) {
#ifdef _WIN32
  GTEST_SKIP() << kBashOnly;
#else
  for (const char* command : {"show", "set", "convert", "sweep", "results", "diff"}) {
    std::set<std::string> options;
    for (const std::string& line : LfLines(RunCli({"help", command}).out)) {
      // Cuts off an option's argument: "  --run-dir DIR" gives "--run-dir".
      if (line.rfind("  --", 0) == 0) options.insert(line.substr(2, line.find(' ', 2) - 2));
    }
    EXPECT_EQ(AsSet(Complete({"velmor-cli", command, "--"})), options) << command;
  }
  // --to has a fixed choice of values, while for --separator nothing is offered.
  EXPECT_EQ(Complete({"velmor-cli", "convert", "--to", ""}),
            (std::vector<std::string>{"freeform", "formatted"}));
  EXPECT_EQ(Complete({"velmor-cli", "set", "--separator", ""}), std::vector<std::string>{});
#endif
}

TEST(CliCompletion, OffersTheNamesSetAndSweepTakeAfterTheirFile) {
#ifdef _WIN32
  GTEST_SKIP() << kBashOnly;
#else
  ScratchDir dir;
  const std::string file = dir / "input.dat";
  ASSERT_EQ(RunCli({"set", file, "BLM=1"}).status, 0);
  // The file keywords, then the field names, as show prints them.
  std::vector<std::string> names;
  // ordered_json keeps the order in which show printed the keywords, and the offers must have the
  // same.
  const auto json = nlohmann::ordered_json::parse(RunCli({"show", "--json", file}).out);
  for (const auto& item : json["parameters"].items()) names.push_back(item.key() + "=");
  // Keeps each line up to and including its '=', the form in which the names are offered.
  for (const std::string& line : LfLines(RunCli({"show", file}).out))
    names.push_back(line.substr(0, line.find('=') + 1));
  // Copied before the further keywords are added, since sweep does not offer those.
  std::vector<std::string> sweepNames = names;

  // Then the keywords Trenova reads beyond the set, each of which set takes.
  std::vector<std::string> others = {"set", file};
  for (const velmor::TrenovaKeyword& keyword : velmor::TrenovaKeywords()) {
    // A keyword with a field is among the names already.
    if (keyword.field != nullptr || keyword.keyword == velmor::kBoundaryModifierOtherName) continue;
    const std::string name(keyword.keyword);
    names.push_back(name + "=");
    // Gives every keyword a value of its kind, so that one run of set can try them all.
    others.push_back(name + (keyword.kind == velmor::ValueKind::String ? "=x.dat" : "=0"));
  }
  // Complete works in "/" here and not in the scratch directory, so the names must come without
  // reading the file.
  EXPECT_EQ(Complete({"velmor-cli", "set", "input.dat", ""}), names);
  const CliResult set = RunCli(others);
  EXPECT_EQ(set.status, 0) << set.err;

  // Options and assignments already given do not shift the place where names are offered. The next
  // two cases complete a field name and a keyword from beyond the set.
  EXPECT_EQ(Complete({"velmor-cli", "set", "--formatted", "input.dat", "BLM=1", "NUMR"}),
            std::vector<std::string>{"NUMREPS="});
  EXPECT_EQ(Complete({"velmor-cli", "set", "input.dat", "iter"}),
            std::vector<std::string>{"iterations="});
  EXPECT_EQ(Complete({"velmor-cli", "set", "input.dat", "SAVESP"}),
            std::vector<std::string>{"SAVESPEC="});
  // A sweep sets SCENNAME itself, and sweeps the set's values only.
  for (const char* scenname : {"SCENNAME=", "savename="})
    sweepNames.erase(std::find(sweepNames.begin(), sweepNames.end(), scenname));
  sweepNames.push_back("SPF=");
  EXPECT_EQ(Complete({"velmor-cli", "sweep", "--out", "d", "input.dat", ""}), sweepNames);
  // Inside a value, where bash splits the word at '=' and ':', there is nothing to offer but
  // the range BLM plans itself.
  EXPECT_EQ(Complete({"velmor-cli", "sweep", "input.dat", "BLM", "=", ""}),
            std::vector<std::string>{"auto"});
  EXPECT_EQ(Complete({"velmor-cli", "sweep", "input.dat", "NUMITNS", "=", ""}),
            std::vector<std::string>{});
  EXPECT_EQ(Complete({"velmor-cli", "set", "input.dat", "BLM", "=", ""}),
            std::vector<std::string>{});
  EXPECT_EQ(Complete({"velmor-cli", "sweep", "input.dat", "BLM", "=", "lin", ":", ""}),
            std::vector<std::string>{});
#endif
}

TEST(CliCompletion, OffersFilesAndDirectoriesWhereTheyGo) {
#ifdef _WIN32
  GTEST_SKIP() << kBashOnly;
#else
  ScratchDir dir;
  WriteBytes(dir / "a b.dat", "");
  WriteBytes(dir / "other.dat", "");
  std::filesystem::create_directory(dir.path() / "a dir");
  // "a b.dat" must come back as one offer in spite of its blank.
  EXPECT_EQ(AsSet(Complete({"velmor-cli", "show", "a"}, dir.path())),
            (std::set<std::string>{"a b.dat", "a dir"}));
  // "a b.dat" begins with "a" as well, so its absence shows that only directories are offered.
  EXPECT_EQ(Complete({"velmor-cli", "sweep", "--out", "a"}, dir.path()),
            std::vector<std::string>{"a dir"});
  // The first element names its type so that the type of the whole braced list can be deduced.
  // After --json, results is offered a directory, but set, below, a file.
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"velmor-cli", "sweep", "--run-dir", "a"},
        {"velmor-cli", "results", "--run-dir", "a"},
        {"velmor-cli", "results", "--json", "a"}}) {
    EXPECT_EQ(Complete(words, dir.path()), std::vector<std::string>{"a dir"})
        << testing::PrintToString(words);
  }
  EXPECT_EQ(Complete({"velmor-cli", "set", "--json", "o"}, dir.path()),
            std::vector<std::string>{"other.dat"});
  EXPECT_EQ(Complete({"velmor-cli", "diff", "a b.dat", "o"}, dir.path()),
            std::vector<std::string>{"other.dat"});
  EXPECT_EQ(Complete({"velmor-cli", "convert", "--to", "freeform", "a b.dat", "o"}, dir.path()),
            std::vector<std::string>{"other.dat"});
#endif
}

}  // namespace
