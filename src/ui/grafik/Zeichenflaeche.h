#pragma once

#include <QWidget>

#include "Datentypen.h"

// The drawing area of one chart: paints one series of the rows onto itself,
// scaled so that the series maximum stands at the top of its own height.
// Without rows it shows only the button face.
class Zeichenflaeche : public QWidget {
    Q_OBJECT
  public:
    // reihe: 1 Saldo, 2 Rueckzahlung, 3 Zinssumme, 4 Zinsen.
    Zeichenflaeche(int reihe, QWidget* parent);

    // Not owned; the rows must outlive the area or be replaced first.
    void SetzeZeilenliste(const vantor::TZeilenliste* zeilenliste);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const vantor::TZeilenliste* zeilen_ = nullptr;
    const int reihe_;
};
