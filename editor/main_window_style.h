#pragma once

#include <QFont>
#include <QProxyStyle>

namespace velmor {

// The main window's face wherever its layout was drawn for "MS Sans Serif" 8 pt. Its controls
// keep their pixel places and sizes, which were measured for that narrow face, so the window
// takes a condensed sans-serif at 10 pixels: the widest captions ("Species missing if
// proportion of target lower than", "Save Summed Solution") then read whole in their room.
QFont MainWindowFont();
// The bold 10-point face of the banner and the cost threshold captions, condensed likewise.
QFont BoldCaptionFont();

// The platform's style with the tighter spacing the layout was drawn for: a 13-pixel check
// mark 4 pixels from its caption, and tabs narrow enough that all seven captions show.
class MainWindowStyle : public QProxyStyle {
 public:
  MainWindowStyle();
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
};

}  // namespace velmor
