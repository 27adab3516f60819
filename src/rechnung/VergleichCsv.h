#pragma once

#include <string>

#include "rechnung/Vergleich.h"

namespace vantor {

// The comparison for German spreadsheets: ';'-separated, amounts as in the
// text, a column naming the best value of each row, then the kritischer
// Anschlusszins of each pair and the cheapest offer. The command line and the
// window export the same.
std::string VergleichAlsCsv(const Vergleich& vergleich);

}  // namespace vantor
