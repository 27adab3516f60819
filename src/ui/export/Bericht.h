#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPair>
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

// The report as an A4 PDF document; seiten (when given) receives its page count.
QByteArray BerichtAlsPdf(const Bericht& bericht, int* seiten = nullptr);
