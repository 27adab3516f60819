#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include "rechnung/PAngV.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Tilgungsplan.h"

// The inputs of a plan as label and text, with the window's labels.
// The financing inputs are listed only where they were used.
QList<QPair<QString, QString>> EingabenAlsText(const vantor::Eingaben& eingaben,
                                               const vantor::Regionaleinstellungen& region);

// The info box's results of a plan as label and text, with the Zinsbindung's
// figures where there is one.
// `effektivzins` is the loan's nominal effective rate, `pangv` its rate by PAngV.
QList<QPair<QString, QString>> ErgebnisseAlsText(const vantor::Tilgungsplan& plan,
                                                 double effektivzins,
                                                 const vantor::PAngVErgebnis& pangv,
                                                 const vantor::Regionaleinstellungen& region);
