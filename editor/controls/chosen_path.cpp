/*
 * Cuts a path at the two indexes that SplitPath returns; characters between directoryEnd and
 * nameBegin go to neither part.
 */
#include "editor/controls/chosen_path.h"

#include <string_view>

#include "params/path_split.h"

namespace velmor {

ChosenPath SplitChosenPath(const QString& path) {
  const PathSplit split = SplitPath(std::u16string_view(
      reinterpret_cast<const char16_t*>(path.utf16()), static_cast<std::size_t>(path.size())));
  return {path.left(static_cast<qsizetype>(split.directoryEnd)),
          path.mid(static_cast<qsizetype>(split.nameBegin))};
}

}  // namespace velmor
