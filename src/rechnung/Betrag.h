#pragma once

#include <cstdint>

namespace vantor {

// An amount of money in whole euro cents. 64 bits hold every amount the entry
// fields admit (up to 9,999,999,999.99 €) and every sum of 1200 repayments of it.
using Betrag = std::uint64_t;

// A difference of amounts in cents, negative where it runs the other way:
// the Tilgung of a Zinsbindung in which the debt grew.
using Vorzeichenbetrag = std::int64_t;

// The largest amount of a plan: every cent count up to it is exact in a
// double, so in every JSON reader too. 90.071.992.547.409,91 €.
inline constexpr Betrag kHoechstbetrag = (Betrag{1} << 53) - 1;

// value × 100, rounded to the nearest cent (ties to even). Negative values and
// NaN give 0: no field admits them.
Betrag EuroAlsBetrag(double euro);

// cents ÷ 100, rounded to the nearest double.
double BetragAlsEuro(Betrag cent);
double VorzeichenbetragAlsEuro(Vorzeichenbetrag cent);

}  // namespace vantor
