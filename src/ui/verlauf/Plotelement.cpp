/*
 * Maps axis values linearly onto the plot area, whose rectangle a chart signal keeps current.
 */
#include "ui/verlauf/Plotelement.h"

#include <QChart>

Plotelement::Plotelement(QChart* diagramm, QRectF werte, qreal ebene)
    : QGraphicsItem(diagramm), werte_(werte), flaeche_(diagramm->plotArea()) {
    setZValue(ebene);
    QObject::connect(diagramm, &QChart::plotAreaChanged, diagramm, [this](const QRectF& neu) {
        // Must come before the assignment, because boundingRect() returns flaeche_.
        prepareGeometryChange();
        flaeche_ = neu;
    });
}

// Needs HatSpanne(), or it divides by zero; werte_.top(), the smallest y, lands on the bottom
// edge.
QPointF Plotelement::Ort(double x, double y) const {
    return {flaeche_.left() + (x - werte_.left()) / werte_.width() * flaeche_.width(),
            flaeche_.bottom() - (y - werte_.top()) / werte_.height() * flaeche_.height()};
}

double Plotelement::WertX(double ortX) const {
    return werte_.left() + (ortX - flaeche_.left()) / flaeche_.width() * werte_.width();
}
