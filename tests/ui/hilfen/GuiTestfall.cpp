/*
 * Frames each test between init and cleanup, and turns what went wrong with modal windows into a
 * failure at the end. An expected window is found by polling, which fills a record that the test
 * and the fixture share; one that stays open regardless is left to the watchdog. Both run on
 * timers, so they work only while an event loop runs, as a modal window's own does.
 */
#include "GuiTestfall.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>
#include <algorithm>

namespace vantor::testhilfen {

namespace {

void SetzeDeutscheRegion() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

}  // namespace

void GuiTestfall::RichteSchriftEin() {
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(10);
    QApplication::setFont(schrift);
}

GuiTestfall::GuiTestfall() = default;

GuiTestfall::~GuiTestfall() = default;

void GuiTestfall::initTestCase() {
    // Before anything reads a setting: Qt keeps the folder it found first.
    QStandardPaths::setTestModeEnabled(true);
    RichteSchriftEin();
    SetzeDeutscheRegion();
    VorAllenTests();
}

void GuiTestfall::init() {
    // Set again for each test, because the default locale belongs to the whole process and a test
    // may have changed it.
    SetzeDeutscheRegion();
    testdauer_ = std::make_unique<QObject>();
    waechter_.Starte();
    VorJedemTest();
}

void GuiTestfall::cleanup() {
    // The hook runs while the watchdog is still on, so a modal window that blocks here can be
    // closed as well.
    NachJedemTest();
    const QString unerwartet = waechter_.Stoppe();
    // Ends whatever still waits for a modal window, before the next test
    // could open one.
    testdauer_.reset();
    const bool alleGesehen = std::all_of(erwartet_.cbegin(), erwartet_.cend(),
                                         [](const auto& modal) { return modal->gesehen; });
    // Cleared before the checks: a failing QVERIFY2 returns at once, and records left behind would
    // count against the next test.
    erwartet_.clear();
    QVERIFY2(unerwartet.isEmpty(), qPrintable(QStringLiteral("unexpected modal: ") + unerwartet));
    QVERIFY2(alleGesehen, "an expected modal window did not open");
}

std::shared_ptr<const GuiTestfall::Modalfenster> GuiTestfall::SchliesseNaechstesModal(
    QMessageBox::StandardButton knopf) {
    auto ergebnis = std::make_shared<Modalfenster>();
    erwartet_ << ergebnis;
    SchliesseSobaldOffen(ergebnis, knopf);
    return ergebnis;
}

void GuiTestfall::SchliesseSobaldOffen(const std::shared_ptr<Modalfenster>& ergebnis,
                                       QMessageBox::StandardButton knopf) {
    // Looks again and again until the window is there; the test's end stops it.
    QTimer::singleShot(10, testdauer_.get(), [this, ergebnis, knopf] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            // A single shot fires once, so each miss arms another with the same record.
            SchliesseSobaldOffen(ergebnis, knopf);
            return;
        }
        ergebnis->gesehen = true;
        ergebnis->klasse = QLatin1String(modal->metaObject()->className());
        ergebnis->titel = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ergebnis->text = box->text();
            ergebnis->hinweis = box->informativeText();
            ergebnis->symbol = box->icon();
            for (QAbstractButton* knopf : box->buttons()) {
                ergebnis->knoepfe << knopf->text();
            }
            // Outside the loop `knopf` is again the requested button. The box has none for
            // NoButton or for a button it does not show, and then its first one is clicked.
            QAbstractButton* gewaehlt = box->button(knopf);
            (gewaehlt != nullptr ? gewaehlt : box->buttons().first())->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->done(QDialog::Rejected);
        } else {
            modal->close();
        }
    });
}

}  // namespace vantor::testhilfen
