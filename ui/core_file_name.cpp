/*
 * Converts file names between QString, the core's byte strings and std::filesystem paths. The path
 * functions go through the byte string, so the platform difference stays in the first two
 * functions.
 */
#include "ui/core_file_name.h"

#include <QFile>

#include "params/file_system.h"

namespace velmor {

#ifdef _WIN32
// The core's names are UTF-8 here; QFile::encodeName would give the ANSI code page.
std::string CoreFileName(const QString& name) {
  return name.toUtf8().toStdString();
}

QString FromCoreFileName(const std::string& name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}
#else
// Qt chooses the file system's encoding here; decodeName below is the way back.
std::string CoreFileName(const QString& name) {
  return QFile::encodeName(name).toStdString();
}

QString FromCoreFileName(const std::string& name) {
  return QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
}
#endif

std::filesystem::path FileSystemPath(const QString& name) {
  return file_system::NativePath(CoreFileName(name));
}

QString FromFileSystemPath(const std::filesystem::path& path) {
  return FromCoreFileName(file_system::CoreName(path));
}

}  // namespace velmor
