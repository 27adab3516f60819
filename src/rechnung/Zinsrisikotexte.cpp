/*
 * Turns the computed rows of the Zinsrisiko into display text without calculating any scenario
 * itself. Zinsrisikozelle picks the text by column index, which has to follow the order of
 * kZinsrisikospalten; the other functions give the Tragbar cell and the lines around the table.
 */
#include "rechnung/Zinsrisikotexte.h"

#include "rechnung/Forward.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/Zahlformat.h"

namespace vantor {

std::string Zinsrisikozelle(const Zinsrisikozeile& zeile, std::size_t spalte,
                            const Regionaleinstellungen& region) {
    switch (spalte) {
        case 0:
            // A default scenario is named by its shift, any other by its rate; a row with neither
            // gets an empty cell.
            if (zeile.aufschlag) {
                return "Sollzins +" + std::to_string(*zeile.aufschlag);
            }
            return zeile.anschlusszins ? ZinsText(*zeile.anschlusszins) + " %" : std::string();
        case 1:
            return zeile.anschlusszins ? ZinsText(*zeile.anschlusszins) : "je Darlehen";
        case 2:
            return BetragAlsText(zeile.anschlussrate, region);
        case 3:
            if (!zeile.schuldenfrei) {
                return "> 100 Jahre";
            }
            // Month numbers count from 0 within a year: 24660 gives month 0 + 1 and year 2055.
            return MonatsangabeAlsText(*zeile.schuldenfrei % 12 + 1, *zeile.schuldenfrei / 12);
        case 4:
            return BetragAlsText(zeile.zinsenDanach, region);
        case 5:
            return BetragAlsText(zeile.hoechsteBelastung.betrag, region);
        default:
            return {};
    }
}

std::string Tragbarkeitszelle(const Zinsrisikozeile& zeile, Vorzeichenbetrag tragbareRate,
                              const Regionaleinstellungen& region) {
    // Compared as signed amounts, because tragbareRate may be negative. 173456 against 150000
    // cents leaves 23456, shown as "nein, 234,56 € darüber"; an equal amount is still "ja".
    const auto hoechste = static_cast<Vorzeichenbetrag>(zeile.hoechsteBelastung.betrag);
    if (hoechste <= tragbareRate) {
        return "ja";
    }
    return "nein, " + VorzeichenbetragAlsText(hoechste - tragbareRate, region) + " € darüber";
}

std::string TragbareRateText(Vorzeichenbetrag tragbareRate, const Regionaleinstellungen& region) {
    return "Tragbare Rate: " + VorzeichenbetragAlsText(tragbareRate, region) + " €";
}

std::string Zinsrisikotitel(const Anschlussregel& regel) {
    std::string text = "Zinsrisiko nach der Zinsbindung, Rate danach: ";
    switch (regel.art) {
        case Anschlussregelart::Tilgung:
            return text + "Tilgungssatz behalten";
        case Anschlussregelart::Rate:
            return text + "Rate behalten";
        case Anschlussregelart::Laufzeit:
            break;
    }
    return text + "getilgt " + std::to_string(regel.jahre) + " Jahre nach dem ersten Monat";
}

}  // namespace vantor
