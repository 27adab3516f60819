#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "rechnung/Eingaben.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class NumerischesFeld;

// The loans of the financing: which one the form edits, adding, removing
// and renaming them, each loan's repayment-free years, grant and
// Forward-Darlehen, and with
// several loans whether the results show the whole or one of them.
class FinanzierungspanelDarlehen : public QWidget {
    Q_OBJECT
  public:
    explicit FinanzierungspanelDarlehen(QWidget* parent);

    // The loans' names, the edited one chosen; the view offers "Gesamt" and
    // each loan only when there are several.
    void ZeigeDarlehen(const QStringList& namen, int gewaehlt);
    // The view's choice: 0 the whole, n the n-th loan.
    int Ansicht() const;
    void SetzeAnsicht(int ansicht);

    // Fills the chosen loan's name, free years, grant and Forward-Darlehen.
    void SetzeEingaben(const vantor::Eingaben& e);
    // Adds the free years, the grant and the Forward-Darlehen (checked
    // against the Zinsbindung `e` holds); the reason they are refused, or empty.
    QString Ergaenze(vantor::Eingaben& e) const;
    QString Bezeichnung() const;

    QList<QWidget*> Tabulatorfolge() const;

  signals:
    void Geaendert();  // the free years or the grant, by the user
    void DarlehenGewaehlt(int stelle);
    void HinzufuegenGewuenscht();
    void EntfernenGewuenscht();
    void BezeichnungGeaendert(const QString& bezeichnung);
    void AnsichtGewaehlt(int ansicht);

  private:
    QString ErgaenzeForward(vantor::Eingaben& e) const;

    QComboBox* CB_Darlehen = nullptr;
    QPushButton* Btn_DarlehenHinzufuegen = nullptr;
    QPushButton* Btn_DarlehenEntfernen = nullptr;
    QLineEdit* Edt_Bezeichnung = nullptr;
    NumerischesFeld* Edt_TilgungsfreieJahre = nullptr;
    NumerischesFeld* Edt_Tilgungszuschuss = nullptr;
    QLineEdit* Edt_ZuschussMonat = nullptr;
    NumerischesFeld* Edt_ForwardZins = nullptr;
    NumerischesFeld* Edt_ForwardAufschlag = nullptr;
    QLineEdit* Edt_ForwardAbschluss = nullptr;
    NumerischesFeld* Edt_ForwardFrei = nullptr;
    QLabel* Lbl_Ansicht = nullptr;
    QComboBox* CB_Ansicht = nullptr;
};
