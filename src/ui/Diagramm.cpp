#include "Diagramm.h"

#include <QFontMetrics>
#include <QLine>
#include <QPainter>
#include <QString>
#include <QVector>

#include "rechnung/Diagrammskala.h"

namespace dg = vantor::diagramm;

namespace {

int Vorzeichen(int wert) {
    return (wert > 0) - (wert < 0);
}

// A line along a row or a column from a towards b, b itself left out, so that
// a chain of lines sets each pixel once; a line of no length draws nothing.
void HaengeStreckeAn(QVector<QLine>& linien, QPoint a, QPoint b) {
    if (a == b) {
        return;
    }
    const QPoint schritt(Vorzeichen(b.x() - a.x()), Vorzeichen(b.y() - a.y()));
    linien.append(QLine(a, b - schritt));
}

void ZeichneStrecke(QPainter& painter, QPoint a, QPoint b) {
    QVector<QLine> linie;
    HaengeStreckeAn(linie, a, b);
    painter.drawLines(linie);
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

}  // namespace

void ZeichneDiagramm(QPainter& painter, const Diagramm& d) {
    const int n = d.zeilen.Count();
    const int y0 = d.flaeche.height() - dg::kUnten;
    const int oben = dg::ObereKante(y0, d.maximalwert, d.centProPixel);
    const QFontMetrics metrik = painter.fontMetrics();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(0, 0), d.flaeche), Qt::white);
    painter.setPen(QPen(Qt::black, 0));

    // A month line and label every twelve months, from the first.
    for (int i = 0; i < n; i += dg::kMonateProBeschriftung) {
        const int x = dg::kPixelProMonat * i + dg::kLinks + dg::kPixelProMonat / 2;
        ZeichneStrecke(painter, QPoint(x, oben), QPoint(x, y0 + 4));
        const QString text = QString::fromStdString(d.zeilen[i].Bezeichnung);
        Beschrifte(painter, ZelleLinksOben(metrik, QPoint(x, y0 + 4), text), text,
                   d.beschriftungsgrund);
    }

    ZeichneStrecke(painter, QPoint(dg::kLinks, y0),
                   QPoint(dg::kLinks + dg::kPixelProMonat * n + 1, y0));

    for (const dg::Wertlinie& linie : dg::Wertlinien(y0, d.maximalwert, d.centProPixel)) {
        const QString text = QString::fromStdString(linie.text);
        const QPoint rechtsOben(dg::kBeschriftungRechts, linie.y);
        Beschrifte(painter, ZelleRechtsOben(metrik, rechtsOben, text), text, d.beschriftungsgrund);
        ZeichneStrecke(painter, rechtsOben, QPoint(dg::kPixelProMonat * n + dg::kLinks, linie.y));
    }

    // Bars open at the bottom; neighbours share their vertical edges. All go
    // to the rasteriser at once: 1200 months are 3600 strokes.
    QVector<QLine> balken;
    balken.reserve(3 * n);
    int x = dg::kLinks;
    for (const vantor::TZeile& zeile : d.zeilen) {
        const int y = dg::WertY(y0, zeile.Wert(d.reihe), d.centProPixel);
        const int rechts = x + dg::kPixelProMonat;
        HaengeStreckeAn(balken, QPoint(x, y0), QPoint(x, y));
        HaengeStreckeAn(balken, QPoint(x, y), QPoint(rechts, y));
        HaengeStreckeAn(balken, QPoint(rechts, y), QPoint(rechts, y0));
        x = rechts;
    }
    painter.setPen(QPen(Qt::red, 0));
    painter.drawLines(balken);

    painter.restore();
}
