#pragma once

#include <QFont>

namespace velmor {

// The faces that stand in for the window layouts' "MS Sans Serif" 8 pt. Every window keeps the
// pixel places and sizes its controls were measured for in that narrow face; this is the one
// place that says which face takes its room.

// The dialogs (directory chooser, warning window): a plain sans-serif at 11 pixels, where every
// caption fits.
QFont WindowFont();

// The main window, whose captions are longer than their room in an 11-pixel face: a condensed
// sans-serif at 10 pixels, so the widest captions ("Species missing if proportion of target
// lower than", "Save Summed Solution") read whole.
QFont MainWindowFont();
// The bold 10-point face of the banner and the cost threshold captions, condensed likewise.
QFont BoldCaptionFont();

}  // namespace velmor
