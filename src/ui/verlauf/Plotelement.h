#pragma once

#include <QGraphicsItem>
#include <QPointF>
#include <QRectF>

class QChart;

// An item of our own drawn over a chart's plot area: it follows the plot
// area as the chart lays itself out, and maps the axes' values onto it the
// way the chart maps its series.
class Plotelement : public QGraphicsItem {
  public:
    QRectF boundingRect() const override { return flaeche_; }

  protected:
    // `werte` is the plot area's span in the axes' units: x from left to
    // right, y from bottom to top. `ebene` is the item's stacking order
    // among the chart's parts.
    Plotelement(QChart* diagramm, QRectF werte, qreal ebene);

    // False for an empty span, which maps onto nothing.
    bool HatSpanne() const { return werte_.width() > 0 && werte_.height() > 0; }
    QPointF Ort(double x, double y) const;  // in the chart's coordinates
    double WertX(double ortX) const;        // the inverse of Ort(x, …).x()
    const QRectF& Flaeche() const { return flaeche_; }

  private:
    QRectF werte_;
    QRectF flaeche_;
};
