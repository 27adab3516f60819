#pragma once

#include <QDate>
#include <QLineEdit>
#include <QString>
#include <memory>

#include "../Element.h"
#include "../GuiTestfall.h"
#include "ui/hauptfenster/DVantor.h"

class QAction;

namespace vantor::testhilfen {

// The base of the tests that work through the main window: before every test
// a fresh window on `heute` with German settings, shown and active; after it
// the window is gone and the file and printer choices answer "cancelled"
// again. A test that overrides VorJedemTest or NachJedemTest calls this
// class's first.
class Fenstertestfall : public GuiTestfall {
    Q_OBJECT
  protected:
    explicit Fenstertestfall(QDate heute = QDate(2008, 1, 1)) : heute_(heute) {}

    void VorJedemTest() override;
    void NachJedemTest() override;

    // A new window in place of the old one, shown and active.
    void ErsetzeFenster(QDate heute,
                        const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

    template <typename T = QWidget>
    T* Element(const char* name) const {
        return testhilfen::Element<T>(*fenster_, name);
    }
    // A control of another window, such as a dialog the window opened.
    template <typename T = QWidget>
    static T* Element(const QObject& eltern, const char* name) {
        return testhilfen::Element<T>(eltern, name);
    }
    QString Text(const char* name) const { return Element<QLineEdit>(name)->text(); }
    // A cell's text in the plan's table.
    QString Zelle(int zeile, int spalte) const;
    // A radio item is clicked on its circle, which a wide item's middle
    // misses; anything else in its middle.
    void Klicke(const char* name);
    // Opens the "Finanzierung" panel unless it is open.
    void OeffneFinanzierung();
    // The table's command with this text ("Exportieren als CSV…").
    QAction* Aktion(const QString& text) const;

    std::unique_ptr<DVantor> fenster_;

  private:
    QDate heute_;
};

}  // namespace vantor::testhilfen
