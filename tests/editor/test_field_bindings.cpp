// Which control shows each field: the pages' bindings, which show, gather, the save checks
// and the run check's jumps and marks all walk, checked against the window's pages.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTabWidget>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "editor/field_binding.h"
#include "params/parameter_fields.h"
#include "tests/support/window_test.h"

namespace velmor::test {
namespace {

// Compares the window's field bindings with tables written out by hand. The first test looks up
// each expected keyword and checks its controls and the page they sit on; the second clicks boxes
// and asks which control could take the focus; the third sorts the bindings by their show and
// gather steps and compares the keywords. A new bound field therefore needs a row in the table
// here and a place in both order lists, or the tests fail.
struct Expected {
  const char* keyword;
  // The object name of a page, looked up below the window's PageControl1.
  const char* page;
  // The order counts, since the names are compared as a sequence and the focus search prefers
  // earlier controls.
  std::vector<const char*> controls;  // the value's own, then those that stand in for it
};

// Built on the first call and shared after that; callers get a reference to the one constant
// table.
const std::vector<Expected>& ExpectedControls() {
  // A box may appear in several rows. CheckBox19 is the own control of SAVESNAPSTEPS and stands in
  // for SAVESNAPFREQUENCY, and CheckBox3 stands in for all three threshold fields.
  static const std::vector<Expected> expected = {
      {"BLM", "TabSheet1", {"Edit3"}},
      {"NUMREPS", "TabSheet1", {"Edit11"}},
      {"RUNMODE", "TabSheet2", {"cbxAnnealOn"}},
      {"HEURTYPE", "TabSheet2", {"ComboBox1", "cbxHeuroOn"}},
      {"ITIMPTYPE", "TabSheet2", {"ComboBox4", "cbxItImpOn"}},
      {"NUMITNS", "TabSheet3", {"Edit5"}},
      {"STARTTEMP", "TabSheet3", {"Edit4", "CheckBox1"}},
      {"COOLFAC", "TabSheet3", {"Edit6", "CheckBox2", "CheckBox1"}},
      {"NUMTEMP", "TabSheet3", {"Edit2"}},
      {"SPECNAME", "TabSheet6", {"Edit12"}},
      {"PUNAME", "TabSheet6", {"Edit15"}},
      {"PUVSPRNAME", "TabSheet6", {"Edit20"}},
      {"BLOCKDEFNAME", "TabSheet6", {"Edit21", "CheckBox12"}},
      {"BOUNDNAME", "TabSheet6", {"Edit22", "CheckBox13"}},
      {"INPUTDIR", "TabSheet6", {"Edit17"}},
      {"VERBOSITY", "h", {"ComboBox2"}},
      {"SAVERUN", "h", {"CheckBox4"}},
      {"SAVEBEST", "h", {"CheckBox5"}},
      {"SAVESUMMARY", "h", {"CheckBox6"}},
      {"SAVESCEN", "h", {"CheckBox7"}},
      {"SAVETARGMET", "h", {"CheckBox8"}},
      {"SAVESUMSOLN", "h", {"CheckBox11"}},
      {"SAVELOG", "h", {"CheckBox18"}},
      {"SAVESNAPSTEPS", "h", {"CheckBox19"}},
      {"SAVESNAPCHANGES", "h", {"CheckBox20"}},
      {"SAVESNAPFREQUENCY", "h", {"Edit23", "CheckBox19"}},
      {"MISSLEVEL", "h", {"Edit19"}},
      {"SCENNAME", "h", {"Edit16"}},
      {"OUTPUTDIR", "h", {"Edit18"}},
      {"COSTTHRESH", "TabSheet4", {"Edit13", "CheckBox3"}},
      {"THRESHPEN1", "TabSheet4", {"Edit14", "CheckBox3"}},
      {"THRESHPEN2", "TabSheet4", {"Edit1", "CheckBox3"}},
      {"PROP", "TabSheet5", {"Edit8"}},
      {"RANDSEED", "TabSheet5", {"Edit9", "CheckBox9"}},
      {"CLUMPTYPE", "TabSheet5", {"ComboBoxClumpType"}},
      {"BESTSCORE", "TabSheet5", {"Edit10", "CheckBox14"}},
  };
  return expected;
}

using FieldBindingsTest = WindowTest;

std::vector<QWidget*> ControlsOf(const FieldBinding& binding) {
  std::vector<QWidget*> controls = {BoundWidget(binding)};
  controls.insert(controls.end(), binding.standIns.begin(), binding.standIns.end());
  return controls;
}

TEST_F(FieldBindingsTest, EveryKeywordOfTheSetButVersionHasItsControlOnItsPage) {
  const std::vector<FieldBinding>& table = window().bindings();
  // A set drops duplicates, so its size equals that of the table only if no keyword is bound
  // twice. The count() calls below return at most 1 and could not notice a duplicate.
  std::set<std::string> keywords;
  for (const FieldBinding& entry : table) keywords.insert(std::string(entry.field->keyword));
  EXPECT_EQ(keywords.size(), table.size()) << "one entry a keyword";
  // Walks the declared fields rather than the bindings, so a field that was declared but never
  // bound is caught here. VERSION is the one that must have no control.
  for (const FieldInfo& field : DeclaredFields()) {
    EXPECT_EQ(keywords.count(field.keyword), std::string(field.keyword) == "VERSION" ? 0u : 1u)
        << field.keyword;
  }

  // With equal sizes, unique keywords and each expected row found below, the bindings can hold no
  // extra entry either. A mismatch stops the test before the row by row checks.
  ASSERT_EQ(ExpectedControls().size(), table.size());
  for (const Expected& expected : ExpectedControls()) {
    SCOPED_TRACE(expected.keyword);
    const FieldBinding* entry = FindBinding(table, expected.keyword);
    ASSERT_NE(entry, nullptr);
    std::vector<std::string> names;
    for (QWidget* control : ControlsOf(*entry))
      names.push_back(control->objectName().toStdString());
    // The expected names are turned into std::string so that characters are compared and not
    // pointers.
    EXPECT_EQ(names, std::vector<std::string>(expected.controls.begin(), expected.controls.end()));
    // findChild searches all levels by default, which is needed because QTabWidget keeps its pages
    // inside an inner stacked widget.
    QWidget* page = window().PageControl1->findChild<QWidget*>(QString::fromLatin1(expected.page));
    ASSERT_NE(page, nullptr);
    for (QWidget* control : ControlsOf(*entry)) {
      // True at any depth, so a control nested in a group on the page still counts as being on it.
      EXPECT_TRUE(page->isAncestorOf(control)) << control->objectName().toStdString();
    }
  }
  // A lookup without a match returns null. VERSION is a declared field without a control, and CM
  // has no row in the expected table.
  EXPECT_EQ(FindBinding(table, "VERSION"), nullptr);
  EXPECT_EQ(FindBinding(table, "CM"), nullptr);
}

// A control that cannot take the focus yields to the box that enables or shows it.
TEST_F(FieldBindingsTest, TheFocusGoesToTheFirstControlThatCanTakeIt) {
  const std::vector<FieldBinding>& table = window().bindings();
  // Returns the name of the control that would get the focus, or "none" when FocusableControl
  // returns null. It dereferences the lookup unchecked, so use it only with bound keywords.
  const auto focusable = [&](const char* keyword) {
    QWidget* control = FocusableControl(*FindBinding(table, keyword));
    return control ? control->objectName().toStdString() : std::string("none");
  };
  EXPECT_EQ(focusable("BLM"), "Edit3");
  EXPECT_EQ(focusable("SAVESNAPFREQUENCY"), "CheckBox19") << "hidden until a snapshot box is on";
  click(window().output().CheckBox19);
  EXPECT_EQ(focusable("SAVESNAPFREQUENCY"), "Edit23");
  // The cost threshold box on, then off again: that disables its fields.
  click(window().costThreshold().CheckBox3);
  // A click toggles, so this confirms that the box was off before. Had it started on, the two
  // checks that follow would be swapped.
  ASSERT_TRUE(window().costThreshold().CheckBox3.isChecked());
  EXPECT_EQ(focusable("COSTTHRESH"), "Edit13");
  click(window().costThreshold().CheckBox3);
  EXPECT_EQ(focusable("COSTTHRESH"), "CheckBox3");
  // Adaptive annealing takes both the cooling factor and its calculator box.
  click(window().annealing().CheckBox1);
  // The candidates are Edit6, CheckBox2 and CheckBox1, in that order. Adaptive annealing disables
  // the first two, which leaves the box that did it, and there the user can undo it.
  EXPECT_EQ(focusable("COOLFAC"), "CheckBox1");
}

// The show and the gather each take the fields in an order of their own; a failure halfway
// leaves the fields before it done. The show's coupled rules run between these.
TEST_F(FieldBindingsTest, ShowAndGatherTakeTheFieldsInTheirOwnOrders) {
  // The argument is a pointer to the step member to sort by, so one helper serves both orders. It
  // sorts pointers and leaves the window's table untouched.
  const auto inOrder = [&](int FieldBinding::*step) {
    std::vector<const FieldBinding*> order;
    for (const FieldBinding& binding : window().bindings()) order.push_back(&binding);
    // std::sort does not keep equal elements in order, so two fields sharing a step could come out
    // either way round. Steps have to be distinct within each order.
    std::sort(order.begin(), order.end(),
              [step](const FieldBinding* a, const FieldBinding* b) { return a->*step < b->*step; });
    std::vector<std::string> keywords;
    for (const FieldBinding* binding : order) keywords.push_back(binding->field->keyword);
    return keywords;
  };
  // The place of a field matters because showing it can run rules that write to other fields.
  // COOLFAC comes before NUMTEMP, for example: with cooling from the final temperature switched
  // on, a changed number of decreases recomputes the factor and has to overwrite the one just
  // shown.
  EXPECT_EQ(inOrder(&FieldBinding::showStep),
            (std::vector<std::string>{
                "BLM",          "PROP",          "BESTSCORE",       "RANDSEED",
                "NUMITNS",      "STARTTEMP",     "COOLFAC",         "NUMTEMP",
                "NUMREPS",      "COSTTHRESH",    "THRESHPEN1",      "THRESHPEN2",
                "VERBOSITY",    "RUNMODE",       "HEURTYPE",        "INPUTDIR",
                "OUTPUTDIR",    "MISSLEVEL",     "SAVERUN",         "SAVEBEST",
                "SAVESUMMARY",  "SAVESCEN",      "SAVETARGMET",     "SAVESUMSOLN",
                "SAVELOG",      "SAVESNAPSTEPS", "SAVESNAPCHANGES", "SAVESNAPFREQUENCY",
                "SCENNAME",     "SPECNAME",      "PUNAME",          "PUVSPRNAME",
                "BLOCKDEFNAME", "BOUNDNAME",     "ITIMPTYPE",       "CLUMPTYPE"}));
  // This order decides what a failed gather leaves behind. If the text for STARTTEMP does not
  // convert, the fields from BLM to NUMITNS are already stored, while COOLFAC and all those after
  // it still hold their old values. BOUNDNAME comes before BLOCKDEFNAME here, the reverse of the
  // show.
  EXPECT_EQ(inOrder(&FieldBinding::gatherStep), (std::vector<std::string>{"BLM",
                                                                          "PROP",
                                                                          "MISSLEVEL",
                                                                          "SAVERUN",
                                                                          "SAVEBEST",
                                                                          "SAVESUMMARY",
                                                                          "SAVESCEN",
                                                                          "SAVETARGMET",
                                                                          "SAVESUMSOLN",
                                                                          "SAVELOG",
                                                                          "SAVESNAPSTEPS",
                                                                          "SAVESNAPCHANGES",
                                                                          "SAVESNAPFREQUENCY",
                                                                          "SCENNAME",
                                                                          "NUMITNS",
                                                                          "STARTTEMP",
                                                                          "COOLFAC",
                                                                          "NUMTEMP",
                                                                          "RANDSEED",
                                                                          "BESTSCORE",
                                                                          "NUMREPS",
                                                                          "VERBOSITY",
                                                                          "RUNMODE",
                                                                          "ITIMPTYPE",
                                                                          "CLUMPTYPE",
                                                                          "HEURTYPE",
                                                                          "INPUTDIR",
                                                                          "OUTPUTDIR",
                                                                          "SPECNAME",
                                                                          "PUNAME",
                                                                          "PUVSPRNAME",
                                                                          "BOUNDNAME",
                                                                          "BLOCKDEFNAME",
                                                                          "COSTTHRESH",
                                                                          "THRESHPEN1",
                                                                          "THRESHPEN2"}));
}

}  // namespace
}  // namespace velmor::test
