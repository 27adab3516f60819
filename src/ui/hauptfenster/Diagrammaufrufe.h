#pragma once

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Verlauf.h"

class QWidget;
class Finanzierungsdokument;

// The Verlauf of the plan on show: the whole's stacks one series per loan.
vantor::Verlauf GezeigterVerlauf(const Finanzierungsdokument& dokument);

// The chart dialog over the rows of the plan on show, modal.
void ZeigeGrafik(const Finanzierungsdokument& dokument, const vantor::Regionaleinstellungen& region,
                 QWidget* eltern);
