#pragma once

#include <string>

#include "params/failures.h"

namespace velmor::cli {

// A failure of the core as the companion reports it, naming its file as command-line tools
// do: "velmor-cli: input/pu.dat: File not found." The message is the error box's, followed by
// what the box leaves out (the missing directory, the system's words for its number); quoted
// values are shown by ShownValue.
std::string FailureLine(const FileAccessError& failure);
std::string FailureLine(const ConversionError& failure);

// Runs `step` on the file `path`: a failure of the core in it that names no file yet names
// `path`.
template <class Step>
decltype(auto) NamingFile(const std::string& path, Step&& step) {
  try {
    return step();
  } catch (FileAccessError& failure) {
    if (failure.path().empty()) failure.SetPath(path);
    throw;
  } catch (ConversionError& failure) {
    if (failure.path().empty()) failure.SetPath(path);
    throw;
  }
}

}  // namespace velmor::cli
