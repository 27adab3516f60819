#include "ui/export/Streifenteilung.h"

#include <QFontMetrics>
#include <algorithm>

#include "ui/grafik/Diagramm.h"

namespace {

// Where the page allows it, a strip holds up to this many months; fewer
// where the labels would print too small.
constexpr int kHoechstensMonateProStreifen = 166;
constexpr double kMmProPunkt = 25.4 / 72.0;

// The plan's months in strips of at most `hoechstens` months: as few
// strips as that allows, of equal whole years, the last one shorter.
std::vector<vantor::TZeilenliste> Streifen(const vantor::TZeilenliste& alle, int hoechstens) {
    const int n = alle.Count();
    int monateProStreifen = n;
    if (n > hoechstens) {
        const int streifen = (n + hoechstens - 1) / hoechstens;
        const int jeStreifen = (n + streifen - 1) / streifen;
        monateProStreifen = (jeStreifen + 11) / 12 * 12;
    }
    std::vector<vantor::TZeilenliste> teile;
    for (int anfang = 0; anfang < n; anfang += monateProStreifen) {
        vantor::TZeilenliste& teil = teile.emplace_back();
        for (int i = anfang; i < std::min(n, anfang + monateProStreifen); ++i) {
            teil.Add(alle[i]);
        }
    }
    return teile;
}

}  // namespace

double Druckpunkte(double pixel, double massstab, double pixelProMm) {
    return pixel * massstab / pixelProMm / kMmProPunkt;
}

Streifenteilung TeileInStreifen(const vantor::TZeilenliste& zeilen, const QFontMetrics& metrik,
                                const vantor::Regionaleinstellungen& region, int seitenbreite,
                                double pixelProMm, int schriftpixel) {
    Streifenteilung teilung;
    // Rounded up to whole years, a strip may hold a few months more than
    // asked for: each step asks for a year less until the labels are legible.
    for (int hoechstens = kHoechstensMonateProStreifen;; hoechstens -= 12) {
        teilung.streifen = Streifen(zeilen, hoechstens);
        int breitester = 1;
        for (const vantor::TZeilenliste& teil : teilung.streifen) {
            breitester = std::max(breitester, Diagrammbreite(teil, metrik, region));
        }
        teilung.massstab = static_cast<double>(seitenbreite) / breitester;
        if (hoechstens <= 12 ||
            Druckpunkte(schriftpixel, teilung.massstab, pixelProMm) >= kMindestpunkte) {
            return teilung;
        }
    }
}
