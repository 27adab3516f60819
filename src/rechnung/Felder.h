#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantor {

// Every number a user enters, wherever it is entered: the window's fields,
// the command line and scenario files all take their rules from this one table.
enum class Feld {
    Vantorsumme,
    Nominalzins,
    Rueckzahlung,
    AnfangsJahr,
    Tilgungssatz,
    Laufzeit,
    Zinsbindung,
    Anschlusszins,
    Anschlussrate,
    Anschlusstilgung,
    SondertilgungJaehrlich,
    Sondertilgung,  // the amount of a one-off special repayment
    Bearbeitungsentgelt,
    Disagio,
    Kontofuehrung,
    TilgungsfreieJahre,
    Tilgungszuschuss,  // the amount of a repayment grant
};

enum class Feldart { Betrag, Prozent, Jahre, Jahr, Anteil };

struct Feldangaben {
    Feld feld;
    Feldart art;
    std::string_view bezeichnung;  // the window's label, also the field's accessible name
    std::string_view option;       // the command line's option, "" where there is none
    std::string_view schluessel;   // the scenario file's key, "" where there is none
    int ganzstellen;
    int dezimalstellen;
    bool gruppiert;  // thousands separators in the window
    double minimum;
    double maximum;
    bool minimumAusgeschlossen;       // the value must be above `minimum`
    std::optional<double> startwert;  // empty: the field starts empty ("not used")
};

const Feldangaben& Angaben(Feld feld);
std::span<const Feldangaben> AlleFelder();

// Whether a value lies in the field's range.
bool ImBereich(const Feldangaben& angaben, double wert);

// What the field admits, for messages: "einen Betrag von 1,00 bis
// 9999999999,99 mit höchstens 2 Nachkommastellen".
std::string Erlaubt(const Feldangaben& angaben);

// A number as the fields and the command line admit it: digits with at most
// one '.' or ',' and at most `dezimalstellen` digits after it (none at all
// for whole numbers). No sign, exponent, blank or thousands separator; empty
// text is refused.
std::optional<double> LeseDezimalzahl(std::string_view text, int dezimalstellen);

// The same, checked against the field's digits and range.
std::optional<double> LeseFeldwert(const Feldangaben& angaben, std::string_view text);

// The value as the command line and scenario files write it: "100000.00",
// "5.0000", "10".
std::string FeldwertAlsText(const Feldangaben& angaben, double wert);

}  // namespace vantor
