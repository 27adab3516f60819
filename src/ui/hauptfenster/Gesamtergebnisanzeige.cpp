/*
 * Lists a financing's monthly burden by phase, and the debt left as each Zinsbindung ends, in a
 * scrolling grid of two columns. Zeige empties the grid and refills it from a pool of label pairs
 * that only grows: benutzt_ counts the pairs in use, zeilen_ is the next free grid row. Labels
 * left over are hidden and cleared, then PasseHoeheAn fits the group's height to the rows.
 * ErzeugeGesamtanzeige places the group in the panel and gives it the label that ZeigeLuecke
 * fills.
 */
#include "ui/hauptfenster/Gesamtergebnisanzeige.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "rechnung/Gesamtergebnisse.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/Zahlformat.h"
#include "ui/hauptfenster/Finanzierungspanel.h"
#include "ui/hauptfenster/FinanzierungspanelDarlehen.h"

namespace {

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Gesamtergebnisanzeige::Gesamtergebnisanzeige(QWidget* parent)
    : QGroupBox(QStringLiteral("Gesamtfinanzierung"), parent) {
    setObjectName(QStringLiteral("GB_Gesamt"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(2, 4, 2, 4);
    rollbereich_ = new QScrollArea(this);
    rollbereich_->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the viewport; with no horizontal scroll bar, a wider
    // content would be cut off at the right.
    rollbereich_->setWidgetResizable(true);
    rollbereich_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rollbereich_->setAccessibleName(title());
    aussen->addWidget(rollbereich_);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    inhalt_ = new QWidget;
    rollbereich_->setWidget(inhalt_);
    raster_ = new QGridLayout(inhalt_);
    raster_->setContentsMargins(6, 2, 6, 2);
    raster_->setHorizontalSpacing(12);
    raster_->setVerticalSpacing(2);
    raster_->setColumnStretch(0, 1);
    // The loop runs over the addresses of the two members, so that it can store the new labels in
    // them. They stay hidden until FuegeUeberschriftHinzu puts them into a row.
    for (QLabel** titel : {&titelBelastung_, &titelRestschuld_}) {
        *titel = new QLabel(inhalt_);
        QFont fett = (*titel)->font();
        fett.setBold(true);
        (*titel)->setFont(fett);
        (*titel)->hide();
    }
}

void Gesamtergebnisanzeige::FuegeUeberschriftHinzu(QLabel* titel, const QString& text) {
    titel->setText(text);
    raster_->addWidget(titel, zeilen_++, 0, 1, 2);
    titel->show();
}

// Takes the pair at benutzt_, or makes one more when all are taken. With three pairs and benutzt_
// at 3 a fourth is made; the next Zeige starts again at 0 and finds all four.
void Gesamtergebnisanzeige::FuegeZeileHinzu(const QString& bezeichnung, const QString& wert) {
    if (benutzt_ == paare_.size()) {
        auto* links = new QLabel(inhalt_);
        auto* rechts = new QLabel(inhalt_);
        rechts->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rechts->setTextInteractionFlags(Qt::TextSelectableByMouse);
        links->setBuddy(rechts);
        paare_.emplace_back(links, rechts);
    }
    // A text that stays (the same financing worked out again) costs nothing.
    const auto [links, rechts] = paare_[benutzt_++];
    // Long names (up to 40 characters) wrap rather than being cut; short
    // texts do without the costlier wrapping layout.
    links->setWordWrap(bezeichnung.size() > 20);
    links->setText(bezeichnung);
    rechts->setText(wert);
    // A screen reader reads each figure with its label: the label names it,
    // the amount describes it (a label's text gives way to its name).
    rechts->setAccessibleName(bezeichnung);
    rechts->setAccessibleDescription(wert);
    raster_->addWidget(links, zeilen_, 0);
    raster_->addWidget(rechts, zeilen_, 1);
    links->show();
    rechts->show();
    ++zeilen_;
}

// Rebuilds all rows; a null g leaves none. With two phases and one Zinsbindung the headings take
// rows 0 and 3, the phases rows 1 and 2 and the debt row 4, so zeilen_ ends at 5 and benutzt_ at
// 3.
void Gesamtergebnisanzeige::Zeige(const vantor::Gesamtplan* g,
                                  const std::vector<vantor::Eingaben>& darlehen,
                                  const vantor::Regionaleinstellungen& region) {
    // takeAt passes the layout item to the caller, who has to delete it. The remaining items move
    // up, so index 0 serves until the grid is empty.
    while (QLayoutItem* element = raster_->takeAt(0)) {
        delete element;  // the label stays, for the next rows
    }
    zeilen_ = 0;
    benutzt_ = 0;
    if (g != nullptr) {
        const QString euro = QStringLiteral(" €");
        FuegeUeberschriftHinzu(titelBelastung_, QStringLiteral("Monatliche Belastung"));
        for (const vantor::Belastungsphase& phase : g->belastung) {
            FuegeZeileHinzu(Text(vantor::AbText(phase)),
                            Text(vantor::BetragAlsText(phase.betrag, region)) + euro);
        }
        if (!g->zinsbindungen.empty()) {
            FuegeUeberschriftHinzu(titelRestschuld_, QStringLiteral("Restschuld nach Zinsbindung"));
            for (const vantor::Zinsbindungsschuld& ende : g->zinsbindungen) {
                FuegeZeileHinzu(QStringLiteral("%1 (%2)").arg(
                                    Text(vantor::Darlehensnamen(darlehen, ende)),
                                    Text(vantor::MonatsangabeAlsText(ende.monat, ende.jahr))),
                                Text(vantor::BetragAlsText(ende.restschuld, region)) + euro);
            }
        }
    }
    // Labels out of use keep no text, as if they were not there.
    if (zeilen_ == 0) {
        // zeilen_ is still 0 only without a plan, because a plan gets this heading even when it
        // has no phases.
        titelBelastung_->hide();
        titelBelastung_->clear();
    }
    // Checked apart from the first heading, since a plan without a Zinsbindung shows its burden
    // but no debts. The null test must come first, as the second one reads through g.
    if (g == nullptr || g->zinsbindungen.empty()) {
        titelRestschuld_->hide();
        titelRestschuld_->clear();
    }
    // These pairs served a longer list before. Going from five rows to three empties the pairs 3
    // and 4, along with what a screen reader would say of them.
    for (std::size_t i = benutzt_; i < paare_.size(); ++i) {
        for (QLabel* label : {paare_[i].first, paare_[i].second}) {
            label->hide();
            label->clear();
        }
        paare_[i].second->setAccessibleName(QString());
        paare_[i].second->setAccessibleDescription(QString());
    }
    PasseHoeheAn();
}

QWidget* Gesamtergebnisanzeige::Tabulatorziel() const {
    return rollbereich_;
}

void Gesamtergebnisanzeige::SetzeHoechsteHoehe(int hoehe) {
    hoechstens_ = hoehe;
    PasseHoeheAn();
}

void Gesamtergebnisanzeige::PasseHoeheAn() {
    // As tall as the rows ask, then a scroll bar.
    raster_->invalidate();
    // Layouts remember their size hints; the height below must come from the rows as they are now.
    layout()->invalidate();
    // The group's title and frame, and the margins around its scroll area.
    const QMargins gruppe = contentsMargins();
    const QMargins innen = layout()->contentsMargins();
    const int rahmen = gruppe.top() + gruppe.bottom() + innen.top() + innen.bottom() +
                       2 * rollbereich_->frameWidth();
    const int noetig = inhalt_->sizeHint().height() + rahmen;
    // With a frame of 30 and a limit of 200, rows asking for 100 give a height of 130, while rows
    // asking for 180 are held at 200 and scroll.
    setFixedHeight(std::min(noetig, hoechstens_));
}

// Does nothing until ErzeugeGesamtanzeige has set luecke_. An empty text hides the line, and a
// stale one is disabled, which picks the gray of its style sheet.
void Gesamtergebnisanzeige::ZeigeLuecke(const QString& text, bool veraltet) {
    if (luecke_ != nullptr) {
        luecke_->setText(text);
        luecke_->setVisible(!text.isEmpty());
        luecke_->setEnabled(!veraltet);
    }
}

// Positions are worked out once from the present geometry, so the panel and its loans must have
// their sizes before this is called.
Gesamtergebnisanzeige* ErzeugeGesamtanzeige(Finanzierungspanel& panel) {
    auto* anzeige = new Gesamtergebnisanzeige(&panel);
    const QRect leiste = panel.Darlehen().geometry();
    anzeige->move(leiste.left(), leiste.bottom() + 12);
    anzeige->setFixedWidth(leiste.width());
    // The bottom line of the column is the Vorhaben's Finanzierungslücke.
    constexpr int kLueckenzeile = 24;
    // In a panel 560 high with the group at 300, 560 - 8 - 24 - 300 allows it 228, down to 528.
    // The line below it then runs from 532 to 552.
    anzeige->SetzeHoechsteHoehe(panel.height() - 8 - kLueckenzeile - anzeige->y());
    anzeige->hide();
    // A child of the panel, not of the group, so it can be seen while the group is hidden.
    auto* luecke = new QLabel(&panel);
    luecke->setObjectName(QStringLiteral("Lbl_Finanzierungsluecke"));
    luecke->setStyleSheet(
        QStringLiteral("QLabel { color: #b00000; font-weight: bold } "
                       "QLabel:disabled { color: gray }"));
    luecke->setGeometry(leiste.left(), panel.height() - 8 - kLueckenzeile + 4, leiste.width(),
                        kLueckenzeile - 4);
    luecke->hide();
    anzeige->luecke_ = luecke;
    return anzeige;
}
