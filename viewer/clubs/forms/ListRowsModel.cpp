/*
 * A flat list model for the viewer's tree views: one header row, rows of cell texts, and one value
 * per row for the handlers to read. listRows attaches a model to a view the first time it is asked
 * and returns the same one after. setListColumns resets the model with new headers and sets or
 * hides each column by its twips width; setRows then fills it, and fitColumnsToTexts widens
 * columns to their widest text.
 */
#include "viewer/clubs/forms/ListRowsModel.h"

#include <QHeaderView>
#include <QTreeView>

#include "platform/Twips.h"

// Rows are dropped with the old headers, since their cells would not match the new columns.
void ListRowsModel::setColumns(const QStringList& headers) {
    beginResetModel();
    headers_ = headers;
    texts_.clear();
    values_.clear();
    endResetModel();
}

// The values list may be shorter than the texts, or empty; rowValue answers an empty QVariant for
// a row without one.
void ListRowsModel::setRows(QList<QStringList> texts, QList<QVariant> values) {
    beginResetModel();
    texts_ = std::move(texts);
    values_ = std::move(values);
    endResetModel();
}

QString ListRowsModel::text(int row, int column) const {
    // Out-of-range cells read as an empty string, so a row shorter than the headers shows blank
    // cells.
    if (row < 0 || row >= texts_.size() || column < 0 || column >= texts_[row].size()) {
        return {};
    }
    return texts_[row][column];
}

QVariant ListRowsModel::rowValue(int row) const {
    return row >= 0 && row < values_.size() ? values_[row] : QVariant();
}

int ListRowsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent has no rows: the model is a flat list.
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

ListRowsModel& listRows(QTreeView* view) {
    auto* model = qobject_cast<ListRowsModel*>(view->model());
    if (!model) {
        // Parented to the view, so the view's deletion deletes it.
        model = new ListRowsModel(view);
        view->setModel(model);
    }
    return *model;
}

void setListColumns(QTreeView* view, std::initializer_list<ListColumn> columns) {
    QStringList headers;
    for (const ListColumn& c : columns) {
        headers.append(QString::fromUtf16(c.title));
    }
    listRows(view).setColumns(headers);
    int i = 0;
    for (const ListColumn& c : columns) {
        // A width of 0 hides the column; a positive width is converted from twips to pixels.
        view->setColumnHidden(i, c.twips == 0);
        if (c.twips > 0) {
            view->setColumnWidth(i, platform::twipsToPixels(c.twips));
        }
        ++i;
    }
}

void fitColumnsToTexts(QTreeView* view) {
    const QAbstractItemModel* model = view->model();
    if (!model) {
        return;
    }
    // Room for the cell's margins either side of the text.
    constexpr int margin = 8;
    const QFontMetrics cells = view->fontMetrics();
    const QFontMetrics header = view->header()->fontMetrics();
    for (int c = 0; c < model->columnCount(); ++c) {
        if (view->isColumnHidden(c)) {
            continue;
        }
        // Starts from the header text's width, then takes the widest cell in the column.
        int width = header.horizontalAdvance(model->headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < model->rowCount(); ++r) {
            width = std::max(width, cells.horizontalAdvance(model->index(r, c).data().toString()));
        }
        // Only widens: a column already wider than its text plus margin keeps its width.
        view->setColumnWidth(c, std::max(view->columnWidth(c), width + margin));
    }
}
