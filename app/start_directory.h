#pragma once

#include <string>

namespace velmor {

// Makes `file`'s directory the working directory, so that the relative input and output
// directories it names mean what they mean to Trenova run there, and returns what to start
// on: `file`'s name in that directory. When the directory cannot be entered the working
// directory stays and the file's absolute path is returned, so that the start-up load reports
// what is wrong with it.
std::string EnterDirectoryOf(const std::string& file);

}  // namespace velmor
