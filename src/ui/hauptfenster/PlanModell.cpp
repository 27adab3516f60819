#include "ui/hauptfenster/PlanModell.h"

#include <algorithm>

PlanModell::PlanModell(const vantor::Tilgungsplan& plan, QObject* parent)
    : QAbstractTableModel(parent), plan_(plan) {}

int PlanModell::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return std::max(1, static_cast<int>(plan_.zeilen.size()));
}

int PlanModell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : vantor::SpaltenAnzahl;
}

QVariant PlanModell::data(const QModelIndex& index, int role) const {
    const auto zeile = static_cast<std::size_t>(index.row());
    if (!index.isValid() || zeile >= plan_.zeilen.size()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole: {
            const std::string& text = plan_.zeilen[zeile][static_cast<std::size_t>(index.column())];
            return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        }
        case Qt::TextAlignmentRole:
            // Figures line up on their last digit.
            if (index.column() == vantor::Datum) {
                return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
            }
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant PlanModell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= vantor::SpaltenAnzahl) {
        return {};
    }
    return QString::fromStdString(vantor::Tabellenkopf()[static_cast<std::size_t>(section)]);
}
