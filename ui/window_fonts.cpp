/*
 * Builds the window fonts through one helper that sizes them in pixels, so the screen's logical
 * DPI doesn't alter them.
 */
#include "ui/window_fonts.h"

namespace velmor {
namespace {

QFont SansSerif(const QString& family, int pixels) {
  QFont font(family);
  // Steers Qt towards another sans-serif if the family isn't installed.
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

QFont WindowFont() {
  return SansSerif(QStringLiteral("DejaVu Sans"), 11);
}

QFont MainWindowFont() {
  return SansSerif(QStringLiteral("DejaVu Sans Condensed"), 10);
}

QFont BoldCaptionFont() {
  // 10 * 96 / 72 gives 13.33, taken as 13 because setPixelSize needs an int.
  QFont font = SansSerif(QStringLiteral("DejaVu Sans Condensed"), 13);  // 10 points at 96 dpi
  font.setBold(true);
  return font;
}

}  // namespace velmor
