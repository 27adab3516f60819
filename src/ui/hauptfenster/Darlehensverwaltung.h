#pragma once

#include <QObject>
#include <QStringList>
#include <cstddef>
#include <functional>

class QWidget;
class Finanzierungsdokument;
class FinanzierungspanelDarlehen;

// The loans of the financing as the panel offers them: choosing the one the
// form edits, adding, removing and renaming loans. The document holds them;
// the window fills the form.
class Darlehensverwaltung : public QObject {
    Q_OBJECT
  public:
    // Keeps the form's values in the loan edited so far; false, once a box
    // has said why they cannot be kept.
    using Formularuebernahme = std::function<bool()>;

    Darlehensverwaltung(Finanzierungsdokument& dokument, FinanzierungspanelDarlehen& leiste,
                        QWidget& fenster, Formularuebernahme uebernimm);

    // Chooses the loan the form edits, keeping the form's values first;
    // false when they cannot be kept or there is no such loan.
    bool Waehle(std::size_t stelle);
    // The loans' names, for the loan list and the view.
    QStringList Namen() const;

  signals:
    // Another loan is to be shown in the form.
    void GewaehltesGeaendert();
    // The user changed the financing's loans.
    void Geaendert();

  private:
    void WaehleAusListe(int stelle);
    void FuegeHinzu();
    void Entferne();
    void Benenne(const QString& bezeichnung);
    void MeldeFehler(const QString& text);

    Finanzierungsdokument& dokument_;
    FinanzierungspanelDarlehen& leiste_;
    QWidget& fenster_;
    Formularuebernahme uebernimm_;
};
