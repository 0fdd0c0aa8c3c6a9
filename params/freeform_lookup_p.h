#pragma once

// Inside the parameter core only: the freeform keyword table, the lookup of one keyword in a
// file, and the lookups of all 37 in one pass over bytes in memory.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "params/freeform_file.h"
#include "params/parameter_fields.h"

namespace velmor {

struct LookupRow {
  const char* keyword;
  ValueKind kind;
  bool warns;  // a miss goes to the missing-keyword sink
  FieldMember field;
  std::size_t capacity;  // strings only; 0 for numbers
};

// The 37 lookups in the reader's order.
const std::array<LookupRow, 37>& LookupTable();

// Buffers one read reuses across its lookups, so that scanning allocates nothing per line
// or per lookup.
struct LookupScratch {
  std::vector<char> block;
  std::string valuePart;
};

// The value part of the first line of the file that compstr matches with `keyword`: the file
// opened, read up to that line and closed, as each of Trenova's lookups does. The view lives
// in `scratch` until its next lookup. Throws FileAccessError.
std::optional<std::string_view> LookUpValuePart(LookupScratch& scratch, const std::string& filename,
                                                std::string_view keyword);

// The rows of LookupTable() whose keyword starts with `first`, a bit each (bit i: row i): a
// line need be compared only with those.
std::uint64_t RowsStartingWith(char first);

// For each row of LookupTable(), the value part of the first line of `text` (a file's text up
// to its Ctrl-Z) that its lookup takes, as FindVar takes it; nothing where no line matches.
// One pass over the text serves every row.
using ValueParts = std::array<std::optional<std::string_view>, 37>;
ValueParts FindValueParts(std::string_view text);

// A row's value part stored into its target; a miss told to the sink where the row warns.
// Whether there was a value part.
bool StoreValuePart(FindVarTarget target, const std::optional<std::string_view>& part,
                    std::string_view keyword, ValueKind kind, bool warns,
                    const MissingKeywordSink& sink);

}  // namespace velmor
