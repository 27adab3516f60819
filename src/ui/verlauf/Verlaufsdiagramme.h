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
// bars of Zinsen, Tilgung, Sondertilgung and any grant. Axis labels in whole euros with
// thousands separators and "€"; a legend; the exact figures of a point or a
// bar as its tool tip.
QChart* RestschuldDiagramm(const vantor::Verlauf& verlauf,
                           const vantor::Regionaleinstellungen& region);
QChart* JahresDiagramm(const vantor::Verlauf& verlauf, const vantor::Regionaleinstellungen& region);

// Both charts laid out at the given size, for the PDF report and the PNG
// files; each image holds `pixelverhaeltnis` pixels per unit of that size,
// so that a chart laid out at the size it is printed keeps its lines sharp.
QList<QImage> Verlaufsbilder(const vantor::Verlauf& verlauf,
                             const vantor::Regionaleinstellungen& region, QSize groesse,
                             qreal pixelverhaeltnis = 1.0);
