#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Verlauf.h"
#include "ui/diagrammlader/Diagrammmodul.h"

class QDialog;
class QWidget;

// The chart windows through their module, loaded at the first call. Where
// the module cannot be loaded, each says so in a message box over `parent`
// and does nothing more: no window, no images.
namespace Nachgeladen {

// The module, or null after the message box.
Diagrammmodul* Diagramme(QWidget* parent);

void ZeigeVerlauf(const vantor::Verlauf& verlauf, const vantor::Regionaleinstellungen& region,
                  const QString& stamm, QWidget* parent);
QDialog* Vergleichsfenster(Vergleichsquelle quelle, const vantor::Regionaleinstellungen& region,
                           QWidget* parent);
QList<QImage> Verlaufsbilder(const vantor::Verlauf& verlauf,
                             const vantor::Regionaleinstellungen& region, QSize groesse,
                             qreal pixelverhaeltnis, QWidget* parent);

// Where the module is looked for, first found first; tests point it elsewhere.
QStringList& Modulpfade();

}  // namespace Nachgeladen
