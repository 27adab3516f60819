#pragma once

#include <QDialog>
#include <array>

#include "Datentypen.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Reihe.h"

class QScrollArea;
class Registerkarten;
class Zeichenflaeche;

// The chart dialog: four bar charts of the last schedule, one per tab page.
class DGrafik : public QDialog {
    Q_OBJECT
  public:
    explicit DGrafik(QWidget* owner);

    // The main window's rows; not owned, never changed here.
    void SetzeZeilenliste(const vantor::TZeilenliste* zeilenliste);
    // The month names of the labels; German until set.
    void SetzeRegion(const vantor::Regionaleinstellungen& region);
    // Marks the end of the Zinsbindung (after this many months) on every chart.
    void SetzeZinsbindung(int monate);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    static constexpr int kReihen = 4;

    void ErzeugeSeite(const vantor::Reihenangaben& reihe);
    void PasseZeichenflaechenAn();
    void SpeichereBild();

    const vantor::TZeilenliste* Zeilenliste = nullptr;
    vantor::Regionaleinstellungen region_ = vantor::Regionaleinstellungen::Deutsch();

    Registerkarten* PC_Grafiken = nullptr;
    // In the order of the series: Saldo, Rueckzahlungssumme, Zinssumme, Zinsen.
    std::array<QScrollArea*, kReihen> SBX{};
    std::array<Zeichenflaeche*, kReihen> PB{};
};
