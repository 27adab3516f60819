#pragma once

#include <QImage>
#include <QList>
#include <QSize>

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Verlauf.h"

class QChart;

// The two charts of the "Verlauf" window, built from the core's data: the
// Restschuld over time (a line for one loan, stacked areas for several) with
// each Zinsbindung's end marked and labelled, and per calendar year stacked
// bars of Zinsen, Tilgung and Sondertilgung. Axis labels in whole euros with
// thousands separators and "€"; a legend; the exact figures of a point or a
// bar as its tool tip.
QChart* RestschuldDiagramm(const vantor::Verlauf& verlauf,
                           const vantor::Regionaleinstellungen& region);
QChart* JahresDiagramm(const vantor::Verlauf& verlauf, const vantor::Regionaleinstellungen& region);

// Both charts drawn into images of the given size, for the PDF report.
QList<QImage> Verlaufsbilder(const vantor::Verlauf& verlauf,
                             const vantor::Regionaleinstellungen& region, QSize groesse);
