/*
 * Passes each resize to the tab control, then emits its signal.
 */
#include "ui/grafik/Registerkarten.h"

Registerkarten::Registerkarten(QWidget* parent) : QTabWidget(parent) {}

void Registerkarten::resizeEvent(QResizeEvent* event) {
    QTabWidget::resizeEvent(event);
    emit GroesseGeaendert();
}
