// The financing panel driven as a user drives it.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

#include <QPainter>
#include <QtTest>
#include <map>

#include "../hilfen/Tastatur.h"
#include "../hilfen/fenster/Fenstertestfall.h"
#include "rechnung/Felder.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Szenario.h"
#include "ui/export/Berichtsangaben.h"
#include "ui/grafik/Diagramm.h"
#include "ui/hauptfenster/Finanzierungspanel.h"

using vantor::testhilfen::TippeIn;

// Runs the window with its financing panel through Qt Test and compares what the fields, the plan
// table and the chart show with fixed figures. Control goes from typed or set inputs through the
// buttons to the result fields, and several tests give the same input to the command line program
// as a process and to the scenario reader, so that all three must accept or refuse it alike. The
// slots ending in _data supply the rows for the slot of the same name, which picks them up with
// QFETCH. The window is reached through fenster_ and the controls through their object names, and
// fields that a test leaves alone keep their starting values, on which the expected figures rest.
class FinanzierungsTest : public vantor::testhilfen::Fenstertestfall {
    Q_OBJECT

  private slots:
    // Opening the panel must widen the window by 550 + 8 pixels, from 737 to 1295, and leave the
    // height alone; a second click on the same button must give back the exact old size.
    void geschlossenWieImmer() {
        // The height of the menu is read at run time because it depends on style and font; only
        // the 681 pixels below it are fixed.
        const int menuehoehe = Element("Mnu_Hauptmenue")->height();
        QCOMPARE(fenster_->size(), QSize(737, menuehoehe + 681));
        QVERIFY(Element("GB_Finanzierung")->isHidden());
        OeffneFinanzierung();
        // The financing column of 290 pixels and the column of the costs.
        QCOMPARE(fenster_->size(), QSize(737 + 550 + 8, menuehoehe + 681));
        QCOMPARE(Element("Wgt_Inhalt")->size(), QSize(737 + 550 + 8, 681));
        QCOMPARE(Element("Mnu_Hauptmenue")->width(), 737 + 550 + 8);
        QVERIFY(Element("GB_Finanzierung")->isVisible());
        Element<QToolButton>("Btn_Finanzierung")->click();
        QCOMPARE(fenster_->size(), QSize(737, menuehoehe + 681));
        // With VANTOR_BILD set, the filled and calculated window is also saved as a picture under
        // that path. Nothing is compared here, and without the variable the step is skipped.
        if (const QByteArray ziel = qgetenv("VANTOR_BILD"); !ziel.isEmpty()) {
            OeffneFinanzierung();
            TippeIn(Element("Edt_Zinsbindung"), QStringLiteral("5"));
            TippeIn(Element("Edt_SondertilgungJaehrlich"), QStringLiteral("2000"));
            Klicke("Btn_Berechne");
            fenster_->grab().save(QString::fromLocal8Bit(ziel));
        }
    }

    // Where the debt grows inside the Zinsbindung, the panel and the report
    // show its Tilgung with a minus sign.
    void negativeTilgungMitMinus() {
        // The expected Tilgung is the loan less the Restschuld: 450,57 - 1.388,94 = -938,37. The
        // special repayment of 35,44 falls inside the five years and does not stop the debt from
        // growing.
        vantor::Eingaben e;
        e.vantorsumme = 450.57;
        e.nominalzins = 84.0;
        e.wertstellung = vantor::Wertstellung::Jahr;
        e.rueckzahlung = 35.29;
        e.anfangsMonat = 10;
        e.anfangsJahr = 2020;
        e.zinsbindungJahre = 5;
        e.anschlussrate = 100000.0;
        e.sondertilgungen = {{9, 2021, 35.44}};
        fenster_->SetzeEingaben(e);
        OeffneFinanzierung();
        Klicke("Btn_Berechne");
        QCOMPARE(Text("Edt_Restschuld"), QStringLiteral("1.388,94"));
        QCOMPARE(Text("Edt_ZinsenZinsbindung"), QStringLiteral("1.518,93"));
        QCOMPARE(Text("Edt_TilgungZinsbindung"), QStringLiteral("-938,37"));
        // The report is built from the window's own plan and document, so it must carry the same
        // text as the field. The Effektivzins is dereferenced and must therefore exist for these
        // inputs.
        const auto bericht = ErgebnisseAlsText(
            fenster_->Plan(), *fenster_->Dokument().Effektivzins(), fenster_->Dokument().PAngV(),
            vantor::Regionaleinstellungen::Deutsch());
        QVERIFY(bericht.contains(
            {QStringLiteral("Tilgung in der Zinsbindung [€]"), QStringLiteral("-938,37")}));
    }

    // The worked example with a Zinsbindung and a yearly special repayment:
    // the window shows what the command line computes.
    // The per-mille tie 0,0078125 shows as the command line prints it.
    void promilleWieKommandozeile() {
        // One rate over the loan, in per mille: 0,01 / 1280 * 1000 = 0,0078125. With six decimals
        // this lies halfway between 0,007812 and 0,007813; rounding half to even would show the
        // lower one, while the upper one is expected.
        TippeIn(Element("Edt_Vantorsumme"), QStringLiteral("1280"));
        TippeIn(Element("Edt_Nominalzins"), QStringLiteral("0"));
        TippeIn(Element("Edt_Rueckzahlung"), QStringLiteral("0,01"));
        Klicke("Btn_Berechne");
        QCOMPARE(Text("Edt_AnfangstilgungPromille"), QStringLiteral("0,007813"));
    }

    // Checks the fields first, then each cell of the first six columns against the program's JSON,
    // then the yearly view. The figures fit together: 48.841,83 + 51.158,17 is the loan of
    // 100.000, and 18.841,83 + 51.158,17 = 70.000 is what was paid, 60 rates of 1.000 and five
    // special repayments of 2.000.
    void zinsbindungWieKommandozeile() {
        OeffneFinanzierung();
        TippeIn(Element("Edt_Zinsbindung"), QStringLiteral("5"));
        TippeIn(Element("Edt_SondertilgungJaehrlich"), QStringLiteral("2000"));
        Klicke("Btn_Berechne");
        QCOMPARE(Text("Edt_Restschuld"), QStringLiteral("48.841,83"));
        QCOMPARE(Text("Edt_ZinsenZinsbindung"), QStringLiteral("18.841,83"));
        QCOMPARE(Text("Edt_TilgungZinsbindung"), QStringLiteral("51.158,17"));
        QCOMPARE(Text("Edt_RatenZinsbindung"), QStringLiteral("60"));
        // 9 * 12 + 1 = 109 months, which is also the number of rows the monthly view must have at
        // the end of this test.
        QCOMPARE(Text("Edt_Dauer"), QStringLiteral("9 Jahre 1 Monat"));

        QProcess cli;
        // The arguments repeat what was typed into the panel and fix the start at January 2008.
        // Everything else is left to the program's defaults, so the comparison also breaks if
        // those drift away from the window's starting values.
        cli.start(
            QStringLiteral(VANTOR_CLI_PFAD),
            {QStringLiteral("--beginn"), QStringLiteral("01.2008"), QStringLiteral("--zinsbindung"),
             QStringLiteral("5"), QStringLiteral("--sondertilgung-jaehrlich"),
             QStringLiteral("2000@12"), QStringLiteral("--format"), QStringLiteral("json")});
        QVERIFY(cli.waitForFinished(10000));
        const QJsonObject json = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
        const QJsonArray zeilen = json[QStringLiteral("zeilen")].toArray();
        const QAbstractItemModel* modell = Element<QTableView>("Grd_Rueckzahlungsplan")->model();
        // Compared before the loop, since a failed QCOMPARE leaves the test and the loop takes its
        // row indexes from the JSON alone.
        QCOMPARE(modell->rowCount(), zeilen.size());
        QCOMPARE(modell->columnCount(), 7);
        QCOMPARE(modell->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Sondertilgung"));
        for (int z = 0; z < zeilen.size(); ++z) {
            const QJsonArray texte = zeilen[z].toObject()[QStringLiteral("texte")].toArray();
            // Only the first six columns are compared with the JSON texts; the seventh,
            // Sondertilgung, is checked by itself below.
            for (int s = 0; s < 6; ++s) {
                QCOMPARE(modell->index(z, s).data().toString(), texte[s].toString());
            }
        }
        // Rows count from 0 and the plan starts in January, so row 11 is the first December, the
        // month named by 2000@12. Row 10, November, must be empty and not show a zero.
        QCOMPARE(modell->index(11, 6).data().toString(), QStringLiteral("2.000,00"));
        QCOMPARE(modell->index(10, 6).data().toString(), QString());
        // The JSON gives the amount as a whole number of cents: 4884183 stands for 48.841,83.
        QCOMPARE(json[QStringLiteral("zinsbindung")]
                     .toObject()[QStringLiteral("restschuld")]
                     .toInteger(),
                 4884183);

        // The yearly view, and back.
        Element<QCheckBox>("Chk_Jahresuebersicht")->setChecked(true);
        // 109 months from January 2008 reach into January 2017, which makes nine full years and
        // one begun, so ten rows. The model pointer was taken before the switch, so the view must
        // change the content of this same model and not get another one.
        QCOMPARE(modell->rowCount(), 10);
        QCOMPARE(modell->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Jahr"));
        QCOMPARE(modell->index(8, 1).data().toString(), QStringLiteral("11.706,44"));
        QCOMPARE(modell->index(8, 4).data().toString(), QStringLiteral("11.448,55"));
        QCOMPARE(modell->index(8, 5).data().toString(), QStringLiteral("10,43"));
        Element<QCheckBox>("Chk_Jahresuebersicht")->setChecked(false);
        QCOMPARE(modell->rowCount(), 109);
    }

    // Checks both ways to have the rate worked out. The 2 % Tilgung gives 583,33 a month, which is
    // 7.000 a year on 100.000, so the other 5 % are the interest.
    void rateKnoepfe() {
        OeffneFinanzierung();
        TippeIn(Element("Edt_Tilgungssatz"), QStringLiteral("2"));
        Klicke("Btn_RateAusTilgungssatz");
        QCOMPARE(Text("Edt_Rueckzahlung"), QStringLiteral("583,33"));

        TippeIn(Element("Edt_Laufzeit"), QStringLiteral("10"));
        Klicke("Btn_RateFuerLaufzeit");
        Klicke("Btn_Berechne");
        // Ten years are 120 monthly rates. The plan may be shorter but must not run over, as it
        // would if the computed rate were slightly too small.
        QVERIFY(Element<QTableView>("Grd_Rueckzahlungsplan")->model()->rowCount() <= 120);
    }

    // A bad entry is refused with a box naming it, and nothing is calculated.
    void falscheEingabenAendernNichts_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("meldung");
        // An empty field name sends the value to the table of special repayments instead of an
        // input field. The message counts rows from 1, so table row 0 is reported as Zeile 1.
        QTest::newRow("Sondertilgung") << ""
                                       << "13.2008"
                                       << "Sondertilgungen, Zeile 1";
        QTest::newRow("Anschluss ohne Zinsbindung") << "Edt_Anschlusszins"
                                                    << "4"
                                                    << "„Anschlusszins [%]“ gilt nur zusammen "
                                                       "mit „Zinsbindung [Jahre]“";
        QTest::newRow("Forward-Zins allein")
            << "Edt_ForwardZins"
            << "4"
            << "Ein Forward-Darlehen braucht „Forward-Zins [%]“, „Aufschlag [%-Punkte/Monat]“ "
               "und „Forward abgeschlossen im“";
        // The fee is as large as the starting loan of 100.000, which leaves nothing of the payout.
        QTest::newRow("Kosten übersteigen die Auszahlung")
            << "Edt_Bearbeitungsentgelt"
            << "100000"
            << "Die Kosten übersteigen die Auszahlung";
    }
    // Calculates once with good inputs, remembers the Dauer, then adds the bad entry and
    // calculates again. The refusal must show in the box, and the old result must still stand.
    void falscheEingabenAendernNichts() {
        QFETCH(QString, feld);
        QFETCH(QString, wert);
        QFETCH(QString, meldung);
        OeffneFinanzierung();
        Klicke("Btn_Berechne");
        const QString vorher = Text("Edt_Dauer");
        if (feld.isEmpty()) {
            Klicke("Btn_Hinzufuegen");
            auto* tabelle = Element<QTableWidget>("Grd_Sondertilgungen");
            // Both cells must already hold an item after the click on Btn_Hinzufuegen, because
            // item() returns null for a cell without one.
            tabelle->item(0, 0)->setText(wert);
            tabelle->item(0, 1)->setText(QStringLiteral("1000"));
        } else {
            TippeIn(Element(feld.toLatin1().constData()), wert);
        }
        // This valid change would alter the Dauer if the second calculation went through. Without
        // it the last comparison would hold even when the bad entry was ignored.
        TippeIn(Element("Edt_Rueckzahlung"), QStringLiteral("2000"));
        // Has to be set up before the click: a modal box can hold the click until it is closed,
        // and then no later line of the test would run.
        const auto box = SchliesseNaechstesModal();
        Klicke("Btn_Berechne");
        QTRY_VERIFY(box->gesehen);
        QCOMPARE(box->titel, QStringLiteral("Fehler"));
        QVERIFY2(box->text.contains(meldung), qPrintable(box->text));
        QCOMPARE(Text("Edt_Dauer"), vorher);
    }

    // One table of texts through the three readers of a month and an amount:
    // the panel's table, the command line and a scenario file agree on each.
    void sondertilgungWieKommandozeile_data() {
        QTest::addColumn<QString>("monat");
        QTest::addColumn<QString>("betrag");
        QTest::addColumn<double>("euro");  // 0: refused
        QTest::newRow("Monat") << "12.2030"
                               << "1000" << 1000.0;
        QTest::newRow("einstelliger Monat") << "1.2030"
                                            << "1000" << 1000.0;
        // The refused rows hold texts that a lenient number parser might take, such as a sign or
        // blanks around the digits; a month must be digits, a point and digits.
        QTest::newRow("Minus im Jahr") << "12.-0"
                                       << "1000" << 0.0;
        QTest::newRow("Leerzeichen im Jahr") << "12. 203"
                                             << "1000" << 0.0;
        QTest::newRow("Leerzeichen im Monat") << "1 .2030"
                                              << "1000" << 0.0;
        QTest::newRow("Leerzeichen außen") << " 12.2030 "
                                           << "1000" << 0.0;
        QTest::newRow("Plus") << "+1.2030"
                              << "1000" << 0.0;
        QTest::newRow("Monat 13") << "13.2030"
                                  << "1000" << 0.0;
        // A single point is read as the decimal sign, so 12.5 is twelve and a half, the same
        // amount as 12,50 in the next row.
        QTest::newRow("Punkt als Komma") << "12.2030"
                                         << "12.5" << 12.5;
        QTest::newRow("Komma") << "12.2030"
                               << "12,50" << 12.5;
        // Refused rather than rounded to 1,23 or read as 1234.
        QTest::newRow("drei Dezimalen") << "12.2030"
                                        << "1,234" << 0.0;
    }
    void sondertilgungWieKommandozeile() {
        QFETCH(QString, monat);
        QFETCH(QString, betrag);
        QFETCH(double, euro);
        // The amount doubles as the verdict: a row with 0 must be refused by each of the three
        // readers.
        const bool gilt = euro > 0.0;

        QProcess cli;
        // The text goes in as one argument, for example 12.2030=1000. QProcess starts the program
        // without a shell, so the blanks in some rows arrive as they are.
        cli.start(QStringLiteral(VANTOR_CLI_PFAD),
                  {QStringLiteral("--sondertilgung"), monat + u'=' + betrag});
        QVERIFY(cli.waitForFinished(10000));
        QCOMPARE(cli.exitCode() == 0, gilt);

        // Month and amount are both written as JSON strings, so the reader gets the very text of
        // the row; 12,50 would not even be a JSON number. The rows hold no quotes or backslashes,
        // so nothing has to be escaped.
        const std::string szenario = "{\"vantor\": 1, \"sondertilgungen\": [{\"monat\": \"" +
                                     monat.toStdString() + "\", \"betrag\": \"" +
                                     betrag.toStdString() + "\"}]}";
        QCOMPARE(static_cast<bool>(vantor::LeseSzenario(szenario, vantor::Eingaben{})), gilt);

        OeffneFinanzierung();
        Klicke("Btn_Hinzufuegen");
        auto* tabelle = Element<QTableWidget>("Grd_Sondertilgungen");
        tabelle->item(0, 0)->setText(monat);
        tabelle->item(0, 1)->setText(betrag);
        // The panel is asked directly and not through Btn_Berechne, so a refusal comes back as a
        // false result and no box has to be closed.
        const auto ergebnis = Element<Finanzierungspanel>("GB_Finanzierung")->Ergaenze({});
        QCOMPARE(static_cast<bool>(ergebnis), gilt);
        if (gilt) {
            QCOMPARE(ergebnis->sondertilgungen.size(), std::size_t{1});
            QCOMPARE(ergebnis->sondertilgungen[0].betrag, euro);
        }
    }

    // One table of refused combinations through the three readers: the
    // command line names options, a scenario its keys (an input without a
    // key comes from the basis and is named by its option), the window its
    // labels. Inputs are written as the command line takes them.
    void kombinationWieKommandozeile_data() {
        QTest::addColumn<QStringList>("eingaben");  // "Feldname=Wert"
        QTest::addColumn<QString>("kommandozeile");
        QTest::addColumn<QString>("szenario");
        QTest::addColumn<QString>("fenster");  // empty: the window takes them
        QTest::newRow("Anschlusszins ohne Zinsbindung")
            << QStringList{"Anschlusszins=4"} << "--anschlusszins braucht --zinsbindung"
            << "„anschlusszins“ braucht „zinsbindung“"
            << "„Anschlusszins [%]“ gilt nur zusammen mit „Zinsbindung [Jahre]“.";
        QTest::newRow("Anschlussrate ohne Zinsbindung")
            << QStringList{"Anschlussrate=500"} << "--anschlussrate braucht --zinsbindung"
            << "„anschlussrate“ braucht „zinsbindung“"
            << "„Anschlussrate [€]“ gilt nur zusammen mit „Zinsbindung [Jahre]“.";
        QTest::newRow("Anschlusstilgung ohne Zinsbindung")
            << QStringList{"Anschlusstilgung=2"} << "--anschlusstilgung braucht --zinsbindung"
            << "„anschlusstilgung“ braucht „zinsbindung“"
            << "„Anschlusstilgung [%]“ gilt nur zusammen mit „Zinsbindung [Jahre]“.";
        // The Zinsbindung is given here so that the rule requiring it is met and only the mutual
        // exclusion can be reported. The two Laufzeit rows below do the same.
        QTest::newRow("Anschlussrate und Anschlusstilgung")
            << QStringList{"Zinsbindung=10", "Anschlussrate=500", "Anschlusstilgung=2"}
            << "--anschlussrate und --anschlusstilgung schließen einander aus"
            << "„anschlussrate“ und „anschlusstilgung“ schließen einander aus"
            << "„Anschlussrate [€]“ und „Anschlusstilgung [%]“ schließen einander aus; bitte "
               "nur eines ausfüllen.";
        QTest::newRow("Laufzeit und Anschlussrate")
            << QStringList{"Laufzeit=20", "Zinsbindung=10", "Anschlussrate=500"}
            << "--laufzeit und --anschlussrate schließen einander aus"
            << "„laufzeit“ und „anschlussrate“ schließen einander aus"
            << "„Laufzeit [Jahre]“ und „Anschlussrate [€]“ schließen einander aus; bitte nur "
               "eines ausfüllen.";
        QTest::newRow("Laufzeit und Anschlusstilgung")
            << QStringList{"Laufzeit=20", "Zinsbindung=10", "Anschlusstilgung=2"}
            << "--laufzeit und --anschlusstilgung schließen einander aus"
            << "„laufzeit“ und „anschlusstilgung“ schließen einander aus"
            << "„Laufzeit [Jahre]“ und „Anschlusstilgung [%]“ schließen einander aus; bitte "
               "nur eines ausfüllen.";
        // Each gives the rate the plan uses: one of them at a time.
        QTest::newRow("Tilgungssatz und Laufzeit")
            << QStringList{"Tilgungssatz=2", "Laufzeit=20"}
            << "--tilgung und --laufzeit schließen einander aus"
            << "„tilgung“ und „laufzeit“ schließen einander aus"
            << "„Tilgungssatz [%]“ und „Laufzeit [Jahre]“ schließen einander aus; bitte nur "
               "eines ausfüllen.";
        // The counterpart to the refusals: three empty messages mean that the program ends with 0,
        // the scenario is read and the window reports no reason.
        QTest::newRow("erlaubt") << QStringList{"Zinsbindung=10", "Anschlusszins=4",
                                                "Anschlusstilgung=2"}
                                 << ""
                                 << ""
                                 << "";
    }
    // Builds three inputs side by side from the same list, an argument list, a piece of JSON and
    // the typed fields, and then compares the exact wording of each refusal.
    void kombinationWieKommandozeile() {
        QFETCH(QStringList, eingaben);
        QFETCH(QString, kommandozeile);
        QFETCH(QString, szenario);
        QFETCH(QString, fenster);
        // The names serve twice, as keys here and behind "Edt_" as the object names of the fields.
        // A new name in the rows needs an entry here, since at() throws for an unknown one.
        const std::map<QString, vantor::Feld> felder{
            {"Tilgungssatz", vantor::Feld::Tilgungssatz},
            {"Laufzeit", vantor::Feld::Laufzeit},
            {"Zinsbindung", vantor::Feld::Zinsbindung},
            {"Anschlusszins", vantor::Feld::Anschlusszins},
            {"Anschlussrate", vantor::Feld::Anschlussrate},
            {"Anschlusstilgung", vantor::Feld::Anschlusstilgung},
        };
        QStringList argumente;
        std::string schluessel;
        vantor::Eingaben basis;
        OeffneFinanzierung();
        for (const QString& eingabe : eingaben) {
            // Splits at the first equals sign: Zinsbindung=10 gives the name Zinsbindung and the
            // value 10.
            const QString name = eingabe.section(u'=', 0, 0);
            const QString wert = eingabe.section(u'=', 1);
            const vantor::Feldangaben& angaben = vantor::Angaben(felder.at(name));
            // The option is passed with its length, so the conversion does not depend on a
            // terminating zero.
            argumente << QString::fromUtf8(angaben.option.data(),
                                           static_cast<qsizetype>(angaben.option.size()))
                      << wert;
            // An input without a scenario key is set in the basis handed to LeseSzenario, so that
            // it still meets the keys read from the text and the combination can be refused.
            if (angaben.schluessel.empty()) {
                angaben.zugriff.setze(basis, wert.toDouble());
            } else {
                // Years go into the JSON as a bare number such as 20, other kinds as a quoted
                // string such as "500". Each piece starts with a comma because it follows the
                // "vantor": 1 entry.
                const bool jahre = angaben.art == vantor::Feldart::Jahre;
                schluessel += ", \"" + std::string(angaben.schluessel) + "\": " +
                              (jahre ? wert.toStdString() : "\"" + wert.toStdString() + "\"");
            }
            TippeIn(Element(("Edt_" + name).toLatin1().constData()), wert);
        }

        QProcess cli;
        cli.start(QStringLiteral(VANTOR_CLI_PFAD), argumente);
        QVERIFY(cli.waitForFinished(10000));
        // The prefix and the closing full stop are added here, so the rows hold the bare sentence.
        // In the allowed case the error output must be entirely empty.
        QCOMPARE(QString::fromUtf8(cli.readAllStandardError()),
                 kommandozeile.isEmpty() ? QString() : "vantor-cli: " + kommandozeile + ".\n");
        // A refused combination must end with exactly 2, not just with some code other than 0.
        QCOMPARE(cli.exitCode(), kommandozeile.isEmpty() ? 0 : 2);

        const vantor::Szenarioergebnis gelesen =
            vantor::LeseSzenario("{\"vantor\": 1" + schluessel + "}", basis);
        QCOMPARE(QString::fromStdString(gelesen.Grund()), szenario);
        QCOMPARE(static_cast<bool>(gelesen), szenario.isEmpty());

        // The window's texts are compared as they stand in the rows, which is why those already
        // end with a full stop.
        QCOMPARE(fenster_->Eingegeben().Grund(), fenster);
    }

    // The grant's month through the three readers: the panel's field, the
    // command line and a scenario file agree on each text.
    void zuschussmonatWieKommandozeile_data() {
        QTest::addColumn<QString>("monat");
        QTest::addColumn<int>("jahr");  // 0: refused
        QTest::newRow("Monat") << "12.2030" << 2030;
        QTest::newRow("einstelliger Monat") << "1.2031" << 2031;
        QTest::newRow("Minus im Jahr") << "12.-0" << 0;
        QTest::newRow("Leerzeichen im Jahr") << "12. 203" << 0;
        QTest::newRow("Leerzeichen im Monat") << "1 .2030" << 0;
        QTest::newRow("Leerzeichen außen") << " 12.2030 " << 0;
        QTest::newRow("Plus") << "+1.2030" << 0;
        QTest::newRow("Monat 13") << "13.2030" << 0;
        // The comma is accepted in amounts but not between month and year.
        QTest::newRow("Komma") << "12,2030" << 0;
    }
    void zuschussmonatWieKommandozeile() {
        QFETCH(QString, monat);
        QFETCH(int, jahr);
        // The expected year doubles as the verdict, with 0 for a refused text.
        const bool gilt = jahr > 0;

        QProcess cli;
        cli.start(QStringLiteral(VANTOR_CLI_PFAD),
                  {QStringLiteral("--zuschuss"), monat + QStringLiteral("=1000")});
        QVERIFY(cli.waitForFinished(10000));
        QCOMPARE(cli.exitCode() == 0, gilt);

        const std::string szenario = "{\"vantor\": 1, \"zuschuss\": {\"monat\": \"" +
                                     monat.toStdString() + "\", \"betrag\": \"1000\"}}";
        QCOMPARE(static_cast<bool>(vantor::LeseSzenario(szenario, vantor::Eingaben{})), gilt);

        OeffneFinanzierung();
        TippeIn(Element("Edt_Tilgungszuschuss"), QStringLiteral("1000"));
        // Set directly and not typed: setText is not filtered by a validator, so blanks and signs
        // reach the reader exactly as the row has them.
        Element<QLineEdit>("Edt_ZuschussMonat")->setText(monat);
        const DVantor::Eingegebenes eingegeben = fenster_->Eingegeben();
        QCOMPARE(static_cast<bool>(eingegeben), gilt);
        if (gilt) {
            QVERIFY(eingegeben->zuschuss.has_value());
            QCOMPARE(eingegeben->zuschuss->jahr, jahr);
            QCOMPARE(eingegeben->zuschuss->betrag, 1000.0);
        }
    }

    // The costs of the worked example, as the command line has them; the
    // fields and figures are named by their labels.
    void kostenUndEffektivzinsNachPAngV() {
        // Calculates the same loan without and with costs, checks the accessible names, then sends
        // the inputs through the window and back.
        OeffneFinanzierung();
        TippeIn(Element("Edt_Vantorsumme"), QStringLiteral("200000"));
        TippeIn(Element("Edt_Nominalzins"), QStringLiteral("3,5"));
        Element<QAbstractButton>("RG_WertstellungZins_0")->click();
        Element<QAbstractButton>("RG_Rueckzahlungstag_1")->click();
        TippeIn(Element("Edt_Tilgungssatz"), QStringLiteral("2"));
        Klicke("Btn_RateAusTilgungssatz");
        Klicke("Btn_Berechne");
        QCOMPARE(Text("Edt_EffektivzinsPAngV"), QStringLiteral("3,56"));
        QCOMPARE(Text("Edt_GesamtbetragPAngV"), QStringLiteral("318.394,80"));

        TippeIn(Element("Edt_Disagio"), QStringLiteral("2"));
        TippeIn(Element("Edt_Bearbeitungsentgelt"), QStringLiteral("500"));
        TippeIn(Element("Edt_Kontofuehrung"), QStringLiteral("5"));
        Klicke("Btn_Berechne");
        QCOMPARE(Text("Edt_EffektivzinsPAngV"), QStringLiteral("3,80"));
        // The sum grows by 1.740, which is the monthly 5 for 348 months. Disagio and
        // Bearbeitungsentgelt add nothing to it and show only in the Effektivzins, which rises
        // from 3,56 to 3,80.
        QCOMPARE(Text("Edt_GesamtbetragPAngV"), QStringLiteral("320.134,80"));

        const std::pair<const char*, const char*> namen[] = {
            {"Edt_Bearbeitungsentgelt", "Bearbeitungsentgelt [€]"},
            {"Edt_Disagio", "Disagio [%]"},
            {"Edt_Kontofuehrung", "Kontoführung [€/Monat]"},
            {"Edt_EffektivzinsPAngV", "Effektivzins (PAngV) [%]"},
            {"Edt_GesamtbetragPAngV", "Gesamtbetrag (PAngV) [€]"},
        };
        for (const auto& [feld, name] : namen) {
            // Reads the name that assistive software gets for each field. The interface can be
            // null, hence the check before its use.
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(Element(feld));
            QVERIFY(zugang != nullptr);
            QCOMPARE(zugang->text(QAccessible::Name), QString::fromUtf8(name));
        }

        // The costs go with the inputs into scenarios and settings, and come back.
        vantor::Eingaben eingaben = (*fenster_->Eingegeben());
        QCOMPARE(eingaben.disagio, std::optional(2.0));
        QCOMPARE(eingaben.bearbeitungsentgelt, std::optional(500.0));
        QCOMPARE(eingaben.kontofuehrung, std::optional(5.0));
        // No value and zero are different inputs: the Disagio without a value must leave its field
        // empty, while a Kontoführung of 0 must show as 0,00.
        eingaben.disagio.reset();
        eingaben.kontofuehrung = 0.0;
        fenster_->SetzeEingaben(eingaben);
        QCOMPARE(Text("Edt_Disagio"), QString());
        QCOMPARE(Text("Edt_Kontofuehrung"), QStringLiteral("0,00"));
        // Setting inputs must also clear the old result, which no longer belongs to them.
        QCOMPARE(Text("Edt_EffektivzinsPAngV"), QString());
        // Reading the fields back must give an equal set of inputs, so the zero stays a value and
        // the missing one stays missing.
        QCOMPARE(*fenster_->Eingegeben(), eingaben);

        // A plan not repaid within 100 years has no figure.
        TippeIn(Element("Edt_Rueckzahlung"), QStringLiteral("600"));
        // Interest in the first month is 200.000 * 3,5 % / 12 = 583,33, so a rate of 600 repays
        // only 16,67 of the loan. At that pace the plan needs roughly 1.230 months, more than the
        // 1.200 of 100 years.
        Klicke("Btn_Berechne");
        QCOMPARE(Text("Edt_EffektivzinsPAngV"), QString());
        QCOMPARE(Text("Edt_GesamtbetragPAngV"), QString());
    }

    // The end of the Zinsbindung gets a marker of its own colour; without one
    // not a pixel of it is drawn.
    void markeAmEndeDerZinsbindung() {
        vantor::Eingaben eingaben;
        eingaben.zinsbindungJahre = 5;
        const vantor::Tilgungsplan plan = vantor::BerechneTilgungsplan(eingaben);
        const QSize flaeche(Diagrammbreite(plan.zeilen, QFontMetrics(QApplication::font())), 300);
        // Draws the same plan on the same area each time; only the month of the marker changes,
        // and 0 asks for none.
        auto male = [&](int zinsbindung) {
            QImage bild(flaeche, QImage::Format_RGB32);
            QPainter painter(&bild);
            ZeichneDiagramm(
                painter,
                Diagramm{plan.zeilen, vantor::Reihe::Saldo, flaeche, 1e7, 1e7 / 266, Qt::white,
                         &vantor::Regionaleinstellungen::Deutsch(), zinsbindung});
            return bild;
        };
        // The marker of month 60 is expected at 48 pixels from the left plus 4 pixels for each
        // month, so at x = 288.
        const int x = 48 + 4 * 60;
        const QImage mit = male(60);
        QCOMPARE(mit.pixel(x, 200), kZinsbindungsfarbe);
        const QImage ohne = male(0);
        // The whole column is searched, because a remnant of the line could lie at another height
        // than the one pixel checked above.
        for (int y = 0; y < ohne.height(); ++y) {
            QVERIFY(ohne.pixel(x, y) != kZinsbindungsfarbe);
        }
    }

    // A plan that ends a few months after its Zinsbindung leaves no room
    // right of the marker: its label stands left of it, whole, however wide
    // the area.
    void markeNieAbgeschnitten() {
        vantor::Eingaben eingaben;
        eingaben.zinsbindungJahre = 5;
        eingaben.rueckzahlung = 1870.0;
        const vantor::Tilgungsplan plan = vantor::BerechneTilgungsplan(eingaben);
        // Guards the setup: with 61 to 69 months at 4 pixels each, at most 36 pixels of plan lie
        // right of the marker. If changed defaults made the plan longer, the test would no longer
        // cover the narrow case.
        QVERIFY(plan.Monate() > 60 && plan.Monate() < 70);
        const int breite = Diagrammbreite(plan.zeilen, QFontMetrics(QApplication::font()));
        const int x = 48 + 4 * 60;
        // Pixels of the marker's colour left and right of its line: its label.
        auto zaehle = [&](int flaechenbreite) {
            const QSize flaeche(flaechenbreite, 300);
            QImage bild(flaeche, QImage::Format_RGB32);
            QPainter painter(&bild);
            // The label is drawn in the same font that was used to measure the width of the area.
            painter.setFont(QApplication::font());
            ZeichneDiagramm(painter,
                            Diagramm{plan.zeilen, vantor::Reihe::Saldo, flaeche, 1e7, 1e7 / 266,
                                     Qt::white, &vantor::Regionaleinstellungen::Deutsch(), 60});
            std::pair<int, int> links_rechts{0, 0};
            for (int y = 0; y < bild.height(); ++y) {
                for (int i = 0; i < bild.width(); ++i) {
                    // The label's blue, smoothed into the white box or not.
                    const QRgb p = bild.pixel(i, y);
                    // White, grey and black have equal red and blue parts and are not counted; the
                    // margin of 30 still takes in the smoothed edges of the letters. The column of
                    // the marker line itself is left out.
                    if (qBlue(p) > qRed(p) + 30 && i != x) {
                        (i < x ? links_rechts.first : links_rechts.second) += 1;
                    }
                }
            }
            return links_rechts;
        };
        const auto eng = zaehle(breite);
        const auto weit = zaehle(breite + 200);
        // More than 100 pixels on the left show that the label was really drawn, so the zero on
        // the right cannot come from a missing label.
        QVERIFY(eng.first > 100);
        QCOMPARE(eng.second, 0);
        // With 200 pixels more room both counts must stay the same: a label cut off in the narrow
        // area would have fewer pixels there, and one that moved to the right would change sides.
        QCOMPARE(weit, eng);
    }
};

// Supplies main() with the application object that widgets and fonts need. As the class with
// Q_OBJECT stands in a .cpp file, its moc output has to be included after it.
QTEST_MAIN(FinanzierungsTest)
#include "FinanzierungsTest.moc"
