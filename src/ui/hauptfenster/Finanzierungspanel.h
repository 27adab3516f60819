#pragma once

#include <QGroupBox>
#include <optional>

#include "rechnung/Ausgang.h"
#include "rechnung/Eingaben.h"
#include "rechnung/PAngV.h"
#include "rechnung/Tilgungsplan.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class NumerischesFeld;
class FinanzierungspanelKosten;
class FinanzierungspanelDarlehen;

// The financing inputs beside the basic form: Tilgungssatz and Laufzeit with
// their rate buttons, the Zinsbindung and what follows it, special
// repayments, the Zinsbindung's figures and the switch to the yearly table.
// Every field is optional; an empty one is not used.
class Finanzierungspanel : public QGroupBox {
    Q_OBJECT
  public:
    Finanzierungspanel(const std::array<std::string, 12>& monatsnamen, QWidget* parent);

    // Two columns: the financing inputs, then the costs and the rate by PAngV.
    static constexpr int kSpalte = 290;
    static constexpr int kKostenBreite = 260;
    static constexpr int kBreite = kSpalte + kKostenBreite;

    // The basic inputs with the financing ones added, or the reason they are
    // refused (a bad special repayment, a refused combination). A filled
    // Tilgungssatz or Laufzeit is kept, and the repayment becomes the one it
    // gives.
    using Ergaenzt = vantor::Ausgang<vantor::Eingaben, QString>;
    Ergaenzt Ergaenze(vantor::Eingaben eingaben) const;

    // Fills the panel's fields from the financing inputs of `eingaben`; an
    // unused input leaves its field empty.
    void SetzeEingaben(const vantor::Eingaben& eingaben);

    std::optional<double> Tilgungssatz() const;
    std::optional<int> Laufzeit() const;
    bool Jahresuebersicht() const;

    // Empty without a plan or without a Zinsbindung.
    void ZeigeZinsbindung(const vantor::Tilgungsplan* plan);

    // Empty without a plan, or where the plan has no figure.
    void ZeigePAngV(const vantor::PAngVErgebnis& ergebnis);
    // "Schuldenfrei im", the initial Tilgung in percent a year and the hint on
    // a very long plan; empty without a plan. The whole of several loans has
    // no single initial Tilgung: only "Schuldenfrei im".
    void ZeigeKennzahlen(const vantor::Tilgungsplan* plan, bool gesamt = false);

    // Whose figures the panel shows: a loan's name or the whole's; empty
    // says nothing (one loan, whose fields are those above).
    void ZeigeErgebnisname(const QString& name);
    // What the plan after the Zinsbindung rests on ("Anschluss angenommen:
    // 3,60 %"), below "Schuldenfrei im"'s hint; after ZeigeKennzahlen.
    void ZeigeAnschluss(const QString& text);
    // Greys the figures while they belong to older inputs.
    void SetzeVeraltet(bool veraltet);

    // The rate was changed by hand: neither the Tilgungssatz nor the Laufzeit
    // gives it any longer, and both fields are emptied.
    void LeereTilgungssatz();

    // The financing's loans and the view of the results.
    FinanzierungspanelDarlehen& Darlehen() const { return *darlehen_; }

    // The panel's controls in Tab order.
    QList<QWidget*> Tabulatorfolge() const;

  signals:
    // The user changed an input (a field, the month, the table of special
    // repayments); not sent while SetzeEingaben fills them.
    void Geaendert();
    void RateAusTilgungssatz();
    void RateFuerLaufzeit();
    void JahresuebersichtGeaendert(bool jahre);
    // Return in one of the panel's entry fields.
    void BerechnenGewuenscht();

  private:
    void MeldeAenderungen();
    void SetzeHinweis(const QString& text);
    void FuegeSondertilgungHinzu(const QString& monat = {}, const QString& betrag = {});
    void EntferneSondertilgung();

    NumerischesFeld* Edt_Tilgungssatz = nullptr;
    QPushButton* Btn_RateAusTilgungssatz = nullptr;
    NumerischesFeld* Edt_Laufzeit = nullptr;
    QPushButton* Btn_RateFuerLaufzeit = nullptr;
    NumerischesFeld* Edt_Zinsbindung = nullptr;
    NumerischesFeld* Edt_Anschlusszins = nullptr;
    NumerischesFeld* Edt_Anschlussrate = nullptr;
    NumerischesFeld* Edt_Anschlusstilgung = nullptr;
    NumerischesFeld* Edt_SondertilgungJaehrlich = nullptr;
    QComboBox* CB_SondertilgungMonat = nullptr;
    QTableWidget* Grd_Sondertilgungen = nullptr;
    QPushButton* Btn_Hinzufuegen = nullptr;
    QPushButton* Btn_Entfernen = nullptr;
    NumerischesFeld* Edt_Restschuld = nullptr;
    NumerischesFeld* Edt_ZinsenZinsbindung = nullptr;
    NumerischesFeld* Edt_TilgungZinsbindung = nullptr;
    NumerischesFeld* Edt_RatenZinsbindung = nullptr;
    QCheckBox* Chk_Jahresuebersicht = nullptr;
    FinanzierungspanelKosten* kosten_ = nullptr;
    FinanzierungspanelDarlehen* darlehen_ = nullptr;
    QLineEdit* Edt_Schuldenfrei = nullptr;
    QLineEdit* Edt_AnfangstilgungProzent = nullptr;
    QLabel* Lbl_Hinweis = nullptr;
    QString hinweis_;  // whole, where the label shows it shortened
    QLabel* Lbl_Ergebnisse = nullptr;
};
