#include "ui/app/Anwendung.h"

#include <VantorVersion.h>
#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/hauptfenster/DVantor.h"
#include "ui/hauptfenster/Programmsymbol.h"

void RichteKernEin(QCoreApplication& anwendung) {
    // The settings live under these names in the user's configuration folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Vantor-Projekt"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("vantor.example"));
    QCoreApplication::setApplicationName(QStringLiteral("Vantor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTOR_VERSION));

    // A fresh system without regional settings gets German ones: the program
    // speaks German, and "1,000.00" next to "Rückzahlung" would read wrongly.
    if (QLocale::system().language() == QLocale::C) {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    auto* uebersetzung = new QTranslator(&anwendung);
    if (uebersetzung->load(QStringLiteral("qtbase_de"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(uebersetzung);
    }
}

void RichteAnwendungEin(QApplication& anwendung) {
    RichteKernEin(anwendung);
    QApplication::setDesktopFileName(QStringLiteral(VANTOR_DESKTOP_ID));

    QApplication::setWindowIcon(ProgrammsymbolInAllenGroessen());

    // The window's fixed layout is measured for this font at this size;
    // Arial has the same metrics where Liberation Sans is not installed.
    QFont::insertSubstitution(QStringLiteral("Liberation Sans"), QStringLiteral("Arial"));
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(10);
    QApplication::setFont(schrift);
}

void BeschreibeArgumente(QCommandLineParser& argumente) {
    argumente.setApplicationDescription(QStringLiteral("Plant die Rückzahlung eines Darlehens."));
    argumente.addHelpOption();
    argumente.addVersionOption();
    argumente.addPositionalArgument(QStringLiteral("DATEI"),
                                    QStringLiteral("ein Szenario (.vantor), das beim Start "
                                                   "geöffnet wird"),
                                    QStringLiteral("[DATEI]"));
}

void OeffneAufgerufenes(DVantor& fenster, const QCommandLineParser& argumente) {
    const QStringList dateien = argumente.positionalArguments();
    if (!dateien.isEmpty()) {
        fenster.OeffneSzenario(dateien.front());
    }
}
