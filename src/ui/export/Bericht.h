#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPair>
#include <QString>

#include "Datentypen.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Tilgungsplan.h"

class QPagedPaintDevice;

// A printed plan: the inputs and the info box's results, each as label and
// text as the window shows them, besides the schedule and its rows.
struct Bericht {
    QList<QPair<QString, QString>> eingaben;
    QList<QPair<QString, QString>> ergebnisse;
    const vantor::Tilgungsplan& plan;
    const vantor::Regionaleinstellungen& region;
    // After the monthly table, the plan year by year (for financed plans).
    bool jahresuebersicht = false;
    // Charts drawn elsewhere (the "Verlauf"), each set across the page after
    // the four charts.
    QList<QImage> bilder;
};

// Sets the report onto a PDF writer or a printer: title, inputs and results,
// the whole table with its header on every page, then the four charts, each
// page numbered. Returns the number of pages (0 when the device could not be
// painted on).
int SetzeBericht(QPagedPaintDevice& geraet, const Bericht& bericht);

// A4 upright with the report's margins.
QPageLayout BerichtsSeitenlayout();

// The report as an A4 PDF document; seiten (when given) receives its page count.
QByteArray BerichtAlsPdf(const Bericht& bericht, int* seiten = nullptr);
