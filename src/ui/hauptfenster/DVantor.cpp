#include "ui/hauptfenster/DVantor.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "rechnung/Effektivzins.h"
#include "rechnung/Felder.h"
#include "rechnung/Gesamtplan.h"
#include "rechnung/Texte.h"
#include "rechnung/Vorhabenstexte.h"
#include "rechnung/Zahlformat.h"
#include "ui/datei/Dateiwahl.h"
#include "ui/datei/Szenariodatei.h"
#include "ui/diagrammlader/Diagrammlader.h"
#include "ui/export/Tabellenaktionen.h"
#include "ui/hauptfenster/Darlehensverwaltung.h"
#include "ui/hauptfenster/Diagrammaufrufe.h"
#include "ui/hauptfenster/Eingabeformular.h"
#include "ui/hauptfenster/Ergebnisanzeige.h"
#include "ui/hauptfenster/Festtexte.h"
#include "ui/hauptfenster/Finanzierungspanel.h"
#include "ui/hauptfenster/FinanzierungspanelDarlehen.h"
#include "ui/hauptfenster/Gesamtergebnisanzeige.h"
#include "ui/hauptfenster/Hauptmenue.h"
#include "ui/hauptfenster/Infobox.h"
#include "ui/hauptfenster/Plantabelle.h"
#include "ui/hauptfenster/Platzierung.h"
#include "ui/hauptfenster/Szenarioverwaltung.h"
#include "ui/hauptfenster/UeberVantor.h"
#include "ui/hauptfenster/Webseite.h"
#include "ui/vorhaben/DVorhaben.h"

namespace {

using vantor::ui::platz::Platziere;

QString AlsQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether a loan has inputs the basic form does not show.
bool BrauchtPanel(const vantor::Eingaben& e) {
    using vantor::Abschnitt;
    return vantor::NutztAbschnitt(e, Abschnitt::Finanzierung) ||
           vantor::NutztAbschnitt(e, Abschnitt::Kosten) ||
           vantor::NutztAbschnitt(e, Abschnitt::Darlehen);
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
    Verbinde();
    SetzeEingaben(Startwerte());
}

DVantor::~DVantor() = default;

void DVantor::ErzeugeSteuerelemente() {
    // The controls sit where they were measured, on an area below the menu bar.
    inhalt_ = new QWidget(this);
    inhalt_->setObjectName(QStringLiteral("Wgt_Inhalt"));
    ErzeugeGebrauchsanweisung(inhalt_);
    formular_ = new Eingabeformular(region_.langeMonatsnamen, inhalt_);
    Btn_Berechne = Platziere(new QPushButton(QStringLiteral("Berechne"), inhalt_), "Btn_Berechne",
                             {8, 360, 241, 25});
    Btn_Berechne->setAutoDefault(true);  // Enter on the focused button presses it
    infobox_ = new Infobox(inhalt_);
    QWidget* copyright = ErzeugeCopyright(inhalt_);
    tabelle_ = new Plantabelle(*dokument_, region_, inhalt_);
    Grd_Rueckzahlungsplan = tabelle_->Tabelle();
    aktionen_ = &tabelle_->Aktionen();
    Btn_Grafik = Platziere(new QPushButton(QStringLiteral("Grafik anzeigen"), inhalt_),
                           "Btn_Grafik", {256, 648, 473, 25});
    Btn_Verlauf = Platziere(new QPushButton(QStringLiteral("Verlauf"), inhalt_), "Btn_Verlauf",
                            {256, 648, 473, 25});
    for (QPushButton* knopf : {Btn_Grafik, Btn_Verlauf}) {
        knopf->setAutoDefault(true);
        knopf->setEnabled(false);
    }
    PasseTabellenbreiteAn();

    // Closed, the panel leaves the window as it always was: the toggle sits in
    // the free corner of the copyright box, reached by Alt+F and, after the
    // table and the chart buttons, by Tab.
    Btn_Finanzierung = Platziere(new QToolButton(copyright), "Btn_Finanzierung", {146, 78, 90, 22});
    Btn_Finanzierung->setText(QStringLiteral("&Finanzierung »"));
    Btn_Finanzierung->setCheckable(true);
    Btn_Finanzierung->setFocusPolicy(Qt::StrongFocus);
    Btn_Finanzierung->setAccessibleName(QStringLiteral("Finanzierung"));
    ErzeugeFinanzierung();

    QList<QWidget*> folge = formular_->Tabulatorfolge();
    folge << Btn_Berechne << Grd_Rueckzahlungsplan << Btn_Grafik << Btn_Verlauf << Btn_Finanzierung
          << panel_->Tabulatorfolge() << gesamtanzeige_->Tabulatorziel();
    for (qsizetype i = 1; i < folge.size(); ++i) {
        QWidget::setTabOrder(folge[i - 1], folge[i]);
    }
}

void DVantor::ErzeugeFinanzierung() {
    panel_ = Platziere(new Finanzierungspanel(region_.langeMonatsnamen, inhalt_), "GB_Finanzierung",
                       {kFensterBreite, 8, Finanzierungspanel::kBreite, 665});
    panel_->hide();
    // The whole's figures go into the panel's second column, below the loans,
    // as tall as their rows ask.
    gesamtanzeige_ = new Gesamtergebnisanzeige(panel_);
    const QRect leiste = panel_->Darlehen().geometry();
    gesamtanzeige_->move(leiste.left(), leiste.bottom() + 12);
    gesamtanzeige_->setFixedWidth(leiste.width());
    // The bottom line of the column is the Vorhaben's Finanzierungslücke.
    constexpr int kLueckenzeile = 24;
    gesamtanzeige_->SetzeHoechsteHoehe(panel_->height() - 8 - kLueckenzeile - gesamtanzeige_->y());
    gesamtanzeige_->hide();
    luecke_ = new QLabel(panel_);
    luecke_->setObjectName(QStringLiteral("Lbl_Finanzierungsluecke"));
    luecke_->setStyleSheet(
        QStringLiteral("QLabel { color: #b00000; font-weight: bold } "
                       "QLabel:disabled { color: gray }"));
    luecke_->setGeometry(leiste.left(), panel_->height() - 8 - kLueckenzeile + 4, leiste.width(),
                         kLueckenzeile - 4);
    luecke_->hide();
    darlehen_ = new Darlehensverwaltung(*dokument_, panel_->Darlehen(), *this,
                                        [this] { return UebertrageFormular(true); });
}

void DVantor::ErzeugeMenue() {
    szenario_ = new Szenarioverwaltung(*this, *dokument_,
                                       [this]() -> std::optional<std::vector<vantor::Eingaben>> {
                                           if (!UebertrageFormular(true)) {
                                               return std::nullopt;
                                           }
                                           return dokument_->Darlehen();
                                       });
    // Exports are named after the scenario they were made from; the report
    // ends with the "Verlauf" charts.
    aktionen_->SetzeBildquelle([this](const vantor::Tilgungsplan&) {
        return Nachgeladen::Verlaufsbilder(GezeigterVerlauf(*dokument_), region_, QSize(1600, 900),
                                           this);
    });
    aktionen_->SetzeNamensquelle(
        [this] { return QFileInfo(szenario_->Pfad()).completeBaseName(); });
    aktionen_->SetzeVorpruefung([this] { return FrageVorAusgabe(); });

    menue_ = new Hauptmenue(*aktionen_, this);
    connect(menue_, &Hauptmenue::NeuGewaehlt, this, &DVantor::Neu);
    connect(menue_, &Hauptmenue::OeffnenGewaehlt, this, [this] { Oeffne(); });
    connect(menue_, &Hauptmenue::ZuletztGeoeffnetGewaehlt, this, &DVantor::Oeffne);
    connect(menue_, &Hauptmenue::SpeichernGewaehlt, szenario_, &Szenarioverwaltung::Speichere);
    connect(menue_, &Hauptmenue::SpeichernUnterGewaehlt, szenario_,
            &Szenarioverwaltung::SpeichereUnter);
    connect(menue_, &Hauptmenue::BeendenGewaehlt, this, &QWidget::close);
    connect(menue_, &Hauptmenue::FinanzierungGewaehlt, Btn_Finanzierung, &QToolButton::setChecked);
    connect(menue_, &Hauptmenue::GrafikGewaehlt, this,
            [this] { ZeigeGrafik(*dokument_, region_, this); });
    connect(menue_, &Hauptmenue::VerlaufGewaehlt, this, &DVantor::ZeigeVerlauf);
    connect(menue_, &Hauptmenue::VergleichGewaehlt, this, &DVantor::ZeigeVergleich);
    connect(menue_, &Hauptmenue::VorhabenGewaehlt, this, &DVantor::ZeigeVorhaben);
    connect(menue_, &Hauptmenue::OnlineInformationenGewaehlt, this,
            [] { QDesktopServices::openUrl(Downloadseite()); });
    connect(menue_, &Hauptmenue::UeberGewaehlt, this, [this] {
        UeberVantor ueber(this);
        ueber.exec();
    });
    connect(szenario_, &Szenarioverwaltung::ZuletztGeoeffnetGeaendert, menue_,
            &Hauptmenue::ZeigeZuletztGeoeffnet);
    SetzeBreite(kFensterBreite);
}

void DVantor::Verbinde() {
    connect(Btn_Berechne, &QPushButton::clicked, this, &DVantor::Berechne);
    connect(Btn_Grafik, &QPushButton::clicked, this,
            [this] { ZeigeGrafik(*dokument_, region_, this); });
    connect(Btn_Verlauf, &QPushButton::clicked, this, &DVantor::ZeigeVerlauf);
    connect(Btn_Finanzierung, &QToolButton::toggled, this, &DVantor::ZeigeFinanzierung);
    // What the user does to an input, not what the program puts there: the
    // document takes it and the file is marked modified.
    connect(formular_, &Eingabeformular::Geaendert, this, [this] { UebertrageFormular(); });
    connect(formular_, &Eingabeformular::Geaendert, szenario_,
            &Szenarioverwaltung::MarkiereGeaendert);
    connect(panel_, &Finanzierungspanel::Geaendert, this, [this] { UebertrageFormular(); });
    connect(panel_, &Finanzierungspanel::Geaendert, szenario_,
            &Szenarioverwaltung::MarkiereGeaendert);
    connect(darlehen_, &Darlehensverwaltung::Geaendert, szenario_,
            &Szenarioverwaltung::MarkiereGeaendert);
    // A repayment typed by hand no longer follows from the Tilgungssatz.
    connect(formular_, &Eingabeformular::RueckzahlungGetippt, panel_,
            &Finanzierungspanel::LeereTilgungssatz);
    connect(formular_, &Eingabeformular::WertstellungGewaehlt, this, [this] {
        const vantor::Eingaben& e = dokument_->GewaehltesDarlehen();
        effektivzinsJetzt_ = vantor::Effektivzins(e.nominalzins, e.wertstellung);
        ZeigeErgebnisse();
    });
    connect(formular_, &Eingabeformular::BerechnenGewuenscht, this, &DVantor::BerechneAusFeld);
    connect(panel_, &Finanzierungspanel::BerechnenGewuenscht, this, &DVantor::BerechneAusFeld);
    connect(panel_, &Finanzierungspanel::RateAusTilgungssatz, this, [this] {
        const auto satz = panel_->Tilgungssatz();
        if (!satz) {
            MeldeFehler(QStringLiteral("Bitte zuerst „Tilgungssatz [%]“ ausfüllen."));
            return;
        }
        SetzeRate(vantor::RateAusTilgungssatz(dokument_->GewaehltesDarlehen(), *satz));
    });
    connect(panel_, &Finanzierungspanel::RateFuerLaufzeit, this, [this] {
        const auto laufzeit = panel_->Laufzeit();
        if (!laufzeit) {
            MeldeFehler(QStringLiteral("Bitte zuerst „Laufzeit [Jahre]“ ausfüllen."));
        } else if (UebertrageFormular(true)) {
            SetzeRate(vantor::RateFuerLaufzeit(dokument_->GewaehltesDarlehen(), *laufzeit));
        }
    });
    connect(panel_, &Finanzierungspanel::JahresuebersichtGeaendert, this,
            &DVantor::WechsleTabellenart);
    connect(&panel_->Darlehen(), &FinanzierungspanelDarlehen::AnsichtGewaehlt, this,
            &DVantor::WaehleAnsicht);
    connect(darlehen_, &Darlehensverwaltung::GewaehltesGeaendert, this,
            &DVantor::ZeigeGewaehltesDarlehen);
    connect(dokument_, &Finanzierungsdokument::PlanGeaendert, this, &DVantor::ZeigePlan);
    connect(dokument_, &Finanzierungsdokument::EingabenGeaendert, this, &DVantor::ZeigeErgebnisse);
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
    ZeigeGewaehltesDarlehen();
    if (Darlehenszahl() > 1) {
        SetzeFinanzierungOffen(true);  // the panel names the loan the form edits
    }
}

DVantor::Eingegebenes DVantor::Eingegeben() const {
    // The name is kept from the loan the form edits; the panel adds the rest.
    vantor::Eingaben eingaben;
    eingaben.bezeichnung = dokument_->GewaehltesDarlehen().bezeichnung;
    Eingegebenes gelesen = formular_->Lies(std::move(eingaben));
    return gelesen ? panel_->Ergaenze(std::move(*gelesen)) : gelesen;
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

bool DVantor::UebertrageFormular(bool melden) {
    // Entries that cannot be read yet (a field out of its range while it is
    // typed in) stay in the fields: the document keeps the last readable
    // ones until the entries are asked for and a box says what is wrong.
    Eingegebenes eingegeben = Eingegeben();
    if (!eingegeben) {
        if (melden) {
            MeldeFehler(eingegeben.Grund());
        }
        return false;
    }
    dokument_->AendereGewaehltes(std::move(*eingegeben));
    return true;
}

bool DVantor::WaehleDarlehen(std::size_t stelle) {
    return darlehen_->Waehle(stelle);
}

void DVantor::ZeigeGewaehltesDarlehen() {
    const vantor::Eingaben& e = dokument_->GewaehltesDarlehen();
    formular_->Zeige(e);
    panel_->Darlehen().ZeigeDarlehen(darlehen_->Namen(), static_cast<int>(GewaehltesDarlehen()));
    panel_->Darlehen().SetzeAnsicht(static_cast<int>(dokument_->Ansicht()));
    panel_->SetzeEingaben(e);
    Btn_Finanzierung->setEnabled(Darlehenszahl() == 1);
    ZeigeErgebnisse();
}

void DVantor::Berechne() {
    if (!UebertrageFormular(true)) {
        return;
    }
    // A rate from a kept Tilgungssatz or Laufzeit follows the amount.
    if (const vantor::Eingaben& e = dokument_->GewaehltesDarlehen();
        e.tilgungssatz || e.laufzeitJahre) {
        formular_->Zeige(e);
    }
    const Finanzierungsdokument::Rueckmeldung rueckmeldung = dokument_->Berechne();
    using Art = Finanzierungsdokument::Rueckmeldung::Art;
    if (rueckmeldung.art == Art::Fehler) {
        MeldeFehler(rueckmeldung.text);
        return;
    }
    if (rueckmeldung.art == Art::Warnung) {
        // A refused plan leaves the old one on show, but the rate follows
        // the inputs at once (a new plan has shown its own already).
        const vantor::Eingaben& e = dokument_->GewaehltesDarlehen();
        effektivzinsJetzt_ = vantor::Effektivzins(e.nominalzins, e.wertstellung);
        ZeigeErgebnisse();
        QMessageBox warnung(QMessageBox::Warning, QStringLiteral("Warnung"), rueckmeldung.text,
                            QMessageBox::Ok, this);
        if (rueckmeldung.mindestrate > 0) {
            warnung.setInformativeText(
                QStringLiteral("Die kleinste mögliche monatliche Rückzahlung ist %1 €.")
                    .arg(AlsQString(vantor::BetragAlsText(rueckmeldung.mindestrate, region_))));
        }
        warnung.exec();
    }
}

void DVantor::BerechneAusFeld() {
    if (UebertrageFormular(true)) {
        Btn_Berechne->click();
    }
}

void DVantor::ZeigePlan() {
    effektivzinsJetzt_.reset();
    PasseTabellenbreiteAn();
    tabelle_->ZeigeAnfang();
    panel_->Darlehen().SetzeAnsicht(static_cast<int>(dokument_->Ansicht()));
    ZeigeErgebnisse();
}

void DVantor::ZeigeErgebnisse() {
    ::ZeigeErgebnisse(*dokument_, effektivzinsJetzt_, *infobox_, *panel_, *gesamtanzeige_, region_);
    const bool veraltet = dokument_->Veraltet();
    const QString luecke =
        dokument_->Stand() != nullptr
            ? AlsQString(vantor::Finanzierungsluecke(dokument_->Stand()->vorhaben, region_))
            : QString();
    luecke_->setText(luecke);
    luecke_->setVisible(!luecke.isEmpty());
    luecke_->setEnabled(!veraltet);
    tabelle_->ZeigeVeraltet(veraltet);
    const bool grafik = !veraltet && Zeilen().Count() > 0;
    Btn_Grafik->setEnabled(grafik);
    Btn_Verlauf->setEnabled(grafik);
    menue_->SetzeGrafikMoeglich(grafik);
}

bool DVantor::FrageVorAusgabe() {
    if (!dokument_->Veraltet()) {
        return true;
    }
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Vantor"),
                      QStringLiteral("Die Eingaben wurden nach der letzten Berechnung geändert. "
                                     "Soll der Plan zuerst neu berechnet werden?"),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    frage.button(QMessageBox::Yes)->setText(QStringLiteral("Berechnen"));
    frage.button(QMessageBox::No)->setText(QStringLiteral("Bisherigen Plan verwenden"));
    frage.setDefaultButton(QMessageBox::Yes);
    const int antwort = frage.exec();
    if (antwort == QMessageBox::Yes) {
        Berechne();
        return !dokument_->Veraltet();
    }
    return antwort == QMessageBox::No;
}

void DVantor::SetzeRate(std::optional<vantor::Betrag> rate) {
    if (!rate) {
        vantor::Tilgungsplan abgelehnt;
        abgelehnt.ablehnung = vantor::Ablehnung::LaufzeitUnerreichbar;
        abgelehnt.laufzeitJahre = panel_->Laufzeit().value_or(0);
        QMessageBox warnung(QMessageBox::Warning, QStringLiteral("Warnung"),
                            AlsQString(vantor::Meldung(abgelehnt)), QMessageBox::Ok, this);
        warnung.exec();
        return;
    }
    formular_->SetzeRueckzahlung(vantor::BetragAlsEuro(*rate));
}

void DVantor::WaehleAnsicht(int ansicht) {
    dokument_->ZeigeAnsicht(static_cast<std::size_t>(std::max(ansicht, 0)));
    panel_->Darlehen().SetzeAnsicht(static_cast<int>(dokument_->Ansicht()));
}

vantor::Ansicht DVantor::Tabellenart() const {
    return panel_->isVisible() && panel_->Jahresuebersicht() ? vantor::Ansicht::Jahre
                                                             : vantor::Ansicht::Monate;
}

void DVantor::WechsleTabellenart() {
    tabelle_->SetzeArt(Tabellenart());
    PasseTabellenbreiteAn();
}

void DVantor::ZeigeFinanzierung(bool offen) {
    if (!offen && Darlehenszahl() > 1) {
        // The panel names the loan the form edits: with several it stays open.
        Btn_Finanzierung->setChecked(true);
        menue_->ZeigeFinanzierung(true);
        return;
    }
    panel_->setVisible(offen);
    SetzeBreite(kFensterBreite);
    menue_->ZeigeFinanzierung(offen);
    WechsleTabellenart();
}

bool DVantor::FinanzierungOffen() const {
    return Btn_Finanzierung->isChecked();
}

void DVantor::SetzeFinanzierungOffen(bool offen) {
    Btn_Finanzierung->setChecked(offen);
}

void DVantor::PasseTabellenbreiteAn() {
    // The table and the window widen until every column shows: the seed's
    // six monthly columns fit the table as it always was, unless an amount
    // reaches a hundred million euros. The window grows no wider than the
    // screen; what is left scrolls sideways with the month held in view.
    const int noetig = tabelle_->PasseSpaltenAn();
    int zugabe = std::max(0, noetig - kTabellenbreite);
    if (const QScreen* bildschirm = screen(); bildschirm != nullptr && menue_ != nullptr) {
        const int grundbreite =
            kFensterBreite + (FinanzierungOffen() ? Finanzierungspanel::kBreite + 8 : 0);
        const int rahmen = std::max(0, frameGeometry().width() - width());
        const int platz = bildschirm->availableGeometry().width() - rahmen - grundbreite;
        if (platz > 0) {
            zugabe = std::min(zugabe, platz);
        }
    }
    if (zugabe == tabellenzugabe_ && menue_ != nullptr) {
        return;
    }
    tabellenzugabe_ = zugabe;
    const int breite = kTabellenbreite + zugabe;
    Grd_Rueckzahlungsplan->resize(breite, Grd_Rueckzahlungsplan->height());
    // "Grafik anzeigen" and "Verlauf" share the width below the table.
    constexpr int kLuecke = 6;
    const int links = (breite - kLuecke) / 2;
    Btn_Grafik->setGeometry(256, 648, links, 25);
    Btn_Verlauf->setGeometry(256 + links + kLuecke, 648, breite - links - kLuecke, 25);
    if (menue_ != nullptr) {
        SetzeBreite(kFensterBreite);
    }
}

void DVantor::SetzeBreite(int breite) {
    // A table widened for its columns pushes the panel to the right.
    breite += tabellenzugabe_ + (FinanzierungOffen() ? Finanzierungspanel::kBreite + 8 : 0);
    panel_->move(kFensterBreite + tabellenzugabe_, panel_->y());
    const int menuehoehe = menue_->sizeHint().height();
    menue_->setGeometry(0, 0, breite, menuehoehe);
    inhalt_->setGeometry(0, menuehoehe, breite, kFensterHoehe);
    const int rahmen = frameGeometry().width() - width();
    setFixedSize(breite, menuehoehe + kFensterHoehe);
    // A window that grew past the screen's right edge moves left, so that
    // the panel and the last columns are not out of reach.
    const QScreen* bildschirm = screen();
    if (isVisible() && bildschirm != nullptr) {
        const QRect frei = bildschirm->availableGeometry();
        const int ueberstand = frameGeometry().x() + breite + rahmen - 1 - frei.right();
        if (ueberstand > 0) {
            move(std::max(frei.left(), pos().x() - ueberstand), pos().y());
        }
    }
}

void DVantor::SetzeFensterposition(QPoint ort) {
    zentriert_ = true;
    move(ort);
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

void DVantor::closeEvent(QCloseEvent* event) {
    if (szenario_->DarfVerwerfen()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void DVantor::MeldeFehler(const QString& text) {
    QMessageBox fehler(QMessageBox::Critical, QStringLiteral("Fehler"), text, QMessageBox::Ok,
                       this);
    fehler.exec();
}

void DVantor::ZeigeVerlauf() {
    if (Zeilen().Count() == 0) {
        return;
    }
    Nachgeladen::ZeigeVerlauf(GezeigterVerlauf(*dokument_), region_,
                              QFileInfo(szenario_->Pfad()).completeBaseName(), this);
}

void DVantor::ZeigeVergleich() {
    if (!vergleich_) {
        // Every loan of the financing as it is when the offer is added, named by its file.
        auto aktuelles = [this]() -> Vergleichsangebot {
            EingegebeneDarlehen eingegeben = Finanzierung();
            if (!eingegeben) {
                return Vergleichsangebot::Abgelehnt(eingegeben.Grund());
            }
            const QString name = szenario_->Pfad().isEmpty() ? QStringLiteral("Aktuelle Eingaben")
                                                             : Angebotsname(szenario_->Pfad());
            return vantor::Angebot{name.toStdString(), std::move(*eingegeben)};
        };
        vergleich_ = Nachgeladen::Vergleichsfenster(aktuelles, region_, this);
        if (!vergleich_) {
            return;
        }
        vergleich_->setAttribute(Qt::WA_DeleteOnClose);
    }
    vergleich_->show();
    vergleich_->raise();
    vergleich_->activateWindow();
}

void DVantor::ZeigeVorhaben() {
    // The dialog works with the loans as the form holds them now.
    if (!UebertrageFormular(true)) {
        return;
    }
    DVorhaben dialog(*dokument_, region_, this);
    if (dialog.exec() == QDialog::Accepted && dokument_->Veraltet()) {
        Berechne();
        if (luecke_->isVisible() || !luecke_->text().isEmpty()) {
            SetzeFinanzierungOffen(true);  // where the Finanzierungslücke is shown
        }
    }
}

void DVantor::Neu() {
    if (szenario_->DarfVerwerfen()) {
        SetzeEingaben(Startwerte());
        dokument_->SetzeVorhaben({});
        szenario_->Uebernimm(QString());
    }
}

void DVantor::Oeffne(const QString& pfad) {
    if (!szenario_->DarfVerwerfen()) {
        return;
    }
    const QString datei = !pfad.isEmpty()
                              ? pfad
                              : WaehleQuelle(this, QStringLiteral("Öffnen"), szenario_->Ordner(),
                                             QStringLiteral("Vantor-Szenarien (*.vantor)"));
    if (!datei.isEmpty()) {
        OeffneSzenario(datei);
    }
}

void DVantor::OeffneSzenario(const QString& pfad) {
    auto inhalt = szenario_->Lies(pfad, Startwerte());
    if (!inhalt) {
        return;
    }
    std::vector<vantor::Eingaben>& darlehen = inhalt->darlehen;
    // The panel shows the inputs the form has no place for.
    const bool panel =
        std::any_of(darlehen.begin(), darlehen.end(), BrauchtPanel) || !inhalt->vorhaben.Leer();
    SetzeFinanzierung(std::move(darlehen));
    dokument_->SetzeVorhaben(std::move(inhalt->vorhaben));
    if (panel) {
        SetzeFinanzierungOffen(true);
    }
    szenario_->Uebernimm(pfad);
    Berechne();
}
