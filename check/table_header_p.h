#pragma once

// Inside the check: what a table's header line tells, and the header findings.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/finding_list_p.h"
#include "check/input_plan.h"
#include "check/table_layout.h"

namespace velmor::check {

struct TableHeader {
  char delimiter = ',';
  // The names as Trenova compares them; for a file read by position, the names of the
  // columns it reads there.
  std::vector<std::string> names;
  // The type Trenova reads each column as; nullopt for a column it ignores.
  std::vector<std::optional<FieldType>> types;
  bool usable = false;  // the required columns are there
  bool emptyName = false;
  // The values a record must have: up to the last name (empty names after it are the
  // delimiter that ends a line).
  std::size_t needed = 0;
  // A file read by position: the first line is read as a record; a fourth (prob) column is
  // read.
  bool firstLineIsData = false;
  bool withProb = false;
};

// Reads the header line of a file of `kind` (line 1) and reports on it.
TableHeader ReadHeader(InputKind kind, std::string_view line, FindingList& findings);

// The position of a column, by name.
std::optional<std::size_t> ColumnOf(const TableHeader& header, std::string_view name);

}  // namespace velmor::check
