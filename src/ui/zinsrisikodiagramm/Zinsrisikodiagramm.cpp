/*
 * Draws the monthly Belastung of each scenario as bars and, where one is given, the tragbare Rate
 * as a line across them. The constructor sets up an empty view; Zeige clears the chart and
 * rebuilds series and axes on every call, so nothing carries over from the last calculation. Bars
 * and line share both axes, and the largest value met on the way sets the height of the y axis.
 */
#include "ui/zinsrisikodiagramm/Zinsrisikodiagramm.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "rechnung/Zahlformat.h"
#include "rechnung/Zinsrisikotexte.h"

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Short enough for a bar: "+2" under the axis title "Sollzins + Prozentpunkte",
// or the rate given, "6,50 %".
QString Szenarioname(const vantor::Zinsrisikozeile& zeile) {
    // A row with an Aufschlag of 2 gives "+2"; a row without one takes the text of its first cell
    // instead.
    if (zeile.aufschlag) {
        return QStringLiteral("+%1").arg(*zeile.aufschlag);
    }
    return Q(vantor::Zinsrisikozelle(zeile, 0));
}

}  // namespace

Zinsrisikodiagramm::Zinsrisikodiagramm(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("Dia_Zinsrisiko"));
    setAccessibleName(QStringLiteral("Höchste Belastung je Szenario"));
    setRenderHint(QPainter::Antialiasing);
    chart()->setTitle(QStringLiteral("Höchste monatliche Belastung je Szenario"));
    setMinimumSize(360, 260);
}

void Zinsrisikodiagramm::Zeige(const std::vector<vantor::Zinsrisikotabelle>& tabellen,
                               std::optional<vantor::Vorzeichenbetrag> tragbareRate,
                               const vantor::Regionaleinstellungen& region) {
    // removeAllSeries deletes the series, but removeAxis hands the axis back to the caller, so it
    // is deleted here or every call would leave the old ones behind.
    QChart* diagramm = chart();
    diagramm->removeAllSeries();
    for (QAbstractAxis* achse : diagramm->axes()) {
        diagramm->removeAxis(achse);
        delete achse;
    }
    // Comes after the clearing, so an empty result leaves a blank chart rather than the bars of an
    // earlier one.
    if (tabellen.empty() || tabellen.back().zeilen.empty()) {
        return;
    }
    const std::vector<vantor::Zinsrisikozeile>& zeilen = tabellen.back().zeilen;
    auto* saeulen = new QBarSet(QStringLiteral("Höchste Belastung"));
    QStringList namen;
    double groesste = 0.0;
    for (const vantor::Zinsrisikozeile& zeile : zeilen) {
        const double euro = vantor::BetragAlsEuro(zeile.hoechsteBelastung.betrag);
        *saeulen << euro;
        namen << Szenarioname(zeile);
        groesste = std::max(groesste, euro);
    }
    auto* reihe = new QBarSeries(diagramm);
    reihe->append(saeulen);
    diagramm->addSeries(reihe);
    auto* x = new QBarCategoryAxis(diagramm);
    x->append(namen);
    // The first row decides the title for all bars.
    x->setTitleText(zeilen.front().aufschlag ? QStringLiteral("Sollzins + Prozentpunkte")
                                             : QStringLiteral("Anschlusszins"));
    diagramm->addAxis(x, Qt::AlignBottom);
    reihe->attachAxis(x);

    QLineSeries* linie = nullptr;
    if (tragbareRate) {
        const double euro = vantor::VorzeichenbetragAlsEuro(*tragbareRate);
        groesste = std::max(groesste, euro);
        linie = new QLineSeries(diagramm);
        linie->setName(QStringLiteral("Tragbare Rate %1 €")
                           .arg(Q(vantor::VorzeichenbetragAlsText(*tragbareRate, region))));
        // Across every bar, from the first one's left edge to the last one's right.
        linie->append(-0.5, euro);
        // Categories sit at 0, 1, 2 and so on, so three bars reach from -0.5 to 2.5.
        linie->append(static_cast<double>(zeilen.size()) - 0.5, euro);
        QPen stift(QColor(200, 30, 30));
        stift.setWidth(3);
        linie->setPen(stift);
        diagramm->addSeries(linie);
        linie->attachAxis(x);
    }
    // With only zero amounts the range still ends at 1, so the axis never has zero height. The
    // range has to stand before applyNiceNumbers, which rounds it.
    auto* y = new QValueAxis(diagramm);
    // Room above the highest bar for the line drawn at its height.
    y->setRange(0.0, std::max(groesste * 1.1, 1.0));
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%.0f"));
    y->setTitleText(QStringLiteral("€ je Monat"));
    diagramm->addAxis(y, Qt::AlignLeft);
    reihe->attachAxis(y);
    if (linie != nullptr) {
        linie->attachAxis(y);
    }
    diagramm->legend()->setAlignment(Qt::AlignBottom);
}
