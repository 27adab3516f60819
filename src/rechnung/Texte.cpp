#include "rechnung/Texte.h"

#include <charconv>

namespace vantor {

void HaengeMonatsTextAn(std::string& ziel, int jahr, int monat, int zeile, Monatsform form,
                        const Regionaleinstellungen& region) {
    const int seitJanuar = monat + zeile - 2;
    HaengeKalendermonatAn(ziel, jahr + seitJanuar / 12, seitJanuar % 12 + 1, form, region);
}

void HaengeKalendermonatAn(std::string& ziel, int kalenderjahr, int kalendermonat, Monatsform form,
                           const Regionaleinstellungen& region) {
    if (form == Monatsform::Lang) {
        ziel += region.langeMonatsnamen[static_cast<std::size_t>(kalendermonat - 1)];
        char jahrText[16];
        jahrText[0] = ' ';
        const char* ende =
            std::to_chars(jahrText + 1, jahrText + sizeof jahrText, kalenderjahr).ptr;
        ziel.append(jahrText, static_cast<std::size_t>(ende - jahrText));
    } else {
        ziel += region.kurzeMonatsnamen[static_cast<std::size_t>(kalendermonat - 1)];
        const int jahrImJahrhundert = kalenderjahr % 100;
        const char jahrText[3] = {' ', static_cast<char>('0' + jahrImJahrhundert / 10),
                                  static_cast<char>('0' + jahrImJahrhundert % 10)};
        ziel.append(jahrText, sizeof jahrText);
    }
}

std::string MonatsText(int jahr, int monat, int zeile, Monatsform form,
                       const Regionaleinstellungen& region) {
    std::string text;
    HaengeMonatsTextAn(text, jahr, monat, zeile, form, region);
    return text;
}

std::string AnzahlText(long long anzahl, std::string_view einzahl, std::string_view mehrzahl) {
    if (anzahl == 0) {
        return {};
    }
    std::string text = std::to_string(anzahl);
    text.push_back(' ');
    text += anzahl == 1 ? einzahl : mehrzahl;
    return text;
}

}  // namespace vantor
