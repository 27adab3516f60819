#pragma once

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <vector>

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Tilgungsplan.h"
#include "ui/diagrammlader/Diagrammmodul.h"
#include "ui/dokument/Finanzierungsdokument.h"
#include "ui/hauptfenster/Fensterbreite.h"
#include "ui/hauptfenster/Formularbindung.h"

class QPushButton;
class QTableView;
class QToolButton;
class Darlehensverwaltung;
class QDialog;
class Eingabeformular;
class Finanzierungspanel;
class Gesamtergebnisanzeige;
class Hauptmenue;
class Infobox;
class Plantabelle;
class Szenarioverwaltung;
class Tabellenaktionen;

// The main window: a frame that composes the form, the info box, the
// schedule table and the financing panel around the document, which holds
// the inputs and calculates. Views read the document; the form writes into it.
class DVantor : public QWidget {
    Q_OBJECT
  public:
    // heute: the month and year the plan starts in until the user chooses
    // another. region: the month names and separators of the table's texts.
    DVantor(QDate heute, vantor::Regionaleinstellungen region, QWidget* parent = nullptr);
    ~DVantor() override;

    QTableView* Tabelle() const { return Grd_Rueckzahlungsplan; }
    // The plan on show and its rows; the rows are empty after a refused plan.
    const vantor::Tilgungsplan& Plan() const { return dokument_->Plan(); }
    const vantor::TZeilenliste& Zeilen() const { return dokument_->Zeilen(); }
    const vantor::Regionaleinstellungen& Region() const { return region_; }
    // The inputs of the loan on show; none before the first plan and for the whole.
    const vantor::Eingaben* EingabenDesPlans() const { return dokument_->EingabenDesPlans(); }
    const Finanzierungsdokument& Dokument() const { return *dokument_; }

    // What the user entered for the loan the form edits, the financing
    // panel's inputs with it whether the panel is open or not, or why the
    // entries cannot be used.
    using Eingegebenes = Formularbindung::Eingegebenes;
    Eingegebenes Eingegeben() const { return bindung_->Eingegeben(); }
    // The inputs the window starts with, in the month it was opened in.
    const vantor::Eingaben& Startwerte() const { return dokument_->Startwerte(); }
    // Puts one loan's inputs into the window, with no plan on show.
    void SetzeEingaben(const vantor::Eingaben& eingaben) { SetzeFinanzierung({eingaben}); }
    // The financing's loans (1 … 8), the edited one with the form's values,
    // or why the entries cannot be used.
    using EingegebeneDarlehen = Formularbindung::EingegebeneDarlehen;
    EingegebeneDarlehen Finanzierung() const { return bindung_->Finanzierung(); }
    // Puts a financing into the window, its first loan into the form, with
    // no plan on show.
    void SetzeFinanzierung(std::vector<vantor::Eingaben> darlehen);
    void SetzeVorhaben(vantor::Vorhaben v) { dokument_->SetzeVorhaben(std::move(v)); }
    std::size_t GewaehltesDarlehen() const { return dokument_->Gewaehlt(); }
    std::size_t Darlehenszahl() const { return dokument_->Darlehen().size(); }
    // Keeps the form's values in the loan edited so far and shows the chosen
    // one; false, with a "Fehler" box, when the entries cannot be kept.
    bool WaehleDarlehen(std::size_t stelle);
    // Reads a scenario file and shows its plan; a refused file changes nothing.
    void OeffneSzenario(const QString& pfad);

    bool FinanzierungOffen() const;
    void SetzeFinanzierungOffen(bool offen);
    // Where the window is put when it is first shown, instead of the centre.
    void SetzeFensterposition(QPoint ort) { breite_->SetzePosition(ort); }

    Szenarioverwaltung& Szenario() const { return *szenario_; }

    static constexpr int kFensterBreite = Fensterbreite::kFensterBreite;
    static constexpr int kFensterHoehe = Fensterbreite::kFensterHoehe;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void ErzeugeSteuerelemente();
    void ErzeugeFinanzierung();
    void ErzeugeMenue();
    void Verbinde();

    void Berechne();
    void ZeigeGewaehltesDarlehen();
    // What is on show changed: a calculation, another view, a new financing.
    void ZeigePlan();
    // The figures and their grey: every one belongs to the view on show.
    void ZeigeErgebnisse();
    // Asked before the plan leaves the window while it is out of date.
    bool FrageVorAusgabe();
    void WechsleTabellenart();
    void ZeigeFinanzierung(bool offen);
    // The offer of the inputs held, for the comparison.
    Vergleichsangebot AktuellesAngebot() const;
    void Neu();
    void Oeffne(const QString& pfad = {});

    vantor::Regionaleinstellungen region_;
    Finanzierungsdokument* dokument_ = nullptr;
    // The crediting chosen since the last calculation gives the rate at once.
    std::optional<double> effektivzinsJetzt_;
    QWidget* inhalt_ = nullptr;  // everything below the menu bar
    Fensterbreite* breite_ = nullptr;
    Formularbindung* bindung_ = nullptr;
    Eingabeformular* formular_ = nullptr;
    Infobox* infobox_ = nullptr;
    Finanzierungspanel* panel_ = nullptr;
    Gesamtergebnisanzeige* gesamtanzeige_ = nullptr;
    Darlehensverwaltung* darlehen_ = nullptr;
    Plantabelle* tabelle_ = nullptr;
    Tabellenaktionen* aktionen_ = nullptr;
    Hauptmenue* menue_ = nullptr;
    Szenarioverwaltung* szenario_ = nullptr;
    QPointer<QDialog> vergleich_;  // open beside the window, or none
    QPushButton* Btn_Berechne = nullptr;
    QTableView* Grd_Rueckzahlungsplan = nullptr;
    QPushButton* Btn_Grafik = nullptr;
    QPushButton* Btn_Verlauf = nullptr;
    QToolButton* Btn_Finanzierung = nullptr;
};
