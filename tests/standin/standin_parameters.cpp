/*
 * Reads a parameter file's content into RunParameters. The content is split into lines once; then
 * Find goes through all of them anew for each keyword, so the order of keywords in the file does
 * not matter, only the order of lines repeating the same one. Required keywords are checked before
 * any field is filled, and the others fall back to a default.
 */
#include "tests/standin/standin_parameters.h"

#include <array>
#include <optional>
#include <vector>

#include "params/trenova_keywords.h"
#include "params/trenova_line_scan.h"

namespace velmor::standin {

namespace {

using velmor::TrenovaRead;

// Lines as Trenova splits them: at LF only, empty ones dropped.
std::vector<std::string_view> Lines(std::string_view content) {
  // The lines are views into `content`, which must outlive them. A CR before the LF stays part of
  // its line.
  std::vector<std::string_view> lines;
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    const std::string_view line = content.substr(0, end);
    if (!TrimBlanks(line).empty()) lines.push_back(line);
    if (end == std::string_view::npos) break;
    content.remove_prefix(end + 1);
  }
  return lines;
}

// The last line on which the keyword reads; a value without a number stops the run.
std::optional<TrenovaRead> Find(const std::vector<std::string_view>& lines,
                                std::string_view keyword) {
  // The keyword must be one the table knows, as `entry` is dereferenced once a line holds it.
  const TrenovaKeyword* entry = FindTrenovaKeyword(keyword);
  std::optional<TrenovaRead> found;
  for (const std::string_view line : lines) {
    const auto occurrence = ScanLine(line, keyword);
    if (!occurrence) continue;
    TrenovaRead read = ReadValue(*entry, occurrence->value);
    // An empty value does not undo one read from an earlier line.
    if (read.outcome == TrenovaRead::Outcome::Empty) continue;
    // Lines are read from the top, so a bad value stops the run even when a later line has a good
    // one.
    if (!read.Valid()) {
      throw RunStop("Invalid parameter type for " + std::string(keyword) + ": " +
                    occurrence->value);
    }
    found = std::move(read);
  }
  return found;
}

// Either slash counts as an end: "out" becomes "out/", while "out/" stays. WriteOutputs relies on
// this when it appends the scenario name directly.
std::string WithSlash(std::string directory) {
  if (directory.empty() || (directory.back() != '/' && directory.back() != '\\')) {
    directory += '/';
  }
  return directory;
}

}  // namespace

RunParameters ReadRunParameters(std::string_view content) {
  const std::vector<std::string_view> lines = Lines(content);
  constexpr std::array<std::string_view, 7> kRequired = {
      "RANDSEED", "INPUTDIR", "OUTPUTDIR", "PUNAME", "SPECNAME", "PUVSPRNAME", "RUNMODE"};
  // A required keyword whose value is empty on each of its lines counts as missing too. With
  // several missing, the first in kRequired is the one named.
  for (const std::string_view keyword : kRequired) {
    if (!Find(lines, keyword)) {
      throw RunStop("Required parameter " + std::string(keyword) + " not found.");
    }
  }
  auto number = [&](std::string_view keyword, double otherwise) {
    const auto read = Find(lines, keyword);
    return read ? read->number : otherwise;
  };
  auto text = [&](std::string_view keyword, std::string otherwise) {
    const auto read = Find(lines, keyword);
    return read ? read->text : otherwise;
  };

  RunParameters run;
  // The inner call runs first whether or not BLM is there, so an invalid CM stops the run even in
  // a file with a valid BLM.
  run.blm = number("BLM", number("CM", 0));
  // The casts to whole numbers cut off a fraction: 2.9 becomes 2.
  run.numreps = static_cast<std::int64_t>(number("NUMREPS", 0));
  run.numitns = static_cast<std::int64_t>(number("NUMITNS", 0));
  run.seed = static_cast<std::int64_t>(number("RANDSEED", 0));
  run.scenname = text("SCENNAME", run.scenname);
  run.inputDir = WithSlash(text("INPUTDIR", ""));
  run.outputDir = WithSlash(text("OUTPUTDIR", ""));
  run.specName = text("SPECNAME", "");
  run.puName = text("PUNAME", "");
  run.bestFieldName = text("BESTFIELDNAME", "SOLUTION");
  run.boundName = text("BOUNDNAME", "");
  run.saveRun = static_cast<int>(number("SAVERUN", 0));
  run.saveBest = static_cast<int>(number("SAVEBEST", 0));
  run.saveSumSoln = static_cast<int>(number("SAVESUMSOLN", 0));
  run.saveSummary = static_cast<int>(number("SAVESUMMARY", 0));
  run.saveTargMet = static_cast<int>(number("SAVETARGMET", 0));
  return run;
}

}  // namespace velmor::standin
