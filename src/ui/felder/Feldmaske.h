#pragma once

#include <QString>

#include "rechnung/Ergebnisse.h"
#include "rechnung/Felder.h"

namespace vantor::ui {

// The picture mask of an entry field, from the field's facts: its whole
// digits (grouped in threes where the field groups them) and its decimals,
// e.g. "#,###,###,###.##" for an amount.
QString Feldmaske(const Feldangaben& angaben);

// The picture mask of a result's display field, from the result table: its
// whole digits, grouped in threes from five on, and its decimals, e.g.
// "####.######" for the effective rate; empty for a figure shown as text.
QString Ergebnismaske(Ergebnis ergebnis);

// Why entries cannot be used while the field's value is out of its range,
// naming the field by its label (or `bezeichnung`) and what it admits:
// "„Zinsbindung [Jahre]“ liegt außerhalb des erlaubten Bereichs; das Feld
// erwartet eine ganze Zahl von Jahren von 1 bis 99."
QString AusserhalbDesBereichs(Feld feld, const QString& bezeichnung = {});

}  // namespace vantor::ui
