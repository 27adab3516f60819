#pragma once

#include <QModelIndex>
#include <QObject>

class QTableView;

// Keeps a table's first column (the month or the year) in view while the
// other columns scroll sideways: a second view over the same model, laid
// over the table's first column, showing only that column. It appears only
// while the table can scroll sideways, so that a table that fits looks as
// always. The table stays the one that takes the focus, the keys and the
// copying; the overlay shares its selection and follows its scrolling.
class FesteDatumsspalte : public QObject {
    Q_OBJECT
  public:
    // Lives as long as `tabelle`, which must have its model already.
    explicit FesteDatumsspalte(QTableView& tabelle);

    QTableView* Ansicht() const { return spalte_; }

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    void ZeigeNurErsteSpalte();
    void Ordne();
    void HalteSichtbar(const QModelIndex& aktuell);

    QTableView& tabelle_;
    QTableView* spalte_ = nullptr;
};
