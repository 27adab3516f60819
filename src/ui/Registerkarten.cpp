/*
 * Tells listeners about a resize after the base class has handled it.
 */
#include "Registerkarten.h"

TRegisterkarten::TRegisterkarten(QWidget* parent) : QTabWidget(parent) {}

void TRegisterkarten::resizeEvent(QResizeEvent* event) {
    QTabWidget::resizeEvent(event);
    emit Resize();
}
