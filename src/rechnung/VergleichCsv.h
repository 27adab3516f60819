#pragma once

#include <string>

#include "rechnung/Vergleich.h"

namespace vantor {

// The comparison for German spreadsheets: UTF-8 with a byte-order mark,
// ';'-separated, amounts as in the text, a column naming the best value of
// each row; then the inputs of every offer's loans, the kritischer
// Anschlusszins of each pair, a warning where the payouts differ, the
// cheapest offer, the shared Anschlusszins and the date. The command line
// and the window export the same.
std::string VergleichAlsCsv(const Vergleich& vergleich);

}  // namespace vantor
