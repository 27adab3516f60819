#pragma once

#include <optional>
#include <string>

#include "rechnung/Eingaben.h"
#include "rechnung/Felder.h"

namespace vantor {

// Two financing inputs that cannot be used together, or one that needs another.
struct Unvereinbar {
    Feld feld;
    Feld anderes;
    bool braucht;  // `feld` needs `anderes`; otherwise they exclude each other
};

// The first combination of financing inputs that is refused, if any. (That an
// explicitly given repayment excludes a Tilgungssatz or a Laufzeit is for the
// caller to check, the command line by its options and a scenario by its
// keys: `Eingaben` always holds a repayment.)
std::optional<Unvereinbar> PruefeKombination(const Eingaben& eingaben);

// How a message names an input: by its command-line option ("--zinsbindung"),
// its scenario key ("„zinsbindung“", the option where it has none) or its
// label in the window ("„Zinsbindung [Jahre]“").
enum class Benennung { Option, Schluessel, Bezeichnung };

// The refusal, worded for where the inputs were given: "--anschlussrate
// braucht --zinsbindung"; the window's as a whole sentence to the user.
std::string Kombinationsmeldung(const Unvereinbar& unvereinbar, Benennung benennung);

}  // namespace vantor
