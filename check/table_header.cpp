#include "check/table_header_p.h"

#include <algorithm>

namespace velmor::check {

namespace {

// A name of a header line that Trenova takes for numbers.
bool LooksLikeNumber(std::string_view field) {
  const StreamReal read = StreamExtractReal(field);
  return read.outcome != StreamOutcome::NoNumber && read.length == field.size();
}

void PositionalHeader(const std::vector<std::string_view>& fields, TableHeader& header,
                      FindingList& findings) {
  const auto known = KnownColumns(InputKind::PuVsSpecies);
  if (!fields.empty() && std::all_of(fields.begin(), fields.end(), LooksLikeNumber)) {
    header.firstLineIsData = true;
    findings.Add(Severity::Warning, Code::Header, 1, "",
                 "The first line looks like numbers: Trenova takes it for a record (with a "
                 "warning), not for the header. Begin the file with the header species,pu,amount.");
    header.usable = fields.size() >= 3;
    header.types.assign(fields.size(), std::nullopt);
    for (std::size_t i = 0; i < std::min<std::size_t>(3, fields.size()); ++i) {
      header.types[i] = known[i].type;
    }
    return;
  }
  if (fields.size() < 3) {
    findings.Add(Severity::Error, Code::Header, 1, "",
                 "The header has " + std::to_string(fields.size()) +
                     (fields.size() == 1 ? " column" : " columns") +
                     ": Trenova reads the species, the planning unit and the amount by "
                     "position and needs three. Write the columns species,pu,amount.");
    return;
  }
  header.usable = true;
  header.withProb = header.names.size() >= 4 && header.names.back() == "prob";
  const std::size_t read = header.withProb ? 4 : 3;
  header.types.assign(fields.size(), std::nullopt);
  for (std::size_t i = 0; i < read; ++i) {
    header.types[i] = known[i].type;
    if (header.names[i] == known[i].name) continue;
    findings.Add(Severity::Warning, Code::Header, 1, header.names[i],
                 "Column " + std::to_string(i + 1) + " is named '" + header.names[i] +
                     "', but Trenova reads the columns by position and takes it as the " +
                     std::string(known[i].name) + (i < 2 ? " id" : "") +
                     ". Put the columns in the order species, pu, amount (and prob).");
  }
}

void NamedHeader(InputKind kind, TableHeader& header, FindingList& findings) {
  const auto known = KnownColumns(kind);
  header.types.assign(header.names.size(), std::nullopt);
  for (std::size_t i = 0; i < header.names.size(); ++i) {
    const std::string& name = header.names[i];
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
  header.usable = true;
  for (std::string_view required : RequiredColumns(kind)) {
    if (std::find(header.names.begin(), header.names.end(), required) != header.names.end()) {
      continue;
    }
    header.usable = false;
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
  if (TrimField(line).empty()) {
    findings.Add(Severity::Error, Code::Header, 1, "",
                 "Line 1 is empty, and Trenova takes it for the header: it finds no columns. "
                 "Begin the file with its header line.");
    header.names.clear();
    return header;
  }
  // A planning unit versus species file may begin with data; it has no names then.
  const bool data =
      kind == InputKind::PuVsSpecies && std::all_of(fields.begin(), fields.end(), LooksLikeNumber);
  // A name twice stops the run, whatever the file.
  for (std::size_t i = 0; i < header.names.size(); ++i) {
    const auto first = std::find(header.names.begin(), header.names.begin() + i, header.names[i]);
    if (data || first == header.names.begin() + i || header.names[i].empty()) continue;
    findings.Add(Severity::Error, Code::Header, 1, header.names[i],
                 "The column '" + header.names[i] +
                     "' appears twice in the header: Trenova stops the run. Rename or remove "
                     "one of them.");
  }
  if (kind == InputKind::PuVsSpecies) {
    PositionalHeader(fields, header, findings);
  } else {
    NamedHeader(kind, header, findings);
  }
  return header;
}

std::optional<std::size_t> ColumnOf(const TableHeader& header, std::string_view name) {
  const auto at = std::find(header.names.begin(), header.names.end(), name);
  if (at == header.names.end()) return std::nullopt;
  return static_cast<std::size_t>(at - header.names.begin());
}

}  // namespace velmor::check
