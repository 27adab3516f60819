// The table's columns in full: widened for the widest texts of the plan on
// show, and where sideways scrolling remains, the month held in view.
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

#include "../hilfen/Tastatur.h"
#include "../hilfen/fenster/Fenstertestfall.h"
#include "rechnung/Regionaleinstellungen.h"

using vantor::testhilfen::TippeIn;

class SpaltenTest : public vantor::testhilfen::Fenstertestfall {
    Q_OBJECT

  private slots:
    // 999.999.999,99 € repaid slowly: balances of a billion, interest sums
    // of several; the seed's six columns widen the window instead of scrolling.
    void riesigeBetraegePassenGanz() {
        Rechne(QStringLiteral("999999999,99"), QStringLiteral("4200000"));
        QTableView* tabelle = Tabelle();
        QVERIFY(tabelle->model()->rowCount() > 100);
        QVERIFY(tabelle->width() > 473);
        QVERIFY(fenster_->width() > 737);
        QCOMPARE(tabelle->horizontalScrollBar()->maximum(), 0);
        int breite = 0;
        for (int s = 0; s < tabelle->model()->columnCount(); ++s) {
            breite += tabelle->columnWidth(s);
        }
        QVERIFY(breite <= tabelle->viewport()->width());
        // No sideways scrolling, so nothing lies over the first column.
        QVERIFY(!Datumsspalte()->isVisible());
        // The buttons below follow the table's width.
        QCOMPARE(Element("Btn_Verlauf")->geometry().right(), tabelle->geometry().right());
    }

    // Forced narrower than its columns, the table scrolls sideways, and the
    // month stays where it was, pixel for pixel, over whatever scrolls under it.
    void datumBleibtBeimSeitwaertsScrollenStehen() {
        Rechne(QStringLiteral("999999999,99"), QStringLiteral("4200000"));
        QTableView* tabelle = Tabelle();
        tabelle->resize(300, tabelle->height());
        QScrollBar* quer = tabelle->horizontalScrollBar();
        QVERIFY(quer->maximum() > 0);
        QTableView* datum = Datumsspalte();
        QVERIFY(datum->isVisible());
        QCOMPARE(datum->focusPolicy(), Qt::NoFocus);     // Tab reaches the table once
        QCOMPARE(datum->actions(), tabelle->actions());  // copy, export, print by right click
        QVERIFY(!datum->actions().isEmpty());
        const QRect links(0, 0, tabelle->columnWidth(0), tabelle->height() / 2);
        const QImage vorher = tabelle->grab(links).toImage();

        quer->setValue(quer->maximum());
        QVERIFY(tabelle->columnViewportPosition(0) < 0);  // the table's own first column left
        QCOMPARE(datum->geometry().left(), tabelle->frameWidth());
        QCOMPARE(datum->columnWidth(0), tabelle->columnWidth(0));
        QCOMPARE(tabelle->grab(links).toImage(), vorher);
        QCOMPARE(datum->model()->index(0, 0).data().toString(), QStringLiteral("Januar 2008"));

        // Scrolling down moves both together.
        tabelle->verticalScrollBar()->setValue(40);
        QCOMPARE(datum->verticalScrollBar()->value(), 40);
        QCOMPARE(datum->rowAt(0), tabelle->rowAt(0));

        // A cell reached by the keys is never hidden under the month.
        tabelle->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(fenster_.get()));
        tabelle->setCurrentIndex(tabelle->model()->index(tabelle->rowAt(0), 1));
        QVERIFY(tabelle->visualRect(tabelle->currentIndex()).left() >= datum->width());

        // The selected row's month in the table's focused colour, as the
        // rest of the row; without the focus both in the unfocused one
        // (made distinct here: this style's two are the same).
        QPalette palette = tabelle->palette();
        palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xb0, 0xb0, 0xb0));
        tabelle->setPalette(palette);
        datum->setPalette(palette);
        tabelle->selectRow(tabelle->rowAt(0) + 2);
        const auto farben = [&] {
            const QImage bild = tabelle->grab().toImage();
            const int y =
                tabelle->visualRect(tabelle->currentIndex()).top() + 2 + tabelle->viewport()->y();
            return std::pair{QColor(bild.pixel(datum->x() + datum->width() / 2, y)),
                             QColor(bild.pixel(datum->x() + datum->width() + 6, y))};
        };
        const QColor aktiv = palette.color(QPalette::Active, QPalette::Highlight);
        QCOMPARE(farben(), std::pair(aktiv, aktiv));
        Element("Btn_Berechne")->setFocus();
        const QColor ohneFokus = palette.color(QPalette::Inactive, QPalette::Highlight);
        QCOMPARE(farben(), std::pair(ohneFokus, ohneFokus));
        tabelle->setFocus();

        // Wide enough again, the overlay goes.
        tabelle->resize(1400, tabelle->height());
        QCOMPARE(quer->maximum(), 0);
        QVERIFY(!datum->isVisible());
    }

    // The window widens no further than the screen; what then does not fit
    // scrolls with the month held in view. Run also on a screen too narrow
    // for ten-billion amounts.
    void fensterBleibtImBildschirm() {
        Rechne(QStringLiteral("9999999999,99"), QStringLiteral("42000000"));
        QTableView* tabelle = Tabelle();
        const int platz = fenster_->screen()->availableGeometry().width();
        QVERIFY(fenster_->width() > 737);
        QVERIFY(fenster_->frameGeometry().width() <= platz);
        // Grown from the centre, the window moved left rather than past the
        // screen's right edge.
        QVERIFY(fenster_->frameGeometry().right() <=
                fenster_->screen()->availableGeometry().right());
        const bool quer = tabelle->horizontalScrollBar()->maximum() > 0;
        QCOMPARE(Datumsspalte()->isVisible(), quer);
        if (quer) {
            QCOMPARE(fenster_->frameGeometry().width(), platz);
        }
    }

    // Opening the financing panel beside a widened table, or widening the
    // table beside the open panel, keeps the whole window on the screen.
    void panelBleibtImBildschirm_data() {
        QTest::addColumn<bool>("panelZuerst");
        QTest::addColumn<int>("x");
        QTest::newRow("Tabelle zuerst, mittig") << false << -1;
        QTest::newRow("Panel zuerst, mittig") << true << -1;
        QTest::newRow("Tabelle zuerst, rechts") << false << 800;
        QTest::newRow("Panel zuerst, rechts") << true << 800;
    }
    void panelBleibtImBildschirm() {
        QFETCH(bool, panelZuerst);
        QFETCH(int, x);
        if (x >= 0) {
            fenster_->move(x, fenster_->y());
        }
        if (panelZuerst) {
            OeffneFinanzierung();
        }
        Rechne(QStringLiteral("9999999999,99"), QStringLiteral("42000000"));
        if (!panelZuerst) {
            OeffneFinanzierung();
        }
        const QRect frei = fenster_->screen()->availableGeometry();
        QVERIFY2(frei.contains(fenster_->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3×%4")
                                .arg(fenster_->frameGeometry().x())
                                .arg(fenster_->frameGeometry().y())
                                .arg(fenster_->frameGeometry().width())
                                .arg(fenster_->frameGeometry().height())));
        QVERIFY(Element("GB_Finanzierung")->isVisible());
    }

  private:
    QTableView* Tabelle() const { return fenster_->Tabelle(); }
    QTableView* Datumsspalte() const {
        const QList<QTableView*> ansichten =
            Tabelle()->findChildren<QTableView*>(Qt::FindDirectChildrenOnly);
        if (ansichten.size() != 1) {
            qFatal("no fixed first column");
        }
        return ansichten.front();
    }
    void Rechne(const QString& summe, const QString& rueckzahlung) {
        TippeIn(Element("Edt_Vantorsumme"), summe);
        TippeIn(Element("Edt_Rueckzahlung"), rueckzahlung);
        Klicke("Btn_Berechne");
    }
};

QTEST_MAIN(SpaltenTest)
#include "SpaltenTest.moc"
