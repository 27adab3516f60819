#pragma once

#include <QList>
#include <QLocale>
#include <QPair>
#include <QString>

#include "rechnung/Tilgungsplan.h"

// The inputs of a plan as label and text, with the window's labels.
QList<QPair<QString, QString>> EingabenAlsText(const vantor::Eingaben& eingaben,
                                               const vantor::Regionaleinstellungen& region,
                                               const QLocale& locale);

// The info box's results of a plan as label and text.
QList<QPair<QString, QString>> ErgebnisseAlsText(const vantor::Eingaben& eingaben,
                                                 const vantor::Tilgungsplan& plan,
                                                 const QLocale& locale);
