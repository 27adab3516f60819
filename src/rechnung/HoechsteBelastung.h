#pragma once

#include "rechnung/Betrag.h"

namespace vantor {

struct Rechenstand;

// The most the borrower pays in one month, Sondertilgungen left out, and the
// first month it is paid.
struct HoechsteBelastung {
    Betrag betrag;
    int monat; /* Monatsnummer */
};

// Over the whole plan of the financing (with several loans, the whole's);
// nothing paid (0, month 0) for a refused one.
HoechsteBelastung ErmittleHoechsteBelastung(const Rechenstand& stand);

}  // namespace vantor
