// The Vorhaben dialog: its figures are the command line's for the same
// scenario, and a wrong input is named without losing anything.
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "../hilfen/GuiTestfall.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Szenario.h"
#include "rechnung/Zahlformat.h"
#include "ui/dokument/Finanzierungsdokument.h"
#include "ui/export/Dokumentbericht.h"
#include "ui/vorhaben/DVorhaben.h"

namespace {

// The couple's house in Nordrhein-Westfalen with a bank and a KfW loan.
constexpr const char* kHaus = R"({ "vantor": 3, "darlehen": [
  { "bezeichnung": "Bank", "summe": "300000.00", "zins": "3.6000", "wertstellung": "monat",
    "tilgung": "2.0000", "tag": "ultimo", "beginn": "01.2027", "disagio": "1.00" },
  { "bezeichnung": "KfW", "summe": "100000.00", "zins": "2.5000", "wertstellung": "monat",
    "tilgung": "2.0000", "tag": "ultimo", "beginn": "01.2027", "tilgungsfrei": 2 } ],
  "vorhaben": { "kaufpreis": "480000.00", "bundesland": "NW", "makler": "3.5700",
    "notar_auslagen": "120.00", "eigenkapital": "100000.00", "einkommen": "4500.00",
    "weitere_einnahmen": "250.00", "kinder": 1, "wohnnebenkosten": "350.00" } })";

// Turns a JSON amount in whole cents into the German text the dialog shows: 43493840 gives
// "434.938,40". It takes the signed type because deckung is below zero when money is missing. A
// key that is absent reads as 0 here, since toInteger() falls back to its default.
QString Betrag(const QJsonValue& cent) {
    return QString::fromStdString(
        vantor::VorzeichenbetragAlsText(static_cast<vantor::Vorzeichenbetrag>(cent.toInteger()),
                                        vantor::Regionaleinstellungen::Deutsch()));
}

}  // namespace

// Fills a fresh document from kHaus before a test and opens DVorhaben on it as a local variable.
// The expected figures come either from a run of the command line on the same JSON or from fixed
// amounts that follow from kHaus, so changing that scenario changes the amounts in the last two
// tests.
class VorhabenTest : public vantor::testhilfen::GuiTestfall {
    Q_OBJECT

  private:
    // QVERIFY2 returns from this function when the JSON is refused, so inhalt is dereferenced only
    // after it was read successfully.
    void VorJedemTest() override {
        const auto inhalt = vantor::LeseSzenarioinhalt(kHaus, vantor::Eingaben{});
        QVERIFY2(static_cast<bool>(inhalt), inhalt.Grund().c_str());
        dokument_ = std::make_unique<Finanzierungsdokument>(vantor::Eingaben{});
        dokument_->SetzeDarlehen(inhalt->darlehen);
        dokument_->SetzeVorhaben(inhalt->vorhaben);
        // Has to follow the two setters: falscheEingabeWirdGenannt expects Geaendert() to be false
        // on a document that nothing but this setup has filled.
        dokument_->UebernimmPfad(QString());
    }
    // The dialogs write into this document but are locals of the test functions, so they are gone
    // before it is released.
    void NachJedemTest() override { dokument_.reset(); }

    // The label's object name is "Wert_" plus the JSON key, so one string finds a figure both in
    // the dialog and in the command line's output. A label that isn't there gives "(fehlt)", which
    // makes the comparison fail with a readable text instead of dereferencing null.
    QString Wert(const DVorhaben& dialog, const QString& schluessel) const {
        const auto* wert = dialog.findChild<QLabel*>(QStringLiteral("Wert_") + schluessel);
        return wert != nullptr ? wert->text() : QStringLiteral("(fehlt)");
    }

    std::unique_ptr<Finanzierungsdokument> dokument_;

  private slots:
    void zahlenWieDieKommandozeile() {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("haus.vantor"));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(kHaus);
        // Closing flushes the buffered text to disk; the process started next has to find the
        // complete scenario.
        datei.close();
        QProcess cli;
        cli.start(QStringLiteral(VANTOR_CLI_PFAD), {"--szenario", pfad, "--format", "json"});
        // False after 30 seconds, and also when the program could not be started, so a wrong path
        // ends the test here.
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        const QJsonObject json = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
        const QJsonObject vorhaben = json.value("vorhaben").toObject();
        const QJsonObject haushalt = json.value("haushalt").toObject();
        // toObject() gives an empty object for a missing key or broken JSON. Stopping here keeps
        // the comparisons below from running against default zeros.
        QVERIFY(!vorhaben.isEmpty() && !haushalt.isEmpty());

        DVorhaben dialog(*dokument_, vantor::Regionaleinstellungen::Deutsch(), nullptr);
        dialog.show();
        for (const char* schluessel :
             {"grunderwerbsteuer", "notar", "grundbuch", "makler", "nebenkosten", "gesamtkosten",
              "bedarf", "auszahlungen", "deckung"}) {
            QCOMPARE(Wert(dialog, schluessel), Betrag(vorhaben.value(schluessel)));
        }
        // A percentage, not cents, so Betrag() doesn't fit. QString::number writes a point
        // whatever the locale, and the replacement makes it a comma: 82.5 becomes "82,50".
        QCOMPARE(Wert(dialog, "beleihungsauslauf"),
                 QString::number(vorhaben.value("beleihungsauslauf").toDouble(), 'f', 2)
                     .replace('.', ','));
        for (const char* schluessel : {"einnahmen", "lebenshaltung", "ueberschuss", "tragbare_rate",
                                       "hoechste_belastung", "max_darlehen", "max_kaufpreis"}) {
            QCOMPARE(Wert(dialog, schluessel), Betrag(haushalt.value(schluessel)));
        }
        QCOMPARE(Wert(dialog, "hoechste_belastung_monat"),
                 haushalt.value("hoechste_belastung_monat").toString());
        const auto* urteil = dialog.findChild<QLabel*>(QStringLiteral("Lbl_Urteil"));
        // Compares two truth values, so the label must begin with "Tragbar" exactly when the JSON
        // says tragbar, and must not when it doesn't.
        QCOMPARE(urteil->text().startsWith(QStringLiteral("Tragbar")),
                 haushalt.value("tragbar").toBool());

        const auto* tabelle = dialog.findChild<QTableWidget*>(QStringLiteral("Tab_Gebuehren"));
        const QJsonArray posten = vorhaben.value("posten").toArray();
        // Equal counts first: the loop runs over the table's rows and uses the same index for the
        // JSON array.
        QCOMPARE(tabelle->rowCount(), posten.size());
        for (int i = 0; i < tabelle->rowCount(); ++i) {
            const QJsonObject p = posten.at(i).toObject();
            // Only the beginning has to match, so the cell may carry more text after the name.
            // Column 2 is not compared.
            QVERIFY(tabelle->item(i, 0)->text().startsWith(p.value("name").toString()));
            QCOMPARE(tabelle->item(i, 1)->text(), p.value("kv").toString());
            QCOMPARE(tabelle->item(i, 3)->text(), Betrag(p.value("wert")));
            QCOMPARE(tabelle->item(i, 4)->text(), Betrag(p.value("gebuehr")));
        }
        const auto* luecke = dialog.findChild<QLabel*>(QStringLiteral("Lbl_Finanzierungsluecke"));
        // The command line reports a shortfall as a negative deckung, while the label states it as
        // a positive amount, hence the minus: -3793840 becomes "37.938,40".
        QCOMPARE(luecke->text(), QStringLiteral("Finanzierungslücke: %1 €")
                                     .arg(Betrag(-vorhaben.value("deckung").toInteger())));
    }

    // "OK" with a wrong value names the field and keeps everything typed.
    void falscheEingabeWirdGenannt() {
        // A copy by value, so it still holds the old inputs if the click changes the document.
        const vantor::Vorhaben vorher = dokument_->Vorhaben();
        DVorhaben dialog(*dokument_, vantor::Regionaleinstellungen::Deutsch(), nullptr);
        dialog.show();
        auto* makler = dialog.findChild<QLineEdit*>(QStringLiteral("Edt_Makler"));
        makler->setText(QStringLiteral("12"));
        // Must be armed before the click: a modal message box blocks inside click() until
        // something closes it. The returned record is read only afterwards.
        const auto meldung = SchliesseNaechstesModal();
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(meldung->gesehen);
        QCOMPARE(meldung->titel, QStringLiteral("Fehler"));
        QVERIFY2(meldung->text.startsWith(QStringLiteral("Makler [%]: erwartet")),
                 qPrintable(meldung->text));
        // The refused OK leaves the dialog open with the typed text in its field, and the document
        // neither altered nor marked as changed.
        QVERIFY(dialog.isVisible());
        QCOMPARE(makler->text(), QStringLiteral("12"));
        QVERIFY(dokument_->Vorhaben() == vorher);
        QVERIFY(!dokument_->Geaendert());
    }

    void okSchreibtInsDokument() {
        DVorhaben dialog(*dokument_, vantor::Regionaleinstellungen::Deutsch(), nullptr);
        dialog.show();
        dialog.findChild<QLineEdit*>(QStringLiteral("Edt_Eigenkapital"))->setText("150000,00");
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!dialog.isVisible());
        // The field takes German notation and the document keeps cents: "150000,00" is 15'000'000.
        QCOMPARE(dokument_->Vorhaben().eigenkapital, vantor::Betrag{15'000'000});
        QVERIFY(dokument_->Geaendert());
        // The plan on show no longer belongs to the inputs.
        QVERIFY(dokument_->Berechne().art == Finanzierungsdokument::Rueckmeldung::Art::Keine);
        // deckung is optional, so it is checked before the next line dereferences it.
        QVERIFY(dokument_->Stand()->vorhaben.deckung.has_value());
        // Own capital rises by 50.000,00, so the need falls from 434.938,40 to 384.938,40. The
        // loans pay out 397.000,00 (300.000,00 less 1 % disagio, plus 100.000,00), which leaves
        // 12.061,60 over, a positive deckung.
        QCOMPARE(dokument_->Stand()->vorhaben.deckung->deckung,
                 vantor::Vorzeichenbetrag{1'206'160});
    }

    // The report lists the Vorhaben's figures after the plan's, the gap last.
    void berichtMitVorhaben() {
        QVERIFY(dokument_->Berechne().art == Finanzierungsdokument::Rueckmeldung::Art::Keine);
        const Bericht bericht =
            DokumentAlsBericht(*dokument_, vantor::Regionaleinstellungen::Deutsch());
        // Price 480.000,00 plus 54.938,40 of additional costs, less 100.000,00 of own capital.
        QVERIFY(bericht.ergebnisse.contains(
            qMakePair(QStringLiteral("Finanzierungsbedarf [€]"), QStringLiteral("434.938,40"))));
        QVERIFY(bericht.ergebnisse.contains(
            qMakePair(QStringLiteral("Maximales Darlehen [€]"), QStringLiteral("356.251,00"))));
        // 434.938,40 needed less 397.000,00 paid out. In this list the euro sign belongs to the
        // value; in the overview below it stands in the label, so the two pairs differ on purpose.
        QCOMPARE(bericht.ergebnisse.last(),
                 qMakePair(QStringLiteral("Finanzierungslücke"), QStringLiteral("37.938,40 €")));
        // The first page says it too, the gap as an amount.
        QVERIFY(bericht.uebersicht.has_value());
        QVERIFY(bericht.uebersicht->vorhaben.contains(
            qMakePair(QStringLiteral("Finanzierungsbedarf [€]"), QStringLiteral("434.938,40"))));
        QVERIFY(bericht.uebersicht->vorhaben.contains(
            qMakePair(QStringLiteral("Finanzierungslücke [€]"), QStringLiteral("37.938,40"))));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(VorhabenTest)
#include "VorhabenTest.moc"
