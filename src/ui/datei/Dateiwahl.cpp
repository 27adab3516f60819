/*
 * Asks the user for files and for a printer through replaceable functions. Each accessor hands out
 * a reference to a std::function kept in a static local, filled with a real Qt dialog at the first
 * call; assigning through that reference changes the answer for later callers. The three Waehle
 * functions settle the folder first and then call whatever function is held at that moment. An
 * emptied std::function would throw std::bad_function_call there.
 */
#include "ui/datei/Dateiwahl.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>

Dateiwahl& AktuelleDateiwahl() {
    static Dateiwahl wahl = [](QWidget* eltern, const QString& titel, const QString& vorschlag,
                               const QString& filter) {
        const QFileInfo vorgeschlagen(vorschlag);
        QFileDialog dialog(eltern, titel, vorgeschlagen.absolutePath(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.selectFile(vorgeschlagen.fileName());
        // A name typed without ending gets the filter's, and the dialog asks
        // before that file is overwritten.
        static const QRegularExpression endung(QStringLiteral(R"(\*\.(\w+))"));
        // Only the first ending counts: "Tabelle (*.csv *.txt)" gives "csv". A filter such as
        // "Alle (*)" has no match and leaves the dialog without a default suffix.
        if (const QRegularExpressionMatch treffer = endung.match(filter); treffer.hasMatch()) {
            dialog.setDefaultSuffix(treffer.captured(1));
        }
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    return wahl;
}

Oeffnungswahl& AktuelleOeffnungswahl() {
    static Oeffnungswahl wahl = [](QWidget* eltern, const QString& titel, const QString& ordner,
                                   const QString& filter) {
        return QFileDialog::getOpenFileName(eltern, titel, ordner, filter);
    };
    return wahl;
}

Mehrfachwahl& AktuelleMehrfachwahl() {
    static Mehrfachwahl wahl = [](QWidget* eltern, const QString& titel, const QString& ordner,
                                  const QString& filter) {
        return QFileDialog::getOpenFileNames(eltern, titel, ordner, filter);
    };
    return wahl;
}

Druckerwahl& AktuelleDruckerwahl() {
    static Druckerwahl wahl = [](QWidget* eltern, QPrinter& drucker) {
        // The dialog works on the caller's printer itself, so the settings chosen are in `drucker`
        // once it was accepted.
        QPrintDialog dialog(&drucker, eltern);
        return dialog.exec() == QDialog::Accepted;
    };
    return wahl;
}

namespace {

// The documents folder where there is one, else the home folder: never
// wherever the program happened to be started from.
QString Dokumentenordner() {
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Both tests are needed: writableLocation may name a folder that does not exist, and QDir
    // takes an empty path for the working directory, which would pass exists().
    if (ordner.isEmpty() || !QDir(ordner).exists()) {
        ordner = QDir::homePath();
    }
    return ordner;
}

}  // namespace

QString WaehleZiel(QWidget* eltern, const QString& titel, const QString& dateiname,
                   const QString& filter) {
    // filePath joins a relative name to the folder and returns an absolute one unchanged.
    const QString vorschlag = QDir(Dokumentenordner()).filePath(dateiname);
    return AktuelleDateiwahl()(eltern, titel, vorschlag, filter);
}

QString WaehleQuelle(QWidget* eltern, const QString& titel, const QString& ordner,
                     const QString& filter) {
    return AktuelleOeffnungswahl()(eltern, titel, ordner.isEmpty() ? Dokumentenordner() : ordner,
                                   filter);
}

QStringList WaehleQuellen(QWidget* eltern, const QString& titel, const QString& ordner,
                          const QString& filter) {
    return AktuelleMehrfachwahl()(eltern, titel, ordner.isEmpty() ? Dokumentenordner() : ordner,
                                  filter);
}
