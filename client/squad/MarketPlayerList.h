#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <vector>

#include "client/squad/PlayerSearch.h"

struct ClubExportRec;
struct ExportPlayerRec;

// The player lists of the transfer market over the week's club squads export: the scouting
// screen's players of one club and the detailed search's results. A row names a player by his
// club's section and his place in it; its texts are made when the view asks for them, so a list
// of thousands of players costs a list of row numbers, not a copy of every cell.
enum class MarketListLayout {
    Scouting,  // 21 columns: the player's texts
    Search,    // 22 columns: his club's name, then the player's texts
};

// The text of one column of a player's row, numbers right-aligned with leading blanks so that
// the text sort puts them in numeric order; empty past the last column.
QString MarketPlayerCell(MarketListLayout layout, const ClubExportRec& club,
                         const ExportPlayerRec& p, int column);

class MarketPlayerList : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit MarketPlayerList(MarketListLayout layout, QObject* parent = nullptr);

    // The titles of the shown columns; the columns after them have none. Until it has titles the
    // list has no columns.
    void setHeadings(const QStringList& headings);
    // Shows these players in this order. With none, the list holds one row whose first column
    // says `emptyText`, or no row at all when that is empty.
    void showPlayers(std::vector<SearchHit> players, const QString& emptyText = {});
    // Orders the rows by a column's text, as a header click asks; rows of equal text keep the
    // order they had, so sorting one column after another refines the earlier order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The player a row shows; null on the empty-text row and once the export no longer holds
    // him (the week's files were read again since the list was filled).
    const ExportPlayerRec* player(int row) const;
    // The club section and the player's place a row names, both from 1; zero when none.
    SearchHit hit(int row) const;
    // A cell's text; empty where the row shows no player.
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const ClubExportRec* club(int row) const;
    bool isValueColumn(int column) const;

    MarketListLayout layout_;
    QStringList headings_;
    std::vector<SearchHit> rows_;
    QString emptyText_;
};
