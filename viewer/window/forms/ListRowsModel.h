#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

class QTreeView;

// The rows of one of the viewer's report lists: a header per column, the texts of each row,
// and the values behind a row (a match's date and code) kept beside its texts so that nothing
// is read back from what is shown.
class ListRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The values behind a row's first column.
    static constexpr int RowValueRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setColumns(const QStringList& headers);
    void setRows(QList<QStringList> texts, QList<QVariant> values);
    void clear() { setRows({}, {}); }

    QString text(int row, int column) const;
    QVariant rowValue(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList headers_;
    QList<QStringList> texts_;
    QList<QVariant> values_;
};

// The rows model of `view`, made and set on first use.
ListRowsModel& listRows(QTreeView* view);

// A report list's column: its header and its width in twips (0 hides it).
struct ListColumn {
    const char16_t* title;
    int twips;
};

// Empties `view`'s rows and gives it `columns`.
void setListColumns(QTreeView* view, std::initializer_list<ListColumn> columns);

// Widens each shown column of `view` that is narrower than its header or one of its texts, so
// that no name or figure is cut short in the desktop's font. Where the columns would then run
// past the view's edge, a column wider than its texts gives its spare width back; and where the
// texts alone are wider than the view, the columns `yielding` (names, never figures) narrow
// alike, no narrower than their headers, so that the columns beside them stay whole in view.
void fitColumnsToTexts(QTreeView* view, const QList<int>& yielding = {});
