#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "rechnung/Vorhaben.h"

namespace vantor {

// Every input of a Vorhaben, wherever it is entered: the command line
// ("--" and the key with "-" for "_"), the scenario's "vorhaben" object and
// the window read them by this one table.
enum class Vorhabensart {
    Betrag,  // euros with up to 2 decimals
    Satz,    // percent with up to 4 decimals
    Anzahl,  // a whole number
    Land,    // the Land's two letters
    Monat,   // MM.JJJJ
    Notar,   // "gnotkg" or a percentage
};

struct Vorhabensfeld {
    std::string_view schluessel;   // "notar_auslagen"
    std::string_view bezeichnung;  // "Auslagen des Notars [€]"
    Vorhabensart art;
    // In the value's unit: cents, ten-thousandths of a percent, a count.
    long long minimum;
    long long maximum;
    bool minimumAusgeschlossen;
    bool haushalt;  // an input of the Haushalt
    std::string_view platzhalter;
    std::string_view beschreibung;  // for the help
};

std::span<const Vorhabensfeld> AlleVorhabensfelder();
const Vorhabensfeld* VorhabensfeldNamens(std::string_view schluessel);

// "--notar-auslagen"
std::string Optionsname(const Vorhabensfeld& feld);

// What the field admits, for messages: "einen Betrag von 0,00 bis
// 999999999,99 mit höchstens 2 Nachkommastellen".
std::string ErlaubtImVorhaben(const Vorhabensfeld& feld);

// Reads the text into the Vorhaben; false, the Vorhaben untouched, for a
// value the field refuses.
bool SetzeVorhabenswert(Vorhaben& vorhaben, const Vorhabensfeld& feld, std::string_view text);

// The value as the command line and scenario files write it ("480000.00",
// "6.5000", "2", "NW", "01.2027", "gnotkg"); none where the input keeps its default.
std::optional<std::string> VorhabenswertAlsText(const Vorhaben& vorhaben,
                                                const Vorhabensfeld& feld);

}  // namespace vantor
