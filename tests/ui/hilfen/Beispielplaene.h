#pragma once

#include <cstdint>
#include <vector>

#include "Datentypen.h"
#include "rechnung/Tilgungsplan.h"

// Plans the GUI tests and benchmarks share, with German texts.
namespace vantor::testhilfen {

// 100000 €, 5 %, quarterly, 1000 € on the 1st, January 2008: 130 months.
vantor::Eingaben Beispiel130();
vantor::TZeilenliste Plan130();

// 100000 €, 5 %, monthly crediting, 416,68 € at the month's end: the
// repayment stays one cent above the interest, so the plan runs its full
// 100 years.
vantor::Eingaben Beispiel1200();
vantor::TZeilenliste Plan1200();

// Month `monat` of a plan from January 2008 (its label "Jan 08" for 1) with
// the given balance and repayments; the other series are 0.
vantor::TZeile Monat(int monat, std::int64_t saldo, std::int64_t rueckzahlung = 0);

// Rows from January 2008 whose balances are the given cents.
vantor::TZeilenliste Salden(const std::vector<std::int64_t>& salden);

}  // namespace vantor::testhilfen
