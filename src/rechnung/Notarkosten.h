#pragma once

#include <string_view>
#include <vector>

#include "rechnung/Betrag.h"

namespace vantor {

// The fee of Tabelle B of § 34 GNotKG for a Geschäftswert, in cents (whole euros).
Betrag TabelleB(Betrag geschaeftswert);

// The smallest fee of § 34 Abs. 5 GNotKG.
inline constexpr Betrag kMindestgebuehr = 1500;

// One fee of the purchase: a number of the Kostenverzeichnis, its factor
// and what it is charged on.
struct Gebuehrenposten {
    std::string_view name;
    std::string_view kv;  // "21100"
    int faktorZehntel;    // 2,0 is 20
    bool notar;           // the notary's (with USt), else the Grundbuch's
    Betrag wert;          // the Geschäftswert
    Betrag gebuehr;       // factor × TabelleB(wert), to the cent, at least kMindestgebuehr

    double Faktor() const { return faktorZehntel / 10.0; }
};

// factor × table value to the cent, at least kMindestgebuehr.
Betrag Gebuehr(int faktorZehntel, Betrag tabellenwert);

// The notary's and the Grundbuch's fees of buying at `kaufpreis` with a
// Grundschuld of `grundschuld` (its items only when it is above 0).
std::vector<Gebuehrenposten> Kaufgebuehren(Betrag kaufpreis, Betrag grundschuld);

// The notary's USt: 19 % of the fees and Auslagen, to the cent, half up.
Betrag Umsatzsteuer(Betrag netto);

}  // namespace vantor
