#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmor {

// A directory as Trenova uses it: with '/' appended unless it ends in '/' or '\'.
std::string TrenovaDirectory(std::string_view directory);

// A file's path as Trenova opens or writes it: the directory and the name, concatenated.
std::string TrenovaPath(std::string_view directory, std::string_view name);

// A path Trenova opens from its working directory, as the user opens it from theirs when
// `runDir` is that working directory: joined to it unless it is absolute or `runDir` is
// empty or ".".
std::string PathFromRunDirectory(const std::filesystem::path& runDir, const std::string& path);

// The run directory of a parameter file: its own directory, "." when it names none.
std::filesystem::path RunDirectoryOf(const std::filesystem::path& parameterFile);

}  // namespace velmor
