/*
 * Fills a read-only table with the texts that Eingabenliste derives from a comparison. The
 * constructor settles editing, sizing and scrolling once; each call of Zeige then rebuilds headers
 * and cells from scratch, so the same widget can show one comparison after another.
 */
#include "ui/vergleich/Vergleichseingaben.h"

#include <QHeaderView>
#include <string>
#include <vector>

#include "rechnung/Vergleichstexte.h"

namespace {

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Vergleichseingaben::Vergleichseingaben(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("Tbl_Eingaben"));
    setAccessibleName(QStringLiteral("Eingaben der Angebote"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // As the table of figures: as large as its texts, beside it where there is room.
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    // Where the dialog is too narrow, its results scroll as a whole.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void Vergleichseingaben::Zeige(const vantor::Vergleich& vergleich) {
    const vantor::Eingabentabelle tabelle = vantor::Eingabenliste(vergleich);
    // Drops the old cells and header texts but keeps the dimensions, so both counts are set next,
    // before setItem needs its cells to exist.
    clear();
    setColumnCount(static_cast<int>(tabelle.spalten.size()));
    setRowCount(static_cast<int>(tabelle.zeilen.size()));
    QStringList spalten;
    for (const std::string& t : tabelle.spalten) {
        spalten << Text(t);
    }
    setHorizontalHeaderLabels(spalten);
    QStringList zeilen;
    for (const std::string& t : tabelle.zeilen) {
        zeilen << Text(t);
    }
    setVerticalHeaderLabels(zeilen);
    for (std::size_t s = 0; s < tabelle.werte.size(); ++s) {
        for (std::size_t z = 0; z < tabelle.werte[s].size(); ++z) {
            auto* zelle = new QTableWidgetItem(Text(tabelle.werte[s][z]));
            zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The values are stored column by column while setItem takes the row first:
            // werte[2][0] lands in row 0, column 2. The table then owns the item.
            setItem(static_cast<int>(z), static_cast<int>(s), zelle);
        }
    }
    resizeColumnsToContents();
    resizeRowsToContents();
}
