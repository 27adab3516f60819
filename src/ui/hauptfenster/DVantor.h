#pragma once

#include <QDate>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "Datentypen.h"
#include "rechnung/Ausgang.h"
#include "rechnung/Gesamtplan.h"
#include "rechnung/PAngV.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Tabellenansicht.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Verlauf.h"
#include "ui/dokument/Finanzierungsdokument.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class NumerischesFeld;
class PlanModell;
class QToolButton;
class Finanzierungspanel;
class Gesamtergebnisanzeige;
class Hauptmenue;
class Szenarioverwaltung;
class Tabellenaktionen;
class Verweis;
class QDialog;

// The main window: the menu bar; below it the loan's values on the left,
// "Berechne", the info box, and the schedule table on the right.
class DVantor : public QWidget {
    Q_OBJECT
  public:
    // heute: the month and year the plan starts in until the user chooses
    // another. region: the month names and separators of the table's texts.
    DVantor(QDate heute, vantor::Regionaleinstellungen region, QWidget* parent = nullptr);
    ~DVantor() override;

    // The table and the plan it shows, for commands that work on the table.
    QTableView* Tabelle() const { return Grd_Rueckzahlungsplan; }
    const vantor::Tilgungsplan& Plan() const { return dokument_->Plan(); }
    // The rows of the last successful plan; empty after a refused one.
    const vantor::TZeilenliste& Zeilen() const { return dokument_->Zeilen(); }
    // The names and separators the window's texts are made with.
    const vantor::Regionaleinstellungen& Region() const { return region_; }
    // The inputs of the plan the table shows; empty before the first plan.
    const std::optional<vantor::Eingaben>& EingabenDesPlans() const {
        return dokument_->EingabenDesPlans();
    }
    // The financing the window edits, with its file and its plan.
    const Finanzierungsdokument& Dokument() const { return *dokument_; }

    // What the user entered, the financing panel's inputs with it whether
    // the panel is open or not, or why the entries cannot be used.
    using Eingegebenes = vantor::Ausgang<vantor::Eingaben, QString>;
    Eingegebenes Eingegeben() const;
    // The inputs the window starts with, in the month it was opened in.
    vantor::Eingaben Startwerte() const;
    // Puts inputs into the fields, the financing panel's included, and
    // clears the plan, as at the start: the plan shown always belongs to the
    // inputs shown.
    void SetzeEingaben(const vantor::Eingaben& eingaben);
    // The financing's loans (1 … 8), the chosen one with the form's values,
    // or why the entries cannot be used.
    using EingegebeneDarlehen = vantor::Ausgang<std::vector<vantor::Eingaben>, QString>;
    EingegebeneDarlehen Finanzierung() const;
    // Puts a financing into the window, its first loan into the fields, and
    // clears the plan as SetzeEingaben does.
    void SetzeFinanzierung(std::vector<vantor::Eingaben> darlehen);
    // The loan the form and the panel edit, by its place.
    std::size_t GewaehltesDarlehen() const { return dokument_->Gewaehlt(); }
    std::size_t Darlehenszahl() const { return dokument_->Darlehen().size(); }
    // Keeps the form's values in the loan edited so far and puts the chosen
    // one's into the fields; false, with a "Fehler" box, when the entries
    // cannot be kept.
    bool WaehleDarlehen(std::size_t stelle);
    // Reads a scenario file into the fields, opens the financing panel when
    // it has financing inputs, and shows its plan; a refused file changes
    // nothing.
    void OeffneSzenario(const QString& pfad);

    bool FinanzierungOffen() const;
    void SetzeFinanzierungOffen(bool offen);
    // Where the window is put when it is first shown, instead of the centre.
    void SetzeFensterposition(QPoint ort);

    Szenarioverwaltung& Szenario() const { return *szenario_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private slots:
    void Neu();
    void Oeffne();
    void OeffneZuletztGeoeffnetes(const QString& pfad);
    void ZeigeUeberVantor();
    void Berechne();
    void ZeigeGrafik();
    void ZeigeVerlauf();
    void ZeigeVergleich();
    void AktualisiereEffektivzins();
    void OeffneDownloadseite();
    void OeffneStartseite();
    void ZeigeFinanzierung(bool offen);
    void SetzeRateAusTilgungssatz();
    void SetzeRateFuerLaufzeit();
    void WechsleAnsicht();

  private:
    void ErzeugeSteuerelemente();
    void ErzeugeEingaben();
    void ErzeugeInfoBox();
    void ErzeugeCopyright();
    void ErzeugeTabelle();
    void ErzeugeFinanzierung();
    void ErzeugeMenue();
    void ErzeugeAktualitaet();
    // An input changed after a calculation: the results on show no longer
    // match the inputs until "Berechne".
    void MarkiereVeraltet();
    void ZeigeVeraltet(bool veraltet);
    // Before the plan leaves the window: asks whether to calculate first
    // when it is out of date. False: the user cancelled, or the new
    // calculation was refused.
    bool FrageVorAusgabe();
    void BerechneAusFeld();
    void SetzeBreite(int breite);
    void VerwerfePlan();
    void SetzeGrafikMoeglich(bool moeglich);
    void MeldeFehler(const QString& text);
    vantor::Ansicht GezeigteAnsicht() const;
    void LegeTabulatorfolgeFest();
    void SetzeStartwerte();

    vantor::Eingaben LeseEingaben() const;
    // Fills the form and the panel with one loan's inputs.
    void ZeigeDarlehen(const vantor::Eingaben& eingaben);
    void BerechneGesamt();
    // The loans' names, for the loan list and the view.
    QStringList Darlehensnamen() const;
    void VerbindeDarlehen();
    void WaehleDarlehenAusListe(int stelle);
    void FuegeDarlehenHinzu();
    void EntferneDarlehen();
    void BenenneDarlehen(const QString& bezeichnung);
    // 0: the whole financing, n: its n-th loan.
    void ZeigeAnsicht(int ansicht);
    // Whether the table shows the whole of several loans.
    bool ZeigtGesamt() const { return dokument_->ZeigtGesamt(); }
    // Puts the document's plan on show, the change running inside the
    // table's reset; then the results.
    template <typename Aenderung>
    void ZeigePlan(Aenderung&& aenderung);
    // Writes the form's values into the document when they can be read.
    void UebertrageFormular();
    // The whole's burden phases and debts at each Zinsbindung's end below
    // the info box; hidden unless the whole is on show.
    void ZeigeGesamtergebnisse();
    // The Verlauf of the plan on show: the whole's stacks one series per loan.
    vantor::Verlauf GezeigterVerlauf() const;
    void PasseSpaltenbreitenAn();
    void PasseTabellenbreiteAn();
    void OrdneKnoepfeAn();
    QString BreitesterMonat() const;

    QDate heute_;
    vantor::Regionaleinstellungen region_;
    // The loans, the file and the plan. The chosen loan's entries live in
    // the fields and go into the document whenever they change.
    Finanzierungsdokument* dokument_ = nullptr;
    Tabellenaktionen* aktionen_ = nullptr;
    PlanModell* modell_ = nullptr;
    bool zentriert_ = false;
    int tabellenzugabe_ = 0;  // pixels the table is wider than the seed's
    QLabel* Lbl_Veraltet = nullptr;
    QWidget* inhalt_ = nullptr;  // everything below the menu bar
    Hauptmenue* menue_ = nullptr;
    Szenarioverwaltung* szenario_ = nullptr;

    QGroupBox* GB_Gebrauchsanweisung = nullptr;
    QLabel* Lbl_Gebrauchsanweisung1 = nullptr;
    QLabel* Lbl_Gebrauchsanweisung2 = nullptr;
    Verweis* Lbl_OnlineInformationen = nullptr;
    QLabel* Lbl_Vantorsumme = nullptr;
    NumerischesFeld* Edt_Vantorsumme = nullptr;
    QLabel* Lbl_Nominalzins = nullptr;
    NumerischesFeld* Edt_Nominalzins = nullptr;
    QGroupBox* RG_WertstellungZins = nullptr;
    QButtonGroup* wertstellung_ = nullptr;
    QLabel* Lbl_Rueckzahlung = nullptr;
    NumerischesFeld* Edt_Rueckzahlung = nullptr;
    QGroupBox* RG_Rueckzahlungstag = nullptr;
    QButtonGroup* rueckzahlungstag_ = nullptr;
    QGroupBox* GB_Rueckzahlungsbeginn = nullptr;
    QComboBox* CB_AnfangsMonat = nullptr;
    NumerischesFeld* Edt_AnfangsJahr = nullptr;
    QPushButton* Btn_Berechne = nullptr;
    QGroupBox* GB_Info = nullptr;
    NumerischesFeld* Edt_Effektivzins = nullptr;
    NumerischesFeld* Edt_AnfangstilgungPromille = nullptr;
    NumerischesFeld* Edt_AnfangstilgungBetrag = nullptr;
    QLineEdit* Edt_Dauer = nullptr;
    NumerischesFeld* Edt_Rueckzahlungssumme = nullptr;
    NumerischesFeld* Edt_Zinssumme = nullptr;
    QGroupBox* GB_Copyright = nullptr;
    Verweis* Lbl_WWW = nullptr;
    QTableView* Grd_Rueckzahlungsplan = nullptr;
    QPushButton* Btn_Grafik = nullptr;
    QPushButton* Btn_Verlauf = nullptr;
    QToolButton* Btn_Finanzierung = nullptr;
    Finanzierungspanel* panel_ = nullptr;
    Gesamtergebnisanzeige* gesamtanzeige_ = nullptr;
    QPointer<QDialog> vergleich_;  // open beside the window, or none

  public:
    // The area below the menu bar, without the financing panel.
    static constexpr int kFensterBreite = 737;
    static constexpr int kFensterHoehe = 681;
    static constexpr int kTabellenbreite = 473;
};
