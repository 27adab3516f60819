// Taking the plan out of the window: the clipboard, CSV, PDF, printing and
// what the user sees when a file cannot be written.
#include <unistd.h>
#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "../hilfen/fenster/Fenstertestfall.h"
#include "rechnung/Regionaleinstellungen.h"
#include "ui/datei/Dateiwahl.h"
#include "ui/export/Berichtsangaben.h"

namespace {

// The pages of a PDF file as poppler counts them; -1 when it is no PDF.
int Seitenzahl(const QString& pfad) {
    // Needs the poppler tools on the path. When pdfinfo cannot be started or is still running
    // after 30 seconds, waitForFinished is false, so this gives -1 as well.
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pfad});
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0) {
        return -1;
    }
    for (const QString& zeile : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n')) {
        // "Pages:" has six characters, so mid(6) leaves the padded number: "Pages:   7" gives 7.
        if (zeile.startsWith(QStringLiteral("Pages:"))) {
            return zeile.mid(6).trimmed().toInt();
        }
    }
    return -1;
}

// A file that cannot be opened gives the same empty array as an empty file, so callers look for
// expected bytes and thereby notice a missing export.
QByteArray Inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

}  // namespace

// Drives the window as a user would, by key, click or action. The file and printer dialogs are
// replaced by functions, so no real dialog opens and waits for an answer.
class ExportTest : public vantor::testhilfen::Fenstertestfall {
    Q_OBJECT

  private slots:
    void aktionenNurMitPlan();
    void kopiertDieAuswahl();
    void kopiertOhneAuswahlDieGanzeTabelle();
    void csvWieDieKommandozeile();
    void pdfIstEinBerichtMitAllenSeiten();
    void berichtNenntDenEffektivzinsNachPAngV();
    void berichtEinerFinanzierung();
    void berichtNenntFreieJahreUndZuschuss();
    void druckenGehtDurchDenGewaehltenDrucker();
    void abbrechenSpeichertNichts();
    // Qt Test takes the _data slot for the table of rows of the slot with the same name and does
    // not run it as a test of its own.
    void speicherfehlerNenntDenGrundUndHinterlaesstNichts_data();
    void speicherfehlerNenntDenGrundUndHinterlaesstNichts();

  private:
    void VorJedemTest() override;

    QTableView* Tabelle() const { return fenster_->Tabelle(); }
    // The start values in January 2008: 100000 €, 5 %, quarterly, 1000 € on
    // the 1st, 130 months.
    void BerechneBeispiel() {
        // Tests that need a plan call this first. 130 rows are January 2008 to October 2018: ten
        // years of 12 months and ten months more.
        QTest::mouseClick(fenster_->findChild<QWidget*>(QStringLiteral("Btn_Berechne")),
                          Qt::LeftButton);
        QCOMPARE(Tabelle()->model()->rowCount(), 130);
    }
    // The next file dialog answers with this path.
    void WaehleDatei(const QString& pfad) {
        // The answer stays installed after the first dialog, so two exports in a row get the same
        // path and leave two titles in gefragt_. The path is captured by value, because the
        // function outlives this call.
        AktuelleDateiwahl() = [pfad, this](QWidget*, const QString& titel, const QString&,
                                           const QString&) {
            gefragt_ << titel;
            return pfad;
        };
    }

    std::unique_ptr<QTemporaryDir> ordner_;  // a new one for every test
    // The titles of the file dialogs asked for so far; empty means that no dialog was reached.
    QStringList gefragt_;
};

void ExportTest::VorJedemTest() {
    Fenstertestfall::VorJedemTest();
    // The clipboard outlives a single test, so a text copied earlier could otherwise pass for the
    // result of the next copy.
    QGuiApplication::clipboard()->clear();
    gefragt_.clear();
    // Replacing the pointer deletes the previous folder together with the files in it, so a test
    // finds only its own exports.
    ordner_ = std::make_unique<QTemporaryDir>();
}

void ExportTest::aktionenNurMitPlan() {
    // The lists are compared in order, so a new, renamed or moved action of the table has to be
    // entered here too.
    const QStringList erwartet = {"Kopieren", "Exportieren als CSV…", "Exportieren als PDF…",
                                  "Drucken…"};
    QStringList texte;
    for (QAction* aktion : Tabelle()->actions()) {
        texte << aktion->text();
        QVERIFY2(!aktion->isEnabled(), qPrintable(aktion->text()));
    }
    QCOMPARE(texte, erwartet);
    // With this policy Qt builds the context menu from the table's own actions, so the list
    // checked above is also what a right click offers.
    QCOMPARE(Tabelle()->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(Aktion("Kopieren")->shortcut(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(Aktion("Exportieren als CSV…")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    QCOMPARE(Aktion("Exportieren als PDF…")->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+Shift+E")));
    QCOMPARE(Aktion("Drucken…")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));

    // Ctrl+E without a plan asks for no file.
    WaehleDatei(ordner_->filePath(QStringLiteral("leer.csv")));
    // The key goes to the window, not to the table. The file answer is installed beforehand so
    // that an unwanted question would show up in gefragt_ instead of opening a dialog.
    QTest::keyClick(fenster_.get(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(gefragt_.isEmpty());

    BerechneBeispiel();
    for (QAction* aktion : Tabelle()->actions()) {
        QVERIFY2(aktion->isEnabled(), qPrintable(aktion->text()));
    }
}

void ExportTest::kopiertDieAuswahl() {
    BerechneBeispiel();
    // Rows 2 to 4, all columns, by dragging with the mouse's shift-click.
    QTableView* tabelle = Tabelle();
    tabelle->setFocus();
    // Model indexes count from zero: rows 1 to 3 are months 2 to 4, and columns 0 to 5 are all
    // six.
    tabelle->selectionModel()->select(
        QItemSelection(tabelle->model()->index(1, 0), tabelle->model()->index(3, 5)),
        QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(tabelle, Qt::Key_C, Qt::ControlModifier);
    // A copied selection has no heading row. Cells are parted by tabs and each row ends in a
    // newline; an empty last cell keeps its tab, so the columns stay aligned when pasted. In March
    // the interest is added after the payment: 97.000,00 + 1.225,42 = 98.225,42.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Februar 2008\t2\t98.000,00\t2.000,00\t0,00\t\n"
                            "März 2008\t3\t98.225,42\t3.000,00\t1.225,42\t1.225,42\n"
                            "April 2008\t4\t97.225,42\t4.000,00\t1.225,42\t\n"));

    // Two cells apart: the cell between them stays empty.
    tabelle->selectionModel()->select(tabelle->model()->index(2, 2),
                                      QItemSelectionModel::ClearAndSelect);
    // Select adds to the selection where ClearAndSelect would replace it. Columns 2 and 4 of the
    // March row are now chosen and column 3 is not, hence the two tabs in a row below; the columns
    // outside this span are left out.
    tabelle->selectionModel()->select(tabelle->model()->index(2, 4), QItemSelectionModel::Select);
    QTest::keyClick(tabelle, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("98.225,42\t\t1.225,42\n"));
}

void ExportTest::kopiertOhneAuswahlDieGanzeTabelle() {
    BerechneBeispiel();
    // Without a selection the action falls back to the whole table, this time with its headings.
    Tabelle()->clearSelection();
    Aktion("Kopieren")->trigger();
    // The text ends in a newline; skipping empty parts drops the piece after it. That leaves one
    // heading and 130 months, 131 lines.
    const QStringList zeilen = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(zeilen.size(), 131);
    QCOMPARE(zeilen.first(),
             QStringLiteral("Datum\tMonat\tSaldo (Ultimo)\tRückzahlung\tZinssummen\tZinsen"));
    // The repayments add up to loan and interest: 100.000,00 + 28.768,40 = 128.768,40. The last
    // cell is empty because October ends no quarter.
    QCOMPARE(zeilen.last(), QStringLiteral("Oktober 2018\t130\t0,00\t128.768,40\t28.768,40\t"));
}

void ExportTest::csvWieDieKommandozeile() {
    BerechneBeispiel();
    const QString pfad = ordner_->filePath(QStringLiteral("plan.csv"));
    WaehleDatei(pfad);
    QTest::keyClick(fenster_.get(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(gefragt_, QStringList{QStringLiteral("Exportieren als CSV")});

    QProcess cli;
    // These options spell out the window's start values. If those change, the options must follow,
    // or the two outputs differ.
    cli.start(QStringLiteral(VANTOR_CLI_PFAD),
              {"--summe", "100000", "--zins", "5", "--wertstellung", "quartal", "--rueckzahlung",
               "1000", "--tag", "erster", "--beginn", "01.2008", "--format", "csv"});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);

    const QByteArray datei = Inhalt(pfad);
    // The exported file opens with the three bytes of the UTF-8 byte order mark. The command
    // line's output has none, so the comparison starts after them and is then exact to the byte.
    QVERIFY(datei.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(datei.mid(3), cli.readAllStandardOutput());
    // One known row besides, with an umlaut and German number format, pins the content itself and
    // not just that both sides agree.
    QVERIFY(datei.contains("\nMärz 2008;3;98.225,42;3.000,00;1.225,42;1.225,42\n"));
}

void ExportTest::pdfIstEinBerichtMitAllenSeiten() {
    BerechneBeispiel();
    const QString pfad = ordner_->filePath(QStringLiteral("plan.pdf"));
    WaehleDatei(pfad);
    QTest::keyClick(fenster_.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(gefragt_, QStringList{QStringLiteral("Exportieren als PDF")});
    QVERIFY(Inhalt(pfad).startsWith("%PDF-"));
    // The overview, three pages of table (130 rows under the title block),
    // two of charts, one of the Verlauf's two charts.
    QCOMPARE(Seitenzahl(pfad), 7);
}

// The report's results, read back as text: the rate by PAngV beside the others.
void ExportTest::berichtNenntDenEffektivzinsNachPAngV() {
    BerechneBeispiel();
    const QString pfad = ordner_->filePath(QStringLiteral("bericht.pdf"));
    WaehleDatei(pfad);
    QTest::keyClick(fenster_.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QProcess pdftotext;
    // "-layout" keeps a label and its value on one line, "-l 1" stops after the first page and "-"
    // writes to standard output. simplified() then shrinks each run of blanks to one, so the texts
    // below need no column widths.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-l"),
                                                  QStringLiteral("1"), pfad, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    QVERIFY2(text.contains(QStringLiteral("Effektivzins (PAngV) [%] 5,09")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Gesamtbetrag (PAngV) [€] 128.768,40")),
             qPrintable(text));
}

// A plan with financing inputs: the report lists those inputs, the
// Zinsbindung's results and the year by year figures, as the command line
// gives them for the same inputs.
void ExportTest::berichtEinerFinanzierung() {
    vantor::Eingaben e = fenster_->Startwerte();
    e.zinsbindungJahre = 5;
    // Amount first, then the month: 6 appears in the report as "im Juni".
    e.sondertilgungJaehrlich = vantor::JaehrlicheSondertilgung{2000.0, 6};
    e.bearbeitungsentgelt = 500.0;
    fenster_->SetzeEingaben(e);
    fenster_->SetzeFinanzierungOffen(true);
    // With the yearly view the table has one row per calendar year instead of one per month.
    Element<QAbstractButton>("Chk_Jahresuebersicht")->click();
    QTest::mouseClick(Element("Btn_Berechne"), Qt::LeftButton);
    QCOMPARE(Tabelle()->model()->rowCount(), 9);  // the years 2008 … 2016
    const QString pfad = ordner_->filePath(QStringLiteral("finanzierung.pdf"));
    WaehleDatei(pfad);
    QTest::keyClick(fenster_.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    // The figures hang together: 48.562,14 still owed and 51.437,86 repaid make 100.000,00, and
    // five years have 60 rates. In 2009 twelve rates of 1.000 and the 2.000 extra make 14.000,00,
    // which is 4.235,25 interest and 9.764,75 repayment.
    for (const char* zeile : {
             "Zinsbindung [Jahre] 5",
             "Sondertilgung p.a. [€] 2.000,00 im Juni",
             "Bearbeitungsentgelt [€] 500,00",
             "Effektivzins (PAngV) [%] 5,20",
             "Restschuld nach Zinsbindung [€] 48.562,14",
             "Tilgung in der Zinsbindung [€] 51.437,86",
             "Raten in der Zinsbindung 60",
             "Schuldenfrei im 10.2016",
             "2009 14.000,00 2.000,00 4.235,25 9.764,75 80.943,86",
         }) {
        QVERIFY2(text.contains(QString::fromUtf8(zeile)), zeile);
    }
}

// Free years and a grant are inputs of the report as much as the others.
void ExportTest::berichtNenntFreieJahreUndZuschuss() {
    vantor::Eingaben e = fenster_->Startwerte();
    e.tilgungsfreieJahre = 2;
    e.zuschuss = vantor::Tilgungszuschuss{12, 2009, 15000.0};
    // The list of label and text is checked directly, without a PDF. The grant's fields are month,
    // year and amount, so {12, 2009, 15000.0} reads "15.000,00 im Dezember 2009".
    const auto liste = EingabenAlsText(e, vantor::Regionaleinstellungen::Deutsch());
    QVERIFY(liste.contains(qMakePair(QStringLiteral("Tilgungsfreie Jahre"), QStringLiteral("2"))));
    QVERIFY(liste.contains(qMakePair(QStringLiteral("Tilgungszuschuss [€]"),
                                     QStringLiteral("15.000,00 im Dezember 2009"))));
    const auto ohne =
        EingabenAlsText(fenster_->Startwerte(), vantor::Regionaleinstellungen::Deutsch());
    // Inputs that are not set get no line. The prefix "Tilgungs" catches both the free years and
    // the grant.
    for (const auto& [bezeichnung, text] : ohne) {
        QVERIFY2(!bezeichnung.startsWith(QStringLiteral("Tilgungs")), qPrintable(bezeichnung));
    }
}

void ExportTest::druckenGehtDurchDenGewaehltenDrucker() {
    BerechneBeispiel();
    const QString pfad = ordner_->filePath(QStringLiteral("gedruckt.pdf"));
    bool gefragt = false;
    // Stands in for the printer dialog: it turns the printer it is handed into a PDF file and
    // returns true, as if confirmed. It refers to local variables, so it must not be called once
    // this test has ended.
    AktuelleDruckerwahl() = [&](QWidget*, QPrinter& drucker) {
        gefragt = true;
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pfad);
        return true;
    };
    QTest::keyClick(fenster_.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(gefragt);
    // Printing yields as many pages as the PDF export of the same plan.
    QCOMPARE(Seitenzahl(pfad), 7);

    // Cancelling the printer dialog prints nothing.
    QFile::remove(pfad);
    AktuelleDruckerwahl() = [](QWidget*, QPrinter&) { return false; };
    Aktion("Drucken…")->trigger();
    QVERIFY(!QFile::exists(pfad));
}

void ExportTest::abbrechenSpeichertNichts() {
    BerechneBeispiel();
    // An empty path is what a cancelled file dialog returns. Both exports must still have asked,
    // and neither may leave a file.
    WaehleDatei(QString());
    Aktion("Exportieren als CSV…")->trigger();
    Aktion("Exportieren als PDF…")->trigger();
    QCOMPARE(gefragt_.size(), 2);
    QVERIFY(QDir(ordner_->path()).isEmpty());
}

void ExportTest::speicherfehlerNenntDenGrundUndHinterlaesstNichts_data() {
    // The column names must match those in QFETCH below. The folder "fehlt" is never created,
    // while the test itself makes "nurlesen".
    QTest::addColumn<QString>("unterordner");
    QTest::addColumn<bool>("schreibgeschuetzt");
    QTest::newRow("folder missing") << QStringLiteral("fehlt") << false;
    QTest::newRow("read-only folder") << QStringLiteral("nurlesen") << true;
}

void ExportTest::speicherfehlerNenntDenGrundUndHinterlaesstNichts() {
    QFETCH(QString, unterordner);
    QFETCH(bool, schreibgeschuetzt);
    // Permission bits do not hold root back, so the export would succeed and the expected error
    // would not come.
    if (schreibgeschuetzt && geteuid() == 0) {
        QSKIP("root may write into a read-only folder");
    }
    const QString ordner = ordner_->filePath(unterordner);
    if (schreibgeschuetzt) {
        QVERIFY(QDir().mkdir(ordner));
        // Read and execute let the folder be entered and listed; without write no file can be
        // created in it.
        QVERIFY(QFile::setPermissions(ordner, QFile::ReadOwner | QFile::ExeOwner));
    }
    BerechneBeispiel();
    const QString pfad = QDir(ordner).filePath(QStringLiteral("plan.csv"));
    WaehleDatei(pfad);
    // Has to be set up before the trigger, because a modal message box holds the program until
    // somebody closes it.
    const auto box = SchliesseNaechstesModal();
    Aktion("Exportieren als CSV…")->trigger();
    QTRY_VERIFY(box->gesehen);
    QCOMPARE(box->titel, QStringLiteral("Fehler"));
    QCOMPARE(box->symbol, QMessageBox::Critical);
    QVERIFY2(box->text.contains(QDir::toNativeSeparators(pfad)), qPrintable(box->text));
    QVERIFY(!QFile::exists(pfad));
    if (schreibgeschuetzt) {
        // Not even a temporary or half-written file may remain beside the target.
        QVERIFY(QDir(ordner).isEmpty());
        // Makes the folder writable again before ordner_ is deleted with all it holds.
        QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// Supplies main() with the application object. The class with Q_OBJECT stands in a .cpp file, so
// the moc output has to be included after it.
QTEST_MAIN(ExportTest)
#include "ExportTest.moc"
