#include "rechnung/Szenario.h"
#include "rechnung/Kosten.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>
#include <vector>

#include "rechnung/Auswahl.h"
#include "rechnung/Bauphase.h"
#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Felder.h"
#include "rechnung/Forward.h"
#include "rechnung/Kombination.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/PAngV.h"
#include "rechnung/Tagesangabe.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Vorhabensfelder.h"
#include "rechnung/Vorhabensrechnung.h"
#include "rechnung/Zitat.h"

namespace vantor {

namespace {

// Keys keep the order they have in the file, so the first problem reported
// is the first one there.
using Json = nlohmann::ordered_json;

constexpr std::string_view kVersion = "vantor";
constexpr std::string_view kWertstellung = "wertstellung";
constexpr std::string_view kTag = "tag";
constexpr std::string_view kJaehrlich = "sondertilgung_jaehrlich";
constexpr std::string_view kMonat = "monat";
constexpr std::string_view kBetrag = "betrag";
constexpr std::string_view kDarlehen = "darlehen";
constexpr std::string_view kBezeichnung = "bezeichnung";
constexpr std::string_view kVorhaben = "vorhaben";
// The version whose document may hold a Vorhaben beside its loans.
constexpr int kVersionMitVorhaben = 3;
// The version that holds a list of loans; one loan without their new inputs
// is still written as version 1, which older copies read.
// A Forward-Darlehen's keys, of version 3.
constexpr std::string_view kForwardZins = "forward_zins";
constexpr std::string_view kForwardAufschlag = "forward_aufschlag";
constexpr std::string_view kForwardAbschluss = "forward_abschluss";
constexpr std::string_view kForwardFrei = "forward_frei";
constexpr std::array<std::string_view, 4> kForwardSchluessel{kForwardZins, kForwardAufschlag,
                                                             kForwardAbschluss, kForwardFrei};
constexpr int kVersionForward = 3;
// A new build's keys, of version 3.
constexpr std::string_view kZusage = "zusage";
constexpr std::string_view kAuszahlungen = "auszahlungen";
constexpr std::string_view kDatum = "datum";
constexpr std::string_view kBereitstellungszinsfrei = "bereitstellungszinsfrei";
constexpr std::string_view kBereitstellungszins = "bereitstellungszins";
constexpr int kVersionBauphase = 3;

constexpr int kVersionEinDarlehen = 1;
constexpr int kVersionMitDarlehen = 2;
// The three ways to a loan's repayment; a loan of a file gives one of them.
constexpr Feld kRatenfelder[] = {Feld::Rueckzahlung, Feld::Tilgungssatz, Feld::Laufzeit};

[[noreturn]] void Lehne(std::string meldung) {
    throw Abbruch{std::move(meldung)};
}

std::string_view Schluessel(Feld feld) {
    return Angaben(feld).schluessel;
}

std::string Genannt(std::string_view schluessel) {
    return "„" + std::string(schluessel) + "“";
}

// A value the reader refuses, as the message shows it. Nested values are
// only named: writing them out could be as long as the file.
std::string Beschreibung(const Json& wert) {
    switch (wert.type()) {
        case Json::value_t::string:
            return Zitat(wert.get_ref<const std::string&>());
        case Json::value_t::number_integer:
            // A whole number is signed only when it has a minus, so a zero
            // here was written "-0", which the value alone no longer says.
            if (wert.get<long long>() == 0) {
                return "die Zahl -0";
            }
            return "die Zahl " + Lesbar(wert.dump());
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "die Zahl " + Lesbar(wert.dump());
        case Json::value_t::boolean:
            return wert.get<bool>() ? "true" : "false";
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "ein Objekt";
        case Json::value_t::array:
            return "eine Liste";
        default:
            return "ein unlesbarer Wert";
    }
}

[[noreturn]] void LehneWert(const std::string& ort, const std::string& erwartet, const Json& wert) {
    Lehne(ort + " erwartet " + erwartet + ", nicht " + Beschreibung(wert));
}

// Numbers are text, so that the file and the command line share one syntax.
const std::string& Text(const std::string& ort, const std::string& erwartet, const Json& wert) {
    if (!wert.is_string()) {
        LehneWert(ort, erwartet + " als Text in Anführungszeichen", wert);
    }
    return wert.get_ref<const std::string&>();
}

double Feldwert(Feld feld, const std::string& ort, const Json& wert) {
    const Feldangaben& angaben = Angaben(feld);
    const std::string erwartet = Erlaubt(angaben);
    const auto zahl = LeseFeldwert(angaben, Text(ort, erwartet, wert));
    if (!zahl) {
        LehneWert(ort, erwartet, wert);
    }
    return *zahl;
}

// Whole counts (years, a month) are JSON numbers.
int Ganzzahl(const std::string& ort, const std::string& erwartet, long long von, long long bis,
             const Json& wert) {
    if (!wert.is_number_unsigned() ||
        wert.get<unsigned long long>() < static_cast<unsigned long long>(von) ||
        wert.get<unsigned long long>() > static_cast<unsigned long long>(bis)) {
        LehneWert(ort, erwartet + " als Zahl ohne Anführungszeichen", wert);
    }
    return static_cast<int>(wert.get<unsigned long long>());
}

Monatsangabe Monat(const std::string& ort, const Json& wert) {
    const std::string erwartet = ErlaubteMonatsangabe();
    const auto monat = LeseMonatsangabe(Text(ort, erwartet, wert));
    if (!monat) {
        LehneWert(ort, erwartet, wert);
    }
    return *monat;
}

template <typename Wert, std::size_t N>
Wert Gewaehlt(const std::array<Wahl<Wert>, N>& wahlen, const std::string& ort, const Json& wert) {
    const std::string erwartet = WoerterDerWahl(wahlen);
    const auto gewaehlt = WahlZumWort(wahlen, Text(ort, erwartet, wert));
    if (!gewaehlt) {
        LehneWert(ort, erwartet, wert);
    }
    return *gewaehlt;
}

const Json::object_t& Objekt(const std::string& ort, const Json& wert) {
    if (!wert.is_object()) {
        LehneWert(ort, "ein Objekt { … }", wert);
    }
    return wert.get_ref<const Json::object_t&>();
}

void PruefeVersionswert(const Json& version) {
    if (version.is_number_unsigned() && version.get<unsigned long long>() > kSzenarioVersion) {
        Lehne("„vantor“ ist " + version.dump() +
              ": das Szenario stammt aus einer neueren Version von Vantor; diese liest Szenarien "
              "bis Version " +
              std::to_string(kSzenarioVersion));
    }
    if (!version.is_number_unsigned() || version.get<unsigned long long>() < 1) {
        LehneWert(Genannt(kVersion),
                  "eine Versionsnummer von " + std::to_string(kVersionEinDarlehen) + " bis " +
                      std::to_string(kSzenarioVersion),
                  version);
    }
}

void PruefeVersion(const Json& dokument) {
    const auto eintrag = dokument.find(kVersion);
    if (eintrag == dokument.end()) {
        Lehne("Der Schlüssel „vantor“ mit der Versionsnummer fehlt");
    }
    PruefeVersionswert(*eintrag);
}

// null leaves a financing input unused.
template <typename T, typename Lesen>
void Optional(std::optional<T>& ziel, const Json& wert, Lesen lesen) {
    if (wert.is_null()) {
        ziel.reset();
    } else {
        ziel = lesen(wert);
    }
}

// An object { "monat": "MM.JJJJ", "betrag": "…" }, both keys required: a
// one-off special repayment or a grant.
std::pair<Monatsangabe, double> MonatUndBetrag(const std::string& ort, const Json& wert,
                                               Feld betragsfeld) {
    Monatsangabe monat;
    double betrag = 0.0;
    bool mitMonat = false;
    bool mitBetrag = false;
    for (const auto& [name, feld] : Objekt(ort, wert)) {
        if (name == kMonat) {
            monat = Monat(ort + ", " + Genannt(kMonat), feld);
            mitMonat = true;
        } else if (name == kBetrag) {
            betrag = Feldwert(betragsfeld, ort + ", " + Genannt(kBetrag), feld);
            mitBetrag = true;
        } else {
            Lehne(ort + ": unbekannter Schlüssel " + Zitat(name) +
                  "; erlaubt sind „monat“ und „betrag“");
        }
    }
    if (!mitMonat || !mitBetrag) {
        Lehne(ort + ": es fehlt " + Genannt(mitMonat ? kBetrag : kMonat));
    }
    return {monat, betrag};
}

std::vector<Sondertilgung> Sondertilgungen(const Json& wert) {
    const std::string schluessel = Genannt(Schluessel(Feld::Sondertilgung));
    std::vector<Sondertilgung> liste;
    if (wert.is_null()) {
        return liste;
    }
    if (!wert.is_array()) {
        LehneWert(schluessel, "eine Liste [ { \"monat\": …, \"betrag\": … }, … ]", wert);
    }
    int nummer = 0;
    for (const Json& eintrag : wert) {
        ++nummer;
        const std::string ort = schluessel + ", Eintrag " + std::to_string(nummer);
        const auto [monat, betrag] = MonatUndBetrag(ort, eintrag, Feld::Sondertilgung);
        const Sondertilgung s{monat.monat, monat.jahr, betrag};
        liste.push_back(s);
    }
    return liste;
}

JaehrlicheSondertilgung Jaehrlich(const Json& wert) {
    const std::string ort = Genannt(kJaehrlich);
    JaehrlicheSondertilgung s;
    bool mitBetrag = false;
    for (const auto& [name, feld] : Objekt(ort, wert)) {
        if (name == kBetrag) {
            s.betrag = Feldwert(Feld::SondertilgungJaehrlich, ort + ", " + Genannt(kBetrag), feld);
            mitBetrag = true;
        } else if (name == kMonat) {
            s.monat =
                Ganzzahl(ort + ", " + Genannt(kMonat), "einen Monat von 1 bis 12", 1, 12, feld);
        } else {
            Lehne(ort + ": unbekannter Schlüssel " + Zitat(name) +
                  "; erlaubt sind „betrag“ und „monat“");
        }
    }
    if (!mitBetrag) {
        Lehne(ort + ": es fehlt " + Genannt(kBetrag));
    }
    return s;
}

std::string Bezeichnungstext(const std::string& ort, const Json& wert) {
    const std::string erwartet = "einen Namen von 1 bis " + std::to_string(kLaengsteBezeichnung) +
                                 " Zeichen ohne Steuerzeichen";
    const std::string& text = Text(ort, erwartet, wert);
    // Shown as it is in the text output: nothing in it may steer the terminal
    // or turn the text around.
    if (NurLeerzeichen(text) || Zeichenzahl(text) > kLaengsteBezeichnung ||
        HatSteuerzeichen(text)) {
        LehneWert(ort, erwartet, wert);
    }
    return text;
}

Tilgungszuschuss Zuschuss(const Json& wert) {
    const auto [monat, betrag] =
        MonatUndBetrag(Genannt(Schluessel(Feld::Tilgungszuschuss)), wert, Feld::Tilgungszuschuss);
    return Tilgungszuschuss{monat.monat, monat.jahr, betrag};
}

// The row of the field table that stands for a number under that key.
const Feldangaben* Zahlenzeile(const std::string& name) {
    for (const Feldangaben& angaben : AlleFelder()) {
        if (!angaben.schluessel.empty() && angaben.schluessel == name &&
            angaben.zugriff.setze != nullptr) {
            return &angaben;
        }
    }
    return nullptr;
}

// A number of the field table: years as a JSON number, everything else as
// text; null where the input may be unused.
void SetzeZahl(Eingaben& e, const Feldangaben& angaben, const std::string& ort, const Json& wert) {
    if (wert.is_null() && angaben.leer == Leer::Ungenutzt) {
        angaben.zugriff.setze(e, std::nullopt);
    } else if (angaben.art == Feldart::Jahre) {
        angaben.zugriff.setze(
            e, Ganzzahl(ort, Erlaubt(angaben), static_cast<long long>(angaben.minimum),
                        static_cast<long long>(angaben.maximum), wert));
    } else {
        angaben.zugriff.setze(e, Feldwert(angaben.feld, ort, wert));
    }
}

// One of the Forward-Darlehen's keys: a rate as text, the Abschluss as
// "MM.JJJJ", the free months as a number. null for one of the first three
// leaves the loan without Forward-Darlehen.
void SetzeForward(Eingaben& e, const std::string& name, const Json& wert) {
    const std::string ort = Genannt(name);
    if (wert.is_null()) {
        if (name == kForwardFrei) {
            if (e.forward) {
                e.forward->frei = 0;
            }
        } else {
            e.forward.reset();
        }
        return;
    }
    ForwardDarlehen& f = e.forward ? *e.forward : e.forward.emplace();
    if (name == kForwardZins) {
        f.zins = Feldwert(Feld::Anschlusszins, ort, wert);
    } else if (name == kForwardAufschlag) {
        f.aufschlag = Feldwert(Feld::Anschlusszins, ort, wert);
    } else if (name == kForwardAbschluss) {
        const Monatsangabe abschluss = Monat(ort, wert);
        f.abschlussMonat = abschluss.monat;
        f.abschlussJahr = abschluss.jahr;
    } else {
        f.frei = Ganzzahl(
            ort, "eine ganze Zahl von Monaten von 0 bis " + std::to_string(kLaengsterVorlauf), 0,
            kLaengsterVorlauf, wert);
    }
}

Tagesdatum Datum(const std::string& ort, const Json& wert) {
    const std::string erwartet = ErlaubteTagesangabe();
    const auto datum = LeseTagesangabe(Text(ort, erwartet, wert));
    if (!datum) {
        LehneWert(ort, erwartet, wert);
    }
    return *datum;
}

// [ { "datum": "TT.MM.JJJJ", "betrag": "…" }, … ]; null for none.
std::vector<Teilauszahlung> Auszahlungen(const Json& wert) {
    const std::string schluessel = Genannt(kAuszahlungen);
    std::vector<Teilauszahlung> liste;
    if (wert.is_null()) {
        return liste;
    }
    if (!wert.is_array()) {
        LehneWert(schluessel, "eine Liste [ { \"datum\": …, \"betrag\": … }, … ]", wert);
    }
    for (const Json& eintrag : wert) {
        const std::string ort = schluessel + ", Eintrag " + std::to_string(liste.size() + 1);
        Teilauszahlung auszahlung;
        bool mitDatum = false;
        bool mitBetrag = false;
        for (const auto& [name, feld] : Objekt(ort, eintrag)) {
            if (name == kDatum) {
                auszahlung.datum = Datum(ort + ", " + Genannt(kDatum), feld);
                mitDatum = true;
            } else if (name == kBetrag) {
                const std::string erwartet = ErlaubterAuszahlungsbetrag();
                const auto betrag = LeseAuszahlungsbetrag(Text(ort, erwartet, feld));
                if (!betrag) {
                    LehneWert(ort + ", " + Genannt(kBetrag), erwartet, feld);
                }
                auszahlung.betrag = *betrag;
                mitBetrag = true;
            } else {
                Lehne(ort + ": unbekannter Schlüssel " + Zitat(name) +
                      "; erlaubt sind „datum“ und „betrag“");
            }
        }
        if (!mitDatum || !mitBetrag) {
            Lehne(ort + ": es fehlt " + Genannt(mitDatum ? kBetrag : kDatum));
        }
        liste.push_back(auszahlung);
    }
    return liste;
}

// One of a new build's keys; null gives the start value.
bool SetzeBauphase(Eingaben& e, const std::string& name, const Json& wert) {
    const std::string ort = Genannt(name);
    if (name == kZusage) {
        Optional(e.zusage, wert, [&](const Json& w) { return Datum(ort, w); });
    } else if (name == kAuszahlungen) {
        e.auszahlungen = Auszahlungen(wert);
    } else if (name == kBereitstellungszinsfrei) {
        e.bereitstellungszinsfrei = wert.is_null()
                                        ? Eingaben{}.bereitstellungszinsfrei
                                        : Ganzzahl(ort, ErlaubteBereitstellungszinsfrei(), 0,
                                                   kHoechstensBereitstellungszinsfrei, wert);
    } else if (name == kBereitstellungszins) {
        if (wert.is_null()) {
            e.bereitstellungszins = Eingaben{}.bereitstellungszins;
        } else {
            const std::string erwartet = ErlaubterBereitstellungszins();
            const auto prozent = LeseBereitstellungszins(Text(ort, erwartet, wert));
            if (!prozent) {
                LehneWert(ort, erwartet, wert);
            }
            e.bereitstellungszins = *prozent;
        }
    } else {
        return false;
    }
    return true;
}

// Sets one key's input; false for a key the format does not have.
bool Setze(Eingaben& e, const std::string& name, const Json& wert) {
    const std::string ort = Genannt(name);
    if (const Feldangaben* zahl = Zahlenzeile(name)) {
        // The later way to the repayment wins over one the basis gave.
        if (std::find(std::begin(kRatenfelder), std::end(kRatenfelder), zahl->feld) !=
                std::end(kRatenfelder) &&
            !wert.is_null()) {
            e.tilgungssatz.reset();
            e.laufzeitJahre.reset();
        }
        SetzeZahl(e, *zahl, ort, wert);
    } else if (name == kVersion) {
        // checked before everything else
    } else if (name == kWertstellung) {
        e.wertstellung = Gewaehlt(kWertstellungen, ort, wert);
    } else if (name == kTag) {
        e.tag = Gewaehlt(kRueckzahlungstage, ort, wert);
    } else if (name == Schluessel(Feld::AnfangsJahr)) {
        const Monatsangabe beginn = Monat(ort, wert);
        e.anfangsMonat = beginn.monat;
        e.anfangsJahr = beginn.jahr;
    } else if (name == Schluessel(Feld::Sondertilgung)) {
        e.sondertilgungen = Sondertilgungen(wert);
    } else if (name == kJaehrlich) {
        Optional(e.sondertilgungJaehrlich, wert, Jaehrlich);
    } else if (name == kBezeichnung) {
        e.bezeichnung = Bezeichnungstext(ort, wert);
    } else if (name == Schluessel(Feld::Tilgungszuschuss)) {
        Optional(e.zuschuss, wert, Zuschuss);
    } else if (std::find(kForwardSchluessel.begin(), kForwardSchluessel.end(), name) !=
               kForwardSchluessel.end()) {
        SetzeForward(e, name, wert);
    } else {
        return SetzeBauphase(e, name, wert);
    }
    return true;
}

void PruefeVerbindungen(const Eingaben& e) {
    if (KostenUebersteigenAuszahlung(e)) {
        Lehne(kMeldungKosten);
    }
    if (const auto unvereinbar = PruefeKombination(e)) {
        Lehne(Kombinationsmeldung(*unvereinbar, Benennung::Schluessel));
    }
    if (const auto problem = PruefeForward(e)) {
        const std::string_view schluessel =
            problem->fehler == Forwardfehler::OhneZinsbindung      ? kForwardZins
            : problem->fehler == Forwardfehler::NebenAnschlusszins ? Schluessel(Feld::Anschlusszins)
            : problem->fehler == Forwardfehler::Vorlauf            ? kForwardAbschluss
                                                                   : kForwardAufschlag;
        Lehne(Genannt(std::string(schluessel)) + ": " + problem->meldung);
    }
    if (const auto problem = PruefeBauphase(e)) {
        const std::string_view schluessel =
            problem->fehler == Bauphasenfehler::OhneZusage ||
                    problem->fehler == Bauphasenfehler::ZuLang
                ? kZusage
            : problem->fehler == Bauphasenfehler::Beginn         ? Schluessel(Feld::AnfangsJahr)
            : problem->fehler == Bauphasenfehler::Frei           ? kBereitstellungszinsfrei
            : problem->fehler == Bauphasenfehler::Bereitstellung ? kBereitstellungszins
                                                                 : kAuszahlungen;
        Lehne(Genannt(std::string(schluessel)) + ": " + problem->meldung);
    }
}

// A Forward-Darlehen needs its rate, its surcharge and its Abschluss; only
// the free months may be left out.
void PruefeForwardSchluessel(const Json& objekt) {
    std::vector<std::string_view> gegeben;
    for (const std::string_view name : kForwardSchluessel) {
        const auto eintrag = objekt.find(name);
        if (eintrag != objekt.end() && !eintrag->is_null()) {
            gegeben.push_back(name);
        }
    }
    if (gegeben.empty()) {
        return;
    }
    for (const std::string_view noetig : {kForwardZins, kForwardAufschlag, kForwardAbschluss}) {
        if (std::find(gegeben.begin(), gegeben.end(), noetig) == gegeben.end()) {
            Lehne(Genannt(std::string(gegeben.front())) + " braucht " +
                  Genannt(std::string(noetig)));
        }
    }
}

// Where the parser stopped, as an editor shows it: line and column count
// from 1, the column in characters.
std::string Stelle(std::string_view text, std::size_t byte) {
    const std::size_t davor = std::min(byte > 0 ? byte - 1 : 0, text.size());
    std::size_t zeile = 1;
    std::size_t spalte = 1;
    for (std::size_t i = 0; i < davor; ++i) {
        if (text[i] == '\n') {
            ++zeile;
            spalte = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
            ++spalte;
        }
    }
    return "Zeile " + std::to_string(zeile) + ", Spalte " + std::to_string(spalte) + " (Byte " +
           std::to_string(davor + 1) + ")";
}

// Which keys an object of a scenario may hold depends on where it stands.
enum class Umfeld : unsigned char {
    Keines,
    Dokument,  // version 1's loan keys, and version 2's list of loans
    Darlehen,  // one entry of that list
    Sondertilgung,
    Jaehrlich,
    Zuschuss,
    Vorhaben,  // the purchase and the Haushalt
    Auszahlung,
};

struct Schluesselregel {
    Umfeld in;  // the object the key stands in
    std::string_view name;
    Umfeld objekt = Umfeld::Keines;   // what an object as the key's value holds
    Umfeld eintrag = Umfeld::Keines;  // what the objects in a list as its value hold
    std::size_t bit = 0;              // the key's bit among those of its object
};

// More loans than a scenario may hold are refused once the text is read; one
// more than that is all the refusal needs to see.
constexpr std::size_t kHoechstensEintraege = kHoechstensDarlehen + 1;

// The reader marks the keys it has seen in one bit each.
constexpr std::size_t kHoechstensRegeln = 64;

// Every key of the format, in the order the messages list them. A new key,
// or a new kind of object, is one more line here. Which keys a version
// admits where (a version-2 document holds only "vantor" and "darlehen") is
// checked once the text is read; the reader only keeps the work bounded.
const std::vector<Schluesselregel>& Schluesselregeln() {
    static const std::vector<Schluesselregel> regeln = [] {
        std::vector<Schluesselregel> r{{Umfeld::Dokument, kVersion}};
        for (const Umfeld in : {Umfeld::Dokument, Umfeld::Darlehen}) {
            r.push_back({in, kWertstellung});
            r.push_back({in, kTag});
            r.push_back({in, kBezeichnung});
            for (const Feldangaben& angaben : AlleFelder()) {
                if (angaben.schluessel.empty()) {
                    continue;
                }
                Schluesselregel regel{in, angaben.schluessel};
                if (angaben.feld == Feld::Sondertilgung) {
                    regel.eintrag = Umfeld::Sondertilgung;
                } else if (angaben.feld == Feld::SondertilgungJaehrlich) {
                    regel.objekt = Umfeld::Jaehrlich;
                } else if (angaben.feld == Feld::Tilgungszuschuss) {
                    regel.objekt = Umfeld::Zuschuss;
                }
                r.push_back(regel);
            }
        }
        for (const Umfeld in : {Umfeld::Dokument, Umfeld::Darlehen}) {
            for (const std::string_view name : kForwardSchluessel) {
                r.push_back({in, name});
            }
            r.push_back({in, kZusage});
            r.push_back({in, kAuszahlungen, Umfeld::Keines, Umfeld::Auszahlung});
            r.push_back({in, kBereitstellungszinsfrei});
            r.push_back({in, kBereitstellungszins});
        }
        r.push_back({Umfeld::Auszahlung, kDatum});
        r.push_back({Umfeld::Auszahlung, kBetrag});
        r.push_back({Umfeld::Dokument, kDarlehen, Umfeld::Keines, Umfeld::Darlehen});
        r.push_back({Umfeld::Sondertilgung, kMonat});
        r.push_back({Umfeld::Sondertilgung, kBetrag});
        r.push_back({Umfeld::Jaehrlich, kBetrag});
        r.push_back({Umfeld::Jaehrlich, kMonat});
        r.push_back({Umfeld::Zuschuss, kMonat});
        r.push_back({Umfeld::Zuschuss, kBetrag});
        r.push_back({Umfeld::Dokument, kVorhaben, Umfeld::Vorhaben});
        for (const Vorhabensfeld& feld : AlleVorhabensfelder()) {
            r.push_back({Umfeld::Vorhaben, feld.schluessel});
        }
        // Each object marks its keys apart from other objects'.
        for (std::size_t i = 0; i < r.size(); ++i) {
            r[i].bit = static_cast<std::size_t>(
                std::count_if(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(i),
                              [&](const Schluesselregel& davor) { return davor.in == r[i].in; }));
            if (r[i].bit >= kHoechstensRegeln) {
                std::abort();  // a key without a bit of its own would go unchecked
            }
        }
        return r;
    }();
    return regeln;
}

// "„monat“ und „betrag“"
std::string Erlaubte(Umfeld umfeld) {
    std::vector<std::string_view> namen;
    for (const Schluesselregel& regel : Schluesselregeln()) {
        if (regel.in == umfeld) {
            namen.push_back(regel.name);
        }
    }
    std::string text;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (i > 0) {
            text += i + 1 == namen.size() ? " und " : ", ";
        }
        text += Genannt(namen[i]);
    }
    return text;
}

// Reads the JSON event by event and keeps only what the format has room for,
// so that no shape of text makes reading slow: a key the format does not have
// in its place, or a key a second time, stops the reading at once (JSON
// leaves open which of two values counts, and a scenario must not be read two
// ways); each object keeps a handful of keys; a list or object where the
// format has none is kept empty, its content only checked for syntax, since
// the value's check names nothing but its kind.
class Leser {
  public:
    explicit Leser(Json& dokument) : dokument_(dokument) {}

    bool null() { return Wert(Json(nullptr)); }
    bool boolean(bool wert) { return Wert(Json(wert)); }
    bool number_integer(Json::number_integer_t wert) { return Wert(Json(wert)); }
    bool number_unsigned(Json::number_unsigned_t wert) { return Wert(Json(wert)); }
    bool number_float(Json::number_float_t wert, const Json::string_t&) { return Wert(Json(wert)); }
    bool string(Json::string_t& wert) { return Wert(Json(std::move(wert))); }
    bool binary(Json::binary_t&) { return Wert(Json(nullptr)); }  // not in JSON text

    bool start_object(std::size_t) { return Beginne(Json::object(), true); }
    bool start_array(std::size_t) { return Beginne(Json::array(), false); }
    bool end_object() { return Ende(); }
    bool end_array() { return Ende(); }

    bool key(Json::string_t& name) {
        if (uebersprungen_ > 0) {
            return true;
        }
        Rahmen& rahmen = rahmen_.back();
        const auto& regeln = Schluesselregeln();
        std::size_t i = 0;
        while (i < regeln.size() && !(regeln[i].in == rahmen.umfeld && regeln[i].name == name)) {
            ++i;
        }
        if (i == regeln.size()) {
            LehneUnbekannt(rahmen, name);
        }
        const std::uint64_t bit = std::uint64_t{1} << regeln[i].bit;
        if ((rahmen.gesehen & bit) != 0) {
            Lehne("Der Schlüssel " + Zitat(name) + " steht doppelt");
        }
        rahmen.gesehen |= bit;
        rahmen.regel = &regeln[i];
        platz_ = &(*rahmen.wert)[name];
        return true;
    }

    template <typename Fehler>
    bool parse_error(std::size_t, const std::string&, const Fehler& fehler) {
        throw fehler;
    }

  private:
    struct Rahmen {
        Json* wert;
        Umfeld umfeld;           // objects: the keys allowed; lists: what their objects hold
        std::string_view unter;  // the key the object or list stands under, for messages
        std::size_t nummer = 0;  // an object's place in its list, from 1
        std::size_t eintraege = 0;
        std::uint64_t gesehen = 0;
        const Schluesselregel* regel = nullptr;  // the key whose value comes next
        // A list whose entry could not be read: the reading after the text
        // stops there, so nothing after it is kept.
        bool verworfen = false;
    };

    // Where a value goes, with its place in a list counted.
    Json* Platz() {
        if (rahmen_.empty()) {
            return &dokument_;
        }
        Rahmen& rahmen = rahmen_.back();
        if (rahmen.wert->is_array()) {
            ++rahmen.eintraege;
            rahmen.wert->push_back(nullptr);
            return &rahmen.wert->back();
        }
        return platz_;
    }

    bool Wert(Json wert) {
        if (uebersprungen_ > 0 || ListeVerworfen()) {
            return true;
        }
        if (!rahmen_.empty() && rahmen_.back().wert->is_array() &&
            rahmen_.back().umfeld != Umfeld::Keines) {
            // Only objects are entries of this list.
            rahmen_.back().verworfen = true;
        }
        // The version decides how everything after it is read, so it is
        // checked before anything else.
        const bool version = !rahmen_.empty() && rahmen_.back().umfeld == Umfeld::Dokument &&
                             rahmen_.back().regel != nullptr &&
                             rahmen_.back().regel->name == kVersion;
        Json* ziel = Platz();
        *ziel = std::move(wert);
        if (version) {
            PruefeVersionswert(*ziel);
        }
        return true;
    }

    bool Beginne(Json leer, bool objekt) {
        if (uebersprungen_ > 0) {
            ++uebersprungen_;
            return true;
        }
        if (ListeVerworfen()) {
            uebersprungen_ = 1;
            return true;
        }
        Umfeld umfeld = Umfeld::Keines;
        std::string_view unter;
        std::size_t nummer = 0;
        if (rahmen_.empty()) {
            umfeld = objekt ? Umfeld::Dokument : Umfeld::Keines;
        } else if (const Rahmen& aussen = rahmen_.back(); aussen.wert->is_array()) {
            umfeld = objekt ? aussen.umfeld : Umfeld::Keines;
            unter = aussen.unter;
            nummer = aussen.eintraege + 1;
        } else {
            umfeld = objekt ? aussen.regel->objekt : aussen.regel->eintrag;
            unter = aussen.regel->name;
        }
        Json* ziel = Platz();
        *ziel = std::move(leer);
        if (umfeld == Umfeld::Keines) {
            uebersprungen_ = 1;
        } else {
            rahmen_.push_back({ziel, umfeld, unter, nummer});
        }
        return true;
    }

    bool Ende() {
        if (uebersprungen_ > 0) {
            --uebersprungen_;
            // Something other than an object in a list of objects.
            if (uebersprungen_ == 0 && !rahmen_.empty() && rahmen_.back().wert->is_array() &&
                rahmen_.back().umfeld != Umfeld::Keines) {
                rahmen_.back().verworfen = true;
            }
            return true;
        }
        const Rahmen fertig = rahmen_.back();
        rahmen_.pop_back();
        if (!rahmen_.empty() && rahmen_.back().wert->is_array() &&
            (!Vollstaendig(fertig) ||
             (rahmen_.back().umfeld == Umfeld::Darlehen &&
              rahmen_.back().eintraege > kHoechstensEintraege) ||
             (rahmen_.back().umfeld == Umfeld::Auszahlung &&
              rahmen_.back().eintraege > kHoechstensAuszahlungen))) {
            rahmen_.back().verworfen = true;
        }
        return true;
    }

    bool ListeVerworfen() const {
        return !rahmen_.empty() && rahmen_.back().wert->is_array() && rahmen_.back().verworfen;
    }

    // Whether an entry holds every key it needs; one that does not is refused
    // once the text is read, and no entry after it is looked at.
    static bool Vollstaendig(const Rahmen& rahmen) {
        const auto hat = [&rahmen](std::string_view name) {
            const auto& regeln = Schluesselregeln();
            for (std::size_t i = 0; i < regeln.size(); ++i) {
                if (regeln[i].in == rahmen.umfeld && regeln[i].name == name) {
                    return (rahmen.gesehen & (std::uint64_t{1} << regeln[i].bit)) != 0;
                }
            }
            return false;
        };
        switch (rahmen.umfeld) {
            case Umfeld::Sondertilgung:
            case Umfeld::Zuschuss:
                return hat(kMonat) && hat(kBetrag);
            case Umfeld::Auszahlung:
                return hat(kDatum) && hat(kBetrag);
            default:
                return true;
        }
    }

    [[noreturn]] static void LehneUnbekannt(const Rahmen& rahmen, const std::string& name) {
        if (rahmen.umfeld == Umfeld::Dokument) {
            Lehne("Unbekannter Schlüssel " + Zitat(name));
        }
        if (rahmen.umfeld == Umfeld::Darlehen) {
            Lehne(Genannt(kDarlehen) + ", Eintrag " + std::to_string(rahmen.nummer) +
                  ": Unbekannter Schlüssel " + Zitat(name));
        }
        std::string ort = Genannt(rahmen.unter);
        if (rahmen.nummer > 0) {
            ort += ", Eintrag " + std::to_string(rahmen.nummer);
        }
        Lehne(ort + ": unbekannter Schlüssel " + Zitat(name) + "; erlaubt sind " +
              Erlaubte(rahmen.umfeld));
    }

    Json& dokument_;
    std::vector<Rahmen> rahmen_;
    Json* platz_ = nullptr;
    std::size_t uebersprungen_ = 0;  // depth inside a list or object that is not kept
};

Json Dokument(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        Lehne(
            "Byte 1: das Szenario beginnt mit einer Byte-Order-Markierung (BOM); erwartet "
            "wird UTF-8 ohne BOM");
    }
    try {
        Json dokument;
        Leser leser(dokument);
        Json::sax_parse(text.begin(), text.end(), &leser);
        return dokument;
    } catch (const Json::parse_error& fehler) {
        const std::size_t byte = fehler.byte;
        if (byte > text.size()) {
            Lehne("Das JSON bricht vorzeitig ab: " + Stelle(text, byte));
        }
        const std::size_t davor = byte > 0 ? byte - 1 : 0;
        Lehne("Fehler im JSON in " + Stelle(text, byte) + " bei " +
              Zitat(text.substr(davor, 12), 12));
    } catch (const Json::exception&) {
        Lehne("Das JSON enthält eine Zahl, die zu groß ist");
    }
}

// A loan's repayment, a Tilgungssatz or a Laufzeit: one of them, as on the
// command line. null gives none.
void PruefeRatenvorgabe(const Json& objekt) {
    std::vector<Feld> gegeben;
    for (const auto& [name, wert] : objekt.items()) {
        for (const Feld feld : kRatenfelder) {
            if (name == Schluessel(feld) && !wert.is_null()) {
                gegeben.push_back(feld);
            }
        }
    }
    if (gegeben.size() > 1) {
        Lehne(Kombinationsmeldung({gegeben[0], gegeben[1], false}, Benennung::Schluessel));
    }
}

// One loan's keys: the whole version-1 document, or one entry of the list of
// versions 2 and 3.
Eingaben EinDarlehen(const Json& objekt, const Eingaben& basis, bool mitVersion) {
    Eingaben eingaben = basis;
    for (const auto& [name, wert] : objekt.items()) {
        if ((name == kVersion && !mitVersion) || !Setze(eingaben, name, wert)) {
            Lehne("Unbekannter Schlüssel " + Zitat(name));
        }
    }
    PruefeRatenvorgabe(objekt);
    PruefeForwardSchluessel(objekt);
    PruefeVerbindungen(eingaben);
    SetzeVorgegebeneRate(eingaben);
    return eingaben;
}

std::string Eintrag(std::size_t stelle) {
    return Genannt(kDarlehen) + ", Eintrag " + std::to_string(stelle + 1);
}

std::vector<Eingaben> Darlehensliste(const Json& dokument, const Eingaben& basis) {
    const auto liste = dokument.find(kDarlehen);
    if (liste == dokument.end()) {
        Lehne("Der Schlüssel „darlehen“ mit der Liste der Darlehen fehlt");
    }
    for (const auto& [name, wert] : dokument.items()) {
        if (name != kVersion && name != kDarlehen &&
            !(name == kVorhaben &&
              dokument[kVersion].get<unsigned long long>() >= kVersionMitVorhaben)) {
            Lehne("Unbekannter Schlüssel " + Zitat(name) +
                  "; ab Version 2 stehen die Eingaben in „darlehen“");
        }
    }
    const std::string erwartet =
        "eine Liste von 1 bis " + std::to_string(kHoechstensDarlehen) + " Darlehen [ { … }, … ]";
    if (!liste->is_array()) {
        LehneWert(Genannt(kDarlehen), erwartet, *liste);
    }
    if (liste->empty() || liste->size() > kHoechstensDarlehen) {
        Lehne(Genannt(kDarlehen) + " erwartet " + erwartet + ", nicht " +
              (liste->empty() ? std::string("eine leere Liste")
                              : "eine Liste mit mehr als " + std::to_string(kHoechstensDarlehen) +
                                    " Darlehen"));
    }
    std::vector<Eingaben> darlehen;
    for (const Json& eintrag : *liste) {
        const std::string ort = Eintrag(darlehen.size());
        Objekt(ort, eintrag);  // its refusal names the place itself
        try {
            darlehen.push_back(EinDarlehen(eintrag, basis, false));
        } catch (const Abbruch& fehler) {
            Lehne(ort + ": " + fehler.meldung);
        }
    }
    return darlehen;
}

// The loans checked together (names, their first months, a Laufzeit beside
// repayment-free years); a version-1 document's one loan as well.
void PruefeZusammen(const std::vector<Eingaben>& darlehen, bool liste) {
    if (const auto problem = PruefeDarlehen(darlehen)) {
        const std::string schluessel =
            problem->fehler == Darlehensfehler::ZuWeitAuseinander ? "beginn"
            : problem->fehler == Darlehensfehler::LaufzeitZuKurz  ? "tilgungsfrei"
                                                                  : "bezeichnung";
        Lehne((liste ? Eintrag(problem->darlehen) + ", " : std::string()) + Genannt(schluessel) +
              ": " + problem->meldung);
    }
}

// The "vorhaben" object: each key by the Vorhaben's table; counts as
// numbers, everything else as text.
Vorhaben LeseVorhaben(const Json& wert, const Eingaben& erstesDarlehen) {
    Vorhaben vorhaben;
    for (const auto& [name, eintrag] : Objekt(Genannt(kVorhaben), wert)) {
        const Vorhabensfeld* feld = VorhabensfeldNamens(name);
        if (feld == nullptr) {
            Lehne(Genannt(kVorhaben) + ": Unbekannter Schlüssel " + Zitat(name));
        }
        const std::string ort = Genannt(kVorhaben) + ", " + Genannt(name);
        const std::string erwartet = ErlaubtImVorhaben(*feld);
        std::string text;
        if (feld->art == Vorhabensart::Anzahl) {
            text = std::to_string(Ganzzahl(ort, erwartet, feld->minimum, feld->maximum, eintrag));
        } else {
            text = Text(ort, erwartet, eintrag);
        }
        if (!SetzeVorhabenswert(vorhaben, *feld, text)) {
            LehneWert(ort, erwartet, eintrag);
        }
    }
    if (const auto fehler = PruefeVorhaben(vorhaben, erstesDarlehen)) {
        Lehne(Genannt(kVorhaben) + ", " + Genannt(fehler->schluessel) + ": " + fehler->meldung);
    }
    return vorhaben;
}

// Either version, as a list of loans and the Vorhaben.
Szenarioinhalt LeseDokument(std::string_view text, const Eingaben& basis) {
    const Json dokument = Dokument(text);
    if (!dokument.is_object()) {
        Lehne("Ein Szenario ist ein JSON-Objekt { \"vantor\": " +
              std::to_string(kVersionEinDarlehen) + ", … }, nicht " + Beschreibung(dokument));
    }
    PruefeVersion(dokument);
    const bool liste = dokument[kVersion].get<unsigned long long>() >= kVersionMitDarlehen;
    Szenarioinhalt inhalt;
    inhalt.darlehen =
        liste ? Darlehensliste(dokument, basis) : std::vector{EinDarlehen(dokument, basis, true)};
    PruefeZusammen(inhalt.darlehen, liste);
    if (liste) {
        if (const auto vorhaben = dokument.find(kVorhaben); vorhaben != dokument.end()) {
            inhalt.vorhaben = LeseVorhaben(*vorhaben, inhalt.darlehen.front());
        }
    }
    return inhalt;
}

// A Zusage, payouts or a Bereitstellungszins other than the start values.
bool MitBauphasenschluesseln(const Eingaben& e) {
    const Eingaben start;
    return e.zusage || !e.auszahlungen.empty() ||
           e.bereitstellungszinsfrei != start.bereitstellungszinsfrei ||
           e.bereitstellungszins != start.bereitstellungszins;
}

// The oldest version that holds the loans.
int Version(const std::vector<Eingaben>& darlehen) {
    int version = darlehen.size() == 1 ? kVersionEinDarlehen : kVersionMitDarlehen;
    for (const Eingaben& e : darlehen) {
        if (!e.bezeichnung.empty() || e.tilgungsfreieJahre != 0 || e.zuschuss.has_value()) {
            version = std::max(version, kVersionMitDarlehen);
        }
        if (e.forward) {
            version = std::max(version, kVersionForward);
        }
        if (MitBauphasenschluesseln(e)) {
            version = std::max(version, kVersionBauphase);
        }
        for (const Feldangaben& angaben : AlleFelder()) {
            if (IstEinfachOptional(angaben) && angaben.zugriff.lies(e)) {
                version = std::max(version, angaben.version);
            }
        }
    }
    return version;
}

}  // namespace

Szenarioergebnis LeseSzenario(std::string_view text, const Eingaben& basis) {
    try {
        std::vector<Eingaben> darlehen = LeseDokument(text, basis).darlehen;
        if (darlehen.size() > 1) {
            Lehne("Das Szenario hat " + std::to_string(darlehen.size()) +
                  " Darlehen; hier lässt sich nur eines öffnen");
        }
        return std::move(darlehen.front());
    } catch (const Abbruch& fehler) {
        return Szenarioergebnis::Abgelehnt(fehler.meldung);
    }
}

Finanzierungsergebnis LeseFinanzierung(std::string_view text, const Eingaben& basis) {
    try {
        return LeseDokument(text, basis).darlehen;
    } catch (const Abbruch& fehler) {
        return Finanzierungsergebnis::Abgelehnt(fehler.meldung);
    }
}

Szenarioergebnisse LeseSzenarioinhalt(std::string_view text, const Eingaben& basis) {
    try {
        return LeseDokument(text, basis);
    } catch (const Abbruch& fehler) {
        return Szenarioergebnisse::Abgelehnt(fehler.meldung);
    }
}

namespace {

// A number of the field table as LeseSzenario reads it; null when unused.
Json Zahl(const Feldangaben& angaben, const std::optional<double>& wert) {
    if (!wert) {
        return nullptr;
    }
    if (angaben.art == Feldart::Jahre) {
        return static_cast<int>(*wert);
    }
    return FeldwertAlsText(angaben, *wert);
}

// The single optional numbers of one scenario version, in the table's order.
// Those of version 1 stand as null when unused, as older copies write them;
// later ones only when used, so that a plan without them keeps its file.
void SchreibeOptionale(Json& dokument, const Eingaben& e, int version) {
    for (const Feldangaben& angaben : AlleFelder()) {
        if (angaben.version != version || angaben.schluessel.empty() ||
            !IstEinfachOptional(angaben)) {
            continue;
        }
        const std::optional<double> wert = angaben.zugriff.lies(e);
        if (wert || version == kVersionEinDarlehen) {
            dokument[angaben.schluessel] = Zahl(angaben, wert);
        }
    }
}

// One loan's keys in a fixed order, after `dokument`'s.
void SchreibeDarlehen(Json& dokument, const Eingaben& e, bool mitNeuen) {
    const auto text = [](Feld feld, double wert) { return FeldwertAlsText(Angaben(feld), wert); };
    Json sondertilgungen = Json::array();
    for (const Sondertilgung& s : e.sondertilgungen) {
        sondertilgungen.push_back(Json{{kMonat, MonatsangabeAlsText(s.monat, s.jahr)},
                                       {kBetrag, text(Feld::Sondertilgung, s.betrag)}});
    }
    Json jaehrlich = nullptr;
    if (e.sondertilgungJaehrlich) {
        jaehrlich =
            Json{{kBetrag, text(Feld::SondertilgungJaehrlich, e.sondertilgungJaehrlich->betrag)},
                 {kMonat, e.sondertilgungJaehrlich->monat}};
    }
    if (mitNeuen && !e.bezeichnung.empty()) {
        dokument[kBezeichnung] = e.bezeichnung;
    }
    dokument[Schluessel(Feld::Vantorsumme)] = text(Feld::Vantorsumme, e.vantorsumme);
    dokument[Schluessel(Feld::Nominalzins)] = text(Feld::Nominalzins, e.nominalzins);
    dokument[kWertstellung] = WahlZumWert(kWertstellungen, e.wertstellung).wort;
    // What the user typed, so that the rate follows the amount when it changes.
    if (e.tilgungssatz) {
        dokument[Schluessel(Feld::Tilgungssatz)] = text(Feld::Tilgungssatz, *e.tilgungssatz);
    } else if (e.laufzeitJahre) {
        dokument[Schluessel(Feld::Laufzeit)] = *e.laufzeitJahre;
    } else {
        dokument[Schluessel(Feld::Rueckzahlung)] = text(Feld::Rueckzahlung, e.rueckzahlung);
    }
    dokument[kTag] = WahlZumWert(kRueckzahlungstage, e.tag).wort;
    dokument[Schluessel(Feld::AnfangsJahr)] = MonatsangabeAlsText(e.anfangsMonat, e.anfangsJahr);
    SchreibeOptionale(dokument, e, kVersionEinDarlehen);
    dokument[Schluessel(Feld::Sondertilgung)] = std::move(sondertilgungen);
    dokument[kJaehrlich] = std::move(jaehrlich);
    if (mitNeuen) {
        dokument[Schluessel(Feld::TilgungsfreieJahre)] = e.tilgungsfreieJahre;
        Json zuschuss = nullptr;
        if (e.zuschuss) {
            zuschuss = Json{{kMonat, MonatsangabeAlsText(e.zuschuss->monat, e.zuschuss->jahr)},
                            {kBetrag, text(Feld::Tilgungszuschuss, e.zuschuss->betrag)}};
        }
        dokument[Schluessel(Feld::Tilgungszuschuss)] = std::move(zuschuss);
    }
    SchreibeOptionale(dokument, e, kVersionMitDarlehen);
    if (e.forward) {
        const ForwardDarlehen& f = *e.forward;
        dokument[kForwardZins] = text(Feld::Anschlusszins, f.zins);
        dokument[kForwardAufschlag] = text(Feld::Anschlusszins, f.aufschlag);
        dokument[kForwardAbschluss] = MonatsangabeAlsText(f.abschlussMonat, f.abschlussJahr);
        dokument[kForwardFrei] = f.frei;
    }
    if (MitBauphasenschluesseln(e)) {
        if (e.zusage) {
            dokument[kZusage] = TagesangabeAlsText(*e.zusage);
        }
        Json auszahlungen = Json::array();
        for (const Teilauszahlung& a : e.auszahlungen) {
            auszahlungen.push_back(Json{{kDatum, TagesangabeAlsText(a.datum)},
                                        {kBetrag, AuszahlungsbetragAlsText(a.betrag)}});
        }
        dokument[kAuszahlungen] = std::move(auszahlungen);
        dokument[kBereitstellungszinsfrei] = e.bereitstellungszinsfrei;
        dokument[kBereitstellungszins] = BereitstellungszinsAlsText(e.bereitstellungszins);
    }
}

// The "darlehen" list of a file of version 2 or later.
Json Darlehensobjekte(const std::vector<Eingaben>& darlehen) {
    Json liste = Json::array();
    for (const Eingaben& e : darlehen) {
        Json objekt = Json::object();
        SchreibeDarlehen(objekt, e, true);
        liste.push_back(std::move(objekt));
    }
    return liste;
}

}  // namespace

std::string SchreibeDarlehensliste(const std::vector<Eingaben>& darlehen) {
    return Darlehensobjekte(darlehen).dump();
}

std::string SchreibeSzenario(const Eingaben& eingaben) {
    return SchreibeFinanzierung({eingaben});
}

std::string SchreibeFinanzierung(const std::vector<Eingaben>& darlehen) {
    return SchreibeFinanzierung(darlehen, Vorhaben{});
}

std::string SchreibeFinanzierung(const std::vector<Eingaben>& darlehen, const Vorhaben& vorhaben) {
    Json dokument;
    const int version =
        vorhaben.Leer() ? Version(darlehen) : std::max(Version(darlehen), kVersionMitVorhaben);
    dokument[kVersion] = version;
    if (version == kVersionEinDarlehen) {
        SchreibeDarlehen(dokument, darlehen.front(), false);
    } else {
        dokument[kDarlehen] = Darlehensobjekte(darlehen);
    }
    if (!vorhaben.Leer()) {
        Json objekt = Json::object();
        for (const Vorhabensfeld& feld : AlleVorhabensfelder()) {
            if (const auto text = VorhabenswertAlsText(vorhaben, feld)) {
                if (feld.art == Vorhabensart::Anzahl) {
                    objekt[feld.schluessel] = std::stoi(*text);
                } else {
                    objekt[feld.schluessel] = *text;
                }
            }
        }
        dokument[kVorhaben] = std::move(objekt);
    }
    // Indented for a reader's eye; where that would pass what a reader takes
    // (thousands of special repayments), without the blanks, less than half.
    std::string text = dokument.dump(2) + '\n';
    if (!PasstInSzenariodatei(text)) {
        text = dokument.dump() + '\n';
    }
    return text;
}

}  // namespace vantor
