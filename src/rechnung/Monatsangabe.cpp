/*
 * Converts between a month with its year and the text "MM.JJJJ". Reading splits at the first point
 * and checks both halves for plain digits before converting them; the year's width and range come
 * from the AnfangsJahr field, from which the message text takes its limits too.
 */
#include "rechnung/Monatsangabe.h"

#include <algorithm>
#include <cstdio>

#include "rechnung/Felder.h"

namespace vantor {

namespace {

bool NurZiffern(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<Monatsangabe> LeseMonatsangabe(std::string_view text) {
    const auto punkt = text.find('.');
    if (punkt == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view monatText = text.substr(0, punkt);
    const std::string_view jahrText = text.substr(punkt + 1);
    // A year is whole: the field's number syntax alone would let "2008," through.
    const Feldangaben& jahrFeld = Angaben(Feld::AnfangsJahr);
    // These checks make the digit arithmetic below valid: the month has one or two characters,
    // each a digit. A second point, as in "1.2.2008", ends up in jahrText and is refused there.
    if (!NurZiffern(monatText) || monatText.size() > 2 || !NurZiffern(jahrText) ||
        jahrText.size() > static_cast<std::size_t>(jahrFeld.ganzstellen)) {
        return std::nullopt;
    }
    const auto jahr = LeseFeldwert(jahrFeld, jahrText);
    const int monat = monatText.size() == 1 ? monatText[0] - '0'
                                            : (monatText[0] - '0') * 10 + (monatText[1] - '0');
    if (!jahr || monat < 1 || monat > 12) {
        return std::nullopt;
    }
    return Monatsangabe{monat, static_cast<int>(*jahr)};
}

std::string MonatsangabeAlsText(int monat, int jahr) {
    char puffer[32];
    // Zero padding gives 1 and 2008 as "01.2008".
    std::snprintf(puffer, sizeof puffer, "%02d.%04d", monat, jahr);
    return puffer;
}

std::string ErlaubteMonatsangabe() {
    const Feldangaben& jahrFeld = Angaben(Feld::AnfangsJahr);
    char puffer[96];
    std::snprintf(puffer, sizeof puffer,
                  "MM.JJJJ mit einem Monat von 1 bis 12 und einem Jahr von %.0f bis %.0f",
                  jahrFeld.minimum, jahrFeld.maximum);
    return puffer;
}

}  // namespace vantor
