#pragma once

#include <QPointer>
#include <QString>

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Verlauf.h"
#include "ui/diagrammlader/Diagrammmodul.h"

class QDialog;
class QWidget;
class Finanzierungsdokument;

// The Verlauf of the plan on show: the whole's stacks one series per loan.
vantor::Verlauf GezeigterVerlauf(const Finanzierungsdokument& dokument);

// The chart dialog over the rows of the plan on show, modal.
void ZeigeGrafik(const Finanzierungsdokument& dokument, const vantor::Regionaleinstellungen& region,
                 QWidget* eltern);

// The Verlauf of the plan on show, its images named `name`; nothing while no
// plan is on show.
void ZeigeVerlauf(const Finanzierungsdokument& dokument,
                  const vantor::Regionaleinstellungen& region, const QString& name,
                  QWidget* eltern);

// The comparison beside the window, not modal: opened once into `offen` and
// brought to the front after. `aktuelles` is the offer of the inputs held.
void ZeigeVergleich(QPointer<QDialog>& offen, Vergleichsquelle aktuelles,
                    const vantor::Regionaleinstellungen& region, QWidget* eltern);

// The Vorhaben dialog, modal; true when it changed the Vorhaben, which then
// wants a calculation.
bool ZeigeVorhaben(Finanzierungsdokument& dokument, const vantor::Regionaleinstellungen& region,
                   QWidget* eltern);
