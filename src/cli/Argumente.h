#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rechnung/Tilgungsplan.h"

namespace vantor::cli {

enum class Format { Text, Csv, Json };

struct Auftrag {
    Eingaben eingaben;
    Format format = Format::Text;
};

struct Argumentergebnis {
    std::optional<Auftrag> auftrag;  // empty when the arguments were refused or help was asked for
    int exitcode = 0;                // 0 for help, 2 for refused arguments
    std::string ausgabe;             // help text (stdout) or the reason (stderr)
};

// Reads the command line. Without --beginn the plan starts in heuteMonat/heuteJahr.
Argumentergebnis LeseArgumente(int argc, const char* const* argv, int heuteMonat, int heuteJahr);

// A decimal number as the entry fields admit it: digits, at most one '.' or
// ',' and at most `nachkommastellen` digits after it. No sign, exponent,
// blank or thousands separator.
std::optional<double> LeseDezimalzahl(std::string_view text, int nachkommastellen);

}  // namespace vantor::cli
