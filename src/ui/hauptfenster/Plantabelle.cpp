#include "ui/hauptfenster/Plantabelle.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include "ui/dokument/Finanzierungsdokument.h"
#include "ui/export/Tabellenaktionen.h"
#include "ui/hauptfenster/Ausgegraut.h"
#include "ui/hauptfenster/FesteDatumsspalte.h"
#include "ui/hauptfenster/PlanModell.h"
#include "ui/hauptfenster/Platzierung.h"
#include "ui/hauptfenster/Spaltenbreiten.h"
#include "ui/hauptfenster/Zellenzeichner.h"

Plantabelle::Plantabelle(const Finanzierungsdokument& dokument,
                         const vantor::Regionaleinstellungen& region, QWidget* flaeche)
    : QObject(flaeche), dokument_(dokument), region_(region) {
    Grd_Rueckzahlungsplan = vantor::ui::platz::Platziere(
        new QTableView(flaeche), "Grd_Rueckzahlungsplan", {256, 8, 473, 640});
    // A current cell goes back to the first row of a new plan, in its column;
    // the reset that the model makes of a new plan forgets it.
    connect(&dokument, &Finanzierungsdokument::PlanWirdGeaendert, this,
            [this] { spalteVorher_ = Grd_Rueckzahlungsplan->currentIndex().column(); });
    modell_ = new PlanModell(dokument, region, this);
    Grd_Rueckzahlungsplan->setModel(modell_);
    Grd_Rueckzahlungsplan->setItemDelegate(new Zellenzeichner(*modell_, Grd_Rueckzahlungsplan));
    Grd_Rueckzahlungsplan->setAccessibleName(QStringLiteral("Rückzahlungsplan"));
    Grd_Rueckzahlungsplan->setFocusPolicy(Qt::StrongFocus);
    Grd_Rueckzahlungsplan->setTabKeyNavigation(false);
    Grd_Rueckzahlungsplan->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Several cells at once, for copying them into a spreadsheet.
    Grd_Rueckzahlungsplan->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grd_Rueckzahlungsplan->setWordWrap(false);
    Grd_Rueckzahlungsplan->setCornerButtonEnabled(false);
    QHeaderView* zeilen = Grd_Rueckzahlungsplan->verticalHeader();
    zeilen->hide();
    zeilen->setMinimumSectionSize(1);
    zeilen->setDefaultSectionSize(16);
    zeilen->setSectionResizeMode(QHeaderView::Fixed);
    // Where the columns still scroll sideways, the month stays in view.
    new FesteDatumsspalte(*Grd_Rueckzahlungsplan);
    aktionen_ = new Tabellenaktionen(*Grd_Rueckzahlungsplan, dokument, region);

    // Over the table's lower edge, where it hides no figure of the first rows;
    // a child of the table, not of its viewport, so that it does not scroll.
    Lbl_Veraltet =
        new QLabel(QStringLiteral("Eingaben geändert – bitte „Berechne“"), Grd_Rueckzahlungsplan);
    Lbl_Veraltet->setObjectName(QStringLiteral("Lbl_Veraltet"));
    Lbl_Veraltet->setAlignment(Qt::AlignCenter);
    Lbl_Veraltet->setAutoFillBackground(true);
    Lbl_Veraltet->setStyleSheet(QStringLiteral(
        "QLabel { background: #fff4c2; color: #202020; border: 1px solid #c8a800; }"));
    Lbl_Veraltet->setGeometry(1, Grd_Rueckzahlungsplan->height() - 23,
                              Grd_Rueckzahlungsplan->width() - 2, 22);
    Lbl_Veraltet->hide();
}

void Plantabelle::ZeigeAnfang() {
    aktionen_->AktualisiereZustand();
    Grd_Rueckzahlungsplan->scrollToTop();
    if (spalteVorher_ >= 0) {
        Grd_Rueckzahlungsplan->setCurrentIndex(modell_->index(0, spalteVorher_));
    }
}

void Plantabelle::ZeigeVeraltet(bool veraltet) {
    SetzeAusgegraut(Grd_Rueckzahlungsplan, veraltet);
    if (veraltet) {
        const QRect flaeche = Grd_Rueckzahlungsplan->viewport()->geometry();
        Lbl_Veraltet->setGeometry(flaeche.left(), flaeche.bottom() - 21, flaeche.width(), 22);
        Lbl_Veraltet->raise();
    }
    Lbl_Veraltet->setVisible(veraltet);
}

void Plantabelle::SetzeArt(vantor::Ansicht art) {
    modell_->SetzeAnsicht(art);
    aktionen_->SetzeAnsicht(art);
}

int Plantabelle::PasseSpaltenAn() {
    return PasseSpaltenbreitenAn(*Grd_Rueckzahlungsplan, modell_->Ansicht(), dokument_.Plan(),
                                 region_);
}
