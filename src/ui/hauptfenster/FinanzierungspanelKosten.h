#pragma once

#include <QWidget>
#include <utility>
#include <vector>

#include "rechnung/Eingaben.h"
#include "rechnung/Felder.h"
#include "rechnung/PAngV.h"

class NumerischesFeld;
class QLabel;

// The loan's costs and the effective rate by PAngV with its sum of payments:
// a part of the financing panel, laid out as a form.
class FinanzierungspanelKosten : public QWidget {
    Q_OBJECT
  public:
    explicit FinanzierungspanelKosten(QWidget* parent);

    // Adds the costs to `eingaben`; the reason they are refused (a field out
    // of range, costs that leave no payout), or empty.
    QString Ergaenze(vantor::Eingaben& eingaben) const;

    // Fills the fields from the costs of `eingaben`; an unused one stays empty.
    void SetzeEingaben(const vantor::Eingaben& eingaben);

    // Empty figures without a plan or where the plan has none.
    void ZeigePAngV(const vantor::PAngVErgebnis& ergebnis);
    // Whose rate it shows ("Ergebnisse: KfW"); empty says nothing.
    void ZeigeErgebnisname(const QString& text);
    // Greys the figures while they belong to older inputs.
    void SetzeVeraltet(bool veraltet);

    // The fields in Tab order.
    QList<QWidget*> Tabulatorfolge() const;

  signals:
    // The user edited a cost.
    void Geaendert();

  private:
    // The costs' fields, each with the input it edits, in Tab order.
    std::vector<std::pair<vantor::Feld, NumerischesFeld*>> felder_;
    QLabel* Lbl_Ergebnisse = nullptr;
    NumerischesFeld* Edt_EffektivzinsPAngV = nullptr;
    NumerischesFeld* Edt_GesamtbetragPAngV = nullptr;
};
