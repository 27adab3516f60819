#include "rechnung/Betrag.h"

#include <cmath>

#include "rechnung/Erweitert.h"

namespace vantor {

Betrag EuroAlsBetrag(double euro) {
    const Erweitert cent = static_cast<Erweitert>(euro) * 100.0L;
    if (!(cent > 0.0L)) {
        return 0;
    }
    // No field admits more; far beyond it the conversion would not be defined.
    if (cent > 4.0e18L) {
        return Betrag{4'000'000'000'000'000'000};
    }
    return static_cast<Betrag>(RundeGerade(cent));
}

double BetragAlsEuro(Betrag cent) {
    return static_cast<double>(static_cast<Erweitert>(cent) / 100.0L);
}

double VorzeichenbetragAlsEuro(Vorzeichenbetrag cent) {
    return static_cast<double>(static_cast<Erweitert>(cent) / 100.0L);
}

}  // namespace vantor
