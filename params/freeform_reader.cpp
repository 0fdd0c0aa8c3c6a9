#include "params/freeform_file.h"

#include "params/failures.h"
#include "params/freeform_lookup_p.h"
#include "params/text_file.h"
#include "params/trenova_keywords.h"
#include "params/trenova_line_scan.h"
#include "params/value_text.h"

namespace velmor {

namespace {

constexpr char kCtrlZ = 26;

// Where a read takes the file from: the file, or its bytes in memory.
struct FreeformSource {
  const std::string* filename = nullptr;
  std::string_view bytes;
};

// Where no line holds BLM, Trenova takes the modifier from CM; a CM that does not read is
// ignored, as Trenova ignores it.
bool TakeBoundaryModifierFromOtherName(double& blm, const FreeformSource& source) {
  const TrenovaKeyword* cm = FindTrenovaKeyword(kBoundaryModifierOtherName);
  const std::optional<TrenovaRead> read =
      source.filename ? ValueTrenovaTakes(*cm, ReadFileBytes(*source.filename))
                      : ValueTrenovaTakes(*cm, source.bytes);
  if (!read) return false;
  blm = read->number;
  return true;
}

void ReadRow(const LookupRow& row, const std::optional<std::string_view>& part,
             TRunParameters& params, const FreeformSource& source, const MissingKeywordSink& sink) {
  if (const auto* member = std::get_if<StringMember>(&row.field)) {
    // A missing string keyword empties its field.
    std::string tempstr;
    StoreValuePart(&tempstr, part, row.keyword, row.kind, row.warns, sink);
    params.*(*member) = FitToCapacity(tempstr, row.capacity);
  } else if (const auto* member = std::get_if<IntMember>(&row.field)) {
    StoreValuePart(&(params.*(*member)), part, row.keyword, row.kind, row.warns, sink);
  } else if (row.keyword == kBoundaryModifierKeyword) {
    double& blm = params.*std::get<RealMember>(row.field);
    if (StoreValuePart(&blm, part, row.keyword, row.kind, false, {})) return;
    if (TakeBoundaryModifierFromOtherName(blm, source)) return;
    if (row.warns && sink) sink(row.keyword);
  } else {
    StoreValuePart(&(params.*std::get<RealMember>(row.field)), part, row.keyword, row.kind,
                   row.warns, sink);
  }
}

// A file is opened anew for each lookup, as Trenova reads it; bytes in memory (the fuzzing
// seam) are scanned once for every lookup, to the same lines.
void ReadFreeform(TRunParameters& params, const FreeformSource& source,
                  const MissingKeywordSink& sink, BadValue badValue) {
  ValueParts parts;
  if (!source.filename) parts = FindValueParts(source.bytes.substr(0, source.bytes.find(kCtrlZ)));
  LookupScratch scratch;
  const std::array<LookupRow, 37>& table = LookupTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::optional<std::string_view> part =
        source.filename ? LookUpValuePart(scratch, *source.filename, table[i].keyword) : parts[i];
    if (badValue == BadValue::Fail) {
      ReadRow(table[i], part, params, source, sink);
      continue;
    }
    try {
      ReadRow(table[i], part, params, source, sink);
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
