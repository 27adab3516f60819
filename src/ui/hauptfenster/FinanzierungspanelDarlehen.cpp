/*
 * Lets the user pick, add, remove and name a financing's loans, and carries one loan's
 * repayment-free years, grant and forward terms between widgets and vantor::Eingaben. The
 * constructor builds the rows and turns widget events into signals; the loans' names come in
 * through ZeigeDarlehen. SetzeEingaben fills the fields but takes the name from the loan combo
 * box, so ZeigeDarlehen has to run before it. Ergaenze goes the other way: it checks the ranges,
 * then the forward terms, then the grant, and returns the first refusal as a text.
 */
#include "ui/hauptfenster/FinanzierungspanelDarlehen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Felder.h"
#include "rechnung/Forward.h"
#include "rechnung/Monatsangabe.h"
#include "ui/felder/Feldmaske.h"
#include "ui/felder/NumerischesFeld.h"
#include "ui/hauptfenster/Formularzeile.h"

namespace {

using vantor::ui::formular::Eingabe;
using vantor::ui::formular::kFeldBreite;
using vantor::ui::formular::Text;

// Shared by the row's label, the accessible name and the messages, so that a message quotes the
// field just as the form labels it.
const QString kForwardAbschluss = QStringLiteral("Forward abgeschlossen im");

QString Feldname(vantor::Feld feld) {
    return Text(vantor::Angaben(feld).bezeichnung);
}

}  // namespace

FinanzierungspanelDarlehen::FinanzierungspanelDarlehen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Darlehen"));
    QFormLayout* form = vantor::ui::formular::Formular(this);

    CB_Darlehen = new QComboBox(this);
    CB_Darlehen->setObjectName(QStringLiteral("CB_Darlehen"));
    CB_Darlehen->setAccessibleName(QStringLiteral("Darlehen"));
    // The width follows the minimum length set below and not the entries, so a long loan name
    // cannot widen the panel.
    CB_Darlehen->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CB_Darlehen->setMinimumContentsLength(12);
    form->addRow(QStringLiteral("Darlehen"), CB_Darlehen);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(6);
    Btn_DarlehenHinzufuegen = new QPushButton(QStringLiteral("Darlehen hinzufügen"), this);
    Btn_DarlehenHinzufuegen->setObjectName(QStringLiteral("Btn_DarlehenHinzufuegen"));
    Btn_DarlehenEntfernen = new QPushButton(QStringLiteral("Entfernen"), this);
    Btn_DarlehenEntfernen->setObjectName(QStringLiteral("Btn_DarlehenEntfernen"));
    Btn_DarlehenEntfernen->setAccessibleName(QStringLiteral("Darlehen entfernen"));
    knoepfe->addWidget(Btn_DarlehenHinzufuegen);
    knoepfe->addWidget(Btn_DarlehenEntfernen);
    knoepfe->addStretch();
    form->addRow(knoepfe);

    Edt_Bezeichnung = new QLineEdit(this);
    Edt_Bezeichnung->setObjectName(QStringLiteral("Edt_Bezeichnung"));
    Edt_Bezeichnung->setAccessibleName(QStringLiteral("Bezeichnung"));
    form->addRow(QStringLiteral("Bezeichnung"), Edt_Bezeichnung);

    using vantor::Feld;
    Edt_TilgungsfreieJahre =
        Eingabe(form, this, "Edt_TilgungsfreieJahre", Feld::TilgungsfreieJahre);
    Edt_Tilgungszuschuss = Eingabe(form, this, "Edt_Tilgungszuschuss", Feld::Tilgungszuschuss);
    // A plain line edit: a half-typed month may stand here, as the text is parsed only in
    // Ergaenze.
    Edt_ZuschussMonat = new QLineEdit(this);
    Edt_ZuschussMonat->setObjectName(QStringLiteral("Edt_ZuschussMonat"));
    Edt_ZuschussMonat->setAccessibleName(QStringLiteral("im Monat"));
    Edt_ZuschussMonat->setPlaceholderText(QStringLiteral("MM.JJJJ"));
    Edt_ZuschussMonat->setFixedWidth(kFeldBreite);
    form->addRow(QStringLiteral("im Monat"), Edt_ZuschussMonat);

    Edt_ForwardZins = Eingabe(form, this, "Edt_ForwardZins", Feld::ForwardZins);
    Edt_ForwardAufschlag = Eingabe(form, this, "Edt_ForwardAufschlag", Feld::ForwardAufschlag);
    Edt_ForwardAbschluss = new QLineEdit(this);
    Edt_ForwardAbschluss->setObjectName(QStringLiteral("Edt_ForwardAbschluss"));
    Edt_ForwardAbschluss->setAccessibleName(kForwardAbschluss);
    Edt_ForwardAbschluss->setPlaceholderText(QStringLiteral("MM.JJJJ"));
    Edt_ForwardAbschluss->setFixedWidth(kFeldBreite);
    form->addRow(kForwardAbschluss, Edt_ForwardAbschluss);
    Edt_ForwardFrei = Eingabe(form, this, "Edt_ForwardFrei", Feld::ForwardFrei);

    // Kept as a member because ZeigeDarlehen hides the label together with its combo box.
    Lbl_Ansicht = new QLabel(QStringLiteral("Ansicht"), this);
    CB_Ansicht = new QComboBox(this);
    CB_Ansicht->setObjectName(QStringLiteral("CB_Ansicht"));
    CB_Ansicht->setAccessibleName(QStringLiteral("Ansicht"));
    CB_Ansicht->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CB_Ansicht->setMinimumContentsLength(12);
    form->addRow(Lbl_Ansicht, CB_Ansicht);

    // activated is sent for the user's choice, not for setCurrentIndex. It also comes when the
    // current entry is picked again, so a receiver may get the loan that is already being edited.
    connect(CB_Darlehen, &QComboBox::activated, this,
            &FinanzierungspanelDarlehen::DarlehenGewaehlt);
    connect(Btn_DarlehenHinzufuegen, &QPushButton::clicked, this,
            &FinanzierungspanelDarlehen::HinzufuegenGewuenscht);
    connect(Btn_DarlehenEntfernen, &QPushButton::clicked, this,
            &FinanzierungspanelDarlehen::EntfernenGewuenscht);
    // editingFinished comes on Return and again on losing the focus, changed or not; the modified
    // flag lets one signal through for each edit. Type a name and press Return: it is sent once,
    // and leaving the field afterwards sends nothing. The flag is cleared before the emit, so that
    // a receiver that moves the focus does not set off a second signal.
    connect(Edt_Bezeichnung, &QLineEdit::editingFinished, this, [this] {
        if (Edt_Bezeichnung->isModified()) {
            Edt_Bezeichnung->setModified(false);
            emit BezeichnungGeaendert(Edt_Bezeichnung->text());
        }
    });
    // textEdited reports typing but not setText, so filling the fields by code is not taken for a
    // user's change. The casts give the braced list one element type, without which it would not
    // compile. The name is left out, as it has its own signal.
    for (QLineEdit* feld :
         {static_cast<QLineEdit*>(Edt_TilgungsfreieJahre),
          static_cast<QLineEdit*>(Edt_Tilgungszuschuss), Edt_ZuschussMonat,
          static_cast<QLineEdit*>(Edt_ForwardZins), static_cast<QLineEdit*>(Edt_ForwardAufschlag),
          Edt_ForwardAbschluss, static_cast<QLineEdit*>(Edt_ForwardFrei)}) {
        connect(feld, &QLineEdit::textEdited, this, &FinanzierungspanelDarlehen::Geaendert);
    }
    connect(CB_Ansicht, &QComboBox::activated, this, &FinanzierungspanelDarlehen::AnsichtGewaehlt);
    // Start with one loan, so that neither combo box is empty, removing is disabled and the view
    // is hidden. This needs all the widgets above to exist.
    ZeigeDarlehen({QStringLiteral("Darlehen 1")}, 0);
}

void FinanzierungspanelDarlehen::ZeigeDarlehen(const QStringList& namen, int gewaehlt) {
    const QSignalBlocker still(CB_Darlehen);
    CB_Darlehen->clear();
    CB_Darlehen->addItems(namen);
    CB_Darlehen->setCurrentIndex(gewaehlt);
    // Adding ends at kHoechstensDarlehen loans, and removing needs a second one, so the last loan
    // cannot be removed here.
    Btn_DarlehenHinzufuegen->setEnabled(namen.size() <
                                        static_cast<qsizetype>(vantor::kHoechstensDarlehen));
    Btn_DarlehenEntfernen->setEnabled(namen.size() > 1);

    // Read before clear() loses the index, then capped for a shorter list. Entry 0 is the whole,
    // so the highest valid index is the number of loans: with the third of three loans in view and
    // two names left, min(3, 2) shows the second. The position is kept, not the name, so after an
    // earlier loan is removed the same index stands for another loan.
    const int ansicht = std::min(Ansicht(), static_cast<int>(namen.size()));
    const QSignalBlocker ruhig(CB_Ansicht);
    CB_Ansicht->clear();
    CB_Ansicht->addItem(QStringLiteral("Gesamt"));
    CB_Ansicht->addItems(namen);
    // A single loan falls back to entry 0, so that the hidden combo box cannot leave Ansicht() at
    // a loan picked earlier.
    CB_Ansicht->setCurrentIndex(namen.size() > 1 ? ansicht : 0);
    Lbl_Ansicht->setVisible(namen.size() > 1);
    CB_Ansicht->setVisible(namen.size() > 1);
}

// The index is -1 while the combo box is empty, as in the constructor's call of ZeigeDarlehen;
// that counts as 0, the whole.
int FinanzierungspanelDarlehen::Ansicht() const {
    return std::max(0, CB_Ansicht->currentIndex());
}

// Changes the view without a signal. An index beyond the entries leaves nothing chosen, which
// Ansicht() reads as 0.
void FinanzierungspanelDarlehen::SetzeAnsicht(int ansicht) {
    const QSignalBlocker still(CB_Ansicht);
    CB_Ansicht->setCurrentIndex(ansicht);
}

void FinanzierungspanelDarlehen::SetzeEingaben(const vantor::Eingaben& e) {
    Edt_Bezeichnung->setText(CB_Darlehen->currentText());
    // A name filled in by code is no edit: leaving the field must not emit BezeichnungGeaendert.
    Edt_Bezeichnung->setModified(false);
    // Zero years are shown as an empty field, and Ergaenze reads an empty field back as 0.
    if (e.tilgungsfreieJahre > 0) {
        Edt_TilgungsfreieJahre->SetzeWert(e.tilgungsfreieJahre);
    } else {
        Edt_TilgungsfreieJahre->Leere();
    }
    if (e.zuschuss) {
        Edt_Tilgungszuschuss->SetzeWert(e.zuschuss->betrag);
        Edt_ZuschussMonat->setText(
            Text(vantor::MonatsangabeAlsText(e.zuschuss->monat, e.zuschuss->jahr)));
    } else {
        Edt_Tilgungszuschuss->Leere();
        Edt_ZuschussMonat->clear();
    }
    if (e.forward) {
        Edt_ForwardZins->SetzeWert(e.forward->zins);
        Edt_ForwardAufschlag->SetzeWert(e.forward->aufschlag);
        Edt_ForwardAbschluss->setText(
            Text(vantor::MonatsangabeAlsText(e.forward->abschlussMonat, e.forward->abschlussJahr)));
        // Written even when it is 0, unlike the free years, so free months left empty come back as
        // an entered 0.
        Edt_ForwardFrei->SetzeWert(e.forward->frei);
    } else {
        Edt_ForwardZins->Leere();
        Edt_ForwardAufschlag->Leere();
        Edt_ForwardAbschluss->clear();
        Edt_ForwardFrei->Leere();
    }
}

// Out-of-range fields are refused before anything is written. Later refusals come after the free
// years, and perhaps the forward terms, are already in `e`, so `e` is not to be used once a text
// is returned.
QString FinanzierungspanelDarlehen::Ergaenze(vantor::Eingaben& e) const {
    for (const auto& [feld, art] :
         {std::pair{Edt_TilgungsfreieJahre, vantor::Feld::TilgungsfreieJahre},
          std::pair{Edt_Tilgungszuschuss, vantor::Feld::Tilgungszuschuss},
          std::pair{Edt_ForwardZins, vantor::Feld::ForwardZins},
          std::pair{Edt_ForwardAufschlag, vantor::Feld::ForwardAufschlag},
          std::pair{Edt_ForwardFrei, vantor::Feld::ForwardFrei}}) {
        if (!feld->WertImBereich()) {
            return vantor::ui::AusserhalbDesBereichs(art);
        }
    }
    e.tilgungsfreieJahre =
        Edt_TilgungsfreieJahre->IstLeer() ? 0 : Edt_TilgungsfreieJahre->GanzzahlWert();
    // Has to come before the grant, whose empty case returns early and would skip the forward
    // terms.
    if (QString fehler = ErgaenzeForward(e); !fehler.isEmpty()) {
        return fehler;
    }
    // Read as the command line reads it: blanks around a month are no part
    // of it. A field of blanks only is an empty one.
    const QString monat = Edt_ZuschussMonat->text();
    // Both empty means no grant, and one left from before is removed. A month without an amount is
    // refused just below; an amount without a month goes on to the parser.
    if (Edt_Tilgungszuschuss->IstLeer() && monat.trimmed().isEmpty()) {
        e.zuschuss.reset();
        return {};
    }
    if (Edt_Tilgungszuschuss->IstLeer()) {
        return QStringLiteral("„im Monat“ gilt nur zusammen mit „%1“.")
            .arg(Text(vantor::Angaben(vantor::Feld::Tilgungszuschuss).bezeichnung));
    }
    const auto gelesen = vantor::LeseMonatsangabe(monat.toStdString());
    if (!gelesen) {
        return QStringLiteral("„im Monat“ des Tilgungszuschusses erwartet %1.")
            .arg(Text(vantor::ErlaubteMonatsangabe()));
    }
    e.zuschuss =
        vantor::Tilgungszuschuss{gelesen->monat, gelesen->jahr, Edt_Tilgungszuschuss->Wert()};
    return {};
}

// Takes all or nothing: four empty fields remove the forward loan, otherwise rate, surcharge and
// month of signing must all be there.
QString FinanzierungspanelDarlehen::ErgaenzeForward(vantor::Eingaben& e) const {
    using vantor::Feld;
    const QString abschluss = Edt_ForwardAbschluss->text();
    // The free months count here too, so that 3 free months entered alone are refused below and
    // not silently dropped.
    if (Edt_ForwardZins->IstLeer() && Edt_ForwardAufschlag->IstLeer() &&
        abschluss.trimmed().isEmpty() && Edt_ForwardFrei->IstLeer()) {
        e.forward.reset();
        return {};
    }
    // The three that make a Forward-Darlehen; the free months default to none.
    if (Edt_ForwardZins->IstLeer() || Edt_ForwardAufschlag->IstLeer() ||
        abschluss.trimmed().isEmpty()) {
        return QStringLiteral("Ein Forward-Darlehen braucht „%1“, „%2“ und „%3“.")
            .arg(Feldname(Feld::ForwardZins), Feldname(Feld::ForwardAufschlag), kForwardAbschluss);
    }
    const auto gelesen = vantor::LeseMonatsangabe(abschluss.toStdString());
    if (!gelesen) {
        return QStringLiteral("„%1“ erwartet %2.")
            .arg(kForwardAbschluss, Text(vantor::ErlaubteMonatsangabe()));
    }
    // Stored before the check because PruefeForward reads the terms from `e`, together with the
    // fixed-rate period they must fit. Refused terms therefore stay in `e`.
    e.forward = vantor::ForwardDarlehen{
        Edt_ForwardZins->Wert(), Edt_ForwardAufschlag->Wert(), gelesen->monat, gelesen->jahr,
        Edt_ForwardFrei->IstLeer() ? 0 : static_cast<int>(Edt_ForwardFrei->GanzzahlWert())};
    if (const auto problem = vantor::PruefeForward(e)) {
        // Picks the field that the message names. The last branch takes every remaining error and
        // names the Anschlusszins, which is not entered in this part; a new Forwardfehler would
        // end up there too unless it gets its own branch.
        const QString feld = problem->fehler == vantor::Forwardfehler::OhneZinsbindung
                                 ? Feldname(Feld::ForwardZins)
                             : problem->fehler == vantor::Forwardfehler::Vorlauf ? kForwardAbschluss
                             : problem->fehler == vantor::Forwardfehler::ZinsZuHoch
                                 ? Feldname(Feld::ForwardAufschlag)
                                 : Feldname(Feld::Anschlusszins);
        return QStringLiteral("„%1“: %2").arg(feld, Text(problem->meldung));
    }
    return {};
}

// The text as it stands, which during typing may be ahead of the last BezeichnungGeaendert.
QString FinanzierungspanelDarlehen::Bezeichnung() const {
    return Edt_Bezeichnung->text();
}

// Kept by hand in the order of the rows, so a new field has to be added here as well. CB_Ansicht
// is listed even while hidden; Qt passes over hidden widgets on Tab.
QList<QWidget*> FinanzierungspanelDarlehen::Tabulatorfolge() const {
    return {CB_Darlehen,          Btn_DarlehenHinzufuegen, Btn_DarlehenEntfernen,
            Edt_Bezeichnung,      Edt_TilgungsfreieJahre,  Edt_Tilgungszuschuss,
            Edt_ZuschussMonat,    Edt_ForwardZins,         Edt_ForwardAufschlag,
            Edt_ForwardAbschluss, Edt_ForwardFrei,         CB_Ansicht};
}
