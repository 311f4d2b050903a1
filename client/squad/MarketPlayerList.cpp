/*
 * Feeds the transfer market's player tables to Qt views from the week's club export.
 * MarketPlayerCell turns a club and a player into one column's text, picking the player field and
 * its padding by layout. The model keeps only SearchHit pairs in rows_ and builds a cell through
 * text() each time data() or sort() asks. showPlayers and setHeadings reset the model, and sort
 * reorders rows_ and carries the persistent indexes with them. A reload of the club exports only
 * redraws cells, so club() and player() look each row up again on every call.
 */
#include "client/squad/MarketPlayerList.h"

#include <algorithm>
#include <utility>

#include "client/files/TextHelpers.h"
#include "client/model/ClientModel.h"
#include "client/model/WeeklyRecords.h"

namespace {

// Fields 0 to 11 are the player's own texts, 12 to 18 his seven portrait codes, and 19 and 20 his
// colours and loaning club.
constexpr int kPlayerColumns = 21;

// The player's own texts, unpadded, in the scouting screen's column order.
QString playerField(const ExportPlayerRec& p, int field) {
    switch (field) {
        case 0:
            return p.Name;
        case 1:
            return p.Pos;
        case 2:
            return QString::number(p.MinValue);
        case 3:
            return p.MaxValue;
        case 4:
            return p.Age;
        case 5:
            return p.TotSk;
        case 6:
            return p.Sign;
        case 7:
            return p.Pld;
        case 8:
            return p.Perf;
        case 9:
            return p.Goals;
        case 10:
            return QString::number(p.Loan);
        case 11:
            return p.Managed;
        case 19:
            return p.Colours;
        case 20:
            return p.LoaningClub;
        default:
            // Fields 12 to 18 map onto PortraitParts[0] to PortraitParts[6]; field 15, for
            // example, reads PortraitParts[3].
            if (field >= 12 && field < 19) {
                return QString::number(p.PortraitParts[static_cast<std::size_t>(field - 12)]);
            }
            return {};
    }
}

// The width each of the first twelve player texts is padded to (0: as it is). The search shows
// the age unpadded and more room for games and goals.
constexpr int kScoutingPads[12] = {0, 0, 9, 9, 2, 3, 3, 3, 3, 3, 2, 0};
constexpr int kSearchPads[12] = {0, 0, 9, 9, 0, 3, 3, 4, 3, 4, 2, 0};

}  // namespace

QString MarketPlayerCell(MarketListLayout layout, const ClubExportRec& club,
                         const ExportPlayerRec& p, int column) {
    const bool search = layout == MarketListLayout::Search;
    if (search && column == 0) {
        return club.ClubName;
    }
    // The search layout puts the club name in column 0, so its column 1 is field 0 and its column
    // 21 is field 20; column 22 and beyond fall outside and give an empty text.
    const int field = search ? column - 1 : column;
    if (field < 0 || field >= kPlayerColumns) {
        return {};
    }
    const QString text = playerField(p, field);
    // Only the first twelve fields have a pad width. In the search layout, column 8 is field 7
    // (games played), which is padded to 4; the same field in the scouting layout is padded to 3.
    const int pad = field < 12 ? (search ? kSearchPads : kScoutingPads)[field] : 0;
    return pad > 0 ? PadLeft(text, pad) : text;
}

MarketPlayerList::MarketPlayerList(MarketListLayout layout, QObject* parent)
    : QAbstractTableModel(parent), layout_(layout) {
    // The rows name players by place: once the export is read again, what they show is redrawn
    // from it, and a place it no longer has shows blanks.
    connect(&clientModel(), &ClientModel::clubExportsLoaded, this, [this] {
        // Without this check an empty list would ask for index(-1, -1). The row count stays the
        // same, so the rows now point at whatever players the reloaded export holds at those
        // places.
        if (!rows_.empty() && columnCount() > 0) {
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        }
    });
}

void MarketPlayerList::setHeadings(const QStringList& headings) {
    // Before any headings the list has no columns, so the first set must reset the model to make
    // the columns appear. Later sets keep the column count, which depends only on the layout, so
    // only a header refresh is needed.
    if (headings_.isEmpty()) {
        // The columns appear with their first titles.
        beginResetModel();
        headings_ = headings;
        endResetModel();
        return;
    }
    headings_ = headings;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// The reset invalidates every index and selection the view holds. Passing an empty list with a
// non-empty emptyText leaves one message row.
void MarketPlayerList::showPlayers(std::vector<SearchHit> players, const QString& emptyText) {
    beginResetModel();
    rows_ = std::move(players);
    emptyText_ = emptyText;
    endResetModel();
}

void MarketPlayerList::sort(int column, Qt::SortOrder order) {
    // Fewer than two rows cannot change order. The single empty-text row therefore never takes
    // part in sorting.
    if (column < 0 || column >= columnCount() || rows_.size() < 2) {
        return;
    }
    // Each row's text is made once, then the row numbers are sorted by it.
    struct Keyed {
        QString key;
        int row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows_.size());
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        // Keys are the padded cell texts, compared code unit by code unit. With a width of 3, "
        // 5" comes before " 12" because a blank sorts below "1", which gives numeric order.
        keyed.push_back({text(r, column), r});
    }
    const bool ascending = order == Qt::AscendingOrder;
    const auto precedes = [ascending](const Keyed& a, const Keyed& b) {
        // Descending swaps the operands rather than negating the result, so equal keys still
        // compare as not preceding and stable_sort leaves them in place.
        return ascending ? a.key.compare(b.key) < 0 : b.key.compare(a.key) < 0;
    };
    // A list in order already, as a new search sorted by club mostly is, keeps its rows.
    if (std::is_sorted(keyed.begin(), keyed.end(), precedes)) {
        return;
    }
    std::stable_sort(keyed.begin(), keyed.end(), precedes);

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<SearchHit> sorted;
    sorted.reserve(rows_.size());
    // newRow[old] holds each row's new position. If old row 4 ends up first, newRow[4] is 0.
    std::vector<int> newRow(rows_.size());
    for (int r = 0; r < static_cast<int>(keyed.size()); ++r) {
        sorted.push_back(rows_[static_cast<std::size_t>(keyed[r].row)]);
        newRow[static_cast<std::size_t>(keyed[r].row)] = r;
    }
    rows_ = std::move(sorted);
    // The view's current row and selection follow their player.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before) {
        // Each persistent index moves to the new row of the same player and keeps its column.
        after.append(index(newRow[static_cast<std::size_t>(i.row())], i.column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

const ClubExportRec* MarketPlayerList::club(int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return nullptr;
    }
    const std::vector<ClubExportRec>& clubs = weeklyData().ClubExports;
    // Sections count from 1, so section 1 is clubs[0]. Zero, or a section beyond a reloaded export
    // that has shrunk, gives null.
    const int section = rows_[static_cast<std::size_t>(row)].club;
    return section >= 1 && section <= static_cast<int>(clubs.size())
               ? &clubs[static_cast<std::size_t>(section - 1)]
               : nullptr;
}

const ExportPlayerRec* MarketPlayerList::player(int row) const {
    const ClubExportRec* c = club(row);
    if (!c) {
        return nullptr;
    }
    const int n = rows_[static_cast<std::size_t>(row)].player;
    // The player's place also counts from 1 and is checked against the club's current player
    // count.
    return n >= 1 && n <= c->playerCount() ? &c->Players[static_cast<std::size_t>(n - 1)] : nullptr;
}

SearchHit MarketPlayerList::hit(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(row)]
                                                            : SearchHit{};
}

QString MarketPlayerList::text(int row, int column) const {
    if (rows_.empty()) {
        // With no rows, only cell (0, 0) carries the message; every other cell returns a null
        // string, which data() reports as no value.
        return row == 0 && column == 0 ? emptyText_ : QString();
    }
    const ExportPlayerRec* p = player(row);
    return p ? MarketPlayerCell(layout_, *club(row), *p, column) : QString();
}

bool MarketPlayerList::isValueColumn(int column) const {
    // The value columns are the minimum and maximum value fields 2 and 3, which shift one column
    // right in the search layout because of the club column.
    const int first = layout_ == MarketListLayout::Search ? 3 : 2;
    return column == first || column == first + 1;
}

int MarketPlayerList::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    // The empty-text row exists only while rows_ is empty and the message is not empty.
    return rows_.empty() ? (emptyText_.isEmpty() ? 0 : 1) : static_cast<int>(rows_.size());
}

int MarketPlayerList::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || headings_.isEmpty()) {
        return 0;
    }
    return layout_ == MarketListLayout::Search ? kPlayerColumns + 1 : kPlayerColumns;
}

QVariant MarketPlayerList::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        const QString t = text(index.row(), index.column());
        // A null text gives an invalid QVariant rather than an empty string, so the view draws
        // nothing in that cell.
        return t.isNull() ? QVariant() : QVariant(t);
    }
    if (role == Qt::TextAlignmentRole && isValueColumn(index.column())) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    }
    return {};
}

QVariant MarketPlayerList::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections outside the shown columns fall back to the base class
    // defaults.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (role == Qt::DisplayRole) {
        return headings_.value(section);
    }
    if (role == Qt::TextAlignmentRole && isValueColumn(section)) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    }
    return {};
}
