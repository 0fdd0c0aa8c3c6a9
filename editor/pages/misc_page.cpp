/*
 * Builds the Misc tab with its advanced options, out-dated options and notes box. The constructor
 * creates the controls, bindings() pairs four of them with parameter keys, and showRules() derives
 * the best score and seed switches from the parameter set. In both switches a negative number in
 * the set means that the option is off. The notes box stands apart: it is a plain Qt widget
 * without a wrapper, an event boundary or a binding.
 */
#include "editor/pages/misc_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "editor/controls/control_builders.h"

namespace velmor {

MiscPage::MiscPage(QTabWidget* pages, const EventBoundary& boundary)
    : TabSheet5(MakePage(pages, "TabSheet5", QStringLiteral("Misc"))) {
  QWidget* page = TabSheet5;

  QGroupBox* advanced =
      MakeGroupBox(page, "GroupBox7", QStringLiteral("Advanced Options"), {48, 16, 297, 161}, 0);
  MakeLabel(advanced, "Label20", QStringLiteral("Starting Prop"), 56, 32);
  Edit8.attach(
      MakeField(advanced, "Edit8", QStringLiteral("8"),
                QStringLiteral("Proportion of sites in initial state"), {128, 32, 121, 21}, 2),
      boundary);
  CheckBox9.attach(
      MakeCheckBox(advanced, "CheckBox9", QStringLiteral("Specify Random Seed"),
                   QStringLiteral("Allows identical repeat runs"), {16, 64, 193, 17}, 1),
      boundary);
  MakeLabel(advanced, "Label18", QStringLiteral("Random Seed"), 40, 96);
  Edit9.attach(MakeField(advanced, "Edit9", QStringLiteral("9"),
                         QStringLiteral("Random number seed"), {128, 88, 121, 21}, 0),
               boundary);
  MakeLabel(advanced, "Label27", QStringLiteral("Clumping Rule"), 48, 128);
  // List positions count from 0, so "Graduated penalty" is at 2. A text inserted before the end
  // would shift the positions of those after it.
  ComboBoxClumpType.attach(
      MakeList(advanced, "ComboBoxClumpType", QStringLiteral("Clumping Rule"),
               QStringLiteral("Type of penalty function associated with partial clumps for "
                              "species with clumping targets"),
               {128, 128, 153, 21}, 3,
               {QStringLiteral("Partial clumps do not count"),
                QStringLiteral("Partial clumps count half"), QStringLiteral("Graduated penalty")}),
      boundary);

  QGroupBox* outdated =
      MakeGroupBox(page, "GroupBox3", QStringLiteral("Out-dated Options"), {48, 184, 297, 57}, 1);
  CheckBox14.attach(
      MakeCheckBox(outdated, "CheckBox14", QStringLiteral("Best Score Speedup"),
                   QStringLiteral("Old method which speeds up algorithm insignificantly"),
                   {8, 24, 121, 17}, 0),
      boundary);
  Edit10.attach(
      MakeField(outdated, "Edit10", QStringLiteral("10"),
                QStringLiteral("Score above which solutions are not saved as potentially best "
                               "solutions"),
                {144, 20, 105, 21}, 1),
      boundary);

  // Made by hand and not through a builder, so the object name, tooltip, geometry and tab position
  // all have to be set here. The page is its parent and deletes it.
  Memo1 = new QPlainTextEdit(page);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setToolTip(QStringLiteral("Additional text to save"));
  Memo1->setGeometry(48, 248, 297, 73);
  // Without this the Tab key would type a tab character into the notes, and the keyboard could not
  // move on to the next control that way.
  Memo1->setTabChangesFocus(true);
  SetTabPosition(Memo1, 2);
}

std::vector<FieldBinding> MiscPage::bindings() {
  return {
      Bind("PROP", &Edit8),
      Bind("BESTSCORE", &Edit10).WithStandIns({CheckBox14.widget()}),
      Bind("RANDSEED", &Edit9).WithStandIns({CheckBox9.widget()}),
      Bind("CLUMPTYPE", &ComboBoxClumpType),
  };
}

std::vector<ShowRule> MiscPage::showRules() {
  return {{"best score switch", [this](const TRunParameters& set, FileStyle style,
                                       CalculatorSteps&) { showBestScoreSwitch(set, style); }},
          {"seed switch", [this](const TRunParameters& set, FileStyle, CalculatorSteps&) {
             showSeedSwitch(set);
           }}};
}

// The formatted style leaves the speedup box as it was.
void MiscPage::showBestScoreSwitch(const TRunParameters& set, FileStyle style) {
  if (style != FileStyle::Freeform) return;
  // Zero counts as a real best score: 0 or 12.5 checks the box and -1 unchecks it. The cost
  // threshold differs, as 0 turns that one off.
  CheckBox14.setChecked(set.outbest >= 0);
  // Reads the box just set, so it has to come after it. Reversed, the field would follow the state
  // from before this load.
  Edit10.setEnabled(CheckBox14.isChecked());
}

// A negative seed is no seed of the user's own.
void MiscPage::showSeedSwitch(const TRunParameters& set) {
  // A seed of 0 is a seed like any other and checks the box, while -1 unchecks it and disables the
  // field.
  if (set.iseed < 0) {
    CheckBox9.setChecked(false);
    Edit9.setEnabled(false);
  } else {
    CheckBox9.setChecked(true);
  }
}

}  // namespace velmor
