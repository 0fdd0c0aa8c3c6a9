/*
 * Builds, for each value of an SPF axis, the text of a species file with its penalty factors
 * multiplied, and the SPECNAME by which a run finds that copy. PlanSpfCopies locates and reads the
 * base's species file once, then for each value checks the SPECNAME and calls SpfCopyText. That
 * function works line by line on views into the original content and replaces only the number or
 * adds a field, which is how the remaining bytes survive. Nothing is written to disk here: the
 * copies are returned, and the axis receives the SPECNAMEs in the order of its values.
 */
#include "sweep/species_copies.h"

#include <algorithm>
#include <optional>
#include <set>
#include <system_error>

#include "check/run_inputs.h"
#include "params/file_system.h"
#include "params/run_parameters.h"
#include "params/text_file.h"
#include "params/trenova_line_scan.h"
#include "params/value_text.h"
#include "sweep/shown_text.h"
#include "sweep/sweep_failure.h"
#include "sweep/sweep_plan.h"

namespace velmor::sweep {

namespace {

constexpr std::string_view kSpfColumn = "spf";

// The match is exact, and the first of two columns with the same name wins.
std::optional<std::size_t> ColumnOf(const std::vector<std::string>& names, std::string_view name) {
  const auto at = std::find(names.begin(), names.end(), name);
  if (at == names.end()) return std::nullopt;
  return static_cast<std::size_t>(at - names.begin());
}

// One line of the file: its text without the line end, and the line end (LF or CR LF, or
// nothing for a last line without one).
struct Line {
  std::string_view body;
  std::string_view end;
};

// Body and end of all lines joined again give `content` exactly. "a\r\nb" becomes ("a", "\r\n")
// and ("b", ""), and a final line end starts no further line. The views point into `content`,
// which must outlive them.
std::vector<Line> LinesOf(std::string_view content) {
  std::vector<Line> lines;
  std::size_t begin = 0;
  while (begin < content.size()) {
    std::size_t end = content.find('\n', begin);
    end = end == std::string_view::npos ? content.size() : end + 1;
    std::string_view body = content.substr(begin, end - begin);
    std::size_t endLength = 0;
    if (!body.empty() && body.back() == '\n') ++endLength;
    // This test also runs without a line feed, so a lone CR that ends the content counts as a line
    // end, not as part of the last field.
    if (body.size() > endLength && body[body.size() - endLength - 1] == '\r') ++endLength;
    lines.push_back(
        {body.substr(0, body.size() - endLength), body.substr(body.size() - endLength)});
    begin = end;
  }
  return lines;
}

// `body` with one more field holding `text` after its last; a line that ends in a delimiter
// (an empty last column) keeps it at its end.
std::string WithField(std::string_view body, char delimiter, std::string_view text) {
  std::string line(body);
  if (!line.empty() && line.back() == delimiter) return line + std::string(text) + delimiter;
  return line + delimiter + std::string(text);
}

// What rewrites the lines: the file's layout and the factor.
struct Rewrite {
  // References to the arguments of SpfCopyText, so a Rewrite must not outlive that call.
  const std::string& path;
  double factor;
  const std::vector<std::int32_t>& features;
  char delimiter;
  std::optional<std::size_t> spf;
  std::optional<std::size_t> id;
};

// The record's spf multiplied in place, quotes around it kept.
std::string MultipliedSpf(const Rewrite& rewrite, std::string_view body, std::string_view field,
                          std::size_t lineNumber) {
  std::string_view number = field;
  // The quotes are taken off only for reading the number; they lie outside the part replaced below
  // and so stay in the line.
  if (number.size() >= 2 && number.front() == '"' && number.back() == '"') {
    number = number.substr(1, number.size() - 2);
  }
  const std::optional<double> value = check::TableReal(number);
  if (!value) {
    throw SweepRefusal(Escaped(rewrite.path) + ": line " + std::to_string(lineNumber) +
                       ": the spf '" + ShownValue(field) +
                       "' does not read as a number, so SPF cannot multiply it");
  }
  // The offset comes from pointer arithmetic, so `field` must be a view into `body` itself, not
  // into a copy of it. For the body 7,"2.5",x and a factor of 2, `number` starts at offset 3, just
  // past the quote, and its 3 characters give way to the text of 5.
  const std::size_t at = static_cast<std::size_t>(number.data() - body.data());
  return std::string(body.substr(0, at)) + NumberText(*value * rewrite.factor) +
         std::string(body.substr(at + number.size()));
}

// Whether the record is one of the features multiplied; notes the feature as found.
bool Multiplied(const Rewrite& rewrite, const std::vector<std::string_view>& fields,
                std::set<std::int32_t>& found) {
  // With no features named every record is multiplied and `found` stays empty, which is fine
  // because the caller then has no feature to look for.
  if (rewrite.features.empty()) return true;
  // A record too short to have an id cannot be one of the named features, so it is left as it is.
  if (!rewrite.id || *rewrite.id >= fields.size()) return false;
  const std::optional<std::int32_t> id = check::TableInteger(fields[*rewrite.id]);
  if (!id ||
      std::find(rewrite.features.begin(), rewrite.features.end(), *id) == rewrite.features.end()) {
    return false;
  }
  found.insert(*id);
  return true;
}

}  // namespace

SpfCopy SpfCopyText(std::string_view content, const std::string& path, double factor,
                    const std::vector<std::int32_t>& features) {
  const std::vector<Line> lines = LinesOf(content);
  SpfCopy copy;
  if (lines.empty()) throw SweepRefusal(Escaped(path) + " is empty: it holds no species");
  const char delimiter = check::TableDelimiter(lines[0].body);
  const std::vector<std::string> names = check::TableHeaderNames(lines[0].body, delimiter);
  const Rewrite rewrite{
      path, factor, features, delimiter, ColumnOf(names, kSpfColumn), ColumnOf(names, "id")};
  // The id column is needed only to pick out features; a file without one can still be multiplied
  // as a whole.
  if (!features.empty() && !rewrite.id) {
    const bool marked = !names.empty() && names[0].rfind("\xEF\xBB\xBF", 0) == 0;
    throw SweepRefusal(
        "SPF[...] names features by id, and " + Escaped(path) + " has no id column" +
        (marked ? " as Trenova reads it: its byte-order mark is part of the first name" : ""));
  }
  copy.columnAdded = !rewrite.spf;
  // Four bytes a line hold a delimiter and three characters, as in ",spf"; longer factors merely
  // make the string grow.
  copy.text.reserve(content.size() + (copy.columnAdded ? lines.size() * 4 : 0));
  std::set<std::int32_t> found;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    std::string body(line.body);
    if (i == 0) {
      if (copy.columnAdded) body = WithField(line.body, delimiter, kSpfColumn);
    } else if (!line.body.empty()) {
      // Empty lines do not get here and are copied without a field. The split uses line.body
      // rather than the local copy, because MultipliedSpf needs fields that point into the text it
      // is given.
      const std::vector<std::string_view> fields = check::TableFields(line.body, delimiter);
      const bool multiplied = Multiplied(rewrite, fields, found);
      if (copy.columnAdded) {
        body = WithField(line.body, delimiter, multiplied ? NumberText(factor) : "1");
      } else if (multiplied && factor != 1 && *rewrite.spf < fields.size()) {
        // A factor of 1 does not reach this, so the spf text is then kept byte for byte and not
        // checked to be a number. A record that ends before the spf column is kept too.
        body = MultipliedSpf(rewrite, line.body, fields[*rewrite.spf], i + 1);
      }
    }
    copy.text += body;
    copy.text += line.end;
  }
  // A feature may stand on any line, so its absence is known only after the whole pass; the
  // exception then discards the finished text.
  for (const std::int32_t feature : features) {
    if (found.count(feature) == 0) {
      throw SweepRefusal("SPF[...] names feature " + std::to_string(feature) + ", which " +
                         Escaped(path) + " does not hold");
    }
  }
  return copy;
}

namespace {

namespace fs = std::filesystem;

// A relative path with '/' between its parts, as Trenova joins it to INPUTDIR.
std::string SlashJoined(const fs::path& relative) {
  std::string text;
  for (const fs::path& part : relative) {
    if (!text.empty()) text += '/';
    text += file_system::CoreName(part);
  }
  return text;
}

// The copy's SPECNAME, refused where Trenova would not take it whole.
std::string CopySpecname(const fs::path& inputDir, const fs::path& copy) {
  // lexically_relative compares the paths as text without looking at the disk, so both should be
  // absolute and written alike. From /a/input to /a/sweep/spf_2.dat it gives ../sweep/spf_2.dat;
  // with different root names, such as two drives, it gives an empty path, refused below.
  const std::string specname = SlashJoined(copy.lexically_relative(inputDir));
  const std::string shown = "'" + Escaped(specname) + "'";
  if (specname.empty()) {
    throw SweepRefusal(
        "SPF: the sweep's folder cannot be reached from INPUTDIR by a relative "
        "path, which each run's SPECNAME needs");
  }
  // FitToCapacity changing the name means it does not fit; a shortened name would point to another
  // file or none.
  if (FitToCapacity(specname, kNameCapacity) != specname) {
    throw SweepRefusal("SPF: each run's SPECNAME would be " + shown + ", longer than the " +
                       std::to_string(kNameCapacity) +
                       " characters SPECNAME holds: put the sweep's folder (--out) nearer "
                       "INPUTDIR");
  }
  if (HoldsTrenovaKeyword(specname)) {
    throw SweepRefusal("SPF: each run's SPECNAME would be " + shown +
                       ", in which Trenova finds a keyword of its own: name the sweep's folder "
                       "(--out) without it");
  }
  return specname;
}

}  // namespace

std::vector<NamedCopy> PlanSpfCopies(SweepAxis& axis, const std::string& base, FileStyle style,
                                     const fs::path& runDir, const fs::path& sweepDir,
                                     std::vector<std::string>& notes) {
  const check::RunInputs inputs = check::FindRunInputs(base, style, runDir);
  if (!inputs.species || !inputs.inputDir) {
    throw SweepRefusal("SPF: the run names no species file (INPUTDIR and SPECNAME)");
  }
  const std::string& path = inputs.species->path;
  std::error_code error;
  // With the error code overload, a path whose status cannot be read is reported as missing
  // instead of throwing a filesystem error.
  if (!fs::is_regular_file(file_system::NativePath(path), error)) {
    throw SweepRefusal("SPF: the SPECNAME file '" + Escaped(path) + "' is missing");
  }
  // All copies are made from this one read, so they differ only by their factor even if the file
  // changes meanwhile.
  const std::string content = ReadFileBytes(path);
  const fs::path inputDir =
      fs::weakly_canonical(fs::absolute(file_system::NativePath(inputs.inputDir->path)));
  std::vector<NamedCopy> copies;
  bool columnAdded = false;
  // Emptied first so that specnames[i] belongs to values[i] when an axis is planned again. A
  // refusal inside the loop leaves the list partly filled.
  axis.specnames.clear();
  for (const FieldValue& value : axis.values) {
    const std::string name = "spf_" + TagText(FieldValueText(value)) + ".dat";
    axis.specnames.push_back(CopySpecname(inputDir, sweepDir / name));
    // Each value of the axis must hold a double; std::get throws std::bad_variant_access for
    // another type.
    SpfCopy copy = SpfCopyText(content, path, std::get<double>(value), axis.features);
    columnAdded = columnAdded || copy.columnAdded;
    copies.push_back({name, std::move(copy.text)});
  }
  // Every copy comes from the same header, so one note speaks for them all.
  if (columnAdded) {
    notes.push_back("warning: " + Escaped(path) +
                    " has no spf column: each SPF copy adds one holding the factor (1 x "
                    "factor), so even SPF=1 is not the base's own run");
  }
  return copies;
}

}  // namespace velmor::sweep
