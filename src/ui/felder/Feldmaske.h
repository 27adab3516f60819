#pragma once

#include <QString>

#include "rechnung/Felder.h"

namespace vantor::ui {

// The picture mask of an entry field, from the field's facts: its whole
// digits (grouped in threes where the field groups them) and its decimals,
// e.g. "#,###,###,###.##" for an amount.
QString Feldmaske(const Feldangaben& angaben);

// Why entries cannot be used while the field's value is out of its range,
// naming the field by its label (or `bezeichnung`) and what it admits:
// "„Zinsbindung [Jahre]“ liegt außerhalb des erlaubten Bereichs; das Feld
// erwartet eine ganze Zahl von Jahren von 1 bis 99."
QString AusserhalbDesBereichs(Feld feld, const QString& bezeichnung = {});

}  // namespace vantor::ui
