// The main window as a user meets it: start values, "Berechne", the refusal
// warning, the crediting choice, the range check of the entry fields, the
// Tab order, the web-address labels and the table.
#include <QAccessible>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QtTest>

#include "../hilfen/Tastatur.h"
#include "../hilfen/fenster/Fenstertestfall.h"
#include "rechnung/Regionaleinstellungen.h"
#include "ui/felder/NumerischesFeld.h"
#include "ui/grafik/Diagramm.h"

using vantor::testhilfen::TippeIn;

namespace {

// The worked example starts in January 2008.
const QDate kJanuar2008(2008, 1, 1);

// Whether the view draws a cell's text whole: painted into a cell widened on
// the side away from its alignment, the text leaves the same pixels.
bool GanzGezeichnet(const QTableView& tabelle, const QModelIndex& index) {
    // The option copies the view's font, palette and state, and also its elide mode, since the
    // delegate shortens text by that mode. Without it, the cell painted here could be cut in
    // another way than the one in the table.
    QStyleOptionViewItem option;
    option.initFrom(&tabelle);
    option.widget = &tabelle;
    option.textElideMode = tabelle.textElideMode();
    const QSize zelle = tabelle.visualRect(index).size();
    constexpr int kMehr = 200;
    // Left-aligned text stays put when the cell grows to the right. Other text is taken as
    // right-aligned and moves with the right edge, so the strip to compare then starts kMehr
    // pixels in.
    const bool links = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignLeft;
    // Paints the cell alone on white, at the height it has in the table. The shared option gets a
    // new rectangle with each call, the rest of it stays the same, so the two pictures can differ
    // only through the width.
    const auto male = [&](int breite) {
        QImage bild(breite, zelle.height(), QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter painter(&bild);
        option.rect = bild.rect();
        tabelle.itemDelegate()->paint(&painter, option, index);
        return bild;
    };
    const QImage knapp = male(zelle.width());
    const QImage weit = male(zelle.width() + kMehr);
    // For a right-aligned cell 80 pixels wide, the wide picture has 280 columns and columns 200 to
    // 279 are compared. An ellipsis or a cut letter in the narrow picture makes the two unequal.
    return knapp == weit.copy(links ? 0 : kMehr, 0, zelle.width(), zelle.height());
}

// The first and the last column with dark ink in the rows of `zeilen`.
std::pair<int, int> Tintenspalten(const QImage& bild, int zeilen) {
    // Start values beyond both edges, so the first dark pixel replaces both. A picture without
    // dark ink returns its width and -1, an impossible span that cannot be mistaken for a title.
    int erste = bild.width();
    int letzte = -1;
    for (int y = 0; y < std::min(zeilen, bild.height()); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            // Grey runs from 0 for black to 255 for white. Pale pixels, such as the soft edges of
            // letters, do not count as ink.
            if (qGray(bild.pixel(x, y)) < 110) {
                erste = std::min(erste, x);
                letzte = std::max(letzte, x);
            }
        }
    }
    return {erste, letzte};
}

}  // namespace

// Takes the addresses the window hands to the desktop.
class AdressFaenger : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> adressen;
  public slots:
    // QDesktopServices calls this by its name, given as the string "oeffne" in webadressen(). It
    // has to stay a slot taking a QUrl, and a new name has to be changed there too, as the
    // compiler does not check the string.
    void oeffne(const QUrl& adresse) { adressen << adresse; }
};

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// one of the same name. Unless a test sets up a window of its own, it counts on the worked example
// being entered: 100000 €, 5 %, 1000 € a month from January 2008, with nothing calculated yet.
class FensterTest : public vantor::testhilfen::Fenstertestfall {
    Q_OBJECT

  private slots:
    void startwerte();
    void nichtsAbgeschnittenNichtsUeberlappt();
    void gruppentitelGanzGezeichnet();
    void felderTragenDenNamenIhrerBeschriftung_data();
    void felderTragenDenNamenIhrerBeschriftung();
    void beispielrechnung();
    void ablehnungNachErfolg();
    void kuerzererPlanKuerztDieTabelle();
    void wertstellungAendertNurDenEffektivzins();
    void neuerPlanZeigtDenAnfang();
    void nullwerteBleibenLeer();
    void zuBreiteWerteWerdenGanzGezeigt();
    void spaltenbreiten_data();
    void spaltenbreiten();
    void zellenWieImStil_data();
    void zellenWieImStil();
    void bereichsfehlerHaeltDenFokus_data();
    void bereichsfehlerHaeltDenFokus();
    void eingabefelderFolgenIhrenMasken_data();
    void eingabefelderFolgenIhrenMasken();
    void tabulatorfolge();
    void webadressen_data();
    void webadressen();
    void grafikKnopfOeffnetDenDialog();

  private:
    // Counts the rows the table shows, which is not the same as the plan held by the window:
    // before the first plan the table has one blank row, and after a refusal it keeps the old rows
    // while fenster_->Zeilen() is empty.
    int Zeilen() const { return Element<QTableView>("Grd_Rueckzahlungsplan")->model()->rowCount(); }
};

void FensterTest::startwerte() {
    // The plan starts in the month the window was opened in.
    ErsetzeFenster(QDate(2026, 3, 31));
    QCOMPARE(fenster_->windowTitle(), QStringLiteral("Vantor"));
    // The layout as measured, below a menu bar as wide as the window.
    const int menuehoehe = Element("Mnu_Hauptmenue")->height();
    QVERIFY(menuehoehe > 0);
    QCOMPARE(Element("Mnu_Hauptmenue")->geometry(), QRect(0, 0, 737, menuehoehe));
    QCOMPARE(Element("Wgt_Inhalt")->geometry(), QRect(0, menuehoehe, 737, 681));
    QCOMPARE(fenster_->size(), QSize(737, menuehoehe + 681));
    // Equal smallest and largest sizes mean that the user cannot resize the window.
    QCOMPARE(fenster_->minimumSize(), fenster_->maximumSize());
    const Qt::WindowFlags flags = fenster_->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);

    QCOMPARE(Text("Edt_Vantorsumme"), QStringLiteral("100.000,00"));
    QCOMPARE(Text("Edt_Nominalzins"), QStringLiteral("5,0000"));
    QCOMPARE(Text("Edt_Rueckzahlung"), QStringLiteral("1.000,00"));
    // These fields show results, so they stay blank until there is something to calculate from a
    // click on "Berechne".
    for (const char* anzeige :
         {"Edt_Effektivzins", "Edt_AnfangstilgungPromille", "Edt_AnfangstilgungBetrag", "Edt_Dauer",
          "Edt_Rueckzahlungssumme", "Edt_Zinssumme"}) {
        QVERIFY2(Text(anzeige).isEmpty(), anzeige);
    }
    QVERIFY(Element<QRadioButton>("RG_WertstellungZins_1")->isChecked());
    QVERIFY(Element<QRadioButton>("RG_Rueckzahlungstag_0")->isChecked());

    auto* monate = Element<QComboBox>("CB_AnfangsMonat");
    QCOMPARE(monate->count(), 12);
    QCOMPARE(monate->itemText(0), QStringLiteral("Januar"));
    QCOMPARE(monate->itemText(2), QStringLiteral("März"));
    QCOMPARE(monate->itemText(11), QStringLiteral("Dezember"));
    // The index counts from 0, so March, the month the window was opened in, is 2.
    QCOMPARE(monate->currentIndex(), 2);
    QCOMPARE(Text("Edt_AnfangsJahr"), QStringLiteral("2026"));

    auto* tabelle = Element<QTableView>("Grd_Rueckzahlungsplan");
    const QStringList kopf = {"Datum",       "Monat",      "Saldo (Ultimo)",
                              "Rückzahlung", "Zinssummen", "Zinsen"};
    const QList<int> breiten = {88, 40, 80, 80, 80, 80};
    QCOMPARE(tabelle->model()->columnCount(), 6);
    for (int spalte = 0; spalte < 6; ++spalte) {
        QCOMPARE(tabelle->model()->headerData(spalte, Qt::Horizontal).toString(), kopf[spalte]);
        QCOMPARE(tabelle->columnWidth(spalte), breiten[spalte]);
        QVERIFY(Zelle(0, spalte).isEmpty());
    }
    QCOMPARE(Zeilen(), 1);
    QVERIFY(!Element("Btn_Grafik")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), Element("Edt_Vantorsumme"));
}

// Checks the window as it opens, in two passes: first each text against the size of its own
// control, then the geometry of the controls within each parent.
void FensterTest::nichtsAbgeschnittenNichtsUeberlappt() {
    // Every text fits its control with the font the layout is made for...
    for (QLabel* beschriftung : fenster_->findChildren<QLabel*>()) {
        if (beschriftung->text().isEmpty()) {
            continue;
        }
        // A wrapping label may be narrower than its text on one line, so what counts is whether
        // the wrapped lines fit its height. For a label on one line the width decides.
        if (beschriftung->wordWrap()) {
            QVERIFY2(beschriftung->heightForWidth(beschriftung->width()) <= beschriftung->height(),
                     qPrintable(beschriftung->objectName()));
        } else {
            QVERIFY2(beschriftung->sizeHint().width() <= beschriftung->width(),
                     qPrintable(beschriftung->objectName()));
        }
    }
    for (QAbstractButton* knopf : fenster_->findChildren<QAbstractButton*>()) {
        if (!knopf->objectName().isEmpty()) {
            QVERIFY2(knopf->sizeHint().width() <= knopf->width(), qPrintable(knopf->objectName()));
        }
    }
    // ...and no control lies over another one of the same box.
    QList<QWidget*> alle = fenster_->findChildren<QWidget*>();
    // findChildren() leaves out the window itself, and without it the menu bar and the content
    // area, its direct children, would not be compared with each other.
    alle << fenster_.get();
    for (QWidget* eltern : alle) {
        QList<QWidget*> kinder;
        for (QObject* kind : eltern->children()) {
            auto* w = qobject_cast<QWidget*>(kind);
            // Geometries are relative to the parent, so only siblings can be compared. Left out
            // are separate windows, unnamed widgets and the parts Qt creates for itself, whose
            // names begin with "qt_". Hidden widgets do take part.
            if (w != nullptr && !w->isWindow() && !w->objectName().isEmpty() &&
                !w->objectName().startsWith(QLatin1String("qt_"))) {
                kinder << w;
            }
        }
        for (qsizetype i = 0; i < kinder.size(); ++i) {
            // Starting behind i compares each pair once and no widget with itself.
            for (qsizetype j = i + 1; j < kinder.size(); ++j) {
                // The two instruction texts share a pixel row, as laid out.
                const QRect gemeinsam = kinder[i]->geometry() & kinder[j]->geometry();
                QVERIFY2(gemeinsam.isEmpty() || gemeinsam.height() <= 1,
                         qPrintable(kinder[i]->objectName() + QLatin1String(" / ") +
                                    kinder[j]->objectName()));
            }
        }
        // The window has no parent to lie within, so it has to be skipped before parentWidget() is
        // used below. isHidden() is true only for a widget that is hidden itself; one inside a
        // closed panel is still checked.
        if (eltern->isWindow() || eltern->isHidden() || eltern->objectName().isEmpty() ||
            eltern->objectName().startsWith(QLatin1String("qt_"))) {
            continue;
        }
        QVERIFY2(eltern->parentWidget()->rect().contains(eltern->geometry()),
                 qPrintable(eltern->objectName()));
    }
}

// A box's title is drawn whole, its last letter too: the title's ink in the
// box spans as many columns as the same text drawn alone.
void FensterTest::gruppentitelGanzGezeichnet() {
    // Boxes that are not visible are skipped below, so the panel is opened first to have its boxes
    // checked too.
    OeffneFinanzierung();
    int geprueft = 0;
    for (QGroupBox* box : fenster_->findChildren<QGroupBox*>()) {
        if (box->title().isEmpty() || !box->isVisible()) {
            continue;
        }
        const int hoehe = box->fontMetrics().height();
        const QImage gemalt = box->grab().toImage();
        // The reference picture has the same size and font as the box, but only the title on it,
        // in black on white, so nothing can cut the text short.
        QImage allein(gemalt.size(), QImage::Format_RGB32);
        allein.fill(Qt::white);
        QPainter maler(&allein);
        maler.setFont(box->font());
        maler.setPen(Qt::black);
        maler.drawText(QRect(10, 0, allein.width(), hoehe), Qt::AlignLeft | Qt::AlignVCenter,
                       box->title());
        // Drawing is finished before the picture is read below.
        maler.end();
        // Only the rows of the title's height are searched, so that text further down in the box
        // does not widen the span.
        const auto [vonBox, bisBox] = Tintenspalten(gemalt, hoehe);
        const auto [vonAllein, bisAllein] = Tintenspalten(allein, hoehe);
        // The spans are compared, not the positions, as the style may start the title at another
        // column than 10. Ink from column 10 to 59 gives 49, wherever it starts; a cut last letter
        // gives less. The message adds 1 to name the number of columns, here 50.
        QVERIFY2(bisBox - vonBox == bisAllein - vonAllein,
                 qPrintable(QStringLiteral("%1: %2 statt %3")
                                .arg(box->title())
                                .arg(bisBox - vonBox + 1)
                                .arg(bisAllein - vonAllein + 1)));
        ++geprueft;
    }
    // Without this count the test would also pass if the loop had skipped each box.
    QVERIFY(geprueft >= 6);
}

// The names are the label texts letter for letter, units and abbreviations included.
void FensterTest::felderTragenDenNamenIhrerBeschriftung_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("name");
    QTest::newRow("Vantorsumme") << "Edt_Vantorsumme"
                                 << "Vantorsumme [€]";
    QTest::newRow("Nominalzins") << "Edt_Nominalzins"
                                 << "Nominalzins [%]";
    QTest::newRow("Rückzahlung") << "Edt_Rueckzahlung"
                                 << "monatl. Rückzahlung [€]";
    QTest::newRow("Effektivzins") << "Edt_Effektivzins"
                                  << "Effektivzins [%]";
    QTest::newRow("Promille") << "Edt_AnfangstilgungPromille"
                              << "mtl. Anfangstlg. [Prom.]";
    QTest::newRow("Anfangstilgung") << "Edt_AnfangstilgungBetrag"
                                    << "monatl. Anfangstilung [€]";
    QTest::newRow("Dauer") << "Edt_Dauer"
                           << "Rückzahlungsdauer";
    QTest::newRow("Rückzahlungssumme") << "Edt_Rueckzahlungssumme"
                                       << "Rückzahlungssumme [€]";
    QTest::newRow("Zinssumme") << "Edt_Zinssumme"
                               << "Zinssumme [€]";
}

void FensterTest::felderTragenDenNamenIhrerBeschriftung() {
    QFETCH(QString, feld);
    QFETCH(QString, name);
    // Asks for the name the way a screen reader does, through the accessibility interface. The
    // byte array made from the field's name lives until the end of the statement, so the pointer
    // into it holds for the call.
    QAccessibleInterface* zugang =
        QAccessible::queryAccessibleInterface(Element(feld.toLatin1().constData()));
    QVERIFY(zugang != nullptr);
    QCOMPARE(zugang->text(QAccessible::Name), name);
}

// Pins the worked example to the cent. In each row the balance is the loan less the repayments so
// far plus the interest so far; for March that is 100.000,00 − 3.000,00 + 1.225,42 = 98.225,42.
void FensterTest::beispielrechnung() {
    Klicke("Btn_Berechne");

    QCOMPARE(Zeilen(), 130);
    const QStringList erste = {"Januar 2008", "1", "99.000,00", "1.000,00", "0,00", ""};
    const QStringList dritte = {"März 2008", "3", "98.225,42", "3.000,00", "1.225,42", "1.225,42"};
    for (int spalte = 0; spalte < 6; ++spalte) {
        QCOMPARE(Zelle(0, spalte), erste[spalte]);
        QCOMPARE(Zelle(2, spalte), dritte[spalte]);
    }
    // Interest is entered every third month here. The months between have an empty cell, not
    // "0,00".
    QCOMPARE(Zelle(1, 5), QString());
    QCOMPARE(Zelle(5, 5), QStringLiteral("1.203,23"));
    QCOMPARE(Zelle(128, 5), QStringLiteral("10,87"));
    // Row 129 is the 130th month. Counted from January 2008 that is October 2018, which agrees
    // with the duration of 10 years 10 months below.
    QCOMPARE(Zelle(129, 0), QStringLiteral("Oktober 2018"));
    QCOMPARE(Zelle(129, 2), QStringLiteral("0,00"));

    // With interest credited four times a year, 5 % becomes (1 + 0,05 / 4)^4 − 1 = 5,094534 %.
    QCOMPARE(Text("Edt_Effektivzins"), QStringLiteral("5,094534"));
    // A month's interest is 100000 · 5 % / 12 = 416,67, which leaves 583,33 of the 1000 € as
    // repayment. The per mille value follows from that rounded amount, hence 5,833300 and not
    // 5,833333.
    QCOMPARE(Text("Edt_AnfangstilgungPromille"), QStringLiteral("5,833300"));
    QCOMPARE(Text("Edt_AnfangstilgungBetrag"), QStringLiteral("583,33"));
    QCOMPARE(Text("Edt_Dauer"), QStringLiteral("10 Jahre 10 Monate"));
    QCOMPARE(Text("Edt_Rueckzahlungssumme"), QStringLiteral("128.768,40"));
    QCOMPARE(Text("Edt_Zinssumme"), QStringLiteral("28.768,40"));
    QVERIFY(Element("Btn_Grafik")->isEnabled());
    QCOMPARE(fenster_->Zeilen().Count(), 130);
    QCOMPARE(Monatsbeschriftung(fenster_->Zeilen()[129], fenster_->Region()),
             QStringLiteral("Okt 18"));
}

// After a refusal the window is in a mixed state, and this test fixes which part is which: table,
// duration and totals still show the old plan, the effective rate already belongs to the new
// input, and the plan behind the chart is gone.
void FensterTest::ablehnungNachErfolg() {
    Klicke("Btn_Berechne");
    QCOMPARE(Zeilen(), 130);

    // 6 % of 100000 € is exactly 500 € a month: a repayment of 500 € is refused.
    TippeIn(Element("Edt_Nominalzins"), QStringLiteral("6"));
    TippeIn(Element("Edt_Rueckzahlung"), QStringLiteral("500"));
    // Prepared before the click, because a modal box holds up the click until it is closed. The
    // returned record is filled in when the box appears, so it is read only afterwards.
    const auto warnung = SchliesseNaechstesModal();
    Klicke("Btn_Berechne");

    QVERIFY(warnung->gesehen);
    QCOMPARE(warnung->titel, QStringLiteral("Warnung"));
    QCOMPARE(warnung->text, QStringLiteral("Der Rückzahlungsbetrag ist kleiner als die Zinsen"));
    QCOMPARE(warnung->symbol, QMessageBox::Warning);
    QCOMPARE(warnung->knoepfe, QStringList{QStringLiteral("OK")});

    QCOMPARE(Zeilen(), 130);
    QCOMPARE(Zelle(2, 5), QStringLiteral("1.225,42"));
    // The new rate of 6 %, not the old 5 %: (1 + 0,06 / 4)^4 − 1 = 6,136355 %.
    QCOMPARE(Text("Edt_Effektivzins"), QStringLiteral("6,136355"));
    QCOMPARE(Text("Edt_Dauer"), QStringLiteral("10 Jahre 10 Monate"));
    QCOMPARE(Text("Edt_Zinssumme"), QStringLiteral("28.768,40"));
    QVERIFY(!Element("Btn_Grafik")->isEnabled());
    // The rows in the table are only what was shown before; the window itself no longer holds a
    // plan.
    QCOMPARE(fenster_->Zeilen().Count(), 0);
}

// 12000 € without interest at 1000 € a month take 12 months, so 118 of the 130 rows have to go,
// not just be blanked.
void FensterTest::kuerzererPlanKuerztDieTabelle() {
    Klicke("Btn_Berechne");
    QCOMPARE(Zeilen(), 130);

    TippeIn(Element("Edt_Vantorsumme"), QStringLiteral("12000"));
    TippeIn(Element("Edt_Nominalzins"), QStringLiteral("0"));
    Klicke("Btn_Berechne");
    QCOMPARE(Zeilen(), 12);
    QCOMPARE(Zelle(11, 0), QStringLiteral("Dezember 2008"));
    QCOMPARE(Zelle(11, 2), QStringLiteral("0,00"));
    // December is a month in which interest is entered, so the cell shows a zero amount. In the
    // months between it would be empty.
    QCOMPARE(Zelle(11, 5), QStringLiteral("0,00"));
    QCOMPARE(Zelle(12, 0), QString());
    // The blank at the end belongs to the text: the part for the months is left out when there are
    // none, but the space before it stays.
    QCOMPARE(Text("Edt_Dauer"), QStringLiteral("1 Jahr "));
    QCOMPARE(fenster_->Zeilen().Count(), 12);
}

// The crediting choice takes effect on the effective rate at once, without "Berechne". The plan
// and its totals stay as they were calculated.
void FensterTest::wertstellungAendertNurDenEffektivzins() {
    Klicke("Btn_Berechne");
    const QStringList felder = {"Edt_AnfangstilgungPromille", "Edt_AnfangstilgungBetrag",
                                "Edt_Dauer", "Edt_Rueckzahlungssumme", "Edt_Zinssumme"};
    QStringList vorher;
    for (const QString& feld : felder) {
        vorher << Text(feld.toLatin1().constData());
    }

    // Choice 0 credits monthly: (1 + 0,05 / 12)^12 − 1 = 5,116190 %. Choice 2 credits once a year,
    // so the effective rate equals the nominal 5 %.
    Klicke("RG_WertstellungZins_0");
    QCOMPARE(Text("Edt_Effektivzins"), QStringLiteral("5,116190"));
    Klicke("RG_WertstellungZins_2");
    QCOMPARE(Text("Edt_Effektivzins"), QStringLiteral("5,000000"));

    for (qsizetype i = 0; i < felder.size(); ++i) {
        QCOMPARE(Text(felder[i].toLatin1().constData()), vorher[i]);
    }
    QCOMPARE(Zeilen(), 130);
    QCOMPARE(Zelle(2, 5), QStringLiteral("1.225,42"));
}

void FensterTest::neuerPlanZeigtDenAnfang() {
    Klicke("Btn_Berechne");
    auto* tabelle = Element<QTableView>("Grd_Rueckzahlungsplan");
    tabelle->setCurrentIndex(tabelle->model()->index(100, 3));
    tabelle->scrollToBottom();
    // Makes sure the table really was scrolled; otherwise the 0 expected below would prove
    // nothing.
    QVERIFY(tabelle->verticalScrollBar()->value() > 0);

    Klicke("Btn_Berechne");
    QCOMPARE(tabelle->verticalScrollBar()->value(), 0);
    // The current cell goes back to the first row but keeps its column.
    QCOMPARE(tabelle->currentIndex().row(), 0);
    QCOMPARE(tabelle->currentIndex().column(), 3);
}

// A zero in a result field shows as blank, so a loan without interest leaves the rate and the
// interest total empty. 100000 € at 1000 € a month take 100 months, and the whole payment is
// repayment from the start.
void FensterTest::nullwerteBleibenLeer() {
    TippeIn(Element("Edt_Nominalzins"), QStringLiteral("0"));
    Klicke("Btn_Berechne");
    QCOMPARE(Zeilen(), 100);
    QCOMPARE(Text("Edt_Effektivzins"), QString());
    QCOMPARE(Text("Edt_Zinssumme"), QString());
    QCOMPARE(Text("Edt_AnfangstilgungBetrag"), QStringLiteral("1.000,00"));

    // A zero shows while the field has the focus, and only then.
    Klicke("Edt_Zinssumme");
    QCOMPARE(Text("Edt_Zinssumme"), QStringLiteral("0,00"));
    Klicke("Edt_Vantorsumme");
    QCOMPARE(Text("Edt_Zinssumme"), QString());
}

void FensterTest::zuBreiteWerteWerdenGanzGezeigt() {
    // 1.00 € repaid with 10.00 €: the first repayment is 10000 per mille,
    // one digit more than the field's mask has.
    TippeIn(Element("Edt_Vantorsumme"), QStringLiteral("1"));
    TippeIn(Element("Edt_Rueckzahlung"), QStringLiteral("10"));
    Klicke("Btn_Berechne");
    // The month's interest on 1 €, about 0,004 €, rounds to 0,00, so the full 10,00 € counts as
    // repayment and the value comes to exactly 10000. It has to appear with all its digits.
    QCOMPARE(Text("Edt_AnfangstilgungPromille"), QStringLiteral("10000,000000"));
}

// "verbreitert" lists the columns that have to grow beyond their standard width; the others have
// to keep it exactly.
void FensterTest::spaltenbreiten_data() {
    QTest::addColumn<QString>("summe");
    QTest::addColumn<QString>("rueckzahlung");
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<bool>("irisch");
    QTest::addColumn<QList<int>>("verbreitert");

    QTest::newRow("Beispiel") << "100000"
                              << "1000"
                              << "2008" << false << QList<int>{};
    // One cent above the month's interest of 416,67 €, so the loan is paid off very slowly. The
    // long month numbers and large interest totals still have to fit the standard widths.
    QTest::newRow("100 Jahre") << "100000"
                               << "416,68"
                               << "2008" << false << QList<int>{};
    // The balance and the sum of repayments reach ten digits before the comma and need more room.
    // The interest stays shorter, so its two columns do not grow.
    QTest::newRow("zehn Milliarden") << "9999999999,99"
                                     << "1000000000"
                                     << "2008" << false << QList<int>{2, 3};
    // Plans end by 12.9999: the last year a month can have.
    QTest::newRow("Jahr 9999") << "10000"
                               << "1000"
                               << "9999" << false << QList<int>{};
    // "Deireadh Fómhair" (October) is the widest name, in the plan's middle.
    QTest::newRow("irische Monatsnamen") << "12000"
                                         << "1000"
                                         << "2008" << true << QList<int>{0};
}

// A column keeps its width while its texts fit and otherwise grows just
// enough: the view draws every cell whole, and one pixel less would cut one.
void FensterTest::spaltenbreiten() {
    QFETCH(QString, summe);
    QFETCH(QString, rueckzahlung);
    QFETCH(QString, jahr);
    QFETCH(bool, irisch);
    QFETCH(QList<int>, verbreitert);
    // The names are counted from 0, so 8 is September and 9 is October. The window is replaced
    // before the inputs are typed, as they would otherwise go into the old one.
    if (irisch) {
        vantor::Regionaleinstellungen region = vantor::Regionaleinstellungen::Deutsch();
        region.langeMonatsnamen[8] = "Meán Fómhair";
        region.langeMonatsnamen[9] = "Deireadh Fómhair";
        ErsetzeFenster(kJanuar2008, region);
    }
    TippeIn(Element("Edt_Vantorsumme"), summe);
    TippeIn(Element("Edt_Rueckzahlung"), rueckzahlung);
    TippeIn(Element("Edt_AnfangsJahr"), jahr);
    Klicke("Btn_Berechne");
    // A table without a plan would pass the width checks of the unwidened columns, so there has to
    // be one.
    QVERIFY(!Zelle(0, 0).isEmpty());

    auto* tabelle = Element<QTableView>("Grd_Rueckzahlungsplan");
    const QList<int> vorgabe = {88, 40, 80, 80, 80, 80};
    // Looks at every row, since the widest text need not be in the first or the last.
    const auto alleGanz = [tabelle](int spalte) {
        for (int zeile = 0; zeile < tabelle->model()->rowCount(); ++zeile) {
            if (!GanzGezeichnet(*tabelle, tabelle->model()->index(zeile, spalte))) {
                return false;
            }
        }
        return true;
    };
    for (int spalte = 0; spalte < 6; ++spalte) {
        const int breite = tabelle->columnWidth(spalte);
        QVERIFY2(alleGanz(spalte), qPrintable(QString::number(spalte)));
        QCOMPARE(breite > vorgabe[spalte], verbreitert.contains(spalte));
        QVERIFY(breite >= vorgabe[spalte]);
        // Only a widened column is tried one pixel narrower. One at its standard width may have
        // room to spare, so cutting nothing there would be no fault.
        if (breite > vorgabe[spalte]) {
            tabelle->setColumnWidth(spalte, breite - 1);
            QVERIFY2(!alleGanz(spalte), qPrintable(QString::number(spalte)));
        }
    }
}

void FensterTest::zellenWieImStil_data() {
    QTest::addColumn<QString>("summe");
    QTest::addColumn<QString>("rueckzahlung");
    QTest::addColumn<int>("schmaleSpalte");  // made too narrow for its texts; -1 none

    QTest::newRow("Beispiel") << "100000"
                              << "1000" << -1;
    QTest::newRow("zehn Milliarden") << "9999999999,99"
                                     << "1000000000" << -1;
    QTest::newRow("gekürzte Texte") << "100000"
                                    << "1000" << 3;
}

// The table paints its cells itself; every pixel is the one the style paints,
// also for selected cells, the current cell and texts cut short.
void FensterTest::zellenWieImStil() {
    QFETCH(QString, summe);
    QFETCH(QString, rueckzahlung);
    QFETCH(int, schmaleSpalte);
    TippeIn(Element("Edt_Vantorsumme"), summe);
    TippeIn(Element("Edt_Rueckzahlung"), rueckzahlung);
    Klicke("Btn_Berechne");
    auto* tabelle = Element<QTableView>("Grd_Rueckzahlungsplan");
    if (schmaleSpalte >= 0) {
        // Well below the column's standard 80 pixels, so its amounts have to be shortened when
        // painted.
        tabelle->setColumnWidth(schmaleSpalte, 30);
    }
    // With the focus in the table, the current cell is painted with its focus look in both
    // pictures.
    tabelle->setFocus();
    tabelle->setCurrentIndex(tabelle->model()->index(4, 2));
    // Select adds these two rows to the selection without clearing the current cell, so one
    // picture holds selected, current and plain cells.
    tabelle->selectionModel()->select(
        QItemSelection(tabelle->model()->index(1, 0), tabelle->model()->index(2, 5)),
        QItemSelectionModel::Select);

    const QImage eigen = tabelle->grab().toImage();
    QAbstractItemDelegate* zeichner = tabelle->itemDelegate();
    // The view does not take ownership of a delegate, so this one can live on the stack, but only
    // if the view stops using it before the function ends.
    QStyledItemDelegate stil;
    tabelle->setItemDelegate(&stil);
    const QImage erwartet = tabelle->grab().toImage();
    // The table's own delegate goes back before the checks, because a failed check leaves the
    // function at once.
    tabelle->setItemDelegate(zeichner);
    QVERIFY(zeichner != &stil);
    QCOMPARE(eigen, erwartet);
}

void FensterTest::bereichsfehlerHaeltDenFokus_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("ziel");  // clicked, or "Tab"
    // A valid value typed in afterwards. Each one also gives a plan that is accepted, such as 900
    // € a month against 416,67 € of interest, so the last step of the test can expect rows in the
    // table.
    QTest::addColumn<QString>("richtig");
    QTest::addColumn<QString>("meldung");  // names the field by its label, and its range

    const QString summe = QStringLiteral(
        "„Vantorsumme [€]“ liegt außerhalb des erlaubten Bereichs; das Feld erwartet einen "
        "Betrag von 1,00 bis 9999999999,99 mit höchstens 2 Nachkommastellen.");
    QTest::newRow("Summe unter 1, Berechne") << "Edt_Vantorsumme"
                                             << "0,5"
                                             << "Btn_Berechne"
                                             << "1000" << summe;
    // An empty field counts as out of range here, just like a number that is too small, and
    // leaving it by Tab is checked like leaving it by a click.
    QTest::newRow("leere Summe, Tab") << "Edt_Vantorsumme"
                                      << ""
                                      << "Tab"
                                      << "1000" << summe;
    QTest::newRow("Summe, Monat wählen") << "Edt_Vantorsumme"
                                         << "0"
                                         << "RG_WertstellungZins_0"
                                         << "1000" << summe;
    QTest::newRow("negativer Zins, anderes Feld")
        << "Edt_Nominalzins"
        << "-1"
        << "Edt_Rueckzahlung"
        << "4"
        << "„Nominalzins [%]“ liegt außerhalb des erlaubten Bereichs; das Feld erwartet einen "
           "Zinssatz von 0 bis 999,9999 mit höchstens 4 Nachkommastellen.";
    QTest::newRow("negative Rate, Berechne")
        << "Edt_Rueckzahlung"
        << "-5"
        << "Btn_Berechne"
        << "900"
        << "„monatl. Rückzahlung [€]“ liegt außerhalb des erlaubten Bereichs; das Feld "
           "erwartet einen Betrag von 0,00 bis 9999999999,99 mit höchstens 2 Nachkommastellen.";
    QTest::newRow("negatives Jahr, Berechne")
        << "Edt_AnfangsJahr"
        << "-1"
        << "Btn_Berechne"
        << "2008"
        << "„Rückzahlungsbeginn Jahr“ liegt außerhalb des erlaubten Bereichs; das Feld erwartet "
           "ein Jahr von 0 bis 9999.";
}

// Each row leaves a field with a wrong entry in it. The error box has to come, the focus has to
// return, and whatever the click was aimed at must not happen.
void FensterTest::bereichsfehlerHaeltDenFokus() {
    QFETCH(QString, feld);
    QFETCH(QString, eingabe);
    QFETCH(QString, ziel);
    QFETCH(QString, richtig);
    QFETCH(QString, meldung);
    auto* eingabefeld = Element<NumerischesFeld>(feld.toLatin1().constData());
    TippeIn(eingabefeld, eingabe);

    const auto fehler = SchliesseNaechstesModal();
    if (ziel == QLatin1String("Tab")) {
        QTest::keyClick(eingabefeld, Qt::Key_Tab);
    } else {
        Klicke(ziel.toLatin1().constData());
    }

    QVERIFY(fehler->gesehen);
    QCOMPARE(fehler->titel, QStringLiteral("Fehler"));
    QCOMPARE(fehler->text, meldung);
    QCOMPARE(fehler->symbol, QMessageBox::Critical);
    QCOMPARE(fehler->knoepfe, QStringList{QStringLiteral("OK")});

    // The focus may return only after the box has closed and further events have run, so the check
    // is repeated for a while instead of being made once.
    QTRY_COMPARE(QApplication::focusWidget(), eingabefeld);
    QCOMPARE(eingabefeld->text(), eingabe);
    // The wrong entry is kept and selected whole, so that the next key typed replaces it.
    QCOMPARE(eingabefeld->selectedText(), eingabe);
    // The click had no effect: no plan, and the crediting choice is unchanged.
    QCOMPARE(Zeilen(), 1);
    QVERIFY(Zelle(0, 0).isEmpty());
    // Matters for the row that clicks choice 0: the button must not switch while the entry is
    // wrong.
    QVERIFY(Element<QRadioButton>("RG_WertstellungZins_1")->isChecked());
    QVERIFY(Text("Edt_Effektivzins").isEmpty());

    // Put right, the field lets the focus go.
    TippeIn(eingabefeld, richtig);
    Klicke("Btn_Berechne");
    QCOMPARE(Zelle(0, 0), QStringLiteral("Januar 2008"));
}

// Digits beyond a field's places are refused as they are typed; thousands
// separators come where the field groups its digits.
void FensterTest::eingabefelderFolgenIhrenMasken_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("text");
    // Ten digits fit before the comma, so the 1 and 2 that follow are refused, while the comma is
    // still taken. After it two digits fit, and the 5 is dropped.
    QTest::newRow("Vantorsumme") << "Edt_Vantorsumme"
                                 << "123456789012,345"
                                 << "1.234.567.890,34";
    QTest::newRow("Nominalzins") << "Edt_Nominalzins"
                                 << "12345,678901"
                                 << "123,6789";
    // Digits are refused, not rounded: ",999" becomes ",99" and leaves the amount before the comma
    // alone.
    QTest::newRow("Rückzahlung") << "Edt_Rueckzahlung"
                                 << "98765432101,999"
                                 << "9.876.543.210,99";
    // Four digits and no separator: the year is not grouped, unlike the amounts.
    QTest::newRow("Jahr") << "Edt_AnfangsJahr"
                          << "203456"
                          << "2034";
}

void FensterTest::eingabefelderFolgenIhrenMasken() {
    QFETCH(QString, feld);
    QFETCH(QString, eingabe);
    QFETCH(QString, text);
    auto* eingabefeld = Element<NumerischesFeld>(feld.toLatin1().constData());
    TippeIn(eingabefeld, eingabe);
    QCOMPARE(eingabefeld->text(), text);
}

void FensterTest::tabulatorfolge() {
    // From the loan amount, Tab after Tab, back round to it.
    const auto weg = [this](qsizetype schritte) {
        Element("Edt_Vantorsumme")->setFocus(Qt::TabFocusReason);
        QStringList besucht = {QApplication::focusWidget()->objectName()};
        // Each Tab goes to the widget that has the focus at that moment, as a key press by a user
        // would, and the name of the next one is noted. The result is one entry longer than the
        // number of steps.
        for (qsizetype i = 0; i < schritte; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            besucht << QApplication::focusWidget()->objectName();
        }
        return besucht;
    };
    // After the seed's order: the table, the chart buttons once there is a
    // plan, and the financing toggle.
    const QStringList ohneGrafik = {
        "Edt_Vantorsumme",       "Edt_Nominalzins",  "RG_WertstellungZins_1", "Edt_Rueckzahlung",
        "RG_Rueckzahlungstag_0", "CB_AnfangsMonat",  "Edt_AnfangsJahr",       "Btn_Berechne",
        "Grd_Rueckzahlungsplan", "Btn_Finanzierung", "Edt_Vantorsumme"};
    // The list names the loan amount at both ends, so its 11 entries take 10 steps. Of each radio
    // group only the checked button is a stop, and the disabled chart buttons are passed over.
    QCOMPARE(weg(ohneGrafik.size() - 1), ohneGrafik);

    Klicke("Btn_Berechne");
    QStringList mitGrafik = ohneGrafik;
    // The last two entries are "Btn_Finanzierung" and the return to the start. Inserting before
    // them twice puts "Btn_Grafik" and then "Btn_Verlauf" between the table and the toggle.
    mitGrafik.insert(mitGrafik.size() - 2, QStringLiteral("Btn_Grafik"));
    mitGrafik.insert(mitGrafik.size() - 2, QStringLiteral("Btn_Verlauf"));
    QCOMPARE(weg(mitGrafik.size() - 1), mitGrafik);
}

void FensterTest::webadressen_data() {
    QTest::addColumn<QString>("verweis");
    QTest::addColumn<QUrl>("adresse");
    QTest::newRow("Downloads") << "Lbl_OnlineInformationen"
                               << QUrl(QStringLiteral("https://vantor.example/Downloads.html"));
    QTest::newRow("Startseite") << "Lbl_WWW" << QUrl(QStringLiteral("https://vantor.example/"));
}

void FensterTest::webadressen() {
    QFETCH(QString, verweis);
    QFETCH(QUrl, adresse);
    AdressFaenger faenger;
    // Sends https addresses to the local object instead of a browser, so the test can read what
    // the label would have opened.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &faenger, "oeffne");
    Klicke(verweis.toLatin1().constData());
    // The handler is removed before the checks. A failed check returns at once, and the handler
    // would otherwise outlast the object it points to.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(faenger.adressen, QList<QUrl>{adresse});
    QCOMPARE(Element(verweis.toLatin1().constData())->cursor().shape(), Qt::PointingHandCursor);
}

void FensterTest::grafikKnopfOeffnetDenDialog() {
    Klicke("Btn_Grafik");  // disabled: nothing opens (the watchdog would tell)
    Klicke("Btn_Berechne");
    // Set up only now, because the first click above must not open a dialog; the one expected here
    // belongs to the second click.
    const auto dialog = SchliesseNaechstesModal();
    Klicke("Btn_Grafik");
    QVERIFY(dialog->gesehen);
    QCOMPARE(dialog->klasse, QStringLiteral("DGrafik"));
}

// Supplies main(), which creates the application object and runs the test class. The moc file has
// to be included below because the classes with Q_OBJECT are defined in a source file, not in a
// header.
QTEST_MAIN(FensterTest)
#include "FensterTest.moc"
