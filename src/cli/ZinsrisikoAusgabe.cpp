/*
 * Writes Zinsrisiko tables that are already worked out, either as aligned columns appended to a
 * text or as a JSON array. The text path goes through each table twice: it first measures the
 * header and cells of every column, then writes the lines padded to those widths. The lambdas
 * `kopf` and `zelle` serve both passes, so what is measured is also what is written. The JSON path
 * takes the rows' raw figures instead of the cell texts and does not know the tragbare Rate.
 */
#include "cli/ZinsrisikoAusgabe.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "cli/Terminalspalten.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/Zinsrisiko.h"
#include "rechnung/Zinsrisikotexte.h"

namespace vantor::cli {

namespace {

// Padding leaves spaces after a left-aligned last cell; they go before the line ends. The loop
// stops at an earlier newline, so it cannot reach into the line above.
void Zeilenende(std::string& text) {
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    text += '\n';
}

}  // namespace

void HaengeZinsrisikoTextAn(std::string& text, const std::vector<Zinsrisikotabelle>& tabellen,
                            std::optional<Vorzeichenbetrag> tragbareRate) {
    if (tabellen.empty()) {
        text += "\nZinsrisiko: kein Darlehen hat eine Zinsbindung\n";
        return;
    }
    // One title stands above all tables, with the first table's regel; front() is valid because an
    // empty list has already returned.
    text += '\n' + Zinsrisikotitel(tabellen.front().regel) + '\n';
    if (tragbareRate) {
        text += TragbareRateText(*tragbareRate) + '\n';
    }
    // The index just past kZinsrisikospalten stands for the verdict column. It is only reached
    // when tragbareRate is set, which is what lets `zelle` dereference it.
    const std::size_t spalten = kZinsrisikospalten.size() + (tragbareRate ? 1 : 0);
    const auto kopf = [&](std::size_t s) {
        return s < kZinsrisikospalten.size() ? std::string(kZinsrisikospalten[s])
                                             : std::string(kZinsrisikoTragbarSpalte);
    };
    const auto zelle = [&](const Zinsrisikozeile& zeile, std::size_t s) {
        return s < kZinsrisikospalten.size() ? Zinsrisikozelle(zeile, s)
                                             : Tragbarkeitszelle(zeile, *tragbareRate);
    };
    for (const Zinsrisikotabelle& tabelle : tabellen) {
        // Widths are measured anew for each table, so a long cell in one does not widen the
        // others.
        std::vector<std::size_t> breiten(spalten);
        for (std::size_t s = 0; s < spalten; ++s) {
            breiten[s] = Breite(kopf(s));
            for (const Zinsrisikozeile& zeile : tabelle.zeilen) {
                breiten[s] = std::max(breiten[s], Breite(zelle(zeile, s)));
            }
        }
        text += '\n' + tabelle.name + '\n';
        for (std::size_t s = 0; s < spalten; ++s) {
            text += s > 0 ? "  " : "";
            // The verdict is text, left-aligned like the scenario's name.
            Fuelle(text, kopf(s), breiten[s], s > 0 && s < kZinsrisikospalten.size());
        }
        Zeilenende(text);
        for (const Zinsrisikozeile& zeile : tabelle.zeilen) {
            for (std::size_t s = 0; s < spalten; ++s) {
                text += s > 0 ? "  " : "";
                // Same width and alignment flag as the header's, or the values would not stand
                // under their headings.
                Fuelle(text, zelle(zeile, s), breiten[s], s > 0 && s < kZinsrisikospalten.size());
            }
            Zeilenende(text);
        }
    }
}

// ordered_json keeps the keys in the order written here; a value a row lacks becomes null, so
// every row has the same keys.
std::string ZinsrisikoJson(const std::vector<Zinsrisikotabelle>& tabellen) {
    using Json = nlohmann::ordered_json;
    Json liste = Json::array();
    for (const Zinsrisikotabelle& tabelle : tabellen) {
        Json zeilen = Json::array();
        for (const Zinsrisikozeile& z : tabelle.zeilen) {
            // schuldenfrei counts months with January as 0: 24315 gives 24315 % 12 + 1 = 4 and
            // 24315 / 12 = 2026, so "04.2026".
            zeilen.push_back(Json{
                {"aufschlag", z.aufschlag ? Json(*z.aufschlag) : Json(nullptr)},
                {"anschlusszins", z.anschlusszins ? Json(*z.anschlusszins) : Json(nullptr)},
                {"anschlussrate", z.anschlussrate},
                {"schuldenfrei", z.schuldenfrei ? Json(MonatsangabeAlsText(*z.schuldenfrei % 12 + 1,
                                                                           *z.schuldenfrei / 12))
                                                : Json(nullptr)},
                {"zinsen_danach", z.zinsenDanach},
                {"hoechste_belastung", z.hoechsteBelastung.betrag},
            });
        }
        liste.push_back(Json{{"darlehen", tabelle.name},
                             {"regel", AnschlussregelText(tabelle.regel)},
                             {"zeilen", std::move(zeilen)}});
    }
    // dump() throws on text that is not valid UTF-8, so the tables' names must be UTF-8.
    return liste.dump();
}

}  // namespace vantor::cli
