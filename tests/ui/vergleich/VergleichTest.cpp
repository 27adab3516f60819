// The window's comparison of offers: opened from the menu, fed with scenario
// files and the window's own inputs, read back from its table, sentences,
// chart pixels and exports.
#include <QAccessible>
#include <QChartView>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "../hilfen/Tastatur.h"
#include "../hilfen/fenster/Fenstertestfall.h"
#include "rechnung/Regionaleinstellungen.h"
#include "ui/datei/Dateiwahl.h"
#include "ui/vergleich/DVergleich.h"
#include "ui/vergleich/Vergleichsdiagramm.h"

using vantor::testhilfen::TippeIn;

namespace {

// The worked example: 300.000 €, 1.425 € at the month's end from January
// 2027, monthly crediting; the rate, the Rückzahlung and the Zinsbindung vary.
QByteArray Szenario(const char* zins, const char* rueckzahlung, int zinsbindung) {
    return QStringLiteral(R"({"vantor": 1, "summe": "300000.00", "zins": "%1", )"
                          R"("wertstellung": "monat", "rueckzahlung": "%2", "tag": "ultimo", )"
                          R"("beginn": "01.2027", "zinsbindung": %3})")
        .arg(QLatin1String(zins), QLatin1String(rueckzahlung))
        .arg(zinsbindung)
        .toUtf8();
}

// What `vantor-cli vergleich A.vantor B.vantor --format csv` writes.
// With the day it is made in place of %1.
constexpr const char* kCsvDerKommandozeile =
    "\xEF\xBB\xBFKennzahl;A;B;Bester Wert\n"
    "Horizont H;12.2036;12.2036;\n"
    "Anschlusszins;angenommen: wie Sollzins;angenommen: wie Sollzins;\n"
    "Rate im ersten Monat;1.425,00;1.425,00;A, B\n"
    "Effektivzins (PAngV) [%];3,45;3,76;A\n"
    "Restschuld;217.956,50;227.527,97;A\n"
    "Gezahlt bis H;171.000,00;171.000,00;\n"
    "Kosten bis H;88.956,50;98.527,97;A\n"
    "Schuldenfrei;09.2053;05.2055;A\n"
    "Zinsen gesamt;157.094,57;184.777,31;A\n"
    "Gesamtbetrag;457.094,57;484.777,31;A\n"
    "\n"
    "Eingabe;A;B\n"
    "Betrag [€];300.000,00;300.000,00\n"
    "Sollzins [%];3,4000;3,7000\n"
    "Zinsbindung [Jahre];10;15\n"
    "Rate oder Tilgung;Rate 1.425,00 €;Rate 1.425,00 €\n"
    "Disagio [%];0,00;0,00\n"
    "Bearbeitungsentgelt [€];0,00;0,00\n"
    "Kontoführung [€/Monat];0,00;0,00\n"
    "Tilgungsfreie Jahre;0;0\n"
    "Zuschuss;keiner;keiner\n"
    "Anschlusszins;angenommen: wie Sollzins;angenommen: wie Sollzins\n"
    "\n"
    "Angebot;gegen;Kosten bis;Kritischer Anschlusszins [%];Urteil\n"
    "A;B;12.2041;4,7468;A ist bis 12.2041 günstiger als B, solange der Anschlusszins unter "
    "4,7468 % liegt.\n"
    "\n"
    "Bis 12.2036 ist A um 9.571,47 € günstiger als B.\n"
    "Stand: %1\n";

QString Heute() {
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

bool FarbeNahe(QRgb pixel, const QColor& farbe) {
    return std::abs(qRed(pixel) - farbe.red()) + std::abs(qGreen(pixel) - farbe.green()) +
               std::abs(qBlue(pixel) - farbe.blue()) <
           30;
}

int PixelDerFarbe(const QImage& bild, const QColor& farbe) {
    int zahl = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            zahl += FarbeNahe(bild.pixel(x, y), farbe) ? 1 : 0;
        }
    }
    return zahl;
}

}  // namespace

class VergleichTest : public vantor::testhilfen::Fenstertestfall {
    Q_OBJECT

  public:
    VergleichTest() : Fenstertestfall(QDate(2026, 12, 1)) {}

  protected:
    void VorJedemTest() override {
        Fenstertestfall::VorJedemTest();
        QVERIFY(ordner_.isValid());
        for (const auto& [name, inhalt] :
             {std::pair{"A.vantor", Szenario("3.40", "1425.00", 10)},
              std::pair{"B.vantor", Szenario("3.70", "1425.00", 15)},
              std::pair{"Zu knapp.vantor", Szenario("3.40", "100.00", 10)}}) {
            QFile datei(ordner_.filePath(QLatin1String(name)));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(inhalt);
        }
        AktuelleMehrfachwahl() = [this](QWidget*, const QString&, const QString&, const QString&) {
            return naechste_;
        };
        AktuelleDateiwahl() = [this](QWidget*, const QString&, const QString& vorschlag,
                                     const QString&) {
            return ordner_.filePath(QFileInfo(vorschlag).fileName());
        };
    }

  private slots:
    // The menu entry and its key open one dialog beside the window, not
    // modal; its controls carry their accessible names; without two offers
    // it shows a hint instead of figures.
    void ausDemMenue() {
        QAction* eintrag = nullptr;
        for (QAction* menue : fenster_->findChild<QMenuBar*>()->actions()) {
            for (QAction* a : menue->menu()->actions()) {
                if (a->text() == QStringLiteral("&Angebote vergleichen…")) {
                    eintrag = a;
                }
            }
        }
        QVERIFY(eintrag != nullptr);
        const QKeySequence taste(QStringLiteral("Ctrl+Shift+O"));
        QCOMPARE(eintrag->shortcut(), taste);
        // No standard command of this platform and no other action of the window has it.
        for (int k = QKeySequence::HelpContents; k <= QKeySequence::Backspace; ++k) {
            QVERIFY(!QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(k))
                         .contains(taste));
        }
        for (QAction* a : fenster_->findChildren<QAction*>()) {
            QVERIFY(a == eintrag || !a->shortcuts().contains(taste));
        }

        eintrag->trigger();
        DVergleich* dialog = Dialog();
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QTest::keySequence(fenster_.get(), taste);
        QCOMPARE(fenster_->findChildren<DVergleich*>().size(), 1);

        const std::pair<const char*, const char*> namen[] = {
            {"Lst_Angebote", "Angebote"},
            {"CB_Horizont", "Horizont"},
            {"Edt_Anschlusszins", "Anschlusszins für alle [%]"},
            {"Tbl_Vergleich", "Vergleich"},
        };
        for (const auto& [objekt, name] : namen) {
            QCOMPARE(Element(*dialog, objekt)->accessibleName(), QString::fromUtf8(name));
        }
        QVERIFY(Element<QLabel>(*dialog, "Lbl_Hinweis")->isVisible());
        QVERIFY(!Element(*dialog, "Tbl_Vergleich")->isVisible());
        QVERIFY(!Element(*dialog, "Btn_Csv")->isEnabled());
    }

    // The worked example: the table, the best values bold and marked, the
    // kritischer Anschlusszins, a line of each offer's colour, the exports.
    void beispiel() {
        DVergleich* dialog = Oeffne();
        FuegeHinzu(dialog, "A.vantor");
        FuegeHinzu(dialog, "B.vantor");
        QVERIFY(Element(*dialog, "Lbl_Hinweis")->isHidden());
        QCOMPARE(Element<QLabel>(*dialog, "Lbl_Horizont")->text(),
                 QStringLiteral("Horizont H: 12.2036\nStand: %1").arg(Heute()));

        auto* tabelle = Element<QTableWidget>(*dialog, "Tbl_Vergleich");
        QCOMPARE(tabelle->columnCount(), 2);
        QCOMPARE(tabelle->horizontalHeaderItem(0)->text(), QStringLiteral("A"));
        QCOMPARE(tabelle->horizontalHeaderItem(1)->text(), QStringLiteral("B"));
        const int kosten = 4;
        QCOMPARE(tabelle->verticalHeaderItem(kosten)->text(), QStringLiteral("Kosten bis H"));
        QCOMPARE(tabelle->item(kosten, 0)->text(), QStringLiteral("88.956,50 ★"));
        QCOMPARE(tabelle->item(kosten, 1)->text(), QStringLiteral("98.527,97"));
        QVERIFY(tabelle->item(kosten, 0)->font().bold());
        QVERIFY(!tabelle->item(kosten, 1)->font().bold());
        QCOMPARE(tabelle->item(kosten, 0)->toolTip(), QStringLiteral("Bester Wert der Zeile"));
        // A tie is the best of both; what was paid up to H ranks nothing.
        QCOMPARE(tabelle->item(0, 1)->text(), QStringLiteral("1.425,00 ★"));
        QCOMPARE(tabelle->verticalHeaderItem(3)->text(), QStringLiteral("Gezahlt bis H"));
        for (int s = 0; s < 2; ++s) {
            QCOMPARE(tabelle->item(3, s)->text(), QStringLiteral("171.000,00"));
            QVERIFY(!tabelle->item(3, s)->font().bold());
        }
        // What was compared stands beside the figures.
        auto* eingaben = Element<QTableWidget>(*dialog, "Tbl_Eingaben");
        QVERIFY(eingaben->isVisible());
        QCOMPARE(eingaben->accessibleName(), QStringLiteral("Eingaben der Angebote"));
        QCOMPARE(eingaben->columnCount(), 2);
        QCOMPARE(eingaben->verticalHeaderItem(1)->text(), QStringLiteral("Sollzins [%]"));
        QCOMPARE(eingaben->item(1, 1)->text(), QStringLiteral("3,7000"));
        QCOMPARE(eingaben->item(9, 0)->text(), QStringLiteral("angenommen: wie Sollzins"));

        QCOMPARE(Element<QLabel>(*dialog, "Lbl_Saetze")->text(),
                 QStringLiteral("A gegen B (Kosten bis 12.2041): A ist bis 12.2041 günstiger als "
                                "B, solange der Anschlusszins unter 4,7468 % liegt.\n"
                                "Bis 12.2036 ist A um 9.571,47 € günstiger als B."));

        const QImage bild = Element<QChartView>(*dialog, "Chv_Restschuld")->grab().toImage();
        QVERIFY(PixelDerFarbe(bild, Angebotsfarbe(0)) > 50);
        QVERIFY(PixelDerFarbe(bild, Angebotsfarbe(1)) > 50);
        if (const QString ordner = qEnvironmentVariable("VANTOR_BILDER"); !ordner.isEmpty()) {
            // Tall enough that the chart shows without scrolling.
            dialog->resize(960, 1000);
            QVERIFY(dialog->grab().save(QDir(ordner).filePath(QStringLiteral("vergleich.png"))));
        }

        QTest::mouseClick(Element(*dialog, "Btn_Csv"), Qt::LeftButton);
        QFile csv(ordner_.filePath(QStringLiteral("Vergleich.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(csv.readAll()),
                 QString::fromUtf8(kCsvDerKommandozeile).arg(Heute()));

        QTest::mouseClick(Element(*dialog, "Btn_Pdf"), Qt::LeftButton);
        QFile pdf(ordner_.filePath(QStringLiteral("Vergleich.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF-"));
        // Read back: the date, the inputs and the verdict as the other outputs say them.
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-layout"), pdf.fileName(), QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
        for (const QString& zeile : {
                 QStringLiteral("Stand: %1").arg(Heute()),
                 QStringLiteral("Eingaben A B"),
                 QStringLiteral("Sollzins [%] 3,4000 3,7000"),
                 QStringLiteral("Rate oder Tilgung Rate 1.425,00 € Rate 1.425,00 €"),
                 QStringLiteral("Anschlusszins angenommen: wie Sollzins angenommen: wie Sollzins"),
                 QStringLiteral("A ist bis 12.2041 günstiger als B, solange der Anschlusszins "
                                "unter 4,7468 % liegt."),
             }) {
            QVERIFY2(text.contains(zeile), qPrintable(zeile + QStringLiteral("\n") + text));
        }
        QVERIFY(!text.contains(QStringLiteral("unterschiedlich viel")));
    }

    // The horizon and the shared Anschlusszins follow as typed, as on the
    // command line; a horizon that is no month leaves a hint, not old figures.
    void horizontUndAnschlusszins() {
        DVergleich* dialog = Oeffne();
        FuegeHinzu(dialog, "A.vantor");
        FuegeHinzu(dialog, "B.vantor");
        auto* horizont = Element<QComboBox>(*dialog, "CB_Horizont");
        TippeIn(horizont->lineEdit(), QStringLiteral("12.2041"));
        QTest::keyClick(horizont->lineEdit(), Qt::Key_Return);
        auto* zins = Element<QLineEdit>(*dialog, "Edt_Anschlusszins");
        TippeIn(zins, QStringLiteral("4,7468"));
        QTest::keyClick(zins, Qt::Key_Return);
        auto* tabelle = Element<QTableWidget>(*dialog, "Tbl_Vergleich");
        // vantor-cli vergleich A B --horizont 12.2041 --anschlusszins 4,7468
        QCOMPARE(tabelle->item(4, 0)->text(), QStringLiteral("136.426,41"));
        QCOMPARE(tabelle->item(4, 1)->text(), QStringLiteral("136.426,33 ★"));

        TippeIn(horizont->lineEdit(), QStringLiteral("13.2041"));
        QTest::keyClick(horizont->lineEdit(), Qt::Key_Return);
        QVERIFY(!dialog->Ergebnis());
        QVERIFY(
            Element<QLabel>(*dialog, "Lbl_Hinweis")->text().contains(QStringLiteral("13.2041")));
        QVERIFY(!tabelle->isVisible());

        // A month before every offer's first compares nothing: a hint, as on
        // the command line, and no zeros.
        TippeIn(horizont->lineEdit(), QStringLiteral("12.2026"));
        QTest::keyClick(horizont->lineEdit(), Qt::Key_Return);
        QVERIFY(!dialog->Ergebnis());
        QCOMPARE(Element<QLabel>(*dialog, "Lbl_Hinweis")->text(),
                 QStringLiteral("Der Horizont 12.2026 liegt vor dem ersten Monat jedes Angebots "
                                "(01.2027); bis dahin ist nichts zu vergleichen."));
        QVERIFY(!tabelle->isVisible());
    }

    // A refused offer keeps its column, shown as refused; an unreadable file
    // and a seventh offer are refused with a message; the window's inputs
    // come in under their name.
    void abgelehntUndHoechstens() {
        DVergleich* dialog = Oeffne();
        FuegeHinzu(dialog, "A.vantor");
        FuegeHinzu(dialog, "Zu knapp.vantor");
        auto* liste = Element<QListWidget>(*dialog, "Lst_Angebote");
        QCOMPARE(liste->item(1)->text(), QStringLiteral("Zu knapp (abgelehnt)"));
        auto* tabelle = Element<QTableWidget>(*dialog, "Tbl_Vergleich");
        QCOMPARE(tabelle->item(4, 1)->text(), QStringLiteral("abgelehnt"));
        QVERIFY(Element<QLabel>(*dialog, "Lbl_Saetze")
                    ->text()
                    .startsWith(QStringLiteral("Zu knapp ist abgelehnt: ")));

        // A file that cannot be read is no offer at all: a message, nothing added.
        const auto fehlt = SchliesseNaechstesModal();
        FuegeHinzu(dialog, "Fehlt.vantor");
        QVERIFY(fehlt->text.endsWith(QStringLiteral("Die Datei gibt es nicht.")));
        QCOMPARE(liste->count(), 2);

        // Inputs in no file are named as asked; the question suggests a name
        // that no offer has yet.
        for (int i = 0; i < 4; ++i) {
            BeantworteNamensfrage();
            QTest::mouseClick(Element(*dialog, "Btn_Aktuelle"), Qt::LeftButton);
        }
        QCOMPARE(liste->count(), 6);
        // The current inputs added again are told apart, as in every column.
        QCOMPARE(liste->item(2)->text(), QStringLiteral("Aktuelle Eingaben"));
        QCOMPARE(liste->item(5)->text(), QStringLiteral("Aktuelle Eingaben (4)"));
        // The window's inputs pay out another amount than the files: said
        // under the table, a refused offer's payout included.
        QVERIFY2(Element<QLabel>(*dialog, "Lbl_Saetze")
                     ->text()
                     .contains(QStringLiteral("\nDie Angebote zahlen unterschiedlich viel aus: A "
                                              "300.000,00 €, Zu knapp 300.000,00 €, Aktuelle "
                                              "Eingaben ")),
                 qPrintable(Element<QLabel>(*dialog, "Lbl_Saetze")->text()));
        QCOMPARE(Element<QTableWidget>(*dialog, "Tbl_Vergleich")->horizontalHeaderItem(3)->text(),
                 QStringLiteral("Aktuelle Eingaben (2)"));
        const auto meldung = SchliesseNaechstesModal();
        QTest::mouseClick(Element(*dialog, "Btn_Aktuelle"), Qt::LeftButton);
        QVERIFY(meldung->gesehen);
        QVERIFY(meldung->text.startsWith(QStringLiteral("Es lassen sich höchstens 6 Angebote")));
        QCOMPARE(liste->count(), 6);

        liste->setCurrentRow(1);
        QTest::mouseClick(Element(*dialog, "Btn_Entfernen"), Qt::LeftButton);
        QCOMPARE(liste->count(), 5);
        QCOMPARE(dialog->Ergebnis()->angebote[1].name, std::string("Aktuelle Eingaben"));
    }

    // F2 or a double-click opens an offer's bare name, without the remark
    // the list shows beside a refused one; a name taken shows at once in the
    // list, the column and the sentences; a blank name or another offer's is
    // refused with a message, and the offer keeps its name.
    void umbenennen_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("name");     // afterwards
        QTest::addColumn<QString>("meldung");  // empty when taken
        QTest::newRow("F2") << 0 << int(Qt::Key_F2) << QStringLiteral("Hausbank Süd")
                            << QStringLiteral("Hausbank Süd") << QString();
        QTest::newRow("Doppelklick")
            << 1 << 0 << QStringLiteral("KfW-Mix") << QStringLiteral("KfW-Mix") << QString();
        QTest::newRow("abgelehntes Angebot") << 2 << int(Qt::Key_F2) << QStringLiteral("Knapp")
                                             << QStringLiteral("Knapp") << QString();
        QTest::newRow("Leerzeichen ringsum")
            << 0 << int(Qt::Key_F2) << QStringLiteral("  C  ") << QStringLiteral("C") << QString();
        QTest::newRow("leer") << 0 << int(Qt::Key_F2) << QStringLiteral("   ")
                              << QStringLiteral("A")
                              << QStringLiteral("Ein Angebot braucht einen Namen.");
        QTest::newRow("vergeben") << 0 << int(Qt::Key_F2) << QStringLiteral("B")
                                  << QStringLiteral("A")
                                  << QStringLiteral("Ein Angebot „B“ gibt es schon.");
    }
    void umbenennen() {
        QFETCH(int, zeile);
        QFETCH(int, taste);
        QFETCH(QString, eingabe);
        QFETCH(QString, name);
        QFETCH(QString, meldung);
        DVergleich* dialog = Oeffne();
        FuegeHinzu(dialog, {"A.vantor", "B.vantor", "Zu knapp.vantor"});
        auto* liste = Element<QListWidget>(*dialog, "Lst_Angebote");
        const QString vorher = QStringList{"A", "B", "Zu knapp"}.at(zeile);

        QLineEdit* editor = BearbeiteNamen(liste, zeile, taste);
        QVERIFY(editor != nullptr);
        QCOMPARE(editor->text(), vorher);
        TippeIn(editor, eingabe);
        const auto box = meldung.isEmpty() ? nullptr : SchliesseNaechstesModal();
        QTest::keyClick(editor, Qt::Key_Return);
        if (box) {
            QTRY_VERIFY(box->gesehen);
            QVERIFY2(box->text.startsWith(meldung), qPrintable(box->text));
            QVERIFY(box->text.endsWith(QStringLiteral("Das Angebot heißt weiter „A“.")));
        }
        QTRY_COMPARE(QString::fromStdString(dialog->Ergebnis()->angebote[zeile].name), name);
        const QString gezeigt = zeile == 2 ? QStringLiteral("%1 (abgelehnt)").arg(name) : name;
        QCOMPARE(liste->item(zeile)->text(), gezeigt);
        QCOMPARE(
            Element<QTableWidget>(*dialog, "Tbl_Vergleich")->horizontalHeaderItem(zeile)->text(),
            name);
        if (zeile == 0) {
            QVERIFY(Element<QLabel>(*dialog, "Lbl_Saetze")
                        ->text()
                        .contains(QStringLiteral("\n%1 gegen B (").arg(name)));
        }
    }

    // The inputs of an opened scenario come in under its file's name, at
    // once; inputs in no file are named as the user answers, and a question
    // cancelled adds nothing.
    void aktuelleEingabenMitNamen() {
        DVergleich* dialog = Oeffne();
        auto* liste = Element<QListWidget>(*dialog, "Lst_Angebote");
        const auto abgebrochen = SchliesseNaechstesModal();
        QTest::mouseClick(Element(*dialog, "Btn_Aktuelle"), Qt::LeftButton);
        QVERIFY(abgebrochen->gesehen);
        QCOMPARE(abgebrochen->klasse, QStringLiteral("QInputDialog"));
        QCOMPARE(liste->count(), 0);

        const auto vorschlag = BeantworteNamensfrage(QStringLiteral("Angebot der Sparkasse"));
        QTest::mouseClick(Element(*dialog, "Btn_Aktuelle"), Qt::LeftButton);
        QCOMPARE(*vorschlag, QStringLiteral("Aktuelle Eingaben"));
        QCOMPARE(liste->item(0)->text(), QStringLiteral("Angebot der Sparkasse"));

        fenster_->OeffneSzenario(ordner_.filePath(QStringLiteral("B.vantor")));
        QTest::mouseClick(Element(*dialog, "Btn_Aktuelle"), Qt::LeftButton);
        QCOMPARE(liste->count(), 2);
        QCOMPARE(liste->item(1)->text(), QStringLiteral("B"));
        // The same file added once more is told apart by the rule of every column.
        FuegeHinzu(dialog, "B.vantor");
        QCOMPARE(liste->item(2)->text(), QStringLiteral("B (2)"));
        QCOMPARE(dialog->Ergebnis()->angebote[2].name, std::string("B (2)"));
    }

    // One file dialog adds several offers; a file that cannot be read is
    // named in one message with the rest added, and files beyond the sixth
    // offer are named as left out.
    void mehrereDateien() {
        DVergleich* dialog = Oeffne();
        auto* liste = Element<QListWidget>(*dialog, "Lst_Angebote");
        const auto fehlt = SchliesseNaechstesModal();
        FuegeHinzu(dialog, {"A.vantor", "Fehlt.vantor", "B.vantor"});
        QVERIFY(fehlt->gesehen);
        QCOMPARE(fehlt->symbol, QMessageBox::Critical);
        QVERIFY(fehlt->text.contains(QStringLiteral("Fehlt.vantor")));
        QCOMPARE(liste->count(), 2);
        QCOMPARE(dialog->Ergebnis()->angebote.size(), std::size_t{2});
        QCOMPARE(Element<QTableWidget>(*dialog, "Tbl_Vergleich")->horizontalHeaderItem(1)->text(),
                 QStringLiteral("B"));

        const auto voll = SchliesseNaechstesModal();
        FuegeHinzu(dialog, {"A.vantor", "B.vantor", "A.vantor", "Zu knapp.vantor", "B.vantor"});
        QVERIFY(voll->gesehen);
        QCOMPARE(voll->symbol, QMessageBox::Information);
        QVERIFY(voll->text.startsWith(QStringLiteral("Es lassen sich höchstens 6 Angebote")));
        QVERIFY(voll->text.endsWith(
            QDir::toNativeSeparators(ordner_.filePath(QStringLiteral("B.vantor")))));
        QCOMPARE(liste->count(), 6);
        QCOMPARE(liste->item(5)->text(), QStringLiteral("Zu knapp (abgelehnt)"));
        QCOMPARE(dialog->Ergebnis()->angebote[4].name, std::string("A (3)"));
    }

  private:
    DVergleich* Dialog() const {
        auto* dialog = fenster_->findChild<DVergleich*>();
        if (dialog == nullptr) {
            qFatal("no comparison open");
        }
        return dialog;
    }
    DVergleich* Oeffne() {
        for (QAction* menue : fenster_->findChild<QMenuBar*>()->actions()) {
            for (QAction* a : menue->menu()->actions()) {
                if (a->text() == QStringLiteral("&Angebote vergleichen…")) {
                    a->trigger();
                }
            }
        }
        return Dialog();
    }
    void FuegeHinzu(DVergleich* dialog, std::initializer_list<const char*> dateien) {
        naechste_.clear();
        for (const char* datei : dateien) {
            naechste_ << ordner_.filePath(QLatin1String(datei));
        }
        QTest::mouseClick(Element(*dialog, "Btn_Dateien"), Qt::LeftButton);
    }
    void FuegeHinzu(DVergleich* dialog, const char* datei) { FuegeHinzu(dialog, {datei}); }

    // Answers the next question for the inputs' name with `antwort`, or with
    // what it suggests when that is null, and keeps the suggestion.
    std::shared_ptr<QString> BeantworteNamensfrage(const QString& antwort = QString()) {
        auto vorschlag = std::make_shared<QString>();
        auto* uhr = new QTimer(Testdauer());
        connect(uhr, &QTimer::timeout, uhr, [uhr, antwort, vorschlag] {
            auto* frage = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (frage == nullptr || frage->objectName() != QStringLiteral("DAngebotsname")) {
                return;
            }
            uhr->stop();
            *vorschlag = frage->textValue();
            if (!antwort.isNull()) {
                frage->setTextValue(antwort);
            }
            frage->accept();
        });
        uhr->start(5);
        return vorschlag;
    }

    // Opens the name of the offer in `zeile` for editing with `taste` (F2)
    // or a double-click, when `taste` is 0.
    QLineEdit* BearbeiteNamen(QListWidget* liste, int zeile, int taste) {
        liste->setCurrentRow(zeile);
        liste->setFocus();
        if (taste != 0) {
            QTest::keyClick(liste, static_cast<Qt::Key>(taste));
        } else {
            const QPoint mitte = liste->visualItemRect(liste->item(zeile)).center();
            // A double-click is preceded by the press and release of its first click.
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
            QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
        }
        return liste->viewport()->findChild<QLineEdit*>();
    }

    QTemporaryDir ordner_;
    QStringList naechste_;
};

QTEST_MAIN(VergleichTest)
#include "VergleichTest.moc"
