#pragma once

#include "rechnung/Stueckweise.h"
#include "rechnung/Vergleich.h"

namespace vantor::cli {

// The horizon, the Anschlusszins and the date; one column per offer,
// aligned for a terminal, the best value of each row marked with "*"; then
// every offer's inputs, the kritischer Anschlusszins of each pair, a warning
// where the payouts differ and the cheapest offer.
bool SchreibeVergleichText(const Vergleich& vergleich, const Abnehmer& abnehmer);

// The same for German spreadsheets: ';'-separated, amounts as in the text.
bool SchreibeVergleichCsv(const Vergleich& vergleich, const Abnehmer& abnehmer);

// {"horizont", "anschlusszins", "angebote" (each with its "eingaben"),
// "kritisch" (each with "bis"), "guenstigstes"}, amounts in cents.
bool SchreibeVergleichJson(const Vergleich& vergleich, const Abnehmer& abnehmer);

}  // namespace vantor::cli
