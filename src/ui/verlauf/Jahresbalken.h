#pragma once

#include <QColor>
#include <QRectF>
#include <array>
#include <functional>
#include <vector>

#include "rechnung/Verlauf.h"
#include "ui/verlauf/Plotelement.h"

// Each calendar year's stacked bar, painted as one item over a chart's plot
// area. A century of years makes 300 bar parts; as Qt Charts' own bar items
// (one object each) they cost several times the rest of the chart to build,
// lay out, paint and destroy, so the chart keeps its axes, legend and title
// and this item draws the bars: year i centred on x = i, amounts in euros.
class Jahresbalken : public Plotelement {
  public:
    using Balken = std::array<vantor::Balkenteil, vantor::kBalkenteile>;
    using Farben = std::array<QColor, vantor::kBalkenteile>;
    using Hinweis = std::function<QString(int jahr)>;  // a year's tool tip

    // `werte` is the plot area's span in the axes' units: x from the first
    // bar's left edge to the last one's right edge, y in euros.
    Jahresbalken(QChart* diagramm, std::vector<Balken> balken, Farben farben, QRectF werte,
                 Hinweis hinweis);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The bar of year `i` at the plot's position `ort`, or -1.
    int JahrAn(QPointF ort) const;

  protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* ereignis) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* ereignis) override;

  private:
    std::vector<Balken> balken_;
    Farben farben_;
    Hinweis hinweis_;
    int gezeigt_ = -1;
};
