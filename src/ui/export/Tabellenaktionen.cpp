#include "ui/export/Tabellenaktionen.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QTableView>

#include "rechnung/CsvExport.h"
#include "rechnung/MitFinanzierung.h"
#include "ui/datei/Dateiwahl.h"
#include "ui/datei/SichereDatei.h"
#include "ui/export/Bericht.h"
#include "ui/export/Berichtsangaben.h"
#include "ui/export/Tabellentext.h"

namespace {

// A byte order mark lets spreadsheet programs recognise UTF-8 (the umlauts
// of the header) without asking.
constexpr char kBom[] = "\xEF\xBB\xBF";

// The report of a plan worked out again from its inputs, with the texts of a region.
struct Berichtsstand {
    vantor::Tilgungsplan plan;
    Bericht inhalt;

    Berichtsstand(const vantor::Eingaben& eingaben, const vantor::Regionaleinstellungen& region)
        : plan(vantor::BerechneTilgungsplan(eingaben)),
          inhalt{EingabenAlsText(eingaben, region),
                 ErgebnisseAlsText(eingaben, plan, region),
                 plan,
                 region,
                 vantor::MitFinanzierung(eingaben),
                 {}} {}
};

}  // namespace

Tabellenaktionen::Tabellenaktionen(QTableView& tabelle, Planquelle quelle,
                                   vantor::Regionaleinstellungen region)
    : QObject(&tabelle), tabelle_(tabelle), quelle_(std::move(quelle)), region_(std::move(region)) {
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
    tabelle_.setContextMenuPolicy(Qt::ActionsContextMenu);
    AktualisiereZustand();
}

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

void Tabellenaktionen::AktualisiereZustand() {
    const bool planDa = quelle_().has_value();
    for (QAction* aktion : aktionen_) {
        aktion->setEnabled(planDa);
    }
}

QString Tabellenaktionen::Dateiname(const QString& endung) const {
    QString stamm = namensquelle_ ? namensquelle_() : QString();
    if (stamm.isEmpty()) {
        stamm = QStringLiteral("Rückzahlungsplan");
    }
    return stamm + endung;
}

void Tabellenaktionen::Kopiere() {
    if (!quelle_() || tabelle_.model() == nullptr || !DarfWeiter()) {
        return;
    }
    const QModelIndexList auswahl = tabelle_.selectionModel() != nullptr
                                        ? tabelle_.selectionModel()->selectedIndexes()
                                        : QModelIndexList();
    QGuiApplication::clipboard()->setText(ZellenAlsTabulatorText(*tabelle_.model(), auswahl));
}

void Tabellenaktionen::Speichere(const QString& titel, const QString& dateiname,
                                 const QString& filter,
                                 const std::function<QByteArray(const vantor::Eingaben&)>& inhalt) {
    if (!quelle_() || !DarfWeiter()) {
        return;
    }
    const auto eingaben = quelle_();
    if (!eingaben) {
        return;
    }
    const QString pfad = WaehleZiel(tabelle_.window(), titel, dateiname, filter);
    if (pfad.isEmpty()) {
        return;
    }
    SpeichereMitMeldung(tabelle_.window(), pfad, inhalt(*eingaben));
}

void Tabellenaktionen::SpeichereCsv() {
    Speichere(QStringLiteral("Exportieren als CSV"), Dateiname(QStringLiteral(".csv")),
              QStringLiteral("CSV-Dateien (*.csv)"), [this](const vantor::Eingaben& eingaben) {
                  // German spreadsheets read German numbers, whatever the window shows.
                  const vantor::Tilgungsplan plan = vantor::BerechneTilgungsplan(eingaben);
                  QByteArray daten(kBom);
                  daten += QByteArray::fromStdString(vantor::AlsCsv(vantor::Tabellenansicht(
                      plan, ansicht_, vantor::Regionaleinstellungen::Deutsch())));
                  return daten;
              });
}

void Tabellenaktionen::SpeicherePdf() {
    Speichere(QStringLiteral("Exportieren als PDF"), Dateiname(QStringLiteral(".pdf")),
              QStringLiteral("PDF-Dateien (*.pdf)"), [this](const vantor::Eingaben& eingaben) {
                  Berichtsstand bericht(eingaben, region_);
                  if (bildquelle_) {
                      bericht.inhalt.bilder = bildquelle_(bericht.plan);
                  }
                  return BerichtAlsPdf(bericht.inhalt);
              });
}

void Tabellenaktionen::Drucke() {
    if (!quelle_() || !DarfWeiter()) {
        return;
    }
    const auto eingaben = quelle_();
    if (!eingaben) {
        return;
    }
    QPrinter drucker(QPrinter::HighResolution);
    // The PDF's page set-up to start with; the printer dialog may change it.
    drucker.setPageLayout(BerichtsSeitenlayout());
    drucker.setDocName(QStringLiteral("Rückzahlungsplan"));
    if (!AktuelleDruckerwahl()(tabelle_.window(), drucker)) {
        return;
    }
    Berichtsstand bericht(*eingaben, region_);
    if (bildquelle_) {
        bericht.inhalt.bilder = bildquelle_(bericht.plan);
    }
    if (SetzeBericht(drucker, bericht.inhalt) == 0) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"),
                        QStringLiteral("Der Plan konnte nicht gedruckt werden."), QMessageBox::Ok,
                        tabelle_.window());
        box.exec();
    }
}
