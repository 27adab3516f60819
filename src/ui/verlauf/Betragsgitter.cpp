#include "ui/verlauf/Betragsgitter.h"

#include <QCategoryAxis>
#include <QPainter>
#include <cmath>

Betragsgitter::Betragsgitter(QChart* diagramm, QCategoryAxis& achse)
    // Where Qt Charts puts its grid: below the series and the axes' labels.
    : Plotelement(diagramm, QRectF(QPointF(0, achse.min()), QPointF(1, achse.max())), 2) {
    for (const QString& beschriftung : achse.categoriesLabels()) {
        linien_.push_back(achse.endValue(beschriftung));
    }
}

void Betragsgitter::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!HatSpanne()) {
        return;
    }
    // One pixel high fills: a line drawn with a pen is set pixel by pixel.
    const int links = static_cast<int>(std::lround(Flaeche().left()));
    const int breite = static_cast<int>(std::lround(Flaeche().right())) - links + 1;
    for (const double wert : linien_) {
        const int y = static_cast<int>(std::lround(Ort(0, wert).y()));
        painter->fillRect(QRect(links, y, breite, 1),
                          wert == 0.0 ? QColor(0x9a, 0x9a, 0x9a) : QColor(0xe2, 0xe2, 0xe2));
    }
}
