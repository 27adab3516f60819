#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rechnung/Betrag.h"
#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Eingaben.h"
#include "rechnung/Tilgungsplan.h"

namespace vantor {

// From this month on the borrower pays this much each month, special
// repayments left out.
struct Belastungsphase {
    int monat = 1;  // 1 … 12
    int jahr = 0;
    Betrag betrag = 0;
};

// The debt left when a Zinsbindung ends: the loans whose Zinsbindung ends in
// the same calendar month count together.
struct Zinsbindungsschuld {
    int monat = 1;  // the Zinsbindung's last calendar month
    int jahr = 0;
    Betrag restschuld = 0;              // balance + accrued interest of those loans
    std::vector<std::size_t> darlehen;  // which loans, by their place in the financing
};

// The whole financing: every loan's own plan and the plan of the whole, whose
// rows run by calendar month from the earliest first month to the latest last
// one and sum the loans' rows of that month.
struct Gesamtplan {
    std::vector<Tilgungsplan> darlehen;
    // Its rows carry the Belastung; a loan already repaid counts with its totals
    // in the running columns. Refused when one of the loans is.
    Tilgungsplan gesamt;
    std::size_t abgelehntesDarlehen = 0;  // the refused loan, when `gesamt` is refused
    std::vector<Belastungsphase> belastung;
    std::vector<Zinsbindungsschuld> zinsbindungen;  // in calendar order
};

// Works out each loan and the whole.
Gesamtplan BerechneGesamtplan(const std::vector<Eingaben>& darlehen);

// The same into an existing whole, whose storage is reused: a caller that
// works out one financing after another (the Zinsrisiko's scenarios) then
// fetches no fresh memory for each.
void BerechneGesamtplan(const std::vector<Eingaben>& darlehen, Gesamtplan& g);

// "ab 01.2028"
std::string AbText(const Belastungsphase& phase);

}  // namespace vantor
