#pragma once

// Inside the parameter core only: the freeform keyword table and the lookup that the
// reader runs 37 times.

#include <array>
#include <cstddef>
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

// Where a read takes the file from: the file, opened anew for each lookup, or its bytes in
// memory.
struct FreeformSource {
  const std::string* filename = nullptr;
  std::string_view bytes;
};

// Whether a line held the keyword.
bool FindVarWith(LookupScratch& scratch, FindVarTarget target, const FreeformSource& source,
                 std::string_view keyword, ValueKind kind, bool warns,
                 const MissingKeywordSink& sink);

}  // namespace velmor
