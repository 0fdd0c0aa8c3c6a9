/*
 * Checks the two-way mapping between a run mode number and its three algorithm switches, and which
 * of the declared fields a save tests. One table drives both directions of the mapping, so each
 * mode and each set of switches must pair one to one.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "params/algorithm_switches.h"
#include "params/parameter_fields.h"
#include "params/save_checks.h"

namespace velmor {
namespace {

TEST(AlgorithmSwitches, EachRunModeHasItsSwitchesAndBack) {
  // The eight rows are all the combinations of three booleans, so no set of switches lacks a mode;
  // -1 stands for none switched on.
  const struct {
    std::int32_t mode;
    AlgorithmSwitches switches;
  } cases[] = {{0, {true, true, false}},  {1, {true, false, true}},   {2, {true, true, true}},
               {3, {false, true, false}}, {4, {false, false, true}},  {5, {false, true, true}},
               {6, {true, false, false}}, {-1, {false, false, false}}};
  for (const auto& c : cases) {
    EXPECT_EQ(SwitchesOfRunMode(c.mode), c.switches) << c.mode;
    EXPECT_EQ(RunModeOfSwitches(c.switches), c.mode) << c.mode;
  }
}

// Such a number does not survive the way back: 7 gives three false switches, whose mode is -1.
TEST(AlgorithmSwitches, AModeOutsideTheTableTurnsEverySwitchOff) {
  for (const std::int32_t mode : {7, -2, 100}) {
    EXPECT_EQ(SwitchesOfRunMode(mode), AlgorithmSwitches{}) << mode;
  }
}

// A save checks these three fields and takes every other as it is.
TEST(SaveChecks, TheCheckedFieldsAreTheBoundaryModifierTheIterationsAndTheRepeats) {
  TRunParameters wrong;
  wrong.blm = -1;
  wrong.iterations = -1;
  wrong.repeats = -1;
  int checked = 0;
  for (const FieldInfo& field : DeclaredFields()) {
    const SavedValueCheck check = SaveCheckOf(field);
    if (check == nullptr) continue;
    ++checked;
    EXPECT_TRUE(check(wrong).has_value()) << field.keyword;
    EXPECT_FALSE(check(TRunParameters{}).has_value()) << field.keyword;
  }
  EXPECT_EQ(checked, 3);
  EXPECT_EQ(*SaveCheckOf(*FieldByKeyword("NUMREPS"))(wrong), "repeat runs should be at least 0");
}

}  // namespace
}  // namespace velmor
