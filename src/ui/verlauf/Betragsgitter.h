#pragma once

#include <QGraphicsItem>
#include <QRectF>
#include <vector>

class QCategoryAxis;
class QChart;

// The level lines of a chart's amount axis across its plot area, the zero
// line darker. Drawn as one item without smoothing: Qt Charts draws each
// grid line as an item of its own and, in a smoothed view such as the
// debt's curve needs, every one of them pixel by pixel, which cost a quarter
// of the "Verlauf" window's opening.
class Betragsgitter : public QGraphicsItem {
  public:
    // The lines stand at the axis' category values; `achse` spans the plot
    // area from its minimum to its maximum.
    Betragsgitter(QChart* diagramm, QCategoryAxis& achse);

    QRectF boundingRect() const override { return flaeche_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  private:
    std::vector<double> werte_;
    double tiefster_;
    double hoechster_;
    QRectF flaeche_;
};
