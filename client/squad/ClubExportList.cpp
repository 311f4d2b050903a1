/*
 * Lists the week's club exports straight from the weekly data, with no copy of its own; a reset on
 * each clubExportsLoaded signal tells views to read the rows again.
 */
#include "client/squad/ClubExportList.h"

#include "client/model/ClientModel.h"
#include "client/model/WeeklyRecords.h"

ClubExportList::ClubExportList(QObject* parent) : QAbstractListModel(parent) {
    connect(&clientModel(), &ClientModel::clubExportsLoaded, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int ClubExportList::rowCount(const QModelIndex& parent) const {
    // Child indexes have no rows, so the list stays flat.
    return parent.isValid() ? 0 : static_cast<int>(weeklyData().ClubExports.size());
}

QVariant ClubExportList::data(const QModelIndex& index, int role) const {
    const std::vector<ClubExportRec>& clubs = weeklyData().ClubExports;
    // A view may ask between the export's change and the reset that follows it.
    if (!index.isValid() || index.row() >= static_cast<int>(clubs.size())) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return clubs[static_cast<std::size_t>(index.row())].ClubName;
    }
    if (role == Qt::UserRole) {
        // Section numbers start at 1: row 0 gives 1, row 4 gives 5.
        return index.row() + 1;
    }
    return {};
}
