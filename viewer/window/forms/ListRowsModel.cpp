#include "viewer/window/forms/ListRowsModel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>
#include <cmath>

#include "platform/Twips.h"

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

ListRowsModel& listRows(QTreeView* view) {
    auto* model = qobject_cast<ListRowsModel*>(view->model());
    if (!model) {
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
        view->setColumnHidden(i, c.twips == 0);
        if (c.twips > 0) {
            view->setColumnWidth(i, platform::twipsToPixels(c.twips));
        }
        ++i;
    }
}

namespace {

// The width the columns have in `view` without a horizontal scroll bar: inside its frame, less
// the vertical scroll bar when the rows are more than the view's height holds.
int columnRoom(const QTreeView* view) {
    const int frame = 2 * view->frameWidth();
    int room = view->width() - frame;
    const int rows = view->model()->rowCount();
    if (rows > 0) {
        const int header = view->header()->isHidden() ? 0 : view->header()->sizeHint().height();
        if (rows * view->sizeHintForRow(0) > view->height() - frame - header) {
            room -= view->verticalScrollBar()->sizeHint().width();
        }
    }
    return room;
}

struct FittedColumn {
    int index;
    int width;  // as set up, or as wide as its texts when they are wider
    int needs;  // its header and its widest text with their margins
    int title;  // its header alone with its margins
};

}  // namespace

void fitColumnsToTexts(QTreeView* view, const QList<int>& yielding) {
    const QAbstractItemModel* model = view->model();
    if (!model) {
        return;
    }
    // Room for the cell's margins either side of the text; the texts measured to the fraction
    // of a pixel, as they are drawn.
    constexpr int margin = 8;
    const QFontMetricsF cells(view->font());
    const QFontMetricsF header(view->header()->font());
    const auto width = [](const QFontMetricsF& metrics, const QString& text) {
        return static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + margin;
    };
    QList<FittedColumn> columns;
    int wanted = 0;
    int needed = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (view->isColumnHidden(c)) {
            continue;
        }
        // The header keeps a column no narrower than its least size.
        const int title = std::max(width(header, model->headerData(c, Qt::Horizontal).toString()),
                                   view->header()->minimumSectionSize());
        int needs = title;
        for (int r = 0; r < model->rowCount(); ++r) {
            needs = std::max(needs, width(cells, model->index(r, c).data().toString()));
        }
        columns.append({c, std::max(view->columnWidth(c), needs), needs, title});
        wanted += columns.last().width;
        needed += needs;
    }
    const int room = columnRoom(view);
    if (wanted > room && needed <= room) {
        // The spare widths shrink alike until the columns fit.
        const int spare = wanted - needed;
        const int kept = room - needed;
        for (FittedColumn& f : columns) {
            f.width = f.needs + (f.width - f.needs) * kept / spare;
        }
    } else if (wanted > room) {
        int left = room;
        QList<FittedColumn*> names;
        for (FittedColumn& f : columns) {
            f.width = f.needs;
            if (yielding.contains(f.index)) {
                names.append(&f);
            } else {
                left -= f.needs;
            }
        }
        // The narrowest name first: what it does not need is left to the wider ones.
        std::sort(names.begin(), names.end(),
                  [](const FittedColumn* a, const FittedColumn* b) { return a->needs < b->needs; });
        for (qsizetype i = 0; i < names.size(); ++i) {
            const int share = std::max(left, 0) / static_cast<int>(names.size() - i);
            names[i]->width = std::max(std::min(names[i]->needs, share), names[i]->title);
            left -= names[i]->width;
        }
    }
    for (const FittedColumn& f : columns) {
        view->setColumnWidth(f.index, f.width);
    }
}
