// The main window's controls: where each one sits, what it says, and the
// order the Tab key visits them in.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <algorithm>
#include <limits>
#include <type_traits>

#include "ui/hauptfenster/DVantor.h"

#include <QToolButton>

#include "rechnung/Ergebnisse.h"
#include "rechnung/Felder.h"
#include "ui/export/Tabellenaktionen.h"
#include "ui/felder/Feldmaske.h"
#include "ui/felder/NumerischesFeld.h"
#include "ui/hauptfenster/FesteDatumsspalte.h"
#include "ui/hauptfenster/Finanzierungspanel.h"
#include "ui/hauptfenster/FinanzierungspanelDarlehen.h"
#include "ui/hauptfenster/Gesamtergebnisanzeige.h"
#include "ui/hauptfenster/PlanModell.h"
#include "ui/hauptfenster/Verweis.h"
#include "ui/hauptfenster/Webseite.h"
#include "ui/hauptfenster/Zellenzeichner.h"

namespace {

constexpr double kUnbegrenzt = std::numeric_limits<double>::max();
// The info box's results, as wide as the amounts entered and with six decimals for rates.
constexpr QStringView kBetragsanzeige = u"#,###,###,###.##";
constexpr QStringView kAnteilsanzeige = u"####.######";

// The layout puts a box's first control 16 pixels below its top edge, which
// leaves room for a title drawn on the frame line, not above it.
constexpr char kRahmenstil[] =
    "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
    " left: 6px; padding: 0 2px; }";

// Returns the pointer it was given with its concrete type, so that a control can be created,
// placed and stored in one expression. The rectangle counts from the parent passed to the
// constructor, not from the window.
template <typename Steuerelement>
Steuerelement* Platziere(Steuerelement* element, const char* name, const QRect& ort) {
    element->setObjectName(QLatin1String(name));
    element->setGeometry(ort);
    // The test is on the exact static type: a class derived from QGroupBox would not match.
    // ErzeugeFinanzierung therefore sets kRahmenstil on its panel itself.
    if constexpr (std::is_same_v<Steuerelement, QGroupBox>) {
        element->setStyleSheet(QLatin1String(kRahmenstil));
    }
    return element;
}

// A label grows with its text rather than cut it off.
// The info box names its figures as every other list of results does.
QString Ergebnisname(vantor::Ergebnis ergebnis) {
    const std::string_view name = vantor::Angaben(ergebnis).bezeichnung;
    // The size is passed along because a string_view need not end in a zero byte.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QLabel* Beschriftung(QWidget* eltern, const char* name, const QString& text, const QRect& ort) {
    auto* beschriftung = Platziere(new QLabel(text, eltern), name, ort);
    const QSize noetig = beschriftung->sizeHint();
    // The rectangle is only a minimum, taken per direction: 75 x 13 with a size hint of 90 x 12
    // becomes 90 x 13. The left and top edges stay, so a longer text grows towards the field on
    // its right.
    beschriftung->resize(std::max(ort.width(), noetig.width()),
                         std::max(ort.height(), noetig.height()));
    return beschriftung;
}

// A fixed-size label whose text wraps.
QLabel* Hinweis(QWidget* eltern, const char* name, const QString& text, const QRect& ort) {
    auto* hinweis = Platziere(new QLabel(text, eltern), name, ort);
    // Unlike Beschriftung, this keeps the given rectangle, so a text that wraps to more lines than
    // fit needs a taller one.
    hinweis->setWordWrap(true);
    hinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return hinweis;
}

// Common base of the entry and the display fields. Without a label the caller has to give the
// field an accessible name, as ErzeugeEingaben does for the year.
NumerischesFeld* Eingabefeld(QWidget* eltern, const char* name, QStringView maske,
                             double untergrenze, double obergrenze, const QRect& ort,
                             QLabel* beschriftung) {
    auto* feld = Platziere(new NumerischesFeld(maske, untergrenze, obergrenze, eltern), name, ort);
    if (beschriftung != nullptr) {
        beschriftung->setBuddy(feld);  // screen readers name the field by its label
    }
    return feld;
}

// An entry field with the mask and range of its facts in the core.
NumerischesFeld* Eingabefeld(QWidget* eltern, const char* name, vantor::Feld art, const QRect& ort,
                             QLabel* beschriftung) {
    const vantor::Feldangaben& angaben = vantor::Angaben(art);
    NumerischesFeld* feld = Eingabefeld(eltern, name, vantor::ui::Feldmaske(angaben),
                                        angaben.minimum, angaben.maximum, ort, beschriftung);
    // Only fields made through this overload are told which Feld they stand for; display fields
    // come from the other one.
    feld->SetzeFeld(art);
    return feld;
}

NumerischesFeld* Anzeigefeld(QWidget* eltern, const char* name, QStringView maske, const QRect& ort,
                             QLabel* beschriftung) {
    // The range is open on both sides, so no result falls outside it. The lower end is the negated
    // maximum because min() of a double is the smallest positive normal value, not the most
    // negative one.
    auto* feld = Eingabefeld(eltern, name, maske, -kUnbegrenzt, kUnbegrenzt, ort, beschriftung);
    feld->SetzeNurLesen(true);
    feld->SetzeNullAlsLeer(true);
    // A click still reaches the field, for instance to select and copy a figure, while Tab passes
    // it by.
    feld->setFocusPolicy(Qt::ClickFocus);
    return feld;
}

// A titled group of radio items side by side, one column each; the item's
// position is its id.
QGroupBox* Auswahl(QWidget* eltern, const char* name, const QString& titel,
                   const QStringList& punkte, const QRect& ort, QButtonGroup*& gruppe) {
    auto* rahmen = Platziere(new QGroupBox(titel, eltern), name, ort);
    // Sets the caller's pointer, so a connection to the group can only be made after this call.
    // The frame owns both the group and the buttons.
    gruppe = new QButtonGroup(rahmen);
    // 8 pixels stay free on either side. A width of 241 leaves 225: three items get 75 each and
    // start at 8, 83 and 158, two items get 112 each and start at 8 and 120. The list must not be
    // empty, as its size is the divisor.
    const int spaltenbreite = (ort.width() - 16) / static_cast<int>(punkte.size());
    for (int i = 0; i < punkte.size(); ++i) {
        auto* punkt = new QRadioButton(punkte[i], rahmen);
        punkt->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        punkt->setGeometry(8 + i * spaltenbreite, 17, spaltenbreite, 18);
        // The explicit id is what idClicked reports and what LegeTabulatorfolgeFest passes to
        // button(); without it Qt would assign negative ids.
        gruppe->addButton(punkt, i);
    }
    // Tab enters the group at its checked item, the arrow keys move within it.
    QObject::connect(gruppe, &QButtonGroup::buttonToggled, [](QAbstractButton* punkt, bool an) {
        // A change of choice toggles two buttons, the one switched off and the one switched on, so
        // the Tab stop moves along with the check mark, also when the program sets it.
        punkt->setFocusPolicy(an ? Qt::StrongFocus : Qt::ClickFocus);
    });
    // No item is checked yet and no toggle has been reported, so the starting state is set by
    // hand. Until an item is checked, Tab skips the group.
    for (QAbstractButton* punkt : gruppe->buttons()) {
        punkt->setFocusPolicy(Qt::ClickFocus);
    }
    return rahmen;
}

}  // namespace

void DVantor::ErzeugeSteuerelemente() {
    GB_Gebrauchsanweisung = Platziere(new QGroupBox(QStringLiteral("Gebrauchsanweisung"), this),
                                      "GB_Gebrauchsanweisung", {8, 8, 241, 121});
    Lbl_Gebrauchsanweisung1 = Hinweis(
        GB_Gebrauchsanweisung, "Lbl_Gebrauchsanweisung1",
        QStringLiteral("Geben sie in den untenstehenden Feldern nacheinander die Werte Ihres "
                       "Vantors ein und drücken Sie danach den Knopf \"Berechne\"."),
        {8, 16, 225, 41});
    Lbl_Gebrauchsanweisung2 = Hinweis(
        GB_Gebrauchsanweisung, "Lbl_Gebrauchsanweisung2",
        QStringLiteral("In der darunterliegenden Info-Box erhalten Sie Informationen zum Vantor, "
                       "in der rechten Tabelle erscheint eine Auflistung des Vantorverlaufs."),
        {8, 56, 225, 41});
    Lbl_OnlineInformationen =
        Platziere(new Verweis(QStringLiteral("Hier erhalten Sie weitere Online-Informationen"),
                              GB_Gebrauchsanweisung),
                  "Lbl_OnlineInformationen", {8, 96, 215, 13});
    connect(Lbl_OnlineInformationen, &Verweis::geklickt, this, &DVantor::OeffneDownloadseite);

    ErzeugeEingaben();

    Btn_Berechne = Platziere(new QPushButton(QStringLiteral("Berechne"), this), "Btn_Berechne",
                             {8, 360, 241, 25});
    Btn_Berechne->setAutoDefault(true);  // Enter on the focused button presses it
    connect(Btn_Berechne, &QPushButton::clicked, this, &DVantor::Berechne);

    ErzeugeInfoBox();
    ErzeugeCopyright();
    ErzeugeTabelle();

    // Both buttons first get the full width below the table; OrdneKnoepfeAn then divides it
    // between them.
    Btn_Grafik = Platziere(new QPushButton(QStringLiteral("Grafik anzeigen"), this), "Btn_Grafik",
                           {256, 648, 473, 25});
    Btn_Grafik->setAutoDefault(true);
    // Without a plan there is nothing to draw. SetzeGrafikMoeglich switches both buttons, and the
    // menu with them, once rows exist and are up to date.
    Btn_Grafik->setEnabled(false);
    connect(Btn_Grafik, &QPushButton::clicked, this, &DVantor::ZeigeGrafik);
    Btn_Verlauf = Platziere(new QPushButton(QStringLiteral("Verlauf"), this), "Btn_Verlauf",
                            {256, 648, 473, 25});
    Btn_Verlauf->setAutoDefault(true);
    Btn_Verlauf->setEnabled(false);
    connect(Btn_Verlauf, &QPushButton::clicked, this, &DVantor::ZeigeVerlauf);
    // Needs the table and both buttons, so it cannot move further up.
    OrdneKnoepfeAn();

    ErzeugeFinanzierung();
    LegeTabulatorfolgeFest();
}

// Works from the table's current width, so a call after the table has been widened fits the
// buttons to it again.
void DVantor::OrdneKnoepfeAn() {
    // "Grafik anzeigen" and "Verlauf" share the width below the table.
    constexpr int kLuecke = 6;
    const int breite = Grd_Rueckzahlungsplan->width();
    // For the table's first width of 473 this gives (473 - 6) / 2 = 233. The right button takes
    // the remaining 234, so an odd pixel is not lost and the row ends flush with the table.
    const int links = (breite - kLuecke) / 2;
    Btn_Grafik->setGeometry(256, 648, links, 25);
    Btn_Verlauf->setGeometry(256 + links + kLuecke, 648, breite - links - kLuecke, 25);
}

void DVantor::ErzeugeFinanzierung() {
    // Closed, the panel leaves the window as it always was: the toggle sits in
    // the free corner of the copyright box, reached by Alt+F and, after the
    // table and the chart buttons, by Tab.
    Btn_Finanzierung =
        Platziere(new QToolButton(GB_Copyright), "Btn_Finanzierung", {146, 78, 90, 22});
    Btn_Finanzierung->setText(QStringLiteral("&Finanzierung »"));
    Btn_Finanzierung->setCheckable(true);
    Btn_Finanzierung->setFocusPolicy(Qt::StrongFocus);  // last on the Tab path
    Btn_Finanzierung->setAccessibleName(QStringLiteral("Finanzierung"));
    // Starts at the right edge of the closed window, so opening the panel means widening the
    // window, not moving the other controls.
    panel_ = Platziere(new Finanzierungspanel(region_.langeMonatsnamen, this), "GB_Finanzierung",
                       {kFensterBreite, 8, Finanzierungspanel::kBreite, 665});
    panel_->setStyleSheet(QLatin1String(kRahmenstil));
    panel_->hide();
    // With several loans the panel stays open: the whole's figures go into
    // its second column, below the loans, as tall as their rows ask.
    gesamtanzeige_ = new Gesamtergebnisanzeige(panel_);
    {
        const QRect darlehen = panel_->Darlehen().geometry();
        // QRect::bottom() is the last row inside the rectangle, so 12 more leaves 11 free rows
        // between the two.
        gesamtanzeige_->move(darlehen.left(), darlehen.bottom() + 12);
        gesamtanzeige_->setFixedWidth(darlehen.width());
        // Has to follow move(), as it reads y(). In a panel 665 high, a display at y = 300 may
        // grow to 665 - 8 - 300 = 357 pixels, which keeps 8 free at the bottom.
        gesamtanzeige_->SetzeHoechsteHoehe(panel_->height() - 8 - gesamtanzeige_->y());
    }
    gesamtanzeige_->hide();
    // toggled, not clicked: the menu and SetzeFinanzierungOffen open the panel through setChecked,
    // which emits no clicked.
    connect(Btn_Finanzierung, &QToolButton::toggled, this, &DVantor::ZeigeFinanzierung);
    connect(panel_, &Finanzierungspanel::RateAusTilgungssatz, this,
            &DVantor::SetzeRateAusTilgungssatz);
    connect(panel_, &Finanzierungspanel::RateFuerLaufzeit, this, &DVantor::SetzeRateFuerLaufzeit);
    connect(panel_, &Finanzierungspanel::JahresuebersichtGeaendert, this, &DVantor::WechsleAnsicht);
}

void DVantor::ErzeugeEingaben() {
    Lbl_Vantorsumme =
        Beschriftung(this, "Lbl_Vantorsumme", QStringLiteral("Vantorsumme [€]"), {8, 139, 75, 13});
    Edt_Vantorsumme = Eingabefeld(this, "Edt_Vantorsumme", vantor::Feld::Vantorsumme,
                                  {144, 136, 105, 21}, Lbl_Vantorsumme);
    Lbl_Nominalzins =
        Beschriftung(this, "Lbl_Nominalzins", QStringLiteral("Nominalzins [%]"), {8, 163, 73, 13});
    Edt_Nominalzins = Eingabefeld(this, "Edt_Nominalzins", vantor::Feld::Nominalzins,
                                  {144, 160, 105, 21}, Lbl_Nominalzins);
    RG_WertstellungZins =
        Auswahl(this, "RG_WertstellungZins", QStringLiteral("Wertstellung der Zinsen"),
                {QStringLiteral("Monat"), QStringLiteral("Quartal"), QStringLiteral("Jahr")},
                {8, 184, 241, 41}, wertstellung_);
    // idClicked reports only what the user does. Code that checks an item itself does not reach
    // this slot and has to refresh the rate on its own.
    connect(wertstellung_, &QButtonGroup::idClicked, this, &DVantor::AktualisiereEffektivzins);
    Lbl_Rueckzahlung = Beschriftung(this, "Lbl_Rueckzahlung",
                                    QStringLiteral("monatl. Rückzahlung [€]"), {8, 235, 115, 13});
    Edt_Rueckzahlung = Eingabefeld(this, "Edt_Rueckzahlung", vantor::Feld::Rueckzahlung,
                                   {144, 232, 105, 21}, Lbl_Rueckzahlung);
    RG_Rueckzahlungstag = Auswahl(this, "RG_Rueckzahlungstag", QStringLiteral("Rückzahlungstag"),
                                  {QStringLiteral("1. des Monats"), QStringLiteral("Ultimo")},
                                  {8, 256, 241, 41}, rueckzahlungstag_);

    GB_Rueckzahlungsbeginn = Platziere(new QGroupBox(QStringLiteral("Rückzahlungsbeginn"), this),
                                       "GB_Rueckzahlungsbeginn", {8, 304, 241, 49});
    CB_AnfangsMonat =
        Platziere(new QComboBox(GB_Rueckzahlungsbeginn), "CB_AnfangsMonat", {8, 16, 153, 21});
    // Shows twelve entries without scrolling, where Qt's default stops at ten.
    CB_AnfangsMonat->setMaxVisibleItems(12);
    CB_AnfangsMonat->setAccessibleName(QStringLiteral("Rückzahlungsbeginn Monat"));
    Edt_AnfangsJahr = Eingabefeld(GB_Rueckzahlungsbeginn, "Edt_AnfangsJahr",
                                  vantor::Feld::AnfangsJahr, {168, 16, 65, 21}, nullptr);
    // The field has no label of its own, only the title of the box around it, so its name is given
    // here.
    Edt_AnfangsJahr->setAccessibleName(QStringLiteral("Rückzahlungsbeginn Jahr"));
}

void DVantor::ErzeugeInfoBox() {
    // ZeigeVeraltet greys every QLineEdit it finds in this box except Edt_Effektivzins, so a
    // result field added here is covered without further code.
    GB_Info =
        Platziere(new QGroupBox(QStringLiteral("Info-Box"), this), "GB_Info", {8, 392, 241, 169});
    Edt_Effektivzins =
        Anzeigefeld(GB_Info, "Edt_Effektivzins", kAnteilsanzeige, {128, 16, 105, 21},
                    Beschriftung(GB_Info, "Lbl_Effektivzins",
                                 Ergebnisname(vantor::Ergebnis::Effektivzins), {8, 19, 71, 13}));
    Edt_AnfangstilgungPromille = Anzeigefeld(
        GB_Info, "Edt_AnfangstilgungPromille", kAnteilsanzeige, {128, 40, 105, 21},
        Beschriftung(GB_Info, "Lbl_AnfangstilgungPromille",
                     Ergebnisname(vantor::Ergebnis::AnfangstilgungPromille), {8, 43, 108, 13}));
    Edt_AnfangstilgungBetrag =
        Anzeigefeld(GB_Info, "Edt_AnfangstilgungBetrag", kBetragsanzeige, {128, 64, 105, 21},
                    Beschriftung(GB_Info, "Lbl_AnfangstilgungBetrag",
                                 Ergebnisname(vantor::Ergebnis::Anfangstilgung), {8, 67, 116, 13}));
    auto* lblDauer =
        Beschriftung(GB_Info, "Lbl_Dauer", Ergebnisname(vantor::Ergebnis::Dauer), {8, 91, 95, 13});
    // A plain QLineEdit instead of an Anzeigefeld, so read-only state, click focus and the label's
    // buddy are set one by one below.
    Edt_Dauer = Platziere(new QLineEdit(GB_Info), "Edt_Dauer", {128, 88, 105, 21});
    Edt_Dauer->setReadOnly(true);
    Edt_Dauer->setFocusPolicy(Qt::ClickFocus);
    lblDauer->setBuddy(Edt_Dauer);
    Edt_Rueckzahlungssumme = Anzeigefeld(
        GB_Info, "Edt_Rueckzahlungssumme", kBetragsanzeige, {128, 112, 105, 21},
        Beschriftung(GB_Info, "Lbl_Rueckzahlungssumme",
                     Ergebnisname(vantor::Ergebnis::Rueckzahlungssumme), {8, 115, 116, 13}));
    Edt_Zinssumme =
        Anzeigefeld(GB_Info, "Edt_Zinssumme", kBetragsanzeige, {128, 136, 105, 21},
                    Beschriftung(GB_Info, "Lbl_Zinssumme",
                                 Ergebnisname(vantor::Ergebnis::Zinssumme), {8, 139, 68, 13}));
}

void DVantor::ErzeugeCopyright() {
    GB_Copyright = Platziere(new QGroupBox(this), "GB_Copyright", {8, 568, 241, 105});
    GB_Copyright->setAccessibleName(QStringLiteral("Copyright"));
    Beschriftung(GB_Copyright, "Lbl_Copyright1", QStringLiteral("© 2008–2026 Vantor-Projekt"),
                 {64, 16, 144, 13});
    Beschriftung(GB_Copyright, "Lbl_Copyright2", QStringLiteral("Musterstraße 1"),
                 {64, 32, 88, 13});
    Beschriftung(GB_Copyright, "Lbl_Copyright3", QStringLiteral("12345 Musterstadt"),
                 {64, 48, 88, 13});
    Beschriftung(GB_Copyright, "Lbl_Copyright4", QStringLiteral("Deutschland"), {64, 64, 111, 13});
    auto* bild = Platziere(new QLabel(GB_Copyright), "Img_Quirel", {8, 24, 48, 48});
    bild->setPixmap(QPixmap(QStringLiteral(":/vantor/vantor-48.png")));
    bild->setAccessibleName(QStringLiteral("Vantor-Symbol"));
    Platziere(new QLabel(GB_Copyright), "Img_Symbol", {200, 40, 32, 32});
    // Ends at x = 142, just short of Btn_Finanzierung, which ErzeugeFinanzierung puts at 146 in
    // the same box.
    Lbl_WWW =
        Platziere(new Verweis(QLatin1String(kWebHost), GB_Copyright), "Lbl_WWW", {64, 80, 78, 13});
    connect(Lbl_WWW, &Verweis::geklickt, this, &DVantor::OeffneStartseite);
}

void DVantor::ErzeugeTabelle() {
    Grd_Rueckzahlungsplan =
        Platziere(new QTableView(this), "Grd_Rueckzahlungsplan", {256, 8, 473, 640});
    // A view does not own its model, so the window is given as parent. dokument_ has to exist by
    // now, since the model is built on its plan.
    modell_ = new PlanModell(dokument_->Plan(), region_, this);
    Grd_Rueckzahlungsplan->setModel(modell_);
    // The view does not take ownership of a delegate either; the table as parent deletes it.
    Grd_Rueckzahlungsplan->setItemDelegate(new Zellenzeichner(*modell_, Grd_Rueckzahlungsplan));
    Grd_Rueckzahlungsplan->setAccessibleName(QStringLiteral("Rückzahlungsplan"));
    Grd_Rueckzahlungsplan->setFocusPolicy(Qt::StrongFocus);
    // Otherwise Tab would walk from cell to cell and not go on to the buttons below.
    Grd_Rueckzahlungsplan->setTabKeyNavigation(false);
    Grd_Rueckzahlungsplan->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Several cells at once, for copying them into a spreadsheet.
    Grd_Rueckzahlungsplan->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grd_Rueckzahlungsplan->setWordWrap(false);
    Grd_Rueckzahlungsplan->setCornerButtonEnabled(false);
    QHeaderView* zeilen = Grd_Rueckzahlungsplan->verticalHeader();
    zeilen->hide();
    // A style's own minimum can lie above the 16 pixels wanted for the rows, so it is lowered
    // first.
    zeilen->setMinimumSectionSize(1);
    zeilen->setDefaultSectionSize(16);
    zeilen->setSectionResizeMode(QHeaderView::Fixed);
    // Where the columns still scroll sideways, the month stays in view.
    new FesteDatumsspalte(*Grd_Rueckzahlungsplan);
    // ErzeugeAktualitaet and ErzeugeMenue install their callbacks on this object, so both have to
    // run later.
    aktionen_ = new Tabellenaktionen(*Grd_Rueckzahlungsplan, *dokument_, region_);
}

void DVantor::LegeTabulatorfolgeFest() {
    // All radio buttons are listed, although only the checked one takes Tab, so the group keeps
    // its place whichever item is chosen. The info box is left out because its fields take focus
    // by click only.
    QList<QWidget*> folge = {
        Edt_Vantorsumme,
        Edt_Nominalzins,
        wertstellung_->button(0),
        wertstellung_->button(1),
        wertstellung_->button(2),
        Edt_Rueckzahlung,
        rueckzahlungstag_->button(0),
        rueckzahlungstag_->button(1),
        CB_AnfangsMonat,
        Edt_AnfangsJahr,
        Btn_Berechne,
        Grd_Rueckzahlungsplan,
        Btn_Grafik,
        Btn_Verlauf,
        Btn_Finanzierung,
    };
    folge.append(panel_->Tabulatorfolge());
    folge.append(gesamtanzeige_->Tabulatorziel());
    // Each call puts a widget directly behind its predecessor, so the pairs have to be linked from
    // front to back.
    for (qsizetype i = 1; i < folge.size(); ++i) {
        QWidget::setTabOrder(folge[i - 1], folge[i]);
    }
}
