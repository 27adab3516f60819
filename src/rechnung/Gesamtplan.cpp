/*
 * Works out each loan on its own calendar, then lays the loans' rows over one common calendar and
 * sums them. Row z of the whole stands for the Monatsnummer `erster + z`, so a loan's rows go in
 * shifted by the distance of its first month from `erster`. The years' balances and the phases of
 * the burden are read off the summed rows and so come after them. A refused loan ends the work
 * before the whole gets a row.
 */
#include "rechnung/Gesamtplan.h"

#include <algorithm>

#include "rechnung/Bauphase.h"
#include "rechnung/Kosten.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/Monatsnummer.h"

namespace vantor {

namespace {

// Monat, Kalendermonat and Kalenderjahr are left alone: they are the row's place in the whole's
// calendar and are set before a loan is added.
void Addiere(TZeile& summe, const TZeile& zeile) {
    summe.Wertstellung = summe.Wertstellung || zeile.Wertstellung;
    summe.Saldo += zeile.Saldo;
    summe.Rueckzahlung += zeile.Rueckzahlung;
    summe.Zinssumme += zeile.Zinssumme;
    summe.Zinsen += zeile.Zinsen;
    summe.Sondertilgung += zeile.Sondertilgung;
    summe.Zuschuss += zeile.Zuschuss;
    summe.Zinszahlung += zeile.Zinszahlung;
    summe.Belastung += zeile.Belastung;
}

// Each calendar year of the whole from the loans' years; the balance is the
// whole's at the end of the year's last month.
void Jahre(Gesamtplan& g) {
    Tilgungsplan& gesamt = g.gesamt;
    // Needs at least one row; the caller returns early where there are no loans or one is refused.
    const int erstesJahr = gesamt.zeilen[0].Kalenderjahr;
    const int letztesJahr = gesamt.zeilen.Letzte().Kalenderjahr;
    // Leere has emptied the list, so these are fresh entries and not sums of an earlier financing.
    // Rows from 11.2027 to 02.2030 give 2030 − 2027 + 1 = 4 years, and a year sits at index year −
    // erstesJahr.
    gesamt.jahre.resize(static_cast<std::size_t>(letztesJahr - erstesJahr + 1));
    for (std::size_t i = 0; i < gesamt.jahre.size(); ++i) {
        gesamt.jahre[i].jahr = erstesJahr + static_cast<int>(i);
    }
    for (const Tilgungsplan& plan : g.darlehen) {
        for (const Jahreszeile& jahr : plan.jahre) {
            if (jahr.jahr < erstesJahr || jahr.jahr > letztesJahr) {
                continue;  // beyond the whole's 100 years
            }
            Jahreszeile& summe = gesamt.jahre[static_cast<std::size_t>(jahr.jahr - erstesJahr)];
            summe.rueckzahlung += jahr.rueckzahlung;
            summe.sondertilgung += jahr.sondertilgung;
            summe.zinsen += jahr.zinsen;
            summe.zuschuss += jahr.zuschuss;
            summe.tilgung += jahr.tilgung;
        }
    }
    // The rows run in calendar order, so each overwrites the balance of the month before and the
    // year's last month is what stays.
    for (const TZeile& zeile : gesamt.zeilen) {
        gesamt.jahre[static_cast<std::size_t>(zeile.Kalenderjahr - erstesJahr)].saldo =
            static_cast<Betrag>(zeile.Saldo);
    }
}

// Opens a phase only where the amount differs from the phase before: monthly amounts of 1000,
// 1000, 1200, 1000 give three phases, as an amount that returns later starts a new one. The
// Sondertilgung is taken out first, since a single special repayment would otherwise split a
// phase.
void Phasen(Gesamtplan& g) {
    for (const TZeile& zeile : g.gesamt.zeilen) {
        const auto betrag = static_cast<Betrag>(zeile.Belastung - zeile.Sondertilgung);
        if (g.belastung.empty() || g.belastung.back().betrag != betrag) {
            g.belastung.push_back({zeile.Kalendermonat, zeile.Kalenderjahr, betrag});
        }
    }
}

void Zinsbindungen(Gesamtplan& g, const std::vector<Eingaben>& darlehen) {
    for (std::size_t i = 0; i < darlehen.size(); ++i) {
        const auto& zb = g.darlehen[i].zinsbindung;
        if (!zb) {
            continue;
        }
        // The last month of the Zinsbindung itself, hence − 1. A loan starting 01.2028 (2028 × 12
        // = 24336) with 120 months ends at 24336 + 119 = 24455, which is month 24455 % 12 + 1 = 12
        // of the year 24455 / 12 = 2037.
        const long long ende = ErsterMonat(darlehen[i]) + zb->monate - 1;
        const int monat = static_cast<int>(ende % 12) + 1;
        const int jahr = static_cast<int>(ende / 12);
        auto gleich = std::find_if(
            g.zinsbindungen.begin(), g.zinsbindungen.end(),
            [&](const Zinsbindungsschuld& z) { return z.monat == monat && z.jahr == jahr; });
        // The first loan that ends in this month opens the entry with no debt; it and later ones
        // with the same month then add theirs.
        if (gleich == g.zinsbindungen.end()) {
            gleich = g.zinsbindungen.insert(g.zinsbindungen.end(), {monat, jahr, 0, {}});
        }
        gleich->restschuld += zb->restschuld;
        gleich->darlehen.push_back(i);
    }
    // The entries stand in the order of the loans until here, while the header promises calendar
    // order.
    std::stable_sort(g.zinsbindungen.begin(), g.zinsbindungen.end(),
                     [](const Zinsbindungsschuld& a, const Zinsbindungsschuld& b) {
                         return Monatsnummer(a.jahr, a.monat) < Monatsnummer(b.jahr, b.monat);
                     });
}

// Empties the whole for another financing of `anzahl` loans, keeping the
// storage of its rows and of each loan's plan.
void Leere(Gesamtplan& g, std::size_t anzahl) {
    // The lists are moved out before the plan is reset and put back empty, so each other field
    // returns to its default while the memory already fetched is kept.
    TZeilenliste zeilen = std::move(g.gesamt.zeilen);
    std::vector<Jahreszeile> jahre = std::move(g.gesamt.jahre);
    g.gesamt = Tilgungsplan{};
    zeilen.Clear();
    jahre.clear();
    g.gesamt.zeilen = std::move(zeilen);
    g.gesamt.jahre = std::move(jahre);
    g.darlehen.resize(anzahl);
    g.abgelehntesDarlehen = 0;
    g.belastung.clear();
    g.zinsbindungen.clear();
}

}  // namespace

Gesamtplan BerechneGesamtplan(const std::vector<Eingaben>& darlehen) {
    Gesamtplan g;
    BerechneGesamtplan(darlehen, g);
    return g;
}

void BerechneGesamtplan(const std::vector<Eingaben>& darlehen, Gesamtplan& g) {
    Leere(g, darlehen.size());
    for (std::size_t i = 0; i < darlehen.size(); ++i) {
        BerechneTilgungsplanKnapp(darlehen[i], g.darlehen[i]);
        // Only the first refusal is passed on to the whole, with the place of its loan. The loop
        // still goes on, so the later loans get their own plans too.
        if (g.darlehen[i].abgelehnt() && !g.gesamt.abgelehnt()) {
            g.gesamt.ablehnung = g.darlehen[i].ablehnung;
            g.gesamt.laufzeitJahre = g.darlehen[i].laufzeitJahre;
            g.abgelehntesDarlehen = i;
        }
    }
    // Everything below needs a first loan and the rows of accepted ones. A whole returned here has
    // no rows, phases or Zinsbindungen.
    if (darlehen.empty() || g.gesamt.abgelehnt()) {
        return;
    }

    // A new build's months come first: the Zusage's month starts its loan's time line.
    int erster = FruehesterMonat(darlehen[0]);
    int letzter = ErsterMonat(darlehen[0]);
    for (std::size_t i = 0; i < darlehen.size(); ++i) {
        erster = std::min(erster, FruehesterMonat(darlehen[i]));
        // A loan of n months from month m ends in m + n − 1. The latest end counts, whichever loan
        // it belongs to.
        letzter = std::max(letzter, ErsterMonat(darlehen[i]) + g.darlehen[i].Monate() - 1);
    }
    // Months past kHoechstensMonate get no row, so the loops below check against `anzahl` before
    // they write to one.
    const long long anzahl = std::min<long long>(letzter - erster + 1, kHoechstensMonate);

    Tilgungsplan& gesamt = g.gesamt;
    gesamt.hatBelastung = true;
    TZeilenliste& zeilen = gesamt.zeilen;
    zeilen.Reserve(static_cast<int>(anzahl));
    for (long long z = 0; z < anzahl; ++z) {
        TZeile zeile;
        zeile.Monat = static_cast<int>(z + 1);
        zeile.Kalendermonat = static_cast<int>((erster + z) % 12) + 1;
        zeile.Kalenderjahr = static_cast<int>((erster + z) / 12);
        zeilen.Add(zeile);
    }
    for (std::size_t i = 0; i < darlehen.size(); ++i) {
        const Tilgungsplan& plan = g.darlehen[i];
        // With `erster` at 10.2027 (24333) and a loan starting 01.2028 (24336) the shift is 3: the
        // loan's first row is added to the whole's fourth.
        const long long versatz = ErsterMonat(darlehen[i]) - erster;
        // The account fee is paid in every month of the loan's plan.
        const auto gebuehr = static_cast<std::int64_t>(KontofuehrungMonatlich(darlehen[i]));
        for (int n = 0; n < plan.Monate() && versatz + n < anzahl; ++n) {
            TZeile& zeile = zeilen[static_cast<int>(versatz + n)];
            Addiere(zeile, plan.zeilen[n]);
            zeile.Belastung += gebuehr;
        }
        // Repaid: its totals stay in the running columns.
        for (long long z = versatz + plan.Monate(); z < anzahl; ++z) {
            // Without this the whole's running totals would drop in the month after a loan's last
            // row.
            TZeile& zeile = zeilen[static_cast<int>(z)];
            zeile.Rueckzahlung += static_cast<std::int64_t>(plan.rueckzahlungssumme);
            zeile.Zinssumme += static_cast<std::int64_t>(plan.zinssumme);
        }
        // Bauzeitzinsen and Bereitstellungszinsen are paid in their months.
        for (const Bauphasenmonat& monat : BerechneBauphase(darlehen[i]).monate) {
            // A Bauphase month is given as a Monatsnummer and not as a count from the loan's
            // start, so `erster` is subtracted instead of adding `versatz`.
            const long long z = monat.monat - erster;
            if (z >= 0 && z < anzahl) {
                zeilen[static_cast<int>(z)].Belastung +=
                    static_cast<std::int64_t>(monat.bauzeitzinsen + monat.bereitstellungszinsen);
            }
        }
        // The totals come from the loans' own plans and not from the whole's rows, so the limit on
        // the rows does not shorten them.
        gesamt.rueckzahlungssumme += plan.rueckzahlungssumme;
        gesamt.zinssumme += plan.zinssumme;
        gesamt.restschuld += plan.restschuld;
        gesamt.hatSondertilgung = gesamt.hatSondertilgung || plan.hatSondertilgung;
        gesamt.hatZuschuss = gesamt.hatZuschuss || plan.hatZuschuss;
        gesamt.hatZinszahlung = gesamt.hatZinszahlung || plan.hatZinszahlung;
    }
    // Jahre and Phasen read the rows, so every loan must have been added by now. Phasen opens a
    // phase at the first row, which `front()` below relies on.
    Jahre(g);
    Phasen(g);
    // The first month's burden, with account fees and any Bauphase interest of that month in it.
    gesamt.rueckzahlungMonatlich = g.belastung.front().betrag;
    Zinsbindungen(g, darlehen);
}

std::string AbText(const Belastungsphase& phase) {
    return "ab " + MonatsangabeAlsText(phase.monat, phase.jahr);
}

}  // namespace vantor
