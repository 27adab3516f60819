#pragma once

class DVantor;
class QApplication;
class QCommandLineParser;
class QCoreApplication;

// What --help and --version need as well, without a window system: the
// program's names and version, German regional settings where the system
// has none, and Qt's German texts.
void RichteKernEin(QCoreApplication& anwendung);

// Everything the program sets up before its window opens: the title, Qt's
// German texts for standard buttons, German regional settings where the
// system has none, the icon and the font the window's layout is made for.
// Calls RichteKernEin.
void RichteAnwendungEin(QApplication& anwendung);

// The program's own arguments: --help, --version and one scenario file to
// open at the start ("vantor DATEI", as the desktop passes it). Qt's options
// (-platform, -style …) are taken by Qt before; others are ignored.
void BeschreibeArgumente(QCommandLineParser& argumente);

// Opens the scenario file named on the command line, if any, in the window
// (shown, so that a box has its place). A refused file is named in the usual
// "Fehler" box, and the window keeps the inputs it started with.
void OeffneAufgerufenes(DVantor& fenster, const QCommandLineParser& argumente);
