/*
 * Works out what a purchase costs, what a household can afford and how planned loans cover the
 * need. PruefeVorhaben reports inputs that do not fit together; BerechneVorhaben then combines the
 * parts, leaving a figure out when its inputs are absent. Costs come first, because the cover is
 * measured against their bedarf; the household follows, and its tragbareRate sizes the maximal
 * loan, which in turn limits the maximal price. Both maxima are found by trying whole-euro amounts
 * against the same forward calculations. Amounts are in cents, rates in ten-thousandths of a
 * percent.
 */
#include "rechnung/Vorhabensrechnung.h"

#include <algorithm>

#include "rechnung/Kosten.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/Monatsnummer.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Vorhabensfelder.h"

namespace vantor {

namespace {

// The largest loan amount any field admits, in euros.
constexpr Betrag kGroessterBetragEuro = 9'999'999'999;
// The largest Kaufpreis, in euros.
constexpr Betrag kGroessterKaufpreisEuro = 999'999'999;

// Differences are taken in the signed type, since Betrag is unsigned and would wrap where a result
// falls below zero.
Vorzeichenbetrag Mit(Betrag betrag) {
    return static_cast<Vorzeichenbetrag>(betrag);
}

// The largest n in [0, bis] for which `passt(n)` holds, `passt` holding up to
// some n and not after it; 0 when it holds for none.
template <typename Passt>
Betrag Groesstes(Betrag bis, Passt passt) {
    // Bisection: with bis = 10 and a limit of 6, the pair (unten, oben) goes (0, 11), (5, 11), (5,
    // 8), (6, 8), (6, 7) and yields 6. The value 0 itself is not tried, so a result of 0 does not
    // show that 0 passes.
    Betrag unten = 0;       // passt, or 0
    Betrag oben = bis + 1;  // passt not
    while (oben - unten > 1) {
        const Betrag mitte = unten + (oben - unten) / 2;
        if (passt(mitte)) {
            unten = mitte;
        } else {
            oben = mitte;
        }
    }
    return unten;
}

}  // namespace

int Kaufmonat(const Vorhaben& vorhaben, const Eingaben& erstesDarlehen) {
    return vorhaben.kaufdatum.value_or(ErsterMonat(erstesDarlehen));
}

// A rate entered by hand wins over the Land's and does not depend on the month, which is how
// purchases before the table's start can still be calculated.
std::optional<Satz> Steuersatz(const Vorhaben& vorhaben, int kaufmonat) {
    if (vorhaben.grunderwerbsteuer) {
        return vorhaben.grunderwerbsteuer;
    }
    if (!vorhaben.bundesland) {
        return std::nullopt;
    }
    return Grunderwerbsteuersatz(*vorhaben.bundesland, kaufmonat);
}

std::optional<Vorhabensfehler> PruefeVorhaben(const Vorhaben& v, const Eingaben& erstesDarlehen) {
    // An input that nothing would use is more likely a mistake than a wish.
    for (const Vorhabensfeld& feld : AlleVorhabensfelder()) {
        // A field left at its default gives no text and so cannot be objected to; the first
        // offending field in table order is the one reported.
        if (!VorhabenswertAlsText(v, feld)) {
            continue;
        }
        if (!v.kaufpreis && !v.einkommen) {
            return Vorhabensfehler{feld.schluessel,
                                   "gilt nur mit einem Kaufpreis oder einem Einkommen"};
        }
        if (feld.haushalt && !v.einkommen) {
            return Vorhabensfehler{feld.schluessel, "gilt nur mit einem Einkommen"};
        }
    }
    // Without a Kaufpreis there is no tax to work out, so an Einkommen alone needs neither Land
    // nor rate.
    if (!v.kaufpreis) {
        return std::nullopt;
    }
    if (!v.bundesland && !v.grunderwerbsteuer) {
        return Vorhabensfehler{
            "bundesland", "fehlt; ohne Bundesland ist der Satz der Grunderwerbsteuer anzugeben"};
    }
    // A Land or a rate is certain from here on, so a missing Steuersatz can only come from the
    // month. Month numbers count from zero: 24239 is 2019 × 12 + 11, shown as month 12 of 2019.
    const int monat = Kaufmonat(v, erstesDarlehen);
    if (!Steuersatz(v, monat)) {
        return Vorhabensfehler{"kaufdatum", "Kaufvertrag im " +
                                                MonatsangabeAlsText(monat % 12 + 1, monat / 12) +
                                                ": für Kaufverträge vor 01.2020 ist der Satz der "
                                                "Grunderwerbsteuer anzugeben"};
    }
    return std::nullopt;
}

Betrag Lebenshaltung(const Vorhaben& v) {
    if (v.lebenshaltung) {
        return *v.lebenshaltung;
    }
    // In cents: two adults and one child give 85000 + 30000 + 25000 = 140000, or 1400 €. The max
    // calls keep a negative count from turning into a huge unsigned amount.
    return 85000 + 30000 * static_cast<Betrag>(std::max(v.erwachsene - 1, 0)) +
           25000 * static_cast<Betrag>(std::max(v.kinder, 0));
}

Kaufkosten BerechneKaufkosten(const Vorhaben& v, Betrag kaufpreis, Satz steuersatz,
                              Betrag grundschuld) {
    Kaufkosten k;
    k.grunderwerbsteuerSatz = steuersatz;
    k.grunderwerbsteuer = Grunderwerbsteuer(kaufpreis, steuersatz);
    // Half up: K in cents × rate in 1/10000 % ÷ 10^6.
    const auto anteil = [kaufpreis](Satz satz) {
        // 100,10 € at 5 % is 10010 × 50000 = 500500000; adding half the divisor makes it
        // 501000000, hence 501 cents rather than 500.
        return (kaufpreis * static_cast<Betrag>(satz) + 500'000) / 1'000'000;
    };
    k.makler = anteil(v.makler);
    // The percentage covers notary and Grundbuch together, so posten stays empty and notarAuslagen
    // is not used.
    if (v.notarProzent) {
        k.notar = anteil(*v.notarProzent);
    } else {
        k.posten = Kaufgebuehren(kaufpreis, grundschuld);
        Betrag notar = 0;
        for (const Gebuehrenposten& p : k.posten) {
            (p.notar ? notar : k.grundbuch) += p.gebuehr;
        }
        k.auslagen = v.notarAuslagen;
        // Umsatzsteuer applies to the notary's fees and Auslagen, not to the Grundbuch's fees.
        k.umsatzsteuer = Umsatzsteuer(notar + k.auslagen);
        k.notar = notar + k.auslagen + k.umsatzsteuer;
    }
    k.nebenkosten = k.grunderwerbsteuer + k.notar + k.grundbuch + k.makler;
    k.gesamtkosten = kaufpreis + k.nebenkosten + v.weitereKosten;
    k.eigenkapital = v.eigenkapital;
    // Negative when the Eigenkapital exceeds the total costs.
    k.bedarf = Mit(k.gesamtkosten) - Mit(v.eigenkapital);
    return k;
}

Haushalt BerechneHaushalt(const Vorhaben& v) {
    Haushalt h;
    h.einnahmen = v.einkommen.value_or(0) + v.weitereEinnahmen;
    h.lebenshaltung = Lebenshaltung(v);
    h.ueberschuss =
        Mit(h.einnahmen) - Mit(h.lebenshaltung) - Mit(v.wohnnebenkosten) - Mit(v.bestehendeRaten);
    // Down to the cent: E in cents × quota in 1/10000 % ÷ 10^6.
    const Betrag quote = h.einnahmen * static_cast<Betrag>(v.belastungsquote) / 1'000'000;
    // The tighter of the two limits counts, and it is negative when expenses exceed income. An
    // income of 4500 € at a quota of 35 % caps the rate at 1575 €.
    h.tragbareRate = std::min(h.ueberschuss, Mit(quote));
    return h;
}

Betrag MaximalesDarlehen(Vorzeichenbetrag tragbareRate, double zins, double tilgung) {
    if (tragbareRate < 0) {
        return 0;
    }
    Eingaben darlehen;
    darlehen.nominalzins = zins;
    // The bisection relies on the rate not falling as the loan grows; the trial loan is reused
    // with only its amount changed.
    const Betrag euro = Groesstes(kGroessterBetragEuro, [&](Betrag n) {
        darlehen.vantorsumme = static_cast<double>(n);
        return Mit(RateAusTilgungssatz(darlehen, tilgung)) <= tragbareRate;
    });
    return euro * 100;
}

Betrag MaximalerKaufpreis(const Vorhaben& v, Satz steuersatz, Betrag darlehen) {
    const Betrag euro = Groesstes(kGroessterKaufpreisEuro, [&](Betrag n) {
        // The loan serves both as Grundschuld and as the limit for the need, so an entered
        // v.grundschuld or v.kaufpreis has no influence here.
        return BerechneKaufkosten(v, n * 100, steuersatz, darlehen).bedarf <= Mit(darlehen);
    });
    return euro * 100;
}

Vorhabensstand BerechneVorhaben(const Vorhaben& v, const Rechenstand& stand, bool mitDarlehen) {
    Vorhabensstand ergebnis;
    if (stand.darlehen.empty()) {
        return ergebnis;
    }
    const Eingaben& erstes = stand.darlehen.front();
    Betrag summe = 0;
    Betrag auszahlungen = 0;
    if (mitDarlehen) {
        for (const Eingaben& e : stand.darlehen) {
            summe += EuroAlsBetrag(e.vantorsumme);
            auszahlungen += Auszahlung(e);
        }
    }
    const std::optional<Satz> steuersatz = Steuersatz(v, Kaufmonat(v, erstes));
    if (v.kaufpreis && steuersatz) {
        ergebnis.kosten =
            BerechneKaufkosten(v, *v.kaufpreis, *steuersatz, v.grundschuld.value_or(summe));
        if (mitDarlehen) {
            Deckung& d = ergebnis.deckung.emplace();
            d.auszahlungen = auszahlungen;
            d.deckung = Mit(auszahlungen) - ergebnis.kosten->bedarf;
            // Loan sum over price in hundredths of a percent, half up: 400000 € on 480000 € gives
            // 8333, or 83,33 %. A price of 0 would divide by zero.
            d.beleihungsauslaufHundertstel =
                *v.kaufpreis == 0 ? 0 : (summe * 10'000 + *v.kaufpreis / 2) / *v.kaufpreis;
        }
    }
    if (!v.einkommen) {
        return ergebnis;
    }
    Haushalt& h = ergebnis.haushalt.emplace(BerechneHaushalt(v));
    // hoechsteBelastung and tragbar are set together; Haushaltszeilen reads the second after
    // testing only the first.
    if (mitDarlehen && !stand.Abgelehnt()) {
        h.hoechsteBelastung = ErmittleHoechsteBelastung(stand);
        h.tragbar = Mit(h.hoechsteBelastung->betrag) <= h.tragbareRate;
    }
    // Sized by the first loan's Sollzins and Anfangstilgung.
    std::optional<double> tilgung = erstes.tilgungssatz;
    // With several loans the first loan's own plan is at index 1. It is needed only when no
    // Tilgungssatz was entered; if that plan was refused too, both maxima stay empty.
    const Tilgungsplan& ersterPlan = stand.Plan(stand.Mehrere() ? 1 : 0);
    if (!tilgung && !ersterPlan.abgelehnt()) {
        tilgung = ersterPlan.AnfangstilgungProzent();
    }
    if (tilgung) {
        h.maxDarlehen = MaximalesDarlehen(h.tragbareRate, erstes.nominalzins, *tilgung);
        // Needs a tax rate but no Kaufpreis, so an income with a Land is enough for a maximal
        // price.
        if (steuersatz) {
            h.maxKaufpreis = MaximalerKaufpreis(v, *steuersatz, *h.maxDarlehen);
        }
    }
    return ergebnis;
}

}  // namespace vantor
