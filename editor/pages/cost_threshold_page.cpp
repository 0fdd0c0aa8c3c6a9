/*
 * Builds the Cost Threshold tab, where one check box governs the threshold and both penalty
 * factors. The constructor creates and attaches the controls, bindings() pairs the three fields
 * with their keys, and showRules() sets the switch from the parameter set. The rule captures the
 * page itself, so the page must outlive it.
 */
#include "editor/pages/cost_threshold_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTabWidget>

#include "editor/controls/control_builders.h"
#include "ui/window_fonts.h"

namespace velmor {
namespace {

// Works on a copy of the control's palette and puts it back, so other colours are kept. Setting a
// role without naming a colour group changes it for all groups, so the text is black in the
// disabled state too.
void BoldBlack(QWidget* control) {
  control->setFont(BoldCaptionFont());
  QPalette black = control->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  control->setPalette(black);
}

}  // namespace

CostThresholdPage::CostThresholdPage(QTabWidget* pages, const EventBoundary& boundary)
    : TabSheet4(MakePage(pages, "TabSheet4", QStringLiteral("Cost Threshold"))) {
  QGroupBox* group =
      MakeGroupBox(TabSheet4, "GroupBox1", QStringLiteral("Cost Threshold"), {8, 32, 329, 217}, 0);

  CheckBox3.attach(
      MakeCheckBox(group, "CheckBox3", QStringLiteral("Threshold Enabled"),
                   QStringLiteral("Enables the cost threshold penalty"), {16, 24, 153, 17}, 0),
      boundary);
  BoldBlack(CheckBox3.widget());
  QLabel* threshold = MakeLabel(group, "Label4", QStringLiteral("Threshold"), 16, 52);
  BoldBlack(threshold);
  // Bold text can be wider than the text the label was first sized for, so it is fitted again
  // after the font change. CheckBox3 has a fixed rectangle instead.
  threshold->adjustSize();
  Edit13.attach(MakeField(group, "Edit13", QStringLiteral("13"), QStringLiteral("Cost threshold"),
                          {104, 52, 105, 21}, 1),
                boundary);
  // The penalty starts at 0 for t = 0, since A exp(0) - A = 0. With A = 2 and B = 1 it reaches
  // about 3.44 at t = 1.
  MakeLabel(group, "Label7",
            QStringLiteral("Penalty Factor = A exp(Bt)  -  A      (t varies from 0  to 1)"), 24,
            104);
  MakeLabel(group, "Label6", QStringLiteral("Penalty Factor A"), 96, 132);
  Edit14.attach(MakeField(group, "Edit14", QStringLiteral("14"),
                          QStringLiteral("Threshold penalty strength"), {184, 124, 105, 21}, 2),
                boundary);
  MakeLabel(group, "Label8", QStringLiteral("Penalty Factor B"), 96, 160);
  Edit1.attach(
      MakeField(group, "Edit1", QStringLiteral("1"),
                QStringLiteral("Cost threshold parameter (see manual)"), {184, 160, 105, 21}, 3),
      boundary);
}

// The three go to the writer alone: a save writes them, the set keeps what it was given.
std::vector<FieldBinding> CostThresholdPage::bindings() {
  const std::vector<QWidget*> on = {CheckBox3.widget()};
  return {
      Bind("COSTTHRESH", &Edit13).WithStandIns(on).ForWriterOnly(),
      Bind("THRESHPEN1", &Edit14).WithStandIns(on).ForWriterOnly(),
      Bind("THRESHPEN2", &Edit1).WithStandIns(on).ForWriterOnly(),
  };
}

std::vector<ShowRule> CostThresholdPage::showRules() {
  return {{"cost threshold switch", [this](const TRunParameters& set, FileStyle, CalculatorSteps&) {
             showThresholdSwitch(set);
           }}};
}

void CostThresholdPage::showThresholdSwitch(const TRunParameters& set) {
  // The switch comes from the set, not from the text in Edit13. A threshold of 250 checks the box
  // and enables the three fields; 0 or a negative value unchecks it and disables them, without
  // clearing their text here.
  const bool threshold = set.costthresh > 0;
  CheckBox3.setChecked(threshold);
  Edit13.setEnabled(threshold);
  Edit14.setEnabled(threshold);
  Edit1.setEnabled(threshold);
}

}  // namespace velmor
