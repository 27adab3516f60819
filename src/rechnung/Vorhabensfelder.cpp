/*
 * Describes the inputs of a Vorhaben in one table and reads, checks, explains and writes them by
 * it. A caller finds a field by its key, passes the user's text to SetzeVorhabenswert and, if that
 * fails, can get the wording of what is allowed from ErlaubtImVorhaben. VorhabenswertAlsText goes
 * the other way and returns only what differs from the default. Numbers are held as whole cents,
 * ten-thousandths of a percent or counts, and the table's limits use the same units. Reading and
 * writing both choose the member by schluessel, so a new field needs a table row and a branch in
 * each of the two.
 */
#include "rechnung/Vorhabensfelder.h"

#include <array>
#include <cmath>

#include "rechnung/Felder.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/Monatsnummer.h"

namespace vantor {

namespace {

constexpr long long kHoechsterBetrag = 99'999'999'999;  // 999.999.999,99 € in cents
// The upper limit of the rates in the table apart from the Makler, which ends at 10 %.
constexpr long long kHundertProzent = 100 * kEinProzent;

// clang-format off
constexpr std::array<Vorhabensfeld, 18> kFelder{{
    {"kaufpreis", "Kaufpreis [€]", Vorhabensart::Betrag, 0, kHoechsterBetrag, true, false, "BETRAG",
     "Kaufpreis der Immobilie; mit ihm rechnet vantor-cli die Kaufnebenkosten und den Finanzierungsbedarf"},
    {"bundesland", "Bundesland", Vorhabensart::Land, 0, 0, false, false, "BW|BY|…|TH",
     "Bundesland für die Grunderwerbsteuer"},
    {"kaufdatum", "Kaufvertrag im", Vorhabensart::Monat, 0, 0, false, false, "MM.JJJJ",
     "Monat des Kaufvertrags; Vorgabe der Beginn des ersten Darlehens"},
    {"grunderwerbsteuer", "Grunderwerbsteuer [%]", Vorhabensart::Satz, 0, kHundertProzent, false, false,
     "PROZENT", "Steuersatz; Vorgabe der Satz des Bundeslands im Monat des Kaufvertrags"},
    {"makler", "Makler [%]", Vorhabensart::Satz, 0, 10 * kEinProzent, false, false, "PROZENT",
     "Maklerprovision in % des Kaufpreises, mit USt; Vorgabe 0"},
    {"notar", "Notar und Grundbuch", Vorhabensart::Notar, 0, kHundertProzent, false, false,
     "gnotkg|PROZENT", "Notar und Grundbuch genau nach GNotKG (Vorgabe) oder in % des Kaufpreises"},
    {"grundschuld", "Grundschuld [€]", Vorhabensart::Betrag, 0, kHoechsterBetrag, false, false, "BETRAG",
     "Betrag der Grundschuld; Vorgabe die Summe der Darlehen"},
    {"notar_auslagen", "Auslagen des Notars [€]", Vorhabensart::Betrag, 0, kHoechsterBetrag, false, false,
     "BETRAG", "Auslagen des Notars; Vorgabe 0"},
    {"weitere_kosten", "Weitere Kosten [€]", Vorhabensart::Betrag, 0, kHoechsterBetrag, false, false,
     "BETRAG", "weitere Kosten des Vorhabens; Vorgabe 0"},
    {"eigenkapital", "Eigenkapital [€]", Vorhabensart::Betrag, 0, kHoechsterBetrag, false, false, "BETRAG",
     "eingesetztes Eigenkapital; Vorgabe 0"},
    {"einkommen", "Nettoeinkommen [€/Monat]", Vorhabensart::Betrag, 0, kHoechsterBetrag, false, true,
     "BETRAG", "Nettoeinkommen des Haushalts im Monat; mit ihm prüft vantor-cli den Haushalt"},
    {"weitere_einnahmen", "Weitere Einnahmen [€/Monat]", Vorhabensart::Betrag, 0, kHoechsterBetrag, false,
     true, "BETRAG", "weitere Einnahmen im Monat (Kindergeld, Miete …); Vorgabe 0"},
    {"erwachsene", "Erwachsene", Vorhabensart::Anzahl, 1, 9, false, true, "N",
     "Erwachsene im Haushalt, 1 bis 9; Vorgabe 2"},
    {"kinder", "Kinder", Vorhabensart::Anzahl, 0, 19, false, true, "N",
     "Kinder im Haushalt, 0 bis 19; Vorgabe 0"},
    {"lebenshaltung", "Lebenshaltung [€/Monat]", Vorhabensart::Betrag, 0, kHoechsterBetrag, false, true,
     "BETRAG", "Lebenshaltung im Monat; Vorgabe 850 € + 300 € je weiteren Erwachsenen + 250 € je Kind"},
    {"wohnnebenkosten", "Wohnnebenkosten [€/Monat]", Vorhabensart::Betrag, 0, kHoechsterBetrag, false, true,
     "BETRAG", "Wohnnebenkosten im Monat; Vorgabe 0"},
    {"bestehende_raten", "Bestehende Raten [€/Monat]", Vorhabensart::Betrag, 0, kHoechsterBetrag, false,
     true, "BETRAG", "bestehende Raten im Monat; Vorgabe 0"},
    {"belastungsquote", "Belastungsquote [%]", Vorhabensart::Satz, 0, kHundertProzent, true, true,
     "PROZENT", "höchster Anteil der Einnahmen für Raten; Vorgabe 35"},
}};
// clang-format on

std::span<const Vorhabensfeld> Felder() {
    // The limits count only for fields that go through Zahl. Land and Monat are read by their own
    // parsers, so their limits of 0 and 0 have no effect.
    return kFelder;
}

// Writes an amount for messages, without thousands separators; a single-digit remainder gets a
// leading zero, so 5 cents is "0,05". Meant for values from 0 up, as the table's limits are.
std::string Euro(long long cent) {
    return std::to_string(cent / 100) + "," + (cent % 100 < 10 ? "0" : "") +
           std::to_string(cent % 100);
}

// The remainder loses its leading zeros as a number, so they are put back up to 4 digits: 355000
// gives "35,5000" and 5 gives "0,0005".
std::string Prozent(long long zehntausendstel) {
    std::string nachkomma = std::to_string(zehntausendstel % kEinProzent);
    nachkomma.insert(0, 4 - nachkomma.size(), '0');
    return std::to_string(zehntausendstel / kEinProzent) + "," + nachkomma;
}

// The form with a decimal point that VorhabenswertAlsText returns, with neither unit nor grouping:
// 35000050 cents gives "350000.50". stellen must match the zeros of einheit, 2 for 100 and 4 for
// 10000; with fewer, the count of zeros to insert would wrap around.
std::string MitPunkt(long long wert, long long einheit, int stellen) {
    std::string nachkomma = std::to_string(wert % einheit);
    nachkomma.insert(0, static_cast<std::size_t>(stellen) - nachkomma.size(), '0');
    return std::to_string(wert / einheit) + "." + nachkomma;
}

// The number in the field's unit, when its text and range are right.
std::optional<long long> Zahl(const Vorhabensfeld& feld, std::string_view text) {
    // Decimals by kind: 2 for amounts, none for counts and 4 for the rest, which are rates, the
    // Notar's included.
    const int stellen = feld.art == Vorhabensart::Betrag   ? 2
                        : feld.art == Vorhabensart::Anzahl ? 0
                                                           : 4;
    const auto wert = LeseDezimalzahl(text, stellen);
    if (!wert) {
        return std::nullopt;
    }
    // Scales to the smallest unit that the number of decimals allows, so 3.57 % becomes 35700.
    const long double einheit = stellen == 2 ? 100.0L : stellen == 4 ? 10000.0L : 1.0L;
    const long double skaliert = static_cast<long double>(*wert) * einheit;
    // Has to come before llround, which gives no defined result for a value too large for long
    // long.
    if (skaliert > 1e15L) {
        return std::nullopt;
    }
    // Rounds because binary fractions are inexact: 0.29 times 100 can come out just below 29, and
    // cutting it off would lose a cent.
    const long long zahl = std::llround(skaliert);
    // The limits are inclusive unless minimumAusgeschlossen is set, as for Kaufpreis and
    // Belastungsquote, where 0 is refused.
    if (zahl < feld.minimum || zahl > feld.maximum ||
        (feld.minimumAusgeschlossen && zahl == feld.minimum)) {
        return std::nullopt;
    }
    return zahl;
}

}  // namespace

std::span<const Vorhabensfeld> AlleVorhabensfelder() {
    return Felder();
}

// Looks for the exact key, case included. The pointer leads into the constant table and so stays
// valid while the program runs; an unknown key gives nullptr.
const Vorhabensfeld* VorhabensfeldNamens(std::string_view schluessel) {
    for (const auto& feld : Felder()) {
        if (feld.schluessel == schluessel) {
            return &feld;
        }
    }
    return nullptr;
}

// Derives the option from the key, so the two cannot drift apart: "notar_auslagen" becomes
// "--notar-auslagen".
std::string Optionsname(const Vorhabensfeld& feld) {
    std::string name = "--" + std::string(feld.schluessel);
    for (char& c : name) {
        if (c == '_') {
            c = '-';
        }
    }
    return name;
}

// Returns the object of a sentence, without verb or full stop, for the caller to build in.
// Example: for the Kaufpreis "einen Betrag über 0,00 bis 999999999,99 mit höchstens 2
// Nachkommastellen".
std::string ErlaubtImVorhaben(const Vorhabensfeld& feld) {
    const std::string ab = feld.minimumAusgeschlossen ? "über " : "von ";
    switch (feld.art) {
        case Vorhabensart::Betrag:
            return "einen Betrag " + ab + Euro(feld.minimum) + " bis " + Euro(feld.maximum) +
                   " mit höchstens 2 Nachkommastellen";
        case Vorhabensart::Satz:
            return "einen Prozentsatz " + ab + Prozent(feld.minimum) + " bis " +
                   Prozent(feld.maximum) + " mit höchstens 4 Nachkommastellen";
        // Leaves ab aside, as the minimum of both counts in the table is itself allowed.
        case Vorhabensart::Anzahl:
            return "eine ganze Zahl von " + std::to_string(feld.minimum) + " bis " +
                   std::to_string(feld.maximum);
        case Vorhabensart::Land:
            return "das Kürzel eines Bundeslands (" + std::string(AlleKuerzel()) + ")";
        case Vorhabensart::Monat:
            return ErlaubteMonatsangabe();
        // These limits are written out here and must be changed together with the Notar row of the
        // table.
        case Vorhabensart::Notar:
            return "gnotkg oder einen Prozentsatz von 0,0000 bis 100,0000 mit höchstens 4 "
                   "Nachkommastellen";
    }
    return {};
}

// Returns false and leaves v as it was when the text does not fit the field; a member is assigned
// only after its text has been read and checked.
bool SetzeVorhabenswert(Vorhaben& v, const Vorhabensfeld& feld, std::string_view text) {
    const std::string_view s = feld.schluessel;
    if (feld.art == Vorhabensart::Land) {
        const auto land = BundeslandZumKuerzel(text);
        if (land) {
            v.bundesland = land;
        }
        return land.has_value();
    }
    // The month is stored as one running number, which VorhabenswertAlsText takes apart again.
    if (feld.art == Vorhabensart::Monat) {
        const auto monat = LeseMonatsangabe(text);
        if (monat) {
            v.kaufdatum = Monatsnummer(monat->jahr, monat->monat);
        }
        return monat.has_value();
    }
    // Must come before Zahl, which would refuse the word. Clearing notarProzent is what selects
    // the exact fees, so this also undoes a percentage set earlier.
    if (feld.art == Vorhabensart::Notar && text == "gnotkg") {
        v.notarProzent.reset();
        return true;
    }
    const auto zahl = Zahl(feld, text);
    if (!zahl) {
        return false;
    }
    // Safe to convert only after Zahl, since no amount in the table has a minimum below 0. For
    // rates and counts the result goes unused, and they take *zahl instead.
    const auto betrag = static_cast<Betrag>(*zahl);
    if (s == "kaufpreis") {
        v.kaufpreis = betrag;
    } else if (s == "grunderwerbsteuer") {
        v.grunderwerbsteuer = *zahl;
    } else if (s == "makler") {
        v.makler = *zahl;
    } else if (s == "notar") {
        v.notarProzent = *zahl;
    } else if (s == "grundschuld") {
        v.grundschuld = betrag;
    } else if (s == "notar_auslagen") {
        v.notarAuslagen = betrag;
    } else if (s == "weitere_kosten") {
        v.weitereKosten = betrag;
    } else if (s == "eigenkapital") {
        v.eigenkapital = betrag;
    } else if (s == "einkommen") {
        v.einkommen = betrag;
    } else if (s == "weitere_einnahmen") {
        v.weitereEinnahmen = betrag;
    } else if (s == "erwachsene") {
        v.erwachsene = static_cast<int>(*zahl);
    } else if (s == "kinder") {
        v.kinder = static_cast<int>(*zahl);
    } else if (s == "lebenshaltung") {
        v.lebenshaltung = betrag;
    } else if (s == "wohnnebenkosten") {
        v.wohnnebenkosten = betrag;
    } else if (s == "bestehende_raten") {
        v.bestehendeRaten = betrag;
    } else if (s == "belastungsquote") {
        // A key without a branch is reported like a wrong text, not silently accepted.
        v.belastungsquote = *zahl;
    } else {
        return false;
    }
    return true;
}

// An empty result means that the value is unset or equals its default and need not be written. The
// defaults compared here must stay equal to the initialisers in Vorhaben, or a value left out
// would come back as a different one.
std::optional<std::string> VorhabenswertAlsText(const Vorhaben& v, const Vorhabensfeld& feld) {
    const std::string_view s = feld.schluessel;
    // Takes an optional so that plain and optional members share one path; a plain member converts
    // to one that is set and is dropped only when it equals vorgabe.
    const auto betrag = [](std::optional<Betrag> wert,
                           Betrag vorgabe) -> std::optional<std::string> {
        if (!wert || *wert == vorgabe) {
            return std::nullopt;
        }
        return MitPunkt(static_cast<long long>(*wert), 100, 2);
    };
    const auto satz = [](std::optional<Satz> wert, Satz vorgabe) -> std::optional<std::string> {
        if (!wert || *wert == vorgabe) {
            return std::nullopt;
        }
        return MitPunkt(*wert, kEinProzent, 4);
    };
    // The largest Betrag, far above kHoechsterBetrag, so no accepted amount is mistaken for a
    // default. A Kaufpreis or Einkommen that is set is thus written whatever its size.
    constexpr Betrag kNie = ~Betrag{0};  // an optional input is written whenever set
    if (s == "kaufpreis")
        return betrag(v.kaufpreis, kNie);
    if (s == "bundesland") {
        return v.bundesland ? std::optional(std::string(Kuerzel(*v.bundesland))) : std::nullopt;
    }
    if (s == "kaufdatum") {
        // Undoes Monatsnummer: 24314 gives the remainder 2, so month 3, and the year 2026.
        return v.kaufdatum
                   ? std::optional(MonatsangabeAlsText(*v.kaufdatum % 12 + 1, *v.kaufdatum / 12))
                   : std::nullopt;
    }
    // -1 does for rates what kNie does for amounts: no accepted rate is negative, so a
    // Grunderwerbsteuer of 0 % is still written and stays distinct from one not given.
    if (s == "grunderwerbsteuer")
        return satz(v.grunderwerbsteuer, -1);
    if (s == "makler")
        return satz(v.makler, 0);
    // Unset stands for the exact calculation and gives no text, the same as the default; "gnotkg"
    // itself is never written.
    if (s == "notar")
        return satz(v.notarProzent, -1);
    if (s == "grundschuld")
        return betrag(v.grundschuld, kNie);
    if (s == "notar_auslagen")
        return betrag(v.notarAuslagen, 0);
    if (s == "weitere_kosten")
        return betrag(v.weitereKosten, 0);
    if (s == "eigenkapital")
        return betrag(v.eigenkapital, 0);
    if (s == "einkommen")
        return betrag(v.einkommen, kNie);
    if (s == "weitere_einnahmen")
        return betrag(v.weitereEinnahmen, 0);
    // A household of 2 adults gives no text even if the user typed the 2, as the two cases cannot
    // be told apart in v.
    if (s == "erwachsene")
        return v.erwachsene == 2 ? std::nullopt : std::optional(std::to_string(v.erwachsene));
    if (s == "kinder")
        return v.kinder == 0 ? std::nullopt : std::optional(std::to_string(v.kinder));
    if (s == "lebenshaltung")
        return betrag(v.lebenshaltung, kNie);
    if (s == "wohnnebenkosten")
        return betrag(v.wohnnebenkosten, 0);
    if (s == "bestehende_raten")
        return betrag(v.bestehendeRaten, 0);
    // 35 % is left out, while 30 % is written as "30.0000".
    if (s == "belastungsquote")
        return satz(v.belastungsquote, 35 * kEinProzent);
    // An unknown key looks the same to the caller as an unset value.
    return std::nullopt;
}

}  // namespace vantor
