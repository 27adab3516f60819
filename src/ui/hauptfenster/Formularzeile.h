#pragma once

#include <QString>
#include <string_view>

#include "rechnung/Felder.h"

class QFormLayout;
class QWidget;
class NumerischesFeld;

// The rows the panel's laid-out parts share: an optional entry field named by
// the field table's label, as wide as its neighbours.
namespace vantor::ui::formular {

inline constexpr int kFeldBreite = 110;

QString Text(std::string_view text);

// A form on `eltern` whose rows keep the panel's spacing and their fields' widths.
QFormLayout* Formular(QWidget* eltern);

// An empty field means "not used"; its label is its accessible name.
NumerischesFeld* Eingabe(QFormLayout* form, QWidget* eltern, const char* name, vantor::Feld feld);

}  // namespace vantor::ui::formular
