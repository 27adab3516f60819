#include "ui/grafik/Diagramm.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <QTextLayout>

#include "rechnung/Diagrammskala.h"
#include "rechnung/Texte.h"
#include "ui/grafik/Flaechenfueller.h"

namespace dg = vantor::diagramm;

Diagramm FuellendesDiagramm(const vantor::TZeilenliste& zeilen, vantor::Reihe reihe, QSize flaeche,
                            QColor beschriftungsgrund) {
    const double maximalwert = dg::Maximalwert(zeilen, reihe);
    return Diagramm{zeilen,
                    reihe,
                    flaeche,
                    maximalwert,
                    dg::CentProPixel(maximalwert, dg::Plothoehe(flaeche.height())),
                    beschriftungsgrund};
}

namespace {

int Vorzeichen(int wert) {
    return (wert > 0) - (wert < 0);
}

// Lines are one pixel wide, run along a row or a column, and leave out their
// end point, so that a chain of lines sets each pixel once. They are filled
// as rectangles: the pixels come out the same on every raster device, and a
// printed chart keeps the lines' width in proportion to its bars.
void ZeichneStrecke(Flaechenfueller& fueller, QPoint a, QPoint b) {
    if (a == b) {
        return;
    }
    const QPoint schritt(Vorzeichen(b.x() - a.x()), Vorzeichen(b.y() - a.y()));
    fueller.Fuelle(QRect(a, b - schritt).normalized());
}

// Each bar is an outline open at the bottom: up its left edge, across its
// top, down its right edge, which is also the next bar's left edge. Column
// by column, the bars' strokes make one run from the higher of the two
// neighbouring tops down to the baseline, filled once: 1200 months are some
// half a million pixels less.
void ZeichneBalken(Flaechenfueller& fueller, const vantor::TZeilenliste& zeilen,
                   vantor::Reihe reihe, int y0, double centProPixel) {
    int x = dg::kLinks;
    int vorigeOberkante = y0;
    for (const vantor::TZeile& zeile : zeilen) {
        const int y = dg::WertY(y0, vantor::Wert(zeile, reihe), centProPixel);
        // Left edge (y + 1 … y0), the top's first pixel (y) and the
        // neighbour's right edge (its top … y0 − 1).
        const int oben = std::min(y, vorigeOberkante);
        fueller.Fuelle(QRect(x, oben, 1, y0 - oben + 1));
        fueller.Fuelle(QRect(x + 1, y, dg::kPixelProMonat - 1, 1));
        vorigeOberkante = y;
        x += dg::kPixelProMonat;
    }
    // The last bar's right edge, its end on the baseline left out.
    ZeichneStrecke(fueller, QPoint(x, vorigeOberkante), QPoint(x, y0));
}

// The width Beschrifte gives a one-line text.
int Textbreite(const QPainter& painter, const QString& text) {
    QTextLayout satz(text, painter.font());
    satz.beginLayout();
    QTextLine zeile = satz.createLine();
    satz.endLayout();
    return qRound(zeile.horizontalAdvance());
}

// Labels stand on a box of their own colour so that lines behind them do not
// strike through the digits. The text is laid out once, for the box's width
// as the font metrics measure it and for drawing, as drawText draws one line
// from the top left of a box.
void Beschrifte(QPainter& painter, QPoint ecke, Qt::Alignment seite, const QString& text, int hoehe,
                const QColor& grund) {
    QTextLayout satz(text, painter.font());
    satz.beginLayout();
    QTextLine zeile = satz.createLine();
    zeile.setPosition(QPointF(0, 0));
    satz.endLayout();
    const int breite = qRound(zeile.horizontalAdvance());
    const QPoint links = seite == Qt::AlignRight ? QPoint(ecke.x() - breite, ecke.y()) : ecke;
    painter.fillRect(QRect(links, QSize(breite, hoehe)), grund);
    satz.draw(&painter, links);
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
    const int zeilenhoehe = painter.fontMetrics().height();
    const QColor schwarz(Qt::black);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(0, 0), d.flaeche), Qt::white);
    painter.setPen(schwarz);
    Flaechenfueller linien(painter, schwarz);
    Flaechenfueller balken(painter, QColor(Qt::red));

    // A month line and label every twelve months, from the first.
    for (int i = 0; i < n; i += dg::kMonateProBeschriftung) {
        const int x = Monatsmitte(i);
        ZeichneStrecke(linien, QPoint(x, oben), QPoint(x, y0 + 4));
        Beschrifte(painter, QPoint(x, y0 + 4), Qt::AlignLeft,
                   Monatsbeschriftung(d.zeilen[i], *d.region), zeilenhoehe, d.beschriftungsgrund);
    }

    ZeichneStrecke(linien, QPoint(dg::kLinks, y0),
                   QPoint(dg::kLinks + dg::kPixelProMonat * n + 1, y0));

    for (const dg::Wertlinie& linie : dg::Wertlinien(y0, d.maximalwert, d.centProPixel)) {
        const QPoint rechtsOben(dg::kBeschriftungRechts, linie.y);
        Beschrifte(painter, rechtsOben, Qt::AlignRight, QString::fromStdString(linie.text),
                   zeilenhoehe, d.beschriftungsgrund);
        ZeichneStrecke(linien, rechtsOben, QPoint(dg::kPixelProMonat * n + dg::kLinks, linie.y));
    }

    ZeichneBalken(balken, d.zeilen, d.reihe, y0, d.centProPixel);

    if (d.zinsbindungMonate > 0 && d.zinsbindungMonate < n) {
        const QColor farbe = QColor::fromRgb(kZinsbindungsfarbe);
        const int x = dg::kLinks + dg::kPixelProMonat * d.zinsbindungMonate;
        Flaechenfueller marke(painter, farbe);
        ZeichneStrecke(marke, QPoint(x, oben), QPoint(x, y0));
        painter.setPen(farbe);
        // Left of the marker, over the months before it: right of it the
        // label ran past the area's end, or past the dialog's first view
        // when the Zinsbindung ends there. Right only without room on the left.
        const QString text = QStringLiteral("Ende Zinsbindung");
        const bool links = x - 1 - Textbreite(painter, text) >= dg::kLinks;
        Beschrifte(painter, QPoint(links ? x - 1 : x + 2, oben),
                   links ? Qt::AlignRight : Qt::AlignLeft, text, zeilenhoehe, d.beschriftungsgrund);
        painter.setPen(schwarz);
    }

    painter.restore();
}
