#pragma once

#include <array>
#include <string>
#include <vector>

#include "rechnung/Eingaben.h"
#include "rechnung/Gesamtplan.h"
#include "rechnung/PAngV.h"
#include "rechnung/Regionaleinstellungen.h"

namespace vantor {

// Label and text of one result.
using Ergebniszeilen = std::vector<std::array<std::string, 2>>;

// The whole financing's results as the command line, the report and the
// window name them: duration, sums, debt-free month, the effective rate of
// all flows together, the debt left when each Zinsbindung ends and the
// phases of the monthly burden.
Ergebniszeilen GesamtErgebnisse(const Gesamtplan& gesamtplan, const std::vector<Eingaben>& darlehen,
                                const PAngVErgebnis& pangv, const Regionaleinstellungen& region);

// "KfW, Bank": the loans whose Zinsbindung ends with `ende`.
std::string Darlehensnamen(const std::vector<Eingaben>& darlehen, const Zinsbindungsschuld& ende);

}  // namespace vantor
