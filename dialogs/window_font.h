#pragma once

#include <QFont>

namespace velmor {

// The face the windows use wherever their layout was drawn for "MS Sans Serif" 8 pt: a plain
// sans-serif at 11 pixels, so that the pixel geometry of the controls still fits the text.
QFont WindowFont();

}  // namespace velmor
