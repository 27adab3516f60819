#pragma once

#include <QWidget>
#include <optional>

#include "Datentypen.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Tabellenansicht.h"
#include "rechnung/Tilgungsplan.h"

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
class Tabellenaktionen;
class Verweis;

// The main window: the loan's values on the left, "Berechne", the info box,
// and the schedule table on the right.
class TWnd_Vantor : public QWidget {
    Q_OBJECT
  public:
    explicit TWnd_Vantor(QWidget* parent = nullptr);
    ~TWnd_Vantor() override;

    // The table and the plan it shows, for commands that work on the table.
    QTableView* Tabelle() const { return Grd_Rueckzahlungsplan; }
    const vantor::Tilgungsplan& Plan() const { return Plan_; }
    // The rows of the last successful plan; empty after a refused one.
    const vantor::TZeilenliste& Zeilen() const { return ZeilenGueltig_ ? Plan_.zeilen : Leer_; }
    // The names and separators the window's texts are made with.
    const vantor::Regionaleinstellungen& Region() const { return Region_; }
    // The inputs of the plan the table shows; empty before the first plan.
    const std::optional<vantor::Eingaben>& EingabenDesPlans() const { return EingabenDesPlans_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private slots:
    void Btn_BerechneClick();
    void Btn_GrafikClick();
    void ZeigeFinanzierung(bool offen);
    void SetzeRateAusTilgungssatz();
    void SetzeRateFuerLaufzeit();
    void WechsleAnsicht();
    void RG_WertstellungZinsClick();
    void Lbl_OnlineInformationenClick();
    void Lbl_WWWClick();

  private:
    void ErzeugeSteuerelemente();
    void ErzeugeEingaben();
    void ErzeugeInfoBox();
    void ErzeugeCopyright();
    void ErzeugeTabelle();
    void ErzeugeFinanzierung();
    void MeldeFehler(const QString& text);
    vantor::Ansicht GezeigteAnsicht() const;
    void LegeTabulatorfolgeFest();
    void FormCreate();

    vantor::Eingaben LeseEingaben() const;
    void AktualisiereEffektivzins();
    void ZeigePlan(const vantor::Eingaben& eingaben);
    void PasseSpaltenbreitenAn();
    QString BreitesterMonat() const;

    vantor::Regionaleinstellungen Region_;
    vantor::TZeilenliste Leer_;
    bool ZeilenGueltig_ = false;
    vantor::Tilgungsplan Plan_;      // the plan the table shows
    vantor::Tilgungsplan Rechnung_;  // the next plan, until it is accepted
    std::optional<vantor::Eingaben> EingabenDesPlans_;
    Tabellenaktionen* Aktionen_ = nullptr;
    PlanModell* Modell_ = nullptr;
    bool zentriert_ = false;

    QGroupBox* GB_Gebrauchsanweisung = nullptr;
    QLabel* Lbl_Gebrauchsanweisung1 = nullptr;
    QLabel* Lbl_Gebrauchsanweisung2 = nullptr;
    Verweis* Lbl_OnlineInformationen = nullptr;
    QLabel* Lbl_Vantorsumme = nullptr;
    NumerischesFeld* Edt_Vantorsumme = nullptr;
    QLabel* Lbl_Nominalzins = nullptr;
    NumerischesFeld* Edt_Nominalzins = nullptr;
    QGroupBox* RG_WertstellungZins = nullptr;
    QButtonGroup* Wertstellung_ = nullptr;
    QLabel* Lbl_Rueckzahlung = nullptr;
    NumerischesFeld* Edt_Rueckzahlung = nullptr;
    QGroupBox* RG_Rueckzahlungstag = nullptr;
    QButtonGroup* Rueckzahlungstag_ = nullptr;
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
    QToolButton* Btn_Finanzierung = nullptr;
    Finanzierungspanel* Panel_ = nullptr;

  public:
    static constexpr int kFensterBreite = 737;
    static constexpr int kFensterHoehe = 681;
};
