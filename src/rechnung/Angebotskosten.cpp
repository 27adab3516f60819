/*
 * Derives an offer's costs from its loans' inputs, in cents except for the effective rate, which
 * BerechnePAngV works out over all loans together.
 */
#include "rechnung/Angebotskosten.h"

#include "rechnung/PAngV.h"

namespace vantor {

Betrag Auszahlung(const Eingaben& darlehen) {
    // Refused costs never reach a comparison; the payout never goes below 0.
    const Betrag summe = EuroAlsBetrag(darlehen.vantorsumme);
    // A Bearbeitungsentgelt left out counts as 0.
    const Betrag abzug =
        Disagiobetrag(darlehen) + EuroAlsBetrag(darlehen.bearbeitungsentgelt.value_or(0.0));
    // Compared before subtracting, so no negative difference is ever formed.
    return abzug < summe ? summe - abzug : 0;
}

Betrag KontofuehrungMonatlich(const Eingaben& darlehen) {
    return EuroAlsBetrag(darlehen.kontofuehrung.value_or(0.0));
}

std::optional<double> EffektivzinsPangv(const std::vector<Eingaben>& darlehen) {
    return BerechnePAngV(std::span<const Eingaben>(darlehen)).effektivzins;
}

}  // namespace vantor
