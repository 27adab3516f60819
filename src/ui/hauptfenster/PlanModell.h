#pragma once

#include <QAbstractTableModel>

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Tabellenansicht.h"
#include "rechnung/Tilgungsplan.h"

// The schedule table over a plan: month by month or year by year, its texts
// made for the rows the view asks for. Until there is a plan it shows one
// empty row under the monthly header.
class PlanModell : public QAbstractTableModel {
    Q_OBJECT
  public:
    PlanModell(const vantor::Tilgungsplan& plan, const vantor::Regionaleinstellungen& region,
               QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const vantor::Tabellenansicht& Ansicht() const { return ansicht_; }

    // Runs the change to the plan (and the view) between the model's reset
    // signals, so the view takes in a new plan at once instead of row by row.
    template <typename Aenderung>
    void Erneuere(Aenderung&& aenderung, vantor::Ansicht ansicht) {
        beginResetModel();
        aenderung();
        ansicht_ = vantor::Tabellenansicht(plan_, ansicht, region_);
        endResetModel();
    }

  private:
    const vantor::Tilgungsplan& plan_;
    const vantor::Regionaleinstellungen& region_;
    vantor::Tabellenansicht ansicht_;
};
