/*
 * Words two hints for the borrower, one on a repayment that takes very long or starts very low,
 * one on the smallest repayment possible; each is empty where there is nothing to say.
 */
#include "rechnung/Hinweis.h"

#include "rechnung/Zahlformat.h"

namespace vantor {

std::string LangeLaufzeitHinweis(const Tilgungsplan& plan, const Regionaleinstellungen& region) {
    // Either limit alone brings the hint: 480 months at 1,00 % stay quiet, 481 months or 0,99 % do
    // not.
    if (plan.abgelehnt() ||
        (plan.Monate() <= kHinweisAbMonaten &&
         plan.anfangstilgungHundertstelProzent >= kHinweisUnterHundertstelProzent)) {
        return {};
    }
    std::string dauer = plan.Getilgt() ? Dauer(plan) : std::string("über 100 Jahre");
    while (!dauer.empty() && dauer.back() == ' ') {
        dauer.pop_back();  // whole years keep a trailing blank in the info box
    }
    return "Anfängliche Tilgung " + DezimalAlsText(plan.AnfangstilgungProzent(), 2, region) +
           " % – die Rückzahlung dauert " + dauer;
}

std::string MindestrateHinweis(Betrag mindestrate, const Regionaleinstellungen& region) {
    if (mindestrate == 0) {
        return {};
    }
    return "Die kleinste mögliche monatliche Rückzahlung ist " +
           BetragAlsText(mindestrate, region) + " €.";
}

}  // namespace vantor
