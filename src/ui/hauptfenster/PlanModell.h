#pragma once

#include <QAbstractTableModel>

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Tabellenansicht.h"
#include "rechnung/Tilgungsplan.h"

class Finanzierungsdokument;

// The schedule table over the document's plan on show: month by month or
// year by year, its texts made for the rows the view asks for. Until there
// is a plan it shows one empty row under the monthly header. It follows the
// document: a new plan resets it once, never row by row.
class PlanModell : public QAbstractTableModel {
    Q_OBJECT
  public:
    PlanModell(const Finanzierungsdokument& dokument, const vantor::Regionaleinstellungen& region,
               QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const vantor::Tabellenansicht& Ansicht() const { return ansicht_; }
    // Month by month or year by year.
    void SetzeAnsicht(vantor::Ansicht art);

  private:
    const Finanzierungsdokument& dokument_;
    const vantor::Regionaleinstellungen& region_;
    vantor::Ansicht art_ = vantor::Ansicht::Monate;
    vantor::Tabellenansicht ansicht_;
};
