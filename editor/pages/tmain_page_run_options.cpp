/*
 * Fills the tab for choosing algorithms, using wrappers that are members of Tmain. The controls
 * have the same names, texts and places as those the RunOptionsPage constructor makes, but they
 * belong to another object, so a change made in one place does not reach the other.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "editor/controls/control_builders.h"
#include "editor/tmain.h"

namespace velmor {

// TabSheet2 must exist before this call, being the parent of all the controls. Nothing here makes
// the note or the lists follow the check boxes; they are left as built.
void Tmain::buildRunOptionsPage() {
  QWidget* page = TabSheet2;

  cbxAnnealOn.attach(
      MakeCheckBox(page, "cbxAnnealOn", QStringLiteral("Simulated Annealing"),
                   QStringLiteral("Apply Annealing Algorithm"), {32, 32, 137, 17}, 0),
      boundary_);
  Label19.attach(MakeLabel(page, "Label19",
                           QStringLiteral("Options for Simulated Annealing appear on next tab"), 56,
                           56));
  // This box has place 1 on Tab and its list place 2, as the next box and list have 3 and 4. A
  // control put between them shifts the numbers after it.
  cbxHeuroOn.attach(
      MakeCheckBox(page, "cbxHeuroOn", QStringLiteral("Heuristic"),
                   QStringLiteral("Apply one of the Heuristics"), {32, 88, 97, 17}, 1),
      boundary_);
  ComboBox1.attach(
      MakeList(page, "ComboBox1", QStringLiteral("Heuristic"), QStringLiteral("Heuristic Type"),
               {64, 112, 225, 21}, 2,
               {QStringLiteral("Richness"), QStringLiteral("Greedy "), QStringLiteral("Max Rarity"),
                QStringLiteral("Best Rarity"), QStringLiteral("Ave Rarity"),
                QStringLiteral("Sum Rarity"), QStringLiteral("Product Irreplaceability"),
                QStringLiteral("Sum Irreplaceability")}),
      boundary_);
  cbxItImpOn.attach(MakeCheckBox(page, "cbxItImpOn", QStringLiteral("Iterative Improvement"),
                                 QStringLiteral("Apply the Iterative Improvement Algorithm"),
                                 {32, 160, 129, 17}, 3),
                    boundary_);
  ComboBox4.attach(
      MakeList(
          page, "ComboBox4", QStringLiteral("Iterative Improvement Type"),
          QStringLiteral("Choose which Iterative Improvement Type (All but the first are slow)"),
          {64, 184, 217, 21}, 4,
          {QStringLiteral("Normal Iterative Improvement"),
           QStringLiteral("Two Step Iterative Improvement"),
           QStringLiteral("'Swap' Iterative Improvement"),
           QStringLiteral("Normal followed by Two Step")}),
      boundary_);
}

}  // namespace velmor
