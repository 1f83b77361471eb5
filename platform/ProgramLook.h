#pragma once
#include <QPalette>

namespace qorvane {

// The light palette the program's windows were drawn for: black text on a
// light grey window, white edits, the blue selection. Its colours are fixed
// here, whatever the desktop asks for.
QPalette LightPalette();

// Makes every window of the program, and the menus, tooltips and Qt dialogs
// it opens, draw with the Fusion style and LightPalette(). Call once, right
// after the application object exists. The forms paint light backgrounds and
// coloured texts of their own; on a dark desktop theme the desktop's light
// text would land on them. Fusion draws from the palette alone, so the two
// together give every text the contrast it has on a light desktop.
void UseProgramLook();

}  // namespace qorvane
