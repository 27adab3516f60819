#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPagedPaintDevice>
#include <functional>
#include <optional>

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Tabellenansicht.h"
#include "rechnung/Tilgungsplan.h"

class QAction;
class QTableView;
class Finanzierungsdokument;

// What can be done with the schedule table besides reading it: copy cells,
// export the plan on show (one loan's or the whole financing's) as CSV or
// PDF, print it. The actions sit in the table's context menu and have
// keyboard shortcuts; they are enabled while the table shows a plan. The window's menu shows the
// same actions, so that each command has one state and one shortcut.
class Tabellenaktionen : public QObject {
    Q_OBJECT
  public:
    // The document's plan on show is what the table shows.
    Tabellenaktionen(QTableView& tabelle, const Finanzierungsdokument& dokument,
                     vantor::Regionaleinstellungen region);

    // Asked before the plan is copied, exported or printed; false stops it
    // (the plan no longer matches the inputs and the user chose not to go on).
    using Vorpruefung = std::function<bool()>;
    void SetzeVorpruefung(Vorpruefung pruefung) { vorpruefung_ = std::move(pruefung); }
    // The stem suggested for exported files, e.g. the scenario's file name;
    // empty for the default "Rückzahlungsplan".
    using Namensquelle = std::function<QString()>;
    void SetzeNamensquelle(Namensquelle quelle) { namensquelle_ = std::move(quelle); }

    // Charts of the plan that the PDF report and the print add at the end.
    using Bildquelle = std::function<QList<QImage>(const vantor::Tilgungsplan&)>;
    void SetzeBildquelle(Bildquelle quelle) { bildquelle_ = std::move(quelle); }

    // The view the table shows, which CSV takes too.
    void SetzeAnsicht(vantor::Ansicht ansicht) { ansicht_ = ansicht; }

    // Call whenever the table has been given a new plan.
    void AktualisiereZustand();

    void Kopiere();
    void SpeichereCsv();
    void SpeicherePdf();
    void Drucke();

    QAction* KopierAktion() const { return kopieren_; }
    QAction* CsvAktion() const { return csv_; }
    QAction* PdfAktion() const { return pdf_; }
    QAction* DruckAktion() const { return drucken_; }

  private:
    // Asks where to save and writes what `inhalt` makes of the plan on show.
    void Speichere(const QString& titel, const QString& dateiname, const QString& filter,
                   const std::function<QByteArray()>& inhalt);
    bool PlanDa() const;
    // The report of the plan on show, its charts included.
    QByteArray BerichtAlsPdfDaten() const;
    int SetzeBerichtAuf(QPagedPaintDevice& geraet) const;
    QAction* NeueAktion(const QString& text, const QKeySequence& taste, Qt::ShortcutContext bereich,
                        void (Tabellenaktionen::*ausfuehren)());

    bool DarfWeiter() const { return !vorpruefung_ || vorpruefung_(); }
    QString Dateiname(const QString& endung) const;

    QTableView& tabelle_;
    const Finanzierungsdokument& dokument_;
    Vorpruefung vorpruefung_;
    Namensquelle namensquelle_;
    Bildquelle bildquelle_;
    vantor::Regionaleinstellungen region_;
    vantor::Ansicht ansicht_ = vantor::Ansicht::Monate;
    QList<QAction*> aktionen_;
    QAction* kopieren_ = nullptr;
    QAction* csv_ = nullptr;
    QAction* pdf_ = nullptr;
    QAction* drucken_ = nullptr;
};
