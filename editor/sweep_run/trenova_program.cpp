/*
 * Picks the program for a sweep from three sources in turn, taking the first two as given without
 * checking that such a file exists.
 */
#include "editor/sweep_run/trenova_program.h"

#include <QDir>
#include <QStandardPaths>

#include "ui/core_file_name.h"

namespace velmor {

QString FindTrenovaProgram(const std::optional<std::string>& recorded) {
  const QString set = qEnvironmentVariable("TRENOVA");
  if (!set.isEmpty()) return set;
  if (recorded && !recorded->empty()) return QDir::toNativeSeparators(FromCoreFileName(*recorded));
  return QDir::toNativeSeparators(QStandardPaths::findExecutable(QStringLiteral("trenova")));
}

}  // namespace velmor
