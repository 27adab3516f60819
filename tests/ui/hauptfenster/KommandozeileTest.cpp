// A scenario opened in a fresh window, the way a user opens it, gives the
// plan and the figures vantor-cli gives for the same file: the CSV the
// window exports byte for byte, the info box and the rate by PAngV as shown.
// Whether the "Finanzierung" panel is open or closed, or the window was
// never shown, changes nothing.
#include <QAccessible>
#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "../hilfen/fenster/Fenstertestfall.h"
#include "rechnung/Regionaleinstellungen.h"
#include "ui/datei/Dateiwahl.h"

namespace {

// One scenario per group of inputs beyond the basic plan; the file holds
// its first month, so the command line needs nothing but the file.
const struct {
    const char* name;
    QByteArray inhalt;
} kSzenarien[] = {
    {"tilgungsfreie Jahre", R"({"vantor": 2, "darlehen": [
        {"summe": "100000.00", "zins": "2.5000", "wertstellung": "monat", "rueckzahlung": "500.00",
         "tag": "ultimo", "beginn": "01.2027", "tilgungsfrei": 2}]})"},
    {"Zuschuss", R"({"vantor": 2, "darlehen": [
        {"summe": "80000.00", "zins": "1.5000", "wertstellung": "monat", "rueckzahlung": "400.00",
         "tag": "ultimo", "beginn": "01.2027",
         "zuschuss": {"monat": "12.2027", "betrag": "10000.00"}}]})"},
    {"Bearbeitungsentgelt", R"({"vantor": 2, "darlehen": [
        {"summe": "150000.00", "zins": "3.5000", "wertstellung": "monat", "rueckzahlung": "700.00",
         "tag": "erster", "beginn": "01.2027", "bearbeitungsentgelt": "2000.00"}]})"},
    {"Disagio", R"({"vantor": 2, "darlehen": [
        {"summe": "150000.00", "zins": "3.5000", "wertstellung": "monat", "rueckzahlung": "700.00",
         "tag": "erster", "beginn": "01.2027", "disagio": "2.50"}]})"},
    {"Kontoführung", R"({"vantor": 2, "darlehen": [
        {"summe": "150000.00", "zins": "3.5000", "wertstellung": "quartal", "rueckzahlung": "700.00",
         "tag": "ultimo", "beginn": "01.2027", "kontofuehrung": "4.90"}]})"},
    {"Anschlusszins und Anschlussrate", R"({"vantor": 1,
        "summe": "200000.00", "zins": "3.2000", "wertstellung": "monat", "rueckzahlung": "900.00",
        "tag": "erster", "beginn": "01.2027",
        "zinsbindung": 10, "anschlusszins": "5.5000", "anschlussrate": "1300.00"})"},
    {"Anschlusszins und Anschlusstilgung", R"({"vantor": 1,
        "summe": "100000.00", "zins": "5.0000", "wertstellung": "quartal", "rueckzahlung": "1000.00",
        "tag": "erster", "beginn": "01.2008",
        "zinsbindung": 5, "anschlusszins": "4.2500", "anschlussrate": null,
        "anschlusstilgung": "2.0000"})"},
    {"Sondertilgungen", R"({"vantor": 1,
        "summe": "100000.00", "zins": "5.0000", "wertstellung": "quartal", "rueckzahlung": "1000.00",
        "tag": "erster", "beginn": "01.2008",
        "sondertilgungen": [{"monat": "12.2010", "betrag": "5000.00"},
                            {"monat": "03.2009", "betrag": "1234.50"}],
        "sondertilgung_jaehrlich": {"betrag": "2000.00", "monat": 5}})"},
    {"zwei Darlehen", R"({"vantor": 2, "darlehen": [
        {"bezeichnung": "Bank", "summe": "300000.00", "zins": "3.6000", "wertstellung": "monat",
         "rueckzahlung": "1400.00", "tag": "ultimo", "beginn": "01.2027", "zinsbindung": 15,
         "bearbeitungsentgelt": "500.00", "disagio": "1.50"},
        {"bezeichnung": "KfW", "summe": "100000.00", "zins": "2.5000", "wertstellung": "monat",
         "rueckzahlung": "575.39", "tag": "ultimo", "beginn": "07.2027", "zinsbindung": 10,
         "tilgungsfrei": 2, "zuschuss": {"monat": "12.2029", "betrag": "15000.00"},
         "kontofuehrung": "2.50"}]})"},
    {"drei Darlehen", R"({"vantor": 2, "darlehen": [
        {"bezeichnung": "Bank", "summe": "250000.00", "zins": "3.6000", "wertstellung": "monat",
         "rueckzahlung": "1300.00", "tag": "erster", "beginn": "01.2027", "zinsbindung": 10,
         "anschlusszins": "4.5000", "bearbeitungsentgelt": "800.00",
         "sondertilgung_jaehrlich": {"betrag": "5000.00", "monat": 12}},
        {"bezeichnung": "KfW", "summe": "100000.00", "zins": "2.1000", "wertstellung": "monat",
         "rueckzahlung": "450.00", "tag": "ultimo", "beginn": "04.2027", "tilgungsfrei": 1,
         "zuschuss": {"monat": "06.2028", "betrag": "10000.00"}},
        {"bezeichnung": "Bauspar", "summe": "50000.00", "zins": "1.9000",
         "wertstellung": "quartal", "rueckzahlung": "450.00", "tag": "erster",
         "beginn": "01.2029", "disagio": "1.00", "kontofuehrung": "1.50"}]})"},
};

// How the window stands when the file is opened.
enum class Fenster { PanelZu, PanelOffen, NieGezeigt };

QByteArray Inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The first line in which the two differ and the last rows, for a message
// that says where and how far apart the plans end.
QString ErsteAbweichung(const QByteArray& fenster, const QByteArray& cli) {
    const QList<QByteArray> f = fenster.trimmed().split('\n');
    const QList<QByteArray> c = cli.trimmed().split('\n');
    for (qsizetype z = 0; z < std::max(f.size(), c.size()); ++z) {
        const QByteArray a = z < f.size() ? f[z] : QByteArray("<none>");
        const QByteArray b = z < c.size() ? c[z] : QByteArray("<none>");
        if (a != b) {
            return QStringLiteral(
                       "%1 lines in the window, %2 from the CLI; line %3:\n"
                       "  window: %4\n  CLI:    %5\nlast lines:\n"
                       "  window: %6\n  CLI:    %7")
                .arg(f.size())
                .arg(c.size())
                .arg(z + 1)
                .arg(QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(f.last()),
                     QString::fromUtf8(c.last()));
        }
    }
    return QStringLiteral("they differ in line ends only");
}

// The lines of the first block below the table in the command line's text:
// the single loan's figures, or with several loans the whole's.
QStringList Infoblock(const QByteArray& text) {
    const QStringList zeilen = QString::fromUtf8(text).split(QLatin1Char('\n'));
    const qsizetype anfang = zeilen.indexOf(QString()) + 1;
    qsizetype ende = anfang;
    while (anfang > 0 && ende < zeilen.size() && !zeilen[ende].isEmpty()) {
        ++ende;
    }
    return zeilen.mid(anfang, ende - anfang);
}

// The figure on the block's line for `bezeichnung`; empty where the line ends
// with the label or there is no such line.
QString Wert(const QStringList& block, const QString& bezeichnung) {
    for (const QString& zeile : block) {
        if (zeile.startsWith(bezeichnung) &&
            (zeile.size() == bezeichnung.size() || zeile[bezeichnung.size()] == QLatin1Char(' '))) {
            return zeile.mid(bezeichnung.size()).trimmed();
        }
    }
    return QString();
}

}  // namespace

Q_DECLARE_METATYPE(Fenster)

class KommandozeileTest : public vantor::testhilfen::Fenstertestfall {
    Q_OBJECT

  private slots:
    void wieDieKommandozeile_data();
    void wieDieKommandozeile();

  private:
    void VorJedemTest() override {
        Fenstertestfall::VorJedemTest();
        ordner_ = std::make_unique<QTemporaryDir>();
    }

    // A command of the window's menu bar: "Datei/Öffnen…".
    QAction* Menuebefehl(const QString& pfad) const;
    // What vantor-cli writes for the file; its error output where it fails.
    static QByteArray Kommandozeile(const QString& szenario, const QString& format);

    std::unique_ptr<QTemporaryDir> ordner_;
};

QAction* KommandozeileTest::Menuebefehl(const QString& pfad) const {
    QList<QAction*> aktionen = fenster_->findChild<QMenuBar*>()->actions();
    QAction* gefunden = nullptr;
    for (const QString& teil : pfad.split(QLatin1Char('/'))) {
        gefunden = nullptr;
        for (QAction* aktion : aktionen) {
            if (aktion->text().remove(QLatin1Char('&')) == teil) {
                gefunden = aktion;
            }
        }
        if (gefunden == nullptr) {
            qFatal("no menu command %s", qPrintable(pfad));
        }
        aktionen = gefunden->menu() != nullptr ? gefunden->menu()->actions() : QList<QAction*>();
    }
    return gefunden;
}

QByteArray KommandozeileTest::Kommandozeile(const QString& szenario, const QString& format) {
    QProcess cli;
    cli.start(QStringLiteral(VANTOR_CLI_PFAD),
              {QStringLiteral("--szenario"), szenario, QStringLiteral("--format"), format});
    if (!cli.waitForFinished(30000) || cli.exitStatus() != QProcess::NormalExit ||
        cli.exitCode() != 0) {
        return "vantor-cli failed: " + cli.readAllStandardError();
    }
    return cli.readAllStandardOutput();
}

void KommandozeileTest::wieDieKommandozeile_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<Fenster>("fenster");
    for (const auto& szenario : kSzenarien) {
        for (const auto& [fenster, wie] : {std::pair{Fenster::PanelZu, "Panel zu"},
                                           std::pair{Fenster::PanelOffen, "Panel offen"},
                                           std::pair{Fenster::NieGezeigt, "nie gezeigt"}}) {
            QTest::addRow("%s, %s", szenario.name, wie) << szenario.inhalt << fenster;
        }
    }
}

void KommandozeileTest::wieDieKommandozeile() {
    QFETCH(QByteArray, inhalt);
    QFETCH(Fenster, fenster);
    const QString szenario = ordner_->filePath(QStringLiteral("Finanzierung.vantor"));
    const QString csv = ordner_->filePath(QStringLiteral("Finanzierung.csv"));
    {
        QFile datei(szenario);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QCOMPARE(datei.write(inhalt), inhalt.size());
    }
    const QByteArray cliCsv = Kommandozeile(szenario, QStringLiteral("csv"));
    const QByteArray cliText = Kommandozeile(szenario, QStringLiteral("text"));
    QVERIFY2(!cliCsv.startsWith("vantor-cli failed"), cliCsv.constData());
    QVERIFY2(!cliText.startsWith("vantor-cli failed"), cliText.constData());

    // As a new user has it: the panel closed.
    if (fenster == Fenster::NieGezeigt) {
        fenster_.reset();
        fenster_ =
            std::make_unique<DVantor>(QDate(2008, 1, 1), vantor::Regionaleinstellungen::Deutsch());
    }
    QVERIFY(!fenster_->FinanzierungOffen());
    if (fenster == Fenster::PanelOffen) {
        OeffneFinanzierung();
    }

    // Through the window's own commands and its file choices.
    QStringList gefragt;
    AktuelleOeffnungswahl() = [&](QWidget*, const QString& titel, const QString&, const QString&) {
        gefragt << titel;
        return szenario;
    };
    AktuelleDateiwahl() = [&](QWidget*, const QString& titel, const QString&, const QString&) {
        gefragt << titel;
        return csv;
    };
    Menuebefehl(QStringLiteral("Datei/Öffnen…"))->trigger();
    QCOMPARE(fenster_->windowFilePath(), szenario);
    Menuebefehl(QStringLiteral("Datei/Exportieren als CSV…"))->trigger();
    QCOMPARE(gefragt,
             (QStringList{QStringLiteral("Öffnen"), QStringLiteral("Exportieren als CSV")}));

    const QByteArray datei = Inhalt(csv);
    QVERIFY(datei.startsWith("\xEF\xBB\xBF"));  // for spreadsheets; the CLI writes none
    // Every difference is told, the plan's and the figures'.
    QStringList abweichungen;
    if (const QByteArray fensterCsv = datei.mid(3); fensterCsv != cliCsv) {
        abweichungen << QStringLiteral("CSV: ") + ErsteAbweichung(fensterCsv, cliCsv);
    }

    // The figures as the window shows them beside the plan; where the command
    // line has none for what is shown (the whole's nominal Effektivzins), the
    // field is empty.
    const QStringList block = Infoblock(cliText);
    QVERIFY2(!block.isEmpty(), cliText.constData());
    for (const char* name : {"Edt_Effektivzins", "Edt_AnfangstilgungPromille",
                             "Edt_AnfangstilgungBetrag", "Edt_Dauer", "Edt_Rueckzahlungssumme",
                             "Edt_Zinssumme", "Edt_EffektivzinsPAngV", "Edt_GesamtbetragPAngV"}) {
        auto* feld = Element<QLineEdit>(name);
        // The label's text, which screen readers read for the field.
        const QString bezeichnung =
            QAccessible::queryAccessibleInterface(feld)->text(QAccessible::Name);
        QVERIFY2(!bezeichnung.isEmpty(), name);
        const QString soll = Wert(block, bezeichnung);
        // Without the blank a Rückzahlungsdauer of whole years ends with.
        if (feld->text().trimmed() != soll) {
            abweichungen << QStringLiteral("%1 „%2“: window „%3“, CLI „%4“")
                                .arg(QLatin1String(name), bezeichnung, feld->text(), soll);
        }
    }
    QVERIFY2(abweichungen.isEmpty(), qPrintable(abweichungen.join(QLatin1Char('\n'))));
}

QTEST_MAIN(KommandozeileTest)
#include "KommandozeileTest.moc"
