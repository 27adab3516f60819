#include "ui/app/Einstellungsdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>

#include "ui/datei/GewoehnlicheDatei.h"

QStringList Einstellungsdateien() {
    // Where Qt looks on Linux: the configuration folders of the XDG
    // standard (the user's first) and Qt's own system folder; in each one
    // file for the program and one for all programs of its organisation.
    QStringList ordner = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    ordner.append(QLibraryInfo::path(QLibraryInfo::SettingsPath));
    ordner.removeDuplicates();
    const QString organisation = QCoreApplication::organizationName();
    const QString programm = QCoreApplication::applicationName();
    QStringList dateien;
    for (const QString& o : ordner) {
        dateien.append(o + u'/' + organisation + u'/' + programm + QStringLiteral(".conf"));
        dateien.append(o + u'/' + organisation + QStringLiteral(".conf"));
    }
    return dateien;
}

namespace {

// Why the file cannot be the program's settings, or nothing.
QString Grund(const QString& datei) {
    if (QString grund = KeineGewoehnlicheDatei(datei); !grund.isEmpty()) {
        return grund;
    }
    // QSettings reads all of a file before anything can be checked: a
    // damaged one of 50 MB would hold the window back for seconds.
    const QFileInfo angaben(datei);
    if (angaben.exists() && angaben.size() > kGroessteEinstellungsdatei) {
        return QStringLiteral("Sie ist mit %1 Bytes größer als 4 MiB und damit beschädigt.")
            .arg(QLocale().toString(angaben.size()));
    }
    return {};
}

}  // namespace

QString UnlesbareEinstellungen() {
    for (const QString& datei : Einstellungsdateien()) {
        if (const QString grund = Grund(datei); !grund.isEmpty()) {
            return QStringLiteral(
                       "Die Einstellungsdatei „%1“ wird weder gelesen noch geschrieben; "
                       "Vantor beginnt mit den Startwerten.\n\n%2")
                .arg(QDir::toNativeSeparators(datei), grund);
        }
    }
    return {};
}
