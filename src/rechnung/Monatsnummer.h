#pragma once

#include "rechnung/Eingaben.h"

namespace vantor {

// Calendar months counted from January of year 0, so that months subtract:
// the one month numbering of every calculation.
constexpr int Monatsnummer(int jahr, int monat) {
    return jahr * 12 + (monat - 1);
}

// The loan's first month of repayment.
constexpr int ErsterMonat(const Eingaben& darlehen) {
    return Monatsnummer(darlehen.anfangsJahr, darlehen.anfangsMonat);
}

}  // namespace vantor
