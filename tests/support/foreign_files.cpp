/*
 * Generates parameter files in the style of three other tools, along with what a reader should
 * find in them. TypicalRun supplies the keywords and values, With varies them, and a Layout adds
 * order, spacing and the tool's own lines. Written then produces the bytes and the expected values
 * in one pass, so the two cannot drift apart. ForeignFiles does this once and keeps the result.
 */
#include "tests/support/foreign_files.h"

#include <algorithm>

namespace velmor::test {
namespace {

// One line of a file: the keyword written there, the set's name for the same field, and the value.
struct Known {
  std::string keyword;
  std::string field;
  std::string text;  // in the file, and as the companion prints it
};

// Every keyword but BLOCKDEFNAME, with the values of a typical run.
std::vector<Known> TypicalRun() {
  // The order matters: ForeignFiles rotates this list by a fixed count to bring INPUTDIR to the
  // front.
  return {{"VERSION", "version", "0.1"},
          {"BLM", "blm", "1"},
          {"PROP", "prop", "0.5"},
          {"RANDSEED", "iseed", "-1"},
          {"BESTSCORE", "outbest", "-1"},
          {"NUMREPS", "repeats", "10"},
          {"NUMITNS", "iterations", "1000000"},
          {"STARTTEMP", "Tinit", "1000"},
          {"COOLFAC", "Tcool", "0.9"},
          {"NUMTEMP", "Titns", "100"},
          {"COSTTHRESH", "costthresh", "0"},
          {"THRESHPEN1", "tpf1", "14"},
          {"THRESHPEN2", "tpf2", "1"},
          {"INPUTDIR", "indir", "input"},
          {"SPECNAME", "specname", "spec.dat"},
          {"PUNAME", "puname", "pu.dat"},
          {"PUVSPRNAME", "puvsprname", "puvspr2.dat"},
          {"BOUNDNAME", "boundaryname", "bound.dat"},
          {"SCENNAME", "savename", "output"},
          {"SAVERUN", "saverun", "2"},
          {"SAVEBEST", "savebest", "2"},
          {"SAVESUMMARY", "savesummary", "2"},
          {"SAVESCEN", "savesen", "2"},
          {"SAVETARGMET", "savespecies", "2"},
          {"SAVESUMSOLN", "savesumsoln", "2"},
          {"SAVELOG", "savelog", "2"},
          {"SAVESNAPSTEPS", "savesnapsteps", "0"},
          {"SAVESNAPCHANGES", "savesnapchanges", "0"},
          {"SAVESNAPFREQUENCY", "savesnapfrequency", "1000"},
          {"OUTPUTDIR", "outdir", "output"},
          {"RUNMODE", "runopts", "1"},
          {"MISSLEVEL", "misslevel", "0.95"},
          {"ITIMPTYPE", "itimptype", "0"},
          {"HEURTYPE", "heurotype", "1"},
          {"CLUMPTYPE", "clumptype", "0"},
          {"VERBOSITY", "verbose", "2"}};
}

// How one tool writes its file. With `column` at 0 the values are not aligned and `blanks` alone
// sets the gap.
struct Layout {
  std::string name;
  std::vector<Known> known;  // in the tool's order
  std::size_t blanks;        // between keyword and value, at least
  std::size_t column;        // where the values start, if the tool aligns them
  std::vector<std::string> before, between, after;  // the tool's own lines
  bool lastLineEnd;
};

using Changes = std::vector<std::pair<std::string, std::string>>;  // keyword, text

// A typical run with some values changed and some keywords left out.
std::vector<Known> With(const Changes& changes, const std::vector<std::string>& left = {}) {
  std::vector<Known> known = TypicalRun();
  // A keyword that is not in the run is passed over without notice, so a misspelt one changes
  // nothing.
  for (const auto& [keyword, text] : changes) {
    for (Known& k : known) {
      if (k.keyword == keyword) k.text = text;
    }
  }
  std::erase_if(known, [&](const Known& k) {
    return std::find(left.begin(), left.end(), k.keyword) != left.end();
  });
  return known;
}

// Joins the lines and records each value as it is written. `layout.known` must not be empty,
// because the `between` lines are inserted from inside the loop.
ForeignFile Written(const Layout& layout) {
  ForeignFile file{layout.name, {}, {}, {}};
  std::vector<std::string> lines = layout.before;
  for (std::size_t i = 0; i < layout.known.size(); ++i) {
    // The tool's middle lines go before the entry at half the count: index 18 of 36, or 16 of 33.
    if (i == layout.known.size() / 2) {
      lines.insert(lines.end(), layout.between.begin(), layout.between.end());
    }
    const Known& k = layout.known[i];
    // The inner min keeps the unsigned subtraction from wrapping when a keyword is longer than the
    // column. For column 20, BLM gets 17 blanks and SAVESNAPFREQUENCY 3; for column 0 the
    // difference is 0 and `blanks` wins.
    const std::size_t gap =
        std::max(layout.blanks, layout.column - std::min(layout.column, k.keyword.size()));
    lines.push_back(k.keyword + std::string(gap, ' ') + k.text);
    file.values.emplace_back(k.field, k.text);
  }
  lines.insert(lines.end(), layout.after.begin(), layout.after.end());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    file.bytes += lines[i];
    // Only the last line can go without its line end, and only if the layout says so.
    if (i + 1 < lines.size() || layout.lastLineEnd) file.bytes += '\n';
  }
  // Before, between, after is also their order in the file, which keeps `extra` in file order.
  for (const auto* part : {&layout.before, &layout.between, &layout.after}) {
    file.extra.insert(file.extra.end(), part->begin(), part->end());
  }
  return file;
}

const char* const kScenario = "_CLOUD_SCENARIO Save the world species";

}  // namespace

const std::vector<ForeignFile>& ForeignFiles() {
  // Built on the first call and kept until the program ends, so references to the files stay
  // valid.
  static const std::vector<ForeignFile> files = [] {
    std::vector<Known> reversed = With({{"BLM", "0.1"}});
    std::reverse(reversed.begin(), reversed.end());
    // Two of these values contain blanks, so a reader that stops at the first blank after the
    // value starts would cut them short.
    std::vector<Known> sorted = With({{"SCENNAME", "coast run 2"},
                                      {"INPUTDIR", "/home/ana/coast/input"},
                                      {"SPECNAME", "species list.dat"}},
                                     {"BESTSCORE", "THRESHPEN1", "THRESHPEN2"});
    // VERSION sorts last, and as this layout has no lines after the known ones, it ends the file.
    std::sort(sorted.begin(), sorted.end(),
              [](const Known& a, const Known& b) { return a.keyword < b.keyword; });
    std::vector<Known> filesFirst =
        With({{"NUMITNS", "5000000"}, {"NUMREPS", "100"}, {"BLM", "0.25"}});
    // Moves the first 13 entries, VERSION to THRESHPEN2, to the end, so the file begins with
    // INPUTDIR.
    std::rotate(filesFirst.begin(), filesFirst.begin() + 13, filesFirst.end());

    const Layout layouts[] = {
        // Values in a column, the tool's keys around the known ones, no line end at the end.
        {"WebPlatform",
         reversed,
         1,
         20,
         {kScenario},
         {"_CLOUD_REGION North coast, 2024 survey"},
         {"_CLOUD_JOB 8f3a2c"},
         false},
        // Sorted by keyword, so a known keyword is the last line, without a line end.
        {"RScript",
         sorted,
         1,
         0,
         {"# written by export_run.R"},
         {kScenario, "_SOLVER_THREADS 8"},
         {},
         false},
        // Three blanks before each value; the file lines first.
        {"PythonTool",
         filesFirst,
         3,
         0,
         {kScenario},
         {"_CLOUD_PU_COUNT 12000"},
         {"_CLOUD_NOTES tuned by hand", "_CLOUD_SCENARIO_END"},
         true},
    };
    std::vector<ForeignFile> written;
    for (const Layout& layout : layouts) written.push_back(Written(layout));
    return written;
  }();
  return files;
}

// `otherwise` stands in for fields the tool left out, such as tpf1 in the RScript file.
std::string ForeignValue(const ForeignFile& file, const std::string& field,
                         const std::string& otherwise) {
  for (const auto& [name, text] : file.values) {
    if (name == field) return text;
  }
  return otherwise;
}

}  // namespace velmor::test
