// The "Verlauf" window's two charts, read back from their items and pixels.
#include <QAbstractSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include "../hilfen/Element.h"
#include "../hilfen/GuiTestfall.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Verlauf.h"
#include "rechnung/Zahlformat.h"
#include "ui/datei/Dateiwahl.h"
#include "ui/export/Bericht.h"
#include "ui/verlauf/DVerlauf.h"
#include "ui/verlauf/Jahresbalken.h"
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

// The tool tip where the pointer rests at `ort` of the chart.
QString HinweisAn(QChartView* ansicht, QPointF ort) {
    // `ort` is a scene position. Callers pass what `mapToPosition` gives, a position in the chart,
    // so the helper relies on the chart standing at the scene's origin.
    const QPoint punkt = ansicht->mapFromScene(ort);
    // Two moves, the first one pixel to the left, so that the viewport gets a real change of
    // position even when the pointer already rests at `punkt` from an earlier call.
    QTest::mouseMove(ansicht->viewport(), punkt - QPoint(1, 0));
    QTest::mouseMove(ansicht->viewport(), punkt);
    // The help event is sent by hand, so the test doesn't wait for the tool tip's delay. The text
    // read back is empty when no tool tip is showing.
    QHelpEvent frage(QEvent::ToolTip, punkt, ansicht->viewport()->mapToGlobal(punkt));
    QCoreApplication::sendEvent(ansicht->viewport(), &frage);
    return QToolTip::text();
}

QStringList Beschriftungen(QCategoryAxis* achse) {
    return achse->categoriesLabels();
}

}  // namespace

// Each test builds its own plans, starting from `Paar()`, and its own window or charts, so the
// tests share no members and can run alone. What outlives a test is global: the tool tip, and the
// file chooser that the PNG test swaps and puts back. Amounts in plans and courses are whole
// cents, while the charts' value axes count euros, hence the many divisions by 100. Months on the
// time axis count from 0, the state before the first payment, so month m belongs to `zeilen[m -
// 1]`.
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
        // The series starts with month 0, before any payment: 380.000 € are 38000000 cents. Its
        // last entry is the paid-off loan.
        QCOMPARE(reihe.restschuld.front(), vantor::Betrag{38000000});
        QCOMPARE(reihe.restschuld.back(), vantor::Betrag{0});
        QCOMPARE(reihe.zinsbindungsenden.size(), 1u);
        // 15 years of 12 months, counted from the loan's start, give month 180.
        QCOMPARE(reihe.zinsbindungsenden[0].monat, 180);
        QCOMPARE(reihe.zinsbindungsenden[0].restschuld, plan.zinsbindung->restschuld);
        // Each year's bars add up to what was paid in it.
        QCOMPARE(verlauf.jahre.size(), plan.jahre.size());
        // The sizes were compared just before, and a failed comparison leaves the test, so index
        // `i` is valid in both lists. The sum is compared in whole cents, without tolerance: a
        // rounding difference of one cent in any year fails.
        for (std::size_t i = 0; i < verlauf.jahre.size(); ++i) {
            const vantor::Jahresanteile& a = verlauf.jahre[i];
            QCOMPARE(static_cast<std::int64_t>(a.zinsen) + a.tilgung +
                         static_cast<std::int64_t>(a.sondertilgung),
                     static_cast<std::int64_t>(plan.jahre[i].rueckzahlung));
        }
        QCOMPARE(vantor::EuroText(38000000, vantor::Regionaleinstellungen::Deutsch()),
                 std::string("380.000 €"));
        // For a highest value of 380.000 € the ticks run in steps of 100.000 € and end at 400.000
        // €, the first step that covers it. The window's value axis is later expected to carry
        // these same labels.
        QCOMPARE(vantor::Achsenteilung(38000000, 6),
                 (std::vector<vantor::Betrag>{0, 10000000, 20000000, 30000000, 40000000}));
    }

    // Two loans stack: the whole debt is their sum, month by month.
    void zweiDarlehenStapeln() {
        // The first loan starts in 2027 and the second a year later, so the two series need a
        // common month axis, which begins with the earlier loan.
        const vantor::Tilgungsplan bank = vantor::BerechneTilgungsplan(Paar());
        vantor::Eingaben kfw;
        kfw.anfangsJahr = 2028;
        const vantor::Tilgungsplan zweiter = vantor::BerechneTilgungsplan(kfw);
        const std::vector<vantor::Darlehensplan> beide{{"Bank", &bank}, {"KfW", &zweiter}};
        const vantor::Verlauf verlauf = vantor::VerlaufAus(beide);
        QCOMPARE(verlauf.reihen.size(), 2u);
        // On the common axis the second loan's own month 0 falls on index 12. Up to index 11 its
        // series holds 0, and at index 12 it holds the full 100.000 €, so both series can be added
        // index by index.
        QCOMPARE(verlauf.reihen[1].restschuld[12], vantor::Betrag{10000000});  // not started yet
        QCOMPARE(verlauf.reihen[1].restschuld[11], vantor::Betrag{0});
        // The peak is not the sum of both loan amounts, because the first loan has been paid down
        // for twelve months when the second one joins. The expression comes to the first loan's
        // balance after month 12 plus 100.000 €: with 7.215,01 € and 5.000,00 € repaid in 2027
        // that is 367.784,99 € + 100.000 € = 467.784,99 €.
        QCOMPARE(verlauf.hoechsteRestschuld,
                 vantor::Betrag{38000000 + 10000000} - (38000000 - bank.zeilen[11].Saldo));
    }

    // With several loans each area tells its own loan's debt.
    void hinweiseDerFlaechen() {
        const vantor::Tilgungsplan bank = vantor::BerechneTilgungsplan(Paar());
        vantor::Eingaben kfw;
        // Both loans start in January 2027, so row 59 is month 60, December 2031, in either plan.
        kfw.anfangsJahr = 2027;
        kfw.anfangsMonat = 1;
        const vantor::Tilgungsplan zweiter = vantor::BerechneTilgungsplan(kfw);
        const std::vector<vantor::Darlehensplan> beide{{"Bank", &bank}, {"KfW", &zweiter}};
        DVerlauf fenster(vantor::VerlaufAus(beide), vantor::Regionaleinstellungen::Deutsch(),
                         nullptr);
        fenster.show();
        // The charts get their final layout when the window is on the screen. Positions asked from
        // the chart before that would not match what is drawn.
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        auto* ansicht = Element<QChartView>(fenster, "Chv_Restschuld");
        const double bankEuro = static_cast<double>(bank.zeilen[59].Saldo) / 100.0;
        const double kfwEuro = static_cast<double>(zweiter.zeilen[59].Saldo) / 100.0;
        // The lower band reaches from 0 to the bank's balance, the upper one from there to the sum
        // of both. Pointing at half of each band's height keeps the pointer clear of the border
        // between them, so rounding to a whole pixel can't pick the neighbour.
        QVERIFY(HinweisAn(ansicht, ansicht->chart()->mapToPosition(QPointF(60, bankEuro / 2)))
                    .startsWith(QStringLiteral("Bank, Dezember 2031: ")));
        QVERIFY(
            HinweisAn(ansicht, ansicht->chart()->mapToPosition(QPointF(60, bankEuro + kfwEuro / 2)))
                .startsWith(QStringLiteral("KfW, Dezember 2031: ")));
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

        // The marker has no object name to look up, so it is found among the scene's text items by
        // the beginning of its text.
        QGraphicsSimpleTextItem* marke = nullptr;
        for (QGraphicsItem* item : restschuld->scene()->items()) {
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
                text != nullptr && text->text().startsWith(QStringLiteral("Ende Zinsbindung"))) {
                marke = text;
            }
        }
        QVERIFY(marke != nullptr);
        const std::string rest = vantor::BetragAlsText(plan.zinsbindung->restschuld);
        // Month 180 of a loan that starts in January 2027 is December 2041. With a single loan the
        // label doesn't name the loan; the test with two loans expects the name in it.
        QCOMPARE(marke->text(), QStringLiteral("Ende Zinsbindung Dezember 2041: %1 €")
                                    .arg(QString::fromStdString(rest)));
        QVERIFY(diagramm->plotArea().contains(marke->sceneBoundingRect()));

        // The marker's red stands at the end of month 180.
        const QImage bild = restschuld->grab().toImage();
        // The chart position serves directly as a pixel of the grabbed image. This holds as long
        // as the view shows the scene unscaled and unshifted, at one pixel per unit.
        const QPointF punkt = diagramm->mapToPosition(
            QPointF(180, static_cast<double>(plan.zinsbindung->restschuld) / 100.0));
        const QRgb rot = bild.pixel(punkt.toPoint());
        // Limits instead of an exact colour, so a red slightly blended with what lies around it
        // still counts.
        QVERIFY2(qRed(rot) > 150 && qGreen(rot) < 110 && qBlue(rot) < 110,
                 qPrintable(QString::number(rot, 16)));

        // Resting on the curve shows that month's exact debt.
        const vantor::Betrag nachHundert = plan.zeilen[99].Saldo;
        // Month 100 is row 99: 96 months end with December 2034, four more lead to April 2035. A
        // single loan's tool tip starts with "Restschuld" where several loans give their names.
        QCOMPARE(HinweisAn(restschuld, diagramm->mapToPosition(
                                           QPointF(100, static_cast<double>(nachHundert) / 100.0))),
                 QStringLiteral("Restschuld, April 2035: %1 €")
                     .arg(QString::fromStdString(vantor::BetragAlsText(nachHundert))));

        // The bars wait for their tab; chosen, it shows them at once.
        QVERIFY(fenster.findChild<QChartView*>(QStringLiteral("Chv_Jahre")) == nullptr);
        // The check for the missing chart has to come before this line, because choosing the tab
        // is what creates it.
        Element<QTabBar>(fenster, "Tab_Verlauf")->setCurrentIndex(1);
        auto* jahre = Element<QChartView>(fenster, "Chv_Jahre");
        QVERIFY(jahre->isVisible());
        QVERIFY(!restschuld->isVisible());
        // Ctrl+Tab pages as in any tabbed window, there and back.
        QTest::keyClick(&fenster, Qt::Key_Tab, Qt::ControlModifier);
        // Paging forward from the second tab wraps round to the first. Ctrl+PageDown then leads to
        // the bars again, and they have to be the visible tab for the picture and the tool tips
        // below.
        QVERIFY(restschuld->isVisible());
        QTest::keyClick(&fenster, Qt::Key_PageDown, Qt::ControlModifier);
        QVERIFY(jahre->isVisible());
        QStringList legende;
        for (QAbstractSeries* reihe : jahre->chart()->series()) {
            legende << reihe->name();
        }
        QCOMPARE(legende, (QStringList{QStringLiteral("Zinsen"), QStringLiteral("Tilgung"),
                                       QStringLiteral("Sondertilgung")}));

        // The first year's bar: its three parts in their colours, stacked
        // from the axis up, and its figures under the pointer, not between bars.
        QChart* jahresDiagramm = jahre->chart();
        const QImage balken = jahre->grab().toImage();
        auto* x = qobject_cast<QCategoryAxis*>(jahresDiagramm->axes(Qt::Horizontal).constFirst());
        auto* y = qobject_cast<QCategoryAxis*>(jahresDiagramm->axes(Qt::Vertical).constFirst());
        const QRectF flaeche = jahresDiagramm->plotArea();
        // Turns a year's index and an amount in cents into a position in the plot, by linear
        // interpolation between the axes' ends. Index 0 is the first year's bar, and whole numbers
        // are the bars' middles. Heights are subtracted from the bottom edge because y grows
        // downwards on the screen: an amount halfway up the axis lands at half the plot's height.
        const auto ort = [&](double jahr, double cent) {
            return QPointF(
                flaeche.left() + (jahr - x->min()) / (x->max() - x->min()) * flaeche.width(),
                flaeche.bottom() -
                    (cent / 100.0 - y->min()) / (y->max() - y->min()) * flaeche.height());
        };
        const vantor::Jahresanteile erstes = vantor::VerlaufAus(plan).jahre.front();
        const auto mitte = [&](double unten, double oben) {
            return ort(0, (unten + oben) / 2).toPoint();
        };
        const double zinsen = static_cast<double>(erstes.zinsen);
        // The parts are stacked, so each one starts where the one before ends. For 2027 the
        // interest reaches up to 13.184,99 €, the repayment to 20.400,00 €, which is twelve times
        // 1.700 €, and the Sondertilgung to 25.400,00 €.
        const double getilgt = zinsen + static_cast<double>(erstes.tilgung);
        // Exact colours can be compared here because each sample lies in the middle of its part,
        // away from edges where colours blend.
        QCOMPARE(balken.pixel(mitte(0, zinsen)), qRgb(0xe0, 0x8a, 0x1e));
        QCOMPARE(balken.pixel(mitte(zinsen, getilgt)), qRgb(0x1f, 0x5f, 0xa8));
        QCOMPARE(balken.pixel(mitte(getilgt, getilgt + static_cast<double>(erstes.sondertilgung))),
                 qRgb(0x3c, 0xa0, 0x5a));
        Jahresbalken* stapel = nullptr;
        for (QGraphicsItem* item : jahre->scene()->items()) {
            if (auto* b = dynamic_cast<Jahresbalken*>(item); b != nullptr) {
                stapel = b;
            }
        }
        QVERIFY(stapel != nullptr);
        // Resting on a bar shows its year's figures; between bars nothing.
        const auto hinweisAn = [jahre](QPointF ort) { return HinweisAn(jahre, ort); };
        QCOMPARE(hinweisAn(mitte(0, zinsen)),
                 QStringLiteral("2027\nZinsen: 13.184,99 €\nTilgung: 7.215,01 €\n"
                                "Sondertilgung: 5.000,00 €"));
        // 0.5 is halfway between the bars of 2027 and 2028. The height is the same as in the hit
        // before, so the horizontal position alone decides that nothing is shown.
        hinweisAn(ort(0.5, zinsen / 2));
        // Qt hides a tool tip with a short delay, so the check is repeated until it is gone
        // instead of being made once.
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // Two loans stacked: each Zinsbindung's end is marked inside its own
    // loan's band and names its loan, never at the top of the stack, which
    // is the whole's debt; the KfW grant is a part of its year's bar, in
    // its own colour, with a legend entry and a line in the bar's figures.
    void zweiDarlehenMitZuschuss() {
        const vantor::Tilgungsplan bank = vantor::BerechneTilgungsplan(Paar());
        vantor::Eingaben kfw;
        kfw.vantorsumme = 100000.0;
        kfw.nominalzins = 2.5;
        kfw.wertstellung = vantor::Wertstellung::Monat;
        kfw.rueckzahlung = 575.39;
        kfw.tag = vantor::Rueckzahlungstag::Ultimo;
        kfw.anfangsMonat = 1;
        kfw.anfangsJahr = 2027;
        kfw.zinsbindungJahre = 10;
        // The grant is given as month, year and euros: 15.000 € in December 2028, so it belongs to
        // the second bar.
        kfw.zuschuss = vantor::Tilgungszuschuss{12, 2028, 15000.0};
        const vantor::Tilgungsplan zweiter = vantor::BerechneTilgungsplan(kfw);
        const std::vector<vantor::Darlehensplan> beide{{"Bank", &bank}, {"KfW", &zweiter}};
        const vantor::Verlauf verlauf = vantor::VerlaufAus(beide);
        DVerlauf fenster(verlauf, vantor::Regionaleinstellungen::Deutsch(), nullptr);
        fenster.resize(900, 600);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        auto* restschuld = Element<QChartView>(fenster, "Chv_Restschuld");
        QChart* diagramm = restschuld->chart();
        // Taken once, before any pointer moves, so both markers are checked against the same
        // picture.
        const QImage bild = restschuld->grab().toImage();

        struct Marke {
            QString text;
            int monat;
            vantor::Betrag darunter;  // the bands below the loan's
            vantor::Betrag eigen;
        };
        // Months count from 1 here and rows from 0. One month number fits both plans because both
        // loans start in January 2027.
        const auto saldo = [](const vantor::Tilgungsplan& plan, int monat) {
            return static_cast<vantor::Betrag>(plan.zeilen[monat - 1].Saldo);
        };
        const auto euro = [](vantor::Betrag cent) {
            return QString::fromStdString(vantor::BetragAlsText(cent)) + QStringLiteral(" €");
        };
        // The bank's loan is the lowest band, so nothing lies below its marker. The KfW loan rests
        // on the bank's balance of the same month, 120, which is ten years from January 2027 and
        // so December 2036.
        const Marke marken[] = {
            {QStringLiteral("Ende Zinsbindung Bank Dezember 2041: ") +
                 euro(bank.zinsbindung->restschuld),
             180, 0, saldo(bank, 180)},
            {QStringLiteral("Ende Zinsbindung KfW Dezember 2036: ") +
                 euro(zweiter.zinsbindung->restschuld),
             120, saldo(bank, 120), saldo(zweiter, 120)},
        };
        for (const Marke& marke : marken) {
            QGraphicsSimpleTextItem* text = nullptr;
            for (QGraphicsItem* item : restschuld->scene()->items()) {
                if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item);
                    t != nullptr && t->text() == marke.text) {
                    text = t;
                }
            }
            QVERIFY2(text != nullptr, qPrintable(marke.text));
            const auto hoehe = [&](vantor::Betrag cent) {
                return diagramm
                    ->mapToPosition(QPointF(marke.monat, static_cast<double>(cent) / 100.0))
                    .y();
            };
            const double fuss = hoehe(marke.darunter);
            const double kopf = hoehe(marke.darunter + marke.eigen);
            const double mitte = text->sceneBoundingRect().center().y();
            // Screen coordinates grow downwards, so the band's top has the smaller y: inside the
            // band means above its foot and below its head.
            QVERIFY2(mitte < fuss && mitte > kopf, qPrintable(marke.text));
            // The red point stands in the middle of the band, not on its top.
            const QPoint punkt = restschuld->mapFromScene(QPointF(diagramm->mapToPosition(
                QPointF(marke.monat, static_cast<double>(marke.darunter) / 100.0 +
                                         static_cast<double>(marke.eigen) / 200.0))));
            // The point's height adds half of the loan's own debt to the band below. Dividing by
            // 200 does both steps at once, cents to euros and halving: 20000000 cents become
            // 100.000 €, the middle of a band 200.000 € high.
            const QRgb rot = bild.pixel(punkt);
            QVERIFY2(qRed(rot) > 150 && qGreen(rot) < 110 && qBlue(rot) < 110,
                     qPrintable(QString::number(rot, 16)));
        }

        Element<QTabBar>(fenster, "Tab_Verlauf")->setCurrentIndex(1);
        auto* jahre = Element<QChartView>(fenster, "Chv_Jahre");
        QStringList legende;
        for (QAbstractSeries* reihe : jahre->chart()->series()) {
            legende << reihe->name();
        }
        // The fourth entry belongs to the grant. The window with the bank's loan alone expects
        // just the first three.
        QCOMPARE(legende,
                 (QStringList{QStringLiteral("Zinsen"), QStringLiteral("Tilgung"),
                              QStringLiteral("Sondertilgung"), QStringLiteral("Zuschuss")}));
        QChart* jahresDiagramm = jahre->chart();
        const QImage balken = jahre->grab().toImage();
        auto* x = qobject_cast<QCategoryAxis*>(jahresDiagramm->axes(Qt::Horizontal).constFirst());
        auto* y = qobject_cast<QCategoryAxis*>(jahresDiagramm->axes(Qt::Vertical).constFirst());
        const QRectF flaeche = jahresDiagramm->plotArea();
        // The same interpolation as in the test with one loan, but the result is already a pixel
        // of the view. `HinweisAn` wants a scene position, so the call at the end maps it back
        // first.
        const auto ort = [&](double jahr, double cent) {
            return jahre->mapFromScene(QPointF(
                flaeche.left() + (jahr - x->min()) / (x->max() - x->min()) * flaeche.width(),
                flaeche.bottom() -
                    (cent / 100.0 - y->min()) / (y->max() - y->min()) * flaeche.height()));
        };
        // The course starts in 2027, so index 1 is 2028, the year of the grant.
        const vantor::Jahresanteile& j2028 = verlauf.jahre[1];
        QCOMPARE(j2028.zuschuss, vantor::Betrag{1500000});
        const auto teile = vantor::Balkenteile(j2028);
        // The parts come in the legend's order, so index 3 is the grant and index 2 the
        // Sondertilgung. `unten` and `oben` are a part's ends within the stack, in cents, and
        // their difference is its amount.
        const vantor::Balkenteil& zuschuss = teile[3];
        QCOMPARE(zuschuss.oben - zuschuss.unten, std::int64_t{1500000});
        QCOMPARE(balken.pixel(ort(1, static_cast<double>(zuschuss.unten + zuschuss.oben) / 2)),
                 qRgb(0x8e, 0x44, 0xad));
        // The year before has no grant: nothing of its colour above its Sondertilgung.
        const auto vorjahr = vantor::Balkenteile(verlauf.jahre[0]);
        // The sample lies 5.000 € above the top of the 2027 bar's Sondertilgung. A grant of 15.000
        // € drawn in the wrong year would cover that spot.
        QVERIFY(balken.pixel(ort(0, static_cast<double>(vorjahr[2].oben) + 500000.0)) !=
                qRgb(0x8e, 0x44, 0xad));
        // The pointer rests on the interest part, not on the grant: the tool tip describes the
        // whole bar, and the grant is its last line.
        QVERIFY(HinweisAn(jahre, QPointF(jahre->mapToScene(
                                     ort(1, static_cast<double>(teile[0].oben) / 2))))
                    .endsWith(QStringLiteral("\nZuschuss: 15.000,00 €")));
    }

    // The PNG holds both charts, the yearly one too when its tab was never opened.
    void pngMitBeidenDiagrammen() {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("Verlauf.png"));
        // The replaced chooser answers at once with a path in the temporary folder, so the click
        // opens no dialog that would block the test. The chooser is global and has to be reset
        // after the click, or later saves in this program would get this path too.
        AktuelleDateiwahl() = [pfad](QWidget*, const QString&, const QString&, const QString&) {
            return pfad;
        };
        DVerlauf fenster(vantor::VerlaufAus(vantor::BerechneTilgungsplan(Paar())),
                         vantor::Regionaleinstellungen::Deutsch(), nullptr);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        Element<QPushButton>(fenster, "Btn_Png")->click();
        AktuelleDateiwahl() = nullptr;
        const QImage bild(pfad);
        const QSize diagramm = Element<QChartView>(fenster, "Chv_Restschuld")->size();
        // The charts stand one below the other at the size of the visible one: the debt in the
        // upper half, the years in the lower.
        QCOMPARE(bild.size(), QSize(diagramm.width(), 2 * diagramm.height()));
        // Counts the pixels of exactly this colour in the rows from `von` up to, but not
        // including, `bis`, so the two halves don't share a row.
        const auto zaehle = [&bild](int von, int bis, QRgb farbe) {
            int n = 0;
            for (int y = von; y < bis; ++y) {
                for (int x = 0; x < bild.width(); ++x) {
                    n += bild.pixel(x, y) == farbe ? 1 : 0;
                }
            }
            return n;
        };
        const QRgb zinsen = qRgb(0xe0, 0x8a, 0x1e);
        // The interest's orange tells the halves apart: it must be missing from the debt chart and
        // fill a good area of the yearly one, whose tab this test doesn't open.
        QCOMPARE(zaehle(0, diagramm.height(), zinsen), 0);
        QVERIFY(zaehle(diagramm.height(), bild.height(), zinsen) > 1000);
    }

    // In the report every text of both charts prints at least 7 pt high: the
    // charts are laid out at the size, in points, at which the report draws
    // them across its page, and their images hold three pixels per point.
    void schriftImBericht() {
        const vantor::Tilgungsplan bank = vantor::BerechneTilgungsplan(Paar());
        vantor::Eingaben kfw = Paar();
        kfw.vantorsumme = 100000.0;
        kfw.rueckzahlung = 500.0;
        kfw.zinsbindungJahre = 10;
        kfw.sondertilgungJaehrlich.reset();
        kfw.zuschuss = vantor::Tilgungszuschuss{12, 2028, 15000.0};
        const vantor::Tilgungsplan zweiter = vantor::BerechneTilgungsplan(kfw);
        // A name of 40 characters: its label has room on neither side of its point.
        const std::vector<vantor::Darlehensplan> beide{
            {"Annuitätendarlehen der Hausbank Nord 27", &bank}, {"KfW", &zweiter}};
        const vantor::Verlauf verlauf = vantor::VerlaufAus(beide);
        const auto region = vantor::Regionaleinstellungen::Deutsch();

        const QSize groesse = Berichtsbildgroesse();
        // Points on paper per unit of the layout: the image spans the page's width.
        const double punkteProEinheit =
            BerichtsSeitenlayout().paintRect(QPageLayout::Point).width() / groesse.width();
        // The layout's width is a whole number of points, so the page may be wider by a fraction
        // of one. The factor is therefore 1 or just above it, and a unit of the layout prints as
        // about one point.
        QVERIFY(punkteProEinheit >= 1.0 && punkteProEinheit < 1.01);
        const QList<QImage> bilder =
            Verlaufsbilder(verlauf, region, groesse, kBerichtsbildPixelverhaeltnis);
        QCOMPARE(bilder.size(), 2);
        QCOMPARE(bilder[0].size(), groesse * kBerichtsbildPixelverhaeltnis);

        // The finished images hold just pixels, so the charts are built a second time here to
        // reach their text items and fonts.
        for (QChart* diagramm :
             {RestschuldDiagramm(verlauf, region), JahresDiagramm(verlauf, region)}) {
            QGraphicsScene szene;  // owns the chart
            szene.addItem(diagramm);
            const QRectF rahmen(QPointF(0, 0), groesse);
            diagramm->setGeometry(rahmen);
            QImage bild(groesse * kBerichtsbildPixelverhaeltnis, QImage::Format_RGB32);
            // The ratio must be set before the painter starts on the image, so that it draws in
            // layout units while the image holds the multiple in pixels.
            bild.setDevicePixelRatio(kBerichtsbildPixelverhaeltnis);
            QPainter painter(&bild);
            // The items are examined after this drawing, when the chart has been laid out at the
            // report's size.
            szene.render(&painter, rahmen, rahmen);
            painter.end();
            int texte = 0;
            for (QGraphicsItem* item : szene.items()) {
                QFont schrift;
                QString text;
                // The scene holds its texts as two unrelated item classes, plain and formatted,
                // and both have to be asked. Other items carry no text to measure.
                if (auto* einfach = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
                    schrift = einfach->font();
                    text = einfach->text();
                } else if (auto* gesetzt = dynamic_cast<QGraphicsTextItem*>(item)) {
                    schrift = gesetzt->font();
                    text = gesetzt->toPlainText();
                } else {
                    continue;
                }
                if (!item->isVisible() || text.isEmpty()) {
                    continue;
                }
                ++texte;
                // `pixelSize()` is -1 for a font set in points, and its size then follows from the
                // image's resolution: 9 pt at 96 dpi are 9 × 96 / 72 = 12 pixels. In both cases
                // the result is in layout units.
                const double pixel = schrift.pixelSize() > 0
                                         ? schrift.pixelSize()
                                         : schrift.pointSizeF() * bild.logicalDpiY() / 72.0;
                QVERIFY2(
                    pixel * punkteProEinheit >= 7.0,
                    qPrintable(
                        QStringLiteral("„%1“: %2 pt").arg(text).arg(pixel * punkteProEinheit)));
            }
            // The title, the axes' labels, the legend, and the Zinsbindung's ends.
            QVERIFY(texte > 10);
            // On the narrower chart no label of a Zinsbindung's end covers a point.
            for (QAbstractSeries* reihe : diagramm->series()) {
                // Series of other kinds are skipped; the points to keep free are those of the
                // scatter series.
                auto* punkte = qobject_cast<QScatterSeries*>(reihe);
                if (punkte == nullptr) {
                    continue;
                }
                for (const QPointF& punkt : punkte->points()) {
                    const QPointF ort = diagramm->mapToPosition(punkt, punkte);
                    for (QGraphicsItem* item : szene.items()) {
                        if (auto* marke = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
                            // The label's box is widened by 4 units on each side, so a label that
                            // ends 3 units from a point fails as well, though it doesn't touch the
                            // point's centre.
                            QVERIFY2(
                                !marke->sceneBoundingRect().adjusted(-4, -4, 4, 4).contains(ort),
                                qPrintable(marke->text()));
                        }
                    }
                }
            }
        }
    }

    void bilderFuerDenBericht() {
        const vantor::Tilgungsplan plan = vantor::BerechneTilgungsplan(Paar());
        // No pixel ratio is passed here, and the default has to give images of exactly the size
        // asked for.
        const QList<QImage> bilder = Verlaufsbilder(
            vantor::VerlaufAus(plan), vantor::Regionaleinstellungen::Deutsch(), QSize(800, 450));
        QCOMPARE(bilder.size(), 2);
        for (const QImage& bild : bilder) {
            QCOMPARE(bild.size(), QSize(800, 450));
            // Something is drawn beyond the white page.
            int farbig = 0;
            // Every third pixel in both directions is enough: 150 rows of 267 samples make 40050,
            // and more than 1000 of them must differ from white. An empty page would give 0.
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
