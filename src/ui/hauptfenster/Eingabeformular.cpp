/*
 * Builds the entry controls for one loan and carries its values between them and vantor::Eingaben.
 * The constructor places the controls and forwards their user signals; Zeige fills them and Lies
 * checks and reads them. The radio groups rest on one rule: a button's id is the place of its
 * choice in the table, which Position and Gewaehlt both use. The month list likewise holds month 1
 * at index 0.
 */
#include "ui/hauptfenster/Eingabeformular.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <utility>

#include "rechnung/Auswahl.h"
#include "rechnung/Felder.h"
#include "ui/felder/Feldmaske.h"
#include "ui/felder/NumerischesFeld.h"
#include "ui/hauptfenster/Platzierung.h"

namespace {

using namespace vantor::ui::platz;

// The length is passed along because a string_view need not end in a zero byte.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A number field with its label from the field table, at the measured places.
struct Zeile {
    vantor::Feld feld;
    const char* feldname;
    const char* labelname;
    QRect label;
    QRect ort;
};

// Shared by the labelled fields, so that they form one column. Each label starts 3 below the top
// of its field, for example 139 against 136, which brings the lower label level with the field's
// text.
constexpr int kFeldX = 144;
constexpr int kFeldBreite = 105;

// Where the values of the loan stand, top to bottom.
const Zeile kSumme{vantor::Feld::Vantorsumme,
                   "Edt_Vantorsumme",
                   "Lbl_Vantorsumme",
                   {8, 139, 75, 13},
                   {kFeldX, 136, kFeldBreite, 21}};
const Zeile kZins{vantor::Feld::Nominalzins,
                  "Edt_Nominalzins",
                  "Lbl_Nominalzins",
                  {8, 163, 73, 13},
                  {kFeldX, 160, kFeldBreite, 21}};
// The step from 160 to 232 leaves room for the crediting group, which starts at 184 and ends at
// 225.
const Zeile kRueckzahlung{vantor::Feld::Rueckzahlung,
                          "Edt_Rueckzahlung",
                          "Lbl_Rueckzahlung",
                          {8, 235, 115, 13},
                          {kFeldX, 232, kFeldBreite, 21}};

// The label is built first, as an argument of Eingabefeld, which then receives it together with
// the field's place.
NumerischesFeld* Baue(QWidget* flaeche, const Zeile& zeile) {
    return Eingabefeld(flaeche, zeile.feldname, zeile.feld, zeile.ort,
                       Beschriftung(flaeche, zeile.labelname,
                                    Text(vantor::Angaben(zeile.feld).bezeichnung), zeile.label));
}

// Keeps the table's order, on which the button ids depend.
template <typename Wert, std::size_t N>
QStringList Namen(const std::array<vantor::Wahl<Wert>, N>& wahlen) {
    QStringList namen;
    for (const auto& wahl : wahlen) {
        namen << Text(wahl.name);
    }
    return namen;
}

// A choice's place in its list, which is its radio item's id.
template <typename Wert, std::size_t N>
int Position(const std::array<vantor::Wahl<Wert>, N>& wahlen, Wert wert) {
    // WahlZumWert has to return a reference into `wahlen` itself: its distance from the first
    // element is the index, so the third choice gives 2. The address of a copy would give a
    // meaningless number.
    return static_cast<int>(&vantor::WahlZumWert(wahlen, wert) - wahlen.data());
}

// The reverse of Position. checkedId is -1 when no button is checked; max turns that into 0, the
// first choice, instead of an index outside the table.
template <typename Wert, std::size_t N>
Wert Gewaehlt(const std::array<vantor::Wahl<Wert>, N>& wahlen, const QButtonGroup& gruppe) {
    // One item is always checked: the group starts with one and a radio
    // group cannot be cleared by the user.
    return wahlen[static_cast<std::size_t>(std::max(0, gruppe.checkedId()))].wert;
}

}  // namespace

Eingabeformular::Eingabeformular(const std::array<std::string, 12>& monatsnamen, QWidget* flaeche)
    : QObject(flaeche) {
    Edt_Vantorsumme = Baue(flaeche, kSumme);
    Edt_Nominalzins = Baue(flaeche, kZins);
    Auswahl(flaeche, "RG_WertstellungZins", QStringLiteral("Wertstellung der Zinsen"),
            Namen(vantor::kWertstellungen), {8, 184, 241, 41}, wertstellung_);
    Edt_Rueckzahlung = Baue(flaeche, kRueckzahlung);
    Auswahl(flaeche, "RG_Rueckzahlungstag", QStringLiteral("Rückzahlungstag"),
            Namen(vantor::kRueckzahlungstage), {8, 256, 241, 41}, rueckzahlungstag_);

    // The group box is the parent of month and year, so their places count from its corner and not
    // from that of the window's area.
    auto* beginn = Platziere(new QGroupBox(QStringLiteral("Rückzahlungsbeginn"), flaeche),
                             "GB_Rueckzahlungsbeginn", {8, 304, 241, 49});
    CB_AnfangsMonat = Platziere(new QComboBox(beginn), "CB_AnfangsMonat", {8, 16, 153, 21});
    CB_AnfangsMonat->setMaxVisibleItems(12);
    // Month and year have no label of their own, so a screen reader gets their names from here.
    CB_AnfangsMonat->setAccessibleName(QStringLiteral("Rückzahlungsbeginn Monat"));
    for (const std::string& monat : monatsnamen) {
        CB_AnfangsMonat->addItem(QString::fromStdString(monat));
    }
    Edt_AnfangsJahr = Eingabefeld(beginn, "Edt_AnfangsJahr", vantor::Feld::AnfangsJahr,
                                  {168, 16, 65, 21}, nullptr);
    Edt_AnfangsJahr->setAccessibleName(
        Text(vantor::Angaben(vantor::Feld::AnfangsJahr).bezeichnung));

    // What the user does to a value, not what the program puts there.
    for (NumerischesFeld* feld :
         {Edt_Vantorsumme, Edt_Nominalzins, Edt_Rueckzahlung, Edt_AnfangsJahr}) {
        connect(feld, &QLineEdit::textEdited, this, &Eingabeformular::Geaendert);
        connect(feld, &QLineEdit::returnPressed, this, &Eingabeformular::BerechnenGewuenscht);
    }
    // Connected after Geaendert, so for one keystroke Geaendert goes out first and
    // RueckzahlungGetippt second. The crediting group below follows the same order.
    connect(Edt_Rueckzahlung, &QLineEdit::textEdited, this, &Eingabeformular::RueckzahlungGetippt);
    for (QButtonGroup* gruppe : {wertstellung_, rueckzahlungstag_}) {
        connect(gruppe, &QButtonGroup::idClicked, this, &Eingabeformular::Geaendert);
    }
    connect(wertstellung_, &QButtonGroup::idClicked, this, &Eingabeformular::WertstellungGewaehlt);
    connect(CB_AnfangsMonat, &QComboBox::activated, this, &Eingabeformular::Geaendert);
}

// setChecked and setCurrentIndex trigger neither idClicked nor activated, the signals the
// constructor listens to, so filling the form does not count as a change by the user.
void Eingabeformular::Zeige(const vantor::Eingaben& e) {
    Edt_Vantorsumme->SetzeWert(e.vantorsumme);
    Edt_Nominalzins->SetzeWert(e.nominalzins);
    wertstellung_->button(Position(vantor::kWertstellungen, e.wertstellung))->setChecked(true);
    Edt_Rueckzahlung->SetzeWert(e.rueckzahlung);
    rueckzahlungstag_->button(Position(vantor::kRueckzahlungstage, e.tag))->setChecked(true);
    // Months run from 1 to 12 and list places from 0 to 11: March, month 3, is place 2. Lies adds
    // the 1 again.
    CB_AnfangsMonat->setCurrentIndex(e.anfangsMonat - 1);
    Edt_AnfangsJahr->SetzeWert(e.anfangsJahr);
}

vantor::Ausgang<vantor::Eingaben, QString> Eingabeformular::Lies(vantor::Eingaben e) const {
    // All four fields are checked before any value is written. The first one out of range, in this
    // order, supplies the message.
    for (const auto& [feld, art] : {std::pair{Edt_Vantorsumme, vantor::Feld::Vantorsumme},
                                    std::pair{Edt_Nominalzins, vantor::Feld::Nominalzins},
                                    std::pair{Edt_Rueckzahlung, vantor::Feld::Rueckzahlung},
                                    std::pair{Edt_AnfangsJahr, vantor::Feld::AnfangsJahr}}) {
        if (!feld->WertImBereich()) {
            return vantor::Ausgang<vantor::Eingaben, QString>::Abgelehnt(
                vantor::ui::AusserhalbDesBereichs(art));
        }
    }
    // `e` came in by value and only the form's own members are overwritten, so the rest, such as
    // the loan's name, comes back as it was passed in.
    e.vantorsumme = Edt_Vantorsumme->Wert();
    e.nominalzins = Edt_Nominalzins->Wert();
    e.wertstellung = Gewaehlt(vantor::kWertstellungen, *wertstellung_);
    e.rueckzahlung = Edt_Rueckzahlung->Wert();
    e.tag = Gewaehlt(vantor::kRueckzahlungstage, *rueckzahlungstag_);
    e.anfangsMonat = CB_AnfangsMonat->currentIndex() + 1;
    e.anfangsJahr = Edt_AnfangsJahr->GanzzahlWert();
    return e;
}

// Sends Geaendert itself, since textEdited reports typing only. RueckzahlungGetippt stays silent,
// which lets listeners tell a repayment worked out from one typed by hand.
void Eingabeformular::SetzeRueckzahlung(double euro) {
    Edt_Rueckzahlung->SetzeWert(euro);
    emit Geaendert();
}

QList<QWidget*> Eingabeformular::Tabulatorfolge() const {
    QList<QWidget*> folge = {Edt_Vantorsumme, Edt_Nominalzins};
    // The buttons are listed one by one, so that each group keeps its place between the fields
    // above and below it.
    for (QAbstractButton* punkt : wertstellung_->buttons()) {
        folge << punkt;
    }
    folge << Edt_Rueckzahlung;
    for (QAbstractButton* punkt : rueckzahlungstag_->buttons()) {
        folge << punkt;
    }
    folge << CB_AnfangsMonat << Edt_AnfangsJahr;
    return folge;
}

// The three fields read here must have a start value in the field table, as each optional is
// dereferenced unchecked. Crediting and repayment day keep the defaults of Eingaben. `heute` must
// be a valid date: an invalid one gives month 0, for which the month list has no entry.
vantor::Eingaben StartwerteIm(QDate heute) {
    vantor::Eingaben start;
    start.vantorsumme = *vantor::Angaben(vantor::Feld::Vantorsumme).startwert;
    start.nominalzins = *vantor::Angaben(vantor::Feld::Nominalzins).startwert;
    start.rueckzahlung = *vantor::Angaben(vantor::Feld::Rueckzahlung).startwert;
    start.anfangsMonat = heute.month();
    start.anfangsJahr = heute.year();
    return start;
}
