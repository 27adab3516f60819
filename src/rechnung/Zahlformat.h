#pragma once

#include <cstddef>
#include <string>

#include "rechnung/Betrag.h"
#include "rechnung/Regionaleinstellungen.h"

// The one formatter of every figure the program shows: the table, the info
// box, the command line's text and CSV, the report and the clipboard all ask
// it, so no two of them can disagree.
namespace vantor {

// "#,##0.00" with the given separators, e.g. 9822542 → "98.225,42". Exact for
// every cent count, unlike a round trip through a floating-point euro value.
std::string BetragAlsText(Betrag cent,
                          const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

// Appends BetragAlsText(cent) to ziel without building a temporary string.
void HaengeBetragAn(std::string& ziel, Betrag cent, const Regionaleinstellungen& region);

// The same for a difference: the region's minus sign in front where it is negative.
std::string VorzeichenbetragAlsText(
    Vorzeichenbetrag cent, const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

// Writes BetragAlsText(cent) at ziel, which has room for BetragPlatz(region)
// characters, and returns the end of the text: for writers that fill a buffer
// of their own, a row at a time.
std::size_t BetragPlatz(const Regionaleinstellungen& region);
char* SchreibeBetrag(char* ziel, Betrag cent, const Regionaleinstellungen& region);

// wert with exactly `stellen` decimals (at most kHoechstensStellen), a half
// going away from zero as the entry fields round, decided on the double's
// exact decimal value: 0.0078125 gives "0,007813" with 6 decimals, while
// 1.005 (stored as 1.00499…) gives "1,00" with 2. Thousands separators only
// when asked for. NaN and infinities give an empty text.
inline constexpr int kHoechstensStellen = 20;
std::string DezimalAlsText(double wert, int stellen,
                           const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch(),
                           bool gruppiert = false);

// The digits of a finite wert rounded to `stellen` decimals as DezimalAlsText
// rounds them, for any number of decimals up to kGenauesteStellen (more would
// show only zeros: no double's exact value has more). The entry fields format
// their masks with it.
inline constexpr int kGenauesteStellen = 1074;
struct Dezimalziffern {
    bool negativ = false;  // below zero after rounding
    std::string ganz;
    std::string bruch;  // exactly `stellen` digits
};
Dezimalziffern RundeDezimal(double wert, int stellen);

// wert rounded as DezimalAlsText rounds it, to at most kGenauesteStellen
// decimals; the entry fields round what was typed with it.
double RundeAufStellen(double wert, int stellen);

// A whole number in decimal, without separators: the month column.
std::string GanzzahlAlsText(long long wert);
void HaengeGanzzahlAn(std::string& ziel, long long wert);

// As SchreibeBetrag: ziel has room for kGanzzahlPlatz characters.
inline constexpr std::size_t kGanzzahlPlatz = 20;  // "-9223372036854775808"
char* SchreibeGanzzahl(char* ziel, long long wert);

}  // namespace vantor
