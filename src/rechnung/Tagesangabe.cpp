/*
 * Converts calendar days between text and a Tagesdatum. Reading splits at the first dot, leaves
 * everything after it to LeseMonatsangabe, and checks the day last, because its upper limit
 * depends on the month and year.
 */
#include "rechnung/Tagesangabe.h"

#include <cstdio>

#include "rechnung/Monatsangabe.h"

namespace vantor {

namespace {

// One or two digits, as the month of a Monatsangabe.
std::optional<int> ZweiZiffern(std::string_view text) {
    if (text.empty() || text.size() > 2) {
        return std::nullopt;
    }
    // At most two digits get this far, so the value stays within 0 to 99; the caller rejects 0.
    int wert = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

}  // namespace

int TageImMonat(int jahr, int monat) {
    constexpr int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years need divisibility by 400: 2000 is a leap year, 1900 is not.
    const bool schaltjahr = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    // monat must be 1 to 12, as it indexes the table unchecked.
    return monat == 2 && schaltjahr ? 29 : kTage[monat - 1];
}

std::optional<Tagesdatum> LeseTagesangabe(std::string_view text) {
    const auto punkt = text.find('.');
    if (punkt == std::string_view::npos) {
        return std::nullopt;
    }
    const auto tag = ZweiZiffern(text.substr(0, punkt));
    // The month and year follow the month's syntax, so both read alike.
    const auto monat = LeseMonatsangabe(text.substr(punkt + 1));
    // Both optionals are tested before they are dereferenced. "29.2.2027" fails here, since that
    // February has 28 days.
    if (!tag || !monat || *tag < 1 || *tag > TageImMonat(monat->jahr, monat->monat)) {
        return std::nullopt;
    }
    return Tagesdatum{monat->jahr, monat->monat, *tag};
}

std::string TagesangabeAlsText(const Tagesdatum& datum) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d.", datum.tag);
    return text + MonatsangabeAlsText(datum.monat, datum.jahr);
}

std::string ErlaubteTagesangabe() {
    return "ein Datum TT.MM.JJJJ, das es im Kalender gibt, mit einem Jahr von 0 bis 9999";
}

}  // namespace vantor
