#pragma once

#include "rechnung/Betrag.h"
#include "rechnung/Eingaben.h"

// What a loan costs besides its repayments. Each cost enters every figure
// (the rate by PAngV, the comparison of offers) through one of these
// functions and nowhere else.
namespace vantor {

inline constexpr const char* kMeldungKosten = "Die Kosten übersteigen die Auszahlung";

// The Disagio kept back from the payout: round(A × D ÷ 100) cents.
Betrag Disagiobetrag(const Eingaben& darlehen);

// The one-off Bearbeitungsentgelt, deducted from the payout.
Betrag Bearbeitungsentgelt(const Eingaben& darlehen);

// Costs that leave no payout, which every reader refuses.
bool KostenUebersteigenAuszahlung(const Eingaben& darlehen);

// What the lender pays out: the loan amount less Disagio and
// Bearbeitungsentgelt, never below 0.
Betrag Auszahlung(const Eingaben& darlehen);

// The account fee paid in every month of the loan's plan.
Betrag KontofuehrungMonatlich(const Eingaben& darlehen);

}  // namespace vantor
