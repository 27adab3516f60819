#include "ui/hauptfenster/Fensterbreite.h"

#include <QEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <algorithm>
#include <utility>

#include "ui/hauptfenster/Finanzierungspanel.h"
#include "ui/hauptfenster/Plantabelle.h"

Fensterbreite::Fensterbreite(Teile teile, std::function<bool()> panelOffen)
    : QObject(teile.fenster), teile_(teile), panelOffen_(std::move(panelOffen)) {
    teile_.fenster->installEventFilter(this);
    PasseTabelleAn();
}

int Fensterbreite::Grundbreite() const {
    return kFensterBreite + (panelOffen_() ? Finanzierungspanel::kBreite + 8 : 0);
}

void Fensterbreite::PasseTabelleAn() {
    // The seed's six monthly columns fit the table as it always was, unless
    // an amount reaches a hundred million euros. What the screen cannot
    // hold scrolls sideways with the month held in view.
    const int noetig = teile_.tabelle->PasseSpaltenAn();
    int zugabe = std::max(0, noetig - kTabellenbreite);
    QWidget& fenster = *teile_.fenster;
    if (const QScreen* bildschirm = fenster.screen()) {
        const int rahmen = std::max(0, fenster.frameGeometry().width() - fenster.width());
        rahmen_ = rahmen;
        const int platz = bildschirm->availableGeometry().width() - rahmen - Grundbreite();
        if (platz > 0) {
            zugabe = std::min(zugabe, platz);
        }
    }
    if (zugabe == zugabe_) {
        return;
    }
    zugabe_ = zugabe;
    const int breite = kTabellenbreite + zugabe;
    QTableView* tabelle = teile_.tabelle->Tabelle();
    tabelle->resize(breite, tabelle->height());
    constexpr int kLuecke = 6;
    const int links = (breite - kLuecke) / 2;
    teile_.grafik->setGeometry(256, 648, links, 25);
    teile_.verlauf->setGeometry(256 + links + kLuecke, 648, breite - links - kLuecke, 25);
    PasseAn();
}

void Fensterbreite::PasseAn() {
    // A table widened for its columns pushes the panel to the right.
    const int breite = Grundbreite() + zugabe_;
    teile_.panel->move(kFensterBreite + zugabe_, teile_.panel->y());
    const int menuehoehe = teile_.menue->sizeHint().height();
    teile_.menue->setGeometry(0, 0, breite, menuehoehe);
    teile_.inhalt->setGeometry(0, menuehoehe, breite, kFensterHoehe);
    QWidget& fenster = *teile_.fenster;
    const int rahmen = fenster.frameGeometry().width() - fenster.width();
    fenster.setFixedSize(breite, menuehoehe + kFensterHoehe);
    // A window that grew past the screen's right edge moves left, so that
    // the panel and the last columns are not out of reach.
    const QScreen* bildschirm = fenster.screen();
    if (fenster.isVisible() && bildschirm != nullptr) {
        const QRect frei = bildschirm->availableGeometry();
        const int ueberstand = fenster.frameGeometry().x() + breite + rahmen - 1 - frei.right();
        if (ueberstand > 0) {
            fenster.move(std::max(frei.left(), fenster.pos().x() - ueberstand), fenster.pos().y());
        }
    }
}

void Fensterbreite::SetzePosition(QPoint ort) {
    platziert_ = true;
    teile_.fenster->move(ort);
}

bool Fensterbreite::eventFilter(QObject* objekt, QEvent* ereignis) {
    QWidget& fenster = *teile_.fenster;
    // The window manager frames the window only once it is shown: a table
    // widened before then was fitted without the frame, which would now push
    // the window's right edge off the screen.
    if (ereignis->type() == QEvent::Move && objekt == &fenster && fenster.isVisible() &&
        std::max(0, fenster.frameGeometry().width() - fenster.width()) != rahmen_) {
        PasseTabelleAn();
    }
    if (ereignis->type() == QEvent::Show && objekt == &fenster && !platziert_) {
        platziert_ = true;
        if (const QScreen* bildschirm = fenster.screen()) {
            fenster.move(bildschirm->availableGeometry().center() - fenster.rect().center());
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}
