#pragma once

#include <QDialog>
#include <QString>

#include "rechnung/Eingaben.h"

class Finanzierungsdokument;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

// "Bauphase…": the chosen loan paid out in parts. The Zusage, the payouts
// (date, amount; "Zahlungsplan nach MaBV" fills the amounts from the loan's
// total, the dates are the user's), the free months and the rate on the
// left; the months and sums they give on the right, worked out as the inputs
// change. "OK" writes them into the document's loan, "Abbrechen" leaves it.
class DBauphase : public QDialog {
    Q_OBJECT
  public:
    DBauphase(Finanzierungsdokument& dokument, QWidget* parent);

    // The loan with the Bauphase the fields hold, or the first problem, in
    // German with the field's name; the fields keep what was typed.
    struct Gelesen {
        bool gueltig = false;
        vantor::Eingaben eingaben;
        QString problem;
    };
    Gelesen Lies() const;

  public slots:
    void accept() override;

  private:
    void Zeige(const vantor::Eingaben& eingaben);
    void FuelleNachMaBV();
    void Rechne();

    Finanzierungsdokument& dokument_;
    QLineEdit* zusage_ = nullptr;
    QTableWidget* auszahlungen_ = nullptr;
    QSpinBox* frei_ = nullptr;
    QLineEdit* zins_ = nullptr;
    QTableWidget* monate_ = nullptr;
    QLabel* summen_ = nullptr;
    QLabel* problem_ = nullptr;
};
