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
    Rollbereich_ = new QScrollArea(this);
    Rollbereich_->setFrameShape(QFrame::NoFrame);
    Rollbereich_->setWidgetResizable(true);
    Rollbereich_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Rollbereich_->setAccessibleName(title());
    aussen->addWidget(Rollbereich_);
    Inhalt_ = new QWidget;
    Rollbereich_->setWidget(Inhalt_);
    Raster_ = new QGridLayout(Inhalt_);
    Raster_->setContentsMargins(6, 2, 6, 2);
    Raster_->setHorizontalSpacing(12);
    Raster_->setVerticalSpacing(2);
    Raster_->setColumnStretch(0, 1);
    for (QLabel** titel : {&TitelBelastung_, &TitelRestschuld_}) {
        *titel = new QLabel(Inhalt_);
        QFont fett = (*titel)->font();
        fett.setBold(true);
        (*titel)->setFont(fett);
        (*titel)->hide();
    }
}

void Gesamtergebnisanzeige::FuegeUeberschriftHinzu(QLabel* titel, const QString& text) {
    titel->setText(text);
    Raster_->addWidget(titel, Zeilen_++, 0, 1, 2);
    titel->show();
}

void Gesamtergebnisanzeige::FuegeZeileHinzu(const QString& bezeichnung, const QString& wert) {
    if (Benutzt_ == Paare_.size()) {
        auto* links = new QLabel(Inhalt_);
        auto* rechts = new QLabel(Inhalt_);
        rechts->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rechts->setTextInteractionFlags(Qt::TextSelectableByMouse);
        links->setBuddy(rechts);
        Paare_.emplace_back(links, rechts);
    }
    // A text that stays (the same financing worked out again) costs nothing.
    const auto [links, rechts] = Paare_[Benutzt_++];
    // Long names (up to 40 characters) wrap rather than being cut; short
    // texts do without the costlier wrapping layout.
    links->setWordWrap(bezeichnung.size() > 20);
    links->setText(bezeichnung);
    rechts->setText(wert);
    // A screen reader reads each figure with its label.
    rechts->setAccessibleName(bezeichnung);
    Raster_->addWidget(links, Zeilen_, 0);
    Raster_->addWidget(rechts, Zeilen_, 1);
    links->show();
    rechts->show();
    ++Zeilen_;
}

void Gesamtergebnisanzeige::Zeige(const vantor::Gesamtplan* g,
                                  const std::vector<vantor::Eingaben>& darlehen,
                                  const vantor::Regionaleinstellungen& region) {
    while (QLayoutItem* element = Raster_->takeAt(0)) {
        delete element;  // the label stays, for the next rows
    }
    Zeilen_ = 0;
    Benutzt_ = 0;
    if (g != nullptr) {
        const QString euro = QStringLiteral(" €");
        FuegeUeberschriftHinzu(TitelBelastung_, QStringLiteral("Monatliche Belastung"));
        for (const vantor::Belastungsphase& phase : g->belastung) {
            FuegeZeileHinzu(Text(vantor::AbText(phase)),
                            Text(vantor::BetragAlsText(phase.betrag, region)) + euro);
        }
        if (!g->zinsbindungen.empty()) {
            FuegeUeberschriftHinzu(TitelRestschuld_, QStringLiteral("Restschuld nach Zinsbindung"));
            for (const vantor::Zinsbindungsschuld& ende : g->zinsbindungen) {
                FuegeZeileHinzu(QStringLiteral("%1 (%2)").arg(
                                    Text(vantor::Darlehensnamen(darlehen, ende)),
                                    Text(vantor::MonatsangabeAlsText(ende.monat, ende.jahr))),
                                Text(vantor::BetragAlsText(ende.restschuld, region)) + euro);
            }
        }
    }
    // Labels out of use keep no text, as if they were not there.
    if (Zeilen_ == 0) {
        TitelBelastung_->hide();
        TitelBelastung_->clear();
    }
    if (g == nullptr || g->zinsbindungen.empty()) {
        TitelRestschuld_->hide();
        TitelRestschuld_->clear();
    }
    for (std::size_t i = Benutzt_; i < Paare_.size(); ++i) {
        for (QLabel* label : {Paare_[i].first, Paare_[i].second}) {
            label->hide();
            label->clear();
        }
    }
    PasseHoeheAn();
}

QWidget* Gesamtergebnisanzeige::Tabulatorziel() const {
    return Rollbereich_;
}

void Gesamtergebnisanzeige::SetzeHoechsteHoehe(int hoehe) {
    Hoechstens_ = hoehe;
    PasseHoeheAn();
}

void Gesamtergebnisanzeige::PasseHoeheAn() {
    // As tall as the rows ask, then a scroll bar.
    Raster_->invalidate();
    layout()->invalidate();
    // The group's title and frame, and the margins around its scroll area.
    const QMargins gruppe = contentsMargins();
    const QMargins innen = layout()->contentsMargins();
    const int rahmen = gruppe.top() + gruppe.bottom() + innen.top() + innen.bottom() +
                       2 * Rollbereich_->frameWidth();
    const int noetig = Inhalt_->sizeHint().height() + rahmen;
    setFixedHeight(std::min(noetig, Hoechstens_));
}
