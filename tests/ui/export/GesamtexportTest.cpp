// The whole financing of several loans out of the window: the table month by
// month and year by year, copied and written as CSV exactly as the command
// line writes it, the report with every loan's inputs and the whole's
// results, and the figures of the whole under the loans.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPrinter>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "../hilfen/fenster/Fenstertestfall.h"
#include "rechnung/Rechnung.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Zinsrisikotexte.h"
#include "ui/datei/Dateiwahl.h"
#include "ui/export/Finanzierungsuebersicht.h"

namespace {

// The worked example: a bank loan and a KfW loan with two free years.
constexpr char kBankUndKfw[] = R"({ "vantor": 2, "darlehen": [
  { "bezeichnung": "Bank", "summe": "300000.00", "zins": "3.6000", "wertstellung": "monat",
    "rueckzahlung": "1400.00", "tag": "ultimo", "beginn": "01.2027", "zinsbindung": 15 },
  { "bezeichnung": "KfW", "summe": "100000.00", "zins": "2.5000", "wertstellung": "monat",
    "rueckzahlung": "575.39", "tag": "ultimo", "beginn": "01.2027", "zinsbindung": 10,
    "tilgungsfrei": 2 } ] })";

// Empty both for an empty file and for one that cannot be opened.
QByteArray Inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The PDF's text; from page `von` to page `bis` where given.
QString PdfText(const QString& pfad, int von = 0, int bis = 0) {
    // Pages count from 1. `bis` is read only when `von` is given, so a single page needs both:
    // (pfad, 2, 2) reads just the second.
    QStringList argumente{QStringLiteral("-layout")};
    if (von > 0) {
        argumente << QStringLiteral("-f") << QString::number(von) << QStringLiteral("-l")
                  << QString::number(bis);
    }
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), argumente << pfad << QStringLiteral("-"));
    // When pdftotext is missing or takes too long the text is empty, and every check for an
    // expected text then fails.
    if (!pdftotext.waitForFinished(30000)) {
        return {};
    }
    // Line breaks and runs of blanks become single blanks, so a label and its value, or the cells
    // of a table row, can be searched for as one string.
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

}  // namespace

// Each test starts with the two-loan scenario already opened and calculated, so it can export at
// once or put other loans in place first.
class GesamtexportTest : public vantor::testhilfen::Fenstertestfall {
    Q_OBJECT
  public:
    // The date matches the first month of both loans in the example, 01.2027.
    GesamtexportTest() : Fenstertestfall(QDate(2027, 1, 1)) {}

  private slots:
    void csvDesGanzenWieDieKommandozeile();
    void kopiertDieZeilenDesGanzen();
    void berichtNenntJedesDarlehenUndDasGanze();
    void druckenGehtAuchFuerDasGanze();
    void ergebnisseDesGanzenUnterDenDarlehen();
    void berichtVonAchtDarlehenMitAllenSpalten();
    void berichtSchneidetLangeNamenNicht();
    void berichtBeginntMitDerUebersicht();
    void uebersichtNenntDasZinsrisikoDesGanzen();

  private:
    void VorJedemTest() override;

    // The answer stays in place for all file dialogs until the next call; a test that exports
    // twice to different files calls this again in between.
    void WaehleDatei(const QString& pfad) {
        AktuelleDateiwahl() = [pfad](QWidget*, const QString&, const QString&, const QString&) {
            return pfad;
        };
    }
    // 0 is the whole financing, 1 the first loan, 2 the second. setCurrentIndex alone does not
    // emit activated, which Qt sends only when a user chooses, so it is emitted by hand.
    void WaehleAnsicht(int ansicht) const {
        auto* auswahl = Element<QComboBox>("CB_Ansicht");
        auswahl->setCurrentIndex(ansicht);
        emit auswahl->activated(ansicht);
    }
    // What the command line writes for the same scenario.
    QByteArray Kommandozeile(const QStringList& weitere) const {
        // Reads the same file the window opened, so both sides calculate from identical inputs.
        // The path contains blanks and is passed as one list entry, so it needs no quoting.
        QProcess cli;
        cli.start(QStringLiteral(VANTOR_CLI_PFAD),
                  QStringList{QStringLiteral("--szenario"), szenario_} + weitere);
        if (!cli.waitForFinished(30000) || cli.exitCode() != 0) {
            // Returned instead of the CSV, so that a failed comparison shows the program's own
            // error message.
            return "failed: " + cli.readAllStandardError();
        }
        return cli.readAllStandardOutput();
    }

    std::unique_ptr<QTemporaryDir> ordner_;
    // The scenario file inside ordner_; it exists as long as that folder does.
    QString szenario_;
};

void GesamtexportTest::VorJedemTest() {
    Fenstertestfall::VorJedemTest();
    ordner_ = std::make_unique<QTemporaryDir>();
    szenario_ = ordner_->filePath(QStringLiteral("Bank und KfW.vantor"));
    QFile datei(szenario_);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(kBankUndKfw);
    // Closing writes the buffered bytes to disk; the window opens the file next and must find it
    // complete.
    datei.close();
    fenster_->OeffneSzenario(szenario_);
    // The months from January 2027 to August 2055: 28 years of 12 and eight more, 344. This also
    // shows that opening the scenario calculates it without a click on the button.
    QCOMPARE(fenster_->Tabelle()->model()->rowCount(), 344);
}

void GesamtexportTest::csvDesGanzenWieDieKommandozeile() {
    for (QAction* aktion : fenster_->Tabelle()->actions()) {
        QVERIFY2(aktion->isEnabled(), qPrintable(aktion->text()));
    }
    // The same export for the monthly and the yearly table, each with the matching command line
    // options and the start of a row that only this kind of table has. January 2029 is month 25,
    // the first after two full years.
    const struct {
        bool jahre;
        QStringList optionen;
        QByteArray zeile;
    } faelle[] = {
        {false,
         {QStringLiteral("--format"), QStringLiteral("csv")},
         "\nJanuar 2029;25;386.672,44;"},
        {true,
         {QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--jahresuebersicht")},
         "\n2027;"},
    };
    for (const auto& fall : faelle) {
        Element<QCheckBox>("Chk_Jahresuebersicht")->setChecked(fall.jahre);
        const QString pfad = ordner_->filePath(QStringLiteral("gesamt.csv"));
        // Both cases write to the same name. Without removing the file, a second export that wrote
        // nothing would leave the first one's content to be read.
        QFile::remove(pfad);
        WaehleDatei(pfad);
        QTest::keyClick(fenster_.get(), Qt::Key_E, Qt::ControlModifier);
        const QByteArray datei = Inhalt(pfad);
        QVERIFY(datei.startsWith("\xEF\xBB\xBF"));
        // The file's byte order mark is cut off first, as the command line writes none.
        QCOMPARE(datei.mid(3), Kommandozeile(fall.optionen));
        QVERIFY2(datei.contains(fall.zeile), datei.left(400).constData());
        // "Belastung" is a column of the monthly table of the whole; the yearly table has no such
        // column.
        QCOMPARE(datei.contains("Belastung"), !fall.jahre);
    }

    // One loan of the financing: that loan's own plan.
    Element<QCheckBox>("Chk_Jahresuebersicht")->setChecked(false);
    // The second loan, KfW. From here on the export follows the chosen view, not the whole
    // financing.
    WaehleAnsicht(2);
    const QString pfad = ordner_->filePath(QStringLiteral("kfw.csv"));
    WaehleDatei(pfad);
    Aktion(QStringLiteral("Exportieren als CSV…"))->trigger();
    const QByteArray kfw = Inhalt(pfad);
    QVERIFY(!kfw.contains("Belastung"));
    // Month 24 is the last of the two free years, so the full 100.000,00 is still owed.
    QVERIFY(kfw.contains("\nDezember 2028;24;100.000,00;"));
}

void GesamtexportTest::kopiertDieZeilenDesGanzen() {
    QTableView* tabelle = fenster_->Tabelle();
    tabelle->setFocus();
    // The column is found by its heading, so the test does not depend on its position. -1 means
    // not found and fails the check after the loop.
    int belastung = -1;
    for (int spalte = 0; spalte < tabelle->model()->columnCount(); ++spalte) {
        if (tabelle->model()->headerData(spalte, Qt::Horizontal).toString() ==
            QLatin1String("Belastung")) {
            belastung = spalte;
        }
    }
    QVERIFY(belastung > 0);
    // Rows count from zero, so 23 and 24 are December 2028 and January 2029, on either side of the
    // end of the free years. Before it the KfW loan costs only interest, 100.000 × 2,5 % / 12 =
    // 208,33, which with the bank's 1.400,00 gives 1.608,33. After it the rate of 575,39 makes
    // 1.975,39.
    tabelle->selectionModel()->select(QItemSelection(tabelle->model()->index(23, belastung),
                                                     tabelle->model()->index(24, belastung)),
                                      QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(tabelle, Qt::Key_C, Qt::ControlModifier);
    // A single column needs no tabs; each row is just its value and a newline.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1.608,33\n1.975,39\n"));
}

void GesamtexportTest::berichtNenntJedesDarlehenUndDasGanze() {
    const QString pfad = ordner_->filePath(QStringLiteral("gesamt.pdf"));
    WaehleDatei(pfad);
    QTest::keyClick(fenster_.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(Inhalt(pfad).startsWith("%PDF-"));
    const QString text = PdfText(pfad);
    // The long Restschuld texts stand whole beside their labels.
    for (const QString& erwartet : {
             // The results add up over both loans: 300.000,00 + 100.000,00 + 210.493,90 interest =
             // 610.493,90. The Zinsbindung of ten years ends in 12.2036 and that of fifteen in
             // 12.2041. "August 2055 344" is the last row of the monthly table.
             QStringLiteral("Darlehen 1: Bank"),
             QStringLiteral("Darlehen 2: KfW"),
             QStringLiteral("Vantorsumme [€] 300.000,00"),
             QStringLiteral("Vantorsumme [€] 100.000,00"),
             QStringLiteral("Rückzahlungsdauer 28 Jahre 8 Monate"),
             QStringLiteral("Rückzahlungssumme [€] 610.493,90"),
             QStringLiteral("Zinssumme [€] 210.493,90"),
             QStringLiteral("Restschuld 12.2036 [€] 61.036,42 (Zinsbindung KfW)"),
             QStringLiteral("Restschuld 12.2041 [€] 180.896,61 (Zinsbindung Bank)"),
             QStringLiteral("Belastung ab 01.2027 [€] 1.608,33"),
             QStringLiteral("Belastung ab 01.2029 [€] 1.975,39"),
             QStringLiteral("Belastung ab 08.2055 [€] 1.009,81"),
             QStringLiteral("August 2055 344"),
         }) {
        // The message is limited to the first 3000 characters, as the whole report with its 344
        // months would bury the missing text.
        QVERIFY2(text.contains(erwartet),
                 qPrintable(erwartet + QStringLiteral(" in ") + text.left(3000)));
    }
    // A row of the yearly table, which must not appear while the window shows months.
    QVERIFY(!text.contains(QStringLiteral("2029 23.704,68")));

    // With "Jahresübersicht" the report's table is the yearly one, as the window's.
    Element<QAbstractButton>("Chk_Jahresuebersicht")->click();
    // A second file name keeps the yearly report apart from the monthly one.
    const QString jahre = ordner_->filePath(QStringLiteral("jahre.pdf"));
    WaehleDatei(jahre);
    QTest::keyClick(fenster_.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    const QString jahrestext = PdfText(jahre);
    // All twelve months of 2029 cost the same: 12 × 1.975,39 = 23.704,68, which splits into
    // 12.694,46 and 11.010,22.
    QVERIFY2(
        jahrestext.contains(QStringLiteral("2029 23.704,68 0,00 12.694,46 11.010,22 376.566,55")),
        qPrintable(jahrestext.left(3000)));
    QVERIFY(!jahrestext.contains(QStringLiteral("August 2055 344")));
}

void GesamtexportTest::druckenGehtAuchFuerDasGanze() {
    const QString pfad = ordner_->filePath(QStringLiteral("gedruckt.pdf"));
    // Takes the place of the printer dialog and sends the print job to a PDF file, whose text can
    // then be read back.
    AktuelleDruckerwahl() = [&](QWidget*, QPrinter& drucker) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pfad);
        return true;
    };
    QTest::keyClick(fenster_.get(), Qt::Key_P, Qt::ControlModifier);
    // The KfW loan's last rate is 575,32 instead of 575,39, hence seven cents less in this one
    // month.
    QVERIFY(PdfText(pfad).contains(QStringLiteral("Belastung ab 12.2046 [€] 1.975,32")));
}

void GesamtexportTest::ergebnisseDesGanzenUnterDenDarlehen() {
    auto* gesamt = Element<QGroupBox>("GB_Gesamt");
    QVERIFY(gesamt->isVisible());
    // Row by row as the group's grid lays them out.
    auto* raster = gesamt->findChild<QScrollArea*>()->widget()->layout();
    QStringList texte;
    // The items come in the order in which they were added to the grid. Each has to be a QLabel,
    // since the result of the cast is used directly; another kind of widget in the grid would need
    // its own handling here.
    for (int i = 0; i < raster->count(); ++i) {
        texte << qobject_cast<QLabel*>(raster->itemAt(i)->widget())->text();
    }
    // A new line starts whenever the monthly sum changes: the KfW loan begins to repay in 01.2029,
    // pays its smaller last rate in 12.2046 and is gone in 01.2047; the bank's last rate is due in
    // 08.2055. The Restschuld lines go by date, so KfW stands before Bank although it is the
    // second loan.
    QCOMPARE(texte, (QStringList{
                        "Monatliche Belastung",
                        "ab 01.2027",
                        "1.608,33 €",
                        "ab 01.2029",
                        "1.975,39 €",
                        "ab 12.2046",
                        "1.975,32 €",
                        "ab 01.2047",
                        "1.400,00 €",
                        "ab 08.2055",
                        "1.009,81 €",
                        "Restschuld nach Zinsbindung",
                        "KfW (12.2036)",
                        "61.036,42 €",
                        "Bank (12.2041)",
                        "180.896,61 €",
                    }));
    // Every row shows in full, inside the panel.
    for (QLabel* zeile : gesamt->findChildren<QLabel*>()) {
        // A label narrower than its size hint would show its text cut off. Hidden labels are left
        // out, as nobody sees them.
        QVERIFY2(!zeile->isVisible() || zeile->width() >= zeile->sizeHint().width(),
                 qPrintable(zeile->text()));
    }
    // The geometry is given in the parent's coordinates, so it can be compared with the parent's
    // height directly.
    QVERIFY(gesamt->geometry().bottom() < gesamt->parentWidget()->height());
    // Short enough not to scroll.
    auto* rollbereich = gesamt->findChild<QScrollArea*>();
    QVERIFY(!rollbereich->verticalScrollBar()->isVisible());
    // No scroll bar alone would not be enough: the content must also have its full height and not
    // be squeezed together.
    QVERIFY(rollbereich->widget()->height() >= rollbereich->widget()->sizeHint().height());

    // Tab goes on from the view's choice to the figures, which scroll by keyboard.
    Element("CB_Ansicht")->setFocus();
    // The key goes to whichever widget has the focus, as a real key press would. The scroll area
    // must then hold the focus itself, or the keyboard could not scroll it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), rollbereich);

    // One loan's own plan has none of them.
    WaehleAnsicht(1);
    // The group disappears for a single loan and has to come back with the view of the whole.
    QVERIFY(!gesamt->isVisible());
    WaehleAnsicht(0);
    QVERIFY(gesamt->isVisible());
}

// Eight loans' inputs do not fit beside the results on the first page, and
// a loan with a special repayment, free years and a grant has every column
// the table knows: each is set in full.
void GesamtexportTest::berichtVonAchtDarlehenMitAllenSpalten() {
    std::vector<vantor::Eingaben> darlehen(8, fenster_->Startwerte());
    // The loans begin one month apart, in months 1 to 8, so the monthly sum changes often and the
    // group gets many lines.
    for (std::size_t i = 0; i < darlehen.size(); ++i) {
        darlehen[i].bezeichnung = "Teil " + std::to_string(i + 1);
        darlehen[i].vantorsumme = 20000.0;
        darlehen[i].rueckzahlung = 400.0;
        darlehen[i].zinsbindungJahre = 5;
        darlehen[i].kontofuehrung = 1.0;
        darlehen[i].anfangsMonat = 1 + static_cast<int>(i);
    }
    // Only the first loan gets the extras; its own view, 1, is the one checked for their columns
    // below. Grant and special repayment both give month, year and amount.
    darlehen[0].tilgungsfreieJahre = 1;
    darlehen[0].zuschuss = vantor::Tilgungszuschuss{6, 2028, 1000.0};
    darlehen[0].sondertilgungen = {{12, 2028, 500.0}};
    // Replaces the opened scenario's loans; the click after it calculates the new ones.
    fenster_->SetzeFinanzierung(darlehen);
    QTest::mouseClick(Element("Btn_Berechne"), Qt::LeftButton);
    // Their many phases scroll inside the panel rather than run off it.
    auto* gesamt = Element<QGroupBox>("GB_Gesamt");
    // Lets pending layout events run before sizes and positions are read.
    QCoreApplication::processEvents();
    QVERIFY(gesamt->isVisible());
    QVERIFY(gesamt->geometry().bottom() < gesamt->parentWidget()->height());
    // A maximum above zero means that the content is taller than the visible part.
    QVERIFY(gesamt->findChild<QScrollArea*>()->verticalScrollBar()->maximum() > 0);

    Element<QAbstractButton>("Chk_Jahresuebersicht")->click();
    // First the report of the whole, where even the eighth loan's inputs must be listed, then the
    // first loan's own with its extra columns. The view's number in the file name keeps the two
    // apart.
    for (int ansicht : {0, 1}) {
        WaehleAnsicht(ansicht);
        const QString pfad = ordner_->filePath(QStringLiteral("acht%1.pdf").arg(ansicht));
        WaehleDatei(pfad);
        Aktion(QStringLiteral("Exportieren als PDF…"))->trigger();
        const QString text = PdfText(pfad);
        for (const QString& erwartet :
             ansicht == 0 ? QStringList{QStringLiteral("Darlehen 8: Teil 8"),
                                        QStringLiteral("Kontoführung [€/Monat] 1,00"),
                                        QStringLiteral("Restschuld 12.2031 [€]")}
                          : QStringList{QStringLiteral("Sondertilgung im Jahr"),
                                        QStringLiteral("Zuschuss im Jahr")}) {
            QVERIFY2(text.contains(erwartet),
                     qPrintable(erwartet + QStringLiteral(" in ") + text.left(3000)));
        }
    }
}

// A loan's name of 40 characters makes the Restschuld's text longer than its
// column: it wraps below its label instead of losing the amount.
void GesamtexportTest::berichtSchneidetLangeNamenNicht() {
    const std::string lang = "Bausparkasse-Sondertarif-Nummer-12345678";
    // The expected line break below depends on this length, so a changed name fails here first,
    // with a clear reason.
    QCOMPARE(lang.size(), std::size_t{40});
    // A copy of the opened loans: the new name reaches the window only through SetzeFinanzierung
    // and the calculation after it.
    std::vector<vantor::Eingaben> darlehen = fenster_->Dokument().Darlehen();
    darlehen[1].bezeichnung = lang;
    fenster_->SetzeFinanzierung(darlehen);
    QTest::mouseClick(Element("Btn_Berechne"), Qt::LeftButton);
    const QString pfad = ordner_->filePath(QStringLiteral("lang.pdf"));
    WaehleDatei(pfad);
    QTest::keyClick(fenster_.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    const QString text = PdfText(pfad);
    // The wrapped text no longer follows its label on one line, so label, amount and the two
    // halves of the name, broken after a hyphen, are looked for separately. The bank's short name
    // still fits and is expected in one piece.
    for (const QString& erwartet :
         {QStringLiteral("Restschuld 12.2036 [€]"), QStringLiteral("61.036,42"),
          QString::fromStdString("Darlehen 2: " + lang),
          QStringLiteral("(Zinsbindung Bausparkasse-Sondertarif-"),
          QStringLiteral("Nummer-12345678)"),
          QStringLiteral("Restschuld 12.2041 [€] 180.896,61 (Zinsbindung Bank)"),
          QStringLiteral("Rückzahlung"), QStringLiteral("September 2027")}) {
        QVERIFY2(text.contains(erwartet),
                 qPrintable(erwartet + QStringLiteral(" in ") + text.left(3000)));
    }
}

// The first page alone tells what the financing is: the date, the loans,
// what is paid when, what is owed when each Zinsbindung ends and what that
// rests on, and the debt as a chart; the table begins on the next page.
void GesamtexportTest::berichtBeginntMitDerUebersicht() {
    const QString pfad = ordner_->filePath(QStringLiteral("uebersicht.pdf"));
    WaehleDatei(pfad);
    QTest::keyClick(fenster_.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    // Only the first page is read, so a text that slips to the second counts as missing.
    const QString seite1 = PdfText(pfad, 1, 1);
    for (const QString& erwartet : {
             // The last figure in each loan's row fits its rate compounded monthly: 3,6 % a year
             // is 0,3 % a month, and 1,003 to the power of 12 is 1,0366, so 3,66. The rates
             // assumed after the Zinsbindung equal the loans' own, 3,60 % and 2,50 %.
             QStringLiteral("Finanzierungsübersicht"),
             QStringLiteral("Stand: ") +
                 QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
             QStringLiteral("Bank 300.000,00 3,600 15 Jahre 1.400,00 3,66"),
             QStringLiteral("KfW 100.000,00 2,500 10 Jahre 575,39 2,53"),
             QStringLiteral("Schuldenfrei im 08.2055"),
             QStringLiteral("Restschuld 12.2036 [€] 61.036,42 (Zinsbindung KfW)"),
             QStringLiteral("Belastung ab 01.2029 [€] 1.975,39"),
             QStringLiteral("Anschluss angenommen: 3,60 %"),
             QStringLiteral("Anschluss angenommen: 2,50 %"),
             QStringLiteral("Restschuld Bank KfW"),
             QStringLiteral("2040"),
         }) {
        QVERIFY2(seite1.contains(erwartet), qPrintable(erwartet + QStringLiteral(" in ") + seite1));
    }
    // "Januar 2027" is the table's first row. It must be missing on page 1 and present on page 2,
    // which shows where the table begins.
    QVERIFY2(!seite1.contains(QStringLiteral("Januar 2027")), qPrintable(seite1));
    QVERIFY(PdfText(pfad, 2, 2).contains(QStringLiteral("Januar 2027")));
}

// Asked for, the Zinsrisiko stands on the first page as the whole's table,
// row for row the command line's cells.
void GesamtexportTest::uebersichtNenntDasZinsrisikoDesGanzen() {
    const std::vector<vantor::Eingaben> darlehen = fenster_->Dokument().Darlehen();
    // Calculated without the order for the Zinsrisiko, the overview has to leave its table out
    // altogether.
    const vantor::Rechenstand ohne = vantor::Rechne(darlehen);
    QVERIFY(!UebersichtAus(ohne, {}, vantor::Regionaleinstellungen::Deutsch(), QDate(2026, 12, 18))
                 .zinsrisiko);
    const vantor::Rechenstand stand = vantor::Rechne(darlehen, vantor::Zinsrisikoauftrag{});
    // The date is passed in, so the text "Stand: 18.12.2026" does not depend on the day the test
    // runs.
    const Finanzierungsuebersicht uebersicht =
        UebersichtAus(stand, {}, vantor::Regionaleinstellungen::Deutsch(), QDate(2026, 12, 18));
    QCOMPARE(uebersicht.stand, QStringLiteral("Stand: 18.12.2026"));
    QVERIFY(uebersicht.zinsrisiko.has_value());
    QVERIFY2(uebersicht.zinsrisiko->titel.endsWith(QStringLiteral("(Gesamt)")),
             qPrintable(uebersicht.zinsrisiko->titel));
    // QCOMPARE wants the same type on both sides, hence the conversion to qsizetype.
    QCOMPARE(uebersicht.zinsrisiko->zeilen.size(), qsizetype{vantor::kStandardszenarien});
    // The last table in the list is the one compared with the overview's, whose title ends in
    // "(Gesamt)".
    const vantor::Zinsrisikotabelle& gesamt = stand.zinsrisiko->back();
    for (int z = 0; z < vantor::kStandardszenarien; ++z) {
        for (std::size_t s = 0; s < vantor::kZinsrisikospalten.size(); ++s) {
            // The expected text comes from the function that formats the cells, not from fixed
            // strings, so a change of figures or format needs no edit here. The index conversions
            // only bridge the signed and unsigned sizes of the containers.
            QCOMPARE(uebersicht.zinsrisiko->zeilen[z][static_cast<int>(s)],
                     QString::fromStdString(
                         vantor::Zinsrisikozelle(gesamt.zeilen[static_cast<std::size_t>(z)], s)));
        }
    }
}

// Each test file with this macro becomes a program of its own, since the macro defines main().
QTEST_MAIN(GesamtexportTest)
#include "GesamtexportTest.moc"
