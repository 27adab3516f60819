/*
 * Runs the main window: it reads the loan's inputs, has the repayment plan computed and shows it
 * as a monthly or yearly table with its key figures. Btn_BerechneClick computes into Rechnung_,
 * and ZeigePlan swaps only an accepted plan into Plan_, so the table, the figures and
 * EingabenDesPlans_ stay in step. ZeilenGueltig_ records the latest outcome separately: after a
 * refusal Zeilen() is empty although the table still shows the earlier plan. Changing the plan or
 * the view also refits the column widths.
 */
#include "DVantor.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "DGrafik.h"
#include "Finanzierungspanel.h"
#include "NumerischesFeld.h"
#include "PlanModell.h"
#include "SystemRegion.h"
#include "Webseite.h"
#include "export/Tabellenaktionen.h"
#include "rechnung/Effektivzins.h"
#include "rechnung/Texte.h"

namespace {

// The columns' widths while their texts fit.
constexpr std::array<int, 7> kMonatsspalten = {88, 40, 80, 80, 80, 80, 80};
// PasseSpaltenbreitenAn indexes both arrays by column, so each needs an entry for every column its
// view can have.
constexpr std::array<int, 5> kJahresspalten = {88, 80, 80, 80, 80};

QString AlsQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TWnd_Vantor::TWnd_Vantor(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Region_(RegionAus(QLocale())) {
    setObjectName(QStringLiteral("Wnd_Vantor"));
    setWindowTitle(QStringLiteral("Vantor"));
    setFixedSize(kFensterBreite, kFensterHoehe);
    // FormCreate uses the widget pointers, which start out null, so the controls have to be
    // created first.
    ErzeugeSteuerelemente();
    FormCreate();
}

TWnd_Vantor::~TWnd_Vantor() = default;

void TWnd_Vantor::FormCreate() {
    Edt_Vantorsumme->SetzeWert(100000.0);
    Edt_Nominalzins->SetzeWert(5.0);
    Edt_Rueckzahlung->SetzeWert(1000.0);
    Wertstellung_->button(1)->setChecked(true);
    Rueckzahlungstag_->button(0)->setChecked(true);

    for (const std::string& monat : Region_.langeMonatsnamen) {
        CB_AnfangsMonat->addItem(AlsQString(monat));
    }
    const QDate heute = QDate::currentDate();
    // The list runs from index 0 while QDate counts months from 1: March is 3 and selects index 2.
    // LeseEingaben adds the 1 back.
    CB_AnfangsMonat->setCurrentIndex(heute.month() - 1);
    Edt_AnfangsJahr->SetzeText(heute.toString(QStringLiteral("yyyy")));

    PasseSpaltenbreitenAn();
}

void TWnd_Vantor::showEvent(QShowEvent* event) {
    // Centres the window on the first show only, so that hiding and showing it again leaves it
    // where the user moved it.
    if (!zentriert_) {
        zentriert_ = true;
        if (const QScreen* bildschirm = screen()) {
            move(bildschirm->availableGeometry().center() - rect().center());
        }
    }
    QWidget::showEvent(event);
}

vantor::Eingaben TWnd_Vantor::LeseEingaben() const {
    vantor::Eingaben eingaben;
    eingaben.vantorsumme = Edt_Vantorsumme->Wert();
    eingaben.nominalzins = Edt_Nominalzins->Wert();
    // One item is always checked: the group starts with one and a radio
    // group cannot be cleared by the user.
    eingaben.wertstellung =
        static_cast<vantor::Wertstellung>(std::max(0, Wertstellung_->checkedId()));
    eingaben.rueckzahlung = Edt_Rueckzahlung->Wert();
    // Id 0 is the first of the month; every other id counts as Ultimo.
    eingaben.tag = Rueckzahlungstag_->checkedId() == 0 ? vantor::Rueckzahlungstag::ErsterDesMonats
                                                       : vantor::Rueckzahlungstag::Ultimo;
    eingaben.anfangsMonat = CB_AnfangsMonat->currentIndex() + 1;
    eingaben.anfangsJahr = Edt_AnfangsJahr->GanzzahlWert();
    return eingaben;
}

void TWnd_Vantor::AktualisiereEffektivzins() {
    // checkedId is -1 when no button is checked. That case is passed on as an empty optional,
    // whereas LeseEingaben falls back to id 0.
    std::optional<vantor::Wertstellung> wertstellung;
    if (const int gewaehlt = Wertstellung_->checkedId(); gewaehlt >= 0) {
        wertstellung = static_cast<vantor::Wertstellung>(gewaehlt);
    }
    Edt_Effektivzins->SetzeWert(vantor::Effektivzins(Edt_Nominalzins->Wert(), wertstellung));
}

void TWnd_Vantor::RG_WertstellungZinsClick() {
    AktualisiereEffektivzins();
}

void TWnd_Vantor::MeldeFehler(const QString& text) {
    QMessageBox fehler(QMessageBox::Critical, QStringLiteral("Fehler"), text, QMessageBox::Ok,
                       this);
    fehler.exec();
}

vantor::Ansicht TWnd_Vantor::GezeigteAnsicht() const {
    // The yearly view needs the panel to be visible as well, so closing the panel brings back the
    // monthly table even if the panel is still set to years.
    return Panel_->isVisible() && Panel_->Jahresuebersicht() ? vantor::Ansicht::Jahre
                                                             : vantor::Ansicht::Monate;
}

void TWnd_Vantor::ZeigeFinanzierung(bool offen) {
    // Visibility has to change first, because WechsleAnsicht picks the view through
    // GezeigteAnsicht, which asks whether the panel is visible.
    Panel_->setVisible(offen);
    setFixedSize(offen ? kFensterBreite + Finanzierungspanel::kBreite + 8 : kFensterBreite,
                 kFensterHoehe);
    WechsleAnsicht();
}

void TWnd_Vantor::WechsleAnsicht() {
    // The empty function leaves the plan as it is; only the view over it changes. ZeigePlan passes
    // the swap of the plans in the same place.
    Modell_->Erneuere([] {}, GezeigteAnsicht());
    Aktionen_->SetzeAnsicht(GezeigteAnsicht());
    PasseSpaltenbreitenAn();
}

void TWnd_Vantor::SetzeRateAusTilgungssatz() {
    const auto tilgungssatz = Panel_->Tilgungssatz();
    if (!tilgungssatz) {
        MeldeFehler(QStringLiteral("Bitte zuerst „Tilgungssatz [%]“ ausfüllen."));
        return;
    }
    const vantor::Betrag rate = vantor::RateAusTilgungssatz(LeseEingaben(), *tilgungssatz);
    // Fills in the repayment field only; no plan is computed here.
    Edt_Rueckzahlung->SetzeWert(vantor::BetragAlsEuro(rate));
}

void TWnd_Vantor::SetzeRateFuerLaufzeit() {
    const auto laufzeit = Panel_->Laufzeit();
    if (!laufzeit) {
        MeldeFehler(QStringLiteral("Bitte zuerst „Laufzeit [Jahre]“ ausfüllen."));
        return;
    }
    // The panel's own entries are merged in first, so that the rate is worked out for the same
    // inputs Btn_BerechneClick uses while the panel is open.
    Finanzierungspanel::Ergebnis ergaenzt = Panel_->Ergaenze(LeseEingaben());
    if (!ergaenzt.fehler.isEmpty()) {
        MeldeFehler(ergaenzt.fehler);
        return;
    }
    const auto rate = vantor::RateFuerLaufzeit(ergaenzt.eingaben, *laufzeit);
    if (!rate) {
        // No rate reaches the wanted term. An otherwise empty plan carries the reason and the
        // years, so that Meldung can word the warning as it does for a refused plan.
        vantor::Tilgungsplan abgelehnt;
        abgelehnt.ablehnung = vantor::Ablehnung::LaufzeitUnerreichbar;
        abgelehnt.laufzeitJahre = *laufzeit;
        QMessageBox warnung(QMessageBox::Warning, QStringLiteral("Warnung"),
                            AlsQString(vantor::Meldung(abgelehnt)), QMessageBox::Ok, this);
        warnung.exec();
        return;
    }
    Edt_Rueckzahlung->SetzeWert(vantor::BetragAlsEuro(*rate));
}

void TWnd_Vantor::Btn_BerechneClick() {
    vantor::Eingaben eingaben = LeseEingaben();
    AktualisiereEffektivzins();
    // Entries in a hidden panel do not count. If they are incomplete or wrong in a visible one,
    // the function returns before Rechnung_ and ZeilenGueltig_ are touched, so the last result
    // stays in force.
    if (Panel_->isVisible()) {
        Finanzierungspanel::Ergebnis ergaenzt = Panel_->Ergaenze(eingaben);
        if (!ergaenzt.fehler.isEmpty()) {
            MeldeFehler(ergaenzt.fehler);
            return;
        }
        eingaben = std::move(ergaenzt.eingaben);
    }
    // Worked out aside: a refused plan leaves the table showing the last one.
    vantor::BerechneTilgungsplan(eingaben, Rechnung_);
    // Has to be read before ZeigePlan, whose swap leaves the previous plan in Rechnung_.
    ZeilenGueltig_ = !Rechnung_.abgelehnt();
    if (Rechnung_.abgelehnt()) {
        QMessageBox warnung(QMessageBox::Warning, QStringLiteral("Warnung"),
                            AlsQString(vantor::Meldung(Rechnung_)), QMessageBox::Ok, this);
        warnung.exec();
    } else {
        ZeigePlan(eingaben);
    }
    Btn_Grafik->setEnabled(Zeilen().Count() > 0);
}

void TWnd_Vantor::ZeigePlan(const vantor::Eingaben& eingaben) {
    // Taken before the model changes, and afterwards used only for its column: the selection stays
    // in that column but moves to the first row.
    const QModelIndex bisher = Grd_Rueckzahlungsplan->currentIndex();
    Modell_->Erneuere([this] { std::swap(Plan_, Rechnung_); }, GezeigteAnsicht());
    EingabenDesPlans_ = eingaben;
    Aktionen_->AktualisiereZustand();
    PasseSpaltenbreitenAn();
    Grd_Rueckzahlungsplan->scrollToTop();
    if (bisher.isValid()) {
        Grd_Rueckzahlungsplan->setCurrentIndex(Modell_->index(0, bisher.column()));
    }

    Edt_AnfangstilgungPromille->SetzeWert(Plan_.anfangstilgungPromille);
    Edt_AnfangstilgungBetrag->SetzeWert(vantor::BetragAlsEuro(Plan_.anfangstilgung));
    Edt_Dauer->setText(AlsQString(vantor::Dauer(Plan_)));
    Edt_Rueckzahlungssumme->SetzeWert(vantor::BetragAlsEuro(Plan_.rueckzahlungssumme));
    Edt_Zinssumme->SetzeWert(vantor::BetragAlsEuro(Plan_.zinssumme));
    Panel_->ZeigeZinsbindung(Plan_.zinsbindung);
}

void TWnd_Vantor::PasseSpaltenbreitenAn() {
    // Wide amounts (from a hundred million euros on) get a wider column, so
    // that no digit is cut off. The widest text of a column of figures is its
    // largest value's, digits being all alike wide; the month column's is the
    // widest month name with the last year.
    const vantor::Tabellenansicht& ansicht = Modell_->Ansicht();
    const QFontMetricsF masse(Grd_Rueckzahlungsplan->font());
    // Room around the text: a focus margin of 2 gives 2 * (2 + 1) + 1 = 7 pixels.
    const int rand =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Grd_Rueckzahlungsplan) +
             1) +
        1;
    const bool jahre = ansicht.Art() == vantor::Ansicht::Jahre;
    for (int spalte = 0; spalte < ansicht.Spalten(); ++spalte) {
        const auto i = static_cast<std::size_t>(spalte);
        // Starting from the fixed width each time lets a column shrink back once wide amounts are
        // gone. A text of 83.2 pixels with 7 of margin needs 90.2, so an 80 pixel column becomes
        // 91 wide.
        int breite = jahre ? kJahresspalten[i] : kMonatsspalten[i];
        QString laengster = AlsQString(ansicht.GroessterText(spalte));
        // The row check matters because BreitesterMonat reads the plan's last row.
        if (!jahre && spalte == 0 && Plan_.Monate() > 0) {
            laengster = BreitesterMonat();
        }
        if (!laengster.isEmpty()) {
            const double noetig = masse.horizontalAdvance(laengster) + rand;
            breite = std::max(breite, static_cast<int>(std::ceil(noetig)));
        }
        Grd_Rueckzahlungsplan->setColumnWidth(spalte, breite);
    }
}

QString TWnd_Vantor::BreitesterMonat() const {
    const QFontMetricsF masse(Grd_Rueckzahlungsplan->font());
    // Only months that occur in the plan are measured: one from November to February marks entries
    // 10, 11, 0 and 1. The scan stops once all twelve are marked, so a long plan is not read to
    // its end.
    std::array<bool, 12> kommtVor{};
    for (const vantor::TZeile& zeile : Plan_.zeilen) {
        kommtVor[static_cast<std::size_t>(zeile.Kalendermonat - 1)] = true;
        if (std::all_of(kommtVor.begin(), kommtVor.end(), [](bool b) { return b; })) {
            break;
        }
    }
    const int letztesJahr = Plan_.zeilen.Letzte().Kalenderjahr;
    QString breitester;
    // Below any real width, so the first month that occurs is always taken. On a tie the earlier
    // month stays.
    double breite = -1.0;
    for (int monat = 1; monat <= 12; ++monat) {
        if (!kommtVor[static_cast<std::size_t>(monat - 1)]) {
            continue;
        }
        std::string text;
        vantor::HaengeKalendermonatAn(text, letztesJahr, monat, vantor::Monatsform::Lang, Region_);
        const QString kandidat = AlsQString(text);
        if (const double b = masse.horizontalAdvance(kandidat); b > breite) {
            breite = b;
            breitester = kandidat;
        }
    }
    return breitester;
}

void TWnd_Vantor::Btn_GrafikClick() {
    if (Zeilen().Count() == 0) {
        return;
    }
    TDlg_Grafik grafik(this);
    // Everything is set before exec, since the dialog computes its sizes when shown. It keeps only
    // a pointer to the rows, which belong to this window and outlive the local dialog.
    grafik.SetzeRegion(Region_);
    grafik.SetzeZeilenliste(&Zeilen());
    // Without a Zinsbindung the dialog keeps its 0, for which ZeichneDiagramm draws no marker.
    if (Plan_.zinsbindung) {
        grafik.SetzeZinsbindung(Plan_.zinsbindung->monate);
    }
    grafik.exec();
}

void TWnd_Vantor::Lbl_OnlineInformationenClick() {
    QDesktopServices::openUrl(Downloadseite());
}

void TWnd_Vantor::Lbl_WWWClick() {
    QDesktopServices::openUrl(Startseite());
}
