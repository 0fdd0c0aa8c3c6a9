#pragma once

#include <QProxyStyle>

namespace velmor {

// The platform's style with the tighter spacing the layout was drawn for: a 13-pixel check
// mark 4 pixels from its caption, and tabs narrow enough that all seven captions show.
class MainWindowStyle : public QProxyStyle {
 public:
  MainWindowStyle();
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
};

}  // namespace velmor
