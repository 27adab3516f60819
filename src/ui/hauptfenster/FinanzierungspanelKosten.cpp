/*
 * Edits a loan's costs and shows two read-only PAngV figures below them. The cost fields are not
 * written out singly: the constructor walks the field table, makes an input for each entry of the
 * Kosten section and keeps it with its vantor::Feld in felder_. Checking, reading, filling and the
 * Tab order all run over that list, and values reach vantor::Eingaben through the access functions
 * of the table entry. A cost added to that section of the table thus appears here without new
 * code.
 */
#include "ui/hauptfenster/FinanzierungspanelKosten.h"

#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <limits>
#include <string>

#include "rechnung/Felder.h"
#include "rechnung/Kosten.h"
#include "rechnung/Zahlformat.h"
#include "ui/felder/Feldmaske.h"
#include "ui/felder/NumerischesFeld.h"
#include "ui/hauptfenster/Ausgegraut.h"
#include "ui/hauptfenster/Formularzeile.h"

namespace {

using vantor::ui::formular::Eingabe;
using vantor::ui::formular::kFeldBreite;
using vantor::ui::formular::Text;

// A display field wide enough for every figure: a rate by PAngV can pass
// 1000 % when the costs eat up nearly the whole payout.
NumerischesFeld* Anzeige(QFormLayout* form, QWidget* eltern, const char* name, const QString& text,
                         QStringView maske) {
    // The lower bound is -max(), since min() is the smallest positive normal double and would shut
    // out zero and negative figures.
    auto* feld = new NumerischesFeld(maske, -std::numeric_limits<double>::max(),
                                     std::numeric_limits<double>::max(), eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setFixedWidth(kFeldBreite);
    feld->SetzeNurLesen(true);
    // Tab skips the figure, but a click still gives it the focus, so that it can be selected and
    // copied.
    feld->setFocusPolicy(Qt::ClickFocus);
    feld->setText(QString());
    form->addRow(text, feld);
    return feld;
}

// Keeps an empty field apart from an entered 0: the first gives nullopt, the second 0.0.
std::optional<double> Optional(const NumerischesFeld* feld) {
    if (feld->IstLeer()) {
        return std::nullopt;
    }
    return feld->Wert();
}

}  // namespace

FinanzierungspanelKosten::FinanzierungspanelKosten(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Kosten"));
    QFormLayout* form = vantor::ui::formular::Formular(this);
    // The loan's costs, each an optional number of the field table.
    for (const vantor::Feldangaben& angaben : vantor::AlleFelder()) {
        if (angaben.abschnitt != vantor::Abschnitt::Kosten) {
            continue;
        }
        const vantor::Feld feld = angaben.feld;
        // Held in a local so that the pointer from c_str() stays valid throughout the call below.
        const std::string name = vantor::Objektname(angaben);
        NumerischesFeld* eingabe = Eingabe(form, this, name.c_str(), feld);
        connect(eingabe, &QLineEdit::textEdited, this, &FinanzierungspanelKosten::Geaendert);
        // The table's order becomes that of the rows, of the range checks and of Tabulatorfolge.
        felder_.emplace_back(feld, eingabe);
    }
    // With several loans the rate below may be another loan's than the one
    // whose costs stand above: this says whose it is.
    Lbl_Ergebnisse = vantor::ui::formular::Ergebniskopf(this, "Lbl_ErgebnisseKosten");
    form->addRow(Lbl_Ergebnisse);
    Edt_EffektivzinsPAngV =
        Anzeige(form, this, "Edt_EffektivzinsPAngV", QStringLiteral("Effektivzins (PAngV) [%]"),
                vantor::ui::Ergebnismaske(vantor::Ergebnis::EffektivzinsPAngV));
    Edt_GesamtbetragPAngV =
        Anzeige(form, this, "Edt_GesamtbetragPAngV", QStringLiteral("Gesamtbetrag (PAngV) [€]"),
                vantor::ui::Ergebnismaske(vantor::Ergebnis::GesamtbetragPAngV));
}

// Two passes: all ranges are checked before the first write, so a field out of range leaves `e` as
// it was.
QString FinanzierungspanelKosten::Ergaenze(vantor::Eingaben& e) const {
    for (const auto& [art, feld] : felder_) {
        if (!feld->WertImBereich()) {
            return vantor::ui::AusserhalbDesBereichs(art);
        }
    }
    // Empty fields are written too, as nullopt, so that a cost the user has cleared does not
    // survive in `e`.
    for (const auto& [art, feld] : felder_) {
        vantor::Angaben(art).zugriff.setze(e, Optional(feld));
    }
    // Compares the costs as a whole with the payout, so it needs them in `e` first; after this
    // refusal they remain there.
    if (vantor::KostenUebersteigenAuszahlung(e)) {
        return QString::fromUtf8(vantor::kMeldungKosten) + QLatin1Char('.');
    }
    return {};
}

void FinanzierungspanelKosten::SetzeEingaben(const vantor::Eingaben& e) {
    for (const auto& [art, feld] : felder_) {
        if (const auto wert = vantor::Angaben(art).zugriff.lies(e)) {
            feld->SetzeWert(*wert);
        } else {
            feld->Leere();
        }
    }
}

// Each figure is set or emptied by itself, so one may be missing while the other shows, and no
// figure of an earlier result stays behind.
void FinanzierungspanelKosten::ZeigePAngV(const vantor::PAngVErgebnis& ergebnis) {
    if (ergebnis.effektivzins) {
        Edt_EffektivzinsPAngV->SetzeWert(*ergebnis.effektivzins);
    } else {
        Edt_EffektivzinsPAngV->setText(QString());
    }
    if (ergebnis.gesamtbetrag) {
        Edt_GesamtbetragPAngV->SetzeWert(vantor::BetragAlsEuro(*ergebnis.gesamtbetrag));
    } else {
        Edt_GesamtbetragPAngV->setText(QString());
    }
}

void FinanzierungspanelKosten::ZeigeErgebnisname(const QString& text) {
    // As wide as the part, which the panel sets once; the label itself may
    // not be laid out yet.
    const QMargins rand = layout()->contentsMargins();
    // The width inside the margins: at 260 with 9 on either side, 242 remain for the text.
    vantor::ui::formular::ZeigeErgebniskopf(*Lbl_Ergebnisse, text,
                                            width() - rand.left() - rand.right());
}

// Only the two results are greyed; the cost inputs keep their look, as they hold the current
// entries.
void FinanzierungspanelKosten::SetzeVeraltet(bool veraltet) {
    SetzeAusgegraut(Edt_EffektivzinsPAngV, veraltet);
    SetzeAusgegraut(Edt_GesamtbetragPAngV, veraltet);
}

// The two results are left out, matching their focus by click only.
QList<QWidget*> FinanzierungspanelKosten::Tabulatorfolge() const {
    QList<QWidget*> folge;
    for (const auto& [art, feld] : felder_) {
        folge.append(feld);
    }
    return folge;
}
