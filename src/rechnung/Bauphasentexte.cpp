/*
 * Builds the plain-text view of a Bauphase, from single table cells up to the finished block.
 * BauphaseAlsText first gathers the header, one row per month and the sums as strings, because the
 * column widths are known only once the longest cell of each column is. A second pass then pads
 * the rows to those widths and joins them under the title. Widths are counted in characters, so
 * that "€" in the headings does not shift the columns.
 */
#include "rechnung/Bauphasentexte.h"

#include <algorithm>
#include <vector>

#include "rechnung/Monatsangabe.h"
#include "rechnung/Tagesangabe.h"
#include "rechnung/Zahlformat.h"

namespace vantor {

namespace {

// Characters, not bytes: "€" takes one column.
std::size_t Zeichen(std::string_view text) {
    // A UTF-8 continuation byte has the bit pattern 10xxxxxx; counting the other bytes gives the
    // characters. "€" is three bytes, two of them continuations, and counts as 1.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

void Fuelle(std::string& ziel, std::string_view text, std::size_t breite, bool rechts) {
    // The sizes are unsigned, so the comparison has to come before the subtraction: a text wider
    // than the column would otherwise wrap round to a huge gap.
    const std::size_t luecke = breite > Zeichen(text) ? breite - Zeichen(text) : 0;
    if (rechts) {
        ziel.append(luecke, ' ');
    }
    ziel += text;
    if (!rechts) {
        ziel.append(luecke, ' ');
    }
}

}  // namespace

std::string Bauphasenzelle(const Bauphasenmonat& monat, std::size_t spalte,
                           const Regionaleinstellungen& region) {
    // The indexes follow kBauphasenspalten. Whatever is above 3 takes the default branch, so a
    // further column needs its own case here.
    switch (spalte) {
        case 0:
            // The month is a running number, year × 12 + month − 1: 24314 gives 24314 % 12 + 1 = 3
            // and 24314 / 12 = 2026.
            return MonatsangabeAlsText(monat.monat % 12 + 1, monat.monat / 12);
        case 1:
            return BetragAlsText(monat.auszahlung, region);
        case 2:
            return BetragAlsText(monat.ausgezahlt, region);
        case 3:
            return BetragAlsText(monat.bauzeitzinsen, region);
        default:
            return BetragAlsText(monat.bereitstellungszinsen, region);
    }
}

std::string Bauphasentitel(const Eingaben& e) {
    std::string titel = "Bauphase";
    if (e.zusage) {
        titel += ": Zusage am " + TagesangabeAlsText(*e.zusage);
    }
    const std::size_t anzahl = e.auszahlungen.size();
    // Only exactly 1 takes the singular; 0 reads "0 Auszahlungen".
    titel += ", " + std::to_string(anzahl) + (anzahl == 1 ? " Auszahlung" : " Auszahlungen");
    titel += ", bereitstellungszinsfrei " + std::to_string(e.bereitstellungszinsfrei) +
             (e.bereitstellungszinsfrei == 1 ? " Monat" : " Monate") + ", Bereitstellungszins " +
             BereitstellungszinsText(e.bereitstellungszins) + " % im Monat";
    return titel;
}

std::string BauphaseAlsText(const Bauphase& phase, const Eingaben& eingaben) {
    if (phase.Leer()) {
        return {};
    }
    std::vector<std::array<std::string, kBauphasenspalten.size()>> zeilen;
    std::array<std::string, kBauphasenspalten.size()> kopf;
    for (std::size_t s = 0; s < kopf.size(); ++s) {
        kopf[s] = kBauphasenspalten[s];
    }
    zeilen.push_back(kopf);
    for (const Bauphasenmonat& monat : phase.monate) {
        auto& zeile = zeilen.emplace_back();
        for (std::size_t s = 0; s < zeile.size(); ++s) {
            zeile[s] = Bauphasenzelle(monat, s);
        }
    }
    zeilen.push_back({"Summe", "", "", BetragAlsText(phase.bauzeitzinsen),
                      BetragAlsText(phase.bereitstellungszinsen)});
    // Starts at zero for every column, as the loop below only ever raises a width.
    std::array<std::size_t, kBauphasenspalten.size()> breiten{};
    for (const auto& zeile : zeilen) {
        for (std::size_t s = 0; s < zeile.size(); ++s) {
            breiten[s] = std::max(breiten[s], Zeichen(zeile[s]));
        }
    }
    std::string text = "\n" + Bauphasentitel(eingaben) + "\n";
    for (const auto& zeile : zeilen) {
        std::string linie;
        for (std::size_t s = 0; s < zeile.size(); ++s) {
            if (s > 0) {
                linie += "  ";
            }
            Fuelle(linie, zeile[s], breiten[s], s > 0);
        }
        while (!linie.empty() && linie.back() == ' ') {
            linie.pop_back();
        }
        text += linie + '\n';
    }
    text += kBauphaseOhnePAngV;
    text += '\n';
    return text;
}

}  // namespace vantor
