/*
 * Turns repayment plans into the data of the charts and helps to draw them. VerlaufAus goes over
 * the loans twice: first to find the months they span together, then to place each balance on that
 * common time line and add up the years. MonatDesVerlaufs leads from an index on the line back to
 * the calendar. Months are counted as one running number, where dividing by 12 gives the year and
 * the remainder plus 1 the month. The other functions keep no state and work on plain values: axis
 * steps, bar parts, the points a curve needs and axis labels.
 */
#include "rechnung/Verlauf.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "rechnung/Monatsnummer.h"
#include "rechnung/Zahlformat.h"

namespace vantor {

Verlauf VerlaufAus(std::span<const Darlehensplan> darlehen) {
    Verlauf verlauf;
    int anfang = std::numeric_limits<int>::max();
    int ende = std::numeric_limits<int>::min();
    // First pass: anfang is the earliest month, ende the month after the last. A Bauphase can only
    // move the beginning, and its first entry is taken as its earliest.
    for (const Darlehensplan& d : darlehen) {
        if (d.plan == nullptr || d.plan->Monate() == 0) {
            continue;
        }
        const TZeile& erste = d.plan->zeilen[0];
        const int beginn = Monatsnummer(erste.Kalenderjahr, erste.Kalendermonat);
        anfang = std::min(anfang, beginn);
        if (d.bauphase != nullptr && !d.bauphase->Leer()) {
            anfang = std::min(anfang, d.bauphase->monate.front().monat);
        }
        ende = std::max(ende, beginn + d.plan->Monate());
    }
    // Without a usable plan both limits keep their starting values and the result has no series.
    if (anfang > ende) {
        return verlauf;
    }
    verlauf.anfangsJahr = anfang / 12;
    verlauf.anfangsMonat = anfang % 12 + 1;
    verlauf.monate = ende - anfang;

    // One slot more than months, because index 0 holds the debt before the first month.
    std::vector<Betrag> summe(static_cast<std::size_t>(verlauf.monate) + 1, 0);
    const int ersterJahr = verlauf.anfangsJahr;
    // ende is exclusive, hence the - 1: twelve months from January 2026 end at 24324, which
    // divided by 12 would already be 2027, while 24323 gives 2026.
    const int letzterJahr = (ende - 1) / 12;
    verlauf.jahre.resize(static_cast<std::size_t>(letzterJahr - ersterJahr + 1));
    for (std::size_t i = 0; i < verlauf.jahre.size(); ++i) {
        verlauf.jahre[i].jahr = ersterJahr + static_cast<int>(i);
    }

    for (const Darlehensplan& d : darlehen) {
        // Must skip the same loans as the first pass; only those counted there are sure to fit the
        // time line.
        if (d.plan == nullptr || d.plan->Monate() == 0) {
            continue;
        }
        const Tilgungsplan& plan = *d.plan;
        const TZeile& erste = plan.zeilen[0];
        // Month 1 of the plan is month `versatz` + 1 of the time line.
        const int versatz = Monatsnummer(erste.Kalenderjahr, erste.Kalendermonat) - anfang;
        Verlaufsreihe& reihe = verlauf.reihen.emplace_back();
        reihe.name = d.name;
        reihe.restschuld.assign(summe.size(), 0);
        // The loan amount: the first balance plus what the first month paid
        // off, less what it credited.
        const Betrag betrag = static_cast<Betrag>(erste.Saldo + erste.Rueckzahlung - erste.Zinsen);
        // Example: a first Saldo of 29950000 after a Rueckzahlung of 150000 and Zinsen of 100000
        // gives 30000000. A Bauphase month directly before the plan overwrites this entry.
        reihe.restschuld[static_cast<std::size_t>(versatz)] = betrag;
        // Before the plan, what was drawn at each month's end.
        if (d.bauphase != nullptr) {
            for (const Bauphasenmonat& monat : d.bauphase->monate) {
                reihe.restschuld[static_cast<std::size_t>(monat.monat - anfang + 1)] =
                    monat.ausgezahlt;
            }
        }
        for (int m = 0; m < plan.Monate(); ++m) {
            reihe.restschuld[static_cast<std::size_t>(versatz + m + 1)] =
                static_cast<Betrag>(plan.zeilen[m].Saldo);
        }
        // A debt left at the plan's end stays on the line until the longest loan ends; otherwise
        // the stacked total would drop as if it had been repaid.
        const Betrag zuletzt = static_cast<Betrag>(plan.zeilen.Letzte().Saldo);
        for (std::size_t m = static_cast<std::size_t>(versatz + plan.Monate() + 1);
             m < reihe.restschuld.size(); ++m) {
            reihe.restschuld[m] = zuletzt;
        }
        // A Zinsbindung that outlasts the plan gets no mark.
        if (plan.zinsbindung && plan.zinsbindung->monate <= plan.Monate()) {
            reihe.zinsbindungsenden.push_back(
                {versatz + plan.zinsbindung->monate, plan.zinsbindung->restschuld});
        }
        for (std::size_t m = 0; m < summe.size(); ++m) {
            summe[m] += reihe.restschuld[m];
        }
        for (const Jahreszeile& jahr : plan.jahre) {
            Jahresanteile& anteile =
                verlauf.jahre[static_cast<std::size_t>(jahr.jahr - ersterJahr)];
            anteile.zinsen += jahr.zinsen;
            anteile.sondertilgung += jahr.sondertilgung;
            anteile.zuschuss += jahr.zuschuss;
            // The year's tilgung includes the Sondertilgung, which has its own share: 1200000 with
            // 500000 of it special leaves 700000. The signed cast lets the result go below 0.
            anteile.tilgung += jahr.tilgung - static_cast<std::int64_t>(jahr.sondertilgung);
        }
    }
    // The peak of the monthly sums, not the sum of each loan's peak. summe holds at least two
    // entries here, so the iterator can be dereferenced.
    verlauf.hoechsteRestschuld = *std::max_element(summe.begin(), summe.end());
    return verlauf;
}

// The single series has an empty name. The local Darlehensplan need only live through the call, as
// the result holds copies.
Verlauf VerlaufAus(const Tilgungsplan& plan) {
    const Darlehensplan eines{{}, &plan};
    return VerlaufAus(std::span<const Darlehensplan>(&eines, 1));
}

Kalendermonat MonatDesVerlaufs(const Verlauf& verlauf, int monat) {
    // Month 0 works across a year's start: for a line beginning in January 2026, 24312 + 0 - 1 =
    // 24311 gives December 2025.
    const int nummer = Monatsnummer(verlauf.anfangsJahr, verlauf.anfangsMonat) + monat - 1;
    return {nummer / 12, nummer % 12 + 1};
}

std::vector<Betrag> Achsenteilung(Betrag maximum, int hoechstensStriche) {
    // At least one step, since with 0 the product below would never reach a positive maximum.
    const Betrag striche = static_cast<Betrag>(std::max(1, hoechstensStriche));
    Betrag schritt = 100;  // one euro
    // Tries 1, 2 and 5 times the power of ten before going to the next. Example: 30000000 cents
    // with 5 steps: 5000000 reaches only 25000000, so the step becomes 10000000 and the axis has
    // marks at 0, 100.000, 200.000 and 300.000 €.
    for (;;) {
        bool passt = false;
        for (const Betrag faktor : {Betrag{1}, Betrag{2}, Betrag{5}}) {
            if (schritt * faktor * striche >= maximum) {
                schritt *= faktor;
                passt = true;
                break;
            }
        }
        if (passt) {
            break;
        }
        schritt *= 10;
    }
    std::vector<Betrag> teilung{0};
    while (teilung.back() < maximum) {
        teilung.push_back(teilung.back() + schritt);
    }
    return teilung;
}

std::array<Balkenteil, kBalkenteile> Balkenteile(const Jahresanteile& jahr) {
    const auto zinsen = static_cast<std::int64_t>(jahr.zinsen);
    // A negative Tilgung adds nothing to the stack. Example: Zinsen 500000, Tilgung -200000 and
    // Sondertilgung 100000 give the parts 0 to 500000, -200000 to 0 and 500000 to 600000.
    const std::int64_t tilgungOben = zinsen + std::max<std::int64_t>(jahr.tilgung, 0);
    const Balkenteil tilgung =
        jahr.tilgung >= 0 ? Balkenteil{zinsen, tilgungOben} : Balkenteil{jahr.tilgung, 0};
    const std::int64_t sondertilgungOben =
        tilgungOben + static_cast<std::int64_t>(jahr.sondertilgung);
    return {Balkenteil{0, zinsen}, tilgung, Balkenteil{tilgungOben, sondertilgungOben},
            Balkenteil{sondertilgungOben,
                       sondertilgungOben + static_cast<std::int64_t>(jahr.zuschuss)}};
}

std::vector<int> Stuetzstellen(std::span<const Betrag> werte, Betrag toleranz) {
    const int n = static_cast<int>(werte.size());
    // Nothing can be left out of two points or fewer; returning here also keeps front() and back()
    // below off an empty vector.
    if (n <= 2) {
        std::vector<int> alle(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            alle[static_cast<std::size_t>(i)] = i;
        }
        return alle;
    }
    // Split each stretch at its farthest month until every month lies close
    // enough to its stretch's chord.
    std::vector<bool> behalten(static_cast<std::size_t>(n), false);
    behalten.front() = true;
    behalten.back() = true;
    // Stretches still to check, kept as a stack instead of recursing. Each pair has a < b, so the
    // division by b - a is never by 0.
    std::vector<std::pair<int, int>> offen{{0, n - 1}};
    const auto wert = [&werte](int i) {
        return static_cast<double>(werte[static_cast<std::size_t>(i)]);
    };
    while (!offen.empty()) {
        const auto [a, b] = offen.back();
        offen.pop_back();
        // Starting at the tolerance means only a larger distance splits; one exactly equal to it
        // is left out.
        double weiteste = static_cast<double>(toleranz);
        int wo = -1;
        for (int i = a + 1; i < b; ++i) {
            // Example: from 1000 at month 0 to 600 at month 4 the chord is at 900 in month 1; a
            // balance of 850 there is 50 off and is kept with a tolerance of 40.
            const double sehne = wert(a) + (wert(b) - wert(a)) * (i - a) / (b - a);
            const double abstand = std::abs(wert(i) - sehne);
            if (abstand > weiteste) {
                weiteste = abstand;
                wo = i;
            }
        }
        // wo lies strictly between a and b, so both parts are shorter and the loop ends.
        if (wo >= 0) {
            behalten[static_cast<std::size_t>(wo)] = true;
            offen.emplace_back(a, wo);
            offen.emplace_back(wo, b);
        }
    }
    std::vector<int> stellen;
    for (int i = 0; i < n; ++i) {
        if (behalten[static_cast<std::size_t>(i)]) {
            stellen.push_back(i);
        }
    }
    return stellen;
}

// Cuts the cents off without rounding, then removes the decimal separator and the two zeros:
// 12345678 becomes "123.456,00" and then "123.456 €". This relies on BetragAlsText writing exactly
// two decimals.
std::string EuroText(Betrag cent, const Regionaleinstellungen& region) {
    std::string text = BetragAlsText(cent - cent % 100, region);
    text.resize(text.size() - region.dezimaltrenner.size() - 2);
    return text + " €";
}

}  // namespace vantor
