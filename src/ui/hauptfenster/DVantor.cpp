/*
 * Builds the main window and routes its signals between the form, the panel, the menu and the
 * document. Inputs go from the form through bindung_ into the document, which calculates; its
 * PlanGeaendert and EingabenGeaendert signals lead back to ZeigePlan and ZeigeErgebnisse, which
 * refresh the views. Menu commands and dialogs that need current inputs call Uebertrage first and
 * stop when it refuses. The parts share raw pointers set during construction, so the order of the
 * Erzeuge calls matters.
 */
#include "ui/hauptfenster/DVantor.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "rechnung/Effektivzins.h"
#include "rechnung/Felder.h"
#include "ui/datei/Szenariodatei.h"
#include "ui/diagrammlader/Diagrammlader.h"
#include "ui/export/Bericht.h"
#include "ui/export/Tabellenaktionen.h"
#include "ui/hauptfenster/Bauphasenaufruf.h"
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
#include "ui/hauptfenster/Ratenknoepfe.h"
#include "ui/hauptfenster/Rueckfragen.h"
#include "ui/hauptfenster/Szenarioverwaltung.h"
#include "ui/hauptfenster/UeberVantor.h"
#include "ui/hauptfenster/Webseite.h"
#include "ui/hauptfenster/Zinsrisikoaufruf.h"

namespace {

using vantor::ui::platz::Platziere;

// Whether a loan has inputs the basic form does not show.
bool BrauchtPanel(const vantor::Eingaben& e) {
    using vantor::Abschnitt;
    // One used section out of the three is enough to need the panel.
    return vantor::NutztAbschnitt(e, Abschnitt::Finanzierung) ||
           vantor::NutztAbschnitt(e, Abschnitt::Kosten) ||
           vantor::NutztAbschnitt(e, Abschnitt::Darlehen);
}

}  // namespace

// CustomizeWindowHint leaves just the listed decorations: a title, a system menu and a close
// button, but none to minimise or maximise.
DVantor::DVantor(QDate heute, vantor::Regionaleinstellungen region, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      region_(std::move(region)) {
    setObjectName(QStringLiteral("Wnd_Vantor"));
    setWindowTitle(QStringLiteral("Vantor"));
    // The document comes first because the table, the binding and the menu's handlers are built
    // around it. Verbinde needs szenario_ from ErzeugeMenue, and SetzeEingaben comes last because
    // it refreshes views in all of them, the menu included.
    dokument_ = new Finanzierungsdokument(StartwerteIm(heute), this);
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
    // Both stay disabled until ZeigeErgebnisse finds a current plan with rows.
    for (QPushButton* knopf : {Btn_Grafik, Btn_Verlauf}) {
        knopf->setAutoDefault(true);
        knopf->setEnabled(false);
    }

    // Closed, the panel leaves the window as it always was: the toggle sits in
    // the free corner of the copyright box, reached by Alt+F and, after the
    // table and the chart buttons, by Tab.
    Btn_Finanzierung = Platziere(new QToolButton(copyright), "Btn_Finanzierung", {146, 78, 90, 22});
    Btn_Finanzierung->setText(QStringLiteral("&Finanzierung »"));
    Btn_Finanzierung->setCheckable(true);
    Btn_Finanzierung->setFocusPolicy(Qt::StrongFocus);
    Btn_Finanzierung->setAccessibleName(QStringLiteral("Finanzierung"));
    // Must follow the creation of formular_, which the binding takes, and precede the tab order,
    // which reads panel_ and gesamtanzeige_.
    ErzeugeFinanzierung();

    QList<QWidget*> folge = formular_->Tabulatorfolge();
    folge << Btn_Berechne << Grd_Rueckzahlungsplan << Btn_Grafik << Btn_Verlauf << Btn_Finanzierung
          << panel_->Tabulatorfolge() << gesamtanzeige_->Tabulatorziel();
    // Each call links one neighbouring pair, so the order of the list is the order in which Tab
    // moves; a widget added to the window needs its place in the list above.
    for (qsizetype i = 1; i < folge.size(); ++i) {
        QWidget::setTabOrder(folge[i - 1], folge[i]);
    }
}

void DVantor::ErzeugeFinanzierung() {
    // The panel begins at x = kFensterBreite and starts hidden; ZeigeFinanzierung shows it and
    // then lets breite_ adapt the window.
    panel_ = Platziere(new Finanzierungspanel(region_.langeMonatsnamen, inhalt_), "GB_Finanzierung",
                       {kFensterBreite, 8, Finanzierungspanel::kBreite, 665});
    panel_->hide();
    gesamtanzeige_ = ErzeugeGesamtanzeige(*panel_);
    bindung_ = new Formularbindung(*formular_, *panel_, *dokument_, this);
    // The callback lets the loan management have the form written into the document; a false
    // result means the entries were refused.
    darlehen_ = new Darlehensverwaltung(*dokument_, panel_->Darlehen(), *this,
                                        [this] { return bindung_->Uebertrage(true); });
}

void DVantor::ErzeugeMenue() {
    // The callback supplies the loans of the financing. The form is written into the document
    // first, so the values just typed are included; refused entries give nullopt instead of the
    // older loans.
    szenario_ = new Szenarioverwaltung(*this, *dokument_,
                                       [this]() -> std::optional<std::vector<vantor::Eingaben>> {
                                           if (!bindung_->Uebertrage(true)) {
                                               return std::nullopt;
                                           }
                                           return dokument_->Darlehen();
                                       });
    // Exports are named after the scenario they were made from; the report
    // ends with the "Verlauf" charts, laid out at the size they are printed.
    aktionen_->SetzeBildquelle([this](const vantor::Tilgungsplan&) {
        const QSize groesse = Berichtsbildgroesse();
        return Nachgeladen::Verlaufsbilder(GezeigterVerlauf(*dokument_), region_, groesse,
                                           kBerichtsbildPixelverhaeltnis, this);
    });
    // completeBaseName drops only the last suffix: "plan.alt.txt" becomes "plan.alt". The path is
    // read at the time of the call, so a later change of file is followed.
    aktionen_->SetzeNamensquelle(
        [this] { return QFileInfo(szenario_->Pfad()).completeBaseName(); });
    // Returning false from this check means the user does not want the outdated plan put out, or a
    // recalculation did not bring it up to date.
    aktionen_->SetzeVorpruefung([this] { return FrageVorAusgabe(); });

    menue_ = new Hauptmenue(*aktionen_, this);
    connect(menue_, &Hauptmenue::NeuGewaehlt, this, &DVantor::Neu);
    // The lambda supplies the default empty path, which a pointer to the member function could not
    // do.
    connect(menue_, &Hauptmenue::OeffnenGewaehlt, this, [this] { Oeffne(); });
    connect(menue_, &Hauptmenue::ZuletztGeoeffnetGewaehlt, this, &DVantor::Oeffne);
    connect(menue_, &Hauptmenue::SpeichernGewaehlt, szenario_, &Szenarioverwaltung::Speichere);
    connect(menue_, &Hauptmenue::SpeichernUnterGewaehlt, szenario_,
            &Szenarioverwaltung::SpeichereUnter);
    connect(menue_, &Hauptmenue::BeendenGewaehlt, this, &QWidget::close);
    // The menu does not open the panel itself: it sets the button, whose toggled signal runs
    // ZeigeFinanzierung, which sets the menu entry in turn. The circle ends there because
    // setChecked emits nothing when the state stays the same.
    connect(menue_, &Hauptmenue::FinanzierungGewaehlt, Btn_Finanzierung, &QToolButton::setChecked);
    connect(menue_, &Hauptmenue::GrafikGewaehlt, this,
            [this] { ZeigeGrafik(*dokument_, region_, this); });
    auto zeigeVerlauf = [this] {
        ZeigeVerlauf(*dokument_, region_, QFileInfo(szenario_->Pfad()).completeBaseName(), this);
    };
    connect(menue_, &Hauptmenue::VerlaufGewaehlt, this, zeigeVerlauf);
    connect(Btn_Verlauf, &QPushButton::clicked, this, zeigeVerlauf);
    VerbindeBauphase(*menue_, *bindung_, *dokument_, this, [this] { Berechne(); });
    connect(menue_, &Hauptmenue::VorhabenGewaehlt, this, [this] {
        if (bindung_->Uebertrage(true) && ZeigeVorhaben(*dokument_, region_, this)) {  // as typed
            Berechne();
            SetzeFinanzierungOffen(true);  // where the Finanzierungslücke is shown
        }
    });
    // The comma expression runs Berechne and yields true. The result therefore says that the
    // entries were accepted, not that the calculation produced a new plan.
    const auto rechne = [this] { return bindung_->Uebertrage(true) && (Berechne(), true); };
    BindeZinsrisiko(*menue_, *dokument_, region_, rechne, this);
    connect(menue_, &Hauptmenue::VergleichGewaehlt, this, [this] {
        ZeigeVergleich(
            vergleich_, [this] { return AktuellesAngebot(); }, region_, this);
    });
    connect(menue_, &Hauptmenue::OnlineInformationenGewaehlt, this,
            [] { QDesktopServices::openUrl(Downloadseite()); });
    connect(menue_, &Hauptmenue::UeberGewaehlt, this, [this] {
        UeberVantor ueber(this);
        ueber.exec();
    });
    connect(szenario_, &Szenarioverwaltung::ZuletztGeoeffnetGeaendert, menue_,
            &Hauptmenue::ZeigeZuletztGeoeffnet);
    // Created last because it takes the menu, the panel, the table and both chart buttons, which
    // must all exist by then.
    breite_ = new Fensterbreite({this, menue_, inhalt_, panel_, tabelle_, Btn_Grafik, Btn_Verlauf},
                                [this] { return FinanzierungOffen(); });
}

void DVantor::Verbinde() {
    connect(Btn_Berechne, &QPushButton::clicked, this, &DVantor::Berechne);
    connect(Btn_Grafik, &QPushButton::clicked, this,
            [this] { ZeigeGrafik(*dokument_, region_, this); });
    connect(Btn_Finanzierung, &QToolButton::toggled, this, &DVantor::ZeigeFinanzierung);
    // What the user does to an input marks the file modified.
    connect(formular_, &Eingabeformular::Geaendert, szenario_,
            &Szenarioverwaltung::MarkiereGeaendert);
    connect(panel_, &Finanzierungspanel::Geaendert, szenario_,
            &Szenarioverwaltung::MarkiereGeaendert);
    connect(darlehen_, &Darlehensverwaltung::Geaendert, szenario_,
            &Szenarioverwaltung::MarkiereGeaendert);
    // The rate is worked out from the nominal rate and the crediting alone, without a new plan. It
    // stays in effektivzinsJetzt_ until ZeigePlan clears it.
    connect(formular_, &Eingabeformular::WertstellungGewaehlt, this, [this] {
        const vantor::Eingaben& e = dokument_->GewaehltesDarlehen();
        effektivzinsJetzt_ = vantor::Effektivzins(e.nominalzins, e.wertstellung);
        ZeigeErgebnisse();
    });
    // Return in an entry field: its range has not been checked as leaving it would.
    auto berechneAusFeld = [this] {
        // Refused entries end here. Otherwise the click takes the same way as the mouse, through
        // Berechne, which transfers the form once more.
        if (bindung_->Uebertrage(true)) {
            Btn_Berechne->click();
        }
    };
    connect(formular_, &Eingabeformular::BerechnenGewuenscht, this, berechneAusFeld);
    connect(panel_, &Finanzierungspanel::BerechnenGewuenscht, this, berechneAusFeld);
    VerbindeRatenknoepfe(
        *panel_, *formular_, *dokument_, [this] { return bindung_->Uebertrage(true); }, this);
    connect(panel_, &Finanzierungspanel::JahresuebersichtGeaendert, this,
            &DVantor::WechsleTabellenart);
    // A negative index, such as -1 for no selection, becomes 0; cast directly to size_t it would
    // be a huge number. The panel is then set to the view the document reports, not to the one
    // requested.
    connect(&panel_->Darlehen(), &FinanzierungspanelDarlehen::AnsichtGewaehlt, this, [this](int a) {
        dokument_->ZeigeAnsicht(static_cast<std::size_t>(std::max(a, 0)));
        panel_->Darlehen().SetzeAnsicht(static_cast<int>(dokument_->Ansicht()));
    });
    connect(darlehen_, &Darlehensverwaltung::GewaehltesGeaendert, this,
            &DVantor::ZeigeGewaehltesDarlehen);
    connect(dokument_, &Finanzierungsdokument::PlanGeaendert, this, &DVantor::ZeigePlan);
    connect(dokument_, &Finanzierungsdokument::EingabenGeaendert, this, &DVantor::ZeigeErgebnisse);
}

// Several loans open the panel, but a single loan does not close it: a panel that is already open
// stays open.
void DVantor::SetzeFinanzierung(std::vector<vantor::Eingaben> darlehen) {
    dokument_->SetzeDarlehen(std::move(darlehen));
    ZeigeGewaehltesDarlehen();
    if (Darlehenszahl() > 1) {
        SetzeFinanzierungOffen(true);  // the panel names the loan the form edits
    }
}

bool DVantor::WaehleDarlehen(std::size_t stelle) {
    return darlehen_->Waehle(stelle);
}

void DVantor::ZeigeGewaehltesDarlehen() {
    // The loans' list first: the panel names the chosen loan from it.
    panel_->Darlehen().ZeigeDarlehen(darlehen_->Namen(), static_cast<int>(GewaehltesDarlehen()));
    panel_->Darlehen().SetzeAnsicht(static_cast<int>(dokument_->Ansicht()));
    bindung_->ZeigeGewaehltes();
    // With several loans the button cannot be clicked. The menu can still uncheck it in code,
    // which ZeigeFinanzierung catches.
    Btn_Finanzierung->setEnabled(Darlehenszahl() == 1);
    ZeigeErgebnisse();
}

// Writes the form into the document, calculates and reports problems. There is no branch for
// success: a new plan reaches the window through PlanGeaendert and ZeigePlan.
void DVantor::Berechne() {
    if (!bindung_->Uebertrage(true)) {
        return;
    }
    // A rate from a kept Tilgungssatz or Laufzeit follows the amount.
    if (const vantor::Eingaben& e = dokument_->GewaehltesDarlehen();
        e.tilgungssatz || e.laufzeitJahre) {
        formular_->Zeige(e);
    }
    const Finanzierungsdokument::Rueckmeldung rueckmeldung = dokument_->Berechne();
    using Art = Finanzierungsdokument::Rueckmeldung::Art;
    // An error ends here, before the effective rate is touched; only a warning updates it below.
    if (rueckmeldung.art == Art::Fehler) {
        MeldeFehler(this, rueckmeldung.text);
        return;
    }
    if (rueckmeldung.art == Art::Warnung) {
        // A refused plan leaves the old one on show, but the rate follows
        // the inputs at once (a new plan has shown its own already).
        const vantor::Eingaben& e = dokument_->GewaehltesDarlehen();
        effektivzinsJetzt_ = vantor::Effektivzins(e.nominalzins, e.wertstellung);
        ZeigeErgebnisse();
        Warne(this, rueckmeldung.text, MindestrateText(rueckmeldung.mindestrate, region_));
    }
}

// Runs whenever the plan on show changes. The interim rate must be cleared before ZeigeErgebnisse,
// which would otherwise pass it on in place of the plan's own.
void DVantor::ZeigePlan() {
    effektivzinsJetzt_.reset();
    breite_->PasseTabelleAn();
    tabelle_->ZeigeAnfang();
    panel_->Darlehen().SetzeAnsicht(static_cast<int>(dokument_->Ansicht()));
    ZeigeErgebnisse();
}

// The leading :: calls the free function of the same name; without it the member would hide that
// function and the call would not compile.
void DVantor::ZeigeErgebnisse() {
    ::ZeigeErgebnisse(*dokument_, effektivzinsJetzt_, *infobox_, *panel_, *gesamtanzeige_, region_);
    const bool veraltet = dokument_->Veraltet();
    tabelle_->ZeigeVeraltet(veraltet);
    // Both conditions count: an outdated plan still has rows but no longer fits the inputs, and a
    // refused plan can be current yet have none.
    const bool grafik = !veraltet && Zeilen().Count() > 0;
    Btn_Grafik->setEnabled(grafik);
    Btn_Verlauf->setEnabled(grafik);
    menue_->SetzeGrafikMoeglich(grafik);
}

// True lets the output go ahead. After a recalculation the document is asked again, because
// Berechne can end in an error or a refused transfer and leave the plan outdated. Any answer other
// than recalculating or keeping the old plan stops the output.
bool DVantor::FrageVorAusgabe() {
    if (!dokument_->Veraltet()) {
        return true;
    }
    const VorAusgabe antwort = ::FrageVorAusgabe(this);
    if (antwort == VorAusgabe::NeuBerechnen) {
        Berechne();
        return !dokument_->Veraltet();
    }
    return antwort == VorAusgabe::BisherigerPlan;
}

// The yearly table needs an open panel as well as its option, so closing the panel goes back to
// months. The width is adapted afterwards, when the table has its new kind.
void DVantor::WechsleTabellenart() {
    tabelle_->SetzeArt(panel_->isVisible() && panel_->Jahresuebersicht() ? vantor::Ansicht::Jahre
                                                                         : vantor::Ansicht::Monate);
    breite_->PasseTabelleAn();
}

void DVantor::ZeigeFinanzierung(bool offen) {
    // With two loans, unchecking the button arrives here with offen false. setChecked(true) emits
    // toggled again, and that nested call runs the part below with offen true. This outer call
    // then has to return, or it would hide the panel again.
    if (!offen && Darlehenszahl() > 1) {
        // The panel names the loan the form edits: with several it stays open.
        Btn_Finanzierung->setChecked(true);
        menue_->ZeigeFinanzierung(true);
        return;
    }
    // Visibility is set first because WechsleTabellenart reads it from the panel.
    panel_->setVisible(offen);
    breite_->PasseAn();
    menue_->ZeigeFinanzierung(offen);
    WechsleTabellenart();
}

bool DVantor::FinanzierungOffen() const {
    return Btn_Finanzierung->isChecked();
}

// Works through the button's toggled signal, so asking for the state it already has does nothing.
void DVantor::SetzeFinanzierungOffen(bool offen) {
    Btn_Finanzierung->setChecked(offen);
}

// Ignoring the event keeps the window open when the user does not let go of the scenario.
void DVantor::closeEvent(QCloseEvent* event) {
    if (szenario_->DarfVerwerfen()) {
        event->accept();
    } else {
        event->ignore();
    }
}

Vergleichsangebot DVantor::AktuellesAngebot() const {
    // Every loan as it is when added, named by its file, else as the user says.
    EingegebeneDarlehen eingegeben = Finanzierung();
    // The reason travels back in the returned value, so the caller decides how to show it.
    if (!eingegeben) {
        return Vergleichsangebot::Abgelehnt(eingegeben.Grund());
    }
    const QString name = szenario_->Pfad().isEmpty() ? QString() : Angebotsname(szenario_->Pfad());
    return vantor::Angebot{name.toStdString(), std::move(*eingegeben)};
}

// SetzeEingaben replaces only the loans, so the Vorhaben has to be emptied separately. Unlike
// OeffneSzenario, nothing is calculated afterwards.
void DVantor::Neu() {
    if (szenario_->DarfVerwerfen()) {
        SetzeEingaben(Startwerte());
        dokument_->SetzeVorhaben({});
        szenario_->Uebernimm(QString());
    }
}

void DVantor::Oeffne(const QString& pfad) {
    // An empty name means there is nothing to open, and the window keeps its content.
    if (const QString datei = szenario_->WaehleZumOeffnen(pfad); !datei.isEmpty()) {
        OeffneSzenario(datei);
    }
}

void DVantor::OeffneSzenario(const QString& pfad) {
    auto inhalt = szenario_->Lies(pfad, Startwerte());
    // Returns before the first setter, so the financing on show stays whole.
    if (!inhalt) {
        return;
    }
    std::vector<vantor::Eingaben>& darlehen = inhalt->darlehen;
    // The panel shows the inputs the form has no place for.
    const bool panel =
        std::any_of(darlehen.begin(), darlehen.end(), BrauchtPanel) || !inhalt->vorhaben.Leer();
    SetzeFinanzierung(std::move(darlehen));
    dokument_->SetzeVorhaben(std::move(inhalt->vorhaben));
    // Several loans have already opened the panel in SetzeFinanzierung; this covers a single loan
    // with additional inputs or a file with a Vorhaben.
    if (panel) {
        SetzeFinanzierungOffen(true);
    }
    szenario_->Uebernimm(pfad);
    // Comes last because it reads the form, which SetzeFinanzierung has just filled from the file.
    Berechne();
}
