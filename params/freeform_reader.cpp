#include "params/freeform_file.h"

#include "params/failures.h"
#include "params/freeform_lookup_p.h"
#include "params/value_text.h"

namespace velmor {

namespace {

void ReadRow(LookupScratch& scratch, const LookupRow& row, TRunParameters& params,
             const std::string& filename, const MissingKeywordSink& sink) {
  if (const auto* member = std::get_if<StringMember>(&row.field)) {
    // A missing string keyword empties its field.
    std::string tempstr;
    FindVarWith(scratch, &tempstr, filename, row.keyword, row.kind, row.warns, sink);
    params.*(*member) = FitToCapacity(tempstr, row.capacity);
  } else if (const auto* member = std::get_if<IntMember>(&row.field)) {
    FindVarWith(scratch, &(params.*(*member)), filename, row.keyword, row.kind, row.warns, sink);
  } else {
    FindVarWith(scratch, &(params.*std::get<RealMember>(row.field)), filename, row.keyword,
                row.kind, row.warns, sink);
  }
}

}  // namespace

void ReadFreeformFile(TRunParameters& params, const std::string& filename,
                      const MissingKeywordSink& sink, BadValue badValue) {
  LookupScratch scratch;
  for (const LookupRow& row : LookupTable()) {
    if (badValue == BadValue::Fail) {
      ReadRow(scratch, row, params, filename, sink);
      continue;
    }
    try {
      ReadRow(scratch, row, params, filename, sink);
    } catch (const ConversionError&) {
      // The field keeps its value; the caller reports the line.
    }
  }
}

}  // namespace velmor
