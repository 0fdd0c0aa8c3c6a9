/*
 * Checks that the decimal separator follows a locale: first the choice of byte for a given locale,
 * then the object that applies the system's choice when built and again on a locale-change event
 * sent to the application.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include "app/locale_separator_follower.h"
#include "params/decimal_separator.h"

namespace velmor {
namespace {

TEST(DecimalSeparatorOf, TakesTheLocalesByteOrFallsBackToPoint) {
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), '.');
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::German, QLocale::Germany)), ',');
  // Arabic digits come with a separator of more than one byte.
  const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
  ASSERT_GT(arabic.decimalPoint().toUtf8().size(), 1);
  EXPECT_EQ(DecimalSeparatorOf(arabic), '.');
}

TEST(LocaleSeparatorFollower, SetsTheSeparatorAtStartAndOnEachLocaleChange) {
  const char system = DecimalSeparatorOf(QLocale::system());
  // Starts from a separator that differs from the system's, so the next check cannot pass by
  // chance: ',' gives '.', anything else gives ','.
  SetDecimalSeparator(system == ',' ? '.' : ',');
  LocaleSeparatorFollower follower;
  EXPECT_EQ(DecimalSeparator(), system);

  qApp->installEventFilter(&follower);
  SetDecimalSeparator(system == ',' ? '.' : ',');
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &change);
  EXPECT_EQ(DecimalSeparator(), system);
  qApp->removeEventFilter(&follower);
  SetDecimalSeparator('.');
}

}  // namespace
}  // namespace velmor
