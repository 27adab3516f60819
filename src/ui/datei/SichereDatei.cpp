/*
 * Saves bytes through QSaveFile and hands back its error text, which the second function shows in
 * a modal box.
 */
#include "ui/datei/SichereDatei.h"

#include <QDir>
#include <QMessageBox>
#include <QSaveFile>

QString SchreibeDateiSicher(const QString& pfad, const QByteArray& daten) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        return datei.errorString();
    }
    if (datei.write(daten) != daten.size()) {
        // Fetched first, since cancelWriting sets an error text of its own.
        const QString grund = datei.errorString();
        datei.cancelWriting();
        return grund;
    }
    // Only this step replaces the target; on an earlier return the destructor discards the
    // temporary file.
    if (!datei.commit()) {
        return datei.errorString();
    }
    return {};
}

bool SpeichereMitMeldung(QWidget* eltern, const QString& pfad, const QByteArray& daten) {
    const QString grund = SchreibeDateiSicher(pfad, daten);
    if (grund.isEmpty()) {
        return true;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"),
                    QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.\n\n%2")
                        .arg(QDir::toNativeSeparators(pfad), grund),
                    QMessageBox::Ok, eltern);
    box.exec();
    return false;
}
