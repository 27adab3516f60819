#pragma once

#include <QDialog>

#include "Datentypen.h"

// The chart dialog: four bar charts of the last schedule.
class TDlg_Grafik : public QDialog {
    Q_OBJECT
public:
    explicit TDlg_Grafik(QWidget* owner);

    // The main window's rows; not owned, never changed here.
    void SetzeZeilenliste(const vantor::TZeilenliste* zeilenliste);

private:
    const vantor::TZeilenliste* Zeilenliste = nullptr;
};
