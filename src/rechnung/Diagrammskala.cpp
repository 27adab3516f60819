/*
 * Converts months and cent amounts into pixel positions and axis labels for a chart. Maximalwert
 * and Plothoehe feed CentProPixel, and its result is the scale that the functions for y positions
 * take. The maximum, the scale and the baseline must therefore belong to the same chart, or bars
 * and value lines no longer match.
 */
#include "rechnung/Diagrammskala.h"

#include <charconv>

namespace vantor::diagramm {

int Flaechenbreite(int monate) {
    return kPixelProMonat * monate + kLinks + kRechts;
}

int Flaechenhoehe(int scrollboxHoehe, int scrollbalkenHoehe) {
    return scrollboxHoehe - scrollbalkenHoehe - 4;
}

int Plothoehe(int flaechenhoehe) {
    // A box too low for the margins still yields 1, because CentProPixel divides by this height.
    const int h = flaechenhoehe - kOben - kUnten;
    return h < 1 ? 1 : h;
}

double Maximalwert(const TZeilenliste& zeilen, Reihe reihe) {
    // Starting from the minimum rather than 0 keeps the scale above zero, even with no rows; Hoehe
    // divides by it.
    double maximum = kMindestMaximum;
    for (const TZeile& zeile : zeilen) {
        const auto wert = static_cast<Erweitert>(Wert(zeile, reihe));
        if (wert > static_cast<Erweitert>(maximum)) {
            maximum = static_cast<double>(wert);
        }
    }
    return maximum;
}

double CentProPixel(double maximalwert, int plothoehe) {
    return static_cast<double>(static_cast<Erweitert>(maximalwert) /
                               static_cast<Erweitert>(plothoehe));
}

namespace {

// y0 − round(cents ÷ C).
int Hoehe(int y0, Erweitert cent, double centProPixel) {
    const Erweitert pixel = cent / static_cast<Erweitert>(centProPixel);
    // Screen y grows downwards, so a larger value gives a smaller y: 25,000 cents at 500 cents per
    // pixel are 50 pixels, and a baseline of 210 gives 160.
    return y0 - static_cast<int>(RundeGerade(pixel));
}

// ((k ÷ 10) × M), one rounding per step.
Erweitert Linienwert(int k, double maximalwert) {
    Erweitert wert = static_cast<Erweitert>(k) / 10.0L;
    wert = wert * static_cast<Erweitert>(maximalwert);
    return wert;
}

// Adds one to a string of decimal digits.
void ErhoeheUmEins(std::string& ziffern) {
    // Carries from the last digit: "199" turns its two nines into zeros and ends at "200".
    for (auto stelle = ziffern.rbegin(); stelle != ziffern.rend(); ++stelle) {
        if (*stelle != '9') {
            ++*stelle;
            return;
        }
        *stelle = '0';
    }
    // Reached only when every digit was a 9: "99" has become "00" and now grows to "100".
    ziffern.insert(ziffern.begin(), '1');
}

}  // namespace

int WertY(int y0, std::int64_t wert, double centProPixel) {
    return Hoehe(y0, static_cast<Erweitert>(wert), centProPixel);
}

int ObereKante(int y0, double maximalwert, double centProPixel) {
    return Hoehe(y0, static_cast<Erweitert>(maximalwert), centProPixel);
}

std::string GanzeEuro(Erweitert euro) {
    // The decimal expansion rounded correctly, ties to even: 18 digits, as
    // "d.ddddddddddddddddde±x" with a '.' whatever the C locale says.
    char text[64];
    const char* const ende =
        std::to_chars(text, text + sizeof text, euro, std::chars_format::scientific, 17).ptr;
    // Fixed positions: digit, point, 17 digits, 'e', then the exponent's sign at index 20. A minus
    // sign in front would shift them all, hence the limit to non-negative values.
    std::string ziffern = std::string(1, text[0]) + std::string(text + 2, 17);
    int exponent = 0;
    const char* e = text + 20;  // the exponent's sign
    const bool negativ = *e == '-';
    // std::from_chars accepts no leading '+', so the sign is read separately and skipped here.
    std::from_chars(e + 1, ende, exponent);
    exponent = negativ ? -exponent : exponent;

    if (exponent < 0) {
        // Only the first digit after the point decides, and only for 0.5 … 0.99.
        return (exponent == -1 && ziffern[0] >= '5') ? "1" : "0";
    }
    // An exponent of x means x + 1 digits before the point: 1234.5 is 1.2345e+03 and keeps 4
    // digits, and the dropped 5 then rounds it to 1235.
    const auto ganzeStellen = static_cast<std::size_t>(exponent) + 1;
    // No fraction digit is left to round by; zeros fill the places beyond the 18 digits.
    if (ganzeStellen >= ziffern.size()) {
        ziffern.append(ganzeStellen - ziffern.size(), '0');
        return ziffern;
    }
    const char ersteWeggelassene = ziffern[ganzeStellen];
    ziffern.resize(ganzeStellen);
    if (ersteWeggelassene >= '5') {
        ErhoeheUmEins(ziffern);
    }
    return ziffern;
}

std::string WertlinienText(int k, double maximalwert) {
    const Erweitert euro = Linienwert(k, maximalwert) / 100.0L;
    return GanzeEuro(euro);
}

std::array<Wertlinie, kWertlinien> Wertlinien(int y0, double maximalwert, double centProPixel) {
    std::array<Wertlinie, kWertlinien> linien;
    // Starts at 1, so no line lies on the baseline itself; the tenth stands at the maximum.
    for (int k = 1; k <= kWertlinien; ++k) {
        Wertlinie& linie = linien[static_cast<std::size_t>(k - 1)];
        linie.y = Hoehe(y0, Linienwert(k, maximalwert), centProPixel);
        linie.text = WertlinienText(k, maximalwert);
    }
    return linien;
}

}  // namespace vantor::diagramm
