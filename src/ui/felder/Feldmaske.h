#pragma once

#include <QString>

#include "rechnung/Felder.h"

namespace vantor::ui {

// The picture mask of an entry field, from the field's facts: its whole
// digits (grouped in threes where the field groups them) and its decimals,
// e.g. "#,###,###,###.##" for an amount.
QString Feldmaske(const Feldangaben& angaben);

}  // namespace vantor::ui
