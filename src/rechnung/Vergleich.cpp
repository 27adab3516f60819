#include "rechnung/Vergleich.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "rechnung/Bauphase.h"
#include "rechnung/Forward.h"
#include "rechnung/Kosten.h"
#include "rechnung/Monatsnummer.h"
#include "rechnung/Rechnung.h"
#include "rechnung/Schwellensuche.h"
#include "rechnung/Tilgungsplan.h"

namespace vantor {

namespace {

Monatsangabe AlsMonat(int nummer) {
    return {nummer % 12 + 1, nummer / 12};
}

std::optional<int> Zinsbindungsende(const Eingaben& darlehen) {
    if (!darlehen.zinsbindungJahre || *darlehen.zinsbindungJahre <= 0) {
        return std::nullopt;
    }
    return ErsterMonat(darlehen) + 12 * *darlehen.zinsbindungJahre - 1;
}

std::optional<int> KuerzesteZinsbindung(const std::vector<Eingaben>& darlehen) {
    std::optional<int> ende;
    for (const Eingaben& e : darlehen) {
        if (const auto z = Zinsbindungsende(e); z && (!ende || *z < *ende)) {
            ende = z;
        }
    }
    return ende;
}

// Whatever the plan of a loan says at the end of a calendar month.
struct Stand {
    Betrag gezahlt = 0;
    Betrag restschuld = 0;
    Betrag auszahlung = 0;  // nothing before the loan starts
};

Stand StandAm(const Eingaben& darlehen, const Tilgungsplan& plan, int monat) {
    const int n = monat - ErsterMonat(darlehen) + 1;  // months of the plan up to then
    Stand stand;
    // A new build pays its Bauzeitzinsen and Bereitstellungszinsen before the plan starts.
    stand.gezahlt = BauphasenzinsenBis(darlehen, monat);
    if (n <= 0) {
        return stand;
    }
    stand.auszahlung = Auszahlung(darlehen);
    stand.gezahlt +=
        KontofuehrungMonatlich(darlehen) * static_cast<Betrag>(std::min(n, plan.Monate()));
    if (n <= plan.Monate() && plan.zeilen[n - 1].Saldo > 0) {
        const TZeile& zeile = plan.zeilen[n - 1];
        stand.gezahlt += static_cast<Betrag>(zeile.Rueckzahlung);
        stand.restschuld = static_cast<Betrag>(zeile.Saldo + zeile.Aufgelaufen);
    } else {
        // Repaid (the last month pays the interest still accrued) or, after
        // 100 years, left as it was.
        stand.gezahlt += plan.rueckzahlungssumme;
        stand.restschuld = plan.restschuld;
    }
    return stand;
}

std::int64_t Kosten(const Stand& stand) {
    return static_cast<std::int64_t>(stand.gezahlt + stand.restschuld) -
           static_cast<std::int64_t>(stand.auszahlung);
}

// An offer worked out as any financing is.
struct Gerechnet {
    const Angebot* angebot = nullptr;
    std::vector<Eingaben> darlehen;  // with the shared Anschlusszins
    Rechenstand stand;

    const Tilgungsplan& Plan(std::size_t i) const {
        return stand.Mehrere() ? stand.plaene.darlehen[i] : stand.plaene.gesamt;
    }
    // The first refused loan's plan; none when no loan is refused.
    const Tilgungsplan* Abgelehnt() const {
        return stand.Abgelehnt() ? &Plan(stand.plaene.abgelehntesDarlehen) : nullptr;
    }

    std::int64_t KostenAm(int monat) const {
        std::int64_t kosten = 0;
        for (std::size_t i = 0; i < darlehen.size(); ++i) {
            kosten += Kosten(StandAm(darlehen[i], Plan(i), monat));
        }
        return kosten;
    }
};

Gerechnet Rechne(const Angebot& angebot, const Vergleichsvorgaben& vorgaben) {
    Gerechnet g;
    g.angebot = &angebot;
    g.darlehen = angebot.darlehen;
    for (Eingaben& e : g.darlehen) {
        if (vorgaben.anschlusszins && Zinsbindungsende(e)) {
            e.anschlusszins = vorgaben.anschlusszins;
            e.forward.reset();
        }
    }
    vantor::Rechne(g.darlehen, g.stand);
    return g;
}

int Horizont(const std::vector<Gerechnet>& angebote, const Vergleichsvorgaben& vorgaben) {
    if (vorgaben.horizont == Horizontart::Monat) {
        return Monatsnummer(vorgaben.monat.jahr, vorgaben.monat.monat);
    }
    const bool kuerzeste = vorgaben.horizont == Horizontart::Kuerzeste;
    std::optional<int> zinsbindung;
    std::optional<int> planende;
    std::optional<int> anfang;
    for (const Gerechnet& g : angebote) {
        for (std::size_t i = 0; i < g.darlehen.size(); ++i) {
            const Eingaben& e = g.darlehen[i];
            anfang = std::min(anfang.value_or(ErsterMonat(e)), ErsterMonat(e));
            // A refused offer has no figures to compare at its Zinsbindung's end.
            if (g.stand.Abgelehnt()) {
                continue;
            }
            if (const auto z = Zinsbindungsende(e)) {
                zinsbindung = !zinsbindung ? *z
                              : kuerzeste  ? std::min(*zinsbindung, *z)
                                           : std::max(*zinsbindung, *z);
            }
            const int ende = ErsterMonat(e) + g.Plan(i).Monate() - 1;
            planende = std::max(planende.value_or(ende), ende);
        }
    }
    // Without any Zinsbindung the longest plan; without any plan its first month.
    return zinsbindung ? *zinsbindung : planende ? *planende : anfang.value_or(0);
}

// What the time after a loan's Zinsbindung rests on; empty without one.
std::string AnschlusszinsDesDarlehens(const Eingaben& e) {
    if (!ErsterMonatDanach(e)) {
        return {};
    }
    return AnschlusszinsAngenommen(e) ? std::string("angenommen: wie Sollzins")
                                      : ZinsText(WirksamerAnschlusszins(e)) + " %";
}

// Each loan's Anschlusszins after its Zinsbindung, said once where all agree.
std::string AnschlusszinsDerDarlehen(const std::vector<Eingaben>& darlehen) {
    std::vector<std::string> texte;
    for (const Eingaben& e : darlehen) {
        if (std::string text = AnschlusszinsDesDarlehens(e); !text.empty()) {
            texte.push_back(std::move(text));
        }
    }
    const bool gleich = std::all_of(texte.begin(), texte.end(),
                                    [&](const std::string& t) { return t == texte.front(); });
    std::string text;
    for (std::size_t i = 0; i < texte.size() && (i == 0 || !gleich); ++i) {
        text += (i > 0 ? ", " : "") + texte[i];
    }
    return text;
}

Angebotszahlen Zahlen(const Gerechnet& g, int horizont) {
    Angebotszahlen z;
    z.name = g.angebot->name;
    z.anschlusszins = AnschlusszinsDerDarlehen(g.darlehen);
    z.eingaben = g.angebot->darlehen;
    for (const Eingaben& e : g.darlehen) {
        z.auszahlungen += Auszahlung(e);
        z.anschlusszinsJeDarlehen.push_back(AnschlusszinsDesDarlehens(e));
    }
    if (const auto ende = KuerzesteZinsbindung(g.darlehen)) {
        z.zinsbindungsende = AlsMonat(*ende);
    }
    if (const Tilgungsplan* abgelehnt = g.Abgelehnt()) {
        z.abgelehnt = true;
        z.meldung = Meldung(*abgelehnt);
        return z;
    }
    z.effektivzinsPangv = g.stand.pangvGesamt.effektivzins;
    int erster = std::numeric_limits<int>::max();
    for (const Eingaben& e : g.darlehen) {
        erster = std::min(erster, ErsterMonat(e));
    }
    int letzter = 0;
    bool getilgt = true;
    Betrag auszahlungen = 0;
    for (std::size_t i = 0; i < g.darlehen.size(); ++i) {
        const Eingaben& e = g.darlehen[i];
        const Tilgungsplan& plan = g.Plan(i);
        const Betrag gebuehr = KontofuehrungMonatlich(e);
        if (ErsterMonat(e) == erster) {
            // The first month's share of the repayments; a plan of one month
            // pays its accrued interest with it.
            const TZeile& erste = plan.zeilen[0];
            const Betrag gezahlt = plan.Monate() == 1 ? plan.rueckzahlungssumme
                                                      : static_cast<Betrag>(erste.Rueckzahlung);
            z.rateErsterMonat += gezahlt - static_cast<Betrag>(erste.Sondertilgung) + gebuehr;
        }
        const Stand stand = StandAm(e, plan, horizont);
        z.gezahlt += stand.gezahlt;
        z.restschuld += stand.restschuld;
        auszahlungen += stand.auszahlung;
        letzter = std::max(letzter, ErsterMonat(e) + plan.Monate() - 1);
        getilgt = getilgt && plan.restschuld == 0;
        z.zinsenGesamt += plan.zinssumme;
        z.gesamtbetrag += plan.rueckzahlungssumme + gebuehr * static_cast<Betrag>(plan.Monate());
    }
    z.kosten = static_cast<std::int64_t>(z.gezahlt + z.restschuld) -
               static_cast<std::int64_t>(auszahlungen);
    if (getilgt) {
        z.schuldenfrei = AlsMonat(letzter);
    }
    return z;
}

// The smallest Anschlusszins for all of x's loans at which x's costs at the
// end of month `bis` reach `ziel`.
std::optional<int> Schwelle(const Gerechnet& x, int bis, std::int64_t ziel) {
    // Only loans whose Zinsbindung ends before `bis` feel the Anschlusszins;
    // the others count as planned.
    std::vector<Eingaben> betroffen;
    std::int64_t fest = 0;
    for (std::size_t i = 0; i < x.darlehen.size(); ++i) {
        const Eingaben& e = x.darlehen[i];
        const auto ende = Zinsbindungsende(e);
        if (ende && *ende < bis) {
            betroffen.push_back(e);
        } else {
            fest += Kosten(StandAm(e, x.Plan(i), bis));
        }
    }
    if (betroffen.empty()) {
        return fest >= ziel ? std::optional<int>(0) : std::nullopt;
    }
    const double bisher = WirksamerAnschlusszins(betroffen.front());
    const int start = static_cast<int>(std::lround(bisher * 10000.0));

    Tilgungsplan plan;  // its storage serves every call
    const auto differenz = [&](int k) -> long double {
        std::int64_t kosten = fest;
        for (Eingaben& e : betroffen) {
            e.anschlusszins = k / 10000.0;
            e.forward.reset();
            BerechneTilgungsplan(e, plan, bis - ErsterMonat(e) + 1);
            if (plan.abgelehnt()) {
                // Refused within the months compared (the debt passed every
                // amount a plan may hold, or no rate repays it in its
                // Laufzeit): beyond any cost the other offer can have.
                return std::numeric_limits<long double>::infinity();
            }
            kosten += Kosten(StandAm(e, plan, bis));
        }
        return static_cast<long double>(kosten - ziel);
    };
    // A step of 1 % gives the secant its first slope.
    return KleinsteSchwelle(kHoechsterAnschlusszins, start, 10000, differenz);
}

}  // namespace

// Two offers of one name (files of the same name from two folders, one file
// twice, the window's current inputs added again) would share a column, and
// the cheapest would name them both: each later one gets the first number
// that no other offer is called, "Angebot (2)".
void MacheNamenEindeutig(std::vector<Angebotszahlen>& angebote) {
    for (std::size_t i = 1; i < angebote.size(); ++i) {
        const auto vergeben = [&](const std::string& name, std::size_t bis) {
            for (std::size_t j = 0; j < bis; ++j) {
                if (j != i && angebote[j].name == name) {
                    return true;
                }
            }
            return false;
        };
        if (!vergeben(angebote[i].name, i)) {
            continue;
        }
        for (std::size_t nummer = 2;; ++nummer) {
            std::string name = angebote[i].name + " (" + std::to_string(nummer) + ")";
            if (!vergeben(name, angebote.size())) {
                angebote[i].name = std::move(name);
                break;
            }
        }
    }
}

std::optional<std::string> PruefeHorizont(const std::vector<Angebot>& angebote,
                                          const Vergleichsvorgaben& vorgaben) {
    if (vorgaben.horizont != Horizontart::Monat) {
        return std::nullopt;
    }
    std::optional<int> anfang;
    for (const Angebot& angebot : angebote) {
        for (const Eingaben& e : angebot.darlehen) {
            anfang = std::min(anfang.value_or(ErsterMonat(e)), ErsterMonat(e));
        }
    }
    if (!anfang || Monatsnummer(vorgaben.monat.jahr, vorgaben.monat.monat) >= *anfang) {
        return std::nullopt;
    }
    const Monatsangabe erster = AlsMonat(*anfang);
    return "Der Horizont " + MonatsangabeAlsText(vorgaben.monat.monat, vorgaben.monat.jahr) +
           " liegt vor dem ersten Monat jedes Angebots (" +
           MonatsangabeAlsText(erster.monat, erster.jahr) +
           "); bis dahin ist nichts zu vergleichen";
}

bool Vergleich::hatAnschlusszins() const {
    return std::any_of(angebote.begin(), angebote.end(),
                       [](const Angebotszahlen& a) { return !a.anschlusszins.empty(); });
}

bool Vergleich::abgelehnt() const {
    return std::any_of(angebote.begin(), angebote.end(),
                       [](const Angebotszahlen& a) { return a.abgelehnt; });
}

Vergleich Vergleiche(const std::vector<Angebot>& angebote, const Vergleichsvorgaben& vorgaben) {
    std::vector<Gerechnet> gerechnet;
    gerechnet.reserve(angebote.size());
    for (const Angebot& angebot : angebote) {
        gerechnet.push_back(Rechne(angebot, vorgaben));
    }
    Vergleich v;
    v.anschlusszins = vorgaben.anschlusszins;
    v.stand = vorgaben.stand;
    const int horizont = Horizont(gerechnet, vorgaben);
    v.horizont = AlsMonat(horizont);
    for (const Gerechnet& g : gerechnet) {
        v.angebote.push_back(Zahlen(g, horizont));
    }
    MacheNamenEindeutig(v.angebote);

    for (std::size_t i = 0; i < gerechnet.size(); ++i) {
        for (std::size_t j = i + 1; j < gerechnet.size(); ++j) {
            if (gerechnet[i].stand.Abgelehnt() || gerechnet[j].stand.Abgelehnt()) {
                continue;
            }
            const auto ei = KuerzesteZinsbindung(gerechnet[i].darlehen);
            const auto ej = KuerzesteZinsbindung(gerechnet[j].darlehen);
            if (!ei || !ej || *ei == *ej) {
                continue;
            }
            KritischerAnschlusszins k;
            k.a = *ei < *ej ? i : j;
            k.b = *ei < *ej ? j : i;
            const int bis = std::max(*ei, *ej);
            k.bis = AlsMonat(bis);
            const std::int64_t ziel = gerechnet[k.b].KostenAm(bis);
            k.anschlusszins = Schwelle(gerechnet[k.a], bis, ziel);
            k.differenz = gerechnet[k.a].KostenAm(bis) - ziel;
            v.kritisch.push_back(k);
        }
    }

    std::vector<std::size_t> reihe;
    for (std::size_t i = 0; i < v.angebote.size(); ++i) {
        if (!v.angebote[i].abgelehnt) {
            reihe.push_back(i);
        }
    }
    std::stable_sort(reihe.begin(), reihe.end(), [&](std::size_t a, std::size_t b) {
        return v.angebote[a].kosten < v.angebote[b].kosten;
    });
    for (const std::size_t i : reihe) {
        if (v.angebote[i].kosten == v.angebote[reihe.front()].kosten) {
            v.guenstigste.push_back(i);
        } else if (!v.naechstes) {
            v.naechstes = i;
        }
    }
    return v;
}

namespace {

// The row's value of an offer as a number that is better when lower.
std::optional<long double> Wert(const Angebotszahlen& a, Kennzahl kennzahl) {
    if (a.abgelehnt) {
        return std::nullopt;
    }
    switch (kennzahl) {
        case Kennzahl::RateErsterMonat:
            return static_cast<long double>(a.rateErsterMonat);
        case Kennzahl::EffektivzinsPangv:
            if (!a.effektivzinsPangv) {
                return std::nullopt;
            }
            return static_cast<long double>(*a.effektivzinsPangv);
        case Kennzahl::Restschuld:
            return static_cast<long double>(a.restschuld);
        case Kennzahl::Gezahlt:
            return static_cast<long double>(a.gezahlt);
        case Kennzahl::Kosten:
            return static_cast<long double>(a.kosten);
        case Kennzahl::Schuldenfrei:
            if (!a.schuldenfrei) {
                return std::numeric_limits<long double>::infinity();
            }
            return static_cast<long double>(
                Monatsnummer(a.schuldenfrei->jahr, a.schuldenfrei->monat));
        case Kennzahl::ZinsenGesamt:
            return static_cast<long double>(a.zinsenGesamt);
        case Kennzahl::Gesamtbetrag:
            return static_cast<long double>(a.gesamtbetrag);
    }
    return std::nullopt;
}

}  // namespace

bool IstBester(const Vergleich& vergleich, Kennzahl kennzahl, std::size_t angebot) {
    // Paying less up to H is no merit in itself: a lower rate leaves more debt.
    if (kennzahl == Kennzahl::Gezahlt) {
        return false;
    }
    const auto eigener = Wert(vergleich.angebote[angebot], kennzahl);
    if (!eigener || std::isinf(*eigener)) {
        return false;
    }
    return std::none_of(vergleich.angebote.begin(), vergleich.angebote.end(),
                        [&](const Angebotszahlen& a) {
                            const auto anderer = Wert(a, kennzahl);
                            return anderer && *anderer < *eigener;
                        });
}

}  // namespace vantor
