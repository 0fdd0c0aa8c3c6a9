// What a save through the companion keeps, drops and refuses, line by line.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "params/file_system.h"
#include "tests/support/cli_runner.h"
#include "tests/support/scratch_files.h"

namespace {

using velmor::test::ReadBytes;
using velmor::test::ScratchDir;
using velmor::test::WriteBytes;

// NativePath does the conversion because std::filesystem, given a plain narrow string on Windows,
// would read it in the process's code page.
bool Exists(const std::string& path) {
  return std::filesystem::exists(velmor::file_system::NativePath(path));
}

// GoogleTest builds a new fixture object for each test, so every test has a scratch directory of
// its own and short names such as "s.dat" can recur between tests without clashing.
class CliLines : public ::testing::Test {
 protected:
  // Returns the full path, which the tests also need to build the messages they expect. The loops
  // below reuse one name for all their cases, so each case relies on this write replacing what the
  // case before it left behind.
  std::string Write(const std::string& name, const std::string& content) {
    const std::string path = dir_ / name;
    WriteBytes(path, content);
    return path;
  }
  ScratchDir dir_;
};

TEST_F(CliLines, SetKeepsWhatFollowsACtrlZ) {
  const std::string tail = "\x1a\r\nnotes after ctrl-z, important\r\n";
  const std::string z = Write("z.dat", "BLM 1\r\nmy note\r\n" + tail);
  const CliResult set = RunCli({"set", z, "BLM=2"});
  ASSERT_EQ(set.status, 0) << set.err;
  // Only the end is compared, since set rewrites the keyword lines in front in its own layout. The
  // leading CR LF makes sure that the note still starts a line of its own.
  EXPECT_TRUE(ReadBytes(z).ends_with("\r\nmy note\r\n" + tail)) << ReadBytes(z);

  // Each run of a sweep is the base as set writes it.
  const CliResult sweep = RunCli({"sweep", "--out", dir_ / "runs", z, "BLM=3"});
  ASSERT_EQ(sweep.status, 0) << sweep.err;
  // Sweep prints the path of each run's file on a line of its own. One value, BLM=3, makes one
  // run, so the first line is the file to read.
  const std::string run = sweep.out.substr(0, sweep.out.find('\n'));
  EXPECT_TRUE(ReadBytes(run).ends_with("\r\nmy note\r\n" + tail)) << run;
}

TEST_F(CliLines, SetRefusesAFileWithNoKeywordOfTrenovas) {
  struct Case {
    const char* content;
    int status;
  };
  // One keyword anywhere is enough, even SAVESPEC, which Velmor keeps as an additional line
  // instead of writing it itself. An empty file has no keyword either, yet it is accepted: only
  // content that would be lost as something else's data is refused.
  const Case cases[] = {
      {"id,cost,status\n1,1,0\n2,5,0\n", 1},
      {"\x1a SAVESPEC 1\n", 0},  // Trenova reads past the Ctrl-Z
      {"SAVESPEC 1\n", 0},
      {"", 0},
  };
  for (const Case& c : cases) {
    const std::string path = Write("pu.dat", c.content);
    const CliResult set = RunCli({"set", path, "BLM=3"});
    EXPECT_EQ(set.status, c.status) << c.content << set.err;
    if (c.status == 1) {
      EXPECT_EQ(set.err, "velmor-cli: " + path +
                             ": no line holds a keyword that Trenova reads, so this is no "
                             "parameter file (nothing was written)\n");
      EXPECT_EQ(ReadBytes(path), c.content);
    }
  }
  // A file that does not exist yet has no lines to judge, so set creates it.
  const CliResult fresh = RunCli({"set", dir_ / "new.dat", "BLM=3"});
  EXPECT_EQ(fresh.status, 0) << fresh.err;
}

TEST_F(CliLines, ASaveNamesTheKeywordLinesItDrops) {
  const std::string path = Write("d.dat", "BLM 1\r\nNUMREPS 10\r\nBLM 50\r\n");
  const std::string dropped =
      "velmor-cli: " + path +
      ": line 3 dropped, a keyword line that Velmor writes itself: " + "\"BLM 50\"\n";
  const CliResult set = RunCli({"set", path, "NUMREPS=11"});
  ASSERT_EQ(set.status, 0);
  EXPECT_EQ(set.err, dropped);
  EXPECT_EQ(ReadBytes(path).find("BLM 50"), std::string::npos);

  // The set above has already saved the file without its second BLM line, so the original bytes
  // have to go back before convert has anything to report. Convert writes to f.dat, which leaves
  // the repeated line in place for the sweep after it.
  WriteBytes(path, "BLM 1\r\nNUMREPS 10\r\nBLM 50\r\n");
  const CliResult convert = RunCli({"convert", "--to", "formatted", path, dir_ / "f.dat"});
  EXPECT_NE(convert.err.find(dropped), std::string::npos) << convert.err;
  const CliResult sweep = RunCli({"sweep", path, "NUMREPS=1,2"});
  EXPECT_EQ(sweep.status, 0) << sweep.err;
  EXPECT_NE(sweep.err.find(dropped), std::string::npos) << sweep.err;
}

// A line the save keeps as it is and that Trenova reads as the keyword set or swept: the
// value given would not be what Trenova runs with.
TEST_F(CliLines, SetAndSweepRefuseAKeywordThatAKeptLineOverrides) {
  struct Case {
    std::string content;
    std::string place;
  };
  // The first line is the one Velmor takes as its own. The second is indented, has words or the
  // value before the keyword, or lies past the Ctrl-Z, so Velmor keeps it as text while Trenova
  // still finds BLM in it.
  const Case cases[] = {
      {"BLM 1\r\n  BLM 10\r\n", "line 2"},
      {"BLM 1\r\nTried BLM 10, too clumpy\r\n", "line 2"},
      {"BLM 1\r\n10 BLM\r\n", "line 2"},
      {"BLM 1\r\n\x1a\r\nBLM 7\r\n", "line 3 (after the Ctrl-Z, which Velmor does not show)"},
  };
  for (const Case& c : cases) {
    const std::string path = Write("o.dat", c.content);
    // Set is given the name that show prints, the sweep below the keyword itself. Both messages
    // must speak of BLM, the word to look for in the file.
    const CliResult set = RunCli({"set", path, "blm=2"});
    EXPECT_EQ(set.status, 1) << c.content;
    // rfind with position 0 can match only at the start, so this is a test for a prefix; the rest
    // of the message is left open.
    EXPECT_EQ(set.err.rfind("velmor-cli: " + path + ": " + c.place + ": Trenova also reads BLM", 0),
              0u)
        << set.err;
    EXPECT_EQ(ReadBytes(path), c.content);

    const std::string out = dir_ / "runs";
    const CliResult sweep = RunCli({"sweep", "--out", out, path, "BLM=1,2"});
    EXPECT_EQ(sweep.status, 1) << c.content;
    EXPECT_NE(sweep.err.find(c.place + ": Trenova also reads BLM"), std::string::npos) << sweep.err;
    // The refusal comes before the output directory is made. All cases share this one path, so a
    // directory left by an earlier case would fail here too.
    EXPECT_FALSE(Exists(out));

    // Another keyword is set as before.
    EXPECT_EQ(RunCli({"set", path, "NUMREPS=3"}).status, 0);
  }
  // A sweep writes each run's SCENNAME too.
  const std::string path = Write("s.dat", "BLM 1\r\n  SCENNAME one_for_all\r\n");
  // Nothing overrides BLM in this file. The indented SCENNAME alone stops the sweep, because
  // Trenova would read that same name in every run.
  const CliResult sweep = RunCli({"sweep", "--out", dir_ / "runs", path, "BLM=1,2"});
  EXPECT_EQ(sweep.status, 1);
  EXPECT_NE(sweep.err.find("line 2: Trenova also reads SCENNAME"), std::string::npos) << sweep.err;
}

// `set` takes every keyword Trenova reads: it edits the plain line Trenova takes, or adds one.
TEST_F(CliLines, SetGivesTrenovasOtherKeywordsAPlainKeptLine) {
  struct Case {
    std::string content;
    std::vector<std::string> assignments;
    std::string kept;  // the kept lines after the save
  };
  // New lines are added in the order of the assignments, while an existing plain line is changed
  // where it stands, between "note" and "last". CONNECTIONNAME is accepted here because BOUNDNAME
  // is not set; the next test gives both.
  const Case cases[] = {
      {"BLM 1\r\n",
       {"SAVESOLUTIONSMATRIX=0", "MATRIXSPORDERNAME=x.dat"},
       "SAVESOLUTIONSMATRIX 0\r\nMATRIXSPORDERNAME x.dat\r\n"},
      {"BLM 1\r\nnote\r\nMATRIXSPORDERNAME old.dat\r\nlast\r\n",
       {"MATRIXSPORDERNAME=new.dat"},
       "note\r\nMATRIXSPORDERNAME new.dat\r\nlast\r\n"},
      {"BLM 1\r\nSAVESPEC 1\r\n", {"SAVESPEC=0"}, "SAVESPEC 0\r\n"},
      {"BLM 1\r\n", {"CONNECTIONNAME=c.dat"}, "CONNECTIONNAME c.dat\r\n"},
  };
  for (const Case& c : cases) {
    const std::string path = Write("k.dat", c.content);
    std::vector<std::string> args = {"set", path};
    args.insert(args.end(), c.assignments.begin(), c.assignments.end());
    const CliResult set = RunCli(args);
    ASSERT_EQ(set.status, 0) << set.err;
    // VERBOSITY is the last line of Velmor's own layout, so matching from there to the end of the
    // file proves that the kept lines follow directly, with no old copy among them.
    EXPECT_TRUE(ReadBytes(path).ends_with("VERBOSITY 0\r\n" + c.kept)) << ReadBytes(path);
  }
}

TEST_F(CliLines, SetRefusesAnOtherKeywordThatWouldNotTakeEffect) {
  struct Case {
    std::string content;
    std::vector<std::string> args;
    int status;
    std::string err;  // part of it
  };
  // Status 2 is for a value that does not fit the keyword's type, an empty text included. Status 1
  // is for a well-formed value that the file, the style or another keyword would keep from taking
  // effect.
  const Case cases[] = {
      {"BLM 1\r\n  SAVESPEC 1\r\n", {"SAVESPEC=0"}, 1, "line 2: Trenova also reads SAVESPEC"},
      {"BLM 1\r\nremember SAVESPEC\r\n", {"SAVESPEC=0"}, 1, "line 2: Trenova also reads SAVESPEC"},
      {"BLM 1\r\nSAVESPEC 1\r\n\x1aSAVESPEC 2\r\n", {"SAVESPEC=0"}, 1, "line 3 (after the Ctrl-Z"},
      {"BLM 1\r\n",
       {"--formatted", "SAVESPEC=0"},
       1,
       "the formatted style has no line for SAVESPEC"},
      {"BLM 1\r\n", {"CM=3"}, 1, "set BLM instead"},
      {"BLM 1\r\n",
       {"BOUNDNAME=b.dat", "CONNECTIONNAME=c.dat"},
       1,
       "Trenova ignores CONNECTIONNAME while BOUNDNAME is set"},
      {"BLM 1\r\n", {"SAVESPEC=on"}, 2, "SAVESPEC takes an integer, got 'on'"},
      {"BLM 1\r\n", {"STARTDECTHRESH=0.5x"}, 2, "STARTDECTHRESH takes a number, got '0.5x'"},
      {"BLM 1\r\n", {"PENALTYNAME="}, 2, "PENALTYNAME takes a text, got ''"},
  };
  for (const Case& c : cases) {
    const std::string path = Write("r.dat", c.content);
    std::vector<std::string> args = {"set"};
    std::vector<std::string> rest = c.args;
    // The option doubles as the mark of the formatted case: it has to go before the path and the
    // assignments after it. That case runs on an empty file instead of its freeform content, so
    // the last check expects "" there.
    const bool formatted = rest.front() == "--formatted";
    if (formatted) {
      args.push_back("--formatted");
      rest.erase(rest.begin());
      WriteBytes(path, "");
    }
    args.push_back(path);
    args.insert(args.end(), rest.begin(), rest.end());
    const CliResult set = RunCli(args);
    EXPECT_EQ(set.status, c.status) << c.err;
    EXPECT_NE(set.err.find(c.err), std::string::npos) << set.err;
    EXPECT_EQ(ReadBytes(path), formatted ? "" : c.content);
  }
}

// Every name `show` prints is one `set` takes.
TEST_F(CliLines, SetTakesEveryNameShowPrints) {
  const std::string path = Write("t.dat", "BLM 1\r\nnote\r\n");
  const CliResult show = RunCli({"show", path});
  std::vector<std::string> args = {"set", path};
  std::string line;
  // Each step takes one line without its LF. With "a=1\nb=2\n" the ends found are 3 and 7, then
  // the search from 8 finds none and the loop stops.
  for (std::size_t at = 0, end; (end = show.out.find('\n', at)) != std::string::npos;
       at = end + 1) {
    line = show.out.substr(at, end - at);
    // These two report on the file and are no names to set, as the refusals at the end of this
    // test show. The "note" line in the file makes show print an extra= line.
    if (line.starts_with("missing=") || line.starts_with("extra=")) continue;
    args.push_back(line);
  }
  // "set", the path and 37 assignments. The count shows that the loop did not skip a name, and it
  // has to change whenever show prints one more or one less.
  ASSERT_EQ(args.size(), 39u);
  const CliResult set = RunCli(args);
  EXPECT_EQ(set.status, 0) << set.err;
  EXPECT_EQ(RunCli({"set", path, "iterations=5"}).status, 0);
  EXPECT_NE(RunCli({"show", path}).out.find("\niterations=5\n"), std::string::npos);
  EXPECT_NE(RunCli({"help", "set"}).out.find("KEYWORD is any name show prints"), std::string::npos);
  // A name is taken as show prints it, blm, or as the keyword, BLM, but not in mixed case.
  for (const char* name : {"missing=BLM", "extra=x", "Blm=1"}) {
    EXPECT_EQ(RunCli({"set", path, name}).status, 2) << name;
  }
}

// Every line of A reaches B through the JSON, byte for byte, and so does the tail.
TEST_F(CliLines, ShowJsonIntoSetJsonCarriesEveryLine) {
  const std::string a = Write("a.dat",
                              "BLM 5\r\nSCENNAME r\xe9sultat\r\nMATRIXSPORDERNAME sporder.dat\r\n"
                              "SAVESOLUTIONSMATRIX 1\r\n"
                              "caf\xe9\r\nwith \x01 and \t\r\n\x1a\r\nafter \xff\r\n");
  // B will come out in the layout that set writes, so A must be in that layout too before the two
  // can be compared byte for byte.
  ASSERT_EQ(RunCli({"set", a, "NUMREPS=10"}).status, 0);  // as the companion writes it
  const std::string json = dir_ / "a.json";
  ASSERT_EQ(RunCli({"show", "--json", a}, json.c_str()).status, 0);
  const auto shown = nlohmann::json::parse(ReadBytes(json));
  EXPECT_EQ(shown["extra"][2], nlohmann::json({{"bytes", "caf\xc3\xa9"}}));
  EXPECT_EQ(shown["tail"], nlohmann::json({{"bytes", "\x1a\r\nafter \xc3\xbf\r\n"}}));

  const std::string b = Write("b.dat", "BLM 1\r\nown note\r\n\x1a own tail\r\n");
  const CliResult set = RunCli({"set", "--json", "-", b}, nullptr, json.c_str());
  ASSERT_EQ(set.status, 0) << set.err;
  EXPECT_EQ(ReadBytes(b), ReadBytes(a));

  // No tail: null, and a null tail removes B's.
  const std::string c = Write("c.dat", "BLM 1\r\n");
  ASSERT_EQ(RunCli({"set", c, "NUMREPS=10"}).status, 0);
  ASSERT_EQ(RunCli({"show", "--json", c}, json.c_str()).status, 0);
  EXPECT_TRUE(nlohmann::json::parse(ReadBytes(json))["tail"].is_null());
  ASSERT_EQ(RunCli({"set", "--json", json, b}).status, 0);
  // B was equal to A until now, so this also proves that A's extra lines and its SCENNAME are gone
  // from B, not just the tail.
  EXPECT_EQ(ReadBytes(b), ReadBytes(c));
}

TEST_F(CliLines, SetJsonRefusesLinesThatWouldNotReadBackAndDeepNesting) {
  const std::string deep =
      R"({"parameters":{"BLM":)" + std::string(100000, '[') + std::string(100000, ']') + "}}";
  // Each entry would come back as something else: a line break would split the line, "BLM 3" would
  // be read as a parameter, and a tail without its Ctrl-Z would be ordinary lines. U+0100 is the
  // first character past the 256 byte values.
  const std::pair<std::string, std::string> cases[] = {
      {deep, "nests deeper than 64 levels"},
      {R"({"parameters":{},"extra":["a\nb"]})", "JSON extra line 1 holds a CR, LF or Ctrl-Z"},
      {R"({"parameters":{},"extra":["x","BLM 3"]})", "JSON extra line 2 is a line Velmor writes"},
      {R"({"parameters":{},"extra":[{"bytes":"\u0100"}]})", "beyond U+00FF"},
      {R"({"parameters":{},"extra":[1]})", "takes a string or"},
      {R"({"parameters":{},"tail":"no ctrl-z"})", "JSON tail must start with its Ctrl-Z"},
  };
  const std::string path = Write("j.dat", "BLM 1\r\n");
  for (const auto& [json, message] : cases) {
    WriteBytes(dir_ / "in.json", json);
    const CliResult set = RunCli({"set", "--json", dir_ / "in.json", path});
    EXPECT_EQ(set.status, 2) << message;
    EXPECT_NE(set.err.find(message), std::string::npos) << set.err.substr(0, 300);
    EXPECT_EQ(ReadBytes(path), "BLM 1\r\n");
  }
}

TEST_F(CliLines, ConvertToFormattedNamesWhatTheStyleCannotHold) {
  const std::string source =
      Write("s.dat", "BLM 1\r\nSPECNAME spec.dat\r\nmy note\r\n\x1a\r\nafter\r\n");
  const std::string target = dir_ / "f.dat";
  const CliResult convert = RunCli({"convert", "--to", "formatted", source, target});
  // Here the loss is reported and the file still written, whereas set --formatted refuses a
  // keyword that the style has no line for.
  ASSERT_EQ(convert.status, 0) << convert.err;
  const std::string head = "velmor-cli: " + source + ": the formatted style ";
  // The 10 bytes are the Ctrl-Z, its CR LF, "after" and the last CR LF: 1 + 2 + 5 + 2.
  EXPECT_EQ(convert.err,
            head + "has no SPECNAME line: spec.dat is not written\n" + head +
                "keeps no other lines: line 3 is not written: \"my note\"\n" + head +
                "keeps nothing after a Ctrl-Z: the 10 bytes from line 4 on are not written\n");
  EXPECT_TRUE(Exists(target));
  // What the formatted style cannot hold is already gone from the target, so the way back has
  // nothing to report.
  EXPECT_EQ(RunCli({"convert", "--to", "freeform", target, dir_ / "back.dat"}).err, "");
}

}  // namespace
