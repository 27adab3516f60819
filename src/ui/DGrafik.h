#pragma once

#include <QDialog>
#include <array>

#include "Datentypen.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Reihe.h"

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
    // The month names of the labels; German until set.
    void SetzeRegion(const vantor::Regionaleinstellungen& region) { Region_ = region; }
    // Marks the end of the Zinsbindung (after this many months) on every chart.
    void SetzeZinsbindung(int monate) { Zinsbindung_ = monate; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    static constexpr int kReihen = 4;

    void ErzeugeSeite(vantor::Reihe reihe);
    void FormShow();
    void PC_GrafikenResize();
    void PasseZeichenflaechenAn();
    void PasseZeichenflaecheAn(TZeichenflaeche* flaeche, vantor::Reihe reihe);
    void PB_Paint(TZeichenflaeche* sender);
    void SpeichereBild();

    const vantor::TZeilenliste* Zeilenliste = nullptr;
    vantor::Regionaleinstellungen Region_ = vantor::Regionaleinstellungen::Deutsch();
    int Zinsbindung_ = 0;

    TRegisterkarten* PC_Grafiken = nullptr;
    // In the order of the series: Saldo, Rueckzahlungssumme, Zinssumme, Zinsen.
    std::array<QScrollArea*, kReihen> SBX{};
    std::array<TZeichenflaeche*, kReihen> PB{};

    // Per series: the largest value in cents and the cents per pixel.
    std::array<double, kReihen> Maximalwert{};
    std::array<double, kReihen> CentProPixel{};
};
