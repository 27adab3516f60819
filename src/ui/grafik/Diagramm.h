#pragma once

#include <QColor>
#include <QSize>
#include <QString>

#include "Datentypen.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Reihe.h"

class QFontMetrics;
class QPainter;

// One bar chart of a schedule series onto any painter: the dialog's drawing
// areas, an image or a printed page. The painter's font is used for the
// labels; the scale comes from vantor::diagramm.
struct Diagramm {
    const vantor::TZeilenliste& zeilen;
    vantor::Reihe reihe = vantor::Reihe::Saldo;
    QSize flaeche;               // the drawing area; the baseline stands 24 pixels above its bottom
    double maximalwert = 100.0;  // cents
    double centProPixel = 1.0;
    QColor beschriftungsgrund;  // the box behind every label
    // The month names of the labels.
    const vantor::Regionaleinstellungen* region = &vantor::Regionaleinstellungen::Deutsch();
    // Months of the Zinsbindung: a marker stands where it ends; 0 for none.
    int zinsbindungMonate = 0;
};

// The marker's colour: its own, apart from the bars' red and the lines' black.
inline constexpr QRgb kZinsbindungsfarbe = 0xff0060c0;

// The chart of a series filling its drawing area: its largest value reaches
// the top of the plot. Month names German, no Zinsbindung marker.
Diagramm FuellendesDiagramm(const vantor::TZeilenliste& zeilen, vantor::Reihe reihe, QSize flaeche,
                            QColor beschriftungsgrund);

void ZeichneDiagramm(QPainter& painter, const Diagramm& diagramm);

// Width of a drawing area for the rows: what the bars need, and more where
// the last month label would run past the edge (a plan of one or two months,
// or one whose last labelled month is among its last few, as with 13 months).
int Diagrammbreite(
    const vantor::TZeilenliste& zeilen, const QFontMetrics& metrik,
    const vantor::Regionaleinstellungen& region = vantor::Regionaleinstellungen::Deutsch());

// The label of a month on the time axis: "Jan 08".
QString Monatsbeschriftung(const vantor::TZeile& zeile,
                           const vantor::Regionaleinstellungen& region);
