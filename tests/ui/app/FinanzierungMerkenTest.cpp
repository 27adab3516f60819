// A financing of several loans survives a restart: every loan comes back,
// with its name, and the panel that names the loan the form edits is open.
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "../hilfen/GuiTestfall.h"
#include "../hilfen/Tastatur.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Szenario.h"
#include "ui/app/Anwendung.h"
#include "ui/app/Einstellungen.h"
#include "ui/hauptfenster/DVantor.h"
#include "ui/hauptfenster/Szenarioverwaltung.h"

// Checks what crosses a restart by playing both runs in one process. A DVantor is filled and
// written to QSettings through Einstellungen::Sichere, its block ends, and a fresh window reads
// the store through StelleWiederHer, so the settings are the only thing the two windows share. The
// tests compare whole loans or a single sum that tells which state came back; the one for a single
// loan reads the stored text instead. VorJedemTest empties the store, so nothing is left over from
// an earlier test.
class FinanzierungMerkenTest : public vantor::testhilfen::GuiTestfall {
    Q_OBJECT

  private slots:
    void alleDarlehenKommenWieder() {
        std::vector<vantor::Eingaben> darlehen(3);
        // Each loan gets a name and sum of its own, from "Teil 1" with 10000 to "Teil 3" with
        // 30000, so a loan that is lost, doubled or out of order shows in the comparison.
        for (std::size_t i = 0; i < darlehen.size(); ++i) {
            darlehen[i].bezeichnung = "Teil " + std::to_string(i + 1);
            darlehen[i].vantorsumme = 10000.0 * static_cast<double>(i + 1);
        }
        // Only the last loan carries these two, so they must come back with the loan they belong
        // to and not with the first or the chosen one.
        darlehen[2].tilgungsfreieJahre = 2;
        darlehen[2].zuschuss = vantor::Tilgungszuschuss{12, 2010, 500.0};
        {
            // The block ends the first run: window and QSettings are destroyed before the second
            // window exists, and QSettings writes out pending changes at the latest in its
            // destructor.
            DVantor fenster(QDate(2008, 1, 1), vantor::Regionaleinstellungen::Deutsch());
            fenster.SetzeFinanzierung(darlehen);
            QSettings speicher;
            Einstellungen(speicher).Sichere(fenster);
        }
        DVantor fenster(QDate(2008, 1, 1), vantor::Regionaleinstellungen::Deutsch());
        QSettings speicher;
        Einstellungen(speicher).StelleWiederHer(fenster);
        QCOMPARE(*fenster.Finanzierung(), darlehen);
        QVERIFY(fenster.FinanzierungOffen());
    }

    // What the loans pay for comes back with them.
    void vorhabenKommtWieder() {
        vantor::Vorhaben vorhaben;
        vorhaben.kaufpreis = 48000000;
        vorhaben.bundesland = vantor::Bundesland::NW;
        vorhaben.einkommen = 450000;
        {
            DVantor fenster(QDate(2026, 1, 1), vantor::Regionaleinstellungen::Deutsch());
            fenster.SetzeVorhaben(vorhaben);
            fenster.Szenario().Uebernimm(QString());  // kept, as after "Speichern"
            QSettings speicher;
            Einstellungen(speicher).Sichere(fenster);
        }
        DVantor fenster(QDate(2026, 1, 1), vantor::Regionaleinstellungen::Deutsch());
        QSettings speicher;
        Einstellungen(speicher).StelleWiederHer(fenster);
        QCOMPARE(fenster.Dokument().Vorhaben(), vorhaben);
    }

    // One loan is written as before, so that an older program reads it.
    void einDarlehenWieBisher() {
        DVantor fenster(QDate(2008, 1, 1), vantor::Regionaleinstellungen::Deutsch());
        QSettings speicher;
        Einstellungen(speicher).Sichere(fenster);
        // The text is matched with the space after the colon, so the test also fails if a single
        // loan is stored in a compact form without it.
        QVERIFY2(speicher.value(QStringLiteral("Eingaben/Szenario"))
                     .toString()
                     .contains(QLatin1String("\"vantor\": 1")),
                 qPrintable(speicher.value(QStringLiteral("Eingaben/Szenario")).toString()));
    }

    // "Verwerfen" on quitting gives the changes up: the next start shows
    // what the user kept, the inputs last opened or saved, or those the run
    // began with; never the ones thrown away.
    void verworfenesKommtNichtWieder_data() {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<double>("naechsterStart");
        QTest::newRow("nichts geöffnet: wie beim Start") << "" << 70000.0;
        QTest::newRow("geöffnet: die Datei") << "geoeffnet" << 80000.0;
        QTest::newRow("gespeichert: das Gespeicherte") << "gespeichert" << 90000.0;
        // 100000 is the sum of default inputs. It differs from the 70000 remembered by the earlier
        // run, so the row tells "new" from "restored".
        QTest::newRow("neu: die Startwerte") << "neu" << 100000.0;
    }
    // Each way a run can go leaves a sum of its own: 70000 remembered from the run before, 80000
    // in the file, 90000 typed and saved, 100000 after "new". Every row then types 123456 and
    // discards it, so the sum the next start shows tells which state was kept.
    void verworfenesKommtNichtWieder() {
        QFETCH(QString, vorher);
        QFETCH(double, naechsterStart);
        const QDate heute(2008, 1, 1);
        const auto mitSumme = [](double summe) {
            vantor::Eingaben e;
            e.vantorsumme = summe;
            return e;
        };
        {
            DVantor frueher(heute, vantor::Regionaleinstellungen::Deutsch());
            frueher.SetzeFinanzierung({mitSumme(70000.0)});
            QSettings speicher;
            Einstellungen(speicher).Sichere(frueher);
        }
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("haus.vantor"));
        QFile schreiben(datei);
        QVERIFY(schreiben.open(QIODevice::WriteOnly));
        schreiben.write(QByteArray::fromStdString(vantor::SchreibeSzenario(mitSumme(80000.0))));
        // QFile buffers what is written, so the file is closed before the window opens it by name.
        schreiben.close();
        {
            DVantor fenster(heute, vantor::Regionaleinstellungen::Deutsch());
            QSettings speicher;
            Einstellungen(speicher).StelleWiederHer(fenster);
            fenster.show();
            fenster.activateWindow();
            // Qt matches shortcuts such as Ctrl+N only in the active window, so the keys must wait
            // for the activation.
            QVERIFY(QTest::qWaitForWindowActive(&fenster));
            auto* summe = fenster.findChild<QLineEdit*>(QStringLiteral("Edt_Vantorsumme"));
            // The saved row opens the file as well: 90000 is typed over the 80000 it holds and
            // saved before the last change, so the expected sum can come neither from the file's
            // first text nor from the discarded input.
            if (vorher == QLatin1String("geoeffnet") || vorher == QLatin1String("gespeichert")) {
                fenster.OeffneSzenario(datei);
            }
            if (vorher == QLatin1String("gespeichert")) {
                vantor::testhilfen::TippeIn(summe, QStringLiteral("90000"));
                QVERIFY(fenster.Szenario().Speichere());
            }
            if (vorher == QLatin1String("neu")) {
                QTest::keyClick(&fenster, Qt::Key_N, Qt::ControlModifier);
            }
            vantor::testhilfen::TippeIn(summe, QStringLiteral("123456"));
            // This must be set up before close(), which does not return until the question is
            // answered. Checking gesehen afterwards proves that the question came up, since
            // close() would also succeed without one.
            const auto frage = SchliesseNaechstesModal(QMessageBox::Discard);
            QVERIFY(fenster.close());
            QVERIFY(frage->gesehen);
            // The window is closed but still alive on the stack, and its state is stored only now,
            // after the answer. This is the step that must not write the 123456.
            Einstellungen(speicher).Sichere(fenster);
        }
        DVantor naechstes(heute, vantor::Regionaleinstellungen::Deutsch());
        QSettings speicher;
        Einstellungen(speicher).StelleWiederHer(naechstes);
        QCOMPARE(naechstes.Eingegeben()->vantorsumme, naechsterStart);
    }

    // A financing whose indented text would pass what the next start reads
    // is remembered compact; one too large even so leaves what was
    // remembered before, the window's save having refused it with a message.
    void grosseFinanzierungBleibtLesbar_data() {
        QTest::addColumn<int>("jeDarlehen");
        QTest::addColumn<bool>("kommtWieder");
        QTest::newRow("kompakt lesbar") << 2000 << true;
        QTest::newRow("auch kompakt zu groß") << 4000 << false;
    }
    void grosseFinanzierungBleibtLesbar() {
        QFETCH(int, jeDarlehen);
        QFETCH(bool, kommtWieder);
        std::vector<vantor::Eingaben> darlehen(8);
        for (std::size_t i = 0; i < darlehen.size(); ++i) {
            darlehen[i].vantorsumme = 10000.0 * static_cast<double>(i + 1);
            for (int k = 0; k < jeDarlehen; ++k) {
                // Month and year count up with k, so no two entries of a loan share a month: k = 0
                // gives 1/3000, k = 13 gives 2/3001, and k = 1999 gives 8/3166. With eight loans
                // the rows hold 16000 and 32000 entries.
                darlehen[i].sondertilgungen.push_back({k % 12 + 1, 3000 + k / 12, 1000.0});
            }
        }
        // Two default loans, unlike the eight large ones in number and content, so the final
        // comparison can tell which of the two saves is in the store.
        const std::vector<vantor::Eingaben> vorher(2);
        {
            DVantor fenster(QDate(2008, 1, 1), vantor::Regionaleinstellungen::Deutsch());
            fenster.SetzeFinanzierung(vorher);
            QSettings speicher;
            Einstellungen(speicher).Sichere(fenster);
            fenster.SetzeFinanzierung(darlehen);
            // The second save goes to the store that already holds the small financing. Where the
            // large one does not fit, that first entry has to stay whole and readable instead of
            // being emptied or cut off.
            Einstellungen(speicher).Sichere(fenster);
        }
        DVantor fenster(QDate(2008, 1, 1), vantor::Regionaleinstellungen::Deutsch());
        QSettings speicher;
        Einstellungen(speicher).StelleWiederHer(fenster);
        QCOMPARE(*fenster.Finanzierung(), kommtWieder ? darlehen : vorher);
    }

  private:
    // A QSettings built without arguments finds its store by the organisation and application
    // name, so the application is set up before one is opened.
    void VorAllenTests() override { RichteAnwendungEin(*qApp); }
    void VorJedemTest() override {
        QSettings speicher;
        speicher.clear();
    }
};

QTEST_MAIN(FinanzierungMerkenTest)
#include "FinanzierungMerkenTest.moc"
