/*
 * Works out how loans run on after their Zinsbindung under a series of follow-up rates.
 * BerechneZinsrisiko turns each loan with a Zinsbindung into scenario inputs through
 * Szenarioeingaben, has all plans computed anew by RechneSzenario and reads one table row per
 * scenario off them. The plans as given must exist beforehand, because the debt left and the
 * initial Tilgung come from them. The reading functions turn text into the rule and the rates of
 * an order. BerechneZinsrisiko does not call PruefeAnschlussregel itself, so a caller has to check
 * the rule first.
 */
#include "rechnung/Zinsrisiko.h"

#include <algorithm>
#include <cmath>

#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Felder.h"
#include "rechnung/Forward.h"
#include "rechnung/Gesamtplan.h"
#include "rechnung/HoechsteBelastung.h"
#include "rechnung/Kosten.h"
#include "rechnung/Monatsnummer.h"
#include "rechnung/Tilgungsplan.h"

namespace vantor {

namespace {

constexpr std::string_view kTilgung = "tilgung";
constexpr std::string_view kRate = "rate";
constexpr std::string_view kLaufzeit = "laufzeit:";
constexpr int kLaengsteLaufzeit = 100;

bool HatZinsbindung(const Eingaben& e) {
    return ErsterMonatDanach(e).has_value();
}

// The Sollzins shifted by whole points, exact in four decimals.
double Verschoben(double sollzins, int punkte) {
    // Working in whole ten-thousandths keeps floating-point noise out of the sum: 3.85 with 2
    // points is 38500 + 20000 = 58500, thus 5.85.
    return static_cast<double>(std::llround(sollzins * 10000.0) + 10000LL * punkte) / 10000.0;
}

// The smallest rate in cents after the Zinsbindung whose plan ends within
// `monate`; where no rate does, the smallest that ends it as early as any.
Betrag SucheAnschlussrate(Eingaben e, Betrag restschuld, int monate) {
    const auto monateMit = [&e](Betrag rate) {
        // Overwrites the rate in this function's own copy of e, so the caller's inputs stay as
        // they were.
        e.anschlussrate = BetragAlsEuro(rate);
        return ZaehleMonate(e);
    };
    // Twice the debt left pays it in the first month, whatever the rate.
    Betrag hoch = 2 * restschuld + 100;
    // Where even the highest rate takes longer than asked, the aim is relaxed to what that rate
    // reaches: asked for 120 months but reaching 181 at best, the search goes on with 181. This
    // makes hoch a rate that meets the aim, which the bisection relies on.
    monate = std::max(monate, monateMit(hoch));
    Betrag tief = 0;
    // The bisection also needs a lower end that misses the aim, so a rate of 0 that already meets
    // it is answered here.
    if (monateMit(tief) <= monate) {
        return tief;
    }
    // monateMit(tief) > monate >= monateMit(hoch); fewer months never need less.
    while (hoch - tief > 1) {
        // With a gap of at least 2 the middle lies strictly between both ends, so the interval
        // shrinks in each pass: 0 and 100 give 50, which becomes hoch if it suffices and tief if
        // not.
        const Betrag mitte = tief + (hoch - tief) / 2;
        (monateMit(mitte) <= monate ? hoch : tief) = mitte;
    }
    // Here tief is exactly one cent below hoch and still misses the aim, so hoch is the smallest
    // rate that meets it.
    return hoch;
}

// The loan's rate in the first month after its Zinsbindung, as the rule sets it.
Betrag Anschlussrate(const Eingaben& szenario, const Tilgungsplan& plan) {
    if (!plan.zinsbindung || plan.Monate() <= plan.zinsbindung->monate) {
        return 0;  // repaid within the Zinsbindung: nothing follows
    }
    // The rules Rate and Laufzeit have left a fixed rate in the scenario; only Tilgung goes on to
    // the calculation below.
    if (szenario.anschlussrate) {
        return EuroAlsBetrag(*szenario.anschlussrate);
    }
    // The debt left is treated as a new loan at the follow-up rate. anschlusszins is dereferenced
    // unchecked, so szenario has to come from Szenarioeingaben, which sets it.
    Eingaben rest;
    rest.vantorsumme = BetragAlsEuro(plan.zinsbindung->restschuld);
    rest.nominalzins = *szenario.anschlusszins;
    return RateAusTilgungssatz(rest, szenario.anschlusstilgung.value_or(0.0));
}

// The month number of the loan's last payment, none if the plan does not repay it. The first month
// counts itself, hence the -1: a start at 24300 with 360 months ends at 24659.
std::optional<int> Letzter(const Eingaben& e, const Tilgungsplan& plan) {
    if (!plan.Getilgt()) {
        return std::nullopt;
    }
    return ErsterMonat(e) + plan.Monate() - 1;
}

// Total interest less the part paid within the Zinsbindung. The min caps that part at the total,
// so the difference cannot drop below zero.
Betrag ZinsenDanach(const Tilgungsplan& plan) {
    if (plan.abgelehnt() || !plan.zinsbindung) {
        return 0;
    }
    return plan.zinssumme - std::min(plan.zinssumme, plan.zinsbindung->zinsen);
}

// One loan: the whole's plan is its own.
const Tilgungsplan& PlanDesDarlehens(const Gesamtplan& plaene, std::size_t i) {
    return plaene.darlehen.empty() ? plaene.gesamt : plaene.darlehen[i];
}

// One scenario worked out for every loan at once.
void RechneSzenario(const std::vector<Eingaben>& darlehen, Gesamtplan& plaene) {
    // A single loan fills only plaene.gesamt. PlanDesDarlehens counts on that: it falls back on
    // gesamt as long as plaene.darlehen is empty.
    if (darlehen.size() == 1) {
        BerechneTilgungsplan(darlehen.front(), plaene.gesamt);
    } else {
        BerechneGesamtplan(darlehen, plaene);
    }
}

}  // namespace

std::string AnschlussregelText(const Anschlussregel& regel) {
    switch (regel.art) {
        case Anschlussregelart::Tilgung:
            return std::string(kTilgung);
        case Anschlussregelart::Rate:
            return std::string(kRate);
        case Anschlussregelart::Laufzeit:
            break;
    }
    return std::string(kLaufzeit) + std::to_string(regel.jahre);
}

std::optional<Anschlussregel> LeseAnschlussregel(std::string_view text) {
    if (text == kTilgung) {
        return Anschlussregel{Anschlussregelart::Tilgung, 0};
    }
    if (text == kRate) {
        return Anschlussregel{Anschlussregelart::Rate, 0};
    }
    if (!text.starts_with(kLaufzeit)) {
        return std::nullopt;
    }
    // The prefix includes the colon, so "laufzeit:30" leaves "30". The range is checked before the
    // cast, which therefore sees only values from 1 to 100.
    const auto jahre = LeseDezimalzahl(text.substr(kLaufzeit.size()), 0);
    if (!jahre || *jahre < 1 || *jahre > kLaengsteLaufzeit) {
        return std::nullopt;
    }
    return Anschlussregel{Anschlussregelart::Laufzeit, static_cast<int>(*jahre)};
}

std::optional<std::vector<double>> LeseZinsrisikozinsen(std::string_view text) {
    std::vector<double> zinsen;
    // An empty list is a valid result, distinct from nullopt: BerechneZinsrisiko takes it as the
    // order for the default scenarios.
    if (text.empty()) {
        return zinsen;
    }
    const Feldangaben& regeln = Angaben(Feld::Anschlusszins);
    while (true) {
        // "6;8" gives "6" and then "8", where no separator is found and substr takes all that is
        // left. The last piece is stored before the end is tested, and one unreadable piece
        // discards the whole list.
        const std::size_t trenner = text.find(';');
        const auto zins = LeseFeldwert(regeln, text.substr(0, trenner));
        if (!zins) {
            return std::nullopt;
        }
        zinsen.push_back(*zins);
        if (trenner == std::string_view::npos) {
            return zinsen;
        }
        text.remove_prefix(trenner + 1);
    }
}

std::optional<std::string> PruefeAnschlussregel(const std::vector<Eingaben>& darlehen,
                                                const Anschlussregel& regel) {
    if (regel.art != Anschlussregelart::Laufzeit) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < darlehen.size(); ++i) {
        const Eingaben& e = darlehen[i];
        // Both spans count from the loan's first month, so equality is refused too: laufzeit:10
        // with a Zinsbindung of 10 years would leave no month for the follow-up rate. The first
        // loan that conflicts is the one reported.
        if (HatZinsbindung(e) && regel.jahre <= *e.zinsbindungJahre) {
            return AnschlussregelText(regel) + " endet nicht nach der Zinsbindung " +
                   (darlehen.size() > 1
                        ? "von Darlehen " + std::to_string(i + 1) + " (" + Bezeichnung(e, i) + ")"
                        : std::string("des Darlehens")) +
                   " (" + std::to_string(*e.zinsbindungJahre) +
                   " Jahre); die Jahre zählen ab dem ersten Monat des Darlehens";
        }
    }
    return std::nullopt;
}

Eingaben Szenarioeingaben(const Eingaben& darlehen, const Tilgungsplan& plan, double anschlusszins,
                          const Anschlussregel& regel) {
    Eingaben s = darlehen;
    // The rate as worked out, so that the Anschluss inputs cannot change it.
    SetzeVorgegebeneRate(s);
    // With the rate fixed, the other ways of setting it are cleared, as are the loan's own forward
    // and Anschluss inputs, so that exactly one rule is set below.
    s.tilgungssatz.reset();
    s.laufzeitJahre.reset();
    s.anschlusszins = anschlusszins;
    s.forward.reset();
    s.anschlussrate.reset();
    s.anschlusstilgung.reset();
    switch (regel.art) {
        case Anschlussregelart::Tilgung:
            // Read from darlehen, since the copy's Tilgungssatz has just been cleared. A loan
            // given without one keeps the initial Tilgung its plan shows.
            s.anschlusstilgung = darlehen.tilgungssatz.value_or(plan.AnfangstilgungProzent());
            break;
        case Anschlussregelart::Rate:
            s.anschlussrate = s.rueckzahlung;
            break;
        case Anschlussregelart::Laufzeit: {
            const Betrag restschuld = plan.zinsbindung ? plan.zinsbindung->restschuld : 0;
            // The search copies s, so all other inputs must be in place by now. 30 years become
            // 360 months, counted from the loan's first month and not from the end of the
            // Zinsbindung.
            s.anschlussrate = BetragAlsEuro(SucheAnschlussrate(s, restschuld, 12 * regel.jahre));
            break;
        }
    }
    return s;
}

std::vector<Zinsrisikotabelle> BerechneZinsrisiko(const std::vector<Eingaben>& darlehen,
                                                  const Gesamtplan& plaene,
                                                  const Zinsrisikoauftrag& auftrag) {
    std::vector<Zinsrisikotabelle> tabellen;
    if (plaene.gesamt.abgelehnt() || darlehen.empty() ||
        std::none_of(darlehen.begin(), darlehen.end(), HatZinsbindung)) {
        return tabellen;
    }
    const bool standard = auftrag.zinsen.empty();
    const std::size_t anzahl =
        standard ? static_cast<std::size_t>(kStandardszenarien) : auftrag.zinsen.size();
    // tabellen[t] belongs to the loan at stellen[t]. Both lists grow together, and "Gesamt" is
    // appended only afterwards, so that it can be reached as tabellen.back().
    std::vector<std::size_t> stellen;  // of the loans with a Zinsbindung
    for (std::size_t i = 0; i < darlehen.size(); ++i) {
        if (HatZinsbindung(darlehen[i])) {
            stellen.push_back(i);
            tabellen.push_back({i, Bezeichnung(darlehen[i], i), auftrag.regel, {}});
        }
    }
    const bool mitGesamt = darlehen.size() > 1;
    if (mitGesamt) {
        tabellen.push_back({std::nullopt, "Gesamt", auftrag.regel, {}});
    }
    int erster = ErsterMonat(darlehen.front());
    int letzteBindung = 0;
    for (const Eingaben& e : darlehen) {
        erster = std::min(erster, ErsterMonat(e));
        // A loan without a Zinsbindung counts as 0 here and cannot move the maximum.
        letzteBindung = std::max(letzteBindung, ErsterMonatDanach(e).value_or(0));
    }

    // Counted as ErmittleHoechsteBelastung counts the plan as given.
    const Betrag kontofuehrung = mitGesamt ? Betrag{0} : KontofuehrungMonatlich(darlehen.front());
    // Loans without a Zinsbindung stay in here as given and are computed along in each scenario,
    // so that the whole's figures include them.
    std::vector<Eingaben> szenario = darlehen;
    Gesamtplan gerechnet;
    for (std::size_t k = 0; k < anzahl; ++k) {
        const std::optional<int> aufschlag =
            standard ? std::optional(static_cast<int>(k)) : std::nullopt;
        for (const std::size_t i : stellen) {
            // The default scenarios shift each loan's own Sollzins, while a rate from the order
            // applies to all these loans alike.
            const double zins =
                standard ? Verschoben(darlehen[i].nominalzins, *aufschlag) : auftrag.zinsen[k];
            // Built from the loan as given, not from the previous round's scenario, so no change
            // carries over from one scenario to the next.
            szenario[i] =
                Szenarioeingaben(darlehen[i], PlanDesDarlehens(plaene, i), zins, auftrag.regel);
        }
        RechneSzenario(szenario, gerechnet);
        const HoechsteBelastung hoechste =
            HoechsteBelastungDesPlans(gerechnet.gesamt, kontofuehrung);
        for (std::size_t t = 0; t < stellen.size(); ++t) {
            const std::size_t i = stellen[t];
            const Tilgungsplan& plan = PlanDesDarlehens(gerechnet, i);
            tabellen[t].zeilen.push_back(
                {aufschlag, szenario[i].anschlusszins, Anschlussrate(szenario[i], plan),
                 Letzter(szenario[i], plan), ZinsenDanach(plan), hoechste});
        }
        if (mitGesamt) {
            Zinsrisikozeile gesamt;
            gesamt.aufschlag = aufschlag;
            if (!standard) {
                gesamt.anschlusszins = auftrag.zinsen[k];
            }
            const Tilgungsplan& plan = gerechnet.gesamt;
            // Index of the month after the last Zinsbindung in the whole's plan, whose rows are
            // taken to start at the earliest first month: 24420 - 24300 gives row 120. If the plan
            // ends before that row, the rate stays 0.
            const int zeile = letzteBindung - erster;
            if (!plan.abgelehnt() && zeile >= 0 && zeile < plan.Monate()) {
                const TZeile& z = plan.zeilen[zeile];
                // Sondertilgung is taken out, leaving the regular rates of that month.
                gesamt.anschlussrate = static_cast<Betrag>(z.Belastung - z.Sondertilgung);
            }
            bool getilgt = !plan.abgelehnt();
            int letzter = erster;
            for (std::size_t i = 0; i < szenario.size(); ++i) {
                const Tilgungsplan& einzeln = gerechnet.darlehen[i];
                const std::optional<int> ende = Letzter(szenario[i], einzeln);
                getilgt = getilgt && ende.has_value();
                // A loan without an end leaves the maximum as it is, but has already cleared
                // getilgt, so one unpaid loan is enough to leave schuldenfrei empty.
                letzter = std::max(letzter, ende.value_or(letzter));
                gesamt.zinsenDanach += ZinsenDanach(einzeln);
            }
            if (getilgt) {
                gesamt.schuldenfrei = letzter;
            }
            gesamt.hoechsteBelastung = hoechste;
            tabellen.back().zeilen.push_back(gesamt);
        }
    }
    return tabellen;
}

}  // namespace vantor
