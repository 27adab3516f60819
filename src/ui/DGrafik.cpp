#include "DGrafik.h"

TDlg_Grafik::TDlg_Grafik(QWidget* owner) : QDialog(owner) {}

void TDlg_Grafik::SetzeZeilenliste(const vantor::TZeilenliste* zeilenliste) {
    Zeilenliste = zeilenliste;
}
