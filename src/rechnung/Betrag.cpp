#include "rechnung/Betrag.h"

#include <cmath>

#include "rechnung/Erweitert.h"

namespace vantor {

Betrag EuroAlsBetrag(double euro) {
    const Erweitert cent = static_cast<Erweitert>(euro) * 100.0L;
    if (!(cent > 0.0L)) {
        return 0;
    }
    return static_cast<Betrag>(RundeGerade(cent));
}

double BetragAlsEuro(Betrag cent) {
    return static_cast<double>(static_cast<Erweitert>(cent) / 100.0L);
}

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

}  // namespace

void HaengeBetragAn(std::string& ziel, Betrag cent, const Regionaleinstellungen& region) {
    // Formatting the integer cent count is exact for every amount, unlike a
    // round trip through a floating-point euro value. The text is built
    // backwards in a buffer and appended at once: this runs four times for
    // every month of a plan.
    const std::string& tausender = region.tausendertrenner;
    const std::string& dezimal = region.dezimaltrenner;
    if (tausender.size() > 8 || dezimal.size() > 8) {
        HaengeZeichenweiseAn(ziel, cent, tausender, dezimal);  // would not fit the buffer
        return;
    }
    char puffer[128];
    char* anfang = puffer + sizeof puffer;
    auto schreibe = [&anfang](const std::string& text) {
        for (std::size_t i = text.size(); i > 0; --i) {
            *--anfang = text[i - 1];
        }
    };
    auto ziffer = [&anfang](unsigned wert) { *--anfang = static_cast<char>('0' + wert); };
    const auto cents = static_cast<unsigned>(cent % 100);
    ziffer(cents % 10);
    ziffer(cents / 10);
    schreibe(dezimal);
    Betrag euro = cent / 100;
    while (euro >= 1000) {
        const auto gruppe = static_cast<unsigned>(euro % 1000);
        euro /= 1000;
        ziffer(gruppe % 10);
        ziffer(gruppe / 10 % 10);
        ziffer(gruppe / 100);
        schreibe(tausender);
    }
    auto rest = static_cast<unsigned>(euro);
    do {
        ziffer(rest % 10);
        rest /= 10;
    } while (rest != 0);
    ziel.append(anfang, static_cast<std::size_t>(puffer + sizeof puffer - anfang));
}

std::string BetragAlsText(Betrag cent, const Regionaleinstellungen& region) {
    std::string text;
    HaengeBetragAn(text, cent, region);
    return text;
}

}  // namespace vantor
