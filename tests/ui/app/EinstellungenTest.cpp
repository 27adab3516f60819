// What the program remembers between two runs, and that nothing it finds
// in its settings keeps it from starting.
#include <sys/stat.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "../hilfen/GuiTestfall.h"
#include "../hilfen/Tastatur.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Szenario.h"
#include "ui/app/Anwendung.h"
#include "ui/app/Einstellungen.h"
#include "ui/app/Einstellungsdatei.h"
#include "ui/hauptfenster/DVantor.h"
#include "ui/hauptfenster/Szenarioverwaltung.h"

namespace {

std::unique_ptr<DVantor> Fenster() {
    return std::make_unique<DVantor>(QDate(2008, 1, 1), vantor::Regionaleinstellungen::Deutsch());
}

// Inputs of every kind, none of them a start value.
vantor::Eingaben AlleArten() {
    vantor::Eingaben e;
    e.vantorsumme = 250000.0;
    e.nominalzins = 3.75;
    e.wertstellung = vantor::Wertstellung::Monat;
    e.rueckzahlung = 1234.56;
    e.tag = vantor::Rueckzahlungstag::Ultimo;
    e.anfangsMonat = 3;
    e.anfangsJahr = 2011;
    e.zinsbindungJahre = 10;
    e.anschlusszins = 4.25;
    e.anschlusstilgung = 3.0;
    e.sondertilgungen = {{12, 2012, 5000.0}, {6, 2015, 1234.5}};
    e.sondertilgungJaehrlich = vantor::JaehrlicheSondertilgung{2000.0, 6};
    return e;
}

}  // namespace

class EinstellungenTest : public vantor::testhilfen::GuiTestfall {
    Q_OBJECT

  private slots:
    void nurImTestordner();
    void wiederhergestellt();
    void neuBringtDieStartwerte();
    void unbrauchbareEingabenBleibenBeimAlten();
    void beschaedigteWerteWerdenUebergangen_data();
    void beschaedigteWerteWerdenUebergangen();
    void keineGewoehnlicheDateiWirdNichtGeoeffnet();
    void grosseDateiWirdNichtGeoeffnet();
    void fremdeSchluesselWerdenNichtBehalten();

  private:
    void VorAllenTests() override { RichteAnwendungEin(*qApp); }
    void VorJedemTest() override {
        QSettings speicher;
        speicher.clear();
    }
};

void EinstellungenTest::nurImTestordner() {
    // The program's own names, in Qt's test folder: a developer's settings
    // neither reach the tests nor are changed by them.
    const QString datei = QSettings().fileName();
    QVERIFY2(
        datei.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
        qPrintable(datei));
    QVERIFY2(datei.contains(QLatin1String("qttest")), qPrintable(datei));
    QVERIFY2(datei.endsWith(QLatin1String("Vantor-Projekt/Vantor.conf")), qPrintable(datei));
}

void EinstellungenTest::wiederhergestellt() {
    const QStringList zuletzt = {QStringLiteral("/tmp/b.vantor"), QStringLiteral("/tmp/a.vantor")};
    {
        auto fenster = Fenster();
        fenster->SetzeEingaben(AlleArten());
        fenster->SetzeFinanzierungOffen(true);
        fenster->SetzeFensterposition(QPoint(40, 30));
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        fenster->Szenario().SetzeZuletztGeoeffnet(zuletzt);
        QSettings speicher;
        Einstellungen(speicher).Sichere(*fenster);
    }

    // The next run, as the program starts: a new settings object reads the file.
    auto fenster = Fenster();
    QSettings speicher;
    Einstellungen(speicher).StelleWiederHer(*fenster);
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    const DVantor::Eingegebenes eingegeben = fenster->Eingegeben();
    QVERIFY(eingegeben);
    QCOMPARE(*eingegeben, AlleArten());
    QVERIFY(fenster->FinanzierungOffen());
    QCOMPARE(fenster->pos(), QPoint(40, 30));
    QCOMPARE(fenster->Szenario().ZuletztGeoeffnet(), zuletzt);
    // Remembered inputs are no unsaved changes, and belong to no file.
    QVERIFY(!fenster->Szenario().Geaendert());
    QCOMPARE(fenster->windowTitle(), QStringLiteral("Vantor"));
}

void EinstellungenTest::neuBringtDieStartwerte() {
    QSettings speicher;
    {
        auto fenster = Fenster();
        fenster->SetzeEingaben(AlleArten());
        Einstellungen(speicher).Sichere(*fenster);
    }
    auto fenster = Fenster();
    Einstellungen(speicher).StelleWiederHer(*fenster);
    fenster->show();
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    QTest::keyClick(fenster.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(*fenster->Eingegeben(), fenster->Startwerte());
}

// Inputs that cannot be used leave the ones remembered before.
void EinstellungenTest::unbrauchbareEingabenBleibenBeimAlten() {
    QSettings speicher;
    auto fenster = Fenster();
    fenster->SetzeEingaben(AlleArten());
    Einstellungen(speicher).Sichere(*fenster);
    // Typed, and the window closed before the field was left.
    fenster->show();
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    vantor::testhilfen::TippeIn(fenster->findChild<QLineEdit*>(QStringLiteral("Edt_Vantorsumme")),
                                QStringLiteral("0"));
    QVERIFY(!fenster->Eingegeben());
    Einstellungen(speicher).Sichere(*fenster);

    auto naechstes = Fenster();
    Einstellungen(speicher).StelleWiederHer(*naechstes);
    QCOMPARE(*naechstes->Eingegeben(), AlleArten());
}

void EinstellungenTest::beschaedigteWerteWerdenUebergangen_data() {
    // The settings file as another program or a broken disk may leave it.
    QTest::addColumn<QByteArray>("datei");
    QTest::newRow("kein Szenario") << QByteArray("[Eingaben]\nSzenario=kaputt\n");
    QTest::newRow("neuere Version") << QByteArray("[Eingaben]\nSzenario=\"{\\\"vantor\\\": 2}\"\n");
    QTest::newRow("unbekannter Schlüssel")
        << QByteArray("[Eingaben]\nSzenario=\"{\\\"vantor\\\": 1, \\\"farbe\\\": 1}\"\n");
    QTest::newRow("Zahl statt Text")
        << QByteArray("[Eingaben]\nSzenario=@Variant(\\0\\0\\0\\x2\\0\\0\\0*)\n");
    QTest::newRow("Finanzierung vielleicht") << QByteArray("[Fenster]\nFinanzierung=vielleicht\n");
    QTest::newRow("Position als Wort") << QByteArray("[Fenster]\nPosition=Osten\n");
    QTest::newRow("Position außerhalb") << QByteArray("[Fenster]\nPosition=@Point(-30000 90000)\n");
    QTest::newRow("Position halb") << QByteArray("[Fenster]\nPosition=@Point(12\n");
    QTest::newRow("Dateien als Zahl")
        << QByteArray("[Dateien]\nZuletztGeoeffnet=@Variant(\\0\\0\\0\\x2\\0\\0\\0*)\n");
    QTest::newRow("leere Dateinamen") << QByteArray("[Dateien]\nZuletztGeoeffnet=, , \n");
    QTest::newRow("keine Einstellungsdatei") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // Readable, but larger than any scenario file may be.
    QTest::newRow("Szenario über 1 MiB")
        << QByteArray("[Eingaben]\nSzenario=\"{\\\"vantor\\\": 1, \\\"zins\\\": \\\"4\\\"") +
               QByteArray(1024 * 1024, ' ') + QByteArray("}\"\n");
}

// A damaged or foreign value never stops the program: its part starts as on
// a fresh system, here every part.
void EinstellungenTest::beschaedigteWerteWerdenUebergangen() {
    QFETCH(QByteArray, datei);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Vantor.conf"));
    QFile roh(pfad);
    QVERIFY(roh.open(QIODevice::WriteOnly));
    roh.write(datei);
    roh.close();

    QSettings speicher(pfad, QSettings::IniFormat);
    auto fenster = Fenster();
    Einstellungen(speicher).StelleWiederHer(*fenster);
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    QCOMPARE(*fenster->Eingegeben(), fenster->Startwerte());
    QVERIFY(!fenster->FinanzierungOffen());
    QVERIFY(fenster->Szenario().ZuletztGeoeffnet().isEmpty());
    // Where a window without settings goes.
    auto frisch = Fenster();
    frisch->show();
    QVERIFY(QTest::qWaitForWindowExposed(frisch.get()));
    QCOMPARE(fenster->pos(), frisch->pos());
}

// A FIFO in place of the settings would keep QSettings waiting in open()
// for ever, so it is found before any QSettings is created.
void EinstellungenTest::keineGewoehnlicheDateiWirdNichtGeoeffnet() {
    const QStringList dateien = Einstellungsdateien();
    QVERIFY(!dateien.isEmpty());
    QCOMPARE(dateien.first(), QSettings().fileName());
    QVERIFY(UnlesbareEinstellungen().isEmpty());

    for (const QString& datei : {dateien[0], dateien[1]}) {
        QFile::remove(datei);
        QVERIFY(QDir().mkpath(QFileInfo(datei).path()));
        QVERIFY(mkfifo(QFile::encodeName(datei).constData(), 0600) == 0);
        const QString meldung = UnlesbareEinstellungen();
        QFile::remove(datei);
        QVERIFY2(meldung.contains(QStringLiteral("„%1“").arg(datei)), qPrintable(meldung));
        QVERIFY2(meldung.contains(QStringLiteral(
                     "Das ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO).")),
                 qPrintable(meldung));
    }
    QVERIFY(UnlesbareEinstellungen().isEmpty());
}

// QSettings reads all of a file as it is created: one far larger than the
// program ever writes is damaged and found before, by its size alone. The
// largest the program writes, a scenario of almost 1 MiB, is read.
void EinstellungenTest::grosseDateiWirdNichtGeoeffnet() {
    const QString datei = Einstellungsdateien().first();
    std::vector<vantor::Eingaben> darlehen(8);
    for (vantor::Eingaben& e : darlehen) {
        for (int k = 0; k < 3200; ++k) {
            e.sondertilgungen.push_back({k % 12 + 1, 3000 + k / 12, 1000.0});
        }
        e.bezeichnung = "Darlehen für „Äußeres“ " + std::to_string(&e - darlehen.data());
    }
    QVERIFY(vantor::SchreibeFinanzierung(darlehen).size() > 1000 * 1000);
    QVERIFY(vantor::PasstInSzenariodatei(vantor::SchreibeFinanzierung(darlehen)));
    {
        auto fenster = Fenster();
        fenster->SetzeFinanzierung(darlehen);
        QSettings speicher;
        Einstellungen(speicher).Sichere(*fenster);
    }
    QVERIFY(UnlesbareEinstellungen().isEmpty());

    for (const qint64 groesse : {kGroessteEinstellungsdatei + 1, qint64{50} * 1000 * 1000}) {
        QFile beschaedigt(datei);
        QVERIFY(beschaedigt.resize(groesse));  // sparse: nothing written
        const QString meldung = UnlesbareEinstellungen();
        QVERIFY2(meldung.contains(QStringLiteral("„%1“").arg(datei)), qPrintable(meldung));
        QVERIFY2(meldung.contains(QStringLiteral("größer als 4 MiB und damit beschädigt")),
                 qPrintable(meldung));
    }
    QFile::remove(datei);
}

// A key the program does not know is ignored at the start and gone after
// the next quit, however large.
void EinstellungenTest::fremdeSchluesselWerdenNichtBehalten() {
    {
        QSettings speicher;
        speicher.setValue(QStringLiteral("Fremd/Gross"), QString(100000, u'x'));
        speicher.setValue(QStringLiteral("Fenster/Unbekannt"), 1);
    }
    auto fenster = Fenster();
    {
        QSettings speicher;
        Einstellungen(speicher).StelleWiederHer(*fenster);
        Einstellungen(speicher).Sichere(*fenster);
    }
    QSettings speicher;
    QCOMPARE(speicher.allKeys().size(), 4);
    QVERIFY(!speicher.contains(QStringLiteral("Fremd/Gross")));
    QVERIFY(!speicher.contains(QStringLiteral("Fenster/Unbekannt")));
    QVERIFY(speicher.contains(QStringLiteral("Eingaben/Szenario")));
    QVERIFY(QFileInfo(speicher.fileName()).size() < 10000);
}

QTEST_MAIN(EinstellungenTest)
#include "EinstellungenTest.moc"
