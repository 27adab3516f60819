/*
 * Gets its plans by running the program's own calculation on example inputs, so a change in that
 * calculation reaches the tests that use them. Rows with chosen balances are put together by hand
 * instead, without any calculation.
 */
#include "Beispielplaene.h"

#include <string>

namespace vantor::testhilfen {

namespace {

vantor::TZeilenliste Zeilen(const vantor::Eingaben& eingaben) {
    return vantor::BerechneTilgungsplan(eingaben).zeilen;
}

}  // namespace

vantor::Eingaben Beispiel130() {
    // The defaults of Eingaben are this example, so changing a default changes the plan too.
    return vantor::Eingaben{};
}

vantor::TZeilenliste Plan130() {
    return Zeilen(Beispiel130());
}

vantor::Eingaben Beispiel1200() {
    vantor::Eingaben eingaben;
    eingaben.wertstellung = vantor::Wertstellung::Monat;
    eingaben.rueckzahlung = 416.68;
    eingaben.tag = vantor::Rueckzahlungstag::Ultimo;
    return eingaben;
}

vantor::TZeilenliste Plan1200() {
    return Zeilen(Beispiel1200());
}

vantor::TZeile Monat(int monat, std::int64_t saldo, std::int64_t rueckzahlung) {
    vantor::TZeile zeile;
    zeile.Monat = monat;
    // Taking 1 off first keeps December in its own year: month 12 gives 2008 and 12, month 13
    // gives 2009 and 1.
    zeile.Kalenderjahr = 2008 + (monat - 1) / 12;
    zeile.Kalendermonat = (monat - 1) % 12 + 1;
    zeile.Saldo = saldo;
    zeile.Rueckzahlung = rueckzahlung;
    return zeile;
}

vantor::TZeilenliste Salden(const std::vector<std::int64_t>& salden) {
    vantor::TZeilenliste zeilen;
    for (std::size_t i = 0; i < salden.size(); ++i) {
        zeilen.Add(Monat(static_cast<int>(i) + 1, salden[i]));
    }
    return zeilen;
}

}  // namespace vantor::testhilfen
