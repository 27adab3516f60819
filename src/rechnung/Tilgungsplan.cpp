#include "rechnung/Tilgungsplan.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "rechnung/Erweitert.h"
#include "rechnung/Forward.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/Monatsnummer.h"
#include "rechnung/Texte.h"

namespace vantor {

namespace {

Betrag RundeAufCent(Erweitert x) {
    return static_cast<Betrag>(RundeGerade(x));
}

// Interest of one month, in (fractional) cents.
Erweitert Monatszins(Rueckzahlungstag tag, Betrag rueckzahlung, Betrag saldo, Erweitert r) {
    if (tag == Rueckzahlungstag::Ultimo) {
        // The whole month on the full balance.
        Erweitert x = static_cast<Erweitert>(saldo) * r;
        return x / 1200.0L;
    }
    // One day on the balance before the repayment, 29 days on the balance
    // after it, of a 30-day month.
    Erweitert vorher = static_cast<Erweitert>(rueckzahlung + saldo) * r;
    vorher = vorher / 1200.0L;
    vorher = vorher / 30.0L;
    Erweitert nachher = static_cast<Erweitert>(saldo) * r;
    nachher = nachher / 1200.0L;
    nachher = nachher * 29.0L;
    nachher = nachher / 30.0L;
    return vorher + nachher;
}

// round((betrag × (zins + tilgung)) ÷ 1200), the sum formed first.
Betrag Annuitaet(Betrag betrag, double zins, double tilgung) {
    const Erweitert satz = static_cast<Erweitert>(zins) + static_cast<Erweitert>(tilgung);
    Erweitert x = static_cast<Erweitert>(betrag) * satz;
    x = x / 1200.0L;
    return RundeAufCent(x);
}

Betrag Summe(Betrag a, Betrag b) {
    // Special repayments of one month can be given any number of times; their
    // sum stops where no balance could ever reach.
    return a > kHoechstbetrag - std::min(b, kHoechstbetrag) ? kHoechstbetrag : a + b;
}

// Everything of the inputs the monthly loop reads, worked out once.
struct Vorgaben {
    Betrag summe = 0;
    Erweitert zins = 0.0L;
    int periode = 1;
    Rueckzahlungstag tag = Rueckzahlungstag::ErsterDesMonats;
    int anfangsMonat = 1;
    int anfangsJahr = 0;
    int zinsbindungMonate = 0;  // 0: none
    Erweitert anschlusszins = 0.0L;
    double anschlusszinsDouble = 0.0;
    std::optional<Betrag> anschlussrate;
    std::optional<double> anschlusstilgung;
    // One-off special repayments by plan month, in month order, one entry a month.
    std::vector<std::pair<int, Betrag>> sondertilgungen;
    Betrag jaehrlich = 0;
    int jaehrlichMonat = 12;
    int tilgungsfreiMonate = 0;
    int zuschussMonat = 0;  // plan month of the grant; 0: none
    Betrag zuschuss = 0;
};

Vorgaben Bereite(const Eingaben& e) {
    Vorgaben v;
    v.summe = EuroAlsBetrag(e.vantorsumme);
    v.zins = e.nominalzins;
    v.periode = Wertstellungsmonate(e.wertstellung);
    v.tag = e.tag;
    v.anfangsMonat = e.anfangsMonat;
    v.anfangsJahr = e.anfangsJahr;
    if (e.zinsbindungJahre && *e.zinsbindungJahre > 0) {
        v.zinsbindungMonate = 12 * *e.zinsbindungJahre;
        v.anschlusszinsDouble = WirksamerAnschlusszins(e);
        v.anschlusszins = v.anschlusszinsDouble;
        if (e.anschlussrate) {
            v.anschlussrate = EuroAlsBetrag(*e.anschlussrate);
        }
        v.anschlusstilgung = e.anschlusstilgung;
    }
    for (const Sondertilgung& s : e.sondertilgungen) {
        const int monat = Monatsnummer(s.jahr, s.monat) - ErsterMonat(e) + 1;
        if (monat >= 1 && monat <= kHoechstensMonate) {
            v.sondertilgungen.emplace_back(monat, EuroAlsBetrag(s.betrag));
        }
    }
    std::sort(v.sondertilgungen.begin(), v.sondertilgungen.end());
    std::size_t ziel = 0;
    for (std::size_t i = 0; i < v.sondertilgungen.size(); ++i) {
        if (ziel > 0 && v.sondertilgungen[ziel - 1].first == v.sondertilgungen[i].first) {
            v.sondertilgungen[ziel - 1].second =
                Summe(v.sondertilgungen[ziel - 1].second, v.sondertilgungen[i].second);
        } else {
            v.sondertilgungen[ziel++] = v.sondertilgungen[i];
        }
    }
    v.sondertilgungen.resize(ziel);
    if (e.sondertilgungJaehrlich) {
        v.jaehrlich = EuroAlsBetrag(e.sondertilgungJaehrlich->betrag);
        v.jaehrlichMonat = e.sondertilgungJaehrlich->monat;
    }
    v.tilgungsfreiMonate = 12 * std::max(e.tilgungsfreieJahre, 0);
    if (e.zuschuss) {
        const int monat = Monatsnummer(e.zuschuss->jahr, e.zuschuss->monat) - ErsterMonat(e) + 1;
        if (monat >= 1 && monat <= kHoechstensMonate) {
            v.zuschussMonat = monat;
            v.zuschuss = EuroAlsBetrag(e.zuschuss->betrag);
        }
    }
    return v;
}

Betrag ZinsErsterMonat(const Vorgaben& v) {
    Erweitert x = static_cast<Erweitert>(v.summe) * v.zins;
    x = x / 1200.0L;
    return RundeAufCent(x);
}

enum class Ende { Getilgt, Grenze, ZuGross, ZuSpaet };

struct Ablauf {
    Ende ende = Ende::Grenze;
    int monate = 0;
};

// The monthly loop. With a plan it records rows, the yearly summary and the
// fixed-rate figures; without one it only counts, as the search for the
// Laufzeit's repayment needs it. It stops after `hoechstens` months.
template <bool MitPlan>
Ablauf Rechne(const Vorgaben& v, Betrag rate, int hoechstens, Tilgungsplan* plan) {
    const Betrag summe = v.summe;
    Erweitert r = v.zins;
    Betrag saldo = summe;
    Betrag gezahlt = 0;
    Betrag aufgelaufen = 0;  // accrued, not yet credited
    Betrag zinssumme = 0;    // credited so far
    std::size_t naechsteSondertilgung = 0;
    int kalendermonat = v.anfangsMonat;
    int kalenderjahr = v.anfangsJahr;
    Jahreszeile* jahr = nullptr;

    auto zahle = [&](Betrag& betrag) {
        if (saldo < betrag) {
            betrag = saldo;
        }
        saldo -= betrag;
        gezahlt += betrag;
    };

    Ablauf ablauf;
    for (int n = 1;; ++n) {
        if (n == v.zinsbindungMonate + 1 && v.zinsbindungMonate > 0) {
            r = v.anschlusszins;
            if (v.anschlussrate) {
                rate = *v.anschlussrate;
            } else if (v.anschlusstilgung) {
                rate = Annuitaet(saldo + aufgelaufen, v.anschlusszinsDouble, *v.anschlusstilgung);
            }
        }

        Betrag sonder = 0;
        if (naechsteSondertilgung < v.sondertilgungen.size() &&
            v.sondertilgungen[naechsteSondertilgung].first == n) {
            sonder = v.sondertilgungen[naechsteSondertilgung++].second;
        }
        if (v.jaehrlich > 0 && kalendermonat == v.jaehrlichMonat) {
            sonder = Summe(sonder, v.jaehrlich);
        }
        const Betrag vorher = gezahlt;
        Betrag gutgeschrieben = 0;
        Betrag zinszahlung = 0;
        Betrag zuschuss = 0;
        const bool wertstellung = kalendermonat % v.periode == 0;
        // In a repayment-free month the regular repayment is neither paid nor lowered.
        const bool frei = n <= v.tilgungsfreiMonate;
        // The grant follows the month's special repayment at once.
        const auto tilge = [&] {
            if (!frei) {
                zahle(rate);
            }
            zahle(sonder);
            if (n == v.zuschussMonat) {
                zuschuss = std::min(v.zuschuss, saldo);
                saldo -= zuschuss;
            }
        };

        if (v.tag == Rueckzahlungstag::ErsterDesMonats) {
            tilge();
        }
        aufgelaufen += RundeAufCent(Monatszins(v.tag, frei ? 0 : rate, saldo, r));
        if (wertstellung) {
            saldo += aufgelaufen;
            zinssumme += aufgelaufen;
            gutgeschrieben = aufgelaufen;
            aufgelaufen = 0;
            if (frei) {
                // Free years pay the credited interest as soon as it is credited.
                zinszahlung = gutgeschrieben;
                saldo -= zinszahlung;
                gezahlt += zinszahlung;
            }
        }
        if (v.tag == Rueckzahlungstag::Ultimo) {
            tilge();
        }

        if (gezahlt + saldo + aufgelaufen > kHoechstbetrag) {
            ablauf.ende = Ende::ZuGross;
            ablauf.monate = n;
            return ablauf;
        }

        if constexpr (MitPlan) {
            TZeile zeile;
            zeile.Monat = n;
            zeile.Kalenderjahr = kalenderjahr;
            zeile.Kalendermonat = kalendermonat;
            zeile.Wertstellung = wertstellung;
            zeile.Saldo = static_cast<std::int64_t>(saldo);
            zeile.Rueckzahlung = static_cast<std::int64_t>(gezahlt);
            zeile.Zinssumme = static_cast<std::int64_t>(zinssumme);
            zeile.Zinsen = static_cast<std::int64_t>(gutgeschrieben);
            zeile.Sondertilgung = static_cast<std::int64_t>(sonder);
            zeile.Aufgelaufen = static_cast<std::int64_t>(aufgelaufen);
            zeile.Zuschuss = static_cast<std::int64_t>(zuschuss);
            zeile.Zinszahlung = static_cast<std::int64_t>(zinszahlung);
            zeile.Belastung = static_cast<std::int64_t>(gezahlt - vorher);
            plan->zeilen.Add(zeile);
            plan->hatSondertilgung = plan->hatSondertilgung || sonder > 0;
            plan->hatZuschuss = plan->hatZuschuss || zuschuss > 0;
            plan->hatZinszahlung = plan->hatZinszahlung || zinszahlung > 0;

            if (jahr == nullptr || jahr->jahr != kalenderjahr) {
                jahr = &plan->jahre.emplace_back();
                jahr->jahr = kalenderjahr;
            }
            jahr->rueckzahlung += gezahlt - vorher;
            jahr->sondertilgung += sonder;
            jahr->zinsen += gutgeschrieben;
            jahr->zuschuss += zuschuss;
            jahr->saldo = saldo;

            if (n == v.zinsbindungMonate && saldo != 0) {
                Zinsbindungsergebnis& zb = plan->zinsbindung.emplace();
                zb.monate = n;
                zb.raten = n;
                zb.restschuld = saldo + aufgelaufen;
                zb.zinsen = zinssumme + aufgelaufen;
                // Both stay below the bound on amounts, so the difference fits.
                zb.tilgung = static_cast<Vorzeichenbetrag>(summe) -
                             static_cast<Vorzeichenbetrag>(zb.restschuld);
                zb.rueckzahlung = gezahlt;
            }
        } else {
            (void)vorher;
            (void)zinszahlung;
        }

        if (saldo == 0 || n == hoechstens) {
            ablauf.ende = saldo == 0 ? Ende::Getilgt : Ende::Grenze;
            ablauf.monate = n;
            if constexpr (MitPlan) {
                // Interest accrued since the last crediting goes with the last repayment.
                gezahlt += aufgelaufen;
                zinssumme += aufgelaufen;
                jahr->rueckzahlung += aufgelaufen;
                jahr->zinsen += aufgelaufen;
                plan->zeilen[n - 1].Belastung += static_cast<std::int64_t>(aufgelaufen);
                plan->rueckzahlungssumme = gezahlt;
                plan->zinssumme = zinssumme;
                plan->restschuld = saldo;
            }
            return ablauf;
        }
        if (++kalendermonat > 12) {
            kalendermonat = 1;
            ++kalenderjahr;
        }
        if (kalenderjahr > kLetztesJahr) {
            ablauf.ende = Ende::ZuSpaet;
            ablauf.monate = n;
            return ablauf;
        }
    }
}

std::optional<Betrag> SucheRate(Vorgaben v, Betrag zinsErsterMonat, int jahre) {
    // The lender sets the rate on the full amount: the grant only shortens the plan.
    v.zuschussMonat = 0;
    v.zuschuss = 0;
    const int monate = 12 * jahre;
    auto endetRechtzeitig = [&](Betrag rate) {
        const Ablauf ablauf = Rechne<false>(v, rate, monate, nullptr);
        return ablauf.ende == Ende::Getilgt;
    };
    // The months needed never grow with the repayment, so the smallest
    // repayment that ends in time lies between the refused first month's
    // interest and the whole loan amount.
    Betrag zuKlein = zinsErsterMonat;
    Betrag reicht = std::max(v.summe, zinsErsterMonat + 1);
    if (!endetRechtzeitig(reicht)) {
        return std::nullopt;
    }
    while (reicht - zuKlein > 1) {
        const Betrag mitte = zuKlein + (reicht - zuKlein) / 2;
        (endetRechtzeitig(mitte) ? reicht : zuKlein) = mitte;
    }
    return reicht;
}

// round(tilgung × 1200 × 100 ÷ summe), a half up, exact in whole numbers
// wherever the product fits, which every repayment a field admits does.
std::uint64_t HundertstelProzent(Betrag tilgung, Betrag summe) {
    constexpr Betrag kFaktor = 2 * 1200 * 100;
    if (tilgung <= std::numeric_limits<Betrag>::max() / kFaktor) {
        return (tilgung * kFaktor + summe) / (2 * summe);
    }
    Erweitert x = static_cast<Erweitert>(tilgung) * 120000.0L;
    x = x / static_cast<Erweitert>(summe);
    return static_cast<std::uint64_t>(std::floor(x + 0.5L));
}

void Leere(Tilgungsplan& plan) {
    TZeilenliste zeilen = std::move(plan.zeilen);
    std::vector<Jahreszeile> jahre = std::move(plan.jahre);
    plan = Tilgungsplan{};
    zeilen.Clear();
    jahre.clear();
    plan.zeilen = std::move(zeilen);
    plan.jahre = std::move(jahre);
}

}  // namespace

std::string Meldung(const Tilgungsplan& plan) {
    switch (plan.ablehnung) {
        case Ablehnung::Keine:
            return {};
        case Ablehnung::RateZuKlein:
            return kMeldungAbgelehnt;
        case Ablehnung::SaldoZuGross:
            return kMeldungSaldoZuGross;
        case Ablehnung::JahrZuSpaet:
            return kMeldungJahrZuSpaet;
        case Ablehnung::LaufzeitUnerreichbar:
            return "Keine Rate tilgt den Kredit in " + std::to_string(plan.laufzeitJahre) +
                   " Jahren";
    }
    return {};
}

std::string Dauer(const Tilgungsplan& plan) {
    const int monate = plan.Monate();
    if (monate >= kHoechstensMonate) {
        return "> 100 Jahre";
    }
    if (monate < 12) {
        return AnzahlText(monate, "Monat", "Monate");
    }
    // Whole years leave a trailing blank: the months text is empty then.
    return AnzahlText(monate / 12, "Jahr", "Jahre") + " " +
           AnzahlText(monate % 12, "Monat", "Monate");
}

std::string Schuldenfrei(const Tilgungsplan& plan) {
    if (!plan.Getilgt()) {
        return {};
    }
    const TZeile& letzte = plan.zeilen[plan.Monate() - 1];
    return MonatsangabeAlsText(letzte.Kalendermonat, letzte.Kalenderjahr);
}

namespace {

// The repayment the plan uses: from the Tilgungssatz, the Laufzeit or as
// entered; nothing when no repayment ends the plan within the Laufzeit.
std::optional<Betrag> Rate(const Eingaben& eingaben, const Vorgaben& v, Betrag zinsErsterMonat) {
    if (eingaben.tilgungssatz) {
        return RateAusTilgungssatz(eingaben, *eingaben.tilgungssatz);
    }
    if (eingaben.laufzeitJahre) {
        return SucheRate(v, zinsErsterMonat, *eingaben.laufzeitJahre);
    }
    return EuroAlsBetrag(eingaben.rueckzahlung);
}

void Berechne(const Eingaben& eingaben, Tilgungsplan& plan, int monate, bool knapp) {
    monate = std::clamp(monate, 1, kHoechstensMonate);
    Leere(plan);
    const Vorgaben v = Bereite(eingaben);
    const Betrag zinsErsterMonat = ZinsErsterMonat(v);

    const std::optional<Betrag> gefunden = Rate(eingaben, v, zinsErsterMonat);
    if (!gefunden) {
        plan.ablehnung = Ablehnung::LaufzeitUnerreichbar;
        plan.laufzeitJahre = *eingaben.laufzeitJahre;
        return;
    }
    const Betrag rate = *gefunden;

    // A loan of nothing cannot be planned (no field admits one); refusing it
    // keeps the per-mille share below from dividing by zero.
    if (!(rate > zinsErsterMonat) || v.summe == 0) {
        plan.ablehnung = Ablehnung::RateZuKlein;
        plan.mindestrate = zinsErsterMonat + 1;
        return;
    }

    plan.rueckzahlungMonatlich = rate;
    plan.anfangstilgung = rate - zinsErsterMonat;
    plan.anfangstilgungPromille = static_cast<double>(
        static_cast<Erweitert>(plan.anfangstilgung * 1000) / static_cast<Erweitert>(v.summe));
    plan.anfangstilgungHundertstelProzent = HundertstelProzent(plan.anfangstilgung, v.summe);

    // One allocation for the longest plan costs less than growing step by step;
    // a plan kept beside others gets room for its own months alone, counted first.
    const int platz = knapp ? Rechne<false>(v, rate, monate, nullptr).monate : monate;
    plan.zeilen.Reserve(platz);
    plan.jahre.reserve(static_cast<std::size_t>(platz / 12 + 2));
    const Ablauf ablauf = Rechne<true>(v, rate, monate, &plan);
    if (ablauf.ende == Ende::ZuGross || ablauf.ende == Ende::ZuSpaet) {
        Leere(plan);
        plan.ablehnung =
            ablauf.ende == Ende::ZuGross ? Ablehnung::SaldoZuGross : Ablehnung::JahrZuSpaet;
        return;
    }
    for (Jahreszeile& jahr : plan.jahre) {
        jahr.tilgung =
            static_cast<std::int64_t>(jahr.rueckzahlung) - static_cast<std::int64_t>(jahr.zinsen);
    }
    if (v.zinsbindungMonate > 0 && !plan.zinsbindung && ablauf.ende == Ende::Getilgt) {
        // The plan ends inside the fixed-rate period: its figures are the whole plan's.
        Zinsbindungsergebnis& zb = plan.zinsbindung.emplace();
        zb.monate = v.zinsbindungMonate;
        zb.raten = plan.Monate();
        zb.restschuld = 0;
        zb.zinsen = plan.zinssumme;
        zb.tilgung = static_cast<Vorzeichenbetrag>(v.summe);
        zb.rueckzahlung = plan.rueckzahlungssumme;
    }
}

}  // namespace

Tilgungsplan BerechneTilgungsplan(const Eingaben& eingaben) {
    Tilgungsplan plan;
    BerechneTilgungsplan(eingaben, plan);
    return plan;
}

void BerechneTilgungsplan(const Eingaben& eingaben, Tilgungsplan& plan) {
    Berechne(eingaben, plan, kHoechstensMonate, false);
}

void BerechneTilgungsplan(const Eingaben& eingaben, Tilgungsplan& plan, int monate) {
    Berechne(eingaben, plan, monate, false);
}

void BerechneTilgungsplanKnapp(const Eingaben& eingaben, Tilgungsplan& plan) {
    Berechne(eingaben, plan, kHoechstensMonate, true);
}

Betrag RateAusTilgungssatz(const Eingaben& eingaben, double tilgungssatz) {
    return Annuitaet(EuroAlsBetrag(eingaben.vantorsumme), eingaben.nominalzins, tilgungssatz);
}

std::optional<Betrag> RateFuerLaufzeit(const Eingaben& eingaben, int jahre) {
    const Vorgaben v = Bereite(eingaben);
    return SucheRate(v, ZinsErsterMonat(v), jahre);
}

void SetzeVorgegebeneRate(Eingaben& eingaben) {
    if (eingaben.tilgungssatz) {
        eingaben.rueckzahlung =
            BetragAlsEuro(RateAusTilgungssatz(eingaben, *eingaben.tilgungssatz));
    } else if (eingaben.laufzeitJahre) {
        if (const auto rate = RateFuerLaufzeit(eingaben, *eingaben.laufzeitJahre)) {
            eingaben.rueckzahlung = BetragAlsEuro(*rate);
        }
    }
}

int Planmonate(const Eingaben& eingaben) {
    const Vorgaben v = Bereite(eingaben);
    const Betrag zinsErsterMonat = ZinsErsterMonat(v);
    const std::optional<Betrag> rate = Rate(eingaben, v, zinsErsterMonat);
    if (!rate || !(*rate > zinsErsterMonat) || v.summe == 0) {
        return 0;
    }
    const Ablauf ablauf = Rechne<false>(v, *rate, kHoechstensMonate, nullptr);
    return ablauf.ende == Ende::ZuGross || ablauf.ende == Ende::ZuSpaet ? 0 : ablauf.monate;
}

int ZaehleMonate(const Eingaben& eingaben) {
    const Vorgaben v = Bereite(eingaben);
    return Rechne<false>(v, EuroAlsBetrag(eingaben.rueckzahlung), kHoechstensMonate, nullptr)
        .monate;
}

}  // namespace vantor
