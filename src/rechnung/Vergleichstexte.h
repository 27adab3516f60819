#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// "A ist bis 12.2041 günstiger als B, solange der Anschlusszins unter 4,7468 %
// liegt." (the month where the costs are compared), with what the offers'
// own Anschlusszins gives where A is dearer with it; "A ist bis 12.2041 bei
// keinem Anschlusszins günstiger als B.", "… bei jedem Anschlusszins bis
// 999,9999 % günstiger …".
std::string Urteil(const Vergleich& vergleich, const KritischerAnschlusszins& kritisch,
                   const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

// "Stand: 18.12.2026"; empty without a date.
std::string StandText(const Vergleich& vergleich);

// "Anschlusszins für alle Angebote: 4,5000 %"; empty without a shared one.
std::string GemeinsamerAnschlusszinsText(
    const Vergleich& vergleich,
    const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

// What the time after the Zinsbindungen rests on: the shared Anschlusszins
// (if any), then "Anschlusszins A: angenommen: wie Sollzins" per offer; none
// when no loan has a Zinsbindung.
std::vector<std::string> AnschlusszinsZeilen(
    const Vergleich& vergleich,
    const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

// "Die Angebote zahlen unterschiedlich viel aus: A 300.000,00 €, B 295.500,00 €.";
// empty when every offer pays out the same.
std::string AuszahlungsWarnung(const Vergleich& vergleich, const Regionaleinstellungen& region =
                                                               Regionaleinstellungen::Deutsch());

// The warning on the payouts, and that the rate by PAngV leaves a Bauphase
// out where an offer has one; each line where it applies.
std::vector<std::string> Vergleichshinweise(
    const Vergleich& vergleich,
    const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

// What was compared: one column per loan of every offer ("A" for an offer
// of one unnamed loan, else "A: KfW"), one row per input.
struct Eingabentabelle {
    std::vector<std::string> zeilen;              // "Betrag [€]", "Sollzins [%]", …
    std::vector<std::string> spalten;             // the loans
    std::vector<std::vector<std::string>> werte;  // per column, its rows' texts
};
Eingabentabelle Eingabenliste(const Vergleich& vergleich, const Regionaleinstellungen& region =
                                                              Regionaleinstellungen::Deutsch());

// "Bis 12.2036 ist A um 9.571,47 € günstiger als B."
std::string Schlusssatz(const Vergleich& vergleich,
                        const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

}  // namespace vantor
