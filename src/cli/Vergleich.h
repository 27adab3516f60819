#pragma once

#include <string>
#include <vector>

#include "cli/Argumente.h"

namespace vantor::cli {

// `vantor-cli vergleich DATEI DATEI… [--horizont kuerzeste|laengste|MM.JJJJ]
// [--anschlusszins PROZENT] [--format text|csv|json]`: the arguments after
// the word "vergleich". Writes the comparison (or the help) and returns the
// exit status: 0 compared, 1 an offer refused (shown as refused), 2 bad
// arguments or a file that cannot be read or is refused, 3 the output could
// not be written.
int Vergleiche(const std::vector<std::string>& argumente, const Umgebung& umgebung);

}  // namespace vantor::cli
