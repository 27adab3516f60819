/*
 * Gives each test its own main window and finds controls, cells and commands in it. The file and
 * printer choices are shared beyond the window, so a test may replace them and the teardown sets
 * them back.
 */
#include "Fenstertestfall.h"

#include <QAction>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "ui/datei/Dateiwahl.h"

namespace vantor::testhilfen {

void Fenstertestfall::VorJedemTest() {
    ErsetzeFenster(heute_);
}

void Fenstertestfall::NachJedemTest() {
    fenster_.reset();
    // An empty path or list, or false for the printer, stands for a cancelled choice, and no
    // dialog opens that would wait for a user.
    AktuelleDateiwahl() = [](QWidget*, const QString&, const QString&, const QString&) {
        return QString();
    };
    AktuelleOeffnungswahl() = [](QWidget*, const QString&, const QString&, const QString&) {
        return QString();
    };
    AktuelleMehrfachwahl() = [](QWidget*, const QString&, const QString&, const QString&) {
        return QStringList();
    };
    AktuelleDruckerwahl() = [](QWidget*, QPrinter&) { return false; };
}

void Fenstertestfall::ErsetzeFenster(QDate heute, const Regionaleinstellungen& region) {
    // Assigning alone would build the new window while the old one still exists.
    fenster_.reset();
    fenster_ = std::make_unique<DVantor>(heute, region);
    fenster_->show();
    fenster_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster_.get()));
}

QString Fenstertestfall::Zelle(int zeile, int spalte) const {
    return fenster_->Tabelle()->model()->index(zeile, spalte).data().toString();
}

void Fenstertestfall::Klicke(const char* name) {
    QWidget* element = Element(name);
    // A radio item 20 pixels high is clicked at (6, 10), however wide it is.
    QTest::mouseClick(element, Qt::LeftButton, {},
                      qobject_cast<QRadioButton*>(element) != nullptr
                          ? QPoint(6, element->height() / 2)
                          : element->rect().center());
}

void Fenstertestfall::OeffneFinanzierung() {
    if (!fenster_->FinanzierungOffen()) {
        Element<QToolButton>("Btn_Finanzierung")->click();
    }
}

QAction* Fenstertestfall::Aktion(const QString& text) const {
    for (QAction* aktion : fenster_->Tabelle()->actions()) {
        if (aktion->text() == text) {
            return aktion;
        }
    }
    // qFatal ends the program, so no return has to follow.
    qFatal("no action %s", qPrintable(text));
}

}  // namespace vantor::testhilfen
