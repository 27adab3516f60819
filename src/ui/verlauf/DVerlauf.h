#pragma once

#include <QDialog>

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Verlauf.h"

class QChart;
class QChartView;
class QPushButton;
class QStackedWidget;
class QTabBar;

// The "Verlauf" window: on one tab the Restschuld over time, on the other each
// calendar year's Zinsen, Tilgung and Sondertilgung; both can be saved as PNG.
class DVerlauf : public QDialog {
    Q_OBJECT
  public:
    DVerlauf(vantor::Verlauf verlauf, vantor::Regionaleinstellungen region, QWidget* parent);

    // The stem of the suggested PNG names, e.g. the scenario's file name.
    void SetzeDateinamen(const QString& stamm) { stamm_ = stamm; }

  private:
    QChartView* Ansicht(QChart* diagramm, const char* name, const QString& titel, bool glatt);
    void ZeigeJahre();
    void SpeicherePng();

    vantor::Verlauf verlauf_;
    vantor::Regionaleinstellungen region_;
    QString stamm_;
    QTabBar* Tab_Verlauf = nullptr;
    QStackedWidget* seiten_ = nullptr;
    QChartView* Chv_Restschuld = nullptr;
    QChartView* Chv_Jahre = nullptr;  // built when its tab is first shown
    QPushButton* Btn_Png = nullptr;
    QPushButton* Btn_Schliessen = nullptr;
};
