#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Tilgungsplan.h"

// The inputs of a plan as label and text, with the window's labels.
// The financing inputs are listed only where they were used.
QList<QPair<QString, QString>> EingabenAlsText(const vantor::Eingaben& eingaben,
                                               const vantor::Regionaleinstellungen& region);

// The info box's results of a plan as label and text, with the Zinsbindung's
// figures where there is one.
QList<QPair<QString, QString>> ErgebnisseAlsText(const vantor::Eingaben& eingaben,
                                                 const vantor::Tilgungsplan& plan,
                                                 const vantor::Regionaleinstellungen& region);
