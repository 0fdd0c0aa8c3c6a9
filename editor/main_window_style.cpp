/*
 * Supplies two condensed sans-serif fonts sized in pixels, and a proxy style that fixes a few
 * indicator and tab spacings and leaves every other metric to the style it wraps.
 */
#include "main_window_style.h"

#include <QApplication>
#include <QStyleFactory>

namespace velmor {
namespace {

QFont Condensed(int pixels) {
  QFont font(QStringLiteral("DejaVu Sans Condensed"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

QFont MainWindowFont() {
  return Condensed(10);
}

QFont BoldCaptionFont() {
  QFont font = Condensed(13);  // 10 points at 96 dots per inch
  font.setBold(true);
  return font;
}

// Passing the name makes the proxy create a base style of its own; passing the application's style
// object would take over its ownership.
MainWindowStyle::MainWindowStyle() : QProxyStyle(QApplication::style()->name()) {}

int MainWindowStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                 const QWidget* widget) const {
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
      return 13;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
      return 4;
    case PM_TabBarTabHSpace:
      return 12;
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

}  // namespace velmor
