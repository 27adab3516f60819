#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "rechnung/Eingaben.h"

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
    // The Forward-Darlehen's rate, its Aufschlag per month of Vorlauf and the
    // months free of it; its Abschluss is a month, as the grant's.
    ForwardZins,
    ForwardAufschlag,
    ForwardFrei,
};

enum class Feldart { Betrag, Prozent, Jahre, Jahr, Anteil };

// Where the window groups an input: the basic form, the financing panel, the
// loan's costs, and the loan itself (its name, which is text, stands there too).
enum class Abschnitt { Grundformular, Finanzierung, Kosten, Darlehen };

// What an empty field, a missing option or null in a scenario means.
enum class Leer {
    Verboten,   // the input always has a value
    Ungenutzt,  // the input is not used (an empty std::optional)
    Null,       // the input is 0
};

// How a field's value is read from and written to a loan's inputs, as a
// number; empty for the inputs of several parts (a month with its amount),
// which their readers put together themselves.
struct Feldzugriff {
    std::optional<double> (*lies)(const Eingaben&) = nullptr;
    void (*setze)(Eingaben&, std::optional<double>) = nullptr;
};

// The accessor of one member of `Eingaben`: a number, or an optional one.
template <auto Mitglied>
constexpr Feldzugriff Zugriff() {
    return {
        [](const Eingaben& e) -> std::optional<double> {
            const auto& wert = e.*Mitglied;
            if constexpr (requires { wert.has_value(); }) {
                return wert ? std::optional(static_cast<double>(*wert)) : std::nullopt;
            } else {
                return static_cast<double>(wert);
            }
        },
        [](Eingaben& e, std::optional<double> wert) {
            auto& ziel = e.*Mitglied;
            using Typ = std::remove_cvref_t<decltype(ziel)>;
            if constexpr (requires { ziel.reset(); }) {
                if (wert) {
                    ziel = static_cast<typename Typ::value_type>(*wert);
                } else {
                    ziel.reset();
                }
            } else {
                ziel = wert ? static_cast<Typ>(*wert) : Typ{};
            }
        },
    };
}

struct Feldangaben {
    Feld feld;
    Feldart art;
    Abschnitt abschnitt;
    std::string_view bezeichnung;  // the window's label, also the field's accessible name
    std::string_view option;       // the command line's option, "" where there is none
    std::string_view schluessel;   // the scenario file's key, "" where there is none
    int ganzstellen;
    int dezimalstellen;
    bool gruppiert;  // thousands separators in the window
    double minimum;
    double maximum;
    bool minimumAusgeschlossen;  // the value must be above `minimum`
    Leer leer;
    // The scenario version that brought the key: a key of version 2 or 3 is
    // written only when used, and makes the file one of that version.
    int version;
    std::string_view platzhalter;   // the help's name of the option's value, "" for no option
    std::string_view beschreibung;  // the help's line on the option
    Feldzugriff zugriff;
    // The window's start value, `Eingaben`'s own; empty: the field starts
    // empty ("not used", or a value the window finds, as the current year).
    std::optional<double> startwert;
};

const Feldangaben& Angaben(Feld feld);
std::span<const Feldangaben> AlleFelder();

// A single number of a loan that may be left unused: one field, one option,
// one scenario key, read and written through `zugriff`.
bool IstEinfachOptional(const Feldangaben& angaben);

// Whether the loan uses the input: an optional one has a value, a list has
// entries; an input that always has a value is always used.
bool Benutzt(const Feldangaben& angaben, const Eingaben& eingaben);

// Whether the loan uses any input of the section: with one of the financing
// panel, the window opens the panel for a scenario and the report adds the
// plan year by year; without, every figure is that of the basic plan.
bool NutztAbschnitt(const Eingaben& eingaben, Abschnitt abschnitt);

// The window's object name of the field: "Edt_" and the key with a capital,
// "Edt_Kontofuehrung".
std::string Objektname(const Feldangaben& angaben);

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
