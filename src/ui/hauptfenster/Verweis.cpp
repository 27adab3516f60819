/*
 * Gives a label the look of a link and turns a left press and release inside its rectangle into
 * one signal, with the press remembered between the two handlers.
 */
#include "ui/hauptfenster/Verweis.h"

#include <QMouseEvent>

Verweis::Verweis(const QString& text, QWidget* parent) : QLabel(text, parent) {
    QPalette farben = palette();
    farben.setColor(QPalette::WindowText, Qt::blue);
    setPalette(farben);
    QFont schrift = font();
    schrift.setUnderline(true);
    setFont(schrift);
    setCursor(Qt::PointingHandCursor);
    setAccessibleDescription(QStringLiteral("Verweis"));
}

void Verweis::mousePressEvent(QMouseEvent* event) {
    gedrueckt_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void Verweis::mouseReleaseEvent(QMouseEvent* event) {
    // Like a button: only a press and release on the label opens it.
    const bool klick = gedrueckt_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared at each release, so a later release without its own press on the label emits
    // nothing.
    gedrueckt_ = false;
    QLabel::mouseReleaseEvent(event);
    if (klick) {
        emit geklickt();
    }
}
