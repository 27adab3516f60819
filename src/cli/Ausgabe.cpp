#include "cli/Ausgabe.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "cli/Json.h"
#include "rechnung/Anhaengen.h"
#include "rechnung/Stueckweise.h"
#include "rechnung/Texte.h"
#include "rechnung/Zahlformat.h"

namespace vantor::cli {

namespace {

// Width on a terminal: one column per UTF-8 code point.
std::size_t Breite(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void Fuelle(std::string& ziel, std::string_view text, std::size_t breite, bool rechts) {
    const std::size_t luecke = breite - std::min(breite, Breite(text));
    if (rechts) {
        ziel.append(luecke, ' ');
    }
    ziel += text;
    if (!rechts) {
        ziel.append(luecke, ' ');
    }
}

void EntferneLeerzeichenAmEnde(std::string& text) {
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
}

void HaengeTabelleAn(Stueckweise& ausgabe, const Tabellenansicht& tabelle) {
    std::vector<std::size_t> breiten(static_cast<std::size_t>(tabelle.Spalten()));
    std::string zelle;
    for (int s = 0; s < tabelle.Spalten(); ++s) {
        std::size_t& breite = breiten[static_cast<std::size_t>(s)];
        breite = std::max(Breite(tabelle.Kopf(s)), Breite(tabelle.GroessterText(s)));
        if (tabelle.Art() == Ansicht::Monate && s == 0) {
            for (int z = 0; z < tabelle.Zeilen(); ++z) {
                zelle.clear();
                tabelle.HaengeZelleAn(zelle, z, s);
                breite = std::max(breite, Breite(zelle));
            }
        }
    }
    std::string& text = ausgabe.Text();
    for (int s = 0; s < tabelle.Spalten(); ++s) {
        if (s > 0) {
            text += "  ";
        }
        Fuelle(text, tabelle.Kopf(s), breiten[static_cast<std::size_t>(s)],
               !tabelle.Linksbuendig(s));
    }
    EntferneLeerzeichenAmEnde(text);
    text += '\n';
    for (int z = 0; z < tabelle.Zeilen() && ausgabe.Weiter(); ++z) {
        for (int s = 0; s < tabelle.Spalten(); ++s) {
            if (s > 0) {
                text += "  ";
            }
            zelle.clear();
            tabelle.HaengeZelleAn(zelle, z, s);
            Fuelle(text, zelle, breiten[static_cast<std::size_t>(s)], !tabelle.Linksbuendig(s));
        }
        EntferneLeerzeichenAmEnde(text);
        text += '\n';
    }
}

void HaengeJsonTextAn(std::string& ziel, std::string_view text) {
    HaengeGeschriebenAn(ziel, JsonTextPlatz(text.size()),
                        [text](char* platz) { return SchreibeJsonText(platz, text); });
}

// Doubles in the shortest text that reads back as the same double.
void HaengeJsonZahlAn(std::string& ziel, double wert) {
    ziel += nlohmann::json(wert).dump();
}

class JsonObjekt {
  public:
    explicit JsonObjekt(std::string& ziel) : ziel_(ziel) { ziel_ += '{'; }
    ~JsonObjekt() { ziel_ += '}'; }
    JsonObjekt(const JsonObjekt&) = delete;
    JsonObjekt& operator=(const JsonObjekt&) = delete;

    std::string& Feld(std::string_view name) {
        if (!erstes_) {
            ziel_ += ',';
        }
        erstes_ = false;
        ziel_ += '"';
        ziel_ += name;
        ziel_ += "\":";
        return ziel_;
    }
    // Every cent count of a plan stays below 2^53, well inside a long long.
    void Ganzzahl(std::string_view name, std::uint64_t wert) {
        HaengeGanzzahlAn(Feld(name), static_cast<long long>(wert));
    }
    void Ganzzahl(std::string_view name, std::int64_t wert) { HaengeGanzzahlAn(Feld(name), wert); }
    void Ganzzahl(std::string_view name, int wert) { HaengeGanzzahlAn(Feld(name), wert); }
    void Zahl(std::string_view name, double wert) { HaengeJsonZahlAn(Feld(name), wert); }
    void Text(std::string_view name, std::string_view wert) { HaengeJsonTextAn(Feld(name), wert); }
    void Wahrheit(std::string_view name, bool wert) { Feld(name) += wert ? "true" : "false"; }

  private:
    std::string& ziel_;
    bool erstes_ = true;
};

void HaengeZinsbindungAn(std::string& ziel, const std::optional<Zinsbindungsergebnis>& zb) {
    if (!zb) {
        ziel += "null";
        return;
    }
    JsonObjekt objekt(ziel);
    objekt.Ganzzahl("monate", zb->monate);
    objekt.Ganzzahl("raten", zb->raten);
    objekt.Ganzzahl("restschuld", zb->restschuld);
    objekt.Ganzzahl("zinsen", zb->zinsen);
    objekt.Ganzzahl("tilgung", zb->tilgung);
    objekt.Ganzzahl("rueckzahlung", zb->rueckzahlung);
}

void HaengeJahreAn(std::string& ziel, const Tilgungsplan& plan) {
    ziel += '[';
    for (std::size_t i = 0; i < plan.jahre.size(); ++i) {
        if (i > 0) {
            ziel += ',';
        }
        const Jahreszeile& jahr = plan.jahre[i];
        JsonObjekt objekt(ziel);
        objekt.Ganzzahl("jahr", jahr.jahr);
        objekt.Ganzzahl("rueckzahlung", jahr.rueckzahlung);
        objekt.Ganzzahl("sondertilgung", jahr.sondertilgung);
        objekt.Ganzzahl("zinsen", jahr.zinsen);
        objekt.Ganzzahl("saldo", jahr.saldo);
        objekt.Ganzzahl("tilgung", jahr.tilgung);
    }
    ziel += ']';
}

// The rows are most of the output, so each is written in one go into room
// made for it, without the bookkeeping of JsonObjekt.
void HaengeZeilenAn(Stueckweise& ausgabe, const Tilgungsplan& plan) {
    const auto& region = Regionaleinstellungen::Deutsch();
    const auto texte = Tabellenansicht::SechsSpalten(plan, region);
    std::string zelle(texte.ZellenPlatz(), '\0');  // dates of either form fit too
    const auto Text = [&zelle](const char* ende) {
        return std::string_view(zelle.data(), static_cast<std::size_t>(ende - zelle.data()));
    };
    constexpr std::size_t kNamenUndZeichen = 128;  // field names, brackets and commas
    const std::size_t zeilenPlatz =
        kNamenUndZeichen + 5 * kGanzzahlPlatz +
        static_cast<std::size_t>(1 + texte.Spalten()) * JsonTextPlatz(zelle.size());
    std::string& ziel = ausgabe.Text();
    ziel += '[';
    for (int z = 0; z < plan.Monate() && ausgabe.Weiter(); ++z) {
        const TZeile& zeile = plan.zeilen[z];
        HaengeGeschriebenAn(ziel, zeilenPlatz, [&](char* p) {
            if (z > 0) {
                *p++ = ',';
            }
            p = SchreibeWoertlich(p, "{\"bezeichnung\":");
            p = SchreibeJsonText(
                p, Text(SchreibeKalendermonat(zelle.data(), zeile.Kalenderjahr, zeile.Kalendermonat,
                                              Monatsform::Kurz, region)));
            p = SchreibeWoertlich(p, ",\"saldo\":");
            p = SchreibeGanzzahl(p, zeile.Saldo);
            p = SchreibeWoertlich(p, ",\"rueckzahlung\":");
            p = SchreibeGanzzahl(p, zeile.Rueckzahlung);
            p = SchreibeWoertlich(p, ",\"zinssumme\":");
            p = SchreibeGanzzahl(p, zeile.Zinssumme);
            p = SchreibeWoertlich(p, ",\"zinsen\":");
            p = SchreibeGanzzahl(p, zeile.Zinsen);
            p = SchreibeWoertlich(p, ",\"sondertilgung\":");
            p = SchreibeGanzzahl(p, zeile.Sondertilgung);
            p = SchreibeWoertlich(p, ",\"texte\":[");
            for (int s = 0; s < texte.Spalten(); ++s) {
                if (s > 0) {
                    *p++ = ',';
                }
                p = SchreibeJsonText(p, Text(texte.SchreibeZelle(zelle.data(), z, s)));
            }
            p = SchreibeWoertlich(p, "]}");
            return p;
        });
    }
    ziel += ']';
}

// The figures borrowers quote, in a block of their own below the info box,
// whose lines keep their alignment.
void HaengeKennzahlenAn(std::string& text, const Tilgungsplan& plan, std::size_t breite) {
    const std::string schuldenfrei = Schuldenfrei(plan);
    const std::array<std::array<std::string, 2>, 2> zahlen{{
        {"Schuldenfrei im", schuldenfrei.empty() ? "> 100 Jahre" : schuldenfrei},
        {"Anfängliche Tilgung [% p.a.]", DezimalAlsText(plan.AnfangstilgungProzent(), 2)},
    }};
    for (const auto& [bezeichnung, wert] : zahlen) {
        breite = std::max(breite, Breite(bezeichnung) + 1);
    }
    text += '\n';
    for (const auto& [bezeichnung, wert] : zahlen) {
        Fuelle(text, bezeichnung, breite, false);
        text += wert;
        text += '\n';
    }
}

}  // namespace

bool SchreibeText(const Tilgungsplan& plan, const Eingaben& eingaben, double effektivzins,
                  Ansicht ansicht, const Abnehmer& abnehmer) {
    Stueckweise ausgabe(abnehmer);
    HaengeTabelleAn(ausgabe, Tabellenansicht(plan, ansicht));

    const auto& region = Regionaleinstellungen::Deutsch();
    std::vector<std::array<std::string, 2>> info{
        {"Effektivzins [%]", DezimalAlsText(effektivzins, 6)},
        {"mtl. Anfangstlg. [Prom.]", DezimalAlsText(plan.anfangstilgungPromille, 6)},
        {"monatl. Anfangstilung [€]", BetragAlsText(plan.anfangstilgung, region)},
        {"Rückzahlungsdauer", Dauer(plan)},
        {"Rückzahlungssumme [€]", BetragAlsText(plan.rueckzahlungssumme, region)},
        {"Zinssumme [€]", BetragAlsText(plan.zinssumme, region)},
    };
    if (eingaben.tilgungssatz || eingaben.laufzeitJahre) {
        info.insert(info.begin(),
                    {"monatl. Rückzahlung [€]", BetragAlsText(plan.rueckzahlungMonatlich, region)});
    }
    if (plan.zinsbindung) {
        const Zinsbindungsergebnis& zb = *plan.zinsbindung;
        info.push_back({"Restschuld nach Zinsbindung [€]", BetragAlsText(zb.restschuld, region)});
        info.push_back({"Zinsen in der Zinsbindung [€]", BetragAlsText(zb.zinsen, region)});
        info.push_back({"Tilgung in der Zinsbindung [€]", BetragAlsText(zb.tilgung, region)});
        info.push_back({"Raten in der Zinsbindung", GanzzahlAlsText(zb.raten)});
    }
    std::size_t breite = 27;
    for (const auto& [bezeichnung, wert] : info) {
        breite = std::max(breite, Breite(bezeichnung) + 1);
    }
    std::string& text = ausgabe.Text();
    text += '\n';
    for (const auto& [bezeichnung, wert] : info) {
        Fuelle(text, bezeichnung, breite, false);
        text += wert;
        text += '\n';
    }
    HaengeKennzahlenAn(text, plan, breite);
    return ausgabe.Ende();
}

bool SchreibeJson(const Tilgungsplan& plan, double effektivzins, const Abnehmer& abnehmer) {
    Stueckweise ausgabe(abnehmer);
    std::string& json = ausgabe.Text();
    {
        JsonObjekt objekt(json);
        objekt.Wahrheit("abgelehnt", plan.abgelehnt());
        if (plan.abgelehnt()) {
            objekt.Text("meldung", Meldung(plan));
            objekt.Zahl("effektivzins", effektivzins);
            if (plan.mindestrate > 0) {
                objekt.Ganzzahl("mindestrate", plan.mindestrate);
            }
        } else {
            objekt.Zahl("effektivzins", effektivzins);
            objekt.Zahl("anfangstilgung_promille", plan.anfangstilgungPromille);
            objekt.Zahl("anfangstilgung_betrag", BetragAlsEuro(plan.anfangstilgung));
            objekt.Zahl("anfangstilgung_prozent", plan.AnfangstilgungProzent());
            objekt.Text("dauer", Dauer(plan));
            if (const std::string schuldenfrei = Schuldenfrei(plan); !schuldenfrei.empty()) {
                objekt.Text("schuldenfrei", schuldenfrei);
            } else {
                objekt.Feld("schuldenfrei") += "null";
            }
            objekt.Zahl("rueckzahlungssumme", BetragAlsEuro(plan.rueckzahlungssumme));
            objekt.Zahl("zinssumme", BetragAlsEuro(plan.zinssumme));
            objekt.Ganzzahl("restschuld", plan.restschuld);
            objekt.Ganzzahl("rueckzahlung_monatlich", plan.rueckzahlungMonatlich);
            HaengeZinsbindungAn(objekt.Feld("zinsbindung"), plan.zinsbindung);
            HaengeJahreAn(objekt.Feld("jahre"), plan);
            objekt.Feld("zeilen");
            HaengeZeilenAn(ausgabe, plan);
        }
    }
    json += '\n';
    return ausgabe.Ende();
}

}  // namespace vantor::cli
