#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;
class QWidget;

// Where a file is to be saved: a path, or empty when the user cancelled.
// The standard file dialog asks before it overwrites a file.
using Dateiwahl = std::function<QString(QWidget* eltern, const QString& titel,
                                        const QString& vorschlag, const QString& filter)>;

// Which file is to be opened: a path, or empty when the user cancelled.
using Oeffnungswahl = std::function<QString(QWidget* eltern, const QString& titel,
                                            const QString& ordner, const QString& filter)>;

// Which files are to be opened, several at once: none when the user cancelled.
using Mehrfachwahl = std::function<QStringList(QWidget* eltern, const QString& titel,
                                               const QString& ordner, const QString& filter)>;

// Asks for the printer; false when the user cancelled.
using Druckerwahl = std::function<bool(QWidget* eltern, QPrinter& drucker)>;

// The choices the program asks through; tests put their own answers here
// instead of a dialog.
Dateiwahl& AktuelleDateiwahl();
Oeffnungswahl& AktuelleOeffnungswahl();
Mehrfachwahl& AktuelleMehrfachwahl();
Druckerwahl& AktuelleDruckerwahl();

// Asks through AktuelleDateiwahl(), suggesting `dateiname` in the user's
// documents folder (or home folder); a full path is suggested as it is.
QString WaehleZiel(QWidget* eltern, const QString& titel, const QString& dateiname,
                   const QString& filter);

// Asks through AktuelleOeffnungswahl(), starting in `ordner`, or in the
// user's documents folder (or home folder) when it is empty.
QString WaehleQuelle(QWidget* eltern, const QString& titel, const QString& ordner,
                     const QString& filter);

// Asks through AktuelleMehrfachwahl(), starting as WaehleQuelle does.
QStringList WaehleQuellen(QWidget* eltern, const QString& titel, const QString& ordner,
                          const QString& filter);
