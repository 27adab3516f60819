#pragma once

#include <QColor>
#include <vector>

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Vergleich.h"

class QChart;

// The colour of the n-th offer's line; the lines differ in their dash
// pattern too, so that they can be told apart without colour.
QColor Angebotsfarbe(std::size_t angebot);

// Each offer's Restschuld (all its loans together) month by month on one
// calendar time line, one line per offer, each Zinsbindung's end a point on
// its line, with a legend. Refused offers have no line.
QChart* RestschuldVergleich(const std::vector<vantor::Angebot>& angebote,
                            const vantor::Vergleichsvorgaben& vorgaben,
                            const vantor::Vergleich& vergleich,
                            const vantor::Regionaleinstellungen& region);
