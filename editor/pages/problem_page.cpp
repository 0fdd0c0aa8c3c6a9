/*
 * Builds the "Problem" tab and tells the editor which of its fields show which keywords. The
 * constructor makes the page first, then the group boxes on it, then the controls inside them,
 * since each widget needs its parent. The two edit fields are attached to the event boundary as
 * they are made. bindings() hands out the addresses of Edit3 and Edit11, so the page object has to
 * stay where it is while those bindings are in use. The file style has no binding here and is
 * reached through the public radio members.
 */
#include "editor/pages/problem_page.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QTabWidget>

#include "editor/controls/control_builders.h"
#include "ui/window_fonts.h"

namespace velmor {

ProblemPage::ProblemPage(QTabWidget* pages, const EventBoundary& boundary)
    : TabSheet1(MakePage(pages, "TabSheet1", QStringLiteral("Problem"))) {
  QWidget* page = TabSheet1;

  // The last number is the place on Tab among the page's children, which differs from the order of
  // creation: Boundaries 0, the button 1, this box 2, the file type 3.
  QGroupBox* misc =
      MakeGroupBox(page, "GroupBox5", QStringLiteral("Miscellaneous"), {48, 20, 257, 61}, 2);
  MakeLabel(misc, "Label14", QStringLiteral("Repeat Runs"), 24, 24);
  Edit11.attach(MakeField(misc, "Edit11", QStringLiteral("11"), QStringLiteral("Number of runs"),
                          {104, 24, 129, 21}, 0),
                boundary);

  QGroupBox* boundaries =
      MakeGroupBox(page, "GroupBox2", QStringLiteral("Boundaries"), {48, 96, 257, 57}, 0);
  MakeLabel(boundaries, "Label3", QStringLiteral("Boundary Modifier"), 16, 24);
  // On the page this field's centre lies at 96 + 24 + 10.5 = 130.5, and so does the button's
  // below, 118 + 12.5, so the two must move together.
  Edit3.attach(MakeField(boundaries, "Edit3", QStringLiteral("3"),
                         QStringLiteral("Multiplier for boundary length"), {120, 24, 113, 21}, 0),
               boundary);
  // Beside the boundaries, level with Edit3 and next after it on Tab: where a sweep's BLM comes
  // from.
  ButtonResults = MakeButton(page, "ButtonResults", QStringLiteral("Results\u2026"),
                             QStringLiteral("The sweeps of this file and their results (F6)"),
                             {312, 118, 75, 25}, 1);

  RadioGroup1 =
      MakeGroupBox(page, "RadioGroup1", QStringLiteral("Input file type"), {48, 160, 257, 65}, 3);
  RadioGroup1->setToolTip(
      QStringLiteral("Use Freeform style (included for backward compatibility)"));
  // The group makes the two choices exclusive and gives them the ids 0 and 1; RadioGroup1 owns it.
  radioItems = new QButtonGroup(RadioGroup1);
  RadioGroup1Formatted = new QRadioButton(QStringLiteral("Tradional Formatted Style"), RadioGroup1);
  RadioGroup1Freeform = new QRadioButton(QStringLiteral("New Freeform Style"), RadioGroup1);
  int top = 18;
  for (QRadioButton* item : {RadioGroup1Formatted, RadioGroup1Freeform}) {
    const int number = item == RadioGroup1Formatted ? 0 : 1;
    item->setGeometry(8, top, 241, 17);
    SetTabPosition(item, number);
    radioItems->addButton(item, number);
    top += 20;
  }
  // Freeform is the choice until other code sets another.
  RadioGroup1Freeform->setChecked(true);

  QLabel* banner =
      MakeLabel(page, "Label1", QStringLiteral("This program edits an input file for TRENOVA v1.8"),
                {22, 256, 335, 16});
  banner->setFont(BoldCaptionFont());
  // A copy of the palette: the label changes colour only when the copy is set again.
  QPalette black = banner->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  banner->setPalette(black);

  MakeLabel(page, "Label2", QStringLiteral("Written by the Velmor developers"), {48, 304, 241, 13});
}

std::vector<FieldBinding> ProblemPage::bindings() {
  return {
      Bind("BLM", &Edit3),
      Bind("NUMREPS", &Edit11),
  };
}

}  // namespace velmor
