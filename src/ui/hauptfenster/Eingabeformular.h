#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <string>

#include "rechnung/Ausgang.h"
#include "rechnung/Eingaben.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QWidget;
class NumerischesFeld;

// The loan's values as the window has always asked for them: amount, rate,
// crediting, repayment, repayment day and first month, each control at its
// measured place on the window's area. It turns them into a loan's inputs
// and back; it calculates nothing.
// The field table's start values, in the month `heute` (the window's opening).
vantor::Eingaben StartwerteIm(QDate heute);

class Eingabeformular : public QObject {
    Q_OBJECT
  public:
    Eingabeformular(const std::array<std::string, 12>& monatsnamen, QWidget* flaeche);

    // Fills the controls; sends no Geaendert.
    void Zeige(const vantor::Eingaben& eingaben);
    // The form's values put into `eingaben`, or why they cannot be used (a
    // field out of its range, which a shortcut or a menu entry has not
    // checked, as they do not move the focus).
    vantor::Ausgang<vantor::Eingaben, QString> Lies(vantor::Eingaben eingaben) const;
    // A repayment worked out for the user, as if typed.
    void SetzeRueckzahlung(double euro);

    // The controls in Tab order.
    QList<QWidget*> Tabulatorfolge() const;

  signals:
    // The user changed a value (not sent while Zeige fills them).
    void Geaendert();
    // A crediting period was clicked.
    void WertstellungGewaehlt();
    // The repayment was typed by hand.
    void RueckzahlungGetippt();
    // Return in one of the entry fields.
    void BerechnenGewuenscht();

  private:
    NumerischesFeld* Edt_Vantorsumme = nullptr;
    NumerischesFeld* Edt_Nominalzins = nullptr;
    QButtonGroup* wertstellung_ = nullptr;
    NumerischesFeld* Edt_Rueckzahlung = nullptr;
    QButtonGroup* rueckzahlungstag_ = nullptr;
    QComboBox* CB_AnfangsMonat = nullptr;
    NumerischesFeld* Edt_AnfangsJahr = nullptr;
};
