#pragma once

#include <QObject>

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Tabellenansicht.h"

class QLabel;
class QTableView;
class QWidget;
class Finanzierungsdokument;
class PlanModell;
class Tabellenaktionen;

// The schedule table at its measured place: the document's plan on show,
// month by month or year by year, with its actions (copy, export, print),
// the month held in view while the columns scroll sideways, and the notice
// that the inputs changed since.
class Plantabelle : public QObject {
    Q_OBJECT
  public:
    Plantabelle(const Finanzierungsdokument& dokument, const vantor::Regionaleinstellungen& region,
                QWidget* flaeche);

    QTableView* Tabelle() const { return Grd_Rueckzahlungsplan; }
    Tabellenaktionen& Aktionen() const { return *aktionen_; }

    // A new plan starts at its first rows, a current cell in row 1 of its column.
    void ZeigeAnfang();
    // Greys the table and says why while it belongs to older inputs.
    void ZeigeVeraltet(bool veraltet);
    void SetzeArt(vantor::Ansicht art);
    // Widens the columns for their texts; the width the table then needs.
    int PasseSpaltenAn();

  private:
    const Finanzierungsdokument& dokument_;
    const vantor::Regionaleinstellungen& region_;
    QTableView* Grd_Rueckzahlungsplan = nullptr;
    PlanModell* modell_ = nullptr;
    Tabellenaktionen* aktionen_ = nullptr;
    QLabel* Lbl_Veraltet = nullptr;
    int spalteVorher_ = -1;  // the current cell's column before a new plan
};
