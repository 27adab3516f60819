#pragma once

#include <string>

#include "rechnung/Tilgungsplan.h"

namespace vantor {

// The schedule table as German spreadsheets open it: a header row, then one
// line per month, fields separated by ';', amounts as the table shows them
// (with German settings: "98.225,42"). UTF-8, lines end in "\n"; no byte order
// mark (a file writer adds one where a program needs it).
std::string PlanAlsCsv(const Tilgungsplan& plan);

}  // namespace vantor
