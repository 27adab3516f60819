#pragma once

#include "rechnung/Eingaben.h"
#include "rechnung/PAngV.h"
#include "rechnung/Stueckweise.h"
#include "rechnung/Tabellenansicht.h"
#include "rechnung/Tilgungsplan.h"

namespace vantor::cli {

// The table (monthly or yearly) and the info box, aligned for a terminal,
// handed to `abnehmer` in pieces. False as soon as a piece was not taken.
bool SchreibeText(const Tilgungsplan& plan, const Eingaben& eingaben, double effektivzins,
                  const PAngVErgebnis& pangv, Ansicht ansicht, const Abnehmer& abnehmer);

// One JSON object, written as it goes rather than built as a document, and
// handed to `abnehmer` in pieces. A refused plan gives only the refusal and
// the effective rates. False as soon as a piece was not taken.
bool SchreibeJson(const Tilgungsplan& plan, double effektivzins, const PAngVErgebnis& pangv,
                  const Abnehmer& abnehmer);

}  // namespace vantor::cli
