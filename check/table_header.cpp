/*
 * Turns the first line of an input table into a TableHeader and reports what Trenova would make of
 * it. ReadHeader guesses the delimiter, splits the line, and then hands over to one of two
 * readers: PositionalHeader for kinds whose columns count by place, NamedHeader for those looked
 * up by name. Both fill the column types, the number of columns needed and whether the header is
 * usable, and add their findings to the caller's list. ColumnOf then finds a column in the
 * finished header.
 */
#include "check/table_header_p.h"

#include <algorithm>

namespace velmor::check {

namespace {

// A name of a header line that Trenova takes for numbers.
bool LooksLikeNumber(std::string_view field) {
  // The number must take up the whole field: text left over after it, as in "12abc", makes it a
  // name.
  const StreamReal read = StreamExtractReal(field);
  return read.outcome != StreamOutcome::NoNumber && read.length == field.size();
}

// Trenova reads a prob column when the header line's characters before its last one spell
// "prob": with a CR LF line end the CR is that last one, with a LF alone the 'b' is.
bool ProbColumnRead(std::string_view line) {
  // The size test keeps size() - 5 from wrapping. "species,pu,amount,prob" with its CR has 23
  // characters, and the 4 from position 18 are "prob"; without the CR it has 22, and the 4 from
  // position 17 are ",pro". The line must therefore come with its CR still on it.
  return line.size() >= 5 && line.substr(line.size() - 5, 4) == "prob";
}

// Sets the header by column count, not by names. The names from the line serve the warnings here
// and are then replaced, so the order of steps matters: the checks on header.names must come
// before the clear.
void PositionalHeader(InputKind kind, std::string_view line,
                      const std::vector<std::string_view>& fields, TableHeader& header,
                      FindingList& findings) {
  const auto known = KnownColumns(kind);
  const bool puVsSpecies = kind == InputKind::PuVsSpecies;
  // all_of is true for an empty range, so the emptiness test keeps a line without fields from
  // passing as data.
  const bool data = !fields.empty() && std::all_of(fields.begin(), fields.end(), LooksLikeNumber);
  std::size_t read = kind == InputKind::Penalties ? 2 : 3;
  if (kind == InputKind::PuVsSpecies || kind == InputKind::SpeciesOrder) {
    const bool named = header.names.size() >= 4 && header.names[3] == "prob";
    // The raw line decides this, not the split names: a trimmed name no longer shows whether a CR
    // followed it.
    header.withProb = ProbColumnRead(line);
    if (header.withProb) read = 4;
    if (named && !header.withProb && !data) {
      findings.Add(Severity::Warning, Code::Header, 1, "prob",
                   "Trenova reads the prob column only when the header line ends in CR LF, and "
                   "this one ends in LF alone: it leaves prob unread and runs without the "
                   "probabilities. Save the file with CR LF line ends if prob is meant.");
    }
  }
  if (data && puVsSpecies) {
    findings.Add(Severity::Error, Code::Record, 1, "",
                 "The first line holds numbers, but Trenova always takes the first line of this "
                 "file for its header: the record is lost. Begin the file with the header line "
                 "species,pu,amount.");
  }
  // Names do not matter, but one of Trenova's own at another place tells of another order.
  for (std::size_t i = 0; i < read && i < header.names.size() && !data; ++i) {
    // A name is compared with the known names of the other places. In a planning unit versus
    // species file, "pu,species,amount" gives two warnings, one for each swapped column, while an
    // unknown name gives none. The bound on header.names.size() covers a header with fewer names
    // than columns read.
    for (std::size_t j = 0; j < read; ++j) {
      if (j == i || header.names[i] != known[j].name) continue;
      findings.Add(Severity::Warning, Code::Header, 1, header.names[i],
                   "Column " + std::to_string(i + 1) + " is named '" + header.names[i] +
                       "', but Trenova reads the columns by position and takes it as the " +
                       std::string(known[i].name) +
                       ". Put the columns in Trenova's order if the names are right.");
    }
  }
  // Elsewhere a first line of numbers is read as a record.
  header.firstLineIsData = data && !puVsSpecies;
  // Trenova's own names go in, whatever the file calls its columns, so that a lookup by name works
  // for these kinds too. KnownColumns must list at least `read` entries for the kind.
  header.names.clear();
  header.types.clear();
  for (std::size_t i = 0; i < read; ++i) {
    header.names.emplace_back(known[i].name);
    header.types.push_back(known[i].type);
  }
  header.needed = read;
  header.usable = true;
}

// A byte-order mark at the file's start, which Trenova reads as part of the first name.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What Trenova does without the column a byte-order mark hides.
std::string WithoutHidden(InputKind kind, const std::string& name, bool required) {
  if (!required) return "it does not find the column '" + name + "' and ignores it";
  if (kind == InputKind::Species) {
    return "it finds no column '" + name +
           "', reads every species without an id and aborts the run without a message";
  }
  return "it finds no column '" + name +
         "' and stops the run (\"Missing planning unit id for line 2\")";
}

// The first name behind a byte-order mark; returns whether it hides a column Trenova reads.
bool ByteOrderMark(InputKind kind, const std::string& first, FindingList& findings) {
  // The caller has checked that `first` starts with the mark, so the cut is within range.
  const std::string behind = first.substr(kByteOrderMark.size());
  const auto known = KnownColumns(kind);
  const bool isKnown = std::any_of(known.begin(), known.end(),
                                   [&](const KnownColumn& c) { return c.name == behind; });
  const auto required = RequiredColumns(kind);
  const bool isRequired = std::find(required.begin(), required.end(), behind) != required.end();
  const std::string mark =
      "The file starts with a UTF-8 byte-order mark, which Trenova reads as part of the first "
      "column's name: ";
  const std::string mend = ". Save the file without a byte-order mark (as UTF-8 without BOM).";
  // Hiding a known column is an error even where the column is optional, since its values are then
  // ignored; an unknown name would be ignored with or without the mark, hence the warning.
  if (isKnown) {
    findings.Add(Severity::Error, Code::Header, 1, behind,
                 mark + WithoutHidden(kind, behind, isRequired) + mend);
  } else {
    findings.Add(Severity::Warning, Code::Header, 1, behind,
                 mark + "'" + behind +
                     "' is no column Trenova knows anyway, and it ignores the column (with a "
                     "warning)" +
                     mend);
  }
  return isKnown;
}

// Gives each named column its type and then checks that the required ones are there. `types` runs
// parallel to `names`, and an entry left at nullopt is a column Trenova ignores.
void NamedHeader(InputKind kind, TableHeader& header, FindingList& findings) {
  const auto known = KnownColumns(kind);
  header.types.assign(header.names.size(), std::nullopt);
  // Empty names after the last name are a delimiter that ends the line: nothing moves.
  std::size_t named = header.names.size();
  while (named > 0 && header.names[named - 1].empty()) --named;
  // The column name behind a byte-order mark, kept so that the check of required columns does not
  // report it a second time.
  std::optional<std::string> hidden;
  for (std::size_t i = 0; i < named; ++i) {
    const std::string& name = header.names[i];
    if (name.empty()) {
      // Going on with the loop reports every unnamed column in one pass; the flag makes the header
      // unusable afterwards, because the records no longer line up with it.
      header.emptyName = true;
      findings.Add(Severity::Error, Code::Header, 1, "",
                   "Column " + std::to_string(i + 1) +
                       " of the header has no name: Trenova drops it, and every value of a "
                       "record after it moves one column to the left. Remove that column from "
                       "the header and the records, or give it a name.");
      continue;
    }
    if (i == 0 && name.starts_with(kByteOrderMark)) {
      if (ByteOrderMark(kind, name, findings)) hidden = name.substr(kByteOrderMark.size());
      // Skips the lookup below, which would report the name with its mark as an unknown column as
      // well.
      continue;
    }
    const auto column = std::find_if(known.begin(), known.end(),
                                     [&](const KnownColumn& c) { return c.name == name; });
    if (column != known.end()) {
      header.types[i] = column->type;
      continue;
    }
    findings.Add(Severity::Warning, Code::Header, 1, name,
                 "Trenova does not know the column '" + name + "' in a " +
                     std::string(FileDescription(kind)) +
                     " and ignores it (with a warning). Rename it if it is meant as one of "
                     "Trenova's columns.");
  }
  header.usable = !header.emptyName;
  // Trailing empty names are not counted: "id,cost,," gives four names but needs two columns.
  header.needed = named;
  for (std::string_view required : RequiredColumns(kind)) {
    if (std::find(header.names.begin(), header.names.end(), required) != header.names.end()) {
      continue;
    }
    // This comes before the test for a hidden column: that one needs no second finding, but the
    // header is unusable without it all the same.
    header.usable = false;
    if (hidden == required) continue;
    findings.Add(Severity::Error, Code::Header, 1, std::string(required),
                 "The header has no column '" + std::string(required) +
                     "': Trenova cannot read the " + std::string(FileDescription(kind)) +
                     " without it. Add the column.");
  }
}

}  // namespace

TableHeader ReadHeader(InputKind kind, std::string_view line, FindingList& findings) {
  TableHeader header;
  header.delimiter = GuessDelimiter(line);
  header.names = HeaderNames(line, header.delimiter);
  std::vector<std::string_view> fields;
  SplitFields(line, header.delimiter, fields);
  // Neither reader runs for an empty line, so no findings about missing columns follow this one.
  if (TrimField(line).empty()) {
    findings.Add(Severity::Error, Code::Header, 1, "",
                 "Line 1 is empty, and Trenova takes it for the header: it finds no columns. "
                 "Begin the file with its header line.");
    header.names.clear();
    return header;
  }
  if (ReadByPosition(kind)) {
    PositionalHeader(kind, line, fields, header, findings);
    return header;
  }
  // A name twice stops the run.
  for (std::size_t i = 0; i < header.names.size(); ++i) {
    // The search covers only the names before i, so the first appearance is not reported and a
    // name given three times yields two errors. Empty names are left to NamedHeader.
    const auto first = std::find(header.names.begin(), header.names.begin() + i, header.names[i]);
    if (first == header.names.begin() + i || header.names[i].empty()) continue;
    findings.Add(Severity::Error, Code::Header, 1, header.names[i],
                 "The column '" + header.names[i] +
                     "' appears twice in the header: Trenova stops the run. Rename or remove "
                     "one of them.");
  }
  NamedHeader(kind, header, findings);
  return header;
}

// Returns the first match, and compares exactly: `name` must be in lower case, as the header's
// names are.
std::optional<std::size_t> ColumnOf(const TableHeader& header, std::string_view name) {
  const auto at = std::find(header.names.begin(), header.names.end(), name);
  if (at == header.names.end()) return std::nullopt;
  return static_cast<std::size_t>(at - header.names.begin());
}

}  // namespace velmor::check
