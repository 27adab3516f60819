#pragma once

#include <string>

#include "Datentypen.h"
#include "rechnung/Tilgungsplan.h"

namespace vantor::cli {

// The table and the info box, aligned for a terminal.
std::string AlsText(const Tilgungsplan& plan, double effektivzins);

// One JSON object; a refused plan gives only the refusal and the effective rate.
std::string AlsJson(const Tilgungsplan& plan, const TZeilenliste& zeilen, double effektivzins);

}  // namespace vantor::cli
