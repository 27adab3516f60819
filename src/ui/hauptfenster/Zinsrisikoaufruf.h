#pragma once

#include <functional>

#include "rechnung/Regionaleinstellungen.h"

class Finanzierungsdokument;
class Hauptmenue;
class QWidget;

// Ansicht → "Zinsrisiko…": the view beside the window, not modal, opened
// once and brought to the front after. `vorbereiten` hands the form's inputs
// to the document and calculates them; false keeps the view closed.
void BindeZinsrisiko(Hauptmenue& menue, Finanzierungsdokument& dokument,
                     const vantor::Regionaleinstellungen& region, std::function<bool()> vorbereiten,
                     QWidget* fenster);
