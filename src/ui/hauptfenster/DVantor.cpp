#include "ui/hauptfenster/DVantor.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "rechnung/Auswahl.h"
#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Effektivzins.h"
#include "rechnung/Ergebnisse.h"
#include "rechnung/Felder.h"
#include "rechnung/Gesamtplan.h"
#include "rechnung/Texte.h"
#include "rechnung/Verlauf.h"
#include "rechnung/Zahlformat.h"
#include "ui/diagrammlader/Diagrammlader.h"
#include "ui/export/Tabellenaktionen.h"
#include "ui/felder/Feldmaske.h"
#include "ui/felder/NumerischesFeld.h"
#include "ui/grafik/DGrafik.h"
#include "ui/hauptfenster/Finanzierungspanel.h"
#include "ui/hauptfenster/FinanzierungspanelDarlehen.h"
#include "ui/hauptfenster/Gesamtergebnisanzeige.h"
#include "ui/hauptfenster/Hauptmenue.h"
#include "ui/hauptfenster/PlanModell.h"
#include "ui/hauptfenster/Szenarioverwaltung.h"
#include "ui/hauptfenster/Webseite.h"

namespace {

// The columns' widths while their texts fit.
constexpr std::array<int, 7> kMonatsspalten = {88, 40, 80, 80, 80, 80, 80};
constexpr std::array<int, 6> kJahresspalten = {88, 80, 80, 80, 80, 80};
constexpr int kNeueSpalte = 80;

QString AlsQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A choice's place in its list, which is its radio item's id.
template <typename Wert, std::size_t N>
int Position(const std::array<vantor::Wahl<Wert>, N>& wahlen, Wert wert) {
    return static_cast<int>(&vantor::WahlZumWert(wahlen, wert) - wahlen.data());
}

}  // namespace

DVantor::DVantor(QDate heute, vantor::Regionaleinstellungen region, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      heute_(heute),
      region_(std::move(region)) {
    setObjectName(QStringLiteral("Wnd_Vantor"));
    setWindowTitle(QStringLiteral("Vantor"));
    dokument_ = new Finanzierungsdokument(Startwerte(), this);
    ErzeugeSteuerelemente();
    ErzeugeMenue();
    ErzeugeAktualitaet();
    VerbindeDarlehen();
    SetzeStartwerte();
}

DVantor::~DVantor() = default;

void DVantor::SetzeStartwerte() {
    for (const std::string& monat : region_.langeMonatsnamen) {
        CB_AnfangsMonat->addItem(AlsQString(monat));
    }
    SetzeEingaben(Startwerte());
}

vantor::Eingaben DVantor::Startwerte() const {
    vantor::Eingaben start;
    start.vantorsumme = *vantor::Angaben(vantor::Feld::Vantorsumme).startwert;
    start.nominalzins = *vantor::Angaben(vantor::Feld::Nominalzins).startwert;
    start.wertstellung = vantor::Wertstellung::Quartal;
    start.rueckzahlung = *vantor::Angaben(vantor::Feld::Rueckzahlung).startwert;
    start.tag = vantor::Rueckzahlungstag::ErsterDesMonats;
    start.anfangsMonat = heute_.month();
    start.anfangsJahr = heute_.year();
    return start;
}

void DVantor::SetzeEingaben(const vantor::Eingaben& e) {
    SetzeFinanzierung({e});
}

void DVantor::SetzeFinanzierung(std::vector<vantor::Eingaben> darlehen) {
    dokument_->SetzeDarlehen(std::move(darlehen));
    ZeigeDarlehen(dokument_->GewaehltesDarlehen());
    VerwerfePlan();
    if (Darlehenszahl() > 1) {
        // The panel names the loan the form edits.
        SetzeFinanzierungOffen(true);
    }
}

DVantor::EingegebeneDarlehen DVantor::Finanzierung() const {
    Eingegebenes eingegeben = Eingegeben();
    if (!eingegeben) {
        return EingegebeneDarlehen::Abgelehnt(eingegeben.Grund());
    }
    std::vector<vantor::Eingaben> darlehen = dokument_->Darlehen();
    darlehen[dokument_->Gewaehlt()] = std::move(*eingegeben);
    return darlehen;
}

bool DVantor::WaehleDarlehen(std::size_t stelle) {
    if (stelle >= Darlehenszahl()) {
        return false;
    }
    if (stelle == dokument_->Gewaehlt()) {
        return true;
    }
    Eingegebenes eingegeben = Eingegeben();
    if (!eingegeben) {
        MeldeFehler(eingegeben.Grund());
        return false;
    }
    dokument_->AendereGewaehltes(std::move(*eingegeben));
    dokument_->Waehle(stelle);
    // Filling the fields is no change of the user's; the plan on show
    // stays, as it belongs to all loans.
    ZeigeDarlehen(dokument_->GewaehltesDarlehen());
    return true;
}

void DVantor::ZeigeDarlehen(const vantor::Eingaben& e) {
    Edt_Vantorsumme->SetzeWert(e.vantorsumme);
    Edt_Nominalzins->SetzeWert(e.nominalzins);
    wertstellung_->button(Position(vantor::kWertstellungen, e.wertstellung))->setChecked(true);
    Edt_Rueckzahlung->SetzeWert(e.rueckzahlung);
    rueckzahlungstag_->button(Position(vantor::kRueckzahlungstage, e.tag))->setChecked(true);
    CB_AnfangsMonat->setCurrentIndex(e.anfangsMonat - 1);
    Edt_AnfangsJahr->SetzeWert(e.anfangsJahr);
    panel_->Darlehen().ZeigeDarlehen(Darlehensnamen(), static_cast<int>(GewaehltesDarlehen()));
    panel_->SetzeEingaben(e);
    Btn_Finanzierung->setEnabled(Darlehenszahl() == 1);
}

void DVantor::VerwerfePlan() {
    modell_->Erneuere([this] { dokument_->VerwerfePlan(); }, GezeigteAnsicht());
    aktionen_->AktualisiereZustand();
    PasseSpaltenbreitenAn();
    for (NumerischesFeld* anzeige :
         {Edt_Effektivzins, Edt_AnfangstilgungPromille, Edt_AnfangstilgungBetrag,
          Edt_Rueckzahlungssumme, Edt_Zinssumme}) {
        anzeige->SetzeWert(0.0);  // shown empty
    }
    Edt_Dauer->clear();
    panel_->ZeigeZinsbindung(nullptr);
    panel_->ZeigePAngV({});
    panel_->ZeigeKennzahlen(nullptr);
    ZeigeGesamtergebnisse();
    ZeigeVeraltet(false);
    SetzeGrafikMoeglich(false);
}

DVantor::Eingegebenes DVantor::Eingegeben() const {
    // A shortcut or a menu entry does not move the focus, so a field's range
    // has not been checked yet.
    for (const auto& [feld, art] : {std::pair{Edt_Vantorsumme, vantor::Feld::Vantorsumme},
                                    std::pair{Edt_Nominalzins, vantor::Feld::Nominalzins},
                                    std::pair{Edt_Rueckzahlung, vantor::Feld::Rueckzahlung},
                                    std::pair{Edt_AnfangsJahr, vantor::Feld::AnfangsJahr}}) {
        if (!feld->WertImBereich()) {
            return Eingegebenes::Abgelehnt(vantor::ui::AusserhalbDesBereichs(art));
        }
    }
    return panel_->Ergaenze(LeseEingaben());
}

void DVantor::UebertrageFormular() {
    // Entries that cannot be read yet (a field out of its range while it is
    // typed in) stay in the fields: the document keeps the last readable
    // ones until the entries are asked for and a box says what is wrong.
    Eingegebenes eingegeben = Eingegeben();
    if (eingegeben) {
        dokument_->AendereGewaehltes(std::move(*eingegeben));
    }
}

void DVantor::showEvent(QShowEvent* event) {
    if (!zentriert_) {
        zentriert_ = true;
        if (const QScreen* bildschirm = screen()) {
            move(bildschirm->availableGeometry().center() - rect().center());
        }
    }
    QWidget::showEvent(event);
}

vantor::Eingaben DVantor::LeseEingaben() const {
    // The name is kept from the loan the form edits; the panel adds the rest.
    const vantor::Eingaben& bisher = dokument_->GewaehltesDarlehen();
    vantor::Eingaben eingaben;
    eingaben.bezeichnung = bisher.bezeichnung;
    eingaben.vantorsumme = Edt_Vantorsumme->Wert();
    eingaben.nominalzins = Edt_Nominalzins->Wert();
    // One item is always checked: the group starts with one and a radio
    // group cannot be cleared by the user.
    eingaben.wertstellung =
        vantor::kWertstellungen[static_cast<std::size_t>(std::max(0, wertstellung_->checkedId()))]
            .wert;
    eingaben.rueckzahlung = Edt_Rueckzahlung->Wert();
    eingaben.tag = vantor::kRueckzahlungstage[static_cast<std::size_t>(
                                                  std::max(0, rueckzahlungstag_->checkedId()))]
                       .wert;
    eingaben.anfangsMonat = CB_AnfangsMonat->currentIndex() + 1;
    eingaben.anfangsJahr = Edt_AnfangsJahr->GanzzahlWert();
    return eingaben;
}

void DVantor::AktualisiereEffektivzins() {
    std::optional<vantor::Wertstellung> wertstellung;
    if (const int gewaehlt = wertstellung_->checkedId(); gewaehlt >= 0) {
        wertstellung = vantor::kWertstellungen[static_cast<std::size_t>(gewaehlt)].wert;
    }
    Edt_Effektivzins->SetzeWert(vantor::Effektivzins(Edt_Nominalzins->Wert(), wertstellung));
}

void DVantor::MeldeFehler(const QString& text) {
    QMessageBox fehler(QMessageBox::Critical, QStringLiteral("Fehler"), text, QMessageBox::Ok,
                       this);
    fehler.exec();
}

vantor::Ansicht DVantor::GezeigteAnsicht() const {
    return panel_->isVisible() && panel_->Jahresuebersicht() ? vantor::Ansicht::Jahre
                                                             : vantor::Ansicht::Monate;
}

void DVantor::ZeigeFinanzierung(bool offen) {
    if (!offen && Darlehenszahl() > 1) {
        // The panel names the loan the form edits: with several it stays open.
        Btn_Finanzierung->setChecked(true);
        menue_->ZeigeFinanzierung(true);
        return;
    }
    panel_->setVisible(offen);
    SetzeBreite(offen ? kFensterBreite + Finanzierungspanel::kBreite + 8 : kFensterBreite);
    menue_->ZeigeFinanzierung(offen);
    WechsleAnsicht();
}

void DVantor::WechsleAnsicht() {
    modell_->Erneuere([] {}, GezeigteAnsicht());
    aktionen_->SetzeAnsicht(GezeigteAnsicht());
    PasseSpaltenbreitenAn();
}

void DVantor::SetzeRateAusTilgungssatz() {
    const auto tilgungssatz = panel_->Tilgungssatz();
    if (!tilgungssatz) {
        MeldeFehler(QStringLiteral("Bitte zuerst „Tilgungssatz [%]“ ausfüllen."));
        return;
    }
    const vantor::Betrag rate = vantor::RateAusTilgungssatz(LeseEingaben(), *tilgungssatz);
    Edt_Rueckzahlung->SetzeWert(vantor::BetragAlsEuro(rate));
    UebertrageFormular();
    szenario_->MarkiereGeaendert();
    MarkiereVeraltet();
}

void DVantor::SetzeRateFuerLaufzeit() {
    const auto laufzeit = panel_->Laufzeit();
    if (!laufzeit) {
        MeldeFehler(QStringLiteral("Bitte zuerst „Laufzeit [Jahre]“ ausfüllen."));
        return;
    }
    Finanzierungspanel::Ergaenzt ergaenzt = panel_->Ergaenze(LeseEingaben());
    if (!ergaenzt) {
        MeldeFehler(ergaenzt.Grund());
        return;
    }
    const auto rate = vantor::RateFuerLaufzeit(*ergaenzt, *laufzeit);
    if (!rate) {
        vantor::Tilgungsplan abgelehnt;
        abgelehnt.ablehnung = vantor::Ablehnung::LaufzeitUnerreichbar;
        abgelehnt.laufzeitJahre = *laufzeit;
        QMessageBox warnung(QMessageBox::Warning, QStringLiteral("Warnung"),
                            AlsQString(vantor::Meldung(abgelehnt)), QMessageBox::Ok, this);
        warnung.exec();
        return;
    }
    Edt_Rueckzahlung->SetzeWert(vantor::BetragAlsEuro(*rate));
    UebertrageFormular();
    szenario_->MarkiereGeaendert();
    MarkiereVeraltet();
}

void DVantor::Berechne() {
    if (Darlehenszahl() > 1) {
        BerechneGesamt();
        return;
    }
    vantor::Eingaben eingaben = LeseEingaben();
    AktualisiereEffektivzins();
    if (panel_->isVisible()) {
        Finanzierungspanel::Ergaenzt ergaenzt = panel_->Ergaenze(eingaben);
        if (!ergaenzt) {
            MeldeFehler(ergaenzt.Grund());
            return;
        }
        eingaben = std::move(*ergaenzt);
    }
    // Worked out aside: a refused plan leaves the table showing the last one.
    vantor::Tilgungsplan& rechnung = dokument_->Rechnung();
    vantor::BerechneTilgungsplan(eingaben, rechnung);
    if (rechnung.abgelehnt()) {
        dokument_->RechnungAbgelehnt();
        QMessageBox warnung(QMessageBox::Warning, QStringLiteral("Warnung"),
                            AlsQString(vantor::Meldung(rechnung)), QMessageBox::Ok, this);
        if (rechnung.mindestrate > 0) {
            warnung.setInformativeText(
                QStringLiteral("Die kleinste mögliche monatliche Rückzahlung ist %1 €.")
                    .arg(AlsQString(vantor::BetragAlsText(rechnung.mindestrate, region_))));
        }
        warnung.exec();
    } else {
        ZeigePlan([&] { dokument_->UebernimmRechnung(eingaben); });
    }
    SetzeGrafikMoeglich(Zeilen().Count() > 0 && !dokument_->Veraltet());
}

void DVantor::BerechneGesamt() {
    AktualisiereEffektivzins();
    EingegebeneDarlehen eingegeben = Finanzierung();
    if (!eingegeben) {
        MeldeFehler(eingegeben.Grund());
        return;
    }
    const std::vector<vantor::Eingaben>& darlehen = *eingegeben;
    if (const auto problem = vantor::PruefeDarlehen(darlehen)) {
        MeldeFehler(QStringLiteral("%1: %2.").arg(
            AlsQString(vantor::Bezeichnung(
                darlehen[problem->darlehen < darlehen.size() ? problem->darlehen : 0],
                problem->darlehen)),
            AlsQString(problem->meldung)));
        return;
    }
    vantor::Gesamtplan gesamt = vantor::BerechneGesamtplan(darlehen);
    if (gesamt.gesamt.abgelehnt()) {
        // A refused plan leaves the table showing the last one.
        const std::size_t i = gesamt.abgelehntesDarlehen;
        QMessageBox warnung(
            QMessageBox::Warning, QStringLiteral("Warnung"),
            QStringLiteral("%1: %2").arg(AlsQString(vantor::Bezeichnung(darlehen[i], i)),
                                         AlsQString(vantor::Meldung(gesamt.gesamt))),
            QMessageBox::Ok, this);
        warnung.exec();
        return;
    }
    dokument_->UebernimmGesamtplan(std::move(gesamt), std::move(*eingegeben));
    ZeigeVeraltet(false);
    ZeigeAnsicht(panel_->Darlehen().Ansicht());
}

void DVantor::ZeigeAnsicht(int ansicht) {
    if (!dokument_->Gesamt()) {
        return;
    }
    ansicht = std::clamp(ansicht, 0, static_cast<int>(dokument_->DarlehenDesGesamtplans().size()));
    panel_->Darlehen().SetzeAnsicht(ansicht);
    const bool veraltet = dokument_->Veraltet();
    ZeigePlan([&] { dokument_->ZeigeAnsicht(ansicht); });
    // Another view of the same calculation is no newer than it.
    ZeigeVeraltet(veraltet);
    aktionen_->AktualisiereZustand();
    SetzeGrafikMoeglich(Zeilen().Count() > 0 && !dokument_->Veraltet());
}

template <typename Aenderung>
void DVantor::ZeigePlan(Aenderung&& aenderung) {
    const QModelIndex bisher = Grd_Rueckzahlungsplan->currentIndex();
    modell_->Erneuere(aenderung, GezeigteAnsicht());
    aktionen_->AktualisiereZustand();
    PasseSpaltenbreitenAn();
    Grd_Rueckzahlungsplan->scrollToTop();
    if (bisher.isValid()) {
        Grd_Rueckzahlungsplan->setCurrentIndex(modell_->index(0, bisher.column()));
    }

    const vantor::Tilgungsplan& plan = dokument_->Plan();
    const vantor::Planwerte werte{plan};
    for (const auto& [anzeige, ergebnis] :
         {std::pair{Edt_AnfangstilgungPromille, vantor::Ergebnis::AnfangstilgungPromille},
          std::pair{Edt_AnfangstilgungBetrag, vantor::Ergebnis::Anfangstilgung},
          std::pair{Edt_Rueckzahlungssumme, vantor::Ergebnis::Rueckzahlungssumme},
          std::pair{Edt_Zinssumme, vantor::Ergebnis::Zinssumme}}) {
        anzeige->SetzeWert(vantor::Ergebniszahl(ergebnis, werte).value_or(0.0));
    }
    Edt_Dauer->setText(AlsQString(vantor::Ergebnistext(vantor::Ergebnis::Dauer, werte)));
    panel_->ZeigeZinsbindung(&plan);
    panel_->ZeigePAngV(dokument_->PAngV());
    panel_->ZeigeKennzahlen(&plan, ZeigtGesamt());
    ZeigeGesamtergebnisse();
    ZeigeVeraltet(false);
}

void DVantor::ZeigeGesamtergebnisse() {
    const bool gesamt = ZeigtGesamt();
    gesamtanzeige_->Zeige(gesamt ? &*dokument_->Gesamt() : nullptr,
                          dokument_->DarlehenDesGesamtplans(), region_);
    gesamtanzeige_->setVisible(gesamt);
}

void DVantor::PasseSpaltenbreitenAn() {
    // Wide amounts (from a hundred million euros on) get a wider column, so
    // that no digit is cut off. The widest text of a column of figures is its
    // largest value's, digits being all alike wide; the month column's is the
    // widest month name with the last year.
    const vantor::Tabellenansicht& ansicht = modell_->Ansicht();
    const QFontMetricsF masse(Grd_Rueckzahlungsplan->font());
    const int rand =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Grd_Rueckzahlungsplan) +
             1) +
        1;
    const bool jahre = ansicht.Art() == vantor::Ansicht::Jahre;
    for (int spalte = 0; spalte < ansicht.Spalten(); ++spalte) {
        const auto i = static_cast<std::size_t>(spalte);
        // Columns the seed did not have (a grant, interest payments, the
        // Belastung of the whole) start as wide as its figures and fit their titles.
        const bool neu = i >= (jahre ? kJahresspalten.size() : kMonatsspalten.size());
        int breite = neu ? kNeueSpalte : jahre ? kJahresspalten[i] : kMonatsspalten[i];
        QString laengster = AlsQString(ansicht.GroessterText(spalte));
        if (!jahre && spalte == 0 && dokument_->Plan().Monate() > 0) {
            laengster = BreitesterMonat();
        }
        if (!laengster.isEmpty()) {
            const double noetig = masse.horizontalAdvance(laengster) + rand;
            breite = std::max(breite, static_cast<int>(std::ceil(noetig)));
        }
        if (jahre || neu) {
            // The yearly titles ("Sondertilgung im Jahr") are wider than their figures.
            breite = std::max(breite,
                              Grd_Rueckzahlungsplan->horizontalHeader()->sectionSizeHint(spalte));
        }
        Grd_Rueckzahlungsplan->setColumnWidth(spalte, breite);
    }
    PasseTabellenbreiteAn();
}

void DVantor::PasseTabellenbreiteAn() {
    // The table and the window widen until every column shows: the seed's
    // six monthly columns fit the table as it always was, unless an amount
    // reaches a hundred million euros. The window grows no wider than the
    // screen (on a screen narrower than the window itself that bound helps
    // nothing); what is left scrolls sideways with the month held in view.
    const vantor::Tabellenansicht& ansicht = modell_->Ansicht();
    int noetig = 2 * Grd_Rueckzahlungsplan->frameWidth() +
                 style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Grd_Rueckzahlungsplan);
    for (int spalte = 0; spalte < ansicht.Spalten(); ++spalte) {
        noetig += Grd_Rueckzahlungsplan->columnWidth(spalte);
    }
    int zugabe = std::max(0, noetig - kTabellenbreite);
    if (const QScreen* bildschirm = screen(); bildschirm != nullptr) {
        const int grundbreite =
            FinanzierungOffen() ? kFensterBreite + Finanzierungspanel::kBreite + 8 : kFensterBreite;
        const int rahmen = std::max(0, frameGeometry().width() - width());
        const int platz = bildschirm->availableGeometry().width() - rahmen - grundbreite;
        if (platz > 0) {
            zugabe = std::min(zugabe, platz);
        }
    }
    if (zugabe == tabellenzugabe_) {
        return;
    }
    tabellenzugabe_ = zugabe;
    Grd_Rueckzahlungsplan->resize(kTabellenbreite + zugabe, Grd_Rueckzahlungsplan->height());
    OrdneKnoepfeAn();
    SetzeBreite(FinanzierungOffen() ? kFensterBreite + Finanzierungspanel::kBreite + 8
                                    : kFensterBreite);
}

QString DVantor::BreitesterMonat() const {
    const QFontMetricsF masse(Grd_Rueckzahlungsplan->font());
    std::array<bool, 12> kommtVor{};
    const vantor::Tilgungsplan& plan = dokument_->Plan();
    for (const vantor::TZeile& zeile : plan.zeilen) {
        kommtVor[static_cast<std::size_t>(zeile.Kalendermonat - 1)] = true;
        if (std::all_of(kommtVor.begin(), kommtVor.end(), [](bool b) { return b; })) {
            break;
        }
    }
    const int letztesJahr = plan.zeilen.Letzte().Kalenderjahr;
    QString breitester;
    double breite = -1.0;
    for (int monat = 1; monat <= 12; ++monat) {
        if (!kommtVor[static_cast<std::size_t>(monat - 1)]) {
            continue;
        }
        std::string text;
        vantor::HaengeKalendermonatAn(text, letztesJahr, monat, vantor::Monatsform::Lang, region_);
        const QString kandidat = AlsQString(text);
        if (const double b = masse.horizontalAdvance(kandidat); b > breite) {
            breite = b;
            breitester = kandidat;
        }
    }
    return breitester;
}

void DVantor::ZeigeGrafik() {
    if (Zeilen().Count() == 0) {
        return;
    }
    DGrafik grafik(this);
    grafik.SetzeRegion(region_);
    grafik.SetzeZeilenliste(&Zeilen());
    if (Plan().zinsbindung) {
        grafik.SetzeZinsbindung(Plan().zinsbindung->monate);
    }
    grafik.exec();
}

vantor::Verlauf DVantor::GezeigterVerlauf() const {
    if (!ZeigtGesamt()) {
        return vantor::VerlaufAus(Plan());
    }
    // One series per loan, stacked to the whole's debt.
    const vantor::Gesamtplan& gesamt = *dokument_->Gesamt();
    std::vector<vantor::Darlehensplan> plaene;
    for (std::size_t i = 0; i < gesamt.darlehen.size(); ++i) {
        plaene.push_back(
            {vantor::Bezeichnung(dokument_->DarlehenDesGesamtplans()[i], i), &gesamt.darlehen[i]});
    }
    return vantor::VerlaufAus(plaene);
}

void DVantor::ZeigeVerlauf() {
    if (Zeilen().Count() == 0) {
        return;
    }
    Nachgeladen::ZeigeVerlauf(GezeigterVerlauf(), region_,
                              QFileInfo(szenario_->Pfad()).completeBaseName(), this);
}

void DVantor::OeffneDownloadseite() {
    QDesktopServices::openUrl(Downloadseite());
}

void DVantor::OeffneStartseite() {
    QDesktopServices::openUrl(Startseite());
}
