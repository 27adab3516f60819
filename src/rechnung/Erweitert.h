#pragma once

#include <cfloat>
#include <cmath>

// Every interest, rate and scale figure is worked out in the x87 80-bit format,
// one rounding per operation, so that the cents come out exactly as planned.
// The build must not contract or reorder floating-point expressions
// (-ffp-contract=off, no -ffast-math).
static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended format");

namespace vantor {

using Erweitert = long double;

// Nearest integer, a tie going to the even one (the default rounding mode).
inline long long RundeGerade(Erweitert x) {
    return std::llrint(x);
}

// x^n for n >= 0 by repeated squaring: x^12 = x^4 * x^8, x^4 = (x^2)^2.
inline Erweitert GanzzahligePotenz(Erweitert basis, unsigned exponent) {
    Erweitert ergebnis = 1.0L;
    while (exponent != 0) {
        if ((exponent & 1U) != 0) {
            ergebnis = ergebnis * basis;
        }
        exponent >>= 1U;
        if (exponent != 0) {
            basis = basis * basis;
        }
    }
    return ergebnis;
}

}  // namespace vantor
