#pragma once

#include <functional>

class Finanzierungsdokument;
class Formularbindung;
class Hauptmenue;
class QWidget;

// "Ansicht › Bauphase…": the chosen loan's Bauphase in its dialog, with the
// loan as the form holds it now; a change is worked out at once (`berechne`).
void VerbindeBauphase(Hauptmenue& menue, Formularbindung& bindung, Finanzierungsdokument& dokument,
                      QWidget* fenster, std::function<void()> berechne);
