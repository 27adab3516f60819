#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "rechnung/Auswahl.h"
#include "rechnung/Felder.h"
#include "rechnung/Vorhabensfelder.h"

namespace vantor::cli {

enum class Format { Text, Csv, Json };

inline constexpr std::array<Wahl<Format>, 3> kFormate{{
    {Format::Text, "Text", "text"},
    {Format::Csv, "CSV", "csv"},
    {Format::Json, "JSON", "json"},
}};

// The options that are not one of the field table's inputs; those are
// `Eingabe`, told apart by their field.
enum class Option {
    Szenario,
    Wertstellung,
    Tag,
    Beginn,
    Jahresuebersicht,
    Format,
    Version,
    Hilfe,
    Darlehen,
    Bezeichnung,
    ForwardZins,
    ForwardAufschlag,
    ForwardAbschluss,
    ForwardFrei,
    Zusage,
    Auszahlung,
    Bereitstellungszinsfrei,
    Bereitstellungszins,
    Zinsrisiko,
    Anschlussregel,
    Eingabe,
    Vorhaben,  // an input of the Vorhaben, told apart by its name
};

// One option of the command line, in the order the help lists them.
struct Optionsangaben {
    Option option;
    std::string_view name;          // "--summe"
    std::string_view platzhalter;   // "BETRAG"; empty for a switch, which takes no value
    std::string_view beschreibung;  // for the help
    std::optional<Feld> feld;       // the entry field whose rules the value follows
    bool wiederholbar;
};

std::span<const Optionsangaben> AlleOptionen();
const Optionsangaben& AngabenDerOption(Option option);
// The option of a field of the table.
const Optionsangaben& OptionDesFelds(Feld feld);

// Whether the option changes the loan chosen by --darlehen: every input of
// a loan does; the scenario, the output and --darlehen itself do not.
bool JeDarlehen(Option option);

// The loan's number --darlehen admits.
inline constexpr int kHoechsteDarlehensnummer = 8;

// The Vorhaben's input an option of Option::Vorhaben sets.
const Vorhabensfeld& VorhabensfeldDerOption(const Optionsangaben& option);

// What the option's value may be, for messages and the help: "einen Betrag
// von 1,00 bis 9999999999,99 mit höchstens 2 Nachkommastellen".
std::string Erwartet(const Optionsangaben& option);

// The option of that name ("--summe"), if there is one.
const Optionsangaben* OptionNamens(std::string_view name);

}  // namespace vantor::cli
