#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <vector>

#include "rechnung/Eingaben.h"
#include "rechnung/Gesamtplan.h"
#include "rechnung/PAngV.h"
#include "rechnung/Regionaleinstellungen.h"
#include "ui/export/Bericht.h"

class Finanzierungsdokument;

// The report of the plan a document shows: one loan's inputs and results, or
// for the whole financing every loan's inputs, the whole's results and its
// table month by month and year by year. Without charts.
Bericht DokumentAlsBericht(const Finanzierungsdokument& dokument,
                           const vantor::Regionaleinstellungen& region);

// Every loan's inputs, each loan headed by its number and name.
QList<QPair<QString, QString>> GesamtEingabenAlsText(const std::vector<vantor::Eingaben>& darlehen,
                                                     const vantor::Regionaleinstellungen& region);

// The whole's results with the command line's labels and texts.
QList<QPair<QString, QString>> GesamtErgebnisseAlsText(
    const vantor::Gesamtplan& gesamtplan, const std::vector<vantor::Eingaben>& darlehen,
    const vantor::PAngVErgebnis& pangv, const vantor::Regionaleinstellungen& region);
