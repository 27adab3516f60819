/*
 * Works out a loan's costs besides interest, and what is left to pay out after them; a cost not
 * given counts as 0.
 */
#include "rechnung/Kosten.h"

#include "rechnung/Erweitert.h"

namespace vantor {

Betrag Disagiobetrag(const Eingaben& e) {
    if (!e.disagio) {
        return 0;
    }
    // Multiplied first and rounded once at the end: 20000000 cents at 1.5 % give 300000 cents.
    Erweitert x = static_cast<Erweitert>(EuroAlsBetrag(e.vantorsumme)) * *e.disagio;
    x = x / 100.0L;
    return static_cast<Betrag>(RundeGerade(x));
}

Betrag Bearbeitungsentgelt(const Eingaben& e) {
    return e.bearbeitungsentgelt ? EuroAlsBetrag(*e.bearbeitungsentgelt) : 0;
}

bool KostenUebersteigenAuszahlung(const Eingaben& e) {
    const Betrag summe = EuroAlsBetrag(e.vantorsumme);
    const Betrag disagio = Disagiobetrag(e);
    const Betrag entgelt = Bearbeitungsentgelt(e);
    // The first test guards the second: `summe - disagio` is only taken where it is above zero.
    // Costs equal to the loan count as too high.
    return disagio >= summe || entgelt >= summe - disagio;
}

Betrag Auszahlung(const Eingaben& e) {
    const Betrag summe = EuroAlsBetrag(e.vantorsumme);
    const Betrag abzug = Disagiobetrag(e) + Bearbeitungsentgelt(e);
    return abzug < summe ? summe - abzug : 0;
}

Betrag KontofuehrungMonatlich(const Eingaben& e) {
    return e.kontofuehrung ? EuroAlsBetrag(*e.kontofuehrung) : 0;
}

}  // namespace vantor
