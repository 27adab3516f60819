#pragma once

#include <functional>

class QWidget;
class Eingabeformular;
class Finanzierungsdokument;
class Finanzierungspanel;

// "Rate aus Tilgungssatz" and "Rate für Laufzeit": each puts the rate its
// input gives the loan the form edits into "monatl. Rückzahlung [€]", or
// says in a box why there is none. `uebertrage` keeps the form's entries in
// the document first; false once it has said why they cannot be read.
void VerbindeRatenknoepfe(Finanzierungspanel& panel, Eingabeformular& formular,
                          const Finanzierungsdokument& dokument, std::function<bool()> uebertrage,
                          QWidget* eltern);
