/*
 * Asks for DejaVu Sans, with any sans-serif as the fallback.
 */
#include "window_font.h"

namespace velmor {

QFont WindowFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

}  // namespace velmor
