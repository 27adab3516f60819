// The report's charts of the schedule's series: drawn in strips of whole
// years, never so many months to a strip that their labels print below 7 pt.
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QtTest>
#include <cmath>

#include "../hilfen/GuiTestfall.h"
#include "rechnung/Tilgungsplan.h"
#include "ui/export/Bericht.h"
#include "ui/export/Streifenteilung.h"

class StreifenTest : public vantor::testhilfen::GuiTestfall {
    Q_OBJECT

  private slots:
    void lesbar_data() {
        QTest::addColumn<int>("monate");
        QTest::addColumn<int>("dpi");
        for (const int dpi : {300, 600}) {
            for (const int monate : {12, 60, 150, 166, 167, 180, 240, 335, 600, 1200}) {
                QTest::addRow("%d Monate, %d dpi", monate, dpi) << monate << dpi;
            }
        }
    }
    // On the PDF's 300 dpi and a printer's 600: every month in one strip
    // after the other, whole years but the last, and the labels at least
    // 7 pt on paper; a plan that fits one strip is not cut.
    void lesbar() {
        QFETCH(int, monate);
        QFETCH(int, dpi);
        // Without interest, 100.000 € in `monate` repayments.
        vantor::Eingaben e;
        e.vantorsumme = 100000.0;
        e.nominalzins = 0.0;
        e.rueckzahlung = std::ceil(100000.0 / monate * 100.0) / 100.0;
        e.anfangsMonat = 1;
        e.anfangsJahr = 2027;
        const vantor::Tilgungsplan plan = vantor::BerechneTilgungsplan(e);
        QCOMPARE(plan.zeilen.Count(), monate);

        QFont beschriftung(QStringLiteral("Liberation Sans"));
        beschriftung.setPixelSize(10);
        const QFontMetrics metrik(beschriftung);
        const int seitenbreite = BerichtsSeitenlayout().paintRectPixels(dpi).width();
        const double pixelProMm = dpi / 25.4;
        const Streifenteilung teilung =
            TeileInStreifen(plan.zeilen, metrik, vantor::Regionaleinstellungen::Deutsch(),
                            seitenbreite, pixelProMm, beschriftung.pixelSize());

        const double punkte = Druckpunkte(beschriftung.pixelSize(), teilung.massstab, pixelProMm);
        QVERIFY2(punkte >= kMindestpunkte, qPrintable(QString::number(punkte)));
        int gezeigt = 0;
        for (std::size_t i = 0; i < teilung.streifen.size(); ++i) {
            const int teil = teilung.streifen[i].Count();
            QVERIFY(teil > 0);
            if (i + 1 < teilung.streifen.size()) {
                QCOMPARE(teil % 12, 0);
            }
            gezeigt += teil;
        }
        QCOMPARE(gezeigt, monate);
        if (monate <= 150) {
            QCOMPARE(teilung.streifen.size(), std::size_t{1});
        }
    }
};

QTEST_MAIN(StreifenTest)
#include "StreifenTest.moc"
