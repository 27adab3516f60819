#pragma once

#include <QString>

class QWidget;

namespace vantor::testhilfen {

// Clicks into a field, selects its whole text and types over it; an empty
// text deletes it. Umlauts and other non-ASCII characters arrive as typed
// text, which QTest::keyClicks cannot send.
void TippeIn(QWidget* feld, const QString& text);

}  // namespace vantor::testhilfen
