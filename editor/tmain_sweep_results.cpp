#include <QLabel>

#include "editor/results/sweep_results_view.h"
#include "editor/results/sweep_results_window.h"
#include "editor/sweep_run/sweep_run_panel.h"
#include "editor/tmain.h"
#include "params/value_text.h"

namespace velmor {

void Tmain::showSweepResultsWindow() {
  if (!sweepResults_) {
    sweepResults_ = new SweepResultsWindow(
        interaction_, boundary_,
        [](const QString& dir, sweep::RunReadCache& cache) {
          return ReadSweepView(dir, std::nullopt, &cache);
        },
        [this](const ChartValue& value) { return useSweepValue(value); }, this);
    auto* panel = new SweepRunPanel(
        sweepRunner(), boundary_,
        {[this] { showSweepRunDialog(); }, [this] { return sweepResults_->shownSweep(); },
         [this](const QString& dir) { runMissingOf(dir); }, [this] { sweepResults_->readAgain(); }},
        sweepResults_);
    sweepResults_->addRunPanel(panel);
    connect(sweepResults_, &SweepResultsWindow::shownSweepChanged, panel, &SweepRunPanel::refresh);
  }
  sweepResults_->showSweepsOf(filename);
  sweepResults_->show();
  sweepResults_->raise();
  sweepResults_->activateWindow();
}

void Tmain::sweepResultsFollowFile() {
  if (sweepResults_ && sweepResults_->isVisible()) sweepResults_->showSweepsOf(filename);
}

// The field text form with the user's separator, set as typing sets it: the field's change
// rule runs and the change is unsaved. Named as the label beside the field names it.
QString Tmain::useSweepValue(const ChartValue& value) {
  const struct {
    const char* keyword;
    FieldControl& field;
    const char* label;
  } fields[] = {{"BLM", problem().Edit3, "Label3"}, {"NUMITNS", annealing().Edit5, "Label5"}};
  for (const auto& target : fields) {
    if (value.keyword != QLatin1String(target.keyword)) continue;
    // The sweep lists a value in the file's form, with a point.
    if (value.keyword == QLatin1String("BLM"))
      target.field.setText(RealToFieldText(TextToReal(value.text.toStdString(), '.')));
    else
      target.field.setText(value.text);
    const auto* label = findChild<QLabel*>(QLatin1String(target.label));
    return label ? label->text() : QString::fromLatin1(target.keyword);
  }
  return {};
}

}  // namespace velmor
