#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "rechnung/Ausgang.h"
#include "rechnung/Eingaben.h"

class QWidget;
class Eingabeformular;
class Finanzierungsdokument;
class Finanzierungspanel;

// Between the entry fields and the document: the form and the financing
// panel edit the loan the document has chosen, and what the user does to
// them goes into the document at once, whether the panel is open or not.
class Formularbindung : public QObject {
  public:
    using Eingegebenes = vantor::Ausgang<vantor::Eingaben, QString>;
    using EingegebeneDarlehen = vantor::Ausgang<std::vector<vantor::Eingaben>, QString>;

    // `fenster` holds the "Fehler" boxes.
    Formularbindung(Eingabeformular& formular, Finanzierungspanel& panel,
                    Finanzierungsdokument& dokument, QWidget* fenster);

    // The chosen loan as entered, or why the entries cannot be used.
    Eingegebenes Eingegeben() const;
    // Every loan, the chosen one as entered.
    EingegebeneDarlehen Finanzierung() const;
    // Writes the entries into the document; false, with a "Fehler" box when
    // `melden`, when they cannot be read.
    bool Uebertrage(bool melden = false);
    // Fills the form and the panel from the document's chosen loan.
    void ZeigeGewaehltes();

  private:
    Eingabeformular& formular_;
    Finanzierungspanel& panel_;
    Finanzierungsdokument& dokument_;
    QWidget* fenster_;
};
