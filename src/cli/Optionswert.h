#pragma once

#include <array>
#include <string>

#include "cli/Abbruch.h"
#include "cli/Optionen.h"
#include "rechnung/Auswahl.h"
#include "rechnung/Eingaben.h"
#include "rechnung/Monatsangabe.h"

namespace vantor::cli {

// The value of one option, read by the rules the window's fields and the
// scenario files follow too. A value they refuse ends the reading (Abbruch)
// with a message that names the option, says what it takes and echoes what
// was given.

[[noreturn]] void LehneWert(const Optionsangaben& option, const std::string& wert);

// An option that sets an entry field.
double Feldwert(const Optionsangaben& option, const std::string& wert);

template <typename Wert, std::size_t N>
Wert Gewaehlt(const std::array<Wahl<Wert>, N>& wahlen, const Optionsangaben& option,
              const std::string& wert) {
    const auto gewaehlt = WahlZumWort(wahlen, wert);
    if (!gewaehlt) {
        LehneWert(option, wert);
    }
    return *gewaehlt;
}

// MM.JJJJ
Monatsangabe LeseMonat(const Optionsangaben& option, const std::string& wert);

// MM.JJJJ=BETRAG
Sondertilgung LeseSondertilgung(const Optionsangaben& option, const std::string& wert);

// MM.JJJJ=BETRAG of a grant.
Tilgungszuschuss LeseZuschuss(const Optionsangaben& option, const std::string& wert);

// A loan's name: 1 … 40 characters, no control characters.
std::string LeseBezeichnung(const Optionsangaben& option, const std::string& wert);

// --darlehen's number, 1 … 8.
int LeseDarlehensnummer(const Optionsangaben& option, const std::string& wert);

// BETRAG[@MM], MM 1 … 12, December without it.
JaehrlicheSondertilgung LeseJaehrlich(const Optionsangaben& option, const std::string& wert);

}  // namespace vantor::cli
