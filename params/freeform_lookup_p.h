#pragma once

// Inside the parameter core only: the lookup of one keyword in a file, and the lookups of
// every field's keyword in one pass over bytes in memory.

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

// FindVar with the buffers of the read it is a part of.
bool FindVar(LookupScratch& scratch, FindVarTarget target, const std::string& filename,
             std::string_view keyword, ValueKind kind, bool warns, const MissingKeywordSink& sink);

// The fields of FieldsInLookupOrder() whose keyword starts with `first`, a bit each (bit i:
// the i-th): a line need be compared only with those.
std::uint64_t RowsStartingWith(char first);

// For each field of FieldsInLookupOrder(), the value part of the first line of `text` (a
// file's text up to its Ctrl-Z) that its lookup takes, as FindVar takes it; nothing where no
// line matches. One pass over the text serves every field.
using ValueParts = std::vector<std::optional<std::string_view>>;
ValueParts FindValueParts(std::string_view text);

// A row's value part stored into its target; a miss told to the sink where the row warns.
// Whether there was a value part.
bool StoreValuePart(FindVarTarget target, const std::optional<std::string_view>& part,
                    std::string_view keyword, ValueKind kind, bool warns,
                    const MissingKeywordSink& sink);

}  // namespace velmor
