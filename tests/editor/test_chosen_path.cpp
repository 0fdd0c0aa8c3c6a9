/*
 * Compares both halves of split paths with a table. The name starts after the last slash. That
 * slash leaves the directory only if another character stands before it, so "/in/" gives "/in" but
 * "/in//" stays whole.
 */
#include <gtest/gtest.h>

#include "editor/controls/chosen_path.h"
#include "tests/support/qt_printers.h"

namespace velmor {
namespace {

TEST(SplitChosenPath, KeepsTheRootsSeparatorAndDropsADirectorysLast) {
  const struct {
    const char* path;
    const char* directory;
    const char* name;
  } cases[] = {
      {"/home/planner/in/spec.dat", "/home/planner/in", "spec.dat"},
      {"/spec.dat", "/", "spec.dat"},
      {"//spec.dat", "//", "spec.dat"},
      {"/in//spec.dat", "/in//", "spec.dat"},
      {"/in/", "/in", ""},
      {"spec.dat", "", "spec.dat"},
      {"in/spec.dat", "in", "spec.dat"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const ChosenPath split = SplitChosenPath(QString::fromUtf8(c.path));
    EXPECT_EQ(split.directory, QString::fromUtf8(c.directory));
    EXPECT_EQ(split.name, QString::fromUtf8(c.name));
  }
}

}  // namespace
}  // namespace velmor
