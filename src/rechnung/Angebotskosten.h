#pragma once

#include <optional>
#include <vector>

#include "rechnung/Betrag.h"
#include "rechnung/Eingaben.h"

// What an offer costs besides its loans' repayments. Each cost enters the
// comparison through one of these functions and nowhere else.
namespace vantor {

// What the lender pays out: the loan amount less Disagio and Bearbeitungsentgelt.
Betrag Auszahlung(const Eingaben& darlehen);

// The account fee paid in every month of the loan's plan.
Betrag KontofuehrungMonatlich(const Eingaben& darlehen);

// "Effektivzins (PAngV) [%]" of all the offer's loans together; none where a
// loan's plan is refused or not repaid.
std::optional<double> EffektivzinsPangv(const std::vector<Eingaben>& darlehen);

}  // namespace vantor
