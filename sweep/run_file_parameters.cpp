#include "sweep/run_file_parameters.h"

#include <variant>

#include "params/file_values.h"
#include "params/formatted_file.h"
#include "params/freeform_file.h"
#include "params/parameter_fields.h"
#include "params/text_file.h"
#include "sweep/output_files.h"

namespace velmor::sweep {

// A freeform file is read once for the few keywords needed, as the reader takes each (it opens
// the file anew for each of its 37).
TRunParameters RunFileParameters(const std::string& path, FileStyle style) {
  TRunParameters params;
  if (style == FileStyle::Formatted) {
    ReadFormattedBytes(params, ReadWholeFile(path));
    return params;
  }
  // Up to its Ctrl-Z, as the parameter file reader does.
  const std::string content = SplitAtCtrlZ(ReadWholeFile(path)).text;
  for (const char* keyword : {"SCENNAME", "OUTPUTDIR", "NUMREPS", "SAVERUN", "SAVESUMMARY",
                              "SAVETARGMET", "INPUTDIR", "BOUNDNAME"}) {
    const FieldInfo& field = *FieldByKeyword(keyword);
    const std::optional<std::string_view> part = FindValuePart(content, keyword);
    if (!part) continue;
    if (const auto* member = std::get_if<IntMember>(&field.member)) {
      params.*(*member) = FileValueToInt(*part);
    } else if (const auto* text = std::get_if<StringMember>(&field.member)) {
      params.*(*text) = FileValueToString(*part, field.capacity);
    }
  }
  return params;
}

}  // namespace velmor::sweep
