#pragma once

#include <QDialog>

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Verlauf.h"

class QChartView;
class QPushButton;

// The "Verlauf" window: the Restschuld over time above, each calendar year's
// Zinsen, Tilgung and Sondertilgung below; the charts can be saved as PNG.
class DVerlauf : public QDialog {
    Q_OBJECT
  public:
    DVerlauf(vantor::Verlauf verlauf, vantor::Regionaleinstellungen region, QWidget* parent);

    // The stem of the suggested PNG names, e.g. the scenario's file name.
    void SetzeDateinamen(const QString& stamm) { stamm_ = stamm; }

  private:
    void SpeicherePng();

    vantor::Verlauf verlauf_;
    vantor::Regionaleinstellungen region_;
    QString stamm_;
    QChartView* Chv_Restschuld = nullptr;
    QChartView* Chv_Jahre = nullptr;
    QPushButton* Btn_Png = nullptr;
    QPushButton* Btn_Schliessen = nullptr;
};
