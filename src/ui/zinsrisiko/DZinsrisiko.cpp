/*
 * Lets the user ask how loans go on after their fixed interest ends and shows the answer in
 * tables, with a chart beside them when the chart module is available. The dialog calculates no
 * figures itself: Uebernimm has Lies turn the inputs into an order and hands it to the document,
 * and Zeige draws what the document's last calculation holds. Zeige is tied to two signals of the
 * document and also runs once at the end of the constructor. Inputs and tables can therefore
 * differ for a while, and a hint line covers a missing or outdated calculation.
 */
#include "ui/zinsrisiko/DZinsrisiko.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "rechnung/Forward.h"
#include "rechnung/Rechnung.h"
#include "rechnung/Zinsrisiko.h"
#include "rechnung/Zinsrisikotexte.h"
#include "ui/diagrammlader/Diagrammlader.h"
#include "ui/dokument/Finanzierungsdokument.h"
#include "ui/dokument/Kerntext.h"

namespace {

// Rows as high as the main window's tables, not the 30 pixels of Qt's header.
constexpr int kZeilenhoehe = 18;

// More than labels: both begin messages of Lies, and Uebernimm compares that beginning with
// kJahreFeld to find the field that gets the focus.
const QString kJahreFeld = QStringLiteral("Getilgt nach [Jahre]");
const QString kZinsenFeld = QStringLiteral("Anschlusszinsen [%]");

// Without a household in the calculation there is no rate to compare with. Zeige then leaves out
// the extra column and the addition to the title, and the chart gets the same empty value.
std::optional<vantor::Vorzeichenbetrag> TragbareRate(const vantor::Rechenstand& stand) {
    if (!stand.vorhaben.haushalt) {
        return std::nullopt;
    }
    return stand.vorhaben.haushalt->tragbareRate;
}

}  // namespace

DZinsrisiko::DZinsrisiko(Finanzierungsdokument& dokument,
                         const vantor::Regionaleinstellungen& region, QWidget* parent)
    : QDialog(parent), dokument_(dokument), region_(region) {
    setObjectName(QStringLiteral("DZinsrisiko"));
    setWindowTitle(QStringLiteral("Zinsrisiko"));

    auto* regel = new QGroupBox(QStringLiteral("Rate nach der Zinsbindung"), this);
    auto* regelLayout = new QVBoxLayout(regel);
    tilgung_ = new QRadioButton(QStringLiteral("Tilgungssatz behalten"), regel);
    tilgung_->setObjectName(QStringLiteral("Rdb_Tilgung"));
    rate_ = new QRadioButton(QStringLiteral("Rate behalten"), regel);
    rate_->setObjectName(QStringLiteral("Rdb_Rate"));
    laufzeit_ = new QRadioButton(QStringLiteral("Getilgt nach"), regel);
    laufzeit_->setObjectName(QStringLiteral("Rdb_Laufzeit"));
    jahre_ = new QLineEdit(regel);
    jahre_->setObjectName(QStringLiteral("Edt_Jahre"));
    jahre_->setAccessibleName(kJahreFeld);
    jahre_->setMaxLength(3);
    jahre_->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    auto* laufzeitZeile = new QHBoxLayout;
    laufzeitZeile->addWidget(laufzeit_);
    laufzeitZeile->addWidget(jahre_);
    laufzeitZeile->addWidget(new QLabel(QStringLiteral("Jahren ab dem ersten Monat"), regel));
    laufzeitZeile->addStretch();
    regelLayout->addWidget(tilgung_);
    regelLayout->addWidget(rate_);
    regelLayout->addLayout(laufzeitZeile);
    // Follows changes only; the state at the start is set by hand further down, because setChecked
    // emits no toggled when the button already has that state.
    connect(laufzeit_, &QRadioButton::toggled, jahre_, &QWidget::setEnabled);

    auto* szenarien = new QGroupBox(QStringLiteral("Szenarien"), this);
    auto* szenarienForm = new QFormLayout(szenarien);
    zinsen_ = new QLineEdit(szenarien);
    zinsen_->setObjectName(QStringLiteral("Edt_Zinsen"));
    zinsen_->setPlaceholderText(QStringLiteral("leer: Sollzins +0, +1, +2, +3"));
    zinsen_->setToolTip(
        QStringLiteral("Anschlusszinsen für jedes Darlehen, durch „;“ getrennt, "
                       "z. B. 6;8,5"));
    auto* zinsenLabel = new QLabel(kZinsenFeld, szenarien);
    zinsenLabel->setBuddy(zinsen_);
    szenarienForm->addRow(zinsenLabel, zinsen_);
    auto* uebernehmen = new QPushButton(QStringLiteral("Übernehmen"), szenarien);
    uebernehmen->setObjectName(QStringLiteral("Btn_Uebernehmen"));
    uebernehmen->setAutoDefault(true);
    szenarienForm->addRow(uebernehmen);
    connect(uebernehmen, &QPushButton::clicked, this, &DZinsrisiko::Uebernimm);
    connect(zinsen_, &QLineEdit::returnPressed, this, &DZinsrisiko::Uebernimm);
    connect(jahre_, &QLineEdit::returnPressed, this, &DZinsrisiko::Uebernimm);

    auto* eingaben = new QHBoxLayout;
    eingaben->addWidget(regel, 1);
    eingaben->addWidget(szenarien, 1);

    titel_ = new QLabel(this);
    titel_->setObjectName(QStringLiteral("Lbl_Titel"));
    titel_->setWordWrap(true);
    hinweis_ = new QLabel(this);
    hinweis_->setObjectName(QStringLiteral("Lbl_Hinweis"));
    hinweis_->setWordWrap(true);
    tabellen_ = new QTabWidget(this);
    tabellen_->setObjectName(QStringLiteral("Tab_Zinsrisiko"));

    auto* ergebnisse = new QHBoxLayout;
    ergebnisse->addWidget(tabellen_, 3);
    if (Diagrammmodul* modul = Nachgeladen::Diagramme(this)) {
        diagramm_ = modul->ErzeugeZinsrisikodiagramm(this);
        ergebnisse->addWidget(diagramm_, 2);
    }

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(eingaben);
    layout->addWidget(titel_);
    layout->addWidget(hinweis_);
    layout->addLayout(ergebnisse, 1);
    layout->addWidget(knoepfe);

    // The question asked before, else the default scenarios with the Tilgungssatz kept.
    const vantor::Zinsrisikoauftrag auftrag =
        dokument_.Zinsrisiko().value_or(vantor::Zinsrisikoauftrag{});
    tilgung_->setChecked(auftrag.regel.art == vantor::Anschlussregelart::Tilgung);
    rate_->setChecked(auftrag.regel.art == vantor::Anschlussregelart::Rate);
    laufzeit_->setChecked(auftrag.regel.art == vantor::Anschlussregelart::Laufzeit);
    jahre_->setEnabled(laufzeit_->isChecked());
    if (auftrag.regel.art == vantor::Anschlussregelart::Laufzeit) {
        jahre_->setText(QString::number(auftrag.regel.jahre));
    }
    // Written in the form Lies reads back, with a semicolon between the rates. An empty list gives
    // an empty field, and the placeholder then names the default scenarios.
    QStringList zinsen;
    for (const double zins : auftrag.zinsen) {
        zinsen << Kerntext(vantor::ZinsText(zins));
    }
    zinsen_->setText(zinsen.join(QLatin1Char(';')));

    // Puts the order into the document even when it is the default one, so opening the dialog is
    // enough to ask the question. As the signals are connected after this, a change reported here
    // doesn't reach Zeige, and the call below draws the first state.
    dokument_.SetzeZinsrisiko(auftrag);
    connect(&dokument_, &Finanzierungsdokument::PlanGeaendert, this, &DZinsrisiko::Zeige);
    connect(&dokument_, &Finanzierungsdokument::EingabenGeaendert, this, &DZinsrisiko::Zeige);
    Zeige();
    resize(980, 560);
}

// Turns the inputs into an order or into a message for the first problem, looking at the rule
// before the rates. For tilgung_ there is no branch: the rule of a default Zinsrisikoauftrag
// stands, so that default has to stay Tilgung.
DZinsrisiko::Gelesen DZinsrisiko::Lies() const {
    vantor::Zinsrisikoauftrag auftrag;
    if (rate_->isChecked()) {
        auftrag.regel = {vantor::Anschlussregelart::Rate, 0};
    } else if (laufzeit_->isChecked()) {
        const QString jahre = jahre_->text().trimmed();
        // Put together as text, "laufzeit:25" for 25 years, so that the core's own reader decides
        // what is a valid number of years.
        const auto regel = vantor::LeseAnschlussregel("laufzeit:" + jahre.toStdString());
        if (!regel) {
            return {std::nullopt,
                    QStringLiteral("%1: „%2“ ist keine Laufzeit; erlaubt sind ganze Jahre von 1 "
                                   "bis 100.")
                        .arg(kJahreFeld, jahre)};
        }
        auftrag.regel = *regel;
        // A result here means a problem. The years count from the loan's first month, so for a
        // loan fixed for 10 years a term of 8 would be over before the rule could apply.
        if (vantor::PruefeAnschlussregel(dokument_.Darlehen(), *regel)) {
            return {std::nullopt,
                    QStringLiteral("%1: Nach %2 Jahren ist die Zinsbindung noch nicht zu Ende. "
                                   "Die Jahre zählen ab dem ersten Monat des Darlehens und "
                                   "müssen länger sein als jede Zinsbindung.")
                        .arg(kJahreFeld)
                        .arg(regel->jahre)};
        }
    }
    const QString text = zinsen_->text().trimmed();
    const auto zinsen = vantor::LeseZinsrisikozinsen(text.toStdString());
    if (!zinsen) {
        // The reader refuses the text as a whole, so the parts are tried one by one to name the
        // wrong one: of "6;x;8,5" the message shows x. Empty parts are tested separately, since an
        // empty text by itself stands for the default scenarios.
        QString falsch;
        for (const QString& teil : text.split(QLatin1Char(';'))) {
            if (!vantor::LeseZinsrisikozinsen(teil.toStdString()) || teil.isEmpty()) {
                falsch = teil;
                break;
            }
        }
        return {std::nullopt,
                QStringLiteral("%1: „%2“ ist kein Zinssatz. Erlaubt sind Zinssätze von 0 bis "
                               "999,9999 mit höchstens vier Nachkommastellen, getrennt durch "
                               "„;“, oder nichts für den Sollzins +0, +1, +2 und +3.")
                    .arg(kZinsenFeld, falsch)};
    }
    auftrag.zinsen = *zinsen;
    return {auftrag, {}};
}

// False means that nothing was handed over and the typed text is still there. On success the
// tables aren't redrawn here; that is left to the document's signals.
bool DZinsrisiko::Uebernimm() {
    const Gelesen gelesen = Lies();
    if (!gelesen.auftrag) {
        QMessageBox::warning(this, QStringLiteral("Fehler"), gelesen.problem);
        (laufzeit_->isChecked() && gelesen.problem.startsWith(kJahreFeld) ? jahre_ : zinsen_)
            ->setFocus();
        return false;
    }
    dokument_.SetzeZinsrisiko(*gelesen.auftrag);
    return true;
}

QTableWidget* DZinsrisiko::Tabelle(int n) const {
    return qobject_cast<QTableWidget*>(tabellen_->widget(n));
}

void DZinsrisiko::Zeige() {
    // removeTab takes the page out but doesn't delete it, hence the pointer fetched beforehand.
    // deleteLater waits for the event loop, so a page still exists if one of its own events led
    // here.
    while (tabellen_->count() > 0) {
        QWidget* alt = tabellen_->widget(0);
        tabellen_->removeTab(0);
        alt->deleteLater();
    }
    const vantor::Rechenstand* stand = dokument_.Stand();
    const std::vector<vantor::Zinsrisikotabelle> keine;
    const std::vector<vantor::Zinsrisikotabelle>& liste =
        stand != nullptr && stand->zinsrisiko ? *stand->zinsrisiko : keine;
    const std::optional<vantor::Vorzeichenbetrag> tragbar =
        stand != nullptr ? TragbareRate(*stand) : std::nullopt;

    QString titel;
    // The rule is taken from the calculated tables and not from the radio buttons, which may have
    // been changed since.
    if (!liste.empty()) {
        titel = Kerntext(vantor::Zinsrisikotitel(liste.front().regel));
        if (tragbar) {
            titel += QStringLiteral(". ") + Kerntext(vantor::TragbareRateText(*tragbar, region_));
        }
    }
    titel_->setText(titel);
    titel_->setVisible(!titel.isEmpty());

    QString hinweis;
    // The order matters, as the first match wins: without a calculation liste is empty too, and
    // asking for that first would wrongly claim that no loan has a fixed interest.
    if (stand == nullptr) {
        hinweis = QStringLiteral(
            "Noch nichts berechnet: die Tabellen folgen der Berechnung im "
            "Hauptfenster.");
    } else if (liste.empty()) {
        hinweis = QStringLiteral("Kein Darlehen hat eine Zinsbindung: danach ändert sich nichts.");
    } else if (dokument_.Veraltet()) {
        hinweis = QStringLiteral(
            "Die Eingaben wurden seit der letzten Berechnung geändert; die "
            "Tabellen zeigen die letzte Berechnung.");
    } else if (dokument_.Zinsrisiko() &&
               vantor::PruefeAnschlussregel(stand->darlehen, dokument_.Zinsrisiko()->regel)) {
        // Checked against the loans the calculation used, whereas Lies checks the document's
        // current ones.
        hinweis =
            QStringLiteral("%1: Die Laufzeit endet nicht nach jeder Zinsbindung.").arg(kJahreFeld);
    }
    hinweis_->setText(hinweis);
    hinweis_->setVisible(!hinweis.isEmpty());

    // The extra column, if there is one, has the index kZinsrisikospalten.size(). The cell loop
    // relies on this to tell it from the core's columns and reads tragbar only there.
    const std::size_t spalten = vantor::kZinsrisikospalten.size() + (tragbar ? 1 : 0);
    QStringList koepfe;
    for (const std::string_view kopf : vantor::kZinsrisikospalten) {
        koepfe << Kerntext(kopf);
    }
    if (tragbar) {
        koepfe << Kerntext(vantor::kZinsrisikoTragbarSpalte);
    }
    for (std::size_t t = 0; t < liste.size(); ++t) {
        const vantor::Zinsrisikotabelle& tabelle = liste[t];
        auto* tafel = new QTableWidget(static_cast<int>(tabelle.zeilen.size()),
                                       static_cast<int>(spalten), tabellen_);
        tafel->setObjectName(QStringLiteral("Grd_Zinsrisiko%1").arg(t + 1));
        tafel->setAccessibleName(QStringLiteral("Zinsrisiko %1").arg(Kerntext(tabelle.name)));
        tafel->setHorizontalHeaderLabels(koepfe);
        tafel->verticalHeader()->hide();
        tafel->verticalHeader()->setDefaultSectionSize(kZeilenhoehe);
        tafel->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tafel->setSelectionBehavior(QAbstractItemView::SelectRows);
        for (std::size_t z = 0; z < tabelle.zeilen.size(); ++z) {
            const vantor::Zinsrisikozeile& zeile = tabelle.zeilen[z];
            for (std::size_t s = 0; s < spalten; ++s) {
                const bool urteil = s == vantor::kZinsrisikospalten.size();
                auto* zelle = new QTableWidgetItem(
                    Kerntext(urteil ? vantor::Tragbarkeitszelle(zeile, *tragbar, region_)
                                    : vantor::Zinsrisikozelle(zeile, s, region_)));
                zelle->setTextAlignment(Qt::AlignVCenter |
                                        (s == 0 || urteil ? Qt::AlignLeft : Qt::AlignRight));
                // Depends on the exact word the core writes for a bearable rate; other text in
                // this column turns red.
                if (urteil && zelle->text() != QStringLiteral("ja")) {
                    zelle->setForeground(QColor(180, 0, 0));
                }
                tafel->setItem(static_cast<int>(z), static_cast<int>(s), zelle);
            }
        }
        tafel->resizeColumnsToContents();
        tabellen_->addTab(tafel, Kerntext(tabelle.name));
    }
    // An empty list is passed on as well, so the chart is told when there is no longer anything to
    // show.
    if (diagramm_ != nullptr) {
        if (Diagrammmodul* modul = Nachgeladen::Diagramme(this)) {
            modul->ZeigeZinsrisiko(diagramm_, liste, tragbar, region_);
        }
    }
}
