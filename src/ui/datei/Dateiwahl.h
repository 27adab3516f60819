#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// Where a file is to be saved: a path, or empty when the user cancelled.
// The standard file dialog asks before it overwrites a file.
using Dateiwahl = std::function<QString(QWidget* eltern, const QString& titel,
                                        const QString& vorschlag, const QString& filter)>;

// Asks for the printer; false when the user cancelled.
using Druckerwahl = std::function<bool(QWidget* eltern, QPrinter& drucker)>;

// The choices the program asks through; tests put their own answers here
// instead of a dialog.
Dateiwahl& AktuelleDateiwahl();
Druckerwahl& AktuelleDruckerwahl();

// Asks through AktuelleDateiwahl(), suggesting `dateiname` in the user's
// documents folder (or home folder).
QString WaehleZiel(QWidget* eltern, const QString& titel, const QString& dateiname,
                   const QString& filter);
