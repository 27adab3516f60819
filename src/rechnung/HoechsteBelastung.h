#pragma once

#include "rechnung/Betrag.h"

namespace vantor {

struct Rechenstand;
struct Tilgungsplan;

// The most the borrower pays in one month, Sondertilgungen left out, over the
// whole plan (after each Zinsbindung under the Anschlusszins assumed), and the
// first month it is paid in.
struct HoechsteBelastung {
    Betrag betrag;
    int monat;  // Monatsnummer
};

// {0, 0} for a refused financing, which has no rows.
HoechsteBelastung ErmittleHoechsteBelastung(const Rechenstand& stand);

// The same from the plan that holds the Belastung: the whole's of several
// loans, whose rows carry each loan's account fee, or a single loan's plan
// with its `kontofuehrung` added to every month, as the whole counts it.
HoechsteBelastung HoechsteBelastungDesPlans(const Tilgungsplan& plan, Betrag kontofuehrung);

}  // namespace vantor
