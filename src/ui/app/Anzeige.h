#pragma once

#include <QtGlobal>

class QCoreApplication;

// The window needs a window system; --help and --version do not. Qt's
// application object for widgets aborts with an English message where it
// finds none, so the program looks before it creates one.

// Whether the window can expect a window system: one chosen for Qt
// (QT_QPA_PLATFORM, -platform) or, on Linux and other X11 systems, a DISPLAY
// or WAYLAND_DISPLAY. Elsewhere always.
bool AnzeigeErwartet(int argc, char** argv);

// What the program says on standard error where it has no window system.
inline constexpr char kMeldungKeineAnzeige[] =
    "vantor: Das Fenster braucht eine grafische Anzeige (DISPLAY oder WAYLAND_DISPLAY); "
    "ohne eine rechnet vantor-cli dieselben Pläne.\n";

// While it lives, a window system that fails to open (a DISPLAY that answers
// nobody) ends the program with kMeldungKeineAnzeige and exit status 1
// instead of Qt's abort.
class AnzeigeWaechter {
  public:
    AnzeigeWaechter();
    ~AnzeigeWaechter();
    AnzeigeWaechter(const AnzeigeWaechter&) = delete;
    AnzeigeWaechter& operator=(const AnzeigeWaechter&) = delete;

  private:
    QtMessageHandler vorher_;
};
