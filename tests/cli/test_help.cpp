/*
 * Runs the program for its help, version and usage errors and checks that these agree with each
 * other and with what the program accepts. Options are read out of the help text and handed back
 * to the program, so a documented option that the program refuses makes a test fail. Where the
 * build defines VELMOR_CLI_MAN_PAGE, the finished man page is searched for its sections and run
 * through groff.
 */
#include <gtest/gtest.h>

#include "tests/support/cli_runner.h"
#include "tests/support/scratch_files.h"

namespace {

using velmor::test::ReadBytes;

// The loops over the general help and over each command's help share this list. It leaves out
// check and results, which the test of the options includes.
const char* const kCommands[] = {"show", "set", "convert", "sweep", "diff"};

TEST(CliHelp, EveryWayToAskForTheHelpPrintsItOnStdoutAndExitsZero) {
  const CliResult help = RunCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind("Usage: velmor-cli show ", 0), 0u);
  for (const char* command : kCommands) {
    const std::string synopsis = std::string("velmor-cli ") + command + " [";
    // Only the first synopsis follows "Usage: "; the others stand on lines of their own after
    // "or:".
    EXPECT_TRUE(help.out.find("Usage: " + synopsis) == 0 ||
                help.out.find("\n  or:  " + synopsis) != std::string::npos)
        << command;
    // Each command also has a section, headed by its name and a colon, with indented text below.
    EXPECT_NE(help.out.find(std::string("\n") + command + ":\n  "), std::string::npos) << command;
  }
  EXPECT_NE(help.out.find("diff exits as diff(1) does"), std::string::npos);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-h"}, std::vector<std::string>{"help"}}) {
    const CliResult same = RunCli(args);
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, help.out);
  }
}

TEST(CliHelp, ACommandsHelpComesEitherWay) {
  for (const char* command : kCommands) {
    const CliResult help = RunCli({"help", command});
    EXPECT_EQ(help.status, 0) << command;
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind(std::string("Usage: velmor-cli ") + command + " ", 0), 0u);
    EXPECT_NE(help.out.find("  --help "), std::string::npos);
    EXPECT_EQ(RunCli({command, "--help"}).out, help.out) << command;
  }
  // --help counts wherever it stands among the options, and not after "--".
  const CliResult late = RunCli({"sweep", "base.dat", "BLM=1", "--help"});
  // The command line is otherwise complete, yet --help at its end still gives the help.
  EXPECT_EQ(late.status, 0);
  EXPECT_NE(late.out.find("--run-dir DIR"), std::string::npos);
  // Status 1 shows that the word was taken as an operand: the help would exit with 0 and a usage
  // error with 2.
  EXPECT_EQ(RunCli({"show", "--", "--help"}).status, 1);  // a file named --help
  EXPECT_NE(RunCli({"help", "diff"}).out.find("Exits as diff(1) does"), std::string::npos);
}

TEST(CliHelp, EveryOptionAHelpListsIsOneItsCommandTakes) {
  for (const char* command : {"show", "set", "convert", "check", "sweep", "results", "diff"}) {
    const std::string help = RunCli({"help", command}).out;
    std::size_t options = 0;
    // `at` is the newline before an option, so the option starts at + 3, past the newline and two
    // blanks, and ends at the next blank or newline.
    for (std::size_t at = help.find("\n  --"); at != std::string::npos;
         at = help.find("\n  --", at + 1)) {
      const std::string option = help.substr(at + 3, help.find_first_of(" \n", at + 3) - at - 3);
      if (option == "--help") continue;
      ++options;
      // In the synopsis, and not refused as unknown (nothing is written: each run lacks an
      // operand or names no file).
      const std::string synopsis = help.substr(0, help.find('\n'));
      // The character after the name is part of the search, so that an option does not pass
      // because a longer one begins with it. A blank precedes an argument, a ']' closes a flag.
      EXPECT_TRUE(synopsis.find(option + ' ') != std::string::npos ||
                  synopsis.find(option + ']') != std::string::npos)
          << command << ' ' << option;
      // "x" serves as the option's value or as an operand, whichever the command makes of it. The
      // run may fail, but not because of the option's name.
      const CliResult run = RunCli({command, option, "x"});
      EXPECT_EQ(run.err.find("unknown option"), std::string::npos) << command << ' ' << option;
    }
    // Without this, a help whose layout had changed would yield no options and the loop would pass
    // having checked nothing.
    EXPECT_GT(options, 0u) << command;
    // Proves that the message whose absence is checked above is the one an unknown option really
    // gets.
    EXPECT_NE(RunCli({command, "--no-such-option"}).err.find("unknown option '--no-such-option'"),
              std::string::npos);
  }
}

TEST(CliHelp, TheVersionIsTheProjectsVersion) {
  const CliResult version = RunCli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("velmor-cli ") + VELMOR_PROJECT_VERSION + "\n");
  EXPECT_EQ(version.err, "");
}

TEST(CliHelp, AskingAboutNoCommandIsAUsageError) {
  // A word that merely begins with a command's name is no command, and help takes one command at
  // most.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"help", "check-all"},
                                               std::vector<std::string>{"help", "show", "set"}}) {
    const CliResult result = RunCli(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("usage: velmor-cli show"), std::string::npos);
  }
  // Help that cannot be written is a failure, not a success with its text lost.
  EXPECT_EQ(RunCliIntoUnwritableOutput({"--help"}).status, 1);
}

#ifdef VELMOR_CLI_MAN_PAGE
TEST(CliManPage, IsMadeFromTheHelpWithTheHandWrittenSections) {
#ifdef _WIN32
  GTEST_SKIP() << "help2man makes the page by running the program, which a cross build cannot, "
                  "and Windows has no man pages";
#else
  const std::string page = ReadBytes(VELMOR_CLI_MAN_PAGE);
  EXPECT_NE(page.find(std::string(".TH VELMOR-CLI \"1\"")), std::string::npos);
  EXPECT_NE(page.find(std::string("velmor-cli ") + VELMOR_PROJECT_VERSION), std::string::npos);
  for (const char* section : {".SH SYNOPSIS", ".SH OPTIONS", ".SH \"FILE STYLES\"",
                              ".SH \"EXIT STATUS\"", ".SH EXAMPLES", ".SH \"SEE ALSO\""}) {
    EXPECT_NE(page.find(section), std::string::npos) << section;
  }
  // The headings of the general help, such as "sweep:", become subsections of the page.
  EXPECT_NE(page.find(".SS \"sweep:\""), std::string::npos);
  // groff finds nothing to warn about.
  const CliResult check =
      RunBash("groff -man -ww -z " + ShellQuoted(VELMOR_CLI_MAN_PAGE) + " 2>&1");
  EXPECT_EQ(check.status, 0);
  EXPECT_EQ(check.out, "");
#endif
}
#endif

}  // namespace
