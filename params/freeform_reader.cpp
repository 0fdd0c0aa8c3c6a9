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

// One field read: `lookUp(target, warns, sink)` finds its keyword's line and stores the value
// as FindVar does, and says whether a line had it.
void ReadRow(const FieldInfo& field, const auto& lookUp, TRunParameters& params,
             const FreeformSource& source, const MissingKeywordSink& sink) {
  if (const auto* member = std::get_if<StringMember>(&field.member)) {
    // A missing string keyword empties its field.
    std::string tempstr;
    lookUp(&tempstr, field.warns, sink);
    params.*(*member) = FitToCapacity(tempstr, field.capacity);
  } else if (const auto* member = std::get_if<IntMember>(&field.member)) {
    lookUp(&(params.*(*member)), field.warns, sink);
  } else if (field.keyword == kBoundaryModifierKeyword) {
    double& blm = params.*std::get<RealMember>(field.member);
    if (lookUp(&blm, false, MissingKeywordSink{})) return;
    if (TakeBoundaryModifierFromOtherName(blm, source)) return;
    if (field.warns && sink) sink(field.keyword);
  } else {
    lookUp(&(params.*std::get<RealMember>(field.member)), field.warns, sink);
  }
}

// A file is opened anew for each lookup (FindVar), as Trenova reads it; bytes in memory (the
// fuzzing seam) are scanned once for every lookup, to the same lines.
void ReadFreeform(TRunParameters& params, const FreeformSource& source,
                  const MissingKeywordSink& sink, BadValue badValue) {
  ValueParts parts;
  if (!source.filename) parts = FindValueParts(source.bytes.substr(0, source.bytes.find(kCtrlZ)));
  LookupScratch scratch;
  const std::span<const FieldInfo* const> fields = FieldsInLookupOrder();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FieldInfo& field = *fields[i];
    const auto lookUp = [&](FindVarTarget target, bool warns, const MissingKeywordSink& rowSink) {
      if (source.filename) {
        return FindVar(scratch, target, *source.filename, field.keyword, KindOf(field), warns,
                       rowSink);
      }
      return StoreValuePart(target, parts[i], field.keyword, KindOf(field), warns, rowSink);
    };
    if (badValue == BadValue::Fail) {
      ReadRow(field, lookUp, params, source, sink);
      continue;
    }
    try {
      ReadRow(field, lookUp, params, source, sink);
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
