#include "params/freeform_file.h"

#include "params/failures.h"
#include "params/freeform_lookup_p.h"
#include "params/text_file.h"
#include "params/trenova_keywords.h"
#include "params/trenova_line_scan.h"
#include "params/value_text.h"

namespace velmor {

namespace {

// Where no line holds BLM, Trenova takes the modifier from CM; a CM that does not read is
// ignored, as Trenova ignores it.
bool TakeBoundaryModifierFromOtherName(double& blm, const FreeformSource& source) {
  const TrenovaKeyword* cm = FindTrenovaKeyword(kBoundaryModifierOtherName);
  const std::optional<TrenovaRead> read = ValueTrenovaTakes(
      *cm, source.filename ? ReadFileBytes(*source.filename) : std::string(source.bytes));
  if (!read) return false;
  blm = read->number;
  return true;
}

void ReadRow(LookupScratch& scratch, const LookupRow& row, TRunParameters& params,
             const FreeformSource& filename, const MissingKeywordSink& sink) {
  if (const auto* member = std::get_if<StringMember>(&row.field)) {
    // A missing string keyword empties its field.
    std::string tempstr;
    FindVarWith(scratch, &tempstr, filename, row.keyword, row.kind, row.warns, sink);
    params.*(*member) = FitToCapacity(tempstr, row.capacity);
  } else if (const auto* member = std::get_if<IntMember>(&row.field)) {
    FindVarWith(scratch, &(params.*(*member)), filename, row.keyword, row.kind, row.warns, sink);
  } else if (row.keyword == kBoundaryModifierKeyword) {
    double& blm = params.*std::get<RealMember>(row.field);
    if (FindVarWith(scratch, &blm, filename, row.keyword, row.kind, false, {})) return;
    if (TakeBoundaryModifierFromOtherName(blm, filename)) return;
    if (row.warns && sink) sink(row.keyword);
  } else {
    FindVarWith(scratch, &(params.*std::get<RealMember>(row.field)), filename, row.keyword,
                row.kind, row.warns, sink);
  }
}

void ReadFreeform(TRunParameters& params, const FreeformSource& filename,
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

}  // namespace

void ReadFreeformFile(TRunParameters& params, const std::string& filename,
                      const MissingKeywordSink& sink, BadValue badValue) {
  ReadFreeform(params, FreeformSource{&filename, {}}, sink, badValue);
}

void ReadFreeformBytes(TRunParameters& params, std::string_view bytes,
                       const MissingKeywordSink& sink, BadValue badValue) {
  ReadFreeform(params, FreeformSource{nullptr, bytes}, sink, badValue);
}

}  // namespace velmor
