#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rechnung/Betrag.h"
#include "rechnung/Grunderwerbsteuer.h"
#include "rechnung/HoechsteBelastung.h"
#include "rechnung/Notarkosten.h"

namespace vantor {

// What the loans must pay for, and what the household can carry. One per
// financing, optional; amounts in cents, rates in ten-thousandths of a percent.
struct Vorhaben {
    // The purchase: no costs without a Kaufpreis.
    std::optional<Betrag> kaufpreis;
    std::optional<Bundesland> bundesland;  // needed unless the rate is given
    std::optional<int> kaufdatum;          // Monatsnummer; default the first loan's Beginn
    std::optional<Satz> grunderwerbsteuer;
    Satz makler = 0;                    // of the Kaufpreis, USt included
    std::optional<Satz> notarProzent;   // empty: exact by the GNotKG
    std::optional<Betrag> grundschuld;  // default the loans' amounts together
    Betrag notarAuslagen = 0;
    Betrag weitereKosten = 0;
    Betrag eigenkapital = 0;

    // The household: no Haushalt without an Einkommen.
    std::optional<Betrag> einkommen;  // net, per month
    Betrag weitereEinnahmen = 0;
    int erwachsene = 2;                   // 1 … 9
    int kinder = 0;                       // 0 … 19
    std::optional<Betrag> lebenshaltung;  // default by the household's size
    Betrag wohnnebenkosten = 0;
    Betrag bestehendeRaten = 0;
    Satz belastungsquote = 35 * kEinProzent;

    bool Leer() const { return !kaufpreis && !einkommen; }
    friend bool operator==(const Vorhaben&, const Vorhaben&) = default;
};

// The costs of the purchase.
struct Kaufkosten {
    Satz grunderwerbsteuerSatz = 0;
    Betrag grunderwerbsteuer = 0;
    Betrag notar = 0;  // fees, Auslagen and USt
    Betrag grundbuch = 0;
    Betrag makler = 0;
    std::vector<Gebuehrenposten> posten;  // none with a flat Notar rate
    Betrag auslagen = 0;
    Betrag umsatzsteuer = 0;
    Betrag nebenkosten = 0;
    Betrag gesamtkosten = 0;
    Betrag eigenkapital = 0;
    Vorzeichenbetrag bedarf = 0;  // negative where the Eigenkapital exceeds the costs
};

// How far the loans cover the need.
struct Deckung {
    Betrag auszahlungen = 0;
    Vorzeichenbetrag deckung = 0;                    // negative: a Finanzierungslücke
    std::uint64_t beleihungsauslaufHundertstel = 0;  // Σ A ÷ K in %, 2 decimals

    double Beleihungsauslauf() const {
        return static_cast<double>(beleihungsauslaufHundertstel) / 100.0;
    }
};

struct Haushalt {
    Betrag einnahmen = 0;
    Betrag lebenshaltung = 0;
    Vorzeichenbetrag ueberschuss = 0;
    Vorzeichenbetrag tragbareRate = 0;
    // Of the financing; empty without loans or for a refused one.
    std::optional<HoechsteBelastung> hoechsteBelastung;
    std::optional<bool> tragbar;
    std::optional<Betrag> maxDarlehen;   // empty without a repayment rate to size it
    std::optional<Betrag> maxKaufpreis;  // empty without a Land or rate
};

// Everything a Vorhaben gives beside the plan.
struct Vorhabensstand {
    std::optional<Kaufkosten> kosten;  // with a Kaufpreis
    std::optional<Deckung> deckung;    // with a Kaufpreis and loans
    std::optional<Haushalt> haushalt;  // with an Einkommen
};

}  // namespace vantor
