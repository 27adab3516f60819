#pragma once

#include <QChartView>
#include <optional>
#include <vector>

#include "rechnung/Betrag.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Zinsrisikotabelle.h"

// The whole financing's highest monthly Belastung in each scenario of the
// Zinsrisiko as a bar, named like the scenario's row, and the household's
// tragbare Rate as a horizontal line where it is known. Empty until shown.
class Zinsrisikodiagramm : public QChartView {
  public:
    explicit Zinsrisikodiagramm(QWidget* parent = nullptr);

    // Every table holds the same highest Belastung per scenario; the last one
    // (the whole's, with several loans) names the scenarios.
    void Zeige(const std::vector<vantor::Zinsrisikotabelle>& tabellen,
               std::optional<vantor::Vorzeichenbetrag> tragbareRate,
               const vantor::Regionaleinstellungen& region);
};
