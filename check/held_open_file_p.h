#pragma once

#include <string>

namespace velmor::check {

// Whether an input file could not be opened or read because another program holds it open and
// shares it with none (a spreadsheet program on Windows, say), from the failure code of the open
// or read. Never so on POSIX systems.
bool HeldOpenElsewhere(int failureCode);

// How a finding says so: "another program holds it open without sharing it (I/O error 32)".
std::string HeldOpenText(int failureCode);

// What the user does about it.
inline constexpr const char* kCloseItThere = "Close the file in that program and check again.";

}  // namespace velmor::check
