#include "ui/app/Einstellungsdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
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

QString UnlesbareEinstellungen() {
    for (const QString& datei : Einstellungsdateien()) {
        if (const QString grund = KeineGewoehnlicheDatei(datei); !grund.isEmpty()) {
            return QStringLiteral(
                       "Die Einstellungsdatei „%1“ wird weder gelesen noch geschrieben; "
                       "Vantor beginnt mit den Startwerten.\n\n%2")
                .arg(QDir::toNativeSeparators(datei), grund);
        }
    }
    return {};
}
