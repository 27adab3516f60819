/*
 * Builds the month labels and counted nouns shown to the user. A schedule row is first turned into
 * a calendar month, whose name and year are then written straight into a character buffer. The
 * appending functions reserve an upper bound for that buffer and take the end the writer returns,
 * so the bound and the writer must change together.
 */
#include "rechnung/Texte.h"

#include <algorithm>
#include <cstring>

#include "rechnung/Anhaengen.h"
#include "rechnung/Zahlformat.h"

namespace vantor {

void HaengeMonatsTextAn(std::string& ziel, int jahr, int monat, int zeile, Monatsform form,
                        const Regionaleinstellungen& region) {
    // Counts months from January of the starting year, with January as 0. Start month 11 and row 3
    // give 12, so the year moves on by one and the month is 1.
    const int seitJanuar = monat + zeile - 2;
    HaengeKalendermonatAn(ziel, jahr + seitJanuar / 12, seitJanuar % 12 + 1, form, region);
}

namespace {

const std::string& Monatsname(int kalendermonat, Monatsform form,
                              const Regionaleinstellungen& region) {
    const auto& namen =
        form == Monatsform::Lang ? region.langeMonatsnamen : region.kurzeMonatsnamen;
    // Requires a calendar month from 1 to 12; the shift by one turns it into an index.
    return namen[static_cast<std::size_t>(kalendermonat - 1)];
}

// After the name: a blank and the year, at most " -2147483648".
constexpr std::size_t kJahrPlatz = 12;

}  // namespace

std::size_t KalendermonatPlatz(const Regionaleinstellungen& region) {
    std::size_t name = 0;
    // Covers both forms, so one buffer size suits whichever form the caller writes later.
    for (const auto* namen : {&region.langeMonatsnamen, &region.kurzeMonatsnamen}) {
        for (const std::string& monatsname : *namen) {
            name = std::max(name, monatsname.size());
        }
    }
    return name + kJahrPlatz;
}

char* SchreibeKalendermonat(char* ziel, int kalenderjahr, int kalendermonat, Monatsform form,
                            const Regionaleinstellungen& region) {
    const std::string& name = Monatsname(kalendermonat, form, region);
    // Copies the name without a terminating zero; callers must use the returned end.
    std::memcpy(ziel, name.data(), name.size());
    ziel += name.size();
    *ziel++ = ' ';
    if (form == Monatsform::Lang) {
        return SchreibeGanzzahl(ziel, kalenderjahr);
    }
    // Keeps a leading zero: 2008 leaves 8 and is written as "08". The digit arithmetic expects a
    // year that is not negative.
    const int jahrImJahrhundert = kalenderjahr % 100;
    *ziel++ = static_cast<char>('0' + jahrImJahrhundert / 10);
    *ziel++ = static_cast<char>('0' + jahrImJahrhundert % 10);
    return ziel;
}

void HaengeKalendermonatAn(std::string& ziel, int kalenderjahr, int kalendermonat, Monatsform form,
                           const Regionaleinstellungen& region) {
    // Room for this month's name only: the chart labels its months this way on every repaint.
    const std::size_t raum = Monatsname(kalendermonat, form, region).size() + kJahrPlatz;
    HaengeGeschriebenAn(ziel, raum, [&](char* platz) {
        return SchreibeKalendermonat(platz, kalenderjahr, kalendermonat, form, region);
    });
}

std::string MonatsText(int jahr, int monat, int zeile, Monatsform form,
                       const Regionaleinstellungen& region) {
    std::string text;
    HaengeMonatsTextAn(text, jahr, monat, zeile, form, region);
    return text;
}

std::string AnzahlText(long long anzahl, std::string_view einzahl, std::string_view mehrzahl) {
    // Dauer relies on the empty text: 24 months give "2 Jahre" with no "0 Monate" after it.
    if (anzahl == 0) {
        return {};
    }
    std::string text = std::to_string(anzahl);
    text.push_back(' ');
    text += anzahl == 1 ? einzahl : mehrzahl;
    return text;
}

}  // namespace vantor
