#pragma once

#include <string>

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Tilgungsplan.h"

namespace vantor {

// A plan lasting over 40 years or with an initial Tilgung under 1 % a year is
// planned as asked, but hardly what a borrower means to sign: a quiet hint
// such as "Anfängliche Tilgung 0,62 % – die Rückzahlung dauert 77 Jahre".
// Empty for every other plan and for a refused one.
inline constexpr int kHinweisAbMonaten = 40 * 12;
inline constexpr std::uint64_t kHinweisUnterHundertstelProzent = 100;
std::string LangeLaufzeitHinweis(const Tilgungsplan& plan, const Regionaleinstellungen& region =
                                                               Regionaleinstellungen::Deutsch());

// What a refusal of a repayment below the interest adds, in the window's box
// and the command line's text alike: "Die kleinste mögliche monatliche
// Rückzahlung ist 416,68 €."; empty where the smallest one is not known (0).
std::string MindestrateHinweis(
    Betrag mindestrate, const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

}  // namespace vantor
