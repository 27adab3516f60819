#pragma once

#include <vector>

#include "ui/verlauf/Plotelement.h"

class QCategoryAxis;

// The level lines of a chart's amount axis across its plot area, the zero
// line darker. Drawn as one item without smoothing: Qt Charts draws each
// grid line as an item of its own and, in a smoothed view such as the
// debt's curve needs, every one of them pixel by pixel, which cost a quarter
// of the "Verlauf" window's opening.
class Betragsgitter : public Plotelement {
  public:
    // The lines stand at the axis' category values; `achse` spans the plot
    // area from its minimum to its maximum.
    Betragsgitter(QChart* diagramm, QCategoryAxis& achse);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  private:
    std::vector<double> linien_;
};
