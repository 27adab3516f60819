#pragma once

#include <QWidget>

#include "Datentypen.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Reihe.h"

// The drawing area of one chart: paints one series of the rows onto itself,
// scaled so that the series maximum stands at the top of its own height.
// Without rows it shows only the button face.
class Zeichenflaeche : public QWidget {
    Q_OBJECT
  public:
    Zeichenflaeche(vantor::Reihe reihe, QWidget* parent);

    // Not owned; the rows must outlive the area or be replaced first.
    void SetzeZeilenliste(const vantor::TZeilenliste* zeilenliste);
    // Not owned: the month names of the labels.
    void SetzeRegion(const vantor::Regionaleinstellungen* region);
    // Marks the end of the Zinsbindung after this many months; 0 for none.
    void SetzeZinsbindung(int monate);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const vantor::TZeilenliste* zeilen_ = nullptr;
    const vantor::Reihe reihe_;
    const vantor::Regionaleinstellungen* region_ = &vantor::Regionaleinstellungen::Deutsch();
    int zinsbindung_ = 0;
};
