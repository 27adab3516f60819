/*
 * Edits the staged payout of the chosen loan and shows the building phase that results. Zeige
 * fills the fields from the document once; after that, edits run Rechne, which has Lies turn the
 * fields into a copy of the loan and shows the months, the sums or the first problem. The document
 * stays untouched until accept, which reads the fields again through Lies and writes the loan back
 * only if it is valid and differs. Code that fills the payout table blocks the table's signals and
 * calls Rechne itself at the end.
 */
#include "ui/bauphase/DBauphase.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "rechnung/Bauphase.h"
#include "rechnung/Bauphasentexte.h"
#include "rechnung/Betrag.h"
#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Tagesangabe.h"
#include "rechnung/Zahlformat.h"
#include "ui/dokument/Finanzierungsdokument.h"
#include "ui/dokument/Kerntext.h"

namespace {

// Rows as high as the main window's tables, not the 30 pixels of Qt's header.
constexpr int kZeilenhoehe = 18;

// Amounts and rates are typed as the window's fields take them: "," or ".".
std::string Eingabe(const QString& text) {
    return text.trimmed().toStdString();
}

// A cell that was never filled has no item; it reads as empty text.
QString Zelle(const QTableWidget& tabelle, int zeile, int spalte) {
    const QTableWidgetItem* item = tabelle.item(zeile, spalte);
    return item ? item->text() : QString();
}

}  // namespace

// The document is kept by reference, so it must outlive the dialog.
DBauphase::DBauphase(Finanzierungsdokument& dokument, QWidget* parent)
    : QDialog(parent), dokument_(dokument) {
    setObjectName(QStringLiteral("DBauphase"));
    setWindowTitle(QStringLiteral("Bauphase – %1")
                       .arg(Kerntext(vantor::Bezeichnung(dokument_.GewaehltesDarlehen(),
                                                         dokument_.Gewaehlt()))));

    auto* eingaben = new QGroupBox(QStringLiteral("Auszahlung in Teilen"), this);
    auto* form = new QFormLayout;
    zusage_ = new QLineEdit(eingaben);
    zusage_->setObjectName(QStringLiteral("Edt_Zusage"));
    zusage_->setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
    form->addRow(QStringLiteral("&Zusage am"), zusage_);
    frei_ = new QSpinBox(eingaben);
    frei_->setObjectName(QStringLiteral("Edt_Bereitstellungszinsfrei"));
    // The range set here is what lets Lies take the months straight from the spin box, with no
    // parsing and no message of its own.
    frei_->setRange(0, vantor::kHoechstensBereitstellungszinsfrei);
    form->addRow(QStringLiteral("Bereitstellungszins&freie Monate"), frei_);
    zins_ = new QLineEdit(eingaben);
    zins_->setObjectName(QStringLiteral("Edt_Bereitstellungszins"));
    form->addRow(QStringLiteral("Bereitstellungs&zins [%/Monat]"), zins_);

    auszahlungen_ = new QTableWidget(0, 2, eingaben);
    auszahlungen_->setObjectName(QStringLiteral("Tbl_Auszahlungen"));
    auszahlungen_->setAccessibleName(QStringLiteral("Auszahlungen"));
    auszahlungen_->setHorizontalHeaderLabels(
        {QStringLiteral("Datum"), QStringLiteral("Betrag [€]")});
    auszahlungen_->horizontalHeader()->setStretchLastSection(true);
    auszahlungen_->verticalHeader()->setVisible(false);
    auszahlungen_->verticalHeader()->setDefaultSectionSize(kZeilenhoehe);
    auto* hinzufuegen = new QPushButton(QStringLiteral("&Hinzufügen"), eingaben);
    hinzufuegen->setObjectName(QStringLiteral("Btn_AuszahlungHinzufuegen"));
    auto* entfernen = new QPushButton(QStringLiteral("&Entfernen"), eingaben);
    entfernen->setObjectName(QStringLiteral("Btn_AuszahlungEntfernen"));
    auto* mabv = new QPushButton(QStringLiteral("Zahlungsplan nach &MaBV"), eingaben);
    mabv->setObjectName(QStringLiteral("Btn_MaBV"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(hinzufuegen);
    knoepfe->addWidget(entfernen);
    knoepfe->addStretch();
    knoepfe->addWidget(mabv);
    auto* links = new QVBoxLayout(eingaben);
    links->addLayout(form);
    links->addWidget(
        new QLabel(QStringLiteral("Auszahlungen (höchstens 24, nach Datum):"), eingaben));
    links->addWidget(auszahlungen_);
    links->addLayout(knoepfe);

    auto* ergebnis = new QGroupBox(QStringLiteral("Bauphase"), this);
    // The columns follow kBauphasenspalten, and Rechne asks Bauphasenzelle for each cell by the
    // same index, so headings and cells stay matched.
    monate_ = new QTableWidget(0, static_cast<int>(vantor::kBauphasenspalten.size()), ergebnis);
    monate_->setObjectName(QStringLiteral("Tbl_Bauphase"));
    monate_->setAccessibleName(QStringLiteral("Bauphase"));
    QStringList kopf;
    for (const std::string_view spalte : vantor::kBauphasenspalten) {
        kopf << Kerntext(spalte);
    }
    monate_->setHorizontalHeaderLabels(kopf);
    monate_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    monate_->verticalHeader()->setVisible(false);
    monate_->verticalHeader()->setDefaultSectionSize(kZeilenhoehe);
    monate_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    summen_ = new QLabel(ergebnis);
    summen_->setObjectName(QStringLiteral("Lbl_Bauphasensummen"));
    problem_ = new QLabel(ergebnis);
    problem_->setObjectName(QStringLiteral("Lbl_Bauphasenproblem"));
    problem_->setWordWrap(true);
    auto* hinweis = new QLabel(Kerntext(vantor::kBauphaseOhnePAngV), ergebnis);
    auto* rechts = new QVBoxLayout(ergebnis);
    rechts->addWidget(monate_);
    rechts->addWidget(summen_);
    rechts->addWidget(problem_);
    rechts->addWidget(hinweis);

    auto* teile = new QHBoxLayout;
    teile->addWidget(eingaben);
    teile->addWidget(ergebnis, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* ganz = new QVBoxLayout(this);
    ganz->addLayout(teile);
    ganz->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &DBauphase::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DBauphase::reject);
    // A new row has no items and sets off no cellChanged. Rechne is not needed either, since Lies
    // skips a row whose two cells are empty.
    connect(hinzufuegen, &QPushButton::clicked, this, [this] {
        auszahlungen_->insertRow(auszahlungen_->rowCount());
        auszahlungen_->setCurrentCell(auszahlungen_->rowCount() - 1, 0);
    });
    connect(entfernen, &QPushButton::clicked, this, [this] {
        // currentRow is -1 while no cell is chosen. Removing a row emits no cellChanged, so the
        // results have to be refreshed by hand.
        if (auszahlungen_->currentRow() >= 0) {
            auszahlungen_->removeRow(auszahlungen_->currentRow());
            Rechne();
        }
    });
    connect(mabv, &QPushButton::clicked, this, &DBauphase::FuelleNachMaBV);
    connect(auszahlungen_, &QTableWidget::cellChanged, this, [this] { Rechne(); });
    // textEdited reports typing but not setText, so Zeige can fill both line edits without setting
    // off Rechne. The spin box's valueChanged makes no such difference.
    connect(zusage_, &QLineEdit::textEdited, this, [this] { Rechne(); });
    connect(zins_, &QLineEdit::textEdited, this, [this] { Rechne(); });
    connect(frei_, &QSpinBox::valueChanged, this, [this] { Rechne(); });

    // This has to come after all widgets are created, because Zeige ends in Rechne, which writes
    // to the result table and both labels.
    Zeige(dokument_.GewaehltesDarlehen());
    resize(900, 520);
}

void DBauphase::Zeige(const vantor::Eingaben& e) {
    // Without the blocker each setItem would emit cellChanged and run Rechne on a half-filled
    // table. It silences this table's own signals only; the display still follows its model.
    const QSignalBlocker sperre(auszahlungen_);
    zusage_->setText(e.zusage ? Kerntext(vantor::TagesangabeAlsText(*e.zusage)) : QString());
    // If this changes the value, Rechne already runs here, before the rate and the payouts are
    // filled in. The call at the end replaces that interim result.
    frei_->setValue(e.bereitstellungszinsfrei);
    zins_->setText(Kerntext(vantor::BereitstellungszinsText(e.bereitstellungszins)));
    auszahlungen_->setRowCount(static_cast<int>(e.auszahlungen.size()));
    for (int z = 0; z < auszahlungen_->rowCount(); ++z) {
        const vantor::Teilauszahlung& a = e.auszahlungen[static_cast<std::size_t>(z)];
        auszahlungen_->setItem(z, 0,
                               new QTableWidgetItem(Kerntext(vantor::TagesangabeAlsText(a.datum))));
        auszahlungen_->setItem(
            z, 1,
            new QTableWidgetItem(Kerntext(vantor::BetragAlsText(vantor::EuroAlsBetrag(a.betrag)))));
    }
    Rechne();
}

// Works from the total of the loan in the document, not from amounts typed in the table, which are
// overwritten.
void DBauphase::FuelleNachMaBV() {
    const QSignalBlocker sperre(auszahlungen_);
    const auto plan =
        vantor::MaBVZahlungsplan(vantor::EuroAlsBetrag(dokument_.GewaehltesDarlehen().vantorsumme));
    // The dates typed so far stay with their rows.
    auszahlungen_->setRowCount(static_cast<int>(plan.size()));
    // Only column 1 is replaced. Rows beyond the plan's length have just been dropped along with
    // their dates, while added rows have no date yet; Lies does not skip those, because their
    // amount is filled.
    for (int z = 0; z < auszahlungen_->rowCount(); ++z) {
        auto* betrag = new QTableWidgetItem(
            Kerntext(vantor::BetragAlsText(plan[static_cast<std::size_t>(z)].betrag)));
        // The table has columns for date and amount only, so the name of the instalment goes into
        // the tooltip.
        betrag->setToolTip(Kerntext(plan[static_cast<std::size_t>(z)].name));
        // The table takes ownership of the new item and deletes the one it replaces.
        auszahlungen_->setItem(z, 1, betrag);
    }
    Rechne();
}

// Starts from a copy of the document's loan, so that inputs this dialog does not show keep their
// values, then overwrites those it does show. Reading stops at the first problem: Zusage, rate,
// payout rows from the top, and last the check of the whole. After a problem gueltig is still
// false and eingaben may be only partly updated, so callers must look at gueltig first.
DBauphase::Gelesen DBauphase::Lies() const {
    Gelesen gelesen;
    gelesen.eingaben = dokument_.GewaehltesDarlehen();
    vantor::Eingaben& e = gelesen.eingaben;
    const auto fehler = [&](const QString& text) {
        gelesen.problem = text;
        return gelesen;
    };
    // An empty field is valid and means no Zusage. Without the reset, the date copied from the
    // document's loan would survive after the user cleared the field.
    e.zusage.reset();
    if (!zusage_->text().trimmed().isEmpty()) {
        const auto datum = vantor::LeseTagesangabe(Eingabe(zusage_->text()));
        if (!datum) {
            return fehler(QStringLiteral("Zusage am: erwartet wird %1.")
                              .arg(Kerntext(vantor::ErlaubteTagesangabe())));
        }
        e.zusage = *datum;
    }
    e.bereitstellungszinsfrei = frei_->value();
    const auto zins = vantor::LeseBereitstellungszins(Eingabe(zins_->text()));
    if (!zins) {
        return fehler(QStringLiteral("Bereitstellungszins [%/Monat]: erwartet wird %1.")
                          .arg(Kerntext(vantor::ErlaubterBereitstellungszins())));
    }
    e.bereitstellungszins = *zins;
    // The copied payouts have to go first, or the table's rows would be added behind them.
    e.auszahlungen.clear();
    for (int z = 0; z < auszahlungen_->rowCount(); ++z) {
        const QString datumText = Zelle(*auszahlungen_, z, 0).trimmed();
        // Amounts are shown as "50.000,00": beside a decimal comma, a dot only
        // groups thousands.
        QString betragText = Zelle(*auszahlungen_, z, 1).trimmed();
        // "50.000,00" becomes "50000,00" before it is read. "50.000" has no comma, so its dot
        // stays and the text reaches the reader as typed.
        if (betragText.contains(QLatin1Char(','))) {
            betragText.remove(QLatin1Char('.'));
        }
        if (datumText.isEmpty() && betragText.isEmpty()) {
            continue;  // a row added and left empty
        }
        const auto datum = vantor::LeseTagesangabe(Eingabe(datumText));
        const auto betrag = vantor::LeseAuszahlungsbetrag(Eingabe(betragText));
        if (!datum || !betrag) {
            // The message counts rows from 1 and includes skipped ones: index 2 is reported as
            // Zeile 3, the row the user sees in that place.
            return fehler(
                QStringLiteral("Auszahlungen, Zeile %1: erwartet wird ein Datum TT.MM.JJJJ und %2.")
                    .arg(z + 1)
                    .arg(Kerntext(vantor::ErlaubterAuszahlungsbetrag())));
        }
        // The payouts keep the order of the table; nothing is sorted here.
        e.auszahlungen.push_back({*datum, *betrag});
    }
    // Looks at the loan as a whole, so it runs only once all fields have been read into it.
    if (const auto problem = vantor::PruefeBauphase(e)) {
        return fehler(QStringLiteral("%1: %2.").arg(
            Kerntext(vantor::Bauphasenfeld(problem->fehler)), Kerntext(problem->meldung)));
    }
    gelesen.gueltig = true;
    return gelesen;
}

// Runs on whatever the fields hold, including half-typed text. Invalid input is replaced by a
// default Bauphase, so that no figures from earlier inputs stay beside the problem; with valid
// input the problem text is empty, which clears its label.
void DBauphase::Rechne() {
    const Gelesen gelesen = Lies();
    problem_->setText(gelesen.problem);
    const vantor::Bauphase phase =
        gelesen.gueltig ? vantor::BerechneBauphase(gelesen.eingaben) : vantor::Bauphase{};
    monate_->setRowCount(static_cast<int>(phase.monate.size()));
    for (int z = 0; z < monate_->rowCount(); ++z) {
        for (int s = 0; s < monate_->columnCount(); ++s) {
            auto* item = new QTableWidgetItem(Kerntext(vantor::Bauphasenzelle(
                phase.monate[static_cast<std::size_t>(z)], static_cast<std::size_t>(s))));
            item->setTextAlignment(s == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            // The items are made afresh on each run; setItem deletes the one that stood in the
            // cell before.
            monate_->setItem(z, s, item);
        }
    }
    // An empty phase blanks the label instead of showing two sums that belong to nothing.
    summen_->setText(phase.Leer()
                         ? QString()
                         : QStringLiteral("Bauzeitzinsen: %1 €   Bereitstellungszinsen: %2 €")
                               .arg(Kerntext(vantor::BetragAlsText(phase.bauzeitzinsen)),
                                    Kerntext(vantor::BetragAlsText(phase.bereitstellungszinsen))));
}

// Reads the fields anew, since Rechne stores no result. The base class's accept closes the dialog,
// so it is reached only with valid input.
void DBauphase::accept() {
    const Gelesen gelesen = Lies();
    if (!gelesen.gueltig) {
        // Nothing typed is lost: the dialog stays open with the fields as they are.
        QMessageBox::warning(this, QStringLiteral("Fehler"), gelesen.problem);
        return;
    }
    // "OK" without a real change makes no call to the document, so it is not altered for nothing.
    if (gelesen.eingaben != dokument_.GewaehltesDarlehen()) {
        dokument_.AendereGewaehltes(gelesen.eingaben);
    }
    QDialog::accept();
}
