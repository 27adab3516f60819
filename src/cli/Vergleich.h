#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/Argumente.h"
#include "cli/Optionen.h"
#include "rechnung/Vergleich.h"

namespace vantor::cli {

// `vantor-cli vergleich DATEI DATEI… [--horizont kuerzeste|laengste|MM.JJJJ]
// [--anschlusszins PROZENT] [--format text|csv|json]`: the arguments after
// the word "vergleich". Writes the comparison (or the help) and returns the
// exit status: 0 compared, 1 an offer refused (shown as refused), 2 bad
// arguments or a file that cannot be read or is refused, 3 the output could
// not be written.
int Vergleiche(const std::vector<std::string>& argumente, const Umgebung& umgebung);

// What the arguments ask for.
struct Vergleichsauftrag {
    std::vector<Angebot> angebote;  // named as their columns, before they are told apart
    Vergleichsvorgaben vorgaben;
    Format format = Format::Text;
};

// Reads the arguments after "vergleich" and the files they name; nothing
// when the help was asked for. A refusal ends the reading (Abbruch) with
// the message for standard error.
std::optional<Vergleichsauftrag> LeseVergleich(const std::vector<std::string>& argumente,
                                               const Umgebung& umgebung);

}  // namespace vantor::cli
