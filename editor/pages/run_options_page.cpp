/*
 * Builds the "Run Options" tab, where three check boxes together stand for one field, RUNMODE, and
 * two lists give the types of the heuristic and the iterative improvement. The constructor makes
 * the controls; bindings() ties them to their fields and passes followAlgorithmBoxes() along with
 * the boxes, so that the note and the lists can be brought into line with them. That callback and
 * the bindings point into this object, which must therefore outlive them and not move.
 */
#include "editor/pages/run_options_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include "editor/controls/control_builders.h"

namespace velmor {

RunOptionsPage::RunOptionsPage(QTabWidget* pages, const EventBoundary& boundary)
    : TabSheet2(MakePage(pages, "TabSheet2", QStringLiteral("Run Options"))) {
  QWidget* page = TabSheet2;

  // Tab runs down the page, 0 to 4, with each list straight after the box that governs it and
  // indented 32 pixels from it.
  cbxAnnealOn.attach(
      MakeCheckBox(page, "cbxAnnealOn", QStringLiteral("Simulated Annealing"),
                   QStringLiteral("Apply Annealing Algorithm"), {32, 32, 137, 17}, 0),
      boundary);
  // The note takes no input, so it is attached without the event boundary.
  Label19.attach(MakeLabel(page, "Label19",
                           QStringLiteral("Options for Simulated Annealing appear on next tab"), 56,
                           56));
  cbxHeuroOn.attach(
      MakeCheckBox(page, "cbxHeuroOn", QStringLiteral("Heuristic"),
                   QStringLiteral("Apply one of the Heuristics"), {32, 88, 97, 17}, 1),
      boundary);
  ComboBox1.attach(
      MakeList(page, "ComboBox1", QStringLiteral("Heuristic"), QStringLiteral("Heuristic Type"),
               {64, 112, 225, 21}, 2,
               {QStringLiteral("Richness"), QStringLiteral("Greedy "), QStringLiteral("Max Rarity"),
                QStringLiteral("Best Rarity"), QStringLiteral("Ave Rarity"),
                QStringLiteral("Sum Rarity"), QStringLiteral("Product Irreplaceability"),
                QStringLiteral("Sum Irreplaceability")}),
      boundary);
  cbxItImpOn.attach(MakeCheckBox(page, "cbxItImpOn", QStringLiteral("Iterative Improvement"),
                                 QStringLiteral("Apply the Iterative Improvement Algorithm"),
                                 {32, 160, 129, 17}, 3),
                    boundary);
  ComboBox4.attach(
      MakeList(
          page, "ComboBox4", QStringLiteral("Iterative Improvement Type"),
          QStringLiteral("Choose which Iterative Improvement Type (All but the first are slow)"),
          {64, 184, 217, 21}, 4,
          {QStringLiteral("Normal Iterative Improvement"),
           QStringLiteral("Two Step Iterative Improvement"),
           QStringLiteral("'Swap' Iterative Improvement"),
           QStringLiteral("Normal followed by Two Step")}),
      boundary);
}

// Reads the boxes afresh on each call, so it may be called at any time and repeatedly. The
// constructor does not call it: the note and lists match the boxes only once it has run. The note
// is hidden, while the lists stay in view but disabled.
void RunOptionsPage::followAlgorithmBoxes() {
  Label19.setVisible(cbxAnnealOn.isChecked());
  ComboBox1.setEnabled(cbxHeuroOn.isChecked());
  ComboBox4.setEnabled(cbxItImpOn.isChecked());
}

std::vector<FieldBinding> RunOptionsPage::bindings() {
  // The lambda captures `this`, not copies of the controls, so it sees the boxes as they are when
  // it runs.
  const SwitchBoxes switches{&cbxAnnealOn, &cbxHeuroOn, &cbxItImpOn,
                             [this] { followAlgorithmBoxes(); }};
  // Each list is paired with the box that enables it, because a disabled list cannot take the
  // focus while its box is off.
  return {
      Bind("RUNMODE", switches),
      Bind("HEURTYPE", &ComboBox1).WithStandIns({cbxHeuroOn.widget()}),
      Bind("ITIMPTYPE", &ComboBox4).WithStandIns({cbxItImpOn.widget()}),
  };
}

}  // namespace velmor
