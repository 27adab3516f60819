/*
 * Renders a purchase plan and a household budget as text blocks or as JSON. Both forms leave out a
 * part that has no data: the text drops the block with its title, the JSON drops the key. Felder
 * builds the one JSON object behind both JSON functions, which differ only in whether it stands
 * alone or is spliced into another object.
 */
#include "cli/VorhabenAusgabe.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "cli/Terminalspalten.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/Vorhabenstexte.h"

namespace vantor::cli {

namespace {

using Json = nlohmann::ordered_json;

// Appends one titled block, with a blank line before it. Without rows nothing is appended, not
// even the title.
void HaengeZeilenAn(std::string& text, std::string_view titel,
                    const std::vector<Vorhabenszeile>& zeilen) {
    if (zeilen.empty()) {
        return;
    }
    // The minimum lets the values of separate blocks start in the same column as long as no label
    // is too long for it.
    std::size_t breite = 27;
    std::size_t wertbreite = 0;
    for (const Vorhabenszeile& z : zeilen) {
        // An item is indented by 2 and needs 1 blank before its value, hence 3; other rows need
        // just the blank. An item label of 30 columns widens the block to 33.
        breite = std::max(breite, Breite(z.bezeichnung) + (z.posten ? 3 : 1));
        wertbreite = std::max(wertbreite, Breite(z.wert));
    }
    text += '\n';
    text += titel;
    text += '\n';
    for (const Vorhabenszeile& z : zeilen) {
        Fuelle(text, (z.posten ? "  " : "") + z.bezeichnung, breite, false);
        Fuelle(text, z.wert, wertbreite, true);
        text += '\n';
    }
}

Json Betragsfeld(const std::optional<Betrag>& wert) {
    return wert ? Json(*wert) : Json(nullptr);
}

// Returns an object with "vorhaben", "haushalt", both or neither; with neither it is an empty
// object, which VorhabenJsonFelder relies on.
Json Felder(const Vorhabensstand& stand) {
    Json felder = Json::object();
    if (stand.kosten) {
        const Kaufkosten& k = *stand.kosten;
        Json posten = Json::array();
        for (const Gebuehrenposten& p : k.posten) {
            posten.push_back(Json{{"name", p.name},
                                  {"kv", p.kv},
                                  {"faktor", p.Faktor()},
                                  {"wert", p.wert},
                                  {"gebuehr", p.gebuehr}});
        }
        // The cast makes the division by kEinProzent a floating one, so a rate between two whole
        // percentages keeps its decimals.
        Json v = {
            {"grunderwerbsteuer_satz", static_cast<double>(k.grunderwerbsteuerSatz) / kEinProzent},
            {"grunderwerbsteuer", k.grunderwerbsteuer},
            {"notar", k.notar},
            {"grundbuch", k.grundbuch},
            {"makler", k.makler},
            {"posten", std::move(posten)},
            {"nebenkosten", k.nebenkosten},
            {"gesamtkosten", k.gesamtkosten},
            {"eigenkapital", k.eigenkapital},
            {"bedarf", k.bedarf},
        };
        // Without loans there is nothing to cover the need with.
        if (stand.deckung) {
            v["auszahlungen"] = stand.deckung->auszahlungen;
            v["deckung"] = stand.deckung->deckung;
            v["beleihungsauslauf"] = stand.deckung->Beleihungsauslauf();
        } else {
            // The keys stay, with null, so that a reader can tell "no loans" from a payout of 0.
            v["auszahlungen"] = nullptr;
            v["deckung"] = nullptr;
            v["beleihungsauslauf"] = nullptr;
        }
        felder["vorhaben"] = std::move(v);
    }
    if (stand.haushalt) {
        const Haushalt& h = *stand.haushalt;
        // The three nulls hold the places of their keys in the output order and are overwritten
        // below when there is a highest burden.
        Json haushalt = {
            {"einnahmen", h.einnahmen},
            {"lebenshaltung", h.lebenshaltung},
            {"ueberschuss", h.ueberschuss},
            {"tragbare_rate", h.tragbareRate},
            {"hoechste_belastung", nullptr},
            {"hoechste_belastung_monat", nullptr},
            {"tragbar", nullptr},
            {"max_darlehen", Betragsfeld(h.maxDarlehen)},
            {"max_kaufpreis", Betragsfeld(h.maxKaufpreis)},
        };
        if (h.hoechsteBelastung) {
            // Months are counted from 0 across the years: 24317 gives 24317 / 12 = 2026 and
            // remainder 5, so month 6 of 2026.
            const int monat = h.hoechsteBelastung->monat;
            haushalt["hoechste_belastung"] = h.hoechsteBelastung->betrag;
            haushalt["hoechste_belastung_monat"] = MonatsangabeAlsText(monat % 12 + 1, monat / 12);
            // Dereferenced without a check of its own: whoever fills Haushalt must set `tragbar`
            // whenever `hoechsteBelastung` is set.
            haushalt["tragbar"] = *h.tragbar;
        }
        felder["haushalt"] = std::move(haushalt);
    }
    return felder;
}

}  // namespace

std::string VorhabenText(const Vorhaben& vorhaben, const Vorhabensstand& stand) {
    std::string text;
    // Every part begins with its own line break, so the text can be put behind other output; it is
    // empty when no part has anything to show.
    HaengeZeilenAn(text, "Vorhaben", Kostenzeilen(vorhaben, stand));
    HaengeZeilenAn(text, "Haushalt", Haushaltszeilen(stand));
    const std::string luecke = Finanzierungsluecke(stand);
    if (!luecke.empty()) {
        text += '\n' + luecke + '\n';
    }
    return text;
}

std::string VorhabenJsonFelder(const Vorhabensstand& stand) {
    // An empty object is "{}", 2 characters, and yields nothing, so that no stray comma is left
    // behind. Otherwise {"haushalt":{…}} becomes ,"haushalt":{…}, which is valid only after at
    // least one other field.
    const std::string objekt = Felder(stand).dump();
    // "{…}" without its braces, after the fields before it.
    return objekt.size() <= 2 ? std::string() : ',' + objekt.substr(1, objekt.size() - 2);
}

std::string VorhabenJsonObjekt(const Vorhabensstand& stand) {
    // Unlike the spliced form, this one is a complete document even without data: "{}" and a line
    // break.
    return Felder(stand).dump() + '\n';
}

}  // namespace vantor::cli
