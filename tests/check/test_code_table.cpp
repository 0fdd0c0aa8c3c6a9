/*
 * Holds the code table kCodeTable to the two documents that list the codes, so a code added or
 * reworded in one place fails here until the others follow. Two tests build the text a document
 * should carry from the table and look for it in the README and in the man page source, both read
 * from the source tree. The last test checks the table itself, whose row i must belong to the code
 * of value i.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "check/finding.h"
#include "tests/support/scratch_files.h"

namespace velmor::check {
namespace {

// The README's table of codes as the code table gives it, one Markdown row a code.
std::vector<std::string> TableRows() {
  std::vector<std::string> rows;
  for (const CodeRow& row : kCodeTable) {
    rows.push_back("  | `" + std::string(row.name) + "` | " + std::string(row.finds) + " | " +
                   std::string(row.severities) + " |");
  }
  return rows;
}

// The rows of the README's table of codes: the lines after its header and rule.
std::vector<std::string> ReadmeRows() {
  std::istringstream readme(test::ReadBytes(std::string(VELMOR_SOURCE_DIR) + "/README.md"));
  std::vector<std::string> rows;
  bool inTable = false;
  for (std::string line; std::getline(readme, line);) {
    if (line == "  | Code | What it finds | Severity |") {
      inTable = true;
      std::getline(readme, line);  // the rule under the header
      continue;
    }
    if (!inTable) continue;
    // The first line that is no row ends the table, so later tables with the same indent are not
    // taken in.
    if (!line.starts_with("  |")) break;
    rows.push_back(line);
  }
  return rows;
}

std::string Joined(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

TEST(CodeTable, TheReadmeTableIsTheCodeTable) {
  EXPECT_EQ(ReadmeRows(), TableRows()) << "README.md's table of codes should read:\n"
                                       << Joined(TableRows());
}

TEST(CodeTable, TheManPageNamesEveryCodeInOrder) {
  std::string list;
  for (std::size_t i = 0; i < kCodeCount; ++i) {
    // Gives "a, b and c": nothing before the first name, "and" before the last, a comma before the
    // others.
    list += std::string(i == 0                ? ""
                        : i + 1 == kCodeCount ? " and "
                                              : ", ") +
            std::string(kCodeTable[i].name);
  }
  std::string page = test::ReadBytes(std::string(VELMOR_SOURCE_DIR) + "/cli/velmor-cli.h2m");
  // The page may break the list at any space, so line ends count as spaces here.
  std::replace(page.begin(), page.end(), '\n', ' ');
  EXPECT_NE(page.find("The codes: " + list + ";"), std::string::npos) << list;
}

TEST(CodeTable, EachCodeHasItsRowANameOfItsOwnAndItsDefaultSeverityFirst) {
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < kCodeCount; ++i) {
    const CodeRow& row = kCodeTable[i];
    EXPECT_EQ(static_cast<std::size_t>(row.code), i) << row.name;
    EXPECT_EQ(CodeName(row.code), row.name);
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_TRUE(row.severities.starts_with(SeverityName(row.severity))) << row.name;
  }
}

}  // namespace
}  // namespace velmor::check
