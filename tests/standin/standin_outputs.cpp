/*
 * Turns the results of the runs into text and writes them out as files. WriteOutputs looks at the
 * SAVE switches, takes suffix and delimiter from KindOf, has each file's content built in memory
 * as one string and hands it to WriteOutputFile. Nothing is kept between calls. A file that cannot
 * be written throws, and those written before it stay on disk.
 */
#include "tests/standin/standin_outputs.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>

namespace velmor::standin {

namespace {

// Six significant digits, as Trenova 4 prints its numbers.
std::string Number(double value) {
  // %g drops trailing zeros and turns to an exponent for large values: 20000000 becomes 2e+07,
  // 12345678 becomes 1.23457e+07. The longest result is far below 32 characters.
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string Header(std::initializer_list<std::string_view> names, char delimiter) {
  std::string line;
  for (const std::string_view name : names) {
    if (!line.empty()) line += delimiter;
    line += '"';
    line += name;
    line += '"';
  }
  return line + '\n';
}

// The delimiter goes in once the line has text, so the first field must not be empty; later ones
// may be, as MetText's is. Fields are not quoted or escaped.
std::string Row(std::initializer_list<std::string> fields, char delimiter) {
  std::string line;
  for (const std::string& field : fields) {
    if (!line.empty()) line += delimiter;
    line += field;
  }
  return line + '\n';
}

// `order` holds indexes into `runs`, not run numbers, and decides which rows appear: an index left
// out drops its run, one given twice repeats it.
std::string SummaryText(const std::vector<RunResult>& runs, const std::vector<std::size_t>& order,
                        char headerDelimiter, char rowDelimiter) {
  std::string text =
      Header({"Run_Number", "Score", "Cost", "Planning_Units", "Connectivity", "Connectivity_Total",
              "Connectivity_In", "Connectivity_Edge", "Connectivity_Out",
              "Connectivity_In_Fraction", "Penalty", "Shortfall", "Missing_Values", "MPM"},
             headerDelimiter);
  for (const std::size_t i : order) {
    const RunResult& r = runs[i];
    // Without a boundary the total stays 0, so the fraction is set to 0 instead of dividing 0 by
    // 0.
    text += Row({std::to_string(r.run), Number(r.score), Number(r.cost), Number(r.planningUnits),
                 Number(r.connectivity), Number(r.connectivityTotal), Number(r.connectivityIn),
                 Number(r.connectivity), Number(r.connectivityOut),
                 Number(r.connectivityTotal > 0 ? r.connectivityIn / r.connectivityTotal : 0),
                 Number(r.penalty), Number(r.shortfall), Number(r.missingValues), Number(r.mpm)},
                rowDelimiter);
  }
  return text;
}

// Trenova leaves Target Met empty for a feature whose target is 0.
std::string MetText(const FeatureResult& feature) {
  if (feature.feature->target <= 0) return "";
  return feature.met ? "yes" : "no";
}

// Reads id, name and target through the pointer in each result, so the features given to SolveRuns
// must still be alive and in place here.
std::string TargetsText(const RunResult& run, char delimiter) {
  std::string text =
      Header({"Conservation Feature", "Feature Name", "Target", "Amount Held", "Occurrence Target ",
              "Separation Target ", "Occurrences Held", "Separation Achieved", "Target Met", "MPM"},
             delimiter);
  for (const FeatureResult& f : run.features) {
    text +=
        Row({std::to_string(f.feature->id), f.feature->name, Number(f.feature->target),
             Number(f.held), "0", "0", Number(std::round(f.held)), "0", MetText(f), Number(f.mpm)},
            delimiter);
  }
  return text;
}

}  // namespace

FileKind KindOf(int saveSwitch) {
  // Any value but 1 and 2 gives .csv, 0 included, so callers test for 0 before they ask.
  if (saveSwitch == 1) return {".dat", '\t'};
  if (saveSwitch == 2) return {".txt", ','};
  return {".csv", ','};
}

void WriteOutputFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  // Closing flushes what is still buffered, so the check after it also sees a write that fails
  // only at the end, as on a full disk.
  out.close();
  if (!out) throw RunStop("Cannot save output to " + path);
}

void WriteOutputs(const RunParameters& run, const std::vector<RunResult>& runs, std::size_t best,
                  const std::vector<std::size_t>& rowOrder) {
  const std::string prefix = run.outputDir + run.scenname;
  if (run.saveSummary != 0) {
    // The header's delimiter follows SAVERUN, the rows' SAVESUMMARY.
    const FileKind kind = KindOf(run.saveSummary);
    // A SAVERUN of 0 counts like 1. With SAVERUN 3 and SAVESUMMARY 1 the file has a
    // comma-separated header over TAB-separated rows.
    const char headerDelimiter = run.saveRun == 0 || run.saveRun == 1 ? '\t' : ',';
    WriteOutputFile(prefix + "_sum" + std::string(kind.suffix),
                    SummaryText(runs, rowOrder, headerDelimiter, kind.delimiter));
  }
  // With no runs the summary above is still written, but `best` would index an empty vector here.
  if (run.saveTargMet != 0 && !runs.empty()) {
    const FileKind kind = KindOf(run.saveTargMet);
    if (run.saveRun != 0) {
      for (const RunResult& r : runs) {
        char part[16];
        // Run 7 gives _mv00007. The buffer has room for twelve digits after the prefix.
        std::snprintf(part, sizeof part, "_mv%05lld", static_cast<long long>(r.run));
        WriteOutputFile(prefix + part + std::string(kind.suffix), TargetsText(r, kind.delimiter));
      }
    }
    WriteOutputFile(prefix + "_mvbest" + std::string(kind.suffix),
                    TargetsText(runs[best], kind.delimiter));
  }
}

}  // namespace velmor::standin
