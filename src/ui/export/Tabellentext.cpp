/*
 * Turns table cells into lines of text with a tab between fields, read through the model's display
 * data. An empty selection exports the headers and the whole table; otherwise the bounding
 * rectangle of the selection is walked row by row.
 */
#include "ui/export/Tabellentext.h"

#include <QAbstractItemModel>
#include <QSet>
#include <algorithm>

namespace {

// The last line ends in a newline as well.
void HaengeZeileAn(QString& text, const QStringList& felder) {
    text += felder.join(QLatin1Char('\t'));
    text += QLatin1Char('\n');
}

}  // namespace

QString ZellenAlsTabulatorText(const QAbstractItemModel& modell, const QModelIndexList& auswahl) {
    QString text;
    if (auswahl.isEmpty()) {
        const int spalten = modell.columnCount();
        QStringList felder;
        for (int s = 0; s < spalten; ++s) {
            felder << modell.headerData(s, Qt::Horizontal).toString();
        }
        HaengeZeileAn(text, felder);
        for (int z = 0; z < modell.rowCount(); ++z) {
            felder.clear();
            for (int s = 0; s < spalten; ++s) {
                felder << modell.index(z, s).data().toString();
            }
            HaengeZeileAn(text, felder);
        }
        return text;
    }

    // The bounds start at the first index and are widened from there, so the selection may come in
    // any order.
    int ersteZeile = auswahl.first().row();
    int letzteZeile = ersteZeile;
    int ersteSpalte = auswahl.first().column();
    int letzteSpalte = ersteSpalte;
    QSet<QPair<int, int>> gewaehlt;
    for (const QModelIndex& index : auswahl) {
        ersteZeile = std::min(ersteZeile, index.row());
        letzteZeile = std::max(letzteZeile, index.row());
        ersteSpalte = std::min(ersteSpalte, index.column());
        letzteSpalte = std::max(letzteSpalte, index.column());
        gewaehlt.insert({index.row(), index.column()});
    }

    for (int z = ersteZeile; z <= letzteZeile; ++z) {
        QStringList felder;
        for (int s = ersteSpalte; s <= letzteSpalte; ++s) {
            // With (0,0) and (1,1) selected, the lines are "a, tab, nothing" and "nothing, tab,
            // d".
            felder << (gewaehlt.contains({z, s}) ? modell.index(z, s).data().toString()
                                                 : QString());
        }
        HaengeZeileAn(text, felder);
    }
    return text;
}
