#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "params/parameter_fields.h"
#include "params/run_parameters.h"

namespace velmor {

// Receives each keyword that warns and was not found, in lookup order.
using MissingKeywordSink = std::function<void(const std::string& keyword)>;

// Whether `line` counts as the line of `keyword`.
bool compstr(std::string_view line, std::string_view keyword);

using FindVarTarget = std::variant<std::int32_t*, double*, std::string*>;

// The value part of the first line of `content` (a file's text up to its Ctrl-Z) that compstr
// matches with `keyword`, as FindVar takes it from the file; nothing when no line matches. For
// a few keywords of a file read once.
std::optional<std::string_view> FindValuePart(std::string_view content, std::string_view keyword);

// One keyword lookup: opens, reads and closes the file anew, converts the value part of the
// first line compstr matches into `target` (a miss leaves it and, where the keyword warns, is
// told to `sink`). Whether a line matched. Throws FileAccessError and ConversionError.
bool FindVar(FindVarTarget target, const std::string& filename, const std::string& keyword,
             ValueKind kind, bool warns, const MissingKeywordSink& sink);

// What the reader does with a value that does not convert: fail with its ConversionError, or
// leave that field as it was and read on (for the run check, which reports the value).
enum class BadValue { Fail, Skip };

void ReadFreeformFile(TRunParameters& params, const std::string& filename,
                      const MissingKeywordSink& sink, BadValue badValue = BadValue::Fail);
// The same read of a file's bytes held in memory, where no file is opened (a seam for
// fuzzing the reader).
void ReadFreeformBytes(TRunParameters& params, std::string_view bytes,
                       const MissingKeywordSink& sink, BadValue badValue = BadValue::Fail);

// The file text the writer produces, after applying its defaults to `params`.
// The tail (the bytes from a Ctrl-Z on, as read) follows everything the writer writes.
std::string FreeformFileText(TRunParameters& params, const ThresholdValues& threshold,
                             std::string_view additionalText, bool boundary, bool blockDefinitions,
                             std::string_view tail = {});

void WriteFreeformFile(TRunParameters& params, const ThresholdValues& threshold,
                       const std::string& filename, std::string_view additionalText, bool boundary,
                       bool blockDefinitions, std::string_view tail = {});

// A line of a file and its number, counted from 1.
struct NumberedLine {
  std::size_t number = 0;
  std::string text;
  bool operator==(const NumberedLine&) const = default;
};

// The lines of a freeform file's text (up to its Ctrl-Z) as a save treats them. Kept: every
// line that is neither a keyword line of the fields' lookup keywords nor one of the writer's title
// lines, in file order, without empty lines at the start and end. Dropped: the keyword lines
// that the reader takes no keyword from, such as a second BLM line; the writer writes its own.
struct FreeformLines {
  std::vector<NumberedLine> kept;
  std::vector<NumberedLine> dropped;
};
FreeformLines SortFreeformLines(std::string_view text);

// The kept lines alone. Throws FileAccessError.
std::vector<std::string> KeptLines(const std::string& filename);
std::vector<std::string> KeptLinesOf(std::string_view content);

}  // namespace velmor
