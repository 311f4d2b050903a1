#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariant>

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
