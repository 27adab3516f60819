/*
 * Sends simulated mouse and key events rather than setting the text, so the field handles the
 * input as it would a user's.
 */
#include "Tastatur.h"

#include <QtTest>

namespace vantor::testhilfen {

void TippeIn(QWidget* feld, const QString& text) {
    QTest::mouseClick(feld, Qt::LeftButton);
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(feld, Qt::Key_Delete);
        return;
    }
    for (const QChar zeichen : text) {
        // A character such as "ü" (0xFC) has no ASCII key to click.
        if (zeichen.unicode() < 0x80) {
            QTest::keyClick(feld, zeichen.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(zeichen),
                                Qt::NoModifier);
        }
    }
}

}  // namespace vantor::testhilfen
