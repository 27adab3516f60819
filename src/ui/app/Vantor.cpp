#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <cstdio>
#include <optional>

#include "ui/app/Anwendung.h"
#include "ui/app/Anzeige.h"
#include "ui/app/Einstellungen.h"
#include "ui/app/Einstellungsdatei.h"
#include "ui/app/SystemRegion.h"
#include "ui/hauptfenster/DVantor.h"

namespace {

// Without a window system only the answers that need none: --help and
// --version as with one, anything else the German word that the window
// needs one.
int OhneAnzeige(int argc, char** argv) {
    QCoreApplication anwendung(argc, argv);
    RichteKernEin(anwendung);
    QCommandLineParser argumente;
    BeschreibeArgumente(argumente);
    (void)argumente.parse(QCoreApplication::arguments());
    if (argumente.isSet(QStringLiteral("version"))) {
        argumente.showVersion();
    }
    if (argumente.isSet(QStringLiteral("help"))) {
        argumente.showHelp();
    }
    std::fputs(kMeldungKeineAnzeige, stderr);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (!AnzeigeErwartet(argc, argv)) {
        return OhneAnzeige(argc, argv);
    }
    std::optional<AnzeigeWaechter> waechter(std::in_place);
    QApplication anwendung(argc, argv);
    waechter.reset();
    RichteAnwendungEin(anwendung);
    // Only --version, --help and a scenario file are the program's own;
    // anything else is left to Qt (-platform, -style …) and otherwise ignored.
    QCommandLineParser argumente;
    BeschreibeArgumente(argumente);
    (void)argumente.parse(QApplication::arguments());
    if (argumente.isSet(QStringLiteral("version"))) {
        argumente.showVersion();
    }
    if (argumente.isSet(QStringLiteral("help"))) {
        argumente.showHelp();
    }
    DVantor Wnd_Vantor(QDate::currentDate(), RegionAus(QLocale()));
    // QSettings opens its files as it is created: only when none of them
    // would keep the program waiting.
    const QString unlesbar = UnlesbareEinstellungen();
    std::optional<QSettings> speicher;
    if (unlesbar.isEmpty()) {
        speicher.emplace();
        Einstellungen(*speicher).StelleWiederHer(Wnd_Vantor);
    }
    Wnd_Vantor.show();
    if (!unlesbar.isEmpty()) {
        QMessageBox::warning(&Wnd_Vantor, QStringLiteral("Einstellungen"), unlesbar);
    }
    OeffneAufgerufenes(Wnd_Vantor, argumente);
    const int status = QApplication::exec();
    if (speicher) {
        Einstellungen(*speicher).Sichere(Wnd_Vantor);
    }
    return status;
}
