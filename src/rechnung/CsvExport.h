#pragma once

#include <string>

#include "rechnung/Stueckweise.h"
#include "rechnung/Tabellenansicht.h"

namespace vantor {

// A table as German spreadsheets open it: a header row, then one line per
// row, fields separated by ';', amounts as the table shows them ("98.225,42").
// UTF-8, lines end in "\n"; no byte order mark (a file writer adds one where
// a program needs it).
std::string AlsCsv(const Tabellenansicht& tabelle);

// The same, handed to `abnehmer` in pieces; false as soon as a piece was not taken.
bool SchreibeCsv(const Tabellenansicht& tabelle, const Abnehmer& abnehmer);

}  // namespace vantor
