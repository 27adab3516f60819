#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "rechnung/Ausgang.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Vergleich.h"
#include "ui/datei/Szenariodatei.h"

class Angebotsliste;
class NumerischesFeld;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;
class Vergleichseingaben;

// "Angebote vergleichen…": two to six offers side by side, each one a
// scenario file or the main window's inputs. The figures, the kritischer
// Anschlusszins and the Restschuld chart follow every change of the list,
// the horizon and the shared Anschlusszins at once; CSV and PDF take what
// is shown.
class DVergleich : public QDialog {
    Q_OBJECT
  public:
    // The main window's inputs as an offer, or why they cannot be one; an
    // empty name asks the user for one.
    using Aktuelles = vantor::Ausgang<vantor::Angebot, QString>;
    using Aktuellesquelle = std::function<Aktuelles()>;

    DVergleich(Aktuellesquelle quelle, vantor::Regionaleinstellungen region, QWidget* parent);

    // The comparison shown; none while fewer than two offers are listed or
    // the horizon cannot be read.
    const std::optional<vantor::Vergleich>& Ergebnis() const { return vergleich_; }

    void FuegeAktuellesHinzu();
    // Asks for one or more scenario files and adds every one that can be read.
    void FuegeDateiHinzu();
    void EntferneAngebot();

  protected:
    void showEvent(QShowEvent* ereignis) override;

  private:
    // The name of the window's inputs where no file names them; none when
    // the user cancelled.
    std::optional<QString> FrageNachNamen();
    void BenenneUm(int zeile, const QString& name);
    QStringList NamenAusser(int zeile) const;
    void ZeigeNamen();
    // Beside the main window, all of it on its screen.
    void Platziere();
    // Whether another offer fits; says why not when it does not.
    bool HatPlatz();
    bool NimmAuf(vantor::Angebot angebot, bool vergleichen = true);
    std::optional<vantor::Vergleichsvorgaben> Vorgaben();
    void Vergleiche();
    void ZeigeTabelle(const vantor::Vergleich& vergleich);
    void ZeigeHinweis(const QString& hinweis);
    void SpeichereCsv();
    void SpeicherePdf();

    Aktuellesquelle quelle_;
    vantor::Regionaleinstellungen region_;
    QString ordner_;  // where the last file was added from
    std::vector<vantor::Angebot> angebote_;
    vantor::Vergleichsvorgaben vorgaben_;
    std::optional<vantor::Vergleich> vergleich_;
    bool platziert_ = false;

    Angebotsliste* Lst_Angebote = nullptr;
    QPushButton* Btn_Aktuelle = nullptr;
    QPushButton* Btn_Dateien = nullptr;
    QPushButton* Btn_Entfernen = nullptr;
    QComboBox* CB_Horizont = nullptr;
    NumerischesFeld* Edt_Anschlusszins = nullptr;
    QLabel* Lbl_Hinweis = nullptr;
    QWidget* rollbereich_ = nullptr;  // scrolls the results on a low screen
    QWidget* ergebnisse_ = nullptr;
    QLabel* Lbl_Horizont = nullptr;
    QTableWidget* Tbl_Vergleich = nullptr;
    QLabel* Lbl_Saetze = nullptr;
    Vergleichseingaben* Tbl_Eingaben = nullptr;
    QChartView* Chv_Restschuld = nullptr;
    QPushButton* Btn_Csv = nullptr;
    QPushButton* Btn_Pdf = nullptr;
    QPushButton* Btn_Schliessen = nullptr;
};
