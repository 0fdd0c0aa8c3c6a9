#pragma once

#include <string>
#include <string_view>

namespace velmor::sweep {

// `text` with its control characters written out, so that a message stays one line and a NUL
// does not end it: \0, \t, \n, \r, and \xHH for the others and DEL. Everything else, a
// backslash in a Windows path included, stays as it is.
std::string Escaped(std::string_view text);

// A value as a companion message quotes it: escaped, and cut after 80 characters with "…",
// so that a value of megabytes does not flood the terminal.
std::string ShownValue(std::string_view value);

}  // namespace velmor::sweep
