#pragma once

#include <QModelIndexList>
#include <QString>

class QAbstractItemModel;

// The cells as tab-separated lines, as spreadsheets paste them: the rectangle
// around the selected cells (a cell in it that is not selected stays empty,
// so that pasted cells keep their places), or the whole table with its header
// row when nothing is selected.
QString ZellenAlsTabulatorText(const QAbstractItemModel& modell, const QModelIndexList& auswahl);
