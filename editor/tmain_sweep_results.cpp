#include "editor/results/sweep_results_view.h"
#include "editor/results/sweep_results_window.h"
#include "editor/tmain.h"
#include "params/value_text.h"

namespace velmor {

void Tmain::showSweepResultsWindow() {
  if (!sweepResults_) {
    sweepResults_ = new SweepResultsWindow(
        interaction_, boundary_, [](const QString& dir) { return ReadSweepView(dir); }, this);
    connect(sweepResults_, &SweepResultsWindow::valueChosen, this,
            [this](double blm) { boundary_.run([this, blm] { useSweepValue(blm); }); });
  }
  sweepResults_->showSweepsOf(filename);
  sweepResults_->show();
  sweepResults_->raise();
  sweepResults_->activateWindow();
}

void Tmain::sweepResultsFollowFile() {
  if (sweepResults_ && sweepResults_->isVisible()) sweepResults_->showSweepsOf(filename);
}

// The field text form with the user's separator, set as typing sets it: Edit3's change rule
// runs and the change is unsaved.
void Tmain::useSweepValue(double blm) {
  problem().Edit3.setText(RealToFieldText(blm));
}

}  // namespace velmor
