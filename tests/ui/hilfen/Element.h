#pragma once

#include <QObject>
#include <QWidget>
#include <QtGlobal>

namespace vantor::testhilfen {

// The child of `eltern` named `name`. A name the window no longer has ends the
// test run with that name rather than with a crash on a null pointer.
template <typename T = QWidget>
T* Element(const QObject& eltern, const char* name) {
    T* element = eltern.findChild<T*>(QLatin1String(name));
    if (element == nullptr) {
        qFatal("no control %s", name);
    }
    return element;
}

}  // namespace vantor::testhilfen
