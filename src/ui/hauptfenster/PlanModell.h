#pragma once

#include <QAbstractTableModel>

#include "rechnung/Tilgungsplan.h"

// The schedule table: the six texts of every month of a plan, under the
// table's column headers. Until there is a plan it shows one empty row.
class PlanModell : public QAbstractTableModel {
    Q_OBJECT
  public:
    PlanModell(const vantor::Tilgungsplan& plan, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Runs the change to the plan between the model's reset signals, so the
    // view takes in a new plan at once instead of row by row.
    template <typename Aenderung>
    void Erneuere(Aenderung&& aenderung) {
        beginResetModel();
        aenderung();
        endResetModel();
    }

  private:
    const vantor::Tilgungsplan& plan_;
};
