#pragma once

#include <optional>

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
// caller to check: `Eingaben` always holds a repayment.)
std::optional<Unvereinbar> PruefeKombination(const Eingaben& eingaben);

}  // namespace vantor
