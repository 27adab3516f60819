#pragma once

#include <cstdint>
#include <string>

#include "rechnung/Regionaleinstellungen.h"

namespace vantor {

// An amount of money in whole euro cents. 64 bits hold every amount the entry
// fields admit (up to 9,999,999,999.99 €) and every sum of 1200 repayments of it.
using Betrag = std::uint64_t;

// value × 100, rounded to the nearest cent (ties to even). Negative values and
// NaN give 0: no field admits them.
Betrag EuroAlsBetrag(double euro);

// cents ÷ 100, rounded to the nearest double.
double BetragAlsEuro(Betrag cent);

// "#,##0.00" with the given separators, e.g. 9822542 → "98.225,42".
std::string BetragAlsText(Betrag cent,
                          const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

// Appends BetragAlsText(cent) to ziel without building a temporary string.
void HaengeBetragAn(std::string& ziel, Betrag cent, const Regionaleinstellungen& region);

}  // namespace vantor
