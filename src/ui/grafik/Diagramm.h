#pragma once

#include <QColor>
#include <QSize>

#include "Datentypen.h"

class QFontMetrics;
class QPainter;

// One bar chart of a schedule series onto any painter: the dialog's drawing
// areas, an image or a printed page. The painter's font is used for the
// labels; the scale comes from vantor::diagramm.
struct Diagramm {
    const vantor::TZeilenliste& zeilen;
    int reihe = 1;               // 1 Saldo, 2 Rueckzahlung, 3 Zinssumme, 4 Zinsen
    QSize flaeche;               // the drawing area; the baseline stands 24 pixels above its bottom
    double maximalwert = 100.0;  // cents
    double centProPixel = 1.0;
    QColor beschriftungsgrund;  // the box behind every label
};

void ZeichneDiagramm(QPainter& painter, const Diagramm& diagramm);

// Width of a drawing area for the rows: what the bars need, and more where
// the last month label would run past the edge (a plan of one or two months,
// or one whose last labelled month is among its last few, as with 13 months).
int Diagrammbreite(const vantor::TZeilenliste& zeilen, const QFontMetrics& metrik);
