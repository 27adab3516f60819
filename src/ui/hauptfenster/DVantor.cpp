#include "ui/hauptfenster/DVantor.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "rechnung/Effektivzins.h"
#include "ui/export/Tabellenaktionen.h"
#include "ui/felder/NumerischesFeld.h"
#include "ui/grafik/DGrafik.h"
#include "ui/hauptfenster/PlanModell.h"
#include "ui/hauptfenster/Webseite.h"

namespace {

constexpr std::array<int, vantor::SpaltenAnzahl> kSpaltenbreiten = {88, 40, 80, 80, 80, 80};

QString AlsQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The advance of the widest text of a column, found without measuring every
// row. Figures are written with digits of equal width and separators at fixed
// places, so the longest is the widest. A date's month name varies in width;
// each name's latest row has the largest year, and the last twelve rows hold
// the latest row of every name.
double BreitesterText(const std::vector<vantor::Planzeile>& zeilen, std::size_t spalte,
                      const QFontMetricsF& masse) {
    if (zeilen.empty()) {
        return 0.0;
    }
    if (spalte == vantor::Datum) {
        double breitester = 0.0;
        for (std::size_t i = zeilen.size() - std::min<std::size_t>(zeilen.size(), 12);
             i < zeilen.size(); ++i) {
            breitester =
                std::max(breitester, masse.horizontalAdvance(AlsQString(zeilen[i][spalte])));
        }
        return breitester;
    }
    const std::string* laengster = &zeilen.front()[spalte];
    for (const vantor::Planzeile& zeile : zeilen) {
        if (zeile[spalte].size() > laengster->size()) {
            laengster = &zeile[spalte];
        }
    }
    return masse.horizontalAdvance(AlsQString(*laengster));
}

}  // namespace

DVantor::DVantor(QDate heute, vantor::Regionaleinstellungen region, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Region_(std::move(region)) {
    setObjectName(QStringLiteral("Wnd_Vantor"));
    setWindowTitle(QStringLiteral("Vantor"));
    setFixedSize(737, 681);
    ErzeugeSteuerelemente();
    SetzeStartwerte(heute);
}

DVantor::~DVantor() = default;

void DVantor::SetzeStartwerte(QDate heute) {
    Edt_Vantorsumme->SetzeWert(100000.0);
    Edt_Nominalzins->SetzeWert(5.0);
    Edt_Rueckzahlung->SetzeWert(1000.0);
    Wertstellung_->button(1)->setChecked(true);
    Rueckzahlungstag_->button(0)->setChecked(true);

    for (const std::string& monat : Region_.langeMonatsnamen) {
        CB_AnfangsMonat->addItem(AlsQString(monat));
    }
    CB_AnfangsMonat->setCurrentIndex(heute.month() - 1);
    Edt_AnfangsJahr->SetzeText(heute.toString(QStringLiteral("yyyy")));

    for (int spalte = 0; spalte < vantor::SpaltenAnzahl; ++spalte) {
        Grd_Rueckzahlungsplan->setColumnWidth(spalte,
                                              kSpaltenbreiten[static_cast<std::size_t>(spalte)]);
    }
}

void DVantor::showEvent(QShowEvent* event) {
    if (!zentriert_) {
        zentriert_ = true;
        if (const QScreen* bildschirm = screen()) {
            move(bildschirm->availableGeometry().center() - rect().center());
        }
    }
    QWidget::showEvent(event);
}

vantor::Eingaben DVantor::LeseEingaben() const {
    vantor::Eingaben eingaben;
    eingaben.vantorsumme = Edt_Vantorsumme->Wert();
    eingaben.nominalzins = Edt_Nominalzins->Wert();
    // One item is always checked: the group starts with one and a radio
    // group cannot be cleared by the user.
    eingaben.wertstellung =
        static_cast<vantor::Wertstellung>(std::max(0, Wertstellung_->checkedId()));
    eingaben.rueckzahlung = Edt_Rueckzahlung->Wert();
    eingaben.tag = Rueckzahlungstag_->checkedId() == 0 ? vantor::Rueckzahlungstag::ErsterDesMonats
                                                       : vantor::Rueckzahlungstag::Ultimo;
    eingaben.anfangsMonat = CB_AnfangsMonat->currentIndex() + 1;
    eingaben.anfangsJahr = Edt_AnfangsJahr->GanzzahlWert();
    return eingaben;
}

void DVantor::AktualisiereEffektivzins() {
    std::optional<vantor::Wertstellung> wertstellung;
    if (const int gewaehlt = Wertstellung_->checkedId(); gewaehlt >= 0) {
        wertstellung = static_cast<vantor::Wertstellung>(gewaehlt);
    }
    Edt_Effektivzins->SetzeWert(vantor::Effektivzins(Edt_Nominalzins->Wert(), wertstellung));
}

void DVantor::Berechne() {
    const vantor::Eingaben eingaben = LeseEingaben();
    AktualisiereEffektivzins();
    Zeilenliste.Clear();
    // Worked out aside: a refused plan leaves the table showing the last one.
    vantor::BerechneTilgungsplan(eingaben, Zeilenliste, Rechnung_, Region_);
    if (Rechnung_.abgelehnt) {
        QMessageBox warnung(QMessageBox::Warning, QStringLiteral("Warnung"),
                            QString::fromUtf8(vantor::kMeldungAbgelehnt), QMessageBox::Ok, this);
        warnung.exec();
    } else {
        ZeigePlan(eingaben);
    }
    Btn_Grafik->setEnabled(Zeilenliste.Count() > 0);
}

void DVantor::ZeigePlan(const vantor::Eingaben& eingaben) {
    const QModelIndex bisher = Grd_Rueckzahlungsplan->currentIndex();
    Modell_->Erneuere([this] { std::swap(Plan_, Rechnung_); });
    EingabenDesPlans_ = eingaben;
    Aktionen_->AktualisiereZustand();
    PasseSpaltenbreitenAn();
    Grd_Rueckzahlungsplan->scrollToTop();
    if (bisher.isValid()) {
        Grd_Rueckzahlungsplan->setCurrentIndex(Modell_->index(0, bisher.column()));
    }

    Edt_AnfangstilgungPromille->SetzeWert(Plan_.anfangstilgungPromille);
    Edt_AnfangstilgungBetrag->SetzeWert(Plan_.anfangstilgungBetrag);
    Edt_Dauer->setText(AlsQString(Plan_.dauer));
    Edt_Rueckzahlungssumme->SetzeWert(Plan_.rueckzahlungssumme);
    Edt_Zinssumme->SetzeWert(Plan_.zinssumme);
}

void DVantor::PasseSpaltenbreitenAn() {
    // Amounts from a hundred million euros on are wider than their column:
    // the column grows to its widest text, measured exactly and rounded up,
    // so that the view neither cuts nor elides a digit.
    const QFontMetricsF masse(Grd_Rueckzahlungsplan->font());
    // The text's margin on either side and the grid line.
    const int rand =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Grd_Rueckzahlungsplan) +
             1) +
        1;
    for (std::size_t spalte = 0; spalte < kSpaltenbreiten.size(); ++spalte) {
        int breite = kSpaltenbreiten[spalte];
        if (const double text = BreitesterText(Plan_.zeilen, spalte, masse); text > 0.0) {
            breite = std::max(breite, static_cast<int>(std::ceil(text)) + rand);
        }
        Grd_Rueckzahlungsplan->setColumnWidth(static_cast<int>(spalte), breite);
    }
}

void DVantor::ZeigeGrafik() {
    if (Zeilenliste.Count() == 0) {
        return;
    }
    DGrafik grafik(this);
    grafik.SetzeZeilenliste(&Zeilenliste);
    grafik.exec();
}

void DVantor::OeffneDownloadseite() {
    QDesktopServices::openUrl(Downloadseite());
}

void DVantor::OeffneStartseite() {
    QDesktopServices::openUrl(Startseite());
}
