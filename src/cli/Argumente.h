#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Datei.h"
#include "cli/Optionen.h"
#include "rechnung/Eingaben.h"
#include "rechnung/Vorhaben.h"
#include "rechnung/Zinsrisikotabelle.h"

namespace vantor::cli {

struct Auftrag {
    std::vector<Eingaben> darlehen{Eingaben{}};  // 1 … 8 loans; the first is loan 1
    Format format = Format::Text;
    bool jahresuebersicht = false;
    std::optional<Zinsrisikoauftrag> zinsrisiko;  // asked for with --zinsrisiko
    Vorhaben vorhaben;
    // False when only a Vorhaben was given, no loan: its figures alone are shown.
    bool mitDarlehen = true;
};

struct Argumentergebnis {
    std::optional<Auftrag> auftrag;  // empty when refused, or for --help and --version
    int exitcode = 0;                // 0 for --help and --version, 2 for refused arguments
    std::string ausgabe;  // help or version (standard output), or the reason (standard error)
};

// What the arguments are read against besides themselves.
struct Umgebung {
    int heuteMonat = 1;  // the start month when --beginn is not given
    int heuteJahr = 2008;
    int heuteTag = 1;          // with the month and year, the date a comparison says it was made
    std::string_view version;  // for --version
    std::function<Dateiinhalt(const std::string& pfad)> leseDatei = LeseDatei;
};

// Reads the command line (without the program's name). A scenario file sets
// what it contains, and every option overrides that wherever it stands; the
// options of a loan (those after its --darlehen, loan 1's before any) take
// effect from left to right, and --sondertilgung replaces the scenario's list
// of that loan. An option given twice (for the same loan) is refused. A
// refusal names the option and echoes the value.
Argumentergebnis LeseArgumente(const std::vector<std::string>& argumente, const Umgebung& umgebung);

// The same from main's argc/argv.
Argumentergebnis LeseArgumente(int argc, const char* const* argv, const Umgebung& umgebung);

}  // namespace vantor::cli
