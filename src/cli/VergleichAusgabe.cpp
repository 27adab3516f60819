/*
 * Renders a finished comparison as aligned text, CSV or JSON. Each writer builds its whole output
 * in memory, hands it to the consumer in one call and returns the consumer's answer. The text
 * writer measures the columns first and pads the cells afterwards, while the JSON writer keeps the
 * same keys for every offer and puts null where there is no value.
 */
#include "cli/VergleichAusgabe.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/Terminalspalten.h"
#include "rechnung/Szenario.h"
#include "rechnung/VergleichCsv.h"
#include "rechnung/Vergleichstexte.h"

namespace vantor::cli {

namespace {

constexpr const char* kMarke = "*";
constexpr const char* kMarkeErklaert = "* bester Wert der Zeile";

std::string Monat(const Monatsangabe& m) {
    return MonatsangabeAlsText(m.monat, m.jahr);
}

// Drops the blanks that padding and unmarked cells leave at the end of a row, then ends the line.
// A row of blanks alone becomes an empty line.
std::string Zeilenende(std::string zeile) {
    while (!zeile.empty() && zeile.back() == ' ') {
        zeile.pop_back();
    }
    return zeile + '\n';
}

std::string HorizontZeile(const Vergleich& vergleich) {
    return "Horizont H: " + Monat(vergleich.horizont);
}

// k.a and k.b are positions in `angebote`, so the offers must keep the order they had when the
// pairs were formed.
std::string KritischZeile(const Vergleich& vergleich, const KritischerAnschlusszins& k) {
    return vergleich.angebote[k.a].name + " gegen " + vergleich.angebote[k.b].name +
           " (Kosten bis " + Monat(k.bis) + ")";
}

// What was compared, one column per loan, laid out as the figures are.
std::string Eingabentabelle(const Vergleich& vergleich) {
    // The qualifier is needed: inside this namespace the plain name means this function, which
    // hides the type.
    const vantor::Eingabentabelle tabelle = Eingabenliste(vergleich);
    std::size_t kopfbreite = Breite("Eingaben");
    for (const std::string& name : tabelle.zeilen) {
        kopfbreite = std::max(kopfbreite, Breite(name));
    }
    std::vector<std::size_t> breiten;
    // `werte` is indexed by column first and row second, the other way round than the cells in
    // SchreibeVergleichText. Each column must hold a value for every entry of `zeilen`.
    for (std::size_t s = 0; s < tabelle.spalten.size(); ++s) {
        breiten.push_back(Breite(tabelle.spalten[s]));
        for (const std::string& wert : tabelle.werte[s]) {
            breiten.back() = std::max(breiten.back(), Breite(wert));
        }
    }
    std::string zeile;
    Fuelle(zeile, "Eingaben", kopfbreite, false);
    for (std::size_t s = 0; s < tabelle.spalten.size(); ++s) {
        zeile += "  ";
        Fuelle(zeile, tabelle.spalten[s], breiten[s], true);
    }
    std::string text = Zeilenende(std::move(zeile));
    for (std::size_t z = 0; z < tabelle.zeilen.size(); ++z) {
        // The string was moved from at the end of the previous row; clear() brings it back to a
        // known empty state before it is filled again.
        zeile.clear();
        Fuelle(zeile, tabelle.zeilen[z], kopfbreite, false);
        for (std::size_t s = 0; s < tabelle.spalten.size(); ++s) {
            zeile += "  ";
            Fuelle(zeile, tabelle.werte[s][z], breiten[s], true);
        }
        text += Zeilenende(std::move(zeile));
    }
    return text;
}

}  // namespace

// Works in two passes, because a column's width is known only after its name and all its cells
// have been measured. The head with horizon, rates and date comes first, then the table, the
// refusals, the inputs, the critical rates and the closing sentence.
bool SchreibeVergleichText(const Vergleich& vergleich, const Abnehmer& abnehmer) {
    const std::size_t n = vergleich.angebote.size();
    std::size_t kopfbreite = 0;
    for (const Kennzahl kennzahl : kKennzahlen) {
        kopfbreite = std::max(kopfbreite, Breite(KennzahlName(kennzahl)));
    }
    // Each cell is its value and a mark or a blank, so that the numbers of a
    // column stay aligned.
    std::vector<std::vector<std::string>> zellen(kKennzahlen.size(), std::vector<std::string>(n));
    std::vector<std::size_t> breiten(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The extra column is the place of the mark. A name of 6 columns needs 7; if the widest
        // value has 9, its cell has 10 and the column becomes 10 wide.
        breiten[i] = Breite(vergleich.angebote[i].name) + 1;
        for (std::size_t z = 0; z < kKennzahlen.size(); ++z) {
            const Kennzahl kennzahl = kKennzahlen[z];
            zellen[z][i] = KennzahlText(vergleich.angebote[i], kennzahl) +
                           (IstBester(vergleich, kennzahl, i) ? kMarke : " ");
            breiten[i] = std::max(breiten[i], Breite(zellen[z][i]));
        }
    }
    std::string text = HorizontZeile(vergleich) + "\n";
    for (const std::string& zeile : AnschlusszinsZeilen(vergleich)) {
        text += zeile + "\n";
    }
    if (const std::string stand = StandText(vergleich); !stand.empty()) {
        text += stand + "\n";
    }
    text += "\n";
    std::string zeile(kopfbreite, ' ');
    for (std::size_t i = 0; i < n; ++i) {
        zeile += "  ";
        // The blank after the name stands above the marks, so the name ends flush with the last
        // digit of the values instead of with the "*".
        Fuelle(zeile, vergleich.angebote[i].name + " ", breiten[i], true);
    }
    text += Zeilenende(zeile);
    for (std::size_t z = 0; z < kKennzahlen.size(); ++z) {
        zeile.clear();
        Fuelle(zeile, KennzahlName(kKennzahlen[z]), kopfbreite, false);
        for (std::size_t i = 0; i < n; ++i) {
            zeile += "  ";
            Fuelle(zeile, zellen[z][i], breiten[i], true);
        }
        text += Zeilenende(zeile);
    }
    text += "\n" + std::string(kMarkeErklaert) + "\n";
    // A refused offer keeps its column in the table; its reason follows below.
    for (const Angebotszahlen& angebot : vergleich.angebote) {
        if (angebot.abgelehnt) {
            text += angebot.name + " ist abgelehnt: " + angebot.meldung + ".\n";
        }
    }
    text += "\n" + Eingabentabelle(vergleich);
    // Without a pair to compare, the heading is left out along with its lines.
    if (!vergleich.kritisch.empty()) {
        text += "\nKritischer Anschlusszins:\n";
        for (const KritischerAnschlusszins& k : vergleich.kritisch) {
            text += KritischZeile(vergleich, k) + ": " + Urteil(vergleich, k) + "\n";
        }
    }
    text += "\n";
    for (const std::string& hinweis : Vergleichshinweise(vergleich)) {
        text += hinweis + "\n";
    }
    text += Schlusssatz(vergleich) + "\n";
    return abnehmer(text);
}

bool SchreibeVergleichCsv(const Vergleich& vergleich, const Abnehmer& abnehmer) {
    return abnehmer(VergleichAlsCsv(vergleich));
}

bool SchreibeVergleichJson(const Vergleich& vergleich, const Abnehmer& abnehmer) {
    using Json = nlohmann::ordered_json;
    // ordered_json writes keys in the order in which they are inserted, so the order of these
    // statements is the order in the output.
    Json angebote = Json::array();
    for (const Angebotszahlen& a : vergleich.angebote) {
        Json angebot = {{"name", a.name}, {"abgelehnt", a.abgelehnt}};
        // Sets one figure of the current offer, or null when the offer is refused, so that a
        // script finds the key either way and does not take a leftover number for a result.
        const auto zahl = [&](const char* name, auto wert) {
            angebot[name] = a.abgelehnt ? Json(nullptr) : Json(wert);
        };
        zahl("rate_erster_monat", a.rateErsterMonat);
        // Depends on its own optional and not on the refusal alone: an accepted offer without this
        // rate gets null too, as does `schuldenfrei` below.
        angebot["effektivzins_pangv"] =
            a.effektivzinsPangv ? Json(*a.effektivzinsPangv) : Json(nullptr);
        zahl("restschuld", a.restschuld);
        zahl("gezahlt", a.gezahlt);
        zahl("kosten", a.kosten);
        angebot["schuldenfrei"] = a.schuldenfrei ? Json(Monat(*a.schuldenfrei)) : Json(nullptr);
        zahl("zinsen_gesamt", a.zinsenGesamt);
        zahl("gesamtbetrag", a.gesamtbetrag);
        // As a scenario file writes them, so that a script can plan an offer again.
        angebot["eingaben"] = Json::parse(SchreibeDarlehensliste(a.eingaben));
        angebote.push_back(std::move(angebot));
    }
    Json kritisch = Json::array();
    // Pairs name their offers instead of giving positions. The stored rate is divided by 10000.0,
    // a floating divisor that keeps the decimals: 38500 is written as 3.85. A pair without such a
    // rate gets null.
    for (const KritischerAnschlusszins& k : vergleich.kritisch) {
        kritisch.push_back({{"a", vergleich.angebote[k.a].name},
                            {"b", vergleich.angebote[k.b].name},
                            {"bis", Monat(k.bis)},
                            {"anschlusszins",
                             k.anschlusszins ? Json(*k.anschlusszins / 10000.0) : Json(nullptr)}});
    }
    // A braced list made up only of pairs that begin with a string becomes a JSON object. Of
    // several equally cheap offers just the first is named here, and null stands for none.
    const Json json = {
        {"horizont", Monat(vergleich.horizont)},
        {"anschlusszins", vergleich.anschlusszins ? Json(*vergleich.anschlusszins) : Json(nullptr)},
        {"angebote", std::move(angebote)},
        {"kritisch", std::move(kritisch)},
        {"guenstigstes", vergleich.guenstigste.empty()
                             ? Json(nullptr)
                             : Json(vergleich.angebote[vergleich.guenstigste.front()].name)},
    };
    // -1 puts everything on one line and `false` leaves umlauts unescaped. With `replace`, bytes
    // that are not valid UTF-8 turn into U+FFFD, where the default handler would throw and lose
    // the whole output.
    return abnehmer(json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace vantor::cli
