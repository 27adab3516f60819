#pragma once

#include <QTableWidget>

#include "rechnung/Vergleich.h"

// What the comparison compares: every offer's loans, one column each, with
// the inputs that make them differ (Betrag, Sollzins, Zinsbindung, Rate or
// Tilgung, costs, tilgungsfreie Jahre, Zuschuss), as the exports list them.
class Vergleichseingaben : public QTableWidget {
    Q_OBJECT
  public:
    explicit Vergleichseingaben(QWidget* parent);

    void Zeige(const vantor::Vergleich& vergleich);
};
