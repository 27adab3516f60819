#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "DGrafik.h"
#include "Diagramm.h"
#include "rechnung/Diagrammskala.h"
#include "rechnung/Tilgungsplan.h"

namespace dg = vantor::diagramm;

namespace {

// 100000 €, 5 %, monthly crediting, 416,68 € at the month's end: 1200 months.
vantor::TZeilenliste Plan1200() {
    vantor::Eingaben eingaben;
    eingaben.wertstellung = vantor::Wertstellung::Monat;
    eingaben.rueckzahlung = 416.68;
    eingaben.tag = vantor::Rueckzahlungstag::Ultimo;
    return vantor::BerechneTilgungsplan(eingaben).zeilen;
}

}  // namespace

class GrafikBench : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QFont schrift(QStringLiteral("Liberation Sans"));
        schrift.setPixelSize(10);
        QApplication::setFont(schrift);
    }

    // The whole 4868 × 530 area of the dialog's default size, every series.
    void Diagramm1200Monate_data() {
        QTest::addColumn<int>("nummer");
        QTest::newRow("Saldo") << 1;
        QTest::newRow("Zinsen") << 4;
    }
    void Diagramm1200Monate() {
        QFETCH(int, nummer);
        const vantor::Reihe reihe = vantor::kReihen[static_cast<std::size_t>(nummer - 1)].reihe;
        const vantor::TZeilenliste zeilen = Plan1200();
        QVERIFY(zeilen.Count() == 1200);
        const QSize flaeche(dg::Flaechenbreite(zeilen.Count()), 530);
        const double maximum = dg::Maximalwert(zeilen, reihe);
        const Diagramm diagramm{zeilen,
                                reihe,
                                flaeche,
                                maximum,
                                dg::CentProPixel(maximum, dg::Plothoehe(flaeche.height())),
                                QColor(0xef, 0xef, 0xef)};
        QImage bild(flaeche, QImage::Format_RGB32);
        QBENCHMARK {
            QPainter painter(&bild);
            ZeichneDiagramm(painter, diagramm);
        }
    }

    // The dialog's paint handler on its shown page.
    void Zeichenflaeche1200Monate() {
        const vantor::TZeilenliste zeilen = Plan1200();
        TDlg_Grafik dialog(nullptr);
        dialog.SetzeZeilenliste(&zeilen);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget* flaeche = dialog.findChild<QWidget*>(QStringLiteral("PB_Saldo"));
        QVERIFY(flaeche->width() == 4868);
        QImage bild(flaeche->size(), QImage::Format_RGB32);
        QBENCHMARK {
            flaeche->render(&bild);
        }
    }
};

QTEST_MAIN(GrafikBench)
#include "GrafikBench.moc"
