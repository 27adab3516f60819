#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Datentypen.h"
#include "rechnung/Erweitert.h"
#include "rechnung/Reihe.h"

// The geometry and scale of one chart of the schedule, free of any toolkit so
// that the dialog, a printed report and the tests all place every pixel alike.
namespace vantor::diagramm {

inline constexpr int kLinks = 48;               // the plot's left edge; room for the value labels
inline constexpr int kPixelProMonat = 4;        // width of one month's bar
inline constexpr int kRechts = 20;              // room to the right of the last bar
inline constexpr int kOben = 10;                // room above the plot's top
inline constexpr int kUnten = 24;               // room below the baseline for the month labels
inline constexpr int kBeschriftungRechts = 44;  // right edge of the value labels
inline constexpr int kWertlinien = 10;
inline constexpr int kMonateProBeschriftung = 12;
inline constexpr double kMindestMaximum = 100.0;  // cents: a chart of nothing still has a scale

// Width of a drawing area for the given number of months.
int Flaechenbreite(int monate);

// Height of a drawing area: the part of its scroll box above a horizontal
// scroll bar, whether or not one is shown.
int Flaechenhoehe(int scrollboxHoehe, int scrollbalkenHoehe);

// Pixels between the plot's top and its baseline; at least 1.
int Plothoehe(int flaechenhoehe);

// The largest value of a series in cents, never below kMindestMaximum.
double Maximalwert(const TZeilenliste& zeilen, Reihe reihe);

// Cents per vertical pixel.
double CentProPixel(double maximalwert, int plothoehe);

// The y at which a value of the series stands, for the baseline y0.
int WertY(int y0, std::int64_t wert, double centProPixel);

// The plot's top: where the series maximum stands.
int ObereKante(int y0, double maximalwert, double centProPixel);

// The label of value line k (1 … 10): the line's value in whole euros.
std::string WertlinienText(int k, double maximalwert);

struct Wertlinie {
    int y = 0;
    std::string text;
};

// The ten value lines, bottom to top.
std::array<Wertlinie, kWertlinien> Wertlinien(int y0, double maximalwert, double centProPixel);

// A euro value as a whole number: first to 18 significant digits (ties to
// even), then a first dropped digit of 5 or more rounds up. Non-negative values.
std::string GanzeEuro(Erweitert euro);

}  // namespace vantor::diagramm
