#pragma once

// Parameter files as scripts, web platforms and the analysis tools of the field write them:
// lines that end in LF alone, no title lines, the keywords in the tool's own order, blanks
// between keyword and value, the tool's own keys before, between and after the known ones.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace velmor::test {

struct ForeignFile {
  std::string name;   // what wrote it, as a test name
  std::string bytes;  // the file
  // Every field the file sets, by its name in the set, with its value as the companion
  // prints it; every other field is at its initial value.
  std::vector<std::pair<std::string, std::string>> values;
  // The lines beyond the known keywords, in file order.
  std::vector<std::string> extra;
};

const std::vector<ForeignFile>& ForeignFiles();

// Test output names a file by what wrote it.
inline void PrintTo(const ForeignFile& file, std::ostream* out) {
  *out << file.name;
}

// The value `ForeignFile::values` gives `field`, or `otherwise` when the file does not set it.
std::string ForeignValue(const ForeignFile& file, const std::string& field,
                         const std::string& otherwise = "");

}  // namespace velmor::test
