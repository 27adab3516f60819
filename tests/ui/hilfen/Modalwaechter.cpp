/*
 * Compares the active modal window at each tick with the one seen at the tick before. A window
 * opened 100 ms after the start is only remembered at 400 ms and closed at 800 ms, which leaves a
 * test time to close it itself.
 */
#include "Modalwaechter.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

namespace vantor::testhilfen {

Modalwaechter::Modalwaechter() {
    // Long enough that a modal window a test expects is closed by then.
    uhr_.setInterval(400);
    QObject::connect(&uhr_, &QTimer::timeout, [this] { Sieh(); });
}

void Modalwaechter::Starte() {
    unerwartet_.clear();
    zuletzt_ = nullptr;
    uhr_.start();
}

QString Modalwaechter::Stoppe() {
    uhr_.stop();
    zuletzt_ = nullptr;
    return unerwartet_;
}

void Modalwaechter::Sieh() {
    QWidget* modal = QApplication::activeModalWidget();
    // The QPointer turns null when its window is destroyed, so a new window at the same address is
    // not mistaken for it.
    if (modal != nullptr && modal == zuletzt_) {
        const auto* box = qobject_cast<QMessageBox*>(modal);
        unerwartet_ += QStringLiteral("%1 \"%2\" %3\n")
                           .arg(QLatin1String(modal->metaObject()->className()),
                                modal->windowTitle(), box != nullptr ? box->text() : QString());
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->done(QDialog::Rejected);
        } else {
            modal->close();
        }
        modal = nullptr;
    }
    zuletzt_ = modal;
}

}  // namespace vantor::testhilfen
