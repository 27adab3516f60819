#pragma once

#include <string>

#include "rechnung/Eingaben.h"
#include "rechnung/Tabellenansicht.h"
#include "rechnung/Tilgungsplan.h"

namespace vantor::cli {

// The table (monthly or yearly) and the info box, aligned for a terminal.
std::string AlsText(const Tilgungsplan& plan, const Eingaben& eingaben, double effektivzins,
                    Ansicht ansicht);

// One JSON object, written as it goes rather than built as a document; a
// refused plan gives only the refusal and the effective rate.
std::string AlsJson(const Tilgungsplan& plan, double effektivzins);

}  // namespace vantor::cli
