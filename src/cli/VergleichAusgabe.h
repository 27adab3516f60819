#pragma once

#include "rechnung/Stueckweise.h"
#include "rechnung/Vergleich.h"

namespace vantor::cli {

// One column per offer, aligned for a terminal, the best value of each row
// marked with "*"; then the kritischer Anschlusszins of each pair and the
// cheapest offer.
bool SchreibeVergleichText(const Vergleich& vergleich, const Abnehmer& abnehmer);

// The same for German spreadsheets: ';'-separated, amounts as in the text.
bool SchreibeVergleichCsv(const Vergleich& vergleich, const Abnehmer& abnehmer);

// {"horizont", "angebote", "kritisch", "guenstigstes"}, amounts in cents.
bool SchreibeVergleichJson(const Vergleich& vergleich, const Abnehmer& abnehmer);

}  // namespace vantor::cli
