// The "Zinsrisiko" view: its tables are the command line's for the same
// scenario, its chart shows the bars and the tragbare Rate, and a wrong
// input is named without changing what the document asks.
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "../hilfen/GuiTestfall.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Szenario.h"
#include "rechnung/Zahlformat.h"
#include "ui/dokument/Finanzierungsdokument.h"
#include "ui/zinsrisiko/DZinsrisiko.h"

namespace {

// A bank loan fixed for 10 years and a KfW loan for 15, and a household
// that carries 2.100,00 € a month (35 % of 6.000,00 €).
constexpr const char* kZweiDarlehen = R"({ "vantor": 3, "darlehen": [
  { "bezeichnung": "Bank", "summe": "300000.00", "zins": "3.6000", "wertstellung": "monat",
    "tilgung": "2.0000", "tag": "ultimo", "beginn": "01.2027", "zinsbindung": 10,
    "kontofuehrung": "4.50" },
  { "bezeichnung": "KfW", "summe": "100000.00", "zins": "2.5000", "wertstellung": "monat",
    "tilgung": "2.0000", "tag": "ultimo", "beginn": "01.2027", "zinsbindung": 15 } ],
  "vorhaben": { "einkommen": "6000.00" } })";

// Turns whole cents from the JSON into German text, so 210000 reads "2.100,00". A missing key
// counts as 0, because toInteger() falls back to its default.
QString Betrag(const QJsonValue& cent) {
    return QString::fromStdString(vantor::BetragAlsText(
        static_cast<vantor::Betrag>(cent.toInteger()), vantor::Regionaleinstellungen::Deutsch()));
}

}  // namespace

// Starts its tests from a document whose plan is already calculated. The table test drives the
// dialog and the command line with the same request and compares the results cell by cell; the
// others grab the chart as an image and count pixels, or enter wrong values and check that the
// document's request stays as it was.
class ZinsrisikoTest : public vantor::testhilfen::GuiTestfall {
    Q_OBJECT

  private:
    void VorJedemTest() override {
        const auto inhalt = vantor::LeseSzenarioinhalt(kZweiDarlehen, vantor::Eingaben{});
        QVERIFY2(static_cast<bool>(inhalt), inhalt.Grund().c_str());
        dokument_ = std::make_unique<Finanzierungsdokument>(vantor::Eingaben{});
        dokument_->SetzeDarlehen(inhalt->darlehen);
        dokument_->SetzeVorhaben(inhalt->vorhaben);
        // The dialog works on a calculated document, so the plan is computed here. The cast to int
        // lets QCOMPARE print the actual value if it isn't 0.
        QCOMPARE(static_cast<int>(dokument_->Berechne().art), 0);
    }
    void NachJedemTest() override { dokument_.reset(); }

    // Runs the command line on kZweiDarlehen with the extra options and returns its "zinsrisiko"
    // array. QVERIFY can't be used in a function that returns a value, since it expands to a bare
    // return. A file that won't open, a failed start or unreadable output therefore gives an empty
    // array, which the caller notices by its size.
    QJsonArray Kommandozeile(const QStringList& zusatz) {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("zwei.vantor"));
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly)) {
            return {};
        }
        datei.write(kZweiDarlehen);
        datei.close();
        QProcess cli;
        cli.start(QStringLiteral(VANTOR_CLI_PFAD),
                  QStringList{"--szenario", pfad, "--format", "json"} + zusatz);
        // Also keeps the temporary folder alive long enough: it is deleted when this function
        // returns, and the program must have read the file by then.
        cli.waitForFinished(30000);
        return QJsonDocument::fromJson(cli.readAllStandardOutput())
            .object()
            .value("zinsrisiko")
            .toArray();
    }

    std::unique_ptr<Finanzierungsdokument> dokument_;

  private slots:
    // A row states one request twice: as dialog inputs and as the matching command line options.
    // The notations differ, "6;8,25" in the field against "6;8.25" as an argument. An empty field
    // corresponds to --zinsrisiko without a value. Column names must equal the variable names in
    // the QFETCH lines of the test.
    void tabellenWieDieKommandozeile_data() {
        QTest::addColumn<QString>("regel");  // the radio button
        QTest::addColumn<QString>("jahre");
        QTest::addColumn<QString>("zinsen");
        QTest::addColumn<QStringList>("optionen");
        QTest::newRow("tilgung") << "Rdb_Tilgung"
                                 << ""
                                 << ""
                                 << QStringList{"--zinsrisiko", "--anschlussregel", "tilgung"};
        QTest::newRow("rate, Zinsen")
            << "Rdb_Rate"
            << ""
            << "6;8,25" << QStringList{"--zinsrisiko", "6;8.25", "--anschlussregel", "rate"};
        QTest::newRow("laufzeit") << "Rdb_Laufzeit"
                                  << "30"
                                  << "1,5"
                                  << QStringList{"--zinsrisiko", "1.5", "--anschlussregel",
                                                 "laufzeit:30"};
    }
    void tabellenWieDieKommandozeile() {
        QFETCH(QString, regel);
        QFETCH(QString, jahre);
        QFETCH(QString, zinsen);
        QFETCH(QStringList, optionen);
        const QJsonArray json = Kommandozeile(optionen);
        // Also catches the empty array of a failed run; without this check the loop below would
        // compare nothing and the test would pass.
        QCOMPARE(json.size(), 3);

        DZinsrisiko dialog(*dokument_, vantor::Regionaleinstellungen::Deutsch(), nullptr);
        dialog.show();
        dialog.findChild<QRadioButton*>(regel)->setChecked(true);
        // Set for the other rules as well, where jahre is empty. setText() works whether or not
        // the field is enabled.
        dialog.findChild<QLineEdit*>(QStringLiteral("Edt_Jahre"))->setText(jahre);
        dialog.findChild<QLineEdit*>(QStringLiteral("Edt_Zinsen"))->setText(zinsen);
        // The inputs reach the document through this button; the same open dialog then has to show
        // the new tables.
        dialog.findChild<QPushButton*>(QStringLiteral("Btn_Uebernehmen"))->click();
        QVERIFY(dokument_->Zinsrisiko().has_value());

        // Table t of the dialog has to belong to entry t of the JSON, so the order of the two is
        // part of what is tested.
        for (int t = 0; t < json.size(); ++t) {
            const QJsonArray zeilen = json.at(t).toObject().value("zeilen").toArray();
            const QTableWidget* tabelle = dialog.Tabelle(t);
            QVERIFY(tabelle != nullptr);
            QCOMPARE(tabelle->rowCount(), zeilen.size());
            // The six columns and, with the Haushalt, the verdict.
            QCOMPARE(tabelle->columnCount(), 7);
            // Columns 2 to 6 are compared; the first two are left out.
            for (int z = 0; z < zeilen.size(); ++z) {
                const QJsonObject zeile = zeilen.at(z).toObject();
                QCOMPARE(tabelle->item(z, 2)->text(), Betrag(zeile.value("anschlussrate")));
                // A null date means that no end was found, which the table writes as "> 100
                // Jahre".
                const QJsonValue frei = zeile.value("schuldenfrei");
                QCOMPARE(tabelle->item(z, 3)->text(),
                         frei.isNull() ? QStringLiteral("> 100 Jahre") : frei.toString());
                QCOMPARE(tabelle->item(z, 4)->text(), Betrag(zeile.value("zinsen_danach")));
                QCOMPARE(tabelle->item(z, 5)->text(), Betrag(zeile.value("hoechste_belastung")));
                // The limit in cents: 35 % of 600000 is 210000. It is inclusive, so a load of
                // exactly 2.100,00 is still tragbar and 2.100,01 is not. Changing the income in
                // kZweiDarlehen means changing this number.
                const bool tragbar = zeile.value("hoechste_belastung").toInteger() <= 210000;
                // Compares truth values: a cell that should be "ja" must say so, and one that
                // shouldn't may hold any other text.
                QCOMPARE(tabelle->item(z, 6)->text() == QStringLiteral("ja"), tragbar);
            }
        }
    }

    // The bars in the set's colour and the tragbare Rate's red line.
    void diagrammZeigtBalkenUndLinie() {
        DZinsrisiko dialog(*dokument_, vantor::Regionaleinstellungen::Deutsch(), nullptr);
        // A fixed size, because the pixel counts demanded at the end depend on how large the chart
        // is drawn.
        dialog.resize(1000, 600);
        dialog.show();
        // The window has to be on screen before the grab, so that the chart has its final layout.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* ansicht = qobject_cast<QChartView*>(dialog.Diagramm());
        QVERIFY(ansicht != nullptr);
        // value(0) gives null for an empty list and qobject_cast passes null on, so a missing
        // series ends at the check below and not in a crash. The bars have to be the first series
        // of the chart.
        auto* saeulen = qobject_cast<QBarSeries*>(ansicht->chart()->series().value(0));
        QVERIFY(saeulen != nullptr);
        QCOMPARE(saeulen->barSets().value(0)->count(), 4);
        const QColor balken = saeulen->barSets().value(0)->color();
        // RGB32 has no transparency, so the pixels read below are opaque and can equal the opaque
        // colours they are compared with.
        const QImage bild = ansicht->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int balkenpunkte = 0;
        int linienpunkte = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                // Only exact matches count. Smoothed edge pixels are blends of two colours and
                // fall out, which is why the limits below are minimums and not exact numbers.
                const QColor farbe = bild.pixelColor(x, y);
                balkenpunkte += farbe == balken ? 1 : 0;
                linienpunkte += farbe == QColor(200, 30, 30) ? 1 : 0;
            }
        }
        // On failure the message is the count itself, which tells a chart without bars (0) from
        // one with bars that are merely too small.
        QVERIFY2(balkenpunkte > 2000, qPrintable(QString::number(balkenpunkte)));
        QVERIFY2(linienpunkte > 100, qPrintable(QString::number(linienpunkte)));
    }

    // anfang is how the message must begin: the field's label and, in four rows, the entry or
    // value at fault. "6;" fails for the empty entry after the semicolon, although a wholly empty
    // field is accepted in the table test. "6,12345" has five decimals. 15 years equals the KfW
    // loan's zinsbindung, so the boundary itself is refused, while 30 is accepted above.
    void falscheEingabeWirdGenannt_data() {
        QTest::addColumn<bool>("laufzeit");
        QTest::addColumn<QString>("jahre");
        QTest::addColumn<QString>("zinsen");
        QTest::addColumn<QString>("anfang");
        QTest::newRow("Zins unlesbar") << false << ""
                                       << "6;x"
                                       << "Anschlusszinsen [%]: „x“";
        QTest::newRow("Zins leer") << false << ""
                                   << "6;"
                                   << "Anschlusszinsen [%]: „“";
        QTest::newRow("zu viele Stellen") << false << ""
                                          << "6,12345"
                                          << "Anschlusszinsen [%]: ";
        QTest::newRow("Laufzeit in der Bindung") << true << "15"
                                                 << ""
                                                 << "Getilgt nach [Jahre]: Nach 15 Jahren";
        QTest::newRow("Laufzeit unlesbar") << true << "x"
                                           << ""
                                           << "Getilgt nach [Jahre]: „x“";
    }
    void falscheEingabeWirdGenannt() {
        QFETCH(bool, laufzeit);
        QFETCH(QString, jahre);
        QFETCH(QString, zinsen);
        QFETCH(QString, anfang);
        DZinsrisiko dialog(*dokument_, vantor::Regionaleinstellungen::Deutsch(), nullptr);
        dialog.show();
        // A copy taken once the dialog is open, so a request that opening it leaves in the
        // document belongs to the starting state and only the click can make a difference.
        const auto vorher = dokument_->Zinsrisiko();
        QVERIFY(vorher.has_value());
        // The rows with wrong rates leave the rule as the dialog preselects it.
        if (laufzeit) {
            dialog.findChild<QRadioButton*>(QStringLiteral("Rdb_Laufzeit"))->setChecked(true);
        }
        dialog.findChild<QLineEdit*>(QStringLiteral("Edt_Jahre"))->setText(jahre);
        dialog.findChild<QLineEdit*>(QStringLiteral("Edt_Zinsen"))->setText(zinsen);
        // Armed before the click, since the modal message blocks inside click() until it is
        // closed.
        const auto meldung = SchliesseNaechstesModal();
        dialog.findChild<QPushButton*>(QStringLiteral("Btn_Uebernehmen"))->click();
        QVERIFY(meldung->gesehen);
        QCOMPARE(meldung->titel, QStringLiteral("Fehler"));
        QVERIFY2(meldung->text.startsWith(anfang), qPrintable(meldung->text));
        // The whole request must be equal, so a valid part of the input, such as the 6 in "6;x",
        // may not get through on its own.
        QVERIFY(dokument_->Zinsrisiko() == vorher);
        QVERIFY(dialog.isVisible());
    }
};

// Generates main(); the moc file below has to be included here because the Q_OBJECT class lives in
// a source file.
QTEST_MAIN(ZinsrisikoTest)
#include "ZinsrisikoTest.moc"
