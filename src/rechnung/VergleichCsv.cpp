/*
 * Turns a finished comparison into a single CSV text, one column per offer in the order of
 * `angebote`. Blank lines part its blocks: the key figures with their winners, the loans' inputs,
 * the critical rates where there are any, and closing remarks. Every row with content is built as
 * a list of raw fields and passes through one helper that quotes, separates and ends it, so
 * callers must not escape anything themselves.
 */
#include "rechnung/VergleichCsv.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rechnung/Monatsangabe.h"
#include "rechnung/Vergleichstexte.h"

namespace vantor {

namespace {

std::string Monat(const Monatsangabe& m) {
    return MonatsangabeAlsText(m.monat, m.jahr);
}

// A field holding the separator, a quote or a line break is wrapped in quotes and its inner quotes
// doubled, so a;"b" becomes "a;""b""". Others stay as they are.
std::string CsvFeld(std::string_view feld) {
    if (feld.find_first_of(";\"\r\n") == std::string_view::npos) {
        return std::string(feld);
    }
    std::string text = "\"";
    for (const char c : feld) {
        if (c == '"') {
            text += '"';
        }
        text += c;
    }
    return text + '"';
}

std::string CsvZeile(const std::vector<std::string>& felder) {
    std::string zeile;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (i > 0) {
            zeile += ';';
        }
        zeile += CsvFeld(felder[i]);
    }
    return zeile + '\n';
}

}  // namespace

std::string VergleichAlsCsv(const Vergleich& vergleich) {
    const std::size_t n = vergleich.angebote.size();
    // The byte-order mark tells spreadsheets the text is UTF-8 ("ü", "€").
    std::string text = "\xEF\xBB\xBF";
    // `felder` is reused for row after row; each assign(1, …) below drops the previous row and
    // sets the new label.
    std::vector<std::string> felder{"Kennzahl"};
    for (const Angebotszahlen& angebot : vergleich.angebote) {
        felder.push_back(angebot.name);
    }
    felder.emplace_back("Bester Wert");
    text += CsvZeile(felder);
    felder.assign(1, "Horizont H");
    // Fills all offer columns and the last one with the same month, then empties the last: two
    // offers give four fields, the fourth blank under "Bester Wert".
    felder.resize(n + 2, Monat(vergleich.horizont));
    felder.back().clear();
    text += CsvZeile(felder);
    if (vergleich.hatAnschlusszins()) {
        felder.assign(1, "Anschlusszins");
        for (const Angebotszahlen& angebot : vergleich.angebote) {
            felder.push_back(angebot.anschlusszins.empty() ? "keine Zinsbindung"
                                                           : angebot.anschlusszins);
        }
        // An empty last field keeps this row as wide as the header.
        felder.emplace_back();
        text += CsvZeile(felder);
    }
    for (const Kennzahl kennzahl : kKennzahlen) {
        felder.assign(1, std::string(KennzahlName(kennzahl)));
        // Tied offers are all named; the list stays empty for Gezahlt, which IstBester never
        // ranks.
        std::vector<std::size_t> beste;
        for (std::size_t i = 0; i < n; ++i) {
            felder.push_back(KennzahlText(vergleich.angebote[i], kennzahl));
            if (IstBester(vergleich, kennzahl, i)) {
                beste.push_back(i);
            }
        }
        std::string namen;
        for (const std::size_t i : beste) {
            namen += (namen.empty() ? "" : ", ") + vergleich.angebote[i].name;
        }
        felder.push_back(namen);
        text += CsvZeile(felder);
    }
    text += '\n';
    const Eingabentabelle eingaben = Eingabenliste(vergleich);
    felder.assign(1, "Eingabe");
    felder.insert(felder.end(), eingaben.spalten.begin(), eingaben.spalten.end());
    text += CsvZeile(felder);
    for (std::size_t z = 0; z < eingaben.zeilen.size(); ++z) {
        felder.assign(1, eingaben.zeilen[z]);
        for (const std::vector<std::string>& spalte : eingaben.werte) {
            // Relies on every column holding a value for each row label, as the index is not
            // checked.
            felder.push_back(spalte[z]);
        }
        text += CsvZeile(felder);
    }
    if (!vergleich.kritisch.empty()) {
        text += '\n';
        text +=
            CsvZeile({"Angebot", "gegen", "Kosten bis", "Kritischer Anschlusszins [%]", "Urteil"});
        for (const KritischerAnschlusszins& k : vergleich.kritisch) {
            // `a` and `b` are positions in `angebote`. Without a threshold the rate field stays
            // empty, whereas a threshold of 0 is still written.
            text += CsvZeile(
                {vergleich.angebote[k.a].name, vergleich.angebote[k.b].name, Monat(k.bis),
                 k.anschlusszins ? AnschlusszinsText(*k.anschlusszins) : "", Urteil(vergleich, k)});
        }
    }
    text += '\n';
    std::vector<std::string> zeilen = Vergleichshinweise(vergleich);
    for (std::string zeile :
         {Schlusssatz(vergleich), GemeinsamerAnschlusszinsText(vergleich), StandText(vergleich)}) {
        zeilen.push_back(std::move(zeile));
    }
    for (const std::string& zeile : zeilen) {
        // Texts that do not apply come back empty and would otherwise leave blank rows.
        if (!zeile.empty()) {
            text += CsvZeile({zeile});
        }
    }
    return text;
}

}  // namespace vantor
