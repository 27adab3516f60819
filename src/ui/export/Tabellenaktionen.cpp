/*
 * Gives a schedule table its commands to copy, export as CSV or PDF and print. Each command first
 * checks that the document has a plan, then asks the Vorpruefung, and only then reads the plan
 * from the document, so it works on what is on show at that moment. Both exports run through
 * Speichere, and PDF and print build the same report for different targets. The actions do not
 * follow the document by themselves: AktualisiereZustand has to be called after each new plan.
 */
#include "ui/export/Tabellenaktionen.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QTableView>

#include "rechnung/CsvExport.h"
#include "ui/datei/Dateiwahl.h"
#include "ui/datei/SichereDatei.h"
#include "ui/dokument/Finanzierungsdokument.h"
#include "ui/export/Bericht.h"
#include "ui/export/Dokumentbericht.h"
#include "ui/export/Tabellentext.h"

namespace {

// A byte order mark lets spreadsheet programs recognise UTF-8 (the umlauts
// of the header) without asking.
constexpr char kBom[] = "\xEF\xBB\xBF";

}  // namespace

// The table is the parent and deletes this object with itself, which keeps tabelle_ valid. The
// document is only referred to and must live as long as the commands can be used.
Tabellenaktionen::Tabellenaktionen(QTableView& tabelle, const Finanzierungsdokument& dokument,
                                   vantor::Regionaleinstellungen region)
    : QObject(&tabelle), tabelle_(tabelle), dokument_(dokument), region_(std::move(region)) {
    // Copying stays with the table: in an entry field Ctrl+C copies the
    // field's text. Ctrl+S belongs to the scenario, so the exports take E.
    kopieren_ = NeueAktion(QStringLiteral("Kopieren"), QKeySequence::Copy,
                           Qt::WidgetWithChildrenShortcut, &Tabellenaktionen::Kopiere);
    csv_ = NeueAktion(QStringLiteral("Exportieren als CSV…"), QKeySequence(Qt::CTRL | Qt::Key_E),
                      Qt::WindowShortcut, &Tabellenaktionen::SpeichereCsv);
    pdf_ = NeueAktion(QStringLiteral("Exportieren als PDF…"),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), Qt::WindowShortcut,
                      &Tabellenaktionen::SpeicherePdf);
    drucken_ = NeueAktion(QStringLiteral("Drucken…"), QKeySequence::Print, Qt::WindowShortcut,
                          &Tabellenaktionen::Drucke);
    // With this policy Qt builds the context menu from the table's own actions, in the order in
    // which NeueAktion added them.
    tabelle_.setContextMenuPolicy(Qt::ActionsContextMenu);
    AktualisiereZustand();
}

// Adding the action to the table brings it into the context menu and gives its shortcut a widget
// to work from. Its place in aktionen_ lets AktualisiereZustand reach it, so new commands should
// be made here too.
QAction* Tabellenaktionen::NeueAktion(const QString& text, const QKeySequence& taste,
                                      Qt::ShortcutContext bereich,
                                      void (Tabellenaktionen::*ausfuehren)()) {
    auto* aktion = new QAction(text, this);
    aktion->setShortcut(taste);
    aktion->setShortcutContext(bereich);
    aktion->setShortcutVisibleInContextMenu(true);
    connect(aktion, &QAction::triggered, this, ausfuehren);
    tabelle_.addAction(aktion);
    aktionen_ << aktion;
    return aktion;
}

bool Tabellenaktionen::PlanDa() const {
    return dokument_.HatPlan();
}

void Tabellenaktionen::AktualisiereZustand() {
    const bool planDa = PlanDa();
    for (QAction* aktion : aktionen_) {
        aktion->setEnabled(planDa);
    }
}

// The source is asked on each call, so a renamed scenario counts at once. The ending brings its
// own dot: "Haus" and ".csv" give "Haus.csv".
QString Tabellenaktionen::Dateiname(const QString& endung) const {
    QString stamm = namensquelle_ ? namensquelle_() : QString();
    if (stamm.isEmpty()) {
        stamm = QStringLiteral("Rückzahlungsplan");
    }
    return stamm + endung;
}

// The question comes last, so nobody is asked when there is nothing to copy. The selection is read
// after it.
void Tabellenaktionen::Kopiere() {
    if (!PlanDa() || tabelle_.model() == nullptr || !DarfWeiter()) {
        return;
    }
    const QModelIndexList auswahl = tabelle_.selectionModel() != nullptr
                                        ? tabelle_.selectionModel()->selectedIndexes()
                                        : QModelIndexList();
    QGuiApplication::clipboard()->setText(ZellenAlsTabulatorText(*tabelle_.model(), auswahl));
}

// The content comes as a function and is made only once a target is chosen, so a cancelled choice
// costs no work. The second PlanDa covers the case that no plan is left after the question.
void Tabellenaktionen::Speichere(const QString& titel, const QString& dateiname,
                                 const QString& filter, const std::function<QByteArray()>& inhalt) {
    // The question before may work the plan out anew: what is written is
    // the plan on show after it.
    if (!PlanDa() || !DarfWeiter() || !PlanDa()) {
        return;
    }
    const QString pfad = WaehleZiel(tabelle_.window(), titel, dateiname, filter);
    if (pfad.isEmpty()) {
        return;
    }
    SpeichereMitMeldung(tabelle_.window(), pfad, inhalt());
}

void Tabellenaktionen::SpeichereCsv() {
    Speichere(QStringLiteral("Exportieren als CSV"), Dateiname(QStringLiteral(".csv")),
              QStringLiteral("CSV-Dateien (*.csv)"), [this] {
                  // German spreadsheets read German numbers, whatever the window shows.
                  QByteArray daten(kBom);
                  // The table's view applies, months or years, but not its region.
                  daten += QByteArray::fromStdString(vantor::AlsCsv(vantor::Tabellenansicht(
                      dokument_.Plan(), ansicht_, vantor::Regionaleinstellungen::Deutsch())));
                  return daten;
              });
}

// Assembles the report just as SetzeBerichtAuf does; a change to one belongs in the other too, or
// PDF and print will differ.
QByteArray Tabellenaktionen::BerichtAlsPdfDaten() const {
    Bericht bericht = DokumentAlsBericht(dokument_, region_);
    bericht.jahresuebersicht = ansicht_ == vantor::Ansicht::Jahre;
    if (bildquelle_) {
        bericht.bilder = bildquelle_(dokument_.Plan());
    }
    return BerichtAlsPdf(bericht);
}

// Passes on the result of SetzeBericht, in which Drucke takes 0 for a failure.
int Tabellenaktionen::SetzeBerichtAuf(QPagedPaintDevice& geraet) const {
    Bericht bericht = DokumentAlsBericht(dokument_, region_);
    bericht.jahresuebersicht = ansicht_ == vantor::Ansicht::Jahre;
    if (bildquelle_) {
        bericht.bilder = bildquelle_(dokument_.Plan());
    }
    return SetzeBericht(geraet, bericht);
}

void Tabellenaktionen::SpeicherePdf() {
    Speichere(QStringLiteral("Exportieren als PDF"), Dateiname(QStringLiteral(".pdf")),
              QStringLiteral("PDF-Dateien (*.pdf)"), [this] { return BerichtAlsPdfDaten(); });
}

void Tabellenaktionen::Drucke() {
    if (!PlanDa() || !DarfWeiter() || !PlanDa()) {
        return;
    }
    QPrinter drucker(QPrinter::HighResolution);
    // The PDF's page set-up to start with; the printer dialog may change it.
    drucker.setPageLayout(BerichtsSeitenlayout());
    drucker.setDocName(QStringLiteral("Rückzahlungsplan"));
    // The choice gets the printer by reference and can alter it, so the page set-up has to be in
    // place before. False ends the command without a message.
    if (!AktuelleDruckerwahl()(tabelle_.window(), drucker)) {
        return;
    }
    if (SetzeBerichtAuf(drucker) == 0) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"),
                        QStringLiteral("Der Plan konnte nicht gedruckt werden."), QMessageBox::Ok,
                        tabelle_.window());
        box.exec();
    }
}
