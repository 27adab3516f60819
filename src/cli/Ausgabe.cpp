#include "cli/Ausgabe.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "cli/Json.h"
#include "cli/Terminalspalten.h"
#include "rechnung/Anhaengen.h"
#include "rechnung/Ergebnisse.h"
#include "rechnung/Gesamtergebnisse.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/Stueckweise.h"
#include "rechnung/Texte.h"
#include "rechnung/Zahlformat.h"

namespace vantor::cli {

namespace {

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
        objekt.Ganzzahl("zuschuss", jahr.zuschuss);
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
        kNamenUndZeichen + 8 * kGanzzahlPlatz +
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
            p = SchreibeWoertlich(p, ",\"zuschuss\":");
            p = SchreibeGanzzahl(p, zeile.Zuschuss);
            p = SchreibeWoertlich(p, ",\"zinszahlung\":");
            p = SchreibeGanzzahl(p, zeile.Zinszahlung);
            if (plan.hatBelastung) {
                p = SchreibeWoertlich(p, ",\"belastung\":");
                p = SchreibeGanzzahl(p, zeile.Belastung);
            }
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

using Info = std::vector<std::array<std::string, 2>>;

Info Infozeilen(const Tilgungsplan& plan, const Eingaben& eingaben, double effektivzins,
                const PAngVErgebnis& pangv) {
    const Planwerte werte{plan, effektivzins, &pangv};
    Info info;
    const auto zeile = [&](Ergebnis ergebnis) {
        info.push_back({std::string(Angaben(ergebnis).bezeichnung), Ergebnistext(ergebnis, werte)});
    };
    // The repayment is an input unless it was worked out.
    if (eingaben.tilgungssatz || eingaben.laufzeitJahre) {
        zeile(Ergebnis::RueckzahlungMonatlich);
    }
    for (const Ergebnis ergebnis : Infoergebnisse(plan)) {
        zeile(ergebnis);
    }
    return info;
}

// The width of the labels' column, for lines that follow in the same alignment.
std::size_t HaengeInfoAn(std::string& text, const Info& info, std::size_t breite = 27) {
    for (const auto& [bezeichnung, wert] : info) {
        breite = std::max(breite, Breite(bezeichnung) + 1);
    }
    text += '\n';
    for (const auto& [bezeichnung, wert] : info) {
        Fuelle(text, bezeichnung, breite, false);
        text += wert;
        if (wert.empty()) {
            // A figure there is none of: its line ends with the label.
            EntferneLeerzeichenAmEnde(text);
        }
        text += '\n';
    }
    return breite;
}

// The figures borrowers quote, in a block of their own below the info box,
// whose lines keep their alignment.
void HaengeKennzahlenAn(std::string& text, const Tilgungsplan& plan, std::size_t breite) {
    const Planwerte werte{plan};
    Info info;
    for (const Ergebnis ergebnis : kSchuldnerkennzahlen) {
        info.push_back({std::string(Angaben(ergebnis).bezeichnung), Ergebnistext(ergebnis, werte)});
    }
    HaengeInfoAn(text, info, breite);
}

void HaengePAngVAn(JsonObjekt& objekt, const PAngVErgebnis& pangv) {
    if (pangv.effektivzins) {
        objekt.Zahl("effektivzins_pangv", *pangv.effektivzins);
    } else {
        objekt.Feld("effektivzins_pangv") += "null";
    }
    if (pangv.gesamtbetrag) {
        objekt.Ganzzahl("gesamtbetrag_pangv", *pangv.gesamtbetrag);
    } else {
        objekt.Feld("gesamtbetrag_pangv") += "null";
    }
}

void HaengeSchuldenfreiAn(JsonObjekt& objekt, const Tilgungsplan& plan) {
    if (const std::string schuldenfrei = Schuldenfrei(plan); !schuldenfrei.empty()) {
        objekt.Text("schuldenfrei", schuldenfrei);
    } else {
        objekt.Feld("schuldenfrei") += "null";
    }
}

// The fields of one plan's object, rows included.
void HaengePlanfelderAn(Stueckweise& ausgabe, JsonObjekt& objekt, const Tilgungsplan& plan,
                        double effektivzins, const PAngVErgebnis& pangv) {
    objekt.Wahrheit("abgelehnt", plan.abgelehnt());
    if (plan.abgelehnt()) {
        objekt.Text("meldung", Meldung(plan));
        objekt.Zahl("effektivzins", effektivzins);
        HaengePAngVAn(objekt, pangv);
        if (plan.mindestrate > 0) {
            objekt.Ganzzahl("mindestrate", plan.mindestrate);
        }
        return;
    }
    objekt.Zahl("effektivzins", effektivzins);
    HaengePAngVAn(objekt, pangv);
    objekt.Zahl("anfangstilgung_promille", plan.anfangstilgungPromille);
    objekt.Zahl("anfangstilgung_betrag", BetragAlsEuro(plan.anfangstilgung));
    objekt.Zahl("anfangstilgung_prozent", plan.AnfangstilgungProzent());
    objekt.Text("dauer", Dauer(plan));
    HaengeSchuldenfreiAn(objekt, plan);
    objekt.Zahl("rueckzahlungssumme", BetragAlsEuro(plan.rueckzahlungssumme));
    objekt.Zahl("zinssumme", BetragAlsEuro(plan.zinssumme));
    objekt.Ganzzahl("restschuld", plan.restschuld);
    objekt.Ganzzahl("rueckzahlung_monatlich", plan.rueckzahlungMonatlich);
    HaengeZinsbindungAn(objekt.Feld("zinsbindung"), plan.zinsbindung);
    HaengeJahreAn(objekt.Feld("jahre"), plan);
    objekt.Feld("zeilen");
    HaengeZeilenAn(ausgabe, plan);
}

}  // namespace

bool SchreibeText(const Tilgungsplan& plan, const Eingaben& eingaben, double effektivzins,
                  const PAngVErgebnis& pangv, Ansicht ansicht, const Abnehmer& abnehmer) {
    Stueckweise ausgabe(abnehmer);
    HaengeTabelleAn(ausgabe, Tabellenansicht(plan, ansicht));
    std::string& text = ausgabe.Text();
    const std::size_t breite = HaengeInfoAn(text, Infozeilen(plan, eingaben, effektivzins, pangv));
    HaengeKennzahlenAn(text, plan, breite);
    return ausgabe.Ende();
}

bool SchreibeGesamtText(const Rechenstand& stand, Ansicht ansicht, const Abnehmer& abnehmer) {
    const Gesamtplan& g = stand.plaene;
    const std::vector<Eingaben>& darlehen = stand.darlehen;
    Stueckweise ausgabe(abnehmer);
    HaengeTabelleAn(ausgabe, Tabellenansicht(g.gesamt, ansicht));
    const Info info =
        GesamtErgebnisse(g, darlehen, stand.pangvGesamt, Regionaleinstellungen::Deutsch());
    std::string& text = ausgabe.Text();
    HaengeInfoAn(text, info);
    for (std::size_t i = 0; i < darlehen.size(); ++i) {
        text += "\nDarlehen " + std::to_string(i + 1) + ": " + Bezeichnung(darlehen[i], i);
        const std::size_t breite = HaengeInfoAn(
            text, Infozeilen(g.darlehen[i], darlehen[i], stand.effektivzinsen[i], stand.pangv[i]));
        HaengeKennzahlenAn(text, g.darlehen[i], breite);
    }
    return ausgabe.Ende();
}

bool SchreibeJson(const Tilgungsplan& plan, double effektivzins, const PAngVErgebnis& pangv,
                  const Abnehmer& abnehmer) {
    Stueckweise ausgabe(abnehmer);
    std::string& json = ausgabe.Text();
    {
        JsonObjekt objekt(json);
        HaengePlanfelderAn(ausgabe, objekt, plan, effektivzins, pangv);
    }
    json += '\n';
    return ausgabe.Ende();
}

bool SchreibeGesamtJson(const Rechenstand& stand, const Abnehmer& abnehmer) {
    const Gesamtplan& g = stand.plaene;
    const std::vector<Eingaben>& darlehen = stand.darlehen;
    Stueckweise ausgabe(abnehmer);
    std::string& json = ausgabe.Text();
    {
        JsonObjekt objekt(json);
        const Tilgungsplan& plan = g.gesamt;
        objekt.Wahrheit("abgelehnt", plan.abgelehnt());
        if (plan.abgelehnt()) {
            objekt.Text("meldung", stand.Meldung());
            objekt.Feld("effektivzins") += "null";
            HaengePAngVAn(objekt, stand.pangvGesamt);
        } else {
            // The whole has no nominal rate of its own: these figures belong
            // to its loans. The rate by PAngV is that of all flows together.
            objekt.Feld("effektivzins") += "null";
            HaengePAngVAn(objekt, stand.pangvGesamt);
            objekt.Feld("anfangstilgung_promille") += "null";
            objekt.Feld("anfangstilgung_betrag") += "null";
            objekt.Feld("anfangstilgung_prozent") += "null";
            objekt.Text("dauer", Dauer(plan));
            HaengeSchuldenfreiAn(objekt, plan);
            objekt.Zahl("rueckzahlungssumme", BetragAlsEuro(plan.rueckzahlungssumme));
            objekt.Zahl("zinssumme", BetragAlsEuro(plan.zinssumme));
            objekt.Ganzzahl("restschuld", plan.restschuld);
            objekt.Ganzzahl("rueckzahlung_monatlich", plan.rueckzahlungMonatlich);
            objekt.Feld("zinsbindung") += "null";
            HaengeJahreAn(objekt.Feld("jahre"), plan);
            std::string& ziel = objekt.Feld("belastung");
            ziel += '[';
            for (std::size_t i = 0; i < g.belastung.size(); ++i) {
                ziel += i > 0 ? "," : "";
                JsonObjekt phase(ziel);
                phase.Text("ab", MonatsangabeAlsText(g.belastung[i].monat, g.belastung[i].jahr));
                phase.Ganzzahl("betrag", g.belastung[i].betrag);
            }
            ziel += ']';
            std::string& enden = objekt.Feld("zinsbindungen");
            enden += '[';
            for (std::size_t i = 0; i < g.zinsbindungen.size(); ++i) {
                const Zinsbindungsschuld& ende = g.zinsbindungen[i];
                enden += i > 0 ? "," : "";
                JsonObjekt eintrag(enden);
                eintrag.Text("monat", MonatsangabeAlsText(ende.monat, ende.jahr));
                eintrag.Ganzzahl("restschuld", ende.restschuld);
                std::string& namen = eintrag.Feld("darlehen");
                namen += '[';
                for (std::size_t k = 0; k < ende.darlehen.size(); ++k) {
                    namen += k > 0 ? "," : "";
                    HaengeJsonTextAn(namen,
                                     Bezeichnung(darlehen[ende.darlehen[k]], ende.darlehen[k]));
                }
                namen += ']';
            }
            enden += ']';
            objekt.Feld("zeilen");
            HaengeZeilenAn(ausgabe, plan);
        }
        std::string& liste = objekt.Feld("darlehen");
        liste += '[';
        for (std::size_t i = 0; i < darlehen.size() && ausgabe.Weiter(); ++i) {
            liste += i > 0 ? "," : "";
            JsonObjekt eintrag(liste);
            eintrag.Text("bezeichnung", Bezeichnung(darlehen[i], i));
            HaengePlanfelderAn(ausgabe, eintrag, g.darlehen[i], stand.effektivzinsen[i],
                               stand.pangv[i]);
        }
        liste += ']';
    }
    json += '\n';
    return ausgabe.Ende();
}

}  // namespace vantor::cli
