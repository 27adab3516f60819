#include "Diagramm.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include "rechnung/Diagrammskala.h"
#include "rechnung/Texte.h"

namespace dg = vantor::diagramm;

namespace {

int Vorzeichen(int wert) {
    return (wert > 0) - (wert < 0);
}

// Lines are one pixel wide, run along a row or a column, and leave out their
// end point, so that a chain of lines sets each pixel once. They are filled
// as rectangles: the pixels come out the same on every raster device, and a
// printed chart keeps the lines' width in proportion to its bars.
void ZeichneStrecke(QPainter& painter, QPoint a, QPoint b, const QColor& farbe) {
    if (a == b) {
        return;
    }
    const QPoint schritt(Vorzeichen(b.x() - a.x()), Vorzeichen(b.y() - a.y()));
    painter.fillRect(QRect(a, b - schritt).normalized(), farbe);
}

// Each bar is an outline open at the bottom: up its left edge, across its
// top, down its right edge, which is also the next bar's left edge. Column
// by column, the bars' strokes make one run from the higher of the two
// neighbouring tops down to the baseline, filled once: 1200 months are some
// half a million pixels less.
void ZeichneBalken(QPainter& painter, const vantor::TZeilenliste& zeilen, vantor::Reihe reihe,
                   int y0, double centProPixel, const QColor& farbe) {
    int x = dg::kLinks;
    int vorigeOberkante = y0;
    for (const vantor::TZeile& zeile : zeilen) {
        const int y = dg::WertY(y0, vantor::Wert(zeile, reihe), centProPixel);
        // Left edge (y + 1 … y0), the top's first pixel (y) and the
        // neighbour's right edge (its top … y0 − 1).
        const int oben = std::min(y, vorigeOberkante);
        painter.fillRect(QRect(x, oben, 1, y0 - oben + 1), farbe);
        painter.fillRect(QRect(x + 1, y, dg::kPixelProMonat - 1, 1), farbe);
        vorigeOberkante = y;
        x += dg::kPixelProMonat;
    }
    // The last bar's right edge, its end on the baseline left out.
    ZeichneStrecke(painter, QPoint(x, vorigeOberkante), QPoint(x, y0), farbe);
}

// Labels stand on a box of their own colour so that lines behind them do not
// strike through the digits.
void Beschrifte(QPainter& painter, const QRect& zelle, const QString& text, const QColor& grund) {
    painter.fillRect(zelle, grund);
    painter.drawText(zelle, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     text);
}

QRect ZelleLinksOben(const QFontMetrics& metrik, QPoint ecke, const QString& text) {
    return {ecke, QSize(metrik.horizontalAdvance(text), metrik.height())};
}

QRect ZelleRechtsOben(const QFontMetrics& metrik, QPoint ecke, const QString& text) {
    const int breite = metrik.horizontalAdvance(text);
    return {QPoint(ecke.x() - breite, ecke.y()), QSize(breite, metrik.height())};
}

// x of the month line of row i, the middle of its bar.
int Monatsmitte(int i) {
    return dg::kPixelProMonat * i + dg::kLinks + dg::kPixelProMonat / 2;
}

}  // namespace

QString Monatsbeschriftung(const vantor::TZeile& zeile,
                           const vantor::Regionaleinstellungen& region) {
    std::string text;
    vantor::HaengeKalendermonatAn(text, zeile.Kalenderjahr, zeile.Kalendermonat,
                                  vantor::Monatsform::Kurz, region);
    return QString::fromStdString(text);
}

int Diagrammbreite(const vantor::TZeilenliste& zeilen, const QFontMetrics& metrik,
                   const vantor::Regionaleinstellungen& region) {
    int breite = dg::Flaechenbreite(zeilen.Count());
    for (int i = 0; i < zeilen.Count(); i += dg::kMonateProBeschriftung) {
        const QString text = Monatsbeschriftung(zeilen[i], region);
        breite = std::max(breite, Monatsmitte(i) + metrik.horizontalAdvance(text));
    }
    return breite;
}

void ZeichneDiagramm(QPainter& painter, const Diagramm& d) {
    const int n = d.zeilen.Count();
    const int y0 = d.flaeche.height() - dg::kUnten;
    const int oben = dg::ObereKante(y0, d.maximalwert, d.centProPixel);
    const QFontMetrics metrik = painter.fontMetrics();
    const QColor schwarz(Qt::black);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(0, 0), d.flaeche), Qt::white);
    painter.setPen(schwarz);

    // A month line and label every twelve months, from the first.
    for (int i = 0; i < n; i += dg::kMonateProBeschriftung) {
        const int x = Monatsmitte(i);
        ZeichneStrecke(painter, QPoint(x, oben), QPoint(x, y0 + 4), schwarz);
        const QString text = Monatsbeschriftung(d.zeilen[i], *d.region);
        Beschrifte(painter, ZelleLinksOben(metrik, QPoint(x, y0 + 4), text), text,
                   d.beschriftungsgrund);
    }

    ZeichneStrecke(painter, QPoint(dg::kLinks, y0),
                   QPoint(dg::kLinks + dg::kPixelProMonat * n + 1, y0), schwarz);

    for (const dg::Wertlinie& linie : dg::Wertlinien(y0, d.maximalwert, d.centProPixel)) {
        const QString text = QString::fromStdString(linie.text);
        const QPoint rechtsOben(dg::kBeschriftungRechts, linie.y);
        Beschrifte(painter, ZelleRechtsOben(metrik, rechtsOben, text), text, d.beschriftungsgrund);
        ZeichneStrecke(painter, rechtsOben, QPoint(dg::kPixelProMonat * n + dg::kLinks, linie.y),
                       schwarz);
    }

    ZeichneBalken(painter, d.zeilen, d.reihe, y0, d.centProPixel, QColor(Qt::red));

    if (d.zinsbindungMonate > 0 && d.zinsbindungMonate < n) {
        const QColor farbe = QColor::fromRgb(kZinsbindungsfarbe);
        const int x = dg::kLinks + dg::kPixelProMonat * d.zinsbindungMonate;
        ZeichneStrecke(painter, QPoint(x, oben), QPoint(x, y0), farbe);
        const QString text = QStringLiteral("Ende Zinsbindung");
        painter.setPen(farbe);
        Beschrifte(painter, ZelleLinksOben(metrik, QPoint(x + 2, oben), text), text,
                   d.beschriftungsgrund);
        painter.setPen(schwarz);
    }

    painter.restore();
}
