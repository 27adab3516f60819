#pragma once

#include <QString>
#include <string_view>

#include "rechnung/Felder.h"

class QFormLayout;
class QLabel;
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

// A bold line that says whose figures follow ("Ergebnisse: KfW").
QLabel* Ergebniskopf(QWidget* eltern, const char* name);
// Its text, cut with "…" to `breite` pixels; the whole text as its tool tip.
void ZeigeErgebniskopf(QLabel& kopf, const QString& text, int breite);

}  // namespace vantor::ui::formular
