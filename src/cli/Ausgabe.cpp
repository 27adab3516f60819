#include "cli/Ausgabe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace vantor::cli {

namespace {

// Width on a terminal: one column per UTF-8 code point.
std::size_t Breite(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void Fuelle(std::string& ziel, const std::string& text, std::size_t breite, bool rechts) {
    const std::string luecke(breite - std::min(breite, Breite(text)), ' ');
    ziel += rechts ? luecke + text : text + luecke;
}

// A double with a fixed number of decimals, German style: "5,094534".
std::string MitKomma(double wert, int nachkommastellen) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*f", nachkommastellen, wert);
    std::string text(puffer);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// Amounts in euros to two decimals with German separators.
std::string Euro(double euro) {
    return BetragAlsText(EuroAlsBetrag(euro));
}

}  // namespace

std::string AlsText(const Tilgungsplan& plan, double effektivzins) {
    std::array<std::size_t, SpaltenAnzahl> breiten{};
    for (std::size_t s = 0; s < SpaltenAnzahl; ++s) {
        breiten[s] = Breite(Tabellenkopf()[s]);
        for (const Planzeile& zeile : plan.zeilen) {
            breiten[s] = std::max(breiten[s], Breite(zeile[s]));
        }
    }
    auto zeileAlsText = [&](const auto& felder, std::string& ziel) {
        for (std::size_t s = 0; s < SpaltenAnzahl; ++s) {
            if (s > 0) {
                ziel += "  ";
            }
            Fuelle(ziel, felder[s], breiten[s], s != Datum);
        }
        while (!ziel.empty() && ziel.back() == ' ') {
            ziel.pop_back();
        }
        ziel += '\n';
    };

    std::string text;
    zeileAlsText(Tabellenkopf(), text);
    for (const Planzeile& zeile : plan.zeilen) {
        zeileAlsText(zeile, text);
    }

    const std::array<std::array<std::string, 2>, 6> info{{
        {"Effektivzins [%]", MitKomma(effektivzins, 6)},
        {"mtl. Anfangstlg. [Prom.]", MitKomma(plan.anfangstilgungPromille, 6)},
        {"monatl. Anfangstilung [€]", Euro(plan.anfangstilgungBetrag)},
        {"Rückzahlungsdauer", plan.dauer},
        {"Rückzahlungssumme [€]", Euro(plan.rueckzahlungssumme)},
        {"Zinssumme [€]", Euro(plan.zinssumme)},
    }};
    text += '\n';
    for (const auto& [bezeichnung, wert] : info) {
        Fuelle(text, bezeichnung, 27, false);
        text += wert + '\n';
    }
    return text;
}

std::string AlsJson(const Tilgungsplan& plan, const TZeilenliste& zeilen, double effektivzins) {
    nlohmann::ordered_json json;
    json["abgelehnt"] = plan.abgelehnt;
    if (plan.abgelehnt) {
        json["meldung"] = kMeldungAbgelehnt;
        json["effektivzins"] = effektivzins;
        return json.dump() + '\n';
    }
    json["effektivzins"] = effektivzins;
    json["anfangstilgung_promille"] = plan.anfangstilgungPromille;
    json["anfangstilgung_betrag"] = plan.anfangstilgungBetrag;
    json["dauer"] = plan.dauer;
    json["rueckzahlungssumme"] = plan.rueckzahlungssumme;
    json["zinssumme"] = plan.zinssumme;
    json["restschuld"] = plan.restschuld;
    auto& zeilenJson = json["zeilen"] = nlohmann::ordered_json::array();
    for (int i = 0; i < zeilen.Count(); ++i) {
        const TZeile& zeile = zeilen[i];
        zeilenJson.push_back({
            {"bezeichnung", zeile.Bezeichnung},
            {"saldo", zeile.Saldo},
            {"rueckzahlung", zeile.Rueckzahlung},
            {"zinssumme", zeile.Zinssumme},
            {"zinsen", zeile.Zinsen},
            {"texte", plan.zeilen[static_cast<std::size_t>(i)]},
        });
    }
    return json.dump() + '\n';
}

}  // namespace vantor::cli
