/*
 * Checks the JSON that show --json prints and set --json reads: its layout, the spelling of
 * numbers, strings that are not UTF-8, and the input that set refuses. The CliJson fixture writes
 * an input file, runs show on it and returns the parsed result, keeping the raw text beside it.
 * Round trips go from a file to JSON and back and compare bytes, so that any value lost or
 * respelled on the way shows up. The refusal tests also check that the target file was neither
 * changed nor created.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "params/file_system.h"
#include "tests/support/cli_runner.h"
#include "tests/support/expected_fields.h"
#include "tests/support/scratch_files.h"

namespace {

using nlohmann::ordered_json;
using velmor::file_system::NativePath;
using velmor::test::ReadBytes;
using velmor::test::ScratchDir;
using velmor::test::WriteBytes;

// Every freeform keyword, in declared order.
std::vector<std::string> DeclaredKeywords() {
  std::vector<std::string> keywords;
  for (const auto& field : velmor::test::kDeclaredFields) keywords.push_back(field.second);
  return keywords;
}

// The keys come in the order of the text, because ordered_json does not sort them, so a test can
// check the order by comparing vectors.
std::vector<std::string> Keys(const ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

class CliJson : public ::testing::Test {
 protected:
  // Replaces the content of file_ at each call, then shows it.
  ordered_json ShowJson(const std::string& content, std::vector<std::string> options = {}) {
    WriteBytes(file_, content);
    return ShowJsonOf(file_, options);
  }

  // The options go before the file name. A failed expectation does not stop the helper; if the
  // output is no JSON, parse throws and the test fails there.
  ordered_json ShowJsonOf(const std::string& file, std::vector<std::string> options = {}) {
    std::vector<std::string> args{"show", "--json"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(file);
    const CliResult result = RunCli(args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    lastText_ = result.out;
    return ordered_json::parse(result.out);
  }

  // Must stay declared before file_, whose initializer uses it: members are initialized in the
  // order of their declaration.
  ScratchDir scratch_;
  std::string file_ = scratch_ / "input.dat";
  // The output of the last show as printed. Parsing loses the spelling of a number, so tests of
  // the spelling search this text.
  std::string lastText_;
};

TEST_F(CliJson, ShowsEveryKeywordInDeclaredOrderWithItsKind) {
  const ordered_json json =
      ShowJson("NUMITNS 1000\r\nBLM 0.5\r\nSCENNAME run one\r\nFOREIGN 1\r\nmy note\r\n");
  // The order of the top-level keys is checked as well as their presence.
  EXPECT_EQ(Keys(json),
            (std::vector<std::string>{"style", "parameters", "missing", "extra", "tail"}));
  EXPECT_EQ(json["style"], "freeform");
  EXPECT_EQ(Keys(json["parameters"]), DeclaredKeywords());
  // Comparing values alone would not tell the kinds apart, since 1000 and 1000.0 compare equal in
  // JSON values.
  EXPECT_TRUE(json["parameters"]["NUMITNS"].is_number_integer());
  EXPECT_EQ(json["parameters"]["NUMITNS"], 1000);
  EXPECT_TRUE(json["parameters"]["BLM"].is_number_float());
  EXPECT_EQ(json["parameters"]["BLM"], 0.5);
  EXPECT_EQ(json["parameters"]["SCENNAME"], "run one");
  // A keyword that the file does not hold is shown all the same, here as an empty string, and is
  // named under "missing" too.
  EXPECT_EQ(json["parameters"]["BOUNDNAME"], "");
  // BLM, NUMITNS and SCENNAME are given, so the list starts at PROP and has 26 names.
  EXPECT_EQ(json["missing"][0], "PROP");
  EXPECT_EQ(json["missing"].size(), 26u);
  // Lines that are no known keyword are kept whole, in file order and without their line ends.
  EXPECT_EQ(json["extra"], ordered_json::parse(R"(["FOREIGN 1", "my note"])"));
}

TEST_F(CliJson, TheFormattedStyleShowsOnlyWhatItHolds) {
  ASSERT_EQ(RunCli({"set", "--formatted", file_, "NUMITNS=7"}).status, 0);
  const ordered_json json = ShowJsonOf(file_, {"--formatted"});
  EXPECT_EQ(json["style"], "formatted");
  // These 26 keywords are the whole formatted style. BOUNDNAME, which the freeform style shows, is
  // not among them, and it is not reported as missing either.
  EXPECT_EQ(Keys(json["parameters"]),
            (std::vector<std::string>{
                "VERSION",  "BLM",         "PROP",       "NUMITNS",     "NUMTEMP",     "STARTTEMP",
                "COOLFAC",  "RANDSEED",    "NUMREPS",    "VERBOSITY",   "MISSLEVEL",   "BESTSCORE",
                "RUNMODE",  "HEURTYPE",    "COSTTHRESH", "THRESHPEN1",  "THRESHPEN2",  "SAVERUN",
                "SAVEBEST", "SAVESUMMARY", "SAVESCEN",   "SAVETARGMET", "SAVESUMSOLN", "SCENNAME",
                "INPUTDIR", "OUTPUTDIR"}));
  EXPECT_EQ(json["parameters"]["NUMITNS"], 7);
  EXPECT_EQ(json["missing"], ordered_json::array());
  EXPECT_EQ(json["extra"], ordered_json::array());
}

TEST_F(CliJson, RealsAreTheShortestNumbersThatReadBackTheSame) {
  // With ',' as the separator "1,25" reads as 1.25, while the values with a point still read as
  // they stand. The JSON has a point in any case.
  const ordered_json json = ShowJson(
      "BLM 0.1\r\nPROP 1e-5\r\nSTARTTEMP 1000000\r\nCOOLFAC 0.30000000000000004\r\n"
      "MISSLEVEL -0\r\nCOSTTHRESH 1,25\r\nBESTSCORE -1\r\n",
      {"--separator", ","});
  // The comma at the end of each text matters: without it "0.1" would also match a longer spelling
  // such as 0.10000000000000001.
  for (const char* text : {"\"BLM\": 0.1,", "\"PROP\": 1e-05,", "\"STARTTEMP\": 1e+06,",
                           "\"COOLFAC\": 0.30000000000000004,", "\"MISSLEVEL\": -0.0,",
                           "\"COSTTHRESH\": 1.25,", "\"BESTSCORE\": -1,"}) {
    EXPECT_NE(lastText_.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(json["parameters"]["COOLFAC"].get<double>(), 0.30000000000000004);
  // -0.0 equals 0.0 in a comparison, so only the sign bit shows that the minus survived.
  EXPECT_TRUE(std::signbit(json["parameters"]["MISSLEVEL"].get<double>()));
}

// Bytes that are not UTF-8 travel as {"bytes": S}, one character of S a byte.
TEST_F(CliJson, StringsThatAreNotUtf8TravelByteForByte) {
  const ordered_json json =
      ShowJson("SCENNAME caf\xE9\r\nINPUTDIR d\xC3\xA9j\xC3\xA0\r\nnote \xFF\x01\r\n");
  // The byte E9 alone is not UTF-8, so it becomes the character U+00E9, which the JSON text holds
  // as C3 A9. The wrapping object tells this string from one that held those two bytes itself.
  EXPECT_EQ(json["parameters"]["SCENNAME"], ordered_json({{"bytes", "caf\xC3\xA9"}}));
  EXPECT_EQ(json["parameters"]["INPUTDIR"], "d\xC3\xA9j\xC3\xA0");  // UTF-8 stays as it is
  // FF becomes U+00FF, written C3 BF, while 01 stays a single byte.
  EXPECT_EQ(json["extra"][0], ordered_json({{"bytes", "note \xC3\xBF\x01"}}));
}

// A file the companion wrote comes back byte for byte through its JSON.
TEST_F(CliJson, ShowThenSetGivesTheSameBytes) {
  const std::string original = scratch_ / "original.dat";
  // The values are hard to carry over: reals with many digits or a tiny exponent, the largest
  // 32-bit integer, quotes, a backslash and blanks.
  ASSERT_EQ(RunCli({"set", original, "BLM=0.1", "PROP=0.3", "STARTTEMP=123456.789",
                    "COOLFAC=0.99999999999999", "MISSLEVEL=1e-300", "BESTSCORE=-1", "RANDSEED=-7",
                    "NUMITNS=2147483647", "SCENNAME=run \"x\" \\ y", "INPUTDIR=dir with blanks",
                    "BOUNDNAME=bound.dat"})
                .status,
            0);
  const std::string json = scratch_ / "set.json";
  // The second argument of RunCli names the file that receives stdout.
  ASSERT_EQ(RunCli({"show", "--json", original}, json.c_str()).status, 0);

  const std::string fromFile = scratch_ / "from-file.dat";
  // The target does not exist yet, so the values in it must all come from the JSON.
  ASSERT_EQ(RunCli({"set", "--json", json, fromFile}).status, 0);
  EXPECT_EQ(ReadBytes(fromFile), ReadBytes(original));
  const std::string fromStdin = scratch_ / "from-stdin.dat";
  // "-" makes set read the JSON from stdin, which the third argument of RunCli supplies.
  const CliResult piped = RunCli({"set", "--json", "-", fromStdin}, nullptr, json.c_str());
  ASSERT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(ReadBytes(fromStdin), ReadBytes(original));

  // Into a file with lines of its own: they stay where the JSON holds no lines, and the
  // JSON's replace them where it does.
  const std::string noted = scratch_ / "noted.dat";
  WriteBytes(noted, ReadBytes(original) + "a note\r\n\x1a tail\r\n");
  // Has the program write the file once, so that the comparison below sees only what the JSON
  // changes and not a first rewriting.
  ASSERT_EQ(RunCli({"set", noted, "VERSION=0"}).status, 0);  // as the companion writes it
  const std::string notedBefore = ReadBytes(noted);
  // Makes sure that the note and the text after Ctrl-Z outlived that rewriting; otherwise the
  // comparison would prove nothing about them.
  ASSERT_NE(notedBefore.find("a note\r\n\x1a tail"), std::string::npos);
  ordered_json parametersOnly = ordered_json::parse(ReadBytes(json));
  // A key that is absent leaves the file's own lines alone, which is not the same as a key that is
  // present and empty.
  parametersOnly.erase("extra");
  parametersOnly.erase("tail");
  WriteBytes(scratch_ / "parameters.json", parametersOnly.dump());
  ASSERT_EQ(RunCli({"set", "--json", scratch_ / "parameters.json", noted}).status, 0);
  EXPECT_EQ(ReadBytes(noted), notedBefore);
  // This JSON was made from a file without such lines. Its "extra" and "tail" therefore clear
  // those of the target, which ends up equal to the original.
  ASSERT_EQ(RunCli({"set", "--json", json, noted}).status, 0);
  EXPECT_EQ(ReadBytes(noted), ReadBytes(original));

  // Later assignments win over the JSON's.
  ASSERT_EQ(RunCli({"set", "--json", json, fromFile, "BLM=5"}).status, 0);
  EXPECT_EQ(ShowJsonOf(fromFile)["parameters"]["BLM"], 5);
}

TEST_F(CliJson, TheFormattedStyleRoundTripsToo) {
  const std::string original = scratch_ / "old.dat";
  ASSERT_EQ(RunCli({"set", "--formatted", original, "BLM=0.7", "SCENNAME=f", "NUMREPS=3"}).status,
            0);
  const std::string json = scratch_ / "old.json";
  ASSERT_EQ(RunCli({"show", "--json", "--formatted", original}, json.c_str()).status, 0);
  const std::string copy = scratch_ / "copy.dat";
  // The JSON does not choose the style of the new file; --formatted is given here as well.
  ASSERT_EQ(RunCli({"set", "--formatted", "--json", json, copy}).status, 0);
  EXPECT_EQ(ReadBytes(copy), ReadBytes(original));
}

struct SetJsonCase {
  std::string json;
  int status;
  std::string err;  // its start; "@" stands for the JSON file
};

class CliSetJson : public ::testing::TestWithParam<SetJsonCase> {};

// Each case starts from a valid file and a JSON input that must be refused. Status, message and
// untouched bytes are checked together, since a refusal after a partial write would still damage
// the file.
TEST_P(CliSetJson, RefusesAndLeavesTheFileAlone) {
  ScratchDir dir;
  const std::string file = dir / "input.dat";
  const std::string json = dir / "in.json";
  const std::string before = "BLM 1\r\n";
  WriteBytes(file, before);
  WriteBytes(json, GetParam().json);
  const CliResult result = RunCli({"set", "--json", json, file});
  EXPECT_EQ(result.status, GetParam().status);
  EXPECT_EQ(result.out, "");
  std::string err = GetParam().err;
  // Only the first "@" is replaced, so a case can name the JSON file once. The path is known only
  // at run time, because each test has its own scratch directory.
  if (const auto at = err.find('@'); at != std::string::npos) err.replace(at, 1, json);
  // Only the start is compared, so a case can stop where the parser's own wording begins. If the
  // output is shorter than expected, substr returns what there is and the comparison fails.
  EXPECT_EQ(result.err.substr(0, err.size()), err) << result.err;
  EXPECT_EQ(ReadBytes(file), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliSetJson,
    ::testing::Values(
        SetJsonCase{R"({"parameters": {"FOO": 1}})", 2,
                    "velmor-cli: unknown keyword 'FOO' in the JSON parameters\n"},
        SetJsonCase{R"({"parameters": {"NUMITNS": "1000"}})", 2,
                    "velmor-cli: JSON parameter NUMITNS takes an integer, got \"1000\"\n"},
        SetJsonCase{R"({"parameters": {"NUMITNS": 1.5}})", 2,
                    "velmor-cli: JSON parameter NUMITNS takes an integer, got 1.5\n"},
        SetJsonCase{R"({"parameters": {"BLM": "1"}})", 2,
                    "velmor-cli: JSON parameter BLM takes a number, got \"1\"\n"},
        SetJsonCase{R"({"parameters": {"SCENNAME": null}})", 2,
                    "velmor-cli: JSON parameter SCENNAME takes a string, got null\n"},
        SetJsonCase{R"({"parameters": {"SCENNAME": "a\rb"}})", 2,
                    "velmor-cli: SCENNAME takes no CR, LF, NUL or Ctrl-Z inside its VALUE\n"},
        SetJsonCase{R"({"parameters": {"SCENNAME": "a\u0000b"}})", 2,
                    "velmor-cli: SCENNAME takes no CR, LF, NUL or Ctrl-Z inside its VALUE\n"},
        SetJsonCase{R"([1, 2])", 2, "velmor-cli: "},
        SetJsonCase{R"({"parameters": )", 2, "velmor-cli: "},
        SetJsonCase{R"({"parameters": {"NUMITNS": 99999999999}})", 1,
                    "velmor-cli: @: '99999999999' is not a valid integer value.\n"},
        // What JSON readers take in silence: a key twice (the last would win), a number that
        // a double cannot hold (1e-999 would be 0).
        SetJsonCase{R"({"parameters": {"BLM": 1, "NUMITNS": 5, "BLM": 2}})", 2,
                    "velmor-cli: JSON key BLM is given twice in one object of @\n"},
        SetJsonCase{R"({"parameters": {"BLM": 1}, "parameters": {}})", 2,
                    "velmor-cli: JSON key parameters is given twice in one object of @\n"},
        SetJsonCase{R"({"parameters": {"BLM": 1e-999}})", 2,
                    "velmor-cli: JSON key BLM: 1e-999 is too small for a double and would read "
                    "as 0\n"},
        SetJsonCase{R"({"parameters": {"PROP": -0.0000e-400, "BLM": 1E999}})", 2,
                    "velmor-cli: JSON key BLM: number overflow parsing '1E999', which is too "
                    "large for a double\n"},
        SetJsonCase{R"({"parameters": {"SCENNAME": "a NUMREPS 3"}})", 2,
                    "velmor-cli: SCENNAME's VALUE 'a NUMREPS 3' holds the keyword NUMREPS"},
        SetJsonCase{R"({"parameters": {"BLM": -1}})", 1,
                    "Boundary modifier must be greater than or equal to 0\n"
                    "1 errors must be corrected before saving.\n"}));

TEST(CliSetJsonInput, MessagesNameTheJsonAndAMissingFileFails) {
  ScratchDir dir;
  const std::string json = dir / "in.json";
  WriteBytes(json, "[1]");
  // The target does not exist, so the last check can show that no refused run created it.
  CliResult result = RunCli({"set", "--json", json, dir / "x.dat"});
  EXPECT_EQ(result.err.rfind("velmor-cli: " + json + " holds no object with \"parameters\"\n", 0),
            0u);
  WriteBytes(json, "{");
  result = RunCli({"set", "--json", json, dir / "x.dat"});
  EXPECT_EQ(result.err.rfind("velmor-cli: " + json + " is no JSON: parse error", 0), 0u);
  // A JSON file that cannot be found gives status 1, unlike one with wrong content, which gives 2.
  result = RunCli({"set", "--json", dir / "none.json", dir / "x.dat"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "velmor-cli: " + (dir / "none.json") + ": File not found.\n");
  EXPECT_FALSE(std::filesystem::exists(NativePath(dir / "x.dat")));
}

}  // namespace
