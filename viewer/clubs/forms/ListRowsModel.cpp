#include "viewer/clubs/forms/ListRowsModel.h"

void ListRowsModel::setColumns(const QStringList& headers) {
    beginResetModel();
    headers_ = headers;
    texts_.clear();
    values_.clear();
    endResetModel();
}

void ListRowsModel::setRows(QList<QStringList> texts, QList<QVariant> values) {
    beginResetModel();
    texts_ = std::move(texts);
    values_ = std::move(values);
    endResetModel();
}

QString ListRowsModel::text(int row, int column) const {
    if (row < 0 || row >= texts_.size() || column < 0 || column >= texts_[row].size()) {
        return {};
    }
    return texts_[row][column];
}

QVariant ListRowsModel::rowValue(int row) const {
    return row >= 0 && row < values_.size() ? values_[row] : QVariant();
}

int ListRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

int ListRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant ListRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return text(index.row(), index.column());
    }
    if (role == RowValueRole) {
        return rowValue(index.row());
    }
    return {};
}

QVariant ListRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < headers_.size()) {
        return headers_[section];
    }
    return {};
}
