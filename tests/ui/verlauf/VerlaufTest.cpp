// The "Verlauf" window's two charts, read back from their items and pixels.
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QStackedBarSeries>
#include <QtTest>

#include "../hilfen/Element.h"
#include "../hilfen/GuiTestfall.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Verlauf.h"
#include "rechnung/Zahlformat.h"
#include "ui/verlauf/DVerlauf.h"
#include "ui/verlauf/Verlaufsdiagramme.h"

using vantor::testhilfen::Element;

namespace {

// 380.000 €, 3,5 %, monthly crediting, 1.700 € at the month's end from
// January 2027, 15 years fixed, 5.000 € every December.
vantor::Eingaben Paar() {
    vantor::Eingaben e;
    e.vantorsumme = 380000.0;
    e.nominalzins = 3.5;
    e.wertstellung = vantor::Wertstellung::Monat;
    e.rueckzahlung = 1700.0;
    e.tag = vantor::Rueckzahlungstag::Ultimo;
    e.anfangsMonat = 1;
    e.anfangsJahr = 2027;
    e.zinsbindungJahre = 15;
    e.sondertilgungJaehrlich = vantor::JaehrlicheSondertilgung{5000.0, 12};
    return e;
}

QStringList Beschriftungen(QCategoryAxis* achse) {
    return achse->categoriesLabels();
}

}  // namespace

class VerlaufTest : public vantor::testhilfen::GuiTestfall {
    Q_OBJECT

  private slots:
    void datenDesVerlaufs() {
        const vantor::Tilgungsplan plan = vantor::BerechneTilgungsplan(Paar());
        const vantor::Verlauf verlauf = vantor::VerlaufAus(plan);
        QCOMPARE(verlauf.monate, plan.Monate());
        QCOMPARE(verlauf.anfangsJahr, 2027);
        QCOMPARE(verlauf.reihen.size(), 1u);
        const vantor::Verlaufsreihe& reihe = verlauf.reihen[0];
        QCOMPARE(reihe.restschuld.front(), vantor::Betrag{38000000});
        QCOMPARE(reihe.restschuld.back(), vantor::Betrag{0});
        QCOMPARE(reihe.zinsbindungsenden.size(), 1u);
        QCOMPARE(reihe.zinsbindungsenden[0].monat, 180);
        QCOMPARE(reihe.zinsbindungsenden[0].restschuld, plan.zinsbindung->restschuld);
        // Each year's bars add up to what was paid in it.
        QCOMPARE(verlauf.jahre.size(), plan.jahre.size());
        for (std::size_t i = 0; i < verlauf.jahre.size(); ++i) {
            const vantor::Jahresanteile& a = verlauf.jahre[i];
            QCOMPARE(static_cast<std::int64_t>(a.zinsen) + a.tilgung +
                         static_cast<std::int64_t>(a.sondertilgung),
                     static_cast<std::int64_t>(plan.jahre[i].rueckzahlung));
        }
        QCOMPARE(vantor::EuroText(38000000, vantor::Regionaleinstellungen::Deutsch()),
                 std::string("380.000 €"));
        QCOMPARE(vantor::Achsenteilung(38000000, 6),
                 (std::vector<vantor::Betrag>{0, 10000000, 20000000, 30000000, 40000000}));
    }

    // Two loans stack: the whole debt is their sum, month by month.
    void zweiDarlehenStapeln() {
        const vantor::Tilgungsplan bank = vantor::BerechneTilgungsplan(Paar());
        vantor::Eingaben kfw;
        kfw.anfangsJahr = 2028;
        const vantor::Tilgungsplan zweiter = vantor::BerechneTilgungsplan(kfw);
        const std::vector<vantor::Darlehensplan> beide{{"Bank", &bank}, {"KfW", &zweiter}};
        const vantor::Verlauf verlauf = vantor::VerlaufAus(beide);
        QCOMPARE(verlauf.reihen.size(), 2u);
        QCOMPARE(verlauf.reihen[1].restschuld[12], vantor::Betrag{10000000});  // not started yet
        QCOMPARE(verlauf.reihen[1].restschuld[11], vantor::Betrag{0});
        QCOMPARE(verlauf.hoechsteRestschuld,
                 vantor::Betrag{38000000 + 10000000} - (38000000 - bank.zeilen[11].Saldo));
    }

    // German amounts on the axes, the Zinsbindung's end labelled inside the
    // plot, and the marker drawn where it belongs.
    void diagrammeDesFensters() {
        const vantor::Tilgungsplan plan = vantor::BerechneTilgungsplan(Paar());
        DVerlauf fenster(vantor::VerlaufAus(plan), vantor::Regionaleinstellungen::Deutsch(),
                         nullptr);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        auto* restschuld = Element<QChartView>(fenster, "Chv_Restschuld");
        QChart* diagramm = restschuld->chart();
        auto* betrag = qobject_cast<QCategoryAxis*>(diagramm->axes(Qt::Vertical).constFirst());
        QVERIFY(Beschriftungen(betrag).contains(QStringLiteral("100.000 €")));
        QVERIFY(Beschriftungen(betrag).contains(QStringLiteral("400.000 €")));
        auto* zeit = qobject_cast<QCategoryAxis*>(diagramm->axes(Qt::Horizontal).constFirst());
        QVERIFY(Beschriftungen(zeit).contains(QStringLiteral("2030")));

        QGraphicsSimpleTextItem* marke = nullptr;
        for (QGraphicsItem* item : restschuld->scene()->items()) {
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
                text != nullptr && text->text().startsWith(QStringLiteral("Ende Zinsbindung"))) {
                marke = text;
            }
        }
        QVERIFY(marke != nullptr);
        const std::string rest = vantor::BetragAlsText(plan.zinsbindung->restschuld);
        QCOMPARE(marke->text(), QStringLiteral("Ende Zinsbindung Dezember 2041: %1 €")
                                    .arg(QString::fromStdString(rest)));
        QVERIFY(diagramm->plotArea().contains(marke->sceneBoundingRect()));

        // The marker's red stands at the end of month 180.
        const QImage bild = restschuld->grab().toImage();
        const QPointF punkt = diagramm->mapToPosition(
            QPointF(180, static_cast<double>(plan.zinsbindung->restschuld) / 100.0));
        const QRgb rot = bild.pixel(punkt.toPoint());
        QVERIFY2(qRed(rot) > 150 && qGreen(rot) < 110 && qBlue(rot) < 110,
                 qPrintable(QString::number(rot, 16)));

        // The bars: one per calendar year, the legend names the three parts.
        auto* jahre = Element<QChartView>(fenster, "Chv_Jahre");
        const auto* balken =
            qobject_cast<QStackedBarSeries*>(jahre->chart()->series().constFirst());
        QCOMPARE(balken->count(), 3);
        QCOMPARE(balken->barSets()[0]->label(), QStringLiteral("Zinsen"));
        QCOMPARE(balken->barSets()[1]->label(), QStringLiteral("Tilgung"));
        QCOMPARE(balken->barSets()[2]->label(), QStringLiteral("Sondertilgung"));
        QCOMPARE(balken->barSets()[0]->count(), static_cast<int>(plan.jahre.size()));
        QCOMPARE(balken->barSets()[0]->at(0), static_cast<double>(plan.jahre[0].zinsen) / 100.0);
    }

    void bilderFuerDenBericht() {
        const vantor::Tilgungsplan plan = vantor::BerechneTilgungsplan(Paar());
        const QList<QImage> bilder = Verlaufsbilder(
            vantor::VerlaufAus(plan), vantor::Regionaleinstellungen::Deutsch(), QSize(800, 450));
        QCOMPARE(bilder.size(), 2);
        for (const QImage& bild : bilder) {
            QCOMPARE(bild.size(), QSize(800, 450));
            // Something is drawn beyond the white page.
            int farbig = 0;
            for (int y = 0; y < bild.height(); y += 3) {
                for (int x = 0; x < bild.width(); x += 3) {
                    farbig += bild.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
                }
            }
            QVERIFY(farbig > 1000);
        }
    }
};

QTEST_MAIN(VerlaufTest)
#include "VerlaufTest.moc"
