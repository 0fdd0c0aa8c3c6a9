#include "editor/controls/chosen_path.h"

namespace velmor {
namespace {

#ifdef _WIN32
bool IsSeparator(QChar c) {
  return c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char(':');
}
bool IsDirectorySeparator(QChar c) {
  return c == QLatin1Char('\\') || c == QLatin1Char('/');
}
#else
bool IsSeparator(QChar c) {
  return c == QLatin1Char('/');
}
bool IsDirectorySeparator(QChar c) {
  return c == QLatin1Char('/');
}
#endif

}  // namespace

ChosenPath SplitChosenPath(const QString& path) {
  qsizetype last = path.size() - 1;
  while (last >= 0 && !IsSeparator(path[last])) --last;
  if (last < 0) return {QString(), path};
  const bool keepSeparator =
      !IsDirectorySeparator(path[last]) || last == 0 || IsSeparator(path[last - 1]);
  return {path.left(keepSeparator ? last + 1 : last), path.mid(last + 1)};
}

}  // namespace velmor
