#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Tilgungsplan.h"
#include "ui/export/Finanzierungsuebersicht.h"

// A printed plan: the inputs and the info box's results, each as label and
// text as the window shows them, besides the schedule and its rows.
struct Bericht {
    QList<QPair<QString, QString>> eingaben;
    QList<QPair<QString, QString>> ergebnisse;
    const vantor::Tilgungsplan& plan;
    const vantor::Regionaleinstellungen& region;
    // The table year by year instead of month by month, as the window shows it.
    bool jahresuebersicht = false;
    // Charts drawn elsewhere (the "Verlauf"), each set across the page after
    // the four charts.
    QList<QImage> bilder;
    // The first page, of the whole financing whatever view is printed.
    std::optional<Finanzierungsuebersicht> uebersicht;
};
