/*
 * Overrides a few pixel sizes and leaves all other drawing to the base style.
 */
#include "ui/main_window_style.h"

#include <QApplication>
#include <QStyleFactory>

namespace velmor {
// Passing the name makes a separate base style, so the proxy does not take over the application's
// own. QApplication must already exist.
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
