/*
 * Paints one series of borrowed rows as a bar chart over the whole widget. The setters only store
 * their value and request a repaint; paintEvent then builds the chart description from what is
 * stored. While rows are set, the background fill is off.
 */
#include "ui/grafik/Zeichenflaeche.h"

#include <QPainter>

#include "ui/grafik/Diagramm.h"

Zeichenflaeche::Zeichenflaeche(vantor::Reihe reihe, QWidget* parent)
    : QWidget(parent), reihe_(reihe) {
    // The button face shows wherever nothing is drawn.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void Zeichenflaeche::SetzeZeilenliste(const vantor::TZeilenliste* zeilenliste) {
    zeilen_ = zeilenliste;
    // A chart covers every pixel of the area: nothing needs painting below it.
    const bool diagramm = zeilen_ != nullptr;
    setAutoFillBackground(!diagramm);
    setAttribute(Qt::WA_OpaquePaintEvent, diagramm);
    update();
}

void Zeichenflaeche::SetzeRegion(const vantor::Regionaleinstellungen* region) {
    region_ = region;
    update();
}

void Zeichenflaeche::SetzeZinsbindung(int monate) {
    zinsbindung_ = monate;
    update();
}

void Zeichenflaeche::paintEvent(QPaintEvent* /*event*/) {
    if (zeilen_ == nullptr) {
        return;
    }
    // Built anew for each paint from the current size and palette, so neither has to be tracked
    // between paints.
    Diagramm diagramm =
        FuellendesDiagramm(*zeilen_, reihe_, size(), palette().color(QPalette::Button));
    diagramm.region = region_;
    diagramm.zinsbindungMonate = zinsbindung_;
    QPainter painter(this);
    ZeichneDiagramm(painter, diagramm);
}
