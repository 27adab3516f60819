#pragma once

#include <QGroupBox>
#include <optional>

#include "rechnung/Tilgungsplan.h"

class QLineEdit;
class NumerischesFeld;

// The info box: the effective rate, the initial repayment in per mille and
// in euros, the duration and the totals of the plan on show.
class Infobox : public QGroupBox {
    Q_OBJECT
  public:
    explicit Infobox(QWidget* flaeche);

    // The plan's figures; none: empty fields. Greyed while they belong to
    // older inputs.
    void Zeige(const vantor::Tilgungsplan* plan, bool veraltet);
    // The nominal effective rate, which follows the crediting at once and so
    // is out of date on its own terms; none: empty (the whole of several
    // loans has none).
    void ZeigeEffektivzins(std::optional<double> effektivzins, bool veraltet);
    // The totals' tooltip says what the plan after the Zinsbindung rests on.
    void ZeigeAnschluss(const QString& text);

    // Whose figures they are, in the title ("Info-Box: KfW"); empty: the
    // title alone, as with one loan.
    void ZeigeWessen(const QString& name);

  private:
    NumerischesFeld* Edt_Effektivzins = nullptr;
    NumerischesFeld* Edt_AnfangstilgungPromille = nullptr;
    NumerischesFeld* Edt_AnfangstilgungBetrag = nullptr;
    QLineEdit* Edt_Dauer = nullptr;
    NumerischesFeld* Edt_Rueckzahlungssumme = nullptr;
    NumerischesFeld* Edt_Zinssumme = nullptr;
};
