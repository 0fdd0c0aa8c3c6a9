// The Debian package's control fields as the build sets them for CPack.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "cli/command_table.h"
#include "tests/support/scratch_files.h"

namespace {

// The value of one set(VARIABLE "...") in the build's CPack settings.
std::string CpackSetting(const std::string& variable) {
  const std::string config = velmor::test::ReadBytes(VELMOR_BINARY_DIR "/CPackConfig.cmake");
  const std::regex setting("set\\(" + variable + " \"([^\"]*)\"\\)");
  std::smatch match;
  if (!std::regex_search(config, match, setting)) return "";
  return match[1];
}

TEST(DebianPackage, TheDescriptionNamesEveryCommandOfTheCompanion) {
#ifdef _WIN32
  GTEST_SKIP() << "the Debian package is made on Linux";
#endif
  const std::string description = CpackSetting("CPACK_DEBIAN_PACKAGE_DESCRIPTION");
  ASSERT_FALSE(description.empty());
  for (const velmor::cli::CommandEntry* command : velmor::cli::Commands()) {
    const std::regex word(std::string("\\b") + command->name + "\\b");
    EXPECT_TRUE(std::regex_search(description, word)) << command->name;
  }
  EXPECT_EQ(CpackSetting("CPACK_DEBIAN_PACKAGE_RECOMMENDS"), "bash-completion");
}

}  // namespace
