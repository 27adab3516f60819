#pragma once

#include <QRect>
#include <QSize>

// Where a window of `groesse` (its frame included) opens beside the window
// `neben` (its frame too) on the screen's free area `frei`: to its right
// where there is room, else to its left, else as far left as the screen
// allows, so that what the window keeps on its right (the financing panel)
// stays in view as far as possible. Level with `neben`'s top, and never
// larger than `frei` nor past its edges.
QRect PlatzNeben(const QRect& neben, QSize groesse, const QRect& frei);
