/*
 * Greys a widget's text by palette alone, leaving the widget enabled.
 */
#include "ui/hauptfenster/Ausgegraut.h"

#include <QPalette>
#include <QWidget>

void SetzeAusgegraut(QWidget* anzeige, bool grau) {
    if (!grau) {
        anzeige->setPalette(QPalette());  // inherits again what it had
        return;
    }
    QPalette palette = anzeige->palette();
    // The Disabled group is only read, so greying a widget twice gives the same colours.
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(gruppe, QPalette::Text, palette.color(QPalette::Disabled, QPalette::Text));
        palette.setColor(gruppe, QPalette::WindowText,
                         palette.color(QPalette::Disabled, QPalette::WindowText));
    }
    anzeige->setPalette(palette);
}
