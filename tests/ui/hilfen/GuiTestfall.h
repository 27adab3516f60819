#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "Modalwaechter.h"

namespace vantor::testhilfen {

// The base of every GUI test and benchmark. Every test runs with the font
// the window's layout is made for and with German regional settings, whatever
// the machine has, so that texts and pixels compare exactly; settings and
// other files go to Qt's test folders, never to the user's own; a modal window
// nobody expected fails the test instead of hanging it; a modal window the
// test expects is closed as soon as it is open.
//
// The fixture keeps initTestCase, init and cleanup for itself; a test puts
// its own set-up and tidying into the three hooks.
class GuiTestfall : public QObject {
    Q_OBJECT
  public:
    // What a modal window showed before the test closed it.
    struct Modalfenster {
        bool gesehen = false;
        QString klasse;
        QString titel;
        QString text;
        QString hinweis;  // a message box's informative text
        QMessageBox::Icon symbol = QMessageBox::NoIcon;
        QStringList knoepfe;
    };

    ~GuiTestfall() override;

    // The font the window's layout is made for, as the program sets it.
    static void RichteSchriftEin();

  protected:
    GuiTestfall();

    virtual void VorAllenTests() {}
    virtual void VorJedemTest() {}
    virtual void NachJedemTest() {}

    // Closes the next modal window as soon as it is open, a message box by
    // `knopf` (by default its first button) and any other dialog by
    // rejecting it, and records what it showed. Call it before the action
    // that opens the window; a test in which no modal window opens after it
    // fails.
    std::shared_ptr<const Modalfenster> SchliesseNaechstesModal(
        QMessageBox::StandardButton knopf = QMessageBox::NoButton);

    // Lives from the start to the end of the current test: the parent for
    // timers and objects that must not reach into the next test.
    QObject* Testdauer() const { return testdauer_.get(); }

  private slots:
    void initTestCase();
    void init();
    void cleanup();

  private:
    void SchliesseSobaldOffen(const std::shared_ptr<Modalfenster>& ergebnis,
                              QMessageBox::StandardButton knopf);

    Modalwaechter waechter_;
    std::unique_ptr<QObject> testdauer_;
    QList<std::shared_ptr<const Modalfenster>> erwartet_;
};

}  // namespace vantor::testhilfen
