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
        anfang -= text.size();
        text.copy(anfang, text.size());
    };
    *--anfang = static_cast<char>('0' + cent % 10);
    *--anfang = static_cast<char>('0' + (cent / 10) % 10);
    schreibe(dezimal);
    Betrag euro = cent / 100;
    for (int stelle = 0;; ++stelle) {
        if (stelle > 0 && stelle % 3 == 0) {
            schreibe(tausender);
        }
        *--anfang = static_cast<char>('0' + euro % 10);
        euro /= 10;
        if (euro == 0) {
            break;
        }
    }
    ziel.append(anfang, static_cast<std::size_t>(puffer + sizeof puffer - anfang));
}

std::string BetragAlsText(Betrag cent, const Regionaleinstellungen& region) {
    std::string text;
    HaengeBetragAn(text, cent, region);
    return text;
}

}  // namespace vantor
