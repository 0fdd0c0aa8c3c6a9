/*
 * Lays out a freeform parameter file as text: a title block, then the fields in writer order
 * grouped under headings, then the additional text and the tail. FreeformFileText settles the
 * values first and collects the lines in a LayoutText; WriteFreeformFile passes the finished text
 * to ReplaceFileContent.
 */
#include <optional>

#include "params/freeform_file.h"
#include "params/freeform_layout_p.h"
#include "params/text_file.h"
#include "params/written_values_p.h"

namespace velmor {

namespace {

// The style's own version, whatever the set holds.
constexpr std::string_view kVersion = "0.1";

// A field without a switch is written whatever the two flags say.
bool Writes(FreeformSwitch onlyWith, bool boundary, bool blockDefinitions) {
  switch (onlyWith) {
    case FreeformSwitch::Boundary:
      return boundary;
    case FreeformSwitch::BlockDefinitions:
      return blockDefinitions;
    case FreeformSwitch::None:
      break;
  }
  return true;
}

// Appends lines, each ending in CR LF.
class LayoutText {
 public:
  explicit LayoutText(std::size_t extra) { text_.reserve(2048 + extra); }
  void Line(std::string_view line = {}) {
    text_ += line;
    text_ += "\r\n";
  }
  // An empty value still leaves the keyword and its space.
  void Line(std::string_view keyword, std::string_view value) {
    text_ += keyword;
    text_ += ' ';
    Line(value);
  }
  void Append(std::string_view bytes) { text_ += bytes; }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace

std::string FreeformFileText(TRunParameters& params, const ThresholdValues& threshold,
                             std::string_view additionalText, bool boundary, bool blockDefinitions,
                             std::string_view tail) {
  namespace layout = freeform_layout;
  ApplyWriterDefaults(params, FreeformWriterOrder());
  // Changes the caller's set too, and has to come before WrittenValues reads it.
  if (params.itimptype < 0) params.itimptype = 0;  // the one number this writer mends
  const TRunParameters written = WrittenValues(params, threshold);
  LayoutText out(additionalText.size() + tail.size());
  out.Line(layout::kTitle);
  out.Line();
  out.Line(layout::kGenerated);
  out.Line(layout::kCredit);
  out.Line(layout::kContact);
  out.Line(layout::kSupport);
  out.Line();
  std::optional<FreeformHeading> heading;
  for (const FieldInfo* field : FreeformWriterOrder()) {
    // The empty optional equals no heading, so the first field opens one without a blank line
    // before it.
    if (heading != field->freeform.heading) {
      if (heading) out.Line();
      heading = field->freeform.heading;
      out.Line(layout::HeadingTitle(*heading));
    }
    // Tested after the heading, so a heading appears even when all its fields are left out.
    if (!Writes(field->freeform.onlyWith, boundary, blockDefinitions)) continue;
    if (IsVersion(*field)) {
      out.Line(field->keyword, kVersion);
    } else {
      out.Line(field->keyword, FieldFileText(written, *field));
    }
  }
  // Gets a CR LF even when empty, whereas the tail follows byte for byte with nothing added.
  out.Line(additionalText);
  out.Append(tail);
  return out.Take();
}

void WriteFreeformFile(TRunParameters& params, const ThresholdValues& threshold,
                       const std::string& filename, std::string_view additionalText, bool boundary,
                       bool blockDefinitions, std::string_view tail) {
  ReplaceFileContent(filename, FreeformFileText(params, threshold, additionalText, boundary,
                                                blockDefinitions, tail));
}

}  // namespace velmor
