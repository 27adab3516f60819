/*
 * Tries the right side, then the left, then clamps into the free area.
 */
#include "ui/vergleich/Fensterplatz.h"

#include <algorithm>

QRect PlatzNeben(const QRect& neben, QSize groesse, const QRect& frei) {
    // Shrinking first keeps each clamp's upper bound from falling below its lower one.
    const QSize passend = groesse.boundedTo(frei.size());
    int x = neben.right() + 1;
    if (x + passend.width() - 1 > frei.right()) {
        x = neben.left() - passend.width();
    }
    x = std::clamp(x, frei.left(), frei.right() + 1 - passend.width());
    const int y = std::clamp(neben.top(), frei.top(), frei.bottom() + 1 - passend.height());
    return {QPoint(x, y), passend};
}
