#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Zinsrisikotabelle.h"

class Finanzierungsdokument;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTableWidget;

// "Zinsrisiko…": what happens after the Zinsbindung if the rate is higher.
// The rule for the rate and the rates asked for go into the document, which
// works the tables out with its calculation; the view shows the tables of the
// calculation on show (one per loan with a Zinsbindung, and "Gesamt") and the
// highest Belastung per scenario as a chart, against the tragbare Rate where
// a Haushalt gives one. Not modal: it follows every calculation.
class DZinsrisiko : public QDialog {
    Q_OBJECT
  public:
    DZinsrisiko(Finanzierungsdokument& dokument, const vantor::Regionaleinstellungen& region,
                QWidget* parent);

    // The question the fields hold, or what is wrong with it in German,
    // naming the field.
    struct Gelesen {
        std::optional<vantor::Zinsrisikoauftrag> auftrag;
        QString problem;
    };
    Gelesen Lies() const;

    // The table of the n-th loan with a Zinsbindung, the whole's last.
    QTableWidget* Tabelle(int n) const;
    QWidget* Diagramm() const { return diagramm_; }

  public slots:
    // Reads the fields into the document; a message box where they hold no question.
    bool Uebernimm();

  private:
    void Zeige();

    Finanzierungsdokument& dokument_;
    const vantor::Regionaleinstellungen& region_;
    QRadioButton* tilgung_ = nullptr;
    QRadioButton* rate_ = nullptr;
    QRadioButton* laufzeit_ = nullptr;
    QLineEdit* jahre_ = nullptr;
    QLineEdit* zinsen_ = nullptr;
    QLabel* titel_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QTabWidget* tabellen_ = nullptr;
    QWidget* diagramm_ = nullptr;  // from the chart module; none where it cannot be loaded
};
