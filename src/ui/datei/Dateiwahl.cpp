#include "ui/datei/Dateiwahl.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

Dateiwahl& AktuelleDateiwahl() {
    static Dateiwahl wahl = [](QWidget* eltern, const QString& titel, const QString& vorschlag,
                               const QString& filter) {
        return QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter);
    };
    return wahl;
}

Druckerwahl& AktuelleDruckerwahl() {
    static Druckerwahl wahl = [](QWidget* eltern, QPrinter& drucker) {
        QPrintDialog dialog(&drucker, eltern);
        return dialog.exec() == QDialog::Accepted;
    };
    return wahl;
}

QString WaehleZiel(QWidget* eltern, const QString& titel, const QString& dateiname,
                   const QString& filter) {
    // The documents folder where there is one, else the home folder: never
    // wherever the program happened to be started from.
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty() || !QDir(ordner).exists()) {
        ordner = QDir::homePath();
    }
    const QString vorschlag = QDir(ordner).filePath(dateiname);
    return AktuelleDateiwahl()(eltern, titel, vorschlag, filter);
}
