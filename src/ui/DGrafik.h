#pragma once

#include <QDialog>
#include <array>

#include "Datentypen.h"

class QScrollArea;
class TRegisterkarten;
class TZeichenflaeche;

// The chart dialog: four bar charts of the last schedule, one per tab page.
class TDlg_Grafik : public QDialog {
    Q_OBJECT
  public:
    explicit TDlg_Grafik(QWidget* owner);

    // The main window's rows; not owned, never changed here.
    void SetzeZeilenliste(const vantor::TZeilenliste* zeilenliste);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    static constexpr int kReihen = 4;

    void ErzeugeSeite(int reihe, const QString& name, const QString& titel);
    void FormShow();
    void PC_GrafikenResize();
    void PasseZeichenflaechenAn();
    void PasseZeichenflaecheAn(TZeichenflaeche* flaeche, int reihe);
    void PB_Paint(TZeichenflaeche* sender);
    void SpeichereBild();

    const vantor::TZeilenliste* Zeilenliste = nullptr;

    TRegisterkarten* PC_Grafiken = nullptr;
    // By series number − 1: Saldo, Rueckzahlungssumme, Zinssumme, Zinsen.
    std::array<QScrollArea*, kReihen> SBX{};
    std::array<TZeichenflaeche*, kReihen> PB{};

    // Per series number − 1: the largest value in cents and the cents per pixel.
    std::array<double, kReihen> Maximalwert{};
    std::array<double, kReihen> CentProPixel{};
};
