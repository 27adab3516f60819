#pragma once

// Mouse events go through the window, as a real click does, so that whatever
// watches the window sees them before any widget.
#define QTEST_QPA_MOUSE_HANDLING
#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "Anwendung.h"

// What a modal window showed before the test closed it.
struct Modalfenster {
    bool gesehen = false;
    QString klasse;
    QString titel;
    QString text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QStringList knoepfe;
};

// Watches for modal windows nobody expected: one still open after two looks
// is closed, so the run goes on instead of hanging, and the test fails.
class ModalWaechter {
  public:
    ModalWaechter() {
        uhr_.setInterval(400);
        QObject::connect(&uhr_, &QTimer::timeout, [this] { Sieh(); });
    }

    void Starte() {
        unerwartet_.clear();
        zuletzt_ = nullptr;
        uhr_.start();
    }

    // What stayed open unexpectedly since Starte(); empty when nothing did.
    QString Stoppe() {
        uhr_.stop();
        return unerwartet_;
    }

  private:
    void Sieh() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal == zuletzt_) {
            const auto* box = qobject_cast<QMessageBox*>(modal);
            unerwartet_ += QStringLiteral("%1 \"%2\" %3\n")
                               .arg(QLatin1String(modal->metaObject()->className()),
                                    modal->windowTitle(), box ? box->text() : QString());
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->done(QDialog::Rejected);
            } else {
                modal->close();
            }
            modal = nullptr;
        }
        zuletzt_ = modal;
    }

    QTimer uhr_;
    QPointer<QWidget> zuletzt_;
    QString unerwartet_;
};

// Closes the next modal window as soon as it is open and records what it
// showed; the test then checks the record. Call it before the action that
// opens the window.
inline std::shared_ptr<Modalfenster> SchliesseNaechstesModal() {
    auto ergebnis = std::make_shared<Modalfenster>();
    auto* uhr = new QTimer;
    uhr->setInterval(10);
    auto versuche = std::make_shared<int>(0);
    QObject::connect(uhr, &QTimer::timeout, [uhr, ergebnis, versuche] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            if (++*versuche > 300) {
                uhr->deleteLater();  // none came; the record says so
            }
            return;
        }
        uhr->stop();
        uhr->deleteLater();
        ergebnis->gesehen = true;
        ergebnis->klasse = QLatin1String(modal->metaObject()->className());
        ergebnis->titel = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ergebnis->text = box->text();
            ergebnis->symbol = box->icon();
            for (QAbstractButton* knopf : box->buttons()) {
                ergebnis->knoepfe << knopf->text();
            }
            box->buttons().first()->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->done(QDialog::Rejected);
        }
    });
    uhr->start();
    return ergebnis;
}

// The program's own set-up, with German regional settings whatever the
// machine has, so texts can be compared exactly.
inline void RichteTestanwendungEin() {
    RichteAnwendungEin(*qApp);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// Clicks into a field, selects its whole text and types over it (ASCII only).
inline void TippeIn(QWidget* feld, const QString& text) {
    QTest::mouseClick(feld, Qt::LeftButton);
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(feld, Qt::Key_Delete);
    } else {
        QTest::keyClicks(feld, text);
    }
}
