// What the program sets up around its window: Qt's German texts, the font and
// icon, and the regional settings the window's texts follow.
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "../hilfen/GuiTestfall.h"
#include "../hilfen/Tastatur.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Szenario.h"
#include "ui/app/Anwendung.h"
#include "ui/app/SystemRegion.h"
#include "ui/grafik/Diagramm.h"
#include "ui/hauptfenster/DVantor.h"
#include "ui/hauptfenster/Szenarioverwaltung.h"

using vantor::testhilfen::TippeIn;

// Qt Test runs the private slots in the order of their declaration, in one process with one
// QApplication. A slot ending in _data fills the table for the slot of the same name, which then
// runs once for each row.
class AnwendungTest : public vantor::testhilfen::GuiTestfall {
    Q_OBJECT

  private slots:
    void anwendungIstEingerichtet();
    void regionaleEinstellungen();
    void frageNachUngespeichertemAufDeutsch();
    void oeffnetDieDateiDesAufrufs_data();
    void oeffnetDieDateiDesAufrufs();

  private:
    void VorAllenTests() override { RichteAnwendungEin(*qApp); }
};

void AnwendungTest::anwendungIstEingerichtet() {
    // Standard buttons speak German, and the layout gets the font it is made
    // for: the one every GUI test runs with.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // A copy taken before RichteSchriftEin() runs again: if the two fonts are equal, the set-up
    // had already chosen this one.
    const QFont programm = QApplication::font();
    RichteSchriftEin();
    QCOMPARE(programm, QApplication::font());
    QCOMPARE(programm.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Vantor"));
    QVERIFY(!QApplication::windowIcon().isNull());

    // The fixed date keeps the window's first month independent of the day the test runs.
    DVantor fenster(QDate(2008, 1, 1), RegionAus(QLocale()));
    const auto* bild = fenster.findChild<QLabel*>(QStringLiteral("Img_Quirel"));
    QVERIFY(bild != nullptr);
    QCOMPARE(bild->pixmap().size(), QSize(48, 48));
}

void AnwendungTest::regionaleEinstellungen() {
    // Has to come before the window is built: a default-constructed QLocale copies the default of
    // that moment, and RegionAus() turns it into the region handed to the window.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    DVantor fenster(QDate(2008, 1, 1), RegionAus(QLocale()));
    fenster.show();
    fenster.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    const auto element = [&fenster](const char* name) {
        return fenster.findChild<QWidget*>(QLatin1String(name));
    };

    QCOMPARE(qobject_cast<QLineEdit*>(element("Edt_Vantorsumme"))->text(),
             QStringLiteral("100,000.00"));
    // Items count from 0, so 2 is the third month.
    QCOMPARE(qobject_cast<QComboBox*>(element("CB_AnfangsMonat"))->itemText(2),
             QStringLiteral("March"));
    // The point is the decimal sign here; the balance below shows that it was read as 1,000.50 and
    // not as a thousands separator.
    TippeIn(element("Edt_Rueckzahlung"), QStringLiteral("1000.5"));
    QTest::mouseClick(element("Btn_Berechne"), Qt::LeftButton);
    const QAbstractItemModel* modell = fenster.Tabelle()->model();
    // Rows start at January 2008, the month of the window's date, so row 2 is March.
    QCOMPARE(modell->index(2, 0).data().toString(), QStringLiteral("March 2008"));
    // The first month's balance: 100,000.00 less the 1,000.50 typed above.
    QCOMPARE(modell->index(0, 2).data().toString(), QStringLiteral("98,999.50"));
    // The charts label their months in the same language.
    QCOMPARE(Monatsbeschriftung(fenster.Zeilen()[2], fenster.Region()), QStringLiteral("Mar 08"));
}

void AnwendungTest::frageNachUngespeichertemAufDeutsch() {
    DVantor fenster(QDate(2008, 1, 1), RegionAus(QLocale()));
    fenster.show();
    fenster.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    // A sum other than the start value gives the window an unsaved change, without which there is
    // nothing to ask about.
    TippeIn(fenster.findChild<QWidget*>(QStringLiteral("Edt_Vantorsumme")),
            QStringLiteral("50000"));
    // Set up before close(), because the question is modal and close() does not return until it is
    // answered.
    const auto frage = SchliesseNaechstesModal(QMessageBox::Cancel);
    fenster.close();
    QVERIFY(frage->gesehen);
    // Sorted because the order of the buttons in a message box depends on the platform's style.
    QStringList knoepfe = frage->knoepfe;
    knoepfe.sort();
    QCOMPARE(knoepfe, (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("Speichern"),
                                   QStringLiteral("Verwerfen")}));
    // Cancel calls off the closing, so the window is still there.
    QVERIFY(fenster.isVisible());
}

void AnwendungTest::oeffnetDieDateiDesAufrufs_data() {
    QTest::addColumn<QString>("datei");      // in a temporary folder; empty: none given
    QTest::addColumn<QByteArray>("inhalt");  // empty: the file does not exist
    QTest::addColumn<bool>("geoeffnet");
    vantor::Eingaben e;
    e.vantorsumme = 250000.0;
    e.tilgungssatz = 2.0;
    e.zinsbindungJahre = 10;
    QTest::newRow("Szenario") << "haus.vantor"
                              << QByteArray::fromStdString(vantor::SchreibeSzenario(e)) << true;
    QTest::newRow("Name mit Leerzeichen und Umlaut")
        << "Häuschen am See.vantor" << QByteArray("{\"vantor\": 1, \"summe\": \"150000\"}") << true;
    // Differs from the row above in the type of the sum: a bare number is refused where a string
    // is accepted.
    QTest::newRow("abgelehnt") << "kaputt.vantor" << QByteArray("{\"vantor\": 1, \"summe\": 5}")
                               << false;
    // The path is passed on the command line, but no file is written for it.
    QTest::newRow("fehlt") << "fehlt.vantor" << QByteArray() << false;
    QTest::newRow("keine Datei") << "" << QByteArray() << false;
}

// "vantor DATEI", as the desktop starts it for a scenario file: the window
// opens it; a refused file is named in a box, and the window starts as always.
void AnwendungTest::oeffnetDieDateiDesAufrufs() {
    QFETCH(QString, datei);
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, geoeffnet);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(datei);
    // The QFile ends with this block, which flushes and closes it before the window reads the same
    // path.
    if (!inhalt.isEmpty()) {
        QFile schreiben(pfad);
        QVERIFY(schreiben.open(QIODevice::WriteOnly));
        schreiben.write(inhalt);
    }
    QCommandLineParser argumente;
    BeschreibeArgumente(argumente);
    // The first entry is the program's name, which the parser skips; the path follows as the only
    // positional argument.
    QStringList aufruf{QStringLiteral("vantor")};
    if (!datei.isEmpty()) {
        aufruf << pfad;
    }
    // parse() reports a bad command line by its result, where process() would end the test
    // program.
    QVERIFY(argumente.parse(aufruf));

    DVantor fenster(QDate(2008, 1, 1), vantor::Regionaleinstellungen::Deutsch());
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    // True for the rows "abgelehnt" and "fehlt". Without a file name nothing is refused, so no box
    // is expected and none is waited for.
    const bool abgelehnt = !datei.isEmpty() && !geoeffnet;
    std::shared_ptr<const Modalfenster> box;
    if (abgelehnt) {
        // Must be waiting before OeffneAufgerufenes(), which would otherwise stay in the modal box
        // with nobody to close it.
        box = SchliesseNaechstesModal();
    }
    OeffneAufgerufenes(fenster, argumente);

    if (geoeffnet) {
        QCOMPARE(fenster.Szenario().Pfad(), pfad);
        QCOMPARE(fenster.windowFilePath(), pfad);
        // The expected inputs come from the same bytes, read directly with the window's start
        // values, so the check covers the way through the command line and the window and not the
        // format itself.
        const auto gelesen = vantor::LeseSzenario(inhalt.toStdString(), fenster.Startwerte());
        QVERIFY(gelesen);
        QVERIFY(*fenster.Eingegeben() == *gelesen);
        QVERIFY(fenster.Plan().Monate() > 0);
        return;
    }
    if (abgelehnt) {
        QVERIFY(box->gesehen);
        QCOMPARE(box->titel, QStringLiteral("Fehler"));
        // Only the start of the text is compared, so the words after it may differ between a
        // damaged and an absent file.
        QVERIFY2(
            box->text.startsWith(QStringLiteral("Das Szenario „%1“ kann nicht geöffnet werden.")
                                     .arg(QDir::toNativeSeparators(pfad))),
            qPrintable(box->text));
    }
    // Reached by the refused rows and by the one without a file: all of them leave the window with
    // its start values and no path.
    QVERIFY(fenster.Szenario().Pfad().isEmpty());
    QVERIFY(*fenster.Eingegeben() == fenster.Startwerte());
    QVERIFY(fenster.isVisible());
}

// Creates the QApplication before the first slot runs, so qApp is valid in VorAllenTests(). The
// moc file is included below because the Q_OBJECT class is declared in this source file and not in
// a header.
QTEST_MAIN(AnwendungTest)
#include "AnwendungTest.moc"
