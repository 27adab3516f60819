#pragma once

#include <optional>

#include "rechnung/Regionaleinstellungen.h"

class Finanzierungsdokument;
class Finanzierungspanel;
class Gesamtergebnisanzeige;
class Infobox;

// Puts the figures of the document's view into the info box and the panel:
// every figure belongs to the view on show and is greyed while it belongs to
// older inputs. `effektivzinsJetzt` is the nominal effective rate the form's
// rate and crediting give now, shown for the loan the form edits as the
// crediting is clicked.
void ZeigeErgebnisse(const Finanzierungsdokument& dokument, std::optional<double> effektivzinsJetzt,
                     Infobox& infobox, Finanzierungspanel& panel,
                     Gesamtergebnisanzeige& gesamtanzeige,
                     const vantor::Regionaleinstellungen& region);
