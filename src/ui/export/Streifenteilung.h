#pragma once

#include <vector>

#include "Datentypen.h"
#include "rechnung/Regionaleinstellungen.h"

class QFontMetrics;

// Chart text in the report prints at least this many points high.
inline constexpr double kMindestpunkte = 7.0;

// A series' chart in the report: the plan's months in strips, each strip
// drawn across the page at one scale, so that the strips' bars compare.
struct Streifenteilung {
    std::vector<vantor::TZeilenliste> streifen;
    double massstab = 1.0;  // device pixels per pixel of the chart
};

// The fewest strips of whole years (one strip where the plan fits) whose
// labels, `schriftpixel` chart pixels high and as wide as `metrik` measures
// them, print at least kMindestpunkte on a page `seitenbreite` device pixels
// wide with `pixelProMm` of them per millimetre.
Streifenteilung TeileInStreifen(const vantor::TZeilenliste& zeilen, const QFontMetrics& metrik,
                                const vantor::Regionaleinstellungen& region, int seitenbreite,
                                double pixelProMm, int schriftpixel);

// How many points high chart text `pixel` high prints at `massstab`.
double Druckpunkte(double pixel, double massstab, double pixelProMm);
