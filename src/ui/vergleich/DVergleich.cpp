/*
 * Lets the user collect loan offers, compares them up to a horizon, and shows and exports the
 * result. Offers enter through FuegeAktuellesHinzu or FuegeDateiHinzu, pass NimmAuf and get the
 * same index in angebote_ as in the list. Changes to offers, horizon or rate lead to Vergleiche,
 * which drops the old result and ends either in ZeigeHinweis or in ZeigeTabelle. The result in
 * vergleich_ and the settings in vorgaben_ belong together, and the exports read the stored result
 * instead of comparing again.
 */
#include "ui/vergleich/DVergleich.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "rechnung/Felder.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/VergleichCsv.h"
#include "rechnung/Vergleichstexte.h"
#include "ui/datei/Dateiwahl.h"
#include "ui/datei/SichereDatei.h"
#include "ui/datei/Szenariodatei.h"
#include "ui/felder/Feldmaske.h"
#include "ui/felder/NumerischesFeld.h"
#include "ui/vergleich/Angebotsliste.h"
#include "ui/vergleich/Fensterplatz.h"
#include "ui/vergleich/Vergleichsbericht.h"
#include "ui/vergleich/Vergleichsdiagramm.h"
#include "ui/vergleich/Vergleichseingaben.h"

namespace {

// These two serve both as entries of the combo box and as the words Vorgaben compares with, so the
// two uses cannot drift apart. The hint in Vergleiche spells them out again.
const QString kKuerzeste = QStringLiteral("kürzeste");
const QString kLaengste = QStringLiteral("längste");

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text) {
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(QLatin1String(name));
    // Buttons in a dialog are auto-default; left so, Enter in the horizon or rate field would also
    // press one of them.
    knopf->setAutoDefault(false);
    return knopf;
}

void Melde(QWidget* eltern, QMessageBox::Icon symbol, const QString& text) {
    QMessageBox meldung(symbol, QStringLiteral("Angebote vergleichen"), text, QMessageBox::Ok,
                        eltern);
    meldung.exec();
}

// `name` as the core's rule makes it beside the offers listed already.
std::string EindeutigerName(const std::vector<vantor::Angebot>& angebote, std::string name) {
    // The rule works on result records, so the names are copied into otherwise empty ones with the
    // new name last. Only the last is read back; the listed offers keep their names whatever
    // happens to the copies.
    std::vector<vantor::Angebotszahlen> namen(angebote.size() + 1);
    for (std::size_t i = 0; i < angebote.size(); ++i) {
        namen[i].name = angebote[i].name;
    }
    namen.back().name = std::move(name);
    vantor::MacheNamenEindeutig(namen);
    return namen.back().name;
}

// The size the dialog opens with where the screen has room: the table of six
// offers and the chart without scrolling.
constexpr QSize kWunschgroesse(960, 720);

}  // namespace

// Builds all widgets once. The hint and the scroll area take turns in the same stretch of the
// dialog, and the final call to Vergleiche decides which is seen first.
DVergleich::DVergleich(Aktuellesquelle quelle, vantor::Regionaleinstellungen region,
                       QWidget* parent)
    : QDialog(parent), quelle_(std::move(quelle)), region_(std::move(region)) {
    setObjectName(QStringLiteral("DVergleich"));
    setWindowTitle(QStringLiteral("Angebote vergleichen"));
    setSizeGripEnabled(true);
    resize(kWunschgroesse);

    auto* spalte = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    spalte->addLayout(oben);

    auto* liste = new QVBoxLayout;
    auto* listentitel = new QLabel(QStringLiteral("An&gebote:"), this);
    Lst_Angebote = new Angebotsliste(this);
    Lst_Angebote->setObjectName(QStringLiteral("Lst_Angebote"));
    Lst_Angebote->setAccessibleName(QStringLiteral("Angebote"));
    Lst_Angebote->setMaximumHeight(130);
    Lst_Angebote->setToolTip(QStringLiteral("F2 oder Doppelklick benennt ein Angebot um"));
    listentitel->setBuddy(Lst_Angebote);
    liste->addWidget(listentitel);
    liste->addWidget(Lst_Angebote);
    oben->addLayout(liste, 1);

    auto* listenknoepfe = new QVBoxLayout;
    // Pushes the buttons down by the height of the list's title, so that the first one starts
    // level with the list.
    listenknoepfe->addSpacing(listentitel->sizeHint().height());
    Btn_Aktuelle = Knopf(this, "Btn_Aktuelle", QStringLiteral("Aktuelle &Eingaben hinzufügen"));
    Btn_Dateien = Knopf(this, "Btn_Dateien", QStringLiteral("&Datei hinzufügen…"));
    Btn_Dateien->setToolTip(QStringLiteral("Eine oder mehrere Szenario-Dateien"));
    Btn_Entfernen = Knopf(this, "Btn_Entfernen", QStringLiteral("Ent&fernen"));
    for (QPushButton* knopf : {Btn_Aktuelle, Btn_Dateien, Btn_Entfernen}) {
        listenknoepfe->addWidget(knopf);
    }
    listenknoepfe->addStretch(1);
    oben->addLayout(listenknoepfe);

    auto* vorgaben = new QFormLayout;
    CB_Horizont = new QComboBox(this);
    CB_Horizont->setObjectName(QStringLiteral("CB_Horizont"));
    CB_Horizont->setAccessibleName(QStringLiteral("Horizont"));
    CB_Horizont->setEditable(true);
    // A typed month stays in the edit line and does not become another entry.
    CB_Horizont->setInsertPolicy(QComboBox::NoInsert);
    CB_Horizont->addItems({kKuerzeste, kLaengste});
    CB_Horizont->setToolTip(
        QStringLiteral("Das Ende der kürzesten oder längsten Zinsbindung oder ein Monat MM.JJJJ"));
    CB_Horizont->lineEdit()->setPlaceholderText(QStringLiteral("MM.JJJJ"));
    vorgaben->addRow(QStringLiteral("&Horizont:"), CB_Horizont);
    const vantor::Feldangaben& zins = vantor::Angaben(vantor::Feld::Anschlusszins);
    Edt_Anschlusszins =
        new NumerischesFeld(vantor::ui::Feldmaske(zins), zins.minimum, zins.maximum, this);
    Edt_Anschlusszins->setObjectName(QStringLiteral("Edt_Anschlusszins"));
    Edt_Anschlusszins->setAccessibleName(QStringLiteral("Anschlusszins für alle [%]"));
    Edt_Anschlusszins->SetzeFeld(vantor::Feld::Anschlusszins, Edt_Anschlusszins->accessibleName());
    // Empty is a meaningful value here: Vorgaben then sets no common rate. The field also starts
    // that way.
    Edt_Anschlusszins->SetzeLeerErlaubt(true);
    Edt_Anschlusszins->setText(QString());
    Edt_Anschlusszins->setToolTip(
        QStringLiteral("Leer: der Anschlusszins jedes Angebots, wie er in ihm steht"));
    vorgaben->addRow(QStringLiteral("Anschlusszins für &alle [%]:"), Edt_Anschlusszins);
    oben->addLayout(vorgaben);

    Lbl_Hinweis = new QLabel(this);
    Lbl_Hinweis->setObjectName(QStringLiteral("Lbl_Hinweis"));
    Lbl_Hinweis->setWordWrap(true);
    Lbl_Hinweis->setAlignment(Qt::AlignCenter);
    spalte->addWidget(Lbl_Hinweis, 1);

    // On a low screen the figures and the chart scroll; the list and the
    // buttons stay in view.
    auto* rollbereich = new QScrollArea(this);
    rollbereich->setObjectName(QStringLiteral("SA_Ergebnisse"));
    rollbereich->setWidgetResizable(true);
    rollbereich->setFrameShape(QFrame::NoFrame);
    ergebnisse_ = new QWidget(rollbereich);
    auto* ergebnisse = new QVBoxLayout(ergebnisse_);
    ergebnisse->setContentsMargins(0, 0, 0, 0);
    Lbl_Horizont = new QLabel(ergebnisse_);
    Lbl_Horizont->setObjectName(QStringLiteral("Lbl_Horizont"));
    ergebnisse->addWidget(Lbl_Horizont);
    Tbl_Vergleich = new QTableWidget(ergebnisse_);
    Tbl_Vergleich->setObjectName(QStringLiteral("Tbl_Vergleich"));
    Tbl_Vergleich->setAccessibleName(QStringLiteral("Vergleich"));
    Tbl_Vergleich->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tbl_Vergleich->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // As large as its figures, no scroll bars: six offers fit the dialog.
    Tbl_Vergleich->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    Tbl_Vergleich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Tbl_Vergleich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Tbl_Vergleich->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // What was compared beside the figures, where it takes no height from the chart.
    auto* tabellen = new QHBoxLayout;
    tabellen->addWidget(Tbl_Vergleich, 0, Qt::AlignTop);
    Tbl_Eingaben = new Vergleichseingaben(ergebnisse_);
    tabellen->addWidget(Tbl_Eingaben, 0, Qt::AlignTop);
    tabellen->addStretch(1);
    ergebnisse->addLayout(tabellen);
    auto* erklaert = new QLabel(QString::fromUtf16(kBestErklaert), ergebnisse_);
    ergebnisse->addWidget(erklaert);
    Lbl_Saetze = new QLabel(ergebnisse_);
    Lbl_Saetze->setObjectName(QStringLiteral("Lbl_Saetze"));
    // The sentences name the offers, and those names are free text; as rich text, a name with
    // "<b>" in it would be read as markup.
    Lbl_Saetze->setTextFormat(Qt::PlainText);
    Lbl_Saetze->setWordWrap(true);
    Lbl_Saetze->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ergebnisse->addWidget(Lbl_Saetze);
    // The empty chart is a placeholder: ZeigeTabelle replaces and deletes whatever chart the view
    // holds, so there is one from the start.
    Chv_Restschuld = new QChartView(new QChart, ergebnisse_);
    Chv_Restschuld->setObjectName(QStringLiteral("Chv_Restschuld"));
    Chv_Restschuld->setAccessibleName(QStringLiteral("Restschuld der Angebote"));
    Chv_Restschuld->setRenderHint(QPainter::Antialiasing);
    Chv_Restschuld->setMinimumHeight(260);
    ergebnisse->addWidget(Chv_Restschuld, 1);
    // Handed over only now that its layout exists; the scroll area owns it from here on.
    rollbereich->setWidget(ergebnisse_);
    rollbereich_ = rollbereich;
    spalte->addWidget(rollbereich, 1);

    auto* knoepfe = new QHBoxLayout;
    Btn_Csv = Knopf(this, "Btn_Csv", QStringLiteral("Exportieren als &CSV…"));
    Btn_Pdf = Knopf(this, "Btn_Pdf", QStringLiteral("Exportieren als &PDF…"));
    Btn_Schliessen = Knopf(this, "Btn_Schliessen", QStringLiteral("&Schließen"));
    knoepfe->addWidget(Btn_Csv);
    knoepfe->addWidget(Btn_Pdf);
    knoepfe->addStretch(1);
    knoepfe->addWidget(Btn_Schliessen);
    spalte->addLayout(knoepfe);

    connect(Btn_Aktuelle, &QPushButton::clicked, this, &DVergleich::FuegeAktuellesHinzu);
    connect(Btn_Dateien, &QPushButton::clicked, this, &DVergleich::FuegeDateiHinzu);
    connect(Btn_Entfernen, &QPushButton::clicked, this, &DVergleich::EntferneAngebot);
    connect(Btn_Csv, &QPushButton::clicked, this, &DVergleich::SpeichereCsv);
    connect(Btn_Pdf, &QPushButton::clicked, this, &DVergleich::SpeicherePdf);
    connect(Btn_Schliessen, &QPushButton::clicked, this, &QDialog::close);
    // A choice from the list compares at once, while typed text waits for Enter or the loss of
    // focus, so a half-typed month is not judged at every key.
    connect(CB_Horizont, &QComboBox::activated, this, &DVergleich::Vergleiche);
    connect(CB_Horizont->lineEdit(), &QLineEdit::editingFinished, this, &DVergleich::Vergleiche);
    connect(Edt_Anschlusszins, &QLineEdit::editingFinished, this, &DVergleich::Vergleiche);
    // The row is -1 when nothing is current, which leaves nothing to remove.
    connect(Lst_Angebote, &QListWidget::currentRowChanged, this,
            [this](int zeile) { Btn_Entfernen->setEnabled(zeile >= 0); });
    connect(Lst_Angebote, &Angebotsliste::UmbenennenGewuenscht, this, &DVergleich::BenenneUm);
    // Needs every widget created above. With no offers yet it ends in the hint, with the results
    // hidden and the exports disabled.
    Vergleiche();
}

void DVergleich::FuegeAktuellesHinzu() {
    // Asked before the name, so that nobody names an offer in vain.
    if (!HatPlatz()) {
        return;
    }
    Aktuelles aktuelles = quelle_();
    if (!aktuelles) {
        Melde(this, QMessageBox::Warning,
              QStringLiteral("Die aktuellen Eingaben lassen sich nicht vergleichen.\n\n%1")
                  .arg(aktuelles.Grund()));
        return;
    }
    // Inputs that bring a name skip the question; a cancelled question adds nothing.
    if (aktuelles->name.empty()) {
        const std::optional<QString> name = FrageNachNamen();
        if (!name) {
            return;
        }
        aktuelles->name = name->toStdString();
    }
    NimmAuf(std::move(*aktuelles));
}

// Asks until the name is usable or the user cancels, which gives nothing. The suggestion is
// already made distinct from the listed offers.
std::optional<QString> DVergleich::FrageNachNamen() {
    QString name = Text(EindeutigerName(angebote_, "Aktuelle Eingaben"));
    for (;;) {
        QInputDialog frage(this);
        frage.setObjectName(QStringLiteral("DAngebotsname"));
        frage.setWindowTitle(QStringLiteral("Angebote vergleichen"));
        frage.setLabelText(
            QStringLiteral("Die aktuellen Eingaben stehen in keiner Datei. Unter "
                           "welchem Namen sollen sie verglichen werden?"));
        frage.setTextValue(name);
        if (frage.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        // Kept outside the loop, so that after a refusal the next dialog shows what was typed and
        // the user can correct it.
        name = frage.textValue();
        // No row has the number -1, so the names of all offers count as taken.
        const QString problem = Namensproblem(name, NamenAusser(-1));
        if (problem.isEmpty()) {
            // Trimmed here because Namensproblem judged the trimmed name.
            return name.trimmed();
        }
        Melde(this, QMessageBox::Warning, problem);
    }
}

// Reads the chosen files one after the other, collects every problem and reports them in one box
// at the end, so a bad file does not stop those after it.
void DVergleich::FuegeDateiHinzu() {
    // Asked before the file dialog, so that nobody picks a file in vain.
    if (!HatPlatz()) {
        return;
    }
    const QStringList pfade = WaehleQuellen(this, QStringLiteral("Angebote hinzufügen"), ordner_,
                                            QStringLiteral("Vantor-Szenarien (*.vantor)"));
    if (pfade.isEmpty()) {
        return;
    }
    // Remembered for the next time the file dialog opens; the first file stands for the whole
    // choice.
    ordner_ = QFileInfo(pfade.first()).absolutePath();
    // Keys a file leaves out start as on the command line: this month, the
    // rest as the core has them.
    vantor::Eingaben basis;
    basis.anfangsMonat = QDate::currentDate().month();
    basis.anfangsJahr = QDate::currentDate().year();
    QStringList probleme;
    QStringList ohnePlatz;
    bool gelesen = false;
    bool aufgenommen = false;
    for (const QString& pfad : pfade) {
        // Tested anew for each file, since the list grows in this loop. With room for 6, 4 offers
        // listed and 3 readable files chosen, the third file lands in ohnePlatz. A file that is
        // refused uses up no place.
        if (angebote_.size() >= vantor::kHoechstensAngebote) {
            ohnePlatz << QDir::toNativeSeparators(pfad);
            continue;
        }
        Finanzierungsdatei datei = LeseFinanzierungsdatei(pfad, basis);
        if (!datei) {
            // Set when a file is refused, not when one is read; it makes the final message
            // critical instead of informative.
            gelesen = true;
            probleme << QStringLiteral(
                            "Das Szenario „%1“ kann nicht als Angebot gelesen werden.\n\n%2")
                            .arg(QDir::toNativeSeparators(pfad), datei.Grund());
            continue;
        }
        // NimmAuf must stand left of the "||": on the right it would be skipped once one file had
        // been added. The false puts the comparison off until all files are in.
        aufgenommen =
            NimmAuf({Angebotsname(pfad).toStdString(), std::move(*datei)}, false) || aufgenommen;
    }
    if (aufgenommen) {
        Vergleiche();
    }
    if (!ohnePlatz.isEmpty()) {
        // The number is filled in first and the file names last, so a percent sign in a file name
        // is not taken for a marker.
        probleme << QStringLiteral(
                        "Es lassen sich höchstens %1 Angebote vergleichen. Nicht "
                        "hinzugefügt:\n%2")
                        .arg(vantor::kHoechstensAngebote)
                        .arg(ohnePlatz.join(QLatin1Char('\n')));
    }
    if (!probleme.isEmpty()) {
        Melde(this, gelesen ? QMessageBox::Critical : QMessageBox::Information,
              probleme.join(QStringLiteral("\n\n")));
    }
}

// Shows the message itself when the limit is reached, so callers just give up without a word of
// their own.
bool DVergleich::HatPlatz() {
    if (angebote_.size() < vantor::kHoechstensAngebote) {
        return true;
    }
    Melde(this, QMessageBox::Information,
          QStringLiteral("Es lassen sich höchstens %1 Angebote vergleichen. Entfernen Sie "
                         "erst eines, um ein anderes hinzuzufügen.")
              .arg(vantor::kHoechstensAngebote));
    return false;
}

// The way both sources of offers take into the list. Returns false, with nothing changed, when
// there is no room. A caller that passes false for `vergleichen` has to call Vergleiche itself
// afterwards.
bool DVergleich::NimmAuf(vantor::Angebot angebot, bool vergleichen) {
    if (!HatPlatz()) {
        return false;
    }
    angebot.name = EindeutigerName(angebote_, std::move(angebot.name));
    // The item is added before the offer is moved into the vector, because the move empties the
    // name read here. Both are appended, which keeps row and index equal.
    Lst_Angebote->addItem(Text(angebot.name));
    angebote_.push_back(std::move(angebot));
    // A row fresh from addItem is not yet editable and has no bare name for the editor; Zeige adds
    // both.
    ZeigeNamen();
    // Makes the new offer current, which also enables the remove button through the signal
    // connected in the constructor.
    Lst_Angebote->setCurrentRow(Lst_Angebote->count() - 1);
    if (vergleichen) {
        Vergleiche();
    }
    return true;
}

// Leaves out the row being renamed, so that an offer does not clash with itself; -1 leaves out
// none.
QStringList DVergleich::NamenAusser(int zeile) const {
    QStringList namen;
    for (std::size_t i = 0; i < angebote_.size(); ++i) {
        if (static_cast<int>(i) != zeile) {
            namen << Text(angebote_[i].name);
        }
    }
    return namen;
}

void DVergleich::BenenneUm(int zeile, const QString& name) {
    // The wish comes through the event queue after the editor has closed, so the row is checked
    // again before it is used as an index.
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= angebote_.size()) {
        return;
    }
    vantor::Angebot& angebot = angebote_[static_cast<std::size_t>(zeile)];
    // With its own name left out, "Bank A " typed for "Bank A" is accepted and trimmed. A refusal
    // has nothing to undo, as the editor leaves the row's text alone.
    if (const QString problem = Namensproblem(name, NamenAusser(zeile)); !problem.isEmpty()) {
        Melde(this, QMessageBox::Warning,
              QStringLiteral("%1\n\nDas Angebot heißt weiter „%2“.")
                  .arg(problem, Text(angebot.name)));
        return;
    }
    angebot.name = name.trimmed().toStdString();
    // The result carries the names too, so table heads, sentences and chart get the new one only
    // through a new comparison.
    Vergleiche();
}

// The list names each offer as the table's column does, and says which are refused.
void DVergleich::ZeigeNamen() {
    for (std::size_t i = 0; i < angebote_.size(); ++i) {
        const QString name = Text(angebote_[i].name);
        // The result can be absent, as after the reset in Vergleiche, or shorter than the list, as
        // when NimmAuf has just added an offer. Such offers are shown without a remark until they
        // have been compared.
        const vantor::Angebotszahlen* zahlen =
            vergleich_ && i < vergleich_->angebote.size() ? &vergleich_->angebote[i] : nullptr;
        const bool abgelehnt = zahlen != nullptr && zahlen->abgelehnt;
        // The bare name goes along separately, so that editing a refused offer does not start with
        // "(abgelehnt)" in the field.
        Lst_Angebote->Zeige(static_cast<int>(i), name,
                            abgelehnt ? QStringLiteral("%1 (abgelehnt)").arg(name) : name,
                            abgelehnt ? Text(zahlen->meldung) : QString());
    }
}

void DVergleich::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Only the first showing places the window; where the user moves it afterwards is kept when it
    // is shown again.
    if (!platziert_) {
        platziert_ = true;
        Platziere();
    }
}

// Centres the dialog on the free screen area when it has no parent, and otherwise fits it beside
// the main window. Without a screen the size from the constructor stays.
void DVergleich::Platziere() {
    QWidget* haupt = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QScreen* bildschirm = haupt != nullptr ? haupt->screen() : screen();
    if (bildschirm == nullptr) {
        return;
    }
    const QRect frei = bildschirm->availableGeometry();
    if (haupt == nullptr) {
        // Cut to the free area first, so that a screen lower than 720 still shows the whole
        // dialog.
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                        size().boundedTo(frei.size()), frei));
        return;
    }
    // This window's frame is not known before it is first shown; the window
    // manager gives it the main window's.
    const QRect aussen = haupt->frameGeometry();
    const QRect innen = haupt->geometry();
    // An outer size of 1016 × 739 around an inner one of 1000 × 700 gives a frame of 16 × 39; a
    // dialog of 960 × 720 then asks for a place of 976 × 759.
    const QSize rahmen = aussen.size() - innen.size();
    const QRect ort = PlatzNeben(aussen, size() + rahmen, frei);
    // resize counts without the frame and move with it, so the frame is taken off the size but not
    // off the position.
    resize(ort.size() - rahmen);
    move(ort.topLeft());
}

void DVergleich::EntferneAngebot() {
    const int zeile = Lst_Angebote->currentRow();
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= angebote_.size()) {
        return;
    }
    // takeItem hands the item to the caller, hence the delete. The offer of the same index must go
    // as well, or every later row would stand for the wrong offer.
    delete Lst_Angebote->takeItem(zeile);
    angebote_.erase(angebote_.begin() + zeile);
    // Also sets the remove button anew, and falls back to the hint when too few offers are left.
    Vergleiche();
}

// Turns the two fields and today's date into settings for the comparison; gives nothing when the
// horizon is neither of the two words nor a readable month.
std::optional<vantor::Vergleichsvorgaben> DVergleich::Vorgaben() {
    vantor::Vergleichsvorgaben vorgaben;
    // Read as text and not as an index, so a typed word counts the same as a chosen one.
    const QString horizont = CB_Horizont->currentText().trimmed();
    if (horizont == kKuerzeste) {
        vorgaben.horizont = vantor::Horizontart::Kuerzeste;
    } else if (horizont == kLaengste) {
        vorgaben.horizont = vantor::Horizontart::Laengste;
    } else if (const auto monat = vantor::LeseMonatsangabe(horizont.toStdString())) {
        vorgaben.horizont = vantor::Horizontart::Monat;
        vorgaben.monat = *monat;
    } else {
        return std::nullopt;
    }
    const QDate heute = QDate::currentDate();
    vorgaben.stand = vantor::Kalendertag{heute.day(), heute.month(), heute.year()};
    // Set only for a filled field whose value is in range; otherwise the settings go on without a
    // common rate.
    if (!Edt_Anschlusszins->IstLeer() && Edt_Anschlusszins->WertImBereich()) {
        vorgaben.anschlusszins = Edt_Anschlusszins->Wert();
    }
    return vorgaben;
}

// Brings everything shown up to date with offers and fields. The checks run from cheap to
// specific: enough offers, a readable horizon, a horizon that suits these offers. The first to
// fail explains itself in the hint.
void DVergleich::Vergleiche() {
    Btn_Entfernen->setEnabled(Lst_Angebote->currentRow() >= 0);
    // Dropped before any check, so that each early return leaves no result behind for the exports
    // to write.
    vergleich_.reset();
    // Run here without a result, which clears old remarks, and again after the comparison, which
    // marks the offers refused this time.
    ZeigeNamen();
    if (angebote_.size() < vantor::kWenigstensAngebote) {
        ZeigeHinweis(QStringLiteral(
            "Für einen Vergleich braucht es wenigstens zwei Angebote: die aktuellen Eingaben "
            "oder Szenario-Dateien, bis zu sechs."));
        return;
    }
    const std::optional<vantor::Vergleichsvorgaben> vorgaben = Vorgaben();
    if (!vorgaben) {
        ZeigeHinweis(QStringLiteral("Der Horizont ist „kürzeste“, „längste“ oder ein Monat "
                                    "MM.JJJJ, nicht „%1“.")
                         .arg(CB_Horizont->currentText().trimmed()));
        return;
    }
    if (const auto problem = vantor::PruefeHorizont(angebote_, *vorgaben)) {
        ZeigeHinweis(QStringLiteral("%1.").arg(Text(*problem)));
        return;
    }
    // Kept because the chart on screen and the one in the PDF are drawn later and need the
    // settings this result was made with.
    vorgaben_ = *vorgaben;
    vergleich_ = vantor::Vergleiche(angebote_, vorgaben_);
    ZeigeNamen();
    ZeigeTabelle(*vergleich_);
}

// Replaces the results by a sentence and locks the exports. It does not drop vergleich_ itself;
// Vergleiche has done so before each call.
void DVergleich::ZeigeHinweis(const QString& hinweis) {
    Lbl_Hinweis->setText(hinweis);
    Lbl_Hinweis->show();
    rollbereich_->hide();
    Btn_Csv->setEnabled(false);
    Btn_Pdf->setEnabled(false);
}

// Expects the result of the present angebote_ and vorgaben_, since the chart is drawn from all
// three together.
void DVergleich::ZeigeTabelle(const vantor::Vergleich& vergleich) {
    Lbl_Hinweis->hide();
    rollbereich_->show();
    Btn_Csv->setEnabled(true);
    Btn_Pdf->setEnabled(true);

    const auto spalten = static_cast<int>(vergleich.angebote.size());
    // Removes the items and heads of the last comparison, so no bold font or tooltip outlives it.
    Tbl_Vergleich->clear();
    Tbl_Vergleich->setColumnCount(spalten);
    Tbl_Vergleich->setRowCount(static_cast<int>(vantor::kKennzahlen.size()));
    QStringList zeilen;
    for (const vantor::Kennzahl kennzahl : vantor::kKennzahlen) {
        zeilen << Text(std::string(vantor::KennzahlName(kennzahl)));
    }
    Tbl_Vergleich->setVerticalHeaderLabels(zeilen);
    // One column for each offer and one row for each figure: the third figure of the second offer
    // goes to row 2, column 1. The table owns the items set here.
    for (int s = 0; s < spalten; ++s) {
        const vantor::Angebotszahlen& angebot = vergleich.angebote[static_cast<std::size_t>(s)];
        auto* kopf = new QTableWidgetItem(Text(angebot.name));
        if (angebot.abgelehnt) {
            kopf->setToolTip(QStringLiteral("abgelehnt: %1").arg(Text(angebot.meldung)));
        }
        Tbl_Vergleich->setHorizontalHeaderItem(s, kopf);
        for (std::size_t z = 0; z < vantor::kKennzahlen.size(); ++z) {
            const vantor::Kennzahl kennzahl = vantor::kKennzahlen[z];
            auto* zelle = new QTableWidgetItem(
                Vergleichszelle(vergleich, kennzahl, static_cast<std::size_t>(s)));
            zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Several cells in a row can be bold, since each is asked for by itself.
            if (vantor::IstBester(vergleich, kennzahl, static_cast<std::size_t>(s))) {
                QFont fett = zelle->font();
                fett.setBold(true);
                zelle->setFont(fett);
                zelle->setToolTip(QStringLiteral("Bester Wert der Zeile"));
            }
            Tbl_Vergleich->setItem(static_cast<int>(z), s, zelle);
        }
    }
    // Measured after all cells are filled, because bold figures need more width.
    Tbl_Vergleich->resizeColumnsToContents();
    Tbl_Vergleich->resizeRowsToContents();

    Lbl_Horizont->setText(Vergleichskopf(vergleich).join(QLatin1Char('\n')));
    Tbl_Eingaben->Zeige(vergleich);
    Lbl_Saetze->setText(Vergleichssaetze(vergleich).join(QLatin1Char('\n')));

    // setChart gives the old chart back to the caller. It is deleted only after the exchange, so
    // the view never holds a deleted chart, and without the delete every comparison would leave
    // one behind.
    QChart* alt = Chv_Restschuld->chart();
    Chv_Restschuld->setChart(RestschuldVergleich(angebote_, vorgaben_, vergleich, region_));
    delete alt;
}

void DVergleich::SpeichereCsv() {
    // The button is disabled without a result; this test keeps the empty optional from being read
    // should the slot run all the same.
    if (!vergleich_) {
        return;
    }
    const QString pfad =
        WaehleZiel(this, QStringLiteral("Exportieren als CSV"), QStringLiteral("Vergleich.csv"),
                   QStringLiteral("CSV-Dateien (*.csv)"));
    // An empty path means there is no target, and nothing is written.
    if (!pfad.isEmpty()) {
        SpeichereMitMeldung(this, pfad,
                            QByteArray::fromStdString(vantor::VergleichAlsCsv(*vergleich_)));
    }
}

// Writes the stored result with a chart drawn anew from the same offers and settings, so the file
// matches what the window shows.
void DVergleich::SpeicherePdf() {
    if (!vergleich_) {
        return;
    }
    const QString pfad =
        WaehleZiel(this, QStringLiteral("Exportieren als PDF"), QStringLiteral("Vergleich.pdf"),
                   QStringLiteral("PDF-Dateien (*.pdf)"));
    if (pfad.isEmpty()) {
        return;
    }
    // The chart at a size of its own, whatever the window's size.
    QChartView ansicht(RestschuldVergleich(angebote_, vorgaben_, *vergleich_, region_));
    ansicht.setRenderHint(QPainter::Antialiasing);
    // This view is never shown, so no layout gives it a size; the one set here is what grab()
    // turns into the image.
    ansicht.resize(900, 540);
    SpeichereMitMeldung(this, pfad, VergleichAlsPdf(*vergleich_, ansicht.grab().toImage()));
}
