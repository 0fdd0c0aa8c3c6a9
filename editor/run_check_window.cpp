/*
 * Shows a check's findings as rows of a two-column list, with the text of the current row repeated
 * in a label below it. The constructor builds and connects the controls; after that, showReport
 * refills the list and keeps a copy of the findings in shown_. A double-click, Return or Enter
 * leads to choose, which takes the row's index into shown_ and emits the finding there. Rows and
 * shown_ therefore have to change together and stay in the same order, so the list must not be
 * sorted on its own.
 */
#include "editor/run_check_window.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/run_check_indicator.h"
#include "ui/core_file_name.h"
#include "ui/window_fonts.h"

namespace velmor {

QString FindingPlace(const check::Finding& finding) {
  QString place = QDir::toNativeSeparators(FromCoreFileName(finding.file));
  if (finding.line) place += QLatin1Char(':') + QString::number(*finding.line);
  return place;
}

RunCheckWindow::RunCheckWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("RunCheck"));
  setWindowTitle(QStringLiteral("Run Check"));
  setFont(WindowFont());
  // Qt quits when the last primary window with this attribute closes; with it off, an open
  // run-check window does not keep the application going.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(640, 320);

  runDirectory_ = new QLabel(this);
  runDirectory_->setObjectName(QStringLiteral("RunDirectory"));
  // Plain text, so that a directory name with < or & in it is shown as it is and not read as
  // markup.
  runDirectory_->setTextFormat(Qt::PlainText);
  runDirectory_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("RunCheckSummary"));
  summary_->setTextFormat(Qt::PlainText);

  findings_ = new QTreeWidget(this);
  findings_->setObjectName(QStringLiteral("Findings"));
  findings_->setColumnCount(2);
  findings_->setHeaderLabels({QStringLiteral("Where"), QStringLiteral("Finding")});
  findings_->setRootIsDecorated(false);
  // Wrapped messages take different numbers of lines, so each row needs its own height.
  findings_->setUniformRowHeights(false);
  findings_->setWordWrap(true);
  findings_->setAllColumnsShowFocus(true);
  findings_->header()->setStretchLastSection(true);
  findings_->setColumnWidth(0, 150);
  findings_->installEventFilter(this);

  findingText_ = new QLabel(this);
  findingText_->setObjectName(QStringLiteral("FindingText"));
  findingText_->setTextFormat(Qt::PlainText);
  findingText_->setWordWrap(true);
  findingText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Room for three lines, so that the list keeps its place from one finding to the next.
  findingText_->setMinimumHeight(3 * findingText_->fontMetrics().lineSpacing());
  findingText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  checkAgain_ = new QPushButton(QStringLiteral("Check Again"), this);
  checkAgain_->setObjectName(QStringLiteral("CheckAgain"));

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(summary_, 1);
  bottom->addWidget(checkAgain_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(runDirectory_);
  layout->addWidget(findings_, 1);
  layout->addWidget(findingText_);
  layout->addLayout(bottom);

  connect(checkAgain_, &QPushButton::clicked, this, &RunCheckWindow::checkAgainClicked);
  connect(findings_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { choose(item); });
  // The item is null when the list loses its current row, and the label is then emptied.
  connect(findings_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    findingText_->setText(item ? item->text(0) + QStringLiteral(": ") + item->text(1) : QString());
  });
}

// Changes the summary alone: the rows of the check before stay, and can still be chosen, until
// showReport replaces them.
void RunCheckWindow::showChecking() {
  summary_->setText(QStringLiteral("Checking\u2026"));
}

void RunCheckWindow::showReport(const check::CheckReport& report, const QString& runDirectory) {
  runDirectory_->setText(QStringLiteral("Run directory: ") +
                         QDir::toNativeSeparators(runDirectory));
  summary_->setText(TallyCaption(report.tally));

  const QIcon error = style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this);
  const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
  // The row that had the focus keeps it while the list is the same length, as while editing.
  const int current = findings_->indexOfTopLevelItem(findings_->currentItem());
  // Deletes the rows, which is why the index of the current one is read first; it is -1 when there
  // was none.
  findings_->clear();
  QList<QTreeWidgetItem*> rows;
  for (const check::Finding& finding : report.findings) {
    auto* row = new QTreeWidgetItem;
    const bool isError = finding.severity == check::Severity::Error;
    row->setIcon(0, isError ? error : warning);
    row->setText(0, FindingPlace(finding));
    QString text = QString::fromStdString(finding.message);
    const std::string more = check::MoreLinesText(finding);
    if (!more.empty()) text += QStringLiteral(" (") + QString::fromStdString(more) + u')';
    row->setText(1, text);
    row->setToolTip(1, row->text(1));
    rows.append(row);
  }
  // A copy, because a row can be chosen long after the caller's report is gone.
  shown_ = report.findings;
  // The rows were made without a parent; the tree owns them from here on.
  findings_->addTopLevelItems(rows);
  // Restores the row number, not the finding: index 4 is current again in a list of 6, but a list
  // of 3 is left with no current row.
  if (current >= 0 && current < rows.size()) findings_->setCurrentItem(rows[current]);
}

// The key is used up even when no row is current; choose then does nothing.
bool RunCheckWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == findings_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      choose(findings_->currentItem());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// A null item has index -1 and is dropped here. The signal carries a reference into shown_, so a
// slot that leads to showReport has to copy the finding first.
void RunCheckWindow::choose(QTreeWidgetItem* item) {
  const int row = findings_->indexOfTopLevelItem(item);
  if (row < 0 || row >= static_cast<int>(shown_.size())) return;
  emit findingChosen(shown_[static_cast<std::size_t>(row)]);
}

}  // namespace velmor
