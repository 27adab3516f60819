#pragma once

#include <QString>

#include "rechnung/Betrag.h"
#include "rechnung/Regionaleinstellungen.h"

class QWidget;

// The main window's boxes: what went wrong, a refused plan, and the question
// before a stale plan leaves the window.
void MeldeFehler(QWidget* eltern, const QString& text);

// A refused plan's warning, with what may help below it.
void Warne(QWidget* eltern, const QString& text, const QString& zusatz = {});
// Names the smallest repayment that is not refused; empty where none is known (0).
QString MindestrateText(vantor::Betrag mindestrate, const vantor::Regionaleinstellungen& region);

enum class VorAusgabe { NeuBerechnen, BisherigerPlan, Abbrechen };
// The inputs changed after the last calculation: calculate first, use the
// plan as it is, or leave it.
VorAusgabe FrageVorAusgabe(QWidget* eltern);
