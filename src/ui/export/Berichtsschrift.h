#pragma once

#include <QFont>

// The report's typeface at `punkte` points on paper: its pages are laid out
// for these metrics (Arial's, where Liberation Sans is not installed).
inline QFont Berichtsschrift(double punkte, bool fett = false) {
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    return schrift;
}
