#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "rechnung/Regionaleinstellungen.h"

namespace vantor {

enum class Monatsform { Lang, Kurz };

// The calendar month of schedule row `zeile` (1-based) of a plan starting in
// `monat`/`jahr`: "Januar 2008" (long) or "Jan 08" (short).
std::string MonatsText(int jahr, int monat, int zeile, Monatsform form,
                       const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

// Appends MonatsText(...) to ziel without building a temporary string.
void HaengeMonatsTextAn(std::string& ziel, int jahr, int monat, int zeile, Monatsform form,
                        const Regionaleinstellungen& region);

// The same for a calendar month (1 … 12) of a calendar year.
void HaengeKalendermonatAn(std::string& ziel, int jahr, int monat, Monatsform form,
                           const Regionaleinstellungen& region);

// Writes it at ziel, which has room for KalendermonatPlatz(region)
// characters, and returns the end of the text.
std::size_t KalendermonatPlatz(const Regionaleinstellungen& region);
char* SchreibeKalendermonat(char* ziel, int jahr, int monat, Monatsform form,
                            const Regionaleinstellungen& region);

// "" for 0, "1 Jahr" for 1, "10 Monate" otherwise.
std::string AnzahlText(long long anzahl, std::string_view einzahl, std::string_view mehrzahl);

}  // namespace vantor
