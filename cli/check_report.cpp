/*
 * Renders a finished check report to a stream in two forms, plain text for a reader and one JSON
 * object for a program. Both walk the findings in the order the report holds them and take the
 * totals from its tally, so nothing is sorted or recounted here. The text form escapes each
 * message itself, while the JSON form stores the raw strings and leaves quoting and bad bytes to
 * the final dump.
 */
#include "cli/check_report.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "cli/shown_text.h"

namespace velmor::cli {

void WriteTextReport(const check::CheckReport& report, const std::string& runDir,
                     std::ostream& out) {
  out << "run directory: " << runDir << '\n';
  for (const check::Finding& finding : report.findings) {
    out << finding.file;
    if (finding.line) out << ':' << *finding.line;
    // A finding quotes the file's own values, which may hold any byte.
    out << ": " << check::SeverityName(finding.severity) << ": " << Escaped(finding.message);
    const std::string more = check::MoreLinesText(finding);
    if (!more.empty()) out << " (" << more << ')';
    out << " [" << check::CodeName(finding.code) << "]\n";
  }
  out << check::TallyText(report.tally) << '\n';
}

void WriteJsonReport(const check::CheckReport& report, const std::string& file,
                     const std::string& runDir, std::ostream& out) {
  // Made an array explicitly, so that a report without findings prints [] and not null.
  nlohmann::ordered_json findings = nlohmann::ordered_json::array();
  for (const check::Finding& finding : report.findings) {
    nlohmann::ordered_json entry;
    entry["severity"] = check::SeverityName(finding.severity);
    entry["code"] = check::CodeName(finding.code);
    entry["file"] = finding.file;
    entry["line"] =
        finding.line ? nlohmann::ordered_json(*finding.line) : nlohmann::ordered_json(nullptr);
    entry["keyword"] = finding.keyword.empty() ? nlohmann::ordered_json(nullptr)
                                               : nlohmann::ordered_json(finding.keyword);
    entry["message"] = finding.message;
    // An omission count stands for findings left out, so it gets their sum, say 3 errors + 2
    // warnings = 5, in place of count and lines.
    if (finding.IsOmissionCount()) {
      entry["omitted"] = finding.omittedErrors + finding.omittedWarnings;
    } else {
      entry["count"] = finding.count;
      entry["lines"] = finding.lines.empty() && finding.line
                           ? std::vector<std::uint64_t>{*finding.line}
                           : finding.lines;
    }
    findings.push_back(std::move(entry));
  }
  nlohmann::ordered_json document;
  document["file"] = file;
  document["run_dir"] = runDir;
  document["findings"] = std::move(findings);
  document["errors"] = report.tally.errors;
  document["warnings"] = report.tally.warnings;
  // File names and notes are bytes; what is no UTF-8 is shown as U+FFFD.
  out << document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

}  // namespace velmor::cli
