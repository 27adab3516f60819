#pragma once

#include "rechnung/Eingaben.h"

namespace vantor::testhilfen {

// The loan most core tests start from: monthly crediting, repaid at the end
// of the month, from January 2027.
inline Eingaben MonatlichAb2027(double summe, double zins) {
    Eingaben e;
    e.vantorsumme = summe;
    e.nominalzins = zins;
    e.wertstellung = Wertstellung::Monat;
    e.tag = Rueckzahlungstag::Ultimo;
    e.anfangsMonat = 1;
    e.anfangsJahr = 2027;
    return e;
}

// The offer the comparison's tests weigh: 300.000 € at 1.425 € a month,
// from January 2027, with the rate fixed for `zinsbindung` years.
inline Eingaben Angebotsdarlehen(double zins, int zinsbindung) {
    Eingaben e = MonatlichAb2027(300000.0, zins);
    e.rueckzahlung = 1425.0;
    e.zinsbindungJahre = zinsbindung;
    return e;
}

}  // namespace vantor::testhilfen
