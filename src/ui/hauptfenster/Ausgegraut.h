#pragma once

class QWidget;

// Figures that belong to older inputs are drawn in the colour of disabled
// text, while they can still be read, scrolled, selected and copied.
void SetzeAusgegraut(QWidget* anzeige, bool grau);
