/*
 * Picks one of four cent amounts of a schedule row by number, 0 for other numbers, and appends
 * rows, returning their index.
 */
#include "Datentypen.h"

#include <utility>

namespace vantor {

std::int64_t TZeile::Wert(int reihe) const {
    switch (reihe) {
        case 1:
            return Saldo;
        case 2:
            return Rueckzahlung;
        case 3:
            return Zinssumme;
        case 4:
            return Zinsen;
        default:
            return 0;
    }
}

int TZeilenliste::Add(TZeile zeile) {
    zeilen_.push_back(std::move(zeile));
    return Count() - 1;
}

}  // namespace vantor
