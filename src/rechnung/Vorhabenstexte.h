#pragma once

#include <string>
#include <vector>

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Vorhaben.h"

namespace vantor {

// One line of a Vorhaben's figures, as the text output and the window show
// them: the label, the value's text, and whether it is an item of the line
// before (a fee of the notary or the Grundbuch).
struct Vorhabenszeile {
    std::string bezeichnung;
    std::string wert;
    bool posten = false;
};

// "6,5", "3,57", "0": a rate without trailing zeros.
std::string SatzAlsText(Satz satz,
                        const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

// The purchase's costs and their cover, item by item.
std::vector<Vorhabenszeile> Kostenzeilen(
    const Vorhaben& vorhaben, const Vorhabensstand& stand,
    const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

// The Haushalt, its verdict and the maximal Darlehen and Kaufpreis.
std::vector<Vorhabenszeile> Haushaltszeilen(
    const Vorhabensstand& stand,
    const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

// "Finanzierungslücke: 25.000,00 €" where the loans pay out less than the
// need; empty otherwise.
std::string Finanzierungsluecke(const Vorhabensstand& stand, const Regionaleinstellungen& region =
                                                                 Regionaleinstellungen::Deutsch());

}  // namespace vantor
