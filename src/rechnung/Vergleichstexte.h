#pragma once

#include <string>
#include <string_view>

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Vergleich.h"

// The texts of a comparison, the same for every view of it.
namespace vantor {

inline constexpr const char* kAbgelehntText = "abgelehnt";

// "Rate im ersten Monat", "Kosten bis H", …
std::string_view KennzahlName(Kennzahl kennzahl);

// The row's value of an offer: "88.956,50", "05.2052", "> 100 Jahre";
// "abgelehnt" for a refused offer, empty where there is no value.
std::string KennzahlText(const Angebotszahlen& angebot, Kennzahl kennzahl,
                         const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

// "4,7468" for a rate in 0,0001 %.
std::string AnschlusszinsText(
    int zehntausendstel, const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

// "A bleibt günstiger als B, solange der Anschlusszins unter 4,7468 % liegt."
std::string Urteil(const Vergleich& vergleich, const KritischerAnschlusszins& kritisch,
                   const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

// "Bis 12.2036 ist A um 9.571,47 € günstiger als B."
std::string Schlusssatz(const Vergleich& vergleich,
                        const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

}  // namespace vantor
