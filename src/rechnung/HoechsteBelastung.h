#pragma once

#include "rechnung/Betrag.h"

namespace vantor {

struct Rechenstand;

// The most the borrower pays in one month, Sondertilgungen left out, over the
// whole plan (after each Zinsbindung under the Anschlusszins assumed), and the
// first month it is paid in.
struct HoechsteBelastung {
    Betrag betrag;
    int monat;  // Monatsnummer
};

// {0, 0} for a refused financing, which has no rows.
HoechsteBelastung ErmittleHoechsteBelastung(const Rechenstand& stand);

}  // namespace vantor
