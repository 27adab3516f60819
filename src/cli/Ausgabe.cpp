/*
 * Turns a finished Rechenstand into terminal text or into one JSON object, each in a form for one
 * loan and a form for a whole financing. The four Schreibe functions at the end each set up a
 * Stueckweise over the Abnehmer, and the helpers append to its one string, so references to that
 * string under different names mean the same buffer. Between table rows, and between loans in
 * JSON, Weiter() is asked whether to go on; Ende() gives the result. In JSON the nesting follows
 * C++ scopes: a JsonObjekt opens its brace when built and closes it when destroyed, so the order
 * of blocks and destructors is part of the format.
 */
#include "cli/Ausgabe.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "cli/BauphaseJson.h"
#include "cli/Json.h"
#include "cli/Terminalspalten.h"
#include "cli/ZinsrisikoAusgabe.h"
#include "rechnung/Anhaengen.h"
#include "rechnung/Bauphasentexte.h"
#include "rechnung/Ergebnisse.h"
#include "rechnung/Forward.h"
#include "rechnung/Gesamtergebnisse.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/Stueckweise.h"
#include "rechnung/Texte.h"
#include "rechnung/Zahlformat.h"

namespace vantor::cli {

namespace {

// Stops at the first character that is not a space, so the newline of the line before ends it even
// when the current line is all padding. An empty text stays empty.
void EntferneLeerzeichenAmEnde(std::string& text) {
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
}

// Works in two passes: the column widths are settled first, then the heading and the rows are
// written. The widths must be final before the first line, since a piece already handed over can't
// be realigned.
void HaengeTabelleAn(Stueckweise& ausgabe, const Tabellenansicht& tabelle) {
    std::vector<std::size_t> breiten(static_cast<std::size_t>(tabelle.Spalten()));
    std::string zelle;
    for (int s = 0; s < tabelle.Spalten(); ++s) {
        std::size_t& breite = breiten[static_cast<std::size_t>(s)];
        // Header and widest text both count: a header 12 wide over amounts at most 9 wide gives a
        // column of 12.
        breite = std::max(Breite(tabelle.Kopf(s)), Breite(tabelle.GroessterText(s)));
        // In the month view the first column is measured cell by cell on top of that, so a label
        // wider than GroessterText(0) can't push its row out of line.
        if (tabelle.Art() == Ansicht::Monate && s == 0) {
            for (int z = 0; z < tabelle.Zeilen(); ++z) {
                zelle.clear();
                tabelle.HaengeZelleAn(zelle, z, s);
                breite = std::max(breite, Breite(zelle));
            }
        }
    }
    // This reference is kept across the calls of Weiter() below, so Text() has to name the same
    // string for the whole life of the Stueckweise.
    std::string& text = ausgabe.Text();
    for (int s = 0; s < tabelle.Spalten(); ++s) {
        if (s > 0) {
            text += "  ";
        }
        // The last argument pads on the left, for right-aligned columns; a left-aligned column is
        // padded behind its text.
        Fuelle(text, tabelle.Kopf(s), breiten[static_cast<std::size_t>(s)],
               !tabelle.Linksbuendig(s));
    }
    // A left-aligned last column leaves padding at the end of the line, which is cut before the
    // newline is added.
    EntferneLeerzeichenAmEnde(text);
    text += '\n';
    // Weiter() is asked before each row and ends the loop when it says no. After the last row it
    // is not asked again; what is still in the buffer is left to the caller's Ende().
    for (int z = 0; z < tabelle.Zeilen() && ausgabe.Weiter(); ++z) {
        for (int s = 0; s < tabelle.Spalten(); ++s) {
            if (s > 0) {
                text += "  ";
            }
            // HaengeZelleAn appends, so the shared string is emptied first; without that a cell
            // would carry the text of the ones before it.
            zelle.clear();
            tabelle.HaengeZelleAn(zelle, z, s);
            Fuelle(text, zelle, breiten[static_cast<std::size_t>(s)], !tabelle.Linksbuendig(s));
        }
        EntferneLeerzeichenAmEnde(text);
        text += '\n';
    }
}

// SchreibeJsonText gets a bare pointer and no limit, so the room has to be reserved beforehand
// from the length of the text. The end pointer it returns tells how much was really written.
void HaengeJsonTextAn(std::string& ziel, std::string_view text) {
    HaengeGeschriebenAn(ziel, JsonTextPlatz(text.size()),
                        [text](char* platz) { return SchreibeJsonText(platz, text); });
}

// Doubles in the shortest text that reads back as the same double.
void HaengeJsonZahlAn(std::string& ziel, double wert) {
    // A whole number keeps its fraction (3.0 is written as 3.0, not 3), and NaN or infinity would
    // come out as null.
    ziel += nlohmann::json(wert).dump();
}

// Writes one JSON object straight into a string it does not own, which must outlive it. While an
// inner object is alive, nothing may be written through the outer one, or it would land inside the
// inner braces.
class JsonObjekt {
  public:
    explicit JsonObjekt(std::string& ziel) : ziel_(ziel) { ziel_ += '{'; }
    ~JsonObjekt() { ziel_ += '}'; }
    // A copy would write a second closing brace and keep its own idea of whether a comma is due.
    JsonObjekt(const JsonObjekt&) = delete;
    JsonObjekt& operator=(const JsonObjekt&) = delete;

    // Writes the comma, the key and the colon, then returns the string so that the caller appends
    // the value. Exactly one value must follow before the next call: two fields a and b give
    // "a":1,"b":2. The name is not escaped, so it must be a plain key.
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
    // The overloads match int and the two 64-bit types exactly. An argument such as unsigned int
    // would be ambiguous between them and needs a cast at the call.
    void Ganzzahl(std::string_view name, std::int64_t wert) { HaengeGanzzahlAn(Feld(name), wert); }
    void Ganzzahl(std::string_view name, int wert) { HaengeGanzzahlAn(Feld(name), wert); }
    void Zahl(std::string_view name, double wert) { HaengeJsonZahlAn(Feld(name), wert); }
    void Text(std::string_view name, std::string_view wert) { HaengeJsonTextAn(Feld(name), wert); }
    void Wahrheit(std::string_view name, bool wert) { Feld(name) += wert ? "true" : "false"; }

  private:
    std::string& ziel_;
    // Kept per object, so the first field of a nested object gets no comma, however many fields
    // the outer one already has.
    bool erstes_ = true;
};

// A plan's figures come from the result table: its key, its kind and its
// order. Where the whole financing has no figure of its own, its loans do, and
// the whole writes null.
struct Jsonplan {
    Planwerte werte;
    // Set by SchreibeGesamtJson for the whole; the loans' own objects leave it false and so show
    // their figures.
    bool gesamt = false;
};

// The key is written before it is known whether there is a value, so a missing figure shows as
// null and not as a missing field.
void HaengeErgebnisAn(JsonObjekt& objekt, Ergebnis ergebnis, const Jsonplan& p) {
    const Ergebnisangaben& angaben = Angaben(ergebnis);
    std::string& ziel = objekt.Feld(angaben.schluessel);
    if (p.gesamt && !angaben.imGanzen) {
        ziel += "null";
        return;
    }
    // The type held by the variant picks the JSON form. The last branch takes the remaining types
    // as text, so a new alternative that doesn't convert to a string_view fails to compile here.
    std::visit(
        [&ziel](const auto& wert) {
            using Art = std::decay_t<decltype(wert)>;
            if constexpr (std::is_same_v<Art, std::monostate>) {
                ziel += "null";
            } else if constexpr (std::is_same_v<Art, long long>) {
                HaengeGanzzahlAn(ziel, wert);
            } else if constexpr (std::is_same_v<Art, double>) {
                HaengeJsonZahlAn(ziel, wert);
            } else {
                HaengeJsonTextAn(ziel, wert);
            }
        },
        Ergebniswert(ergebnis, p.werte));
}

// The Zinsbindung's figures, framed by its months and its repayments, which
// the table does not show.
void HaengeZinsbindungAn(std::string& ziel, const Jsonplan& p) {
    // Both cases without figures give null, so the caller can write the key beforehand without
    // checking.
    const auto& zb = p.werte.plan.zinsbindung;
    if (!zb || p.gesamt) {
        ziel += "null";
        return;
    }
    JsonObjekt objekt(ziel);
    objekt.Ganzzahl("monate", zb->monate);
    for (const Ergebnisangaben& angaben : AlleErgebnisse()) {
        if (IstZinsbindungsergebnis(angaben.ergebnis)) {
            HaengeErgebnisAn(objekt, angaben.ergebnis, p);
        }
    }
    objekt.Ganzzahl("rueckzahlung", zb->rueckzahlung);
}

// The figures outside the Zinsbindung; a refused plan has those of its inputs only.
void HaengeErgebnisseAn(JsonObjekt& objekt, const Jsonplan& p) {
    const bool abgelehnt = p.werte.plan.abgelehnt();
    for (const Ergebnisangaben& angaben : AlleErgebnisse()) {
        // The Zinsbindung test is the negation of the one in HaengeZinsbindungAn, so a result
        // appears in one of the two places and never in both.
        if (!IstZinsbindungsergebnis(angaben.ergebnis) && (!abgelehnt || angaben.ausEingaben)) {
            HaengeErgebnisAn(objekt, angaben.ergebnis, p);
        }
    }
}

// A plan without years gives an empty array.
void HaengeJahreAn(std::string& ziel, const Tilgungsplan& plan) {
    ziel += '[';
    for (std::size_t i = 0; i < plan.jahre.size(); ++i) {
        if (i > 0) {
            ziel += ',';
        }
        const Jahreszeile& jahr = plan.jahre[i];
        // Lives for one pass of the loop, so its closing brace is written before the next pass
        // adds the comma.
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

// `wert` (not negative) with leading zeros to at least `stellen` digits: a
// plan that starts in 9999 runs into five-digit years.
char* SchreibeZiffern(char* p, int wert, int stellen) {
    // Each step compares with the next power of ten and writes a zero while the value is below it.
    // With four digits, 7 is below 10, 100 and 1000 and becomes 0007; 2031 gets no zero, and 10000
    // keeps its five digits. The limit is multiplied once more after the last comparison, so more
    // than nine digits would overflow a 32-bit int.
    for (int grenze = 10; stellen > 1; --stellen, grenze *= 10) {
        if (wert < grenze) {
            *p++ = '0';
        }
    }
    return SchreibeGanzzahl(p, wert);
}

// The rows are most of the output, so each is written in one go into room
// made for it, without the bookkeeping of JsonObjekt.
void HaengeZeilenAn(Stueckweise& ausgabe, const Tilgungsplan& plan) {
    const auto& region = Regionaleinstellungen::Deutsch();
    const auto texte = Tabellenansicht::SechsSpalten(plan, region);
    // Scratch space reused for each text of each row, sized once for the largest cell so that the
    // writers can fill it through a bare pointer.
    std::string zelle(texte.ZellenPlatz(), '\0');  // dates of either form fit too
    // The view points into the scratch space and holds until the next text is written there, so
    // each one is copied into the output at once.
    const auto Text = [&zelle](const char* ende) {
        return std::string_view(zelle.data(), static_cast<std::size_t>(ende - zelle.data()));
    };
    // With six text columns and a five-digit year, the fixed parts and the month come to 157
    // characters. A further or longer field name therefore needs a larger constant.
    constexpr std::size_t kNamenUndZeichen = 160;  // field names, brackets, commas, the month
    // Eight amounts, counting the optional belastung, and one text more than there are columns,
    // for the bezeichnung. The texts are reckoned with room for escaping.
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
            // The calendar month as scripts sort and parse it, whatever the texts say.
            p = SchreibeWoertlich(p, ",\"monat\":\"");
            // March 2031 becomes 2031-03; the padded month keeps text order and calendar order the
            // same.
            p = SchreibeZiffern(p, zeile.Kalenderjahr, 4);
            *p++ = '-';
            p = SchreibeZiffern(p, zeile.Kalendermonat, 2);
            *p++ = '"';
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
            // The field is left out, not set to null, when the plan carries no Belastung; the room
            // for it is reserved either way.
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

// Returns pairs of label and value instead of finished lines, because HaengeInfoAn must know the
// widest label before it can write the first line.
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
    // The extra 1 keeps a space between label and value: a label 30 wide makes the column 31,
    // while shorter ones share the minimum. A caller can pass in the width returned for an earlier
    // block to line up with it.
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
    // Planwerte gets the plan alone here, without an effective rate or a PAngVErgebnis, so a
    // figure that needs either doesn't belong in kSchuldnerkennzahlen.
    const Planwerte werte{plan};
    Info info;
    for (const Ergebnis ergebnis : kSchuldnerkennzahlen) {
        info.push_back({std::string(Angaben(ergebnis).bezeichnung), Ergebnistext(ergebnis, werte)});
    }
    HaengeInfoAn(text, info, breite);
}

// What the plan after the Zinsbindung rests on, below the figures it changes.
void HaengeAnschlusshinweisAn(std::string& text, const Eingaben& eingaben) {
    const std::string hinweis = Anschlusshinweis(eingaben);
    if (!hinweis.empty()) {
        text += hinweis;
        text += '\n';
    }
}

// The rate after the Zinsbindung and whether it is only assumed; a loan
// without a Zinsbindung has no such rate and no such fields.
void HaengeAnschlusszinsAn(JsonObjekt& objekt, const Eingaben& eingaben) {
    if (!ErsterMonatDanach(eingaben)) {
        return;
    }
    objekt.Zahl("anschlusszins", WirksamerAnschlusszins(eingaben));
    objekt.Wahrheit("anschlusszins_angenommen", AnschlusszinsAngenommen(eingaben));
}

// What the Zinsrisiko's rows are held against: a Haushalt's tragbare Rate.
std::optional<Vorzeichenbetrag> TragbareRate(const Rechenstand& stand) {
    // Empty and not zero without a Haushalt, so that the two cases stay apart for the Zinsrisiko's
    // text.
    if (!stand.vorhaben.haushalt) {
        return std::nullopt;
    }
    return stand.vorhaben.haushalt->tragbareRate;
}

// The fields of one plan's object, rows included.
void HaengePlanfelderAn(Stueckweise& ausgabe, JsonObjekt& objekt, const Tilgungsplan& plan,
                        const Eingaben& eingaben, double effektivzins, const PAngVErgebnis& pangv) {
    // The object must have been opened on the string of this same Stueckweise, since the fields go
    // through the one and the rows through the other.
    const Jsonplan p{{plan, effektivzins, &pangv}};
    objekt.Wahrheit("abgelehnt", plan.abgelehnt());
    // A refused plan ends here, without the fields zinsbindung, jahre and zeilen. The mindestrate
    // is added when it is above zero and left out otherwise.
    if (plan.abgelehnt()) {
        objekt.Text("meldung", Meldung(plan));
        HaengeErgebnisseAn(objekt, p);
        HaengeAnschlusszinsAn(objekt, eingaben);
        if (plan.mindestrate > 0) {
            objekt.Ganzzahl("mindestrate", plan.mindestrate);
        }
        return;
    }
    HaengeErgebnisseAn(objekt, p);
    HaengeAnschlusszinsAn(objekt, eingaben);
    HaengeZinsbindungAn(objekt.Feld("zinsbindung"), p);
    HaengeJahreAn(objekt.Feld("jahre"), plan);
    // The returned string is not needed: HaengeZeilenAn writes to the same buffer through the
    // Stueckweise, which it needs to hand over pieces between rows.
    objekt.Feld("zeilen");
    HaengeZeilenAn(ausgabe, plan);
}

}  // namespace

// Takes the table from the whole's plan and the inputs, effective rate and Bauphase from the first
// entry of their lists, so none of those lists may be empty.
bool SchreibeText(const Rechenstand& stand, Ansicht ansicht, const Abnehmer& abnehmer) {
    const Tilgungsplan& plan = stand.plaene.gesamt;
    const Eingaben& eingaben = stand.darlehen.front();
    Stueckweise ausgabe(abnehmer);
    HaengeTabelleAn(ausgabe, Tabellenansicht(plan, ansicht));
    std::string& text = ausgabe.Text();
    const std::size_t breite = HaengeInfoAn(
        text, Infozeilen(plan, eingaben, stand.effektivzinsen.front(), stand.pangvGesamt));
    // The width of the info box is passed on, so both blocks line up although a blank line parts
    // them.
    HaengeKennzahlenAn(text, plan, breite);
    HaengeAnschlusshinweisAn(text, eingaben);
    text += BauphaseAlsText(stand.bauphasen.front(), eingaben);
    if (stand.zinsrisiko) {
        HaengeZinsrisikoTextAn(text, *stand.zinsrisiko, TragbareRate(stand));
    }
    return ausgabe.Ende();
}

// One index runs through the loans, their plans, effective rates, PAngV results and Bauphasen, so
// these lists must be equally ordered and at least as long as the list of loans.
bool SchreibeGesamtText(const Rechenstand& stand, Ansicht ansicht, const Abnehmer& abnehmer) {
    const Gesamtplan& g = stand.plaene;
    const std::vector<Eingaben>& darlehen = stand.darlehen;
    Stueckweise ausgabe(abnehmer);
    HaengeTabelleAn(ausgabe, Tabellenansicht(g.gesamt, ansicht));
    const Info info =
        GesamtErgebnisse(g, darlehen, stand.pangvGesamt, Regionaleinstellungen::Deutsch());
    std::string& text = ausgabe.Text();
    // The width is dropped here: each loan's block below works out its own.
    HaengeInfoAn(text, info);
    for (std::size_t i = 0; i < darlehen.size(); ++i) {
        // Counts from 1 for the reader while the index starts at 0. The line has no newline of its
        // own because HaengeInfoAn begins with one.
        text += "\nDarlehen " + std::to_string(i + 1) + ": " + Bezeichnung(darlehen[i], i);
        const std::size_t breite = HaengeInfoAn(
            text, Infozeilen(g.darlehen[i], darlehen[i], stand.effektivzinsen[i], stand.pangv[i]));
        HaengeKennzahlenAn(text, g.darlehen[i], breite);
        HaengeAnschlusshinweisAn(text, darlehen[i]);
        text += BauphaseAlsText(stand.bauphasen[i], darlehen[i]);
    }
    if (stand.zinsrisiko) {
        HaengeZinsrisikoTextAn(text, *stand.zinsrisiko, TragbareRate(stand));
    }
    return ausgabe.Ende();
}

bool SchreibeJson(const Rechenstand& stand, const Abnehmer& abnehmer, std::string_view zusatz) {
    Stueckweise ausgabe(abnehmer);
    std::string& json = ausgabe.Text();
    {
        // The inner block ends the object's life before the final newline; otherwise the closing
        // brace would come after it, or after Ende().
        JsonObjekt objekt(json);
        HaengePlanfelderAn(ausgabe, objekt, stand.plaene.gesamt, stand.darlehen.front(),
                           stand.effektivzinsen.front(), stand.pangvGesamt);
        // An empty Bauphase leaves the field out altogether.
        if (!stand.bauphasen.front().Leer()) {
            objekt.Feld("bauphase") += BauphaseJson(stand.bauphasen.front());
        }
        if (stand.zinsrisiko) {
            objekt.Feld("zinsrisiko") += ZinsrisikoJson(*stand.zinsrisiko);
        }
        // Goes in unchanged, past Feld(), which is why it has to bring its own leading comma. It
        // must come before the block ends to land inside the object.
        json += zusatz;
    }
    json += '\n';
    return ausgabe.Ende();
}

bool SchreibeGesamtJson(const Rechenstand& stand, const Abnehmer& abnehmer,
                        std::string_view zusatz) {
    const Gesamtplan& g = stand.plaene;
    const std::vector<Eingaben>& darlehen = stand.darlehen;
    Stueckweise ausgabe(abnehmer);
    std::string& json = ausgabe.Text();
    {
        JsonObjekt objekt(json);
        const Tilgungsplan& plan = g.gesamt;
        // The 0.0 fills the slot of the effective rate. With gesamt set, a result not marked
        // imGanzen is written as null without its value being looked up.
        const Jsonplan p{{plan, 0.0, &stand.pangvGesamt}, true};
        objekt.Wahrheit("abgelehnt", plan.abgelehnt());
        // A refusal shortens the whole's own fields but not the rest: the list of loans and the
        // Zinsrisiko, if there is one, still follow below.
        if (plan.abgelehnt()) {
            objekt.Text("meldung", stand.Meldung());
            HaengeErgebnisseAn(objekt, p);
        } else {
            HaengeErgebnisseAn(objekt, p);
            HaengeZinsbindungAn(objekt.Feld("zinsbindung"), p);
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
            // The same string as ziel above, under another name; the array before it must be
            // closed by now.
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
                    // The entries are positions in the list of loans, counted from 0. The position
                    // is passed along with the loan, as in the list of loans below, so a loan is
                    // named alike in both.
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
        // Asking Weiter() here as well lets the output go out between loans and stops the work on
        // the remaining ones once a piece is refused.
        for (std::size_t i = 0; i < darlehen.size() && ausgabe.Weiter(); ++i) {
            liste += i > 0 ? "," : "";
            JsonObjekt eintrag(liste);
            eintrag.Text("bezeichnung", Bezeichnung(darlehen[i], i));
            // The loan's object is filled by the function that also serves a financing of one
            // loan, so a field added there appears in both forms.
            HaengePlanfelderAn(ausgabe, eintrag, g.darlehen[i], darlehen[i],
                               stand.effektivzinsen[i], stand.pangv[i]);
            if (!stand.bauphasen[i].Leer()) {
                eintrag.Feld("bauphase") += BauphaseJson(stand.bauphasen[i]);
            }
        }
        liste += ']';
        if (stand.zinsrisiko) {
            objekt.Feld("zinsrisiko") += ZinsrisikoJson(*stand.zinsrisiko);
        }
        json += zusatz;
    }
    json += '\n';
    return ausgabe.Ende();
}

}  // namespace vantor::cli
