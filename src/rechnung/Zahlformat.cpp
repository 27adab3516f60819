#include "rechnung/Zahlformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vantor {

namespace {

void HaengeZeichenweiseAn(std::string& ziel, Betrag cent, const std::string& tausender,
                          const std::string& dezimal) {
    const std::string euro = std::to_string(cent / 100);
    for (std::size_t i = 0; i < euro.size(); ++i) {
        if (i > 0 && (euro.size() - i) % 3 == 0) {
            ziel += tausender;
        }
        ziel.push_back(euro[i]);
    }
    ziel += dezimal;
    ziel.push_back(static_cast<char>('0' + (cent / 10) % 10));
    ziel.push_back(static_cast<char>('0' + cent % 10));
}

// The digits of |wert| rounded to `stellen` decimals, a half away from zero:
// the integer part in `ganz`, the decimals in `bruch`.
void RundeZiffern(double wert, int stellen, std::string& ganz, std::string& bruch) {
    // Every decimal of the double's exact value: a binary fraction with e
    // binary places has e decimal places, so ties are seen as ties.
    int exponent = 0;
    std::frexp(wert, &exponent);
    const int noetig = std::max(stellen + 1, std::min(1100, 53 - exponent));
    char puffer[1500];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert),
                                    std::chars_format::fixed, noetig)
                          .ptr;
    const std::string_view text(puffer, static_cast<std::size_t>(ende - puffer));
    const std::size_t punkt = text.find('.');
    ganz.assign(text.substr(0, punkt));
    bruch.assign(text.substr(punkt + 1, static_cast<std::size_t>(stellen)));
    if (text[punkt + 1 + static_cast<std::size_t>(stellen)] < '5') {
        return;
    }
    // Round up, carrying through the decimals into the integer part.
    for (std::size_t i = bruch.size(); i > 0; --i) {
        if (bruch[i - 1] != '9') {
            ++bruch[i - 1];
            return;
        }
        bruch[i - 1] = '0';
    }
    for (std::size_t i = ganz.size(); i > 0; --i) {
        if (ganz[i - 1] != '9') {
            ++ganz[i - 1];
            return;
        }
        ganz[i - 1] = '0';
    }
    ganz.insert(ganz.begin(), '1');
}

}  // namespace

void HaengeBetragAn(std::string& ziel, Betrag cent, const Regionaleinstellungen& region) {
    // Built backwards in a buffer, two digits at a time, and appended at once:
    // this runs for every amount of every row shown.
    const std::string& tausender = region.tausendertrenner;
    const std::string& dezimal = region.dezimaltrenner;
    if (tausender.size() > 8 || dezimal.size() > 8) {
        HaengeZeichenweiseAn(ziel, cent, tausender, dezimal);  // would not fit the buffer
        return;
    }
    static constexpr char kPaare[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char puffer[128];
    char* const ende = puffer + sizeof puffer;
    char* anfang = ende;
    auto paar = [&anfang](unsigned wert) {
        anfang -= 2;
        std::memcpy(anfang, kPaare + 2 * wert, 2);
    };
    auto trenner = [&anfang](const std::string& text) {
        if (text.size() == 1) {  // the usual "." and ",": no copy loop for one byte
            *--anfang = text.front();
            return;
        }
        anfang -= text.size();
        std::memcpy(anfang, text.data(), text.size());
    };
    paar(static_cast<unsigned>(cent % 100));
    trenner(dezimal);
    Betrag euro = cent / 100;
    while (euro >= 1000) {
        const auto gruppe = static_cast<unsigned>(euro % 1000);
        euro /= 1000;
        paar(gruppe % 100);
        *--anfang = static_cast<char>('0' + gruppe / 100);
        trenner(tausender);
    }
    const auto rest = static_cast<unsigned>(euro);
    if (rest >= 100) {
        paar(rest % 100);
        *--anfang = static_cast<char>('0' + rest / 100);
    } else if (rest >= 10) {
        paar(rest);
    } else {
        *--anfang = static_cast<char>('0' + rest);
    }
    ziel.append(anfang, static_cast<std::size_t>(ende - anfang));
}

std::string BetragAlsText(Betrag cent, const Regionaleinstellungen& region) {
    std::string text;
    HaengeBetragAn(text, cent, region);
    return text;
}

std::string DezimalAlsText(double wert, int stellen, const Regionaleinstellungen& region,
                           bool gruppiert) {
    if (!std::isfinite(wert)) {
        return {};
    }
    stellen = std::clamp(stellen, 0, kHoechstensStellen);
    std::string ganz;
    std::string bruch;
    RundeZiffern(wert, stellen, ganz, bruch);
    const bool null = ganz.find_first_not_of('0') == std::string::npos &&
                      bruch.find_first_not_of('0') == std::string::npos;
    std::string text;
    if (std::signbit(wert) && !null) {
        text += region.minuszeichen;
    }
    for (std::size_t i = 0; i < ganz.size(); ++i) {
        if (gruppiert && i > 0 && (ganz.size() - i) % 3 == 0) {
            text += region.tausendertrenner;
        }
        text.push_back(ganz[i]);
    }
    if (stellen > 0) {
        text += region.dezimaltrenner;
        text += bruch;
    }
    return text;
}

double RundeAufStellen(double wert, int stellen) {
    if (!std::isfinite(wert)) {
        return wert;
    }
    stellen = std::clamp(stellen, 0, kHoechstensStellen);
    std::string ganz;
    std::string bruch;
    RundeZiffern(wert, stellen, ganz, bruch);
    std::string text = ganz + "." + bruch;
    double ergebnis = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), ergebnis);
    return std::signbit(wert) ? -ergebnis : ergebnis;
}

void HaengeGanzzahlAn(std::string& ziel, long long wert) {
    char puffer[24];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert).ptr;
    ziel.append(puffer, static_cast<std::size_t>(ende - puffer));
}

std::string GanzzahlAlsText(long long wert) {
    std::string text;
    HaengeGanzzahlAn(text, wert);
    return text;
}

}  // namespace vantor
