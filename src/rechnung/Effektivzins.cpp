/*
 * Works out the effective annual rate by compounding the nominal rate over the crediting periods
 * of one year.
 */
#include "rechnung/Effektivzins.h"

#include "rechnung/Erweitert.h"

namespace vantor {

namespace {

// The divisor is 100 × the periods per year, turning percent per year into a fraction per period:
// 5 % quarterly is 5 / 400 = 0.0125, and 1.0125^4 gives about 5.0945 %.
Erweitert Zinseszins(Erweitert r, Erweitert teiler, unsigned perioden) {
    Erweitert faktor = r / teiler;
    faktor = faktor + 1.0L;
    Erweitert ergebnis = GanzzahligePotenz(faktor, perioden);
    ergebnis = ergebnis * 100.0L;
    return ergebnis - 100.0L;
}

}  // namespace

double Effektivzins(double nominalzins, std::optional<Wertstellung> wertstellung) {
    if (!wertstellung) {
        return 0.0;
    }
    const Erweitert r = nominalzins;
    switch (*wertstellung) {
        case Wertstellung::Monat:
            return static_cast<double>(Zinseszins(r, 1200.0L, 12));
        case Wertstellung::Quartal:
            return static_cast<double>(Zinseszins(r, 400.0L, 4));
        case Wertstellung::Jahr:
            return nominalzins;
    }
    return 0.0;
}

}  // namespace vantor
