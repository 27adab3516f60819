#pragma once

class QStyle;

// The group boxes' frame as the main window draws it: a thin line in the
// palette's mid tone with slightly rounded corners, 6 pixels below the box's
// top, and the title on that line, 6 pixels in. One style shared by every
// such box; the style of the application draws everything else. A style sheet
// would draw the same, but makes every control inside draw and lay itself out
// through Qt's slower style-sheet style: an eighth of the window's start.
QStyle* Rahmenstil();
