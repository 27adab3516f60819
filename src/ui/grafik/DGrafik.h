#pragma once

#include <QDialog>
#include <array>

#include "Datentypen.h"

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

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    static constexpr int kReihen = 4;

    void ErzeugeSeite(int reihe, const QString& name, const QString& titel);
    void PasseZeichenflaechenAn();
    void SpeichereBild();

    const vantor::TZeilenliste* Zeilenliste = nullptr;

    Registerkarten* PC_Grafiken = nullptr;
    // By series number − 1: Saldo, Rueckzahlungssumme, Zinssumme, Zinsen.
    std::array<QScrollArea*, kReihen> SBX{};
    std::array<Zeichenflaeche*, kReihen> PB{};
};
