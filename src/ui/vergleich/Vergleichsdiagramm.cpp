/*
 * Draws the remaining debt of each accepted offer as a line over calendar months. Every offer's
 * loans are planned anew, summed month by month into one Linie and collected first, because the
 * axes need the earliest start, the latest end and the highest debt. Then the axes are added, then
 * the series that attach to them. Colour and stroke go by the offer's place in the list, so a
 * refused offer does not shift those of the others. The chart is returned without a parent, and
 * the caller takes it over.
 */
#include "ui/vergleich/Vergleichsdiagramm.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <algorithm>
#include <array>

#include "rechnung/Tilgungsplan.h"
#include "rechnung/Verlauf.h"

namespace {

constexpr int kHoechstensBetragsstriche = 6;
constexpr int kHoechstensJahresbeschriftungen = 12;

constexpr std::array<QRgb, vantor::kHoechstensAngebote> kFarben{
    qRgb(0x1f, 0x5f, 0xa8), qRgb(0xd0, 0x6a, 0x00), qRgb(0x2a, 0x8a, 0x3a),
    qRgb(0x8e, 0x3f, 0xa8), qRgb(0xb0, 0x20, 0x40), qRgb(0x40, 0x40, 0x40),
};
// Read at the same index as kFarben. If kHoechstensAngebote grows, entries not filled in are zero,
// which is Qt::NoPen here: that offer's line would not be drawn.
constexpr std::array<Qt::PenStyle, vantor::kHoechstensAngebote> kStriche{
    Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::SolidLine, Qt::DashDotDotLine, Qt::DashDotLine,
};

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

double Euro(vantor::Betrag cent) {
    return static_cast<double>(cent) / 100.0;
}

// Calendar months from January of year 0: offers starting in different
// months share one time line.
int Monatsnummer(int jahr, int monat) {
    // January 2025 gives 2025 * 12 + 0 = 24300, March 2025 gives 24302; dividing by 12 gives the
    // year back.
    return jahr * 12 + monat - 1;
}

// The offer's loans planned as the comparison plans them: the shared
// Anschlusszins after each Zinsbindung.
std::vector<vantor::Tilgungsplan> Plaene(const vantor::Angebot& angebot,
                                         const vantor::Vergleichsvorgaben& vorgaben) {
    std::vector<vantor::Tilgungsplan> plaene;
    // Taken by value, so the shared rate changes a copy and not the offer.
    for (vantor::Eingaben e : angebot.darlehen) {
        // Loans without a Zinsbindung, or with one of zero years, keep their own inputs, as does
        // every loan when no shared rate is set.
        if (vorgaben.anschlusszins && e.zinsbindungJahre && *e.zinsbindungJahre > 0) {
            e.anschlusszins = vorgaben.anschlusszins;
        }
        plaene.push_back(vantor::BerechneTilgungsplan(e));
    }
    return plaene;
}

struct Linie {
    int anfang = 0;  // the month before the first, on the calendar time line
    std::vector<vantor::Betrag> restschuld;
    std::vector<int> zinsbindungsenden;  // months of the offer's own time line
};

Linie LinieDes(const vantor::Angebot& angebot, const vantor::Vergleichsvorgaben& vorgaben) {
    const std::vector<vantor::Tilgungsplan> plaene = Plaene(angebot, vorgaben);
    std::vector<vantor::Darlehensplan> darlehen;
    for (std::size_t i = 0; i < plaene.size(); ++i) {
        // Keeps a pointer into `plaene`, which therefore must be complete beforehand and stay
        // alive until VerlaufAus is done.
        darlehen.push_back({angebot.darlehen[i].bezeichnung, &plaene[i]});
    }
    const vantor::Verlauf verlauf = vantor::VerlaufAus(darlehen);
    Linie linie;
    // Index 0 of the debt lies one month before the first planned one: a start in March 2025
    // (24302) gives 24301.
    linie.anfang = Monatsnummer(verlauf.anfangsJahr, verlauf.anfangsMonat) - 1;
    linie.restschuld.assign(static_cast<std::size_t>(verlauf.monate) + 1, 0);
    for (const vantor::Verlaufsreihe& reihe : verlauf.reihen) {
        // Loans may have series of different lengths; where one has ended it adds nothing to the
        // offer's sum.
        for (std::size_t m = 0; m < linie.restschuld.size() && m < reihe.restschuld.size(); ++m) {
            linie.restschuld[m] += reihe.restschuld[m];
        }
        for (const vantor::Zinsbindungsende& ende : reihe.zinsbindungsenden) {
            linie.zinsbindungsenden.push_back(ende.monat);
        }
    }
    return linie;
}

int Jahresschritt(int jahre) {
    for (const int schritt : {1, 2, 5, 10, 20, 50}) {
        // Rounds up: for 30 years, step 1 needs 30 labels and step 2 needs 15, both over 12, while
        // step 5 needs 6 and is taken.
        if ((jahre + schritt - 1) / schritt <= kHoechstensJahresbeschriftungen) {
            return schritt;
        }
    }
    return 100;
}

}  // namespace

QColor Angebotsfarbe(std::size_t angebot) {
    return QColor(kFarben[angebot % kFarben.size()]);
}

QChart* RestschuldVergleich(const std::vector<vantor::Angebot>& angebote,
                            const vantor::Vergleichsvorgaben& vorgaben,
                            const vantor::Vergleich& vergleich,
                            const vantor::Regionaleinstellungen& region) {
    auto* diagramm = new QChart;
    diagramm->setTitle(QStringLiteral("Restschuld"));
    diagramm->legend()->setVisible(true);
    diagramm->legend()->setAlignment(Qt::AlignBottom);
    diagramm->setAnimationOptions(QChart::NoAnimation);
    diagramm->setBackgroundRoundness(0);
    diagramm->setMargins(QMargins(6, 6, 12, 6));

    std::vector<std::pair<std::size_t, Linie>> linien;
    int erster = 0;
    int letzter = 0;
    vantor::Betrag hoechste = 0;
    // The same index must mean the same offer in both lists; the shorter one sets the end.
    for (std::size_t i = 0; i < angebote.size() && i < vergleich.angebote.size(); ++i) {
        if (vergleich.angebote[i].abgelehnt) {
            continue;
        }
        Linie linie = LinieDes(angebote[i], vorgaben);
        if (linie.restschuld.empty()) {
            continue;
        }
        const int ende = linie.anfang + static_cast<int>(linie.restschuld.size()) - 1;
        // The first line drawn sets both bounds. Comparing with the initial 0 instead would
        // stretch the axis back to year 0.
        erster = linien.empty() ? linie.anfang : std::min(erster, linie.anfang);
        letzter = linien.empty() ? ende : std::max(letzter, ende);
        hoechste =
            std::max(hoechste, *std::max_element(linie.restschuld.begin(), linie.restschuld.end()));
        linien.emplace_back(i, std::move(linie));
    }

    // Years labelled at their January.
    auto* zeit = new QCategoryAxis;
    zeit->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int ersterJahr = erster / 12;
    const int letzterJahr = letzter / 12;
    const int schritt = Jahresschritt(letzterJahr - ersterJahr + 1);
    // Starts a year later because the first January lies at or before the left edge. A loan
    // starting in January 2025 has its index 0 at 24299, which belongs to 2024, and the label 2025
    // lands exactly there.
    for (int jahr = ersterJahr + 1; jahr <= letzterJahr; ++jahr) {
        if (jahr % schritt == 0) {
            zeit->append(QString::number(jahr), Monatsnummer(jahr, 1) - 1);
        }
    }
    zeit->setStartValue(erster);
    // Keeps the axis at least one month wide, also when no offer is drawn and both bounds are 0.
    zeit->setRange(erster, std::max(erster + 1, letzter));
    diagramm->addAxis(zeit, Qt::AlignBottom);

    auto* betrag = new QCategoryAxis;
    betrag->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The floor of 100 cents gives the axis a height even when every debt is zero.
    const std::vector<vantor::Betrag> striche =
        vantor::Achsenteilung(std::max<vantor::Betrag>(hoechste, 100), kHoechstensBetragsstriche);
    for (const vantor::Betrag w : striche) {
        betrag->append(Text(vantor::EuroText(w, region)), Euro(w));
    }
    betrag->setStartValue(0);
    betrag->setRange(0, Euro(striche.back()));
    diagramm->addAxis(betrag, Qt::AlignLeft);

    // One series for all offers, so the legend explains the marker once.
    auto* enden = new QScatterSeries;
    enden->setName(QStringLiteral("Ende Zinsbindung"));
    enden->setMarkerSize(9);
    enden->setColor(Qt::black);
    for (const auto& [i, linie] : linien) {
        auto* reihe = new QLineSeries;
        QList<QPointF> punkte;
        punkte.reserve(static_cast<qsizetype>(linie.restschuld.size()));
        for (std::size_t m = 0; m < linie.restschuld.size(); ++m) {
            punkte.append(QPointF(linie.anfang + static_cast<int>(m), Euro(linie.restschuld[m])));
        }
        reihe->replace(punkte);
        QPen stift(Angebotsfarbe(i));
        stift.setWidth(2);
        stift.setStyle(kStriche[i % kStriche.size()]);
        reihe->setPen(stift);
        reihe->setName(Text(vergleich.angebote[i].name));
        // The series has to be in the chart before it can attach to the chart's axes.
        diagramm->addSeries(reihe);
        reihe->attachAxis(zeit);
        reihe->attachAxis(betrag);
        for (const int m : linie.zinsbindungsenden) {
            // Months count from the offer's own start, so they index `restschuld` directly and
            // need `anfang` only for the position. The marker sits on the offer's total, not on
            // the single loan's debt.
            enden->append(linie.anfang + m, Euro(linie.restschuld[static_cast<std::size_t>(m)]));
        }
    }
    if (enden->count() > 0) {
        diagramm->addSeries(enden);
        enden->attachAxis(zeit);
        enden->attachAxis(betrag);
    } else {
        // Only addSeries hands the series to the chart; left out, it has to be freed here. Adding
        // it empty would put a marker in the legend that the chart never shows.
        delete enden;
    }
    return diagramm;
}
