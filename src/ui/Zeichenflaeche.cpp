#include "Zeichenflaeche.h"

TZeichenflaeche::TZeichenflaeche(QWidget* parent) : QWidget(parent) {
    // The button face shows wherever the owner draws nothing.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void TZeichenflaeche::paintEvent(QPaintEvent* /*event*/) {
    emit Paint(this);
}
