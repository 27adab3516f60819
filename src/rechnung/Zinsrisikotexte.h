#pragma once

#include <array>
#include <string>
#include <string_view>

#include "rechnung/Betrag.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Zinsrisikotabelle.h"

// The texts of the Zinsrisiko's tables, the same for every view of them.
namespace vantor {

inline constexpr std::array<std::string_view, 6> kZinsrisikospalten{
    "Szenario",     "Anschlusszins [%]", "Anschlussrate [€]",
    "Schuldenfrei", "Zinsen danach [€]", "Höchste Belastung [€]",
};

// A cell of the table: "Sollzins +2", "5,60", "1.234,56", "07.2055" or
// "> 100 Jahre", …; the whole's default rows have no one rate ("je Darlehen").
std::string Zinsrisikozelle(const Zinsrisikozeile& zeile, std::size_t spalte,
                            const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

// The column added where a Haushalt gives the tragbare Rate.
inline constexpr std::string_view kZinsrisikoTragbarSpalte = "Tragbar";

// "ja" where the scenario's highest Belastung stays within the tragbare Rate,
// else "nein, 234,56 € darüber".
std::string Tragbarkeitszelle(
    const Zinsrisikozeile& zeile, Vorzeichenbetrag tragbareRate,
    const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

// "Tragbare Rate: 1.500,00 €"
std::string TragbareRateText(Vorzeichenbetrag tragbareRate, const Regionaleinstellungen& region =
                                                                Regionaleinstellungen::Deutsch());

// "Zinsrisiko nach der Zinsbindung, Rate danach: Tilgungssatz behalten"
std::string Zinsrisikotitel(const Anschlussregel& regel);

}  // namespace vantor
