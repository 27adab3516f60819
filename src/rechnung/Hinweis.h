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

}  // namespace vantor
