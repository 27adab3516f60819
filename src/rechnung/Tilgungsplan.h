#pragma once

#include <array>
#include <string>
#include <vector>

#include "Datentypen.h"
#include "rechnung/Betrag.h"
#include "rechnung/Eingaben.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Wertstellung.h"

namespace vantor {

// The six texts of one table row.
enum Spalte { Datum, Monat, Saldo, Rueckzahlung, Zinssummen, Zinsen, SpaltenAnzahl };
using Planzeile = std::array<std::string, SpaltenAnzahl>;

// The table's column headers.
const std::array<std::string, SpaltenAnzahl>& Tabellenkopf();

inline constexpr const char* kMeldungAbgelehnt =
    "Der Rückzahlungsbetrag ist kleiner als die Zinsen";
inline constexpr int kHoechstensMonate = 1200;

struct Tilgungsplan {
    // Set when the repayment does not exceed the first month's interest;
    // nothing below is filled then.
    bool abgelehnt = false;
    double anfangstilgungPromille = 0.0;
    double anfangstilgungBetrag = 0.0;  // euros
    std::vector<Planzeile> zeilen;
    std::string dauer;                // "10 Jahre 10 Monate"
    double rueckzahlungssumme = 0.0;  // euros, including interest still accrued at the end
    double zinssumme = 0.0;           // euros, interest incurred; never negative
    Betrag restschuld = 0;            // cents; above 0 only when 100 years did not suffice
};

// Works out the schedule month by month, appending one TZeile per month to
// zeilenliste (which the caller has emptied).
Tilgungsplan BerechneTilgungsplan(
    const Eingaben& eingaben, TZeilenliste& zeilenliste,
    const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

// The same into an existing result, whose storage is reused: a caller that
// plans again and again (the window) then allocates nothing after the first plan.
void BerechneTilgungsplan(const Eingaben& eingaben, TZeilenliste& zeilenliste,
                          Tilgungsplan& ergebnis,
                          const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

}  // namespace vantor
