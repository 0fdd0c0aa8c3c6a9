/*
 * Turns the state of a check into a caption and a standard icon; both show methods set the text
 * themselves and leave the icon to showIcon.
 */
#include "editor/run_check_indicator.h"

#include <QStyle>

namespace velmor {

QString TallyCaption(const check::Tally& tally) {
  if (tally.errors == 0 && tally.warnings == 0) return QStringLiteral("No problems");
  return QString::fromStdString(check::TallyText(tally));
}

RunCheckIndicator::RunCheckIndicator(QWidget* parent) : QToolButton(parent) {
  setObjectName(QStringLiteral("RunCheckIndicator"));
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  setAutoRaise(true);
  // F5 reaches it from the keyboard; Tab passes it by.
  setFocusPolicy(Qt::NoFocus);
  setIconSize(QSize(12, 12));
}

void RunCheckIndicator::showChecking() {
  setText(QStringLiteral("Checking\u2026"));
  showIcon(QStyle::SP_MessageBoxInformation);
}

void RunCheckIndicator::showTally(const check::Tally& tally) {
  setText(TallyCaption(tally));
  // Errors outrank warnings: 1 error with 5 warnings gets the error icon.
  if (tally.errors > 0)
    showIcon(QStyle::SP_MessageBoxCritical);
  else if (tally.warnings > 0)
    showIcon(QStyle::SP_MessageBoxWarning);
  else
    showIcon(QStyle::SP_MessageBoxInformation);
}

void RunCheckIndicator::showIcon(QStyle::StandardPixmap kind) {
  // The same kind again changes nothing. iconKind_ starts as SP_CustomBase, which neither show
  // method passes, so the first call sets an icon.
  if (kind == iconKind_) return;
  iconKind_ = kind;
  setIcon(style()->standardIcon(kind, nullptr, this));
}

}  // namespace velmor
