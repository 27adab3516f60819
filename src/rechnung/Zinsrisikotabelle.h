#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "rechnung/Betrag.h"
#include "rechnung/HoechsteBelastung.h"

namespace vantor {

// How the rate after the Zinsbindung is set in every scenario of the table.
enum class Anschlussregelart {
    Tilgung,   // the Tilgungssatz kept, on the debt left
    Rate,      // the monthly rate kept
    Laufzeit,  // the smallest rate that repays the loan by `jahre` after its first month
};

struct Anschlussregel {
    Anschlussregelart art = Anschlussregelart::Tilgung;
    int jahre = 0;  // for Laufzeit

    friend bool operator==(const Anschlussregel&, const Anschlussregel&) = default;
};

// What the table is asked for: the rates of its scenarios (empty: each loan's
// own Sollzins +0, +1, +2, +3 points) and the rule for the rate.
struct Zinsrisikoauftrag {
    std::vector<double> zinsen;  // percent per year, four decimals at most
    Anschlussregel regel;

    friend bool operator==(const Zinsrisikoauftrag&, const Zinsrisikoauftrag&) = default;
};

inline constexpr int kStandardszenarien = 4;

// One scenario of a table.
struct Zinsrisikozeile {
    std::optional<int> aufschlag;         // percentage points on the Sollzins (default scenarios)
    std::optional<double> anschlusszins;  // the loan's rate; none for the whole's default rows
    Betrag anschlussrate = 0;  // the loan's in the month after its Zinsbindung; the whole's: the
                               // loans' together in the month after the last Zinsbindung
    std::optional<int> schuldenfrei;  // Monatsnummer of the last month; none beyond 100 years
    Betrag zinsenDanach = 0;          // the interest after the Zinsbindung
    HoechsteBelastung hoechsteBelastung{0, 0};  // of the whole financing in this scenario
};

struct Zinsrisikotabelle {
    std::optional<std::size_t> darlehen;  // the loan's place; none for the whole
    std::string name;                     // the loan's Bezeichnung, or "Gesamt"
    Anschlussregel regel;
    std::vector<Zinsrisikozeile> zeilen;
};

}  // namespace vantor
