// Painting a chart of 100 years, on its own and as the dialog's area does it.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "../tests/ui/hilfen/Beispielplaene.h"
#include "../tests/ui/hilfen/GuiTestfall.h"
#include "rechnung/Diagrammskala.h"
#include "ui/grafik/DGrafik.h"
#include "ui/grafik/Diagramm.h"

namespace dg = vantor::diagramm;
using vantor::testhilfen::Plan1200;

// Both benchmarks build the same 1200-row plan and a 32-bit image before timing starts, so the
// measured loops hold only the painting: first by calling ZeichneDiagramm directly, then through
// the dialog's widget.
class GrafikBench : public vantor::testhilfen::GuiTestfall {
    Q_OBJECT

  private slots:
    // The whole 4868 × 530 area of the dialog's default size, every series.
    void Diagramm1200Monate_data() {
        QTest::addColumn<int>("nummer");
        // The numbers count from 1: 1 picks kReihen[0] and 4 picks kReihen[3].
        QTest::newRow("Saldo") << 1;
        QTest::newRow("Zinsen") << 4;
    }
    void Diagramm1200Monate() {
        QFETCH(int, nummer);
        const vantor::Reihe reihe = vantor::kReihen[static_cast<std::size_t>(nummer - 1)].reihe;
        const vantor::TZeilenliste zeilen = Plan1200();
        QVERIFY(zeilen.Count() == 1200);
        const QSize flaeche(dg::Flaechenbreite(zeilen.Count()), 530);
        const Diagramm diagramm =
            FuellendesDiagramm(zeilen, reihe, flaeche, QColor(0xef, 0xef, 0xef));
        QImage bild(flaeche, QImage::Format_RGB32);
        // The painter is made and ended inside the loop, so its setup counts towards the time; the
        // image is reused.
        QBENCHMARK {
            QPainter painter(&bild);
            ZeichneDiagramm(painter, diagramm);
        }
    }

    // The area of the dialog's shown page, painting itself.
    void Zeichenflaeche1200Monate() {
        const vantor::TZeilenliste zeilen = Plan1200();
        DGrafik dialog(nullptr);
        // The dialog is given a pointer to the list, which is declared first and so is destroyed
        // after the dialog.
        dialog.SetzeZeilenliste(&zeilen);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget* flaeche = dialog.findChild<QWidget*>(QStringLiteral("PB_Saldo"));
        // A different width would mean painting a different number of pixels, and the times would
        // no longer compare.
        QVERIFY(flaeche->width() == 4868);
        QImage bild(flaeche->size(), QImage::Format_RGB32);
        QBENCHMARK {
            flaeche->render(&bild);
        }
    }
};

QTEST_MAIN(GrafikBench)
#include "GrafikBench.moc"
