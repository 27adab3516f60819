/*
 * Shows one scrollable chart per series on tab pages and saves the current one as a PNG. Rows,
 * region and the Zinsbindung come in through setters; rows and region also decide how large the
 * drawing areas must be. That sizing is done for all areas together, and only while the dialog is
 * visible; showing it catches up, and a resized tab control triggers it again.
 */
#include "ui/grafik/DGrafik.h"

#include <QAction>
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "rechnung/Diagrammskala.h"
#include "ui/datei/Dateiwahl.h"
#include "ui/datei/SichereDatei.h"
#include "ui/grafik/Diagramm.h"
#include "ui/grafik/Registerkarten.h"
#include "ui/grafik/Zeichenflaeche.h"

namespace dg = vantor::diagramm;

DGrafik::DGrafik(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Dlg_Grafik"));
    setWindowTitle(QStringLiteral("Vantor - Grafik"));
    setModal(true);
    setMinimumSize(256, 256);
    resize(793, 596);

    PC_Grafiken = new Registerkarten(this);
    PC_Grafiken->setObjectName(QStringLiteral("PC_Grafiken"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PC_Grafiken);

    for (const vantor::Reihenangaben& reihe : vantor::kReihen) {
        ErzeugeSeite(reihe);
    }
    PC_Grafiken->setCurrentIndex(0);
    connect(PC_Grafiken, &Registerkarten::GroesseGeaendert, this, &DGrafik::PasseZeichenflaechenAn);

    const QScreen* bildschirm =
        owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (bildschirm != nullptr) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        bildschirm->availableGeometry()));
    }
}

void DGrafik::ErzeugeSeite(const vantor::Reihenangaben& reihe) {
    // The series' own number picks the slot, while the tab position follows the order of
    // vantor::kReihen. SpeichereBild and PasseZeichenflaechenAn use the tab index as the slot, so
    // both orders must agree.
    const auto index = static_cast<std::size_t>(reihe.reihe);
    const QString name =
        QString::fromUtf8(reihe.wort.data(), static_cast<qsizetype>(reihe.wort.size()));
    const QString titel =
        QString::fromUtf8(reihe.titel.data(), static_cast<qsizetype>(reihe.titel.size()));

    auto* seite = new QWidget(PC_Grafiken);
    seite->setObjectName(QStringLiteral("TS_") + name);
    auto* layout = new QVBoxLayout(seite);
    layout->setContentsMargins(0, 0, 0, 0);

    SBX[index] = new QScrollArea(seite);
    SBX[index]->setObjectName(QStringLiteral("SBX_") + name);
    layout->addWidget(SBX[index]);

    PB[index] = new Zeichenflaeche(reihe.reihe, SBX[index]);
    // The address of the member is handed over, and SetzeRegion later overwrites that same object.
    PB[index]->SetzeRegion(&region_);
    PB[index]->setObjectName(QStringLiteral("PB_") + name);
    // The scroll area is not set to resize its widget, so the drawing area keeps the size
    // PasseZeichenflaechenAn gives it and can be scrolled.
    SBX[index]->setWidget(PB[index]);

    PC_Grafiken->addTab(seite, titel);

    auto* bildSpeichern = new QAction(QStringLiteral("Als Bild speichern…"), SBX[index]);
    connect(bildSpeichern, &QAction::triggered, this, &DGrafik::SpeichereBild);
    SBX[index]->addAction(bildSpeichern);
    SBX[index]->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void DGrafik::SpeichereBild() {
    const int seite = PC_Grafiken->currentIndex();
    // Without a current tab the index is -1. kReihen is the class's count of 4 here, not the table
    // the constructor walks.
    if (Zeilenliste == nullptr || seite < 0 || seite >= kReihen) {
        return;
    }
    // The whole chart, also the part scrolled out of view.
    const QImage bild = PB[static_cast<std::size_t>(seite)]->grab().toImage();
    // The picture is taken before the file dialog opens, so it shows the chart as it was when the
    // command was chosen.
    const QString pfad = WaehleZiel(this, QStringLiteral("Als Bild speichern"),
                                    PC_Grafiken->tabText(seite) + QStringLiteral(".png"),
                                    QStringLiteral("PNG-Bilder (*.png)"));
    if (pfad.isEmpty()) {
        return;
    }
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    SpeichereMitMeldung(this, pfad, png);
}

// The list is only pointed to, so it must outlive its use here. With null the areas are told as
// well, but keep their size, since PasseZeichenflaechenAn returns early.
void DGrafik::SetzeZeilenliste(const vantor::TZeilenliste* zeilenliste) {
    Zeilenliste = zeilenliste;
    for (Zeichenflaeche* flaeche : PB) {
        flaeche->SetzeZeilenliste(zeilenliste);
    }
    if (isVisible()) {
        PasseZeichenflaechenAn();
    }
}

void DGrafik::SetzeRegion(const vantor::Regionaleinstellungen& region) {
    region_ = region;
    if (isVisible()) {
        PasseZeichenflaechenAn();
    }
}

// No new sizing is needed: the width follows from the rows and month labels, not from the marker.
void DGrafik::SetzeZinsbindung(int monate) {
    for (Zeichenflaeche* flaeche : PB) {
        flaeche->SetzeZinsbindung(monate);
    }
}

void DGrafik::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PasseZeichenflaechenAn();
}

void DGrafik::PasseZeichenflaechenAn() {
    if (Zeilenliste == nullptr) {
        return;
    }
    // The tab control lays out only its current page; the others keep their
    // old size until shown. All pages are alike, so the current page's scroll
    // box speaks for every area.
    const QScrollArea* scrollbox = SBX[static_cast<std::size_t>(PC_Grafiken->currentIndex())];
    const int scrollbalken = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollbox);
    // The width can exceed the bars when a month label reaches further right, hence the font
    // metrics and region. The height follows the scroll box, so a taller dialog gives taller
    // charts while more months only widen them.
    const QSize groesse(Diagrammbreite(*Zeilenliste, PB[0]->fontMetrics(), region_),
                        dg::Flaechenhoehe(scrollbox->height(), scrollbalken));
    // The scroll box keeps the area's position, so a scrolled chart stays put.
    for (Zeichenflaeche* flaeche : PB) {
        flaeche->resize(groesse);
    }
}
