#pragma once

#include <QString>
#include <filesystem>
#include <string>

namespace velmor {

// A file name of the windows as the parameter core takes it: the bytes the file system knows it
// by, on Windows UTF-8.
std::string CoreFileName(const QString& name);
QString FromCoreFileName(const std::string& name);

// The same name for the standard library's file system functions, and back.
std::filesystem::path FileSystemPath(const QString& name);
QString FromFileSystemPath(const std::filesystem::path& path);

}  // namespace velmor
