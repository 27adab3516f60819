/*
 * Builds a modal dialog with one scrollable bar chart per series, each on its own tab, and saves
 * the current tab's chart as a PNG on request. ErzeugeSeite stores the scroll box and drawing area
 * under the series' numeric value, which also selects its scale and table entry. Showing the
 * dialog or resizing the tab control recomputes the sizes and scales from the rows, and PB_Paint
 * only reads the stored results. The rows therefore have to be set before the dialog is shown;
 * without them no chart is sized or drawn.
 */
#include "DGrafik.h"

#include <QAction>
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "Diagramm.h"
#include "Registerkarten.h"
#include "Zeichenflaeche.h"
#include "export/Dateiwahl.h"
#include "export/SichereDatei.h"
#include "rechnung/Diagrammskala.h"

namespace dg = vantor::diagramm;

TDlg_Grafik::TDlg_Grafik(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Dlg_Grafik"));
    setWindowTitle(QStringLiteral("Vantor - Grafik"));
    setModal(true);
    setMinimumSize(256, 256);
    resize(793, 596);

    PC_Grafiken = new TRegisterkarten(this);
    PC_Grafiken->setObjectName(QStringLiteral("PC_Grafiken"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PC_Grafiken);

    // Tabs appear in table order, while the arrays are filled by enum value. SpeichereBild uses
    // the tab index to look into PB, so the two orders must agree.
    for (const vantor::Reihenangaben& angaben : vantor::kReihen) {
        ErzeugeSeite(angaben.reihe);
    }
    PC_Grafiken->setCurrentIndex(0);
    connect(PC_Grafiken, &TRegisterkarten::Resize, this, &TDlg_Grafik::PC_GrafikenResize);

    const QScreen* bildschirm =
        owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (bildschirm != nullptr) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        bildschirm->availableGeometry()));
    }
}

void TDlg_Grafik::ErzeugeSeite(vantor::Reihe reihe) {
    const auto index = static_cast<std::size_t>(reihe);
    const auto& angaben = vantor::kReihen[index];
    const QString name = QString::fromUtf8(angaben.wort.data(), angaben.wort.size());
    const QString titel = QString::fromUtf8(angaben.titel.data(), angaben.titel.size());

    auto* seite = new QWidget(PC_Grafiken);
    seite->setObjectName(QStringLiteral("TS_") + name);
    auto* layout = new QVBoxLayout(seite);
    layout->setContentsMargins(0, 0, 0, 0);

    SBX[index] = new QScrollArea(seite);
    SBX[index]->setObjectName(QStringLiteral("SBX_") + name);
    layout->addWidget(SBX[index]);

    PB[index] = new TZeichenflaeche(SBX[index]);
    PB[index]->setObjectName(QStringLiteral("PB_") + name);
    // The scroll area keeps Qt's default of not resizing its widget, so the chart's size comes
    // from PasseZeichenflaecheAn.
    SBX[index]->setWidget(PB[index]);
    connect(PB[index], &TZeichenflaeche::Paint, this, &TDlg_Grafik::PB_Paint);

    PC_Grafiken->addTab(seite, titel);

    auto* bildSpeichern = new QAction(QStringLiteral("Als Bild speichern…"), SBX[index]);
    connect(bildSpeichern, &QAction::triggered, this, &TDlg_Grafik::SpeichereBild);
    SBX[index]->addAction(bildSpeichern);
    // With this policy Qt builds the right-click menu from the scroll area's own actions.
    SBX[index]->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TDlg_Grafik::SpeichereBild() {
    const int seite = PC_Grafiken->currentIndex();
    // Here kReihen is the class's count of 4, not the table of the same name in vantor. The tab
    // index is -1 when no tab is current.
    if (Zeilenliste == nullptr || seite < 0 || seite >= kReihen) {
        return;
    }
    // The whole chart, also the part scrolled out of view.
    const QImage bild = PB[static_cast<std::size_t>(seite)]->grab().toImage();
    const QString pfad = WaehleZiel(this, QStringLiteral("Als Bild speichern"),
                                    PC_Grafiken->tabText(seite) + QStringLiteral(".png"),
                                    QStringLiteral("PNG-Bilder (*.png)"));
    if (pfad.isEmpty()) {
        return;
    }
    QByteArray png;
    // The image is encoded in memory because SpeichereMitMeldung is given the file's bytes, not an
    // image.
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    SpeichereMitMeldung(this, pfad, png);
}

void TDlg_Grafik::SetzeZeilenliste(const vantor::TZeilenliste* zeilenliste) {
    // Only the pointer is kept, so the rows must outlive their use here. Sizes and scales follow
    // at the next show or resize.
    Zeilenliste = zeilenliste;
}

void TDlg_Grafik::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TDlg_Grafik::FormShow() {
    PasseZeichenflaechenAn();
}

void TDlg_Grafik::PC_GrafikenResize() {
    PasseZeichenflaechenAn();
}

void TDlg_Grafik::PasseZeichenflaechenAn() {
    if (Zeilenliste == nullptr) {
        return;
    }
    for (const vantor::Reihenangaben& angaben : vantor::kReihen) {
        PasseZeichenflaecheAn(PB[static_cast<std::size_t>(angaben.reihe)], angaben.reihe);
    }
}

void TDlg_Grafik::PasseZeichenflaecheAn(TZeichenflaeche* flaeche, vantor::Reihe reihe) {
    // The tab control lays out only its current page; the others keep their
    // old size until shown. All pages are alike, so the current page's scroll
    // box speaks for every area.
    const QScrollArea* scrollbox = SBX[static_cast<std::size_t>(PC_Grafiken->currentIndex())];
    const int scrollbalken = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollbox);
    const int hoehe = dg::Flaechenhoehe(scrollbox->height(), scrollbalken);
    // The scroll box keeps the area's position, so a scrolled chart stays put.
    flaeche->resize(Diagrammbreite(*Zeilenliste, flaeche->fontMetrics(), Region_), hoehe);

    const auto index = static_cast<std::size_t>(reihe);
    Maximalwert[index] = dg::Maximalwert(*Zeilenliste, reihe);
    // The scale depends on the height set above, so the two must change together; a scale from
    // another height would not fit the bars to the area.
    CentProPixel[index] = dg::CentProPixel(Maximalwert[index], dg::Plothoehe(hoehe));
}

void TDlg_Grafik::PB_Paint(TZeichenflaeche* sender) {
    if (Zeilenliste == nullptr) {
        return;
    }
    // The sender's position in PB identifies the series to draw. An unknown sender runs the index
    // up to PB.size() and nothing is painted.
    std::size_t index = 0;
    while (index < PB.size() && PB[index] != sender) {
        ++index;
    }
    if (index == PB.size()) {
        return;
    }
    QPainter painter(sender);
    ZeichneDiagramm(painter,
                    Diagramm{*Zeilenliste, vantor::kReihen[index].reihe, sender->size(),
                             Maximalwert[index], CentProPixel[index],
                             sender->palette().color(QPalette::Button), &Region_, Zinsbindung_});
}
