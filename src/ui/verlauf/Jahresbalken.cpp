#include "ui/verlauf/Jahresbalken.h"

#include <QGraphicsSceneHoverEvent>
#include <QPainter>
#include <cmath>

namespace {

constexpr double kHalbeBreite = 0.4;  // of a year's width: gaps between the bars

double Euro(std::int64_t cent) {
    return static_cast<double>(cent) / 100.0;
}

}  // namespace

Jahresbalken::Jahresbalken(QChart* diagramm, std::vector<Balken> balken, Farben farben,
                           QRectF werte, Hinweis hinweis)
    // Above the grid and axis lines, below the legend, as a series stands.
    : Plotelement(diagramm, werte, 4),
      balken_(std::move(balken)),
      farben_(farben),
      hinweis_(std::move(hinweis)) {
    setAcceptHoverEvents(true);
}

void Jahresbalken::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!HatSpanne()) {
        return;
    }
    painter->save();
    painter->setClipRect(Flaeche());
    for (std::size_t t = 0; t < farben_.size(); ++t) {
        for (std::size_t i = 0; i < balken_.size(); ++i) {
            const vantor::Balkenteil& teil = balken_[i][t];
            if (teil.oben == teil.unten) {
                continue;
            }
            const double mitte = static_cast<double>(i);
            // Edges on whole pixels, so that parts stacked on each other meet
            // without a seam and bars of the same width stay the same width.
            const QPointF links = Ort(mitte - kHalbeBreite, Euro(teil.oben));
            const QPointF rechts = Ort(mitte + kHalbeBreite, Euro(teil.unten));
            const QRect rechteck(QPoint(static_cast<int>(std::lround(links.x())),
                                        static_cast<int>(std::lround(links.y()))),
                                 QPoint(static_cast<int>(std::lround(rechts.x())) - 1,
                                        static_cast<int>(std::lround(rechts.y())) - 1));
            painter->fillRect(rechteck, farben_[t]);
        }
    }
    painter->restore();
}

int Jahresbalken::JahrAn(QPointF ort) const {
    if (!Flaeche().contains(ort) || balken_.empty() || !HatSpanne()) {
        return -1;
    }
    const double x = WertX(ort.x());
    const long i = std::lround(x);
    if (i < 0 || i >= static_cast<long>(balken_.size()) ||
        std::abs(x - static_cast<double>(i)) > kHalbeBreite) {
        return -1;
    }
    // Only over the bar itself, from its lowest part's foot to its top.
    const Balken& b = balken_[static_cast<std::size_t>(i)];
    std::int64_t unten = 0;
    std::int64_t oben = 0;
    for (const vantor::Balkenteil& teil : b) {
        unten = std::min(unten, teil.unten);
        oben = std::max(oben, teil.oben);
    }
    const double obenY = Ort(0, Euro(oben)).y();
    const double untenY = Ort(0, Euro(unten)).y();
    return ort.y() >= obenY - 1 && ort.y() <= untenY + 1 ? static_cast<int>(i) : -1;
}

// The bar under the pointer becomes the item's tool tip, which the view
// shows, moves and hides as for any item; between the bars there is none.
void Jahresbalken::hoverMoveEvent(QGraphicsSceneHoverEvent* ereignis) {
    const int jahr = JahrAn(ereignis->pos());
    if (jahr == gezeigt_) {
        return;
    }
    gezeigt_ = jahr;
    setToolTip(jahr < 0 ? QString() : hinweis_(jahr));
}

void Jahresbalken::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    gezeigt_ = -1;
    setToolTip(QString());
}
