#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "rechnung/Eingaben.h"
#include "rechnung/Tabellenansicht.h"
#include "rechnung/Tilgungsplan.h"

namespace vantor::cli {

// The table (monthly or yearly) and the info box, aligned for a terminal.
std::string AlsText(const Tilgungsplan& plan, const Eingaben& eingaben, double effektivzins,
                    Ansicht ansicht);

// Takes the output one piece after the other; false when a piece could not
// be written.
using Abnehmer = std::function<bool(std::string_view)>;

// One JSON object, written as it goes rather than built as a document, and
// handed to `abnehmer` in pieces. A refused plan gives only the refusal and
// the effective rate. False as soon as a piece was not taken.
bool SchreibeJson(const Tilgungsplan& plan, double effektivzins, const Abnehmer& abnehmer);

}  // namespace vantor::cli
