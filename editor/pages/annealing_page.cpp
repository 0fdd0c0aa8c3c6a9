/*
 * Builds the Annealing tab and ties its controls to the run parameters. The constructor creates
 * the widgets and attaches them to the wrapper members, bindings() pairs parameter keys with those
 * members, and showRules() supplies the step that brings the adaptive annealing box in line with a
 * parameter set. Both lists refer back into the page object, so it must stay in place for as long
 * as they are used.
 */
#include "editor/pages/annealing_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "editor/controls/control_builders.h"

namespace velmor {

AnnealingPage::AnnealingPage(QTabWidget* pages, const EventBoundary& boundary)
    : TabSheet3(MakePage(pages, "TabSheet3", QStringLiteral("Annealing"))) {
  QGroupBox* group = MakeGroupBox(TabSheet3, "GroupBox6", QStringLiteral("Annealing Controls"),
                                  {48, 12, 265, 285}, 0);

  MakeLabel(group, "Label5", QStringLiteral("Number of Iterations"), 24, 40);
  Edit5.attach(MakeField(group, "Edit5", QStringLiteral("5"),
                         QStringLiteral("Length of Annealing Run"), {144, 32, 113, 21}, 0),
               boundary);
  MakeLabel(group, "Label9", QStringLiteral("Temperature Decreases"), 16, 64);
  Edit2.attach(
      MakeField(group, "Edit2", QStringLiteral("2"),
                QStringLiteral("Set as high as possible up to 10,000"), {144, 56, 113, 21}, 1),
      boundary);
  CheckBox1.attach(
      MakeCheckBox(group, "CheckBox1", QStringLiteral("Adaptive Annealing"),
                   QStringLiteral("Adaptive Annealing automatically sets the initial temperature "
                                  "and cooling factor"),
                   {16, 96, 137, 17}, 2),
      boundary);
  MakeLabel(group, "Label10", QStringLiteral("Initial Temperature"), 24, 136);
  Edit4.attach(MakeField(group, "Edit4", QStringLiteral("4"), QStringLiteral("Annealing parameter"),
                         {120, 128, 121, 21}, 3),
               boundary);
  MakeLabel(group, "Label11", QStringLiteral("Cooling Factor"), 40, 160);
  Edit6.attach(MakeField(group, "Edit6", QStringLiteral("6"),
                         QStringLiteral("Annealling parameter"), {120, 160, 121, 21}, 4),
               boundary);
  MakeLabel(group, "Label15", QStringLiteral("Final Temperature"), 32, 192);
  // Kept in a member, unlike the captions around it, because its text is a computed result and not
  // a fixed caption.
  Label16.attach(MakeLabel(group, "Label16", QStringLiteral("Label16"), 120, 192));
  CheckBox2.attach(
      MakeCheckBox(group, "CheckBox2", QStringLiteral("Set Cooling From Final Temperature"),
                   QStringLiteral("Alternative method to setting cooling factor"),
                   {16, 232, 201, 17}, 5),
      boundary);
  Edit7.attach(MakeField(group, "Edit7", QStringLiteral("7"),
                         QStringLiteral("Annealing parameter."), {120, 256, 121, 21}, 6),
               boundary);
  // The wanted final temperature matters only when the cooling factor is derived from it, so the
  // field starts disabled.
  Edit7.setEnabled(false);
}

// Adaptive annealing covers both the initial temperature and the cooling factor, so CheckBox1
// stands in for both fields, while CheckBox2 concerns the cooling factor alone. Edit7 has no
// entry, as its value belongs to no key.
std::vector<FieldBinding> AnnealingPage::bindings() {
  return {
      Bind("NUMITNS", &Edit5),
      Bind("STARTTEMP", &Edit4).WithStandIns({CheckBox1.widget()}).FeedingCalculator(),
      Bind("COOLFAC", &Edit6)
          .WithStandIns({CheckBox2.widget(), CheckBox1.widget()})
          .FeedingCalculator(),
      Bind("NUMTEMP", &Edit2).FeedingCalculator(),
  };
}

std::vector<ShowRule> AnnealingPage::showRules() {
  return {{"adaptive annealing",
           [this](const TRunParameters& set, FileStyle, CalculatorSteps& calculator) {
             showAdaptiveAnnealing(set, calculator);
           }}};
}

void AnnealingPage::showAdaptiveAnnealing(const TRunParameters& set, CalculatorSteps& calculator) {
  // Only a negative Tinit goes on: -1 runs both steps below, while 0 or 1000 returns before any
  // calculator step.
  if (!(set.Tinit < 0)) return;
  calculator.run([&] { CheckBox1.setChecked(true); });
  // Comes after the box is checked, so that a click rule that reads the box finds it on.
  calculator.run([&] { CheckBox1.runClickRule(); });
}

}  // namespace velmor
