#include "ui/verlauf/Betragsgitter.h"

#include <QCategoryAxis>
#include <QChart>
#include <QPainter>
#include <cmath>

Betragsgitter::Betragsgitter(QChart* diagramm, QCategoryAxis& achse)
    : QGraphicsItem(diagramm),
      tiefster_(achse.min()),
      hoechster_(achse.max()),
      flaeche_(diagramm->plotArea()) {
    for (const QString& beschriftung : achse.categoriesLabels()) {
        werte_.push_back(achse.endValue(beschriftung));
    }
    // Where Qt Charts puts its grid: below the series and the axes' labels.
    setZValue(2);
    QObject::connect(diagramm, &QChart::plotAreaChanged, diagramm, [this](const QRectF& neu) {
        prepareGeometryChange();
        flaeche_ = neu;
    });
}

void Betragsgitter::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (hoechster_ <= tiefster_) {
        return;
    }
    // One pixel high fills: a line drawn with a pen is set pixel by pixel.
    const int links = static_cast<int>(std::lround(flaeche_.left()));
    const int breite = static_cast<int>(std::lround(flaeche_.right())) - links + 1;
    for (const double wert : werte_) {
        const double anteil = (wert - tiefster_) / (hoechster_ - tiefster_);
        const int y = static_cast<int>(std::lround(flaeche_.bottom() - anteil * flaeche_.height()));
        painter->fillRect(QRect(links, y, breite, 1),
                          wert == 0.0 ? QColor(0x9a, 0x9a, 0x9a) : QColor(0xe2, 0xe2, 0xe2));
    }
}
