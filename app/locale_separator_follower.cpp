/*
 * Hands the system locale's decimal separator to SetDecimalSeparator on construction and again at
 * each LocaleChange event the filter sees.
 */
#include "app/locale_separator_follower.h"

#include <QEvent>
#include <QLocale>

#include "params/decimal_separator.h"

namespace velmor {
namespace {

void FollowSystemLocale() {
  SetDecimalSeparator(DecimalSeparatorOf(QLocale::system()));
}

}  // namespace

char DecimalSeparatorOf(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  // Below 0x80 a UTF-16 unit fits one char unchanged; U+066B, for example, falls through to '.'.
  if (point.size() == 1 && point[0].unicode() < 0x80) return static_cast<char>(point[0].unicode());
  return '.';
}

LocaleSeparatorFollower::LocaleSeparatorFollower(QObject* parent) : QObject(parent) {
  FollowSystemLocale();
}

bool LocaleSeparatorFollower::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LocaleChange) FollowSystemLocale();
  return QObject::eventFilter(watched, event);
}

}  // namespace velmor
