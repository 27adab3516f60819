#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPair>
#include <QSize>
#include <QString>

#include "ui/export/Berichtsinhalt.h"

class QPagedPaintDevice;

// Sets the report onto a PDF writer or a printer: title, inputs and results,
// the whole table with its header on every page, then the four charts, each
// page numbered. Returns the number of pages (0 when the device could not be
// painted on).
int SetzeBericht(QPagedPaintDevice& geraet, const Bericht& bericht);

// A4 upright with the report's margins.
QPageLayout BerichtsSeitenlayout();

// The size, in points, at which an image spans the report's page: a chart
// laid out at it in pixels prints its text at least as many points high as
// its fonts have pixels. 16:9, as the charts are made for.
QSize Berichtsbildgroesse();
// Pixels of such an image per point: about 200 dpi, sharp on paper.
inline constexpr qreal kBerichtsbildPixelverhaeltnis = 3.0;

// The report as an A4 PDF document; seiten (when given) receives its page count.
QByteArray BerichtAlsPdf(const Bericht& bericht, int* seiten = nullptr);
