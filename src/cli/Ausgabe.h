#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rechnung/Eingaben.h"
#include "rechnung/Gesamtplan.h"
#include "rechnung/PAngV.h"
#include "rechnung/Rechnung.h"
#include "rechnung/Stueckweise.h"
#include "rechnung/Tabellenansicht.h"
#include "rechnung/Tilgungsplan.h"

namespace vantor::cli {

// The table (monthly or yearly) and the info box, aligned for a terminal,
// handed to `abnehmer` in pieces. False as soon as a piece was not taken.
// A financing of one loan; the Zinsrisiko's tables below, when asked for.
bool SchreibeText(const Rechenstand& stand, Ansicht ansicht, const Abnehmer& abnehmer);

// One JSON object, written as it goes rather than built as a document, and
// handed to `abnehmer` in pieces. A refused plan gives only the refusal and
// the effective rates. False as soon as a piece was not taken.
// The plan of a financing of one loan; `zusatz`: further fields
// (",\"name\":…"), written last.
bool SchreibeJson(const Rechenstand& stand, const Abnehmer& abnehmer, std::string_view zusatz = {});

// The whole financing of two or more loans: the whole's table (with its
// Belastung), its results, then each loan's own results.
bool SchreibeGesamtText(const Rechenstand& stand, Ansicht ansicht, const Abnehmer& abnehmer);

// The whole's fields, rows with "belastung", "belastung" phases, the end of
// each Zinsbindung, and "darlehen": each loan's object as a single plan's.
bool SchreibeGesamtJson(const Rechenstand& stand, const Abnehmer& abnehmer,
                        std::string_view zusatz = {});

}  // namespace vantor::cli
