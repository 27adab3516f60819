#pragma once

class QApplication;

// Everything the program sets up before its window opens: the title, Qt's
// German texts for standard buttons, German regional settings where the
// system has none, the icon and the font the window's layout is made for.
void RichteAnwendungEin(QApplication& anwendung);
