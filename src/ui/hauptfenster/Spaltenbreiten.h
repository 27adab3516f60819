#pragma once

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Tabellenansicht.h"
#include "rechnung/Tilgungsplan.h"

class QTableView;

// Sets the schedule table's columns as wide as their widest text needs, never
// narrower than the seed's widths (88 for the month, 80 for figures), so that
// no digit is ever cut off. Returns the width the table needs to show every
// column without scrolling sideways.
int PasseSpaltenbreitenAn(QTableView& tabelle, const vantor::Tabellenansicht& ansicht,
                          const vantor::Tilgungsplan& plan,
                          const vantor::Regionaleinstellungen& region);
