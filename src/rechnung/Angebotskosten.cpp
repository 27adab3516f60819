#include "rechnung/Angebotskosten.h"

namespace vantor {

Betrag Auszahlung(const Eingaben& darlehen) {
    // No Disagio or Bearbeitungsentgelt can be entered yet: the whole amount is paid out.
    return EuroAlsBetrag(darlehen.vantorsumme);
}

Betrag KontofuehrungMonatlich(const Eingaben& /*darlehen*/) {
    // No account fee can be entered yet.
    return 0;
}

std::optional<double> EffektivzinsPangv(const std::vector<Eingaben>& /*darlehen*/) {
    // The rate by PAngV needs the flows of all loans with their costs; not worked out yet.
    return std::nullopt;
}

}  // namespace vantor
