/*
 * Presents the document's plan to table views by way of a Tabellenansicht, which supplies the
 * counts, cell texts and headings. That object is rebuilt when the plan or the kind of view
 * changes, between beginResetModel and endResetModel, so that attached views drop what they knew
 * of the old rows.
 */
#include "ui/hauptfenster/PlanModell.h"

#include <algorithm>
#include <string>

#include "ui/dokument/Finanzierungsdokument.h"

PlanModell::PlanModell(const Finanzierungsdokument& dokument,
                       const vantor::Regionaleinstellungen& region, QObject* parent)
    : QAbstractTableModel(parent),
      dokument_(dokument),
      region_(region),
      ansicht_(dokument.Plan(), vantor::Ansicht::Monate, region) {
    // The reset opens before the plan changes and closes once ansicht_ is rebuilt, so the document
    // has to send these two signals as a pair, in this order.
    connect(&dokument, &Finanzierungsdokument::PlanWirdGeaendert, this,
            &PlanModell::beginResetModel);
    connect(&dokument, &Finanzierungsdokument::PlanGeaendert, this, [this] {
        ansicht_ = vantor::Tabellenansicht(dokument_.Plan(), art_, region_);
        endResetModel();
    });
}

void PlanModell::SetzeAnsicht(vantor::Ansicht art) {
    beginResetModel();
    art_ = art;
    ansicht_ = vantor::Tabellenansicht(dokument_.Plan(), art_, region_);
    endResetModel();
}

int PlanModell::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        // The table is flat: a cell has no rows beneath it.
        return 0;
    }
    // An empty plan still counts as one row. data() returns nothing for it, since row 0 is not
    // below a Zeilen() of 0.
    return std::max(1, ansicht_.Zeilen());
}

int PlanModell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ansicht_.Spalten();
}

QVariant PlanModell::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= ansicht_.Zeilen()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole: {
            std::string text;
            ansicht_.HaengeZelleAn(text, index.row(), index.column());
            return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        }
        case Qt::TextAlignmentRole:
            // Figures line up on their last digit.
            if (ansicht_.Linksbuendig(index.column())) {
                return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
            }
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant PlanModell::headerData(int section, Qt::Orientation orientation, int role) const {
    // Rows get no heading, and a section outside the columns is turned away before Kopf is asked.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ansicht_.Spalten()) {
        return {};
    }
    const std::string_view kopf = ansicht_.Kopf(section);
    return QString::fromUtf8(kopf.data(), static_cast<qsizetype>(kopf.size()));
}
