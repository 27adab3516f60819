#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

class QImage;
class QPainter;

// Fills rectangles in one opaque colour. Where the painter paints straight
// into the pixels of an image — an image or a widget's backing store, not
// clipped beyond one rectangle, not scaled, a 32-bit format — the pixels are
// set directly: a chart's thousands of bars one pixel wide cost the painter
// a call per row of each. Anywhere else (a printer, a scaled chart, a
// high-resolution screen) the painter fills them.
class Flaechenfueller {
  public:
    Flaechenfueller(QPainter& painter, const QColor& farbe);

    void Fuelle(const QRect& rechteck);

  private:
    QPainter& painter_;
    QColor farbe_;
    QImage* bild_ = nullptr;  // set when the pixels can be set directly
    QPoint ursprung_;         // where the painter's origin lies in the image
    QRect erlaubt_;           // where the painter may paint in it
    uchar* pixel_ = nullptr;
    qsizetype zeilenlaenge_ = 0;
};
