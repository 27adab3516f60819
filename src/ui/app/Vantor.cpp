#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QLocale>
#include <QSettings>

#include "ui/app/Anwendung.h"
#include "ui/app/Einstellungen.h"
#include "ui/app/SystemRegion.h"
#include "ui/hauptfenster/DVantor.h"

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    RichteAnwendungEin(anwendung);
    // Only --version and --help are the program's own; anything else is left
    // to Qt (-platform, -style …) and otherwise ignored.
    QCommandLineParser argumente;
    argumente.setApplicationDescription(QStringLiteral("Plant die Rückzahlung eines Darlehens."));
    argumente.addHelpOption();
    argumente.addVersionOption();
    (void)argumente.parse(QApplication::arguments());
    if (argumente.isSet(QStringLiteral("version"))) {
        argumente.showVersion();
    }
    if (argumente.isSet(QStringLiteral("help"))) {
        argumente.showHelp();
    }
    DVantor Wnd_Vantor(QDate::currentDate(), RegionAus(QLocale()));
    QSettings speicher;
    Einstellungen einstellungen(speicher);
    einstellungen.StelleWiederHer(Wnd_Vantor);
    Wnd_Vantor.show();
    const int status = QApplication::exec();
    einstellungen.Sichere(Wnd_Vantor);
    return status;
}
