/*
 * Filters, formats, sorts, loads and edits the scout history records held in
 * weeklyData().ScoutHist. The grid model stores only indexes into that list. showFiltered rebuilds
 * the indexes, sort reorders them in place, and cells are built on request by ScoutGridCell.
 * Because LoadScoutHistory rereads the file into the same vector without touching any grid's
 * indexes, record() and sort() check each index against the current list size. Stale rows then
 * read as null until showFiltered runs again. RemoveScoutReport blanks a name in the file and then
 * in memory, and ScoutRecordPasses rejects blank names, so the next filter drops that report.
 */
#include "client/squad/ScoutHistoryTable.h"

#include <QLocale>

#include <algorithm>
#include <limits>
#include <vector>

#include "client/files/HistoryFiles.h"
#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "platform/Numbers.h"

namespace {

// Looks the filter label up in the table. An "Any" label accepts every code that starts with its
// department; for example, "Any Midfielder" passes MIDC, MIDL and MIDR. The other labels need the
// exact code, so "Left sided Midfielder" passes MIDL but not MIDC. Any label not in the table lets
// every record through.
bool positionPasses(const QString& filter, const QString& pos) {
    struct Rule {
        const char* filter;
        const char* code;
        bool prefix;
    };
    static const Rule rules[] = {
        {"Goalkeeper", "AGKP", false},
        {"Any Defender", "DEF", true},
        {"Central Defender", "DEFC", false},
        {"Left sided Defender", "DEFL", false},
        {"Right sided Defender", "DEFR", false},
        {"Any Midfielder", "MID", true},
        {"Central Midfielder", "MIDC", false},
        {"Left sided Midfielder", "MIDL", false},
        {"Right sided Midfielder", "MIDR", false},
        {"Any Striker", "STR", true},
        {"Central Striker", "STRC", false},
        {"Left sided Striker", "STRL", false},
        {"Right sided Striker", "STRR", false},
    };
    for (const Rule& rule : rules) {
        if (filter == QLatin1String(rule.filter)) {
            const QLatin1String code(rule.code);
            return rule.prefix ? pos.startsWith(code) : pos == code;
        }
    }
    return true;
}

// "Any" and other texts without a number let everything through.
qint64 minimumOf(const QString& text) {
    // When the text yields no number, the minimum becomes 0, which a record passes unless its
    // value is negative.
    return platform::leadingNumber(text, std::numeric_limits<qint64>::min(),
                                   std::numeric_limits<qint64>::max())
        .value_or(0);
}

QString valueText(double value) {
    // The 'f' format with FloatingPointShortest gives the shortest text that reads back to the
    // same double, with no exponent. For example, 2.5 gives "2.5" and 1500000 gives "1500000".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

}  // namespace

// The checks run in order and stop at the first failure: blank name (a removed report), Sign below
// its minimum, any of the eleven skills below its box, then position.
bool ScoutRecordPasses(const ScoutRec& rec, const ScoutFilter& filter) {
    if (rec.Name.trimmed().isEmpty()) {
        return false;
    }
    if (minimumOf(filter.Sign) > rec.Sign) {
        return false;
    }
    // filter.Skills and rec.Skills are indexed together. Index k is shown in grid column k + 6.
    for (int k = 0; k < 11; ++k) {
        if (minimumOf(filter.Skills[k]) > rec.Skills[k]) {
            return false;
        }
    }
    return positionPasses(filter.Pos, rec.Position);
}

QStringList ScoutGridHeadings() {
    // The 23 headings match ColumnCount and the cell indexes: 0 to 2 are text, 3 to 20 are whole
    // numbers, 21 is Value and 22 is Date.
    return {"Name", "Pos", "Club", "Age", "Sign", "TL", "PA",  "CO",   "TA",  "RU",    "SH",  "DR",
            "DH",   "OH",  "FL",   "ST",  "CR",   "TS", "Pot", "Perf", "Gls", "Value", "Date"};
}

namespace {

// The whole-number columns: Age to TL, the eleven skills, then TS to Gls.
bool isNumberColumn(int column) {
    return column >= 3 && column <= 20;
}

// Only valid for columns 3 to 20. The default branch maps columns 6 to 16 onto Skills[0] to
// Skills[10]; for example, column 6 gives Skills[0] and column 16 gives Skills[10]. Any other
// column would index outside Skills.
Integer numberCell(const ScoutRec& rec, int column) {
    switch (column) {
        case 3:
            return rec.Age;
        case 4:
            return rec.Sign;
        case 5:
            return rec.TL;
        case 17:
            return rec.TS;
        case 18:
            return rec.Potential;
        case 19:
            return rec.Perf;
        case 20:
            return rec.Goals;
        default:
            return rec.Skills[column - 6];
    }
}

}  // namespace

QString ScoutGridCell(const ScoutRec& rec, int column) {
    if (isNumberColumn(column)) {
        return QString::number(numberCell(rec, column));
    }
    switch (column) {
        case 0:
            return rec.Name;
        case 1:
            return rec.Position;
        case 2:
            return rec.Club.trimmed();
        case 21:
            return valueText(rec.Value);
        case 22:
            // Reads Date as yyyyMMdd text and shows it as dd-MM-yy: characters 6 and 7 give the
            // day, 4 and 5 the month, and 2 and 3 the year.
            return rec.Date.mid(6, 2) + u'-' + rec.Date.mid(4, 2) + u'-' + rec.Date.mid(2, 2);
        default:
            // Columns outside 0 to 22 give empty text.
            return {};
    }
}

QStringList ScoutGridCells(const ScoutRec& rec) {
    QStringList cells;
    cells.reserve(ScoutHistoryGrid::ColumnCount);
    for (int col = 0; col < ScoutHistoryGrid::ColumnCount; ++col) {
        cells.append(ScoutGridCell(rec, col));
    }
    return cells;
}

// The reset brackets tell attached views to drop every cached row. The new rows are in file order,
// which discards any earlier sort.
void ScoutHistoryGrid::showFiltered(const ScoutFilter& filter) {
    beginResetModel();
    rows_.clear();
    const std::vector<ScoutRec>& all = weeklyData().ScoutHist;
    for (int n = 0; n < static_cast<int>(all.size()); ++n) {
        if (ScoutRecordPasses(all[n], filter)) {
            rows_.push_back(n);
        }
    }
    endResetModel();
}

const ScoutRec* ScoutHistoryGrid::record(int row) const {
    // This also returns null for row 0 when rows_ is empty, which is the "No Results" row.
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return nullptr;
    }
    // The file may have been read again since the rows were taken; a stale row shows nothing
    // until the grid is filtered again.
    const std::vector<ScoutRec>& all = weeklyData().ScoutHist;
    const int n = rows_[row];
    return n < static_cast<int>(all.size()) ? &all[n] : nullptr;
}

int ScoutHistoryGrid::recordNumber(int row) const {
    // rows_[row] is read only after record() has confirmed the row is in range. Adding 1 gives the
    // 1-based number RemoveScoutReport expects; for example, index 4 gives report 5.
    return record(row) ? rows_[row] + 1 : 0;
}

namespace {

// Returns views into the record's own strings, so no text is copied during a sort. Only columns 0
// to 2 reach this function, and every column other than 0 and 1 is treated as Club.
QStringView textCell(const ScoutRec& rec, int column) {
    switch (column) {
        case 0:
            return rec.Name;
        case 1:
            return rec.Position;
        default:
            return QStringView(rec.Club).trimmed();
    }
}

// The cell's value in a numeric sort. A date counts as its yyyyMMdd: the shown day-month-year
// text would order it by the day of the month.
double numberForSort(const ScoutRec& rec, int column) {
    if (column == 21) {
        return rec.Value;
    }
    if (column == 22) {
        // Takes at most an eight-digit number. A date with no leading number counts as 0, so it
        // sorts first in ascending order.
        return platform::leadingNumber(rec.Date, 0, 99999999).value_or(0);
    }
    return numberCell(rec, column);
}

}  // namespace

void ScoutHistoryGrid::sort(int column, Qt::SortOrder order) {
    // With no rows or a bad column there is nothing to order, so no reset is signalled.
    if (column < 0 || column >= ColumnCount || rows_.empty()) {
        return;
    }
    const std::vector<ScoutRec>& all = weeklyData().ScoutHist;
    // The comparators below index all[] without bounds checks, so every index is verified before
    // any comparison runs.
    if (std::any_of(rows_.begin(), rows_.end(),
                    [&all](int n) { return n >= static_cast<int>(all.size()); })) {
        return;  // the records changed under the rows; the next filter puts that right
    }
    const bool descending = order == Qt::DescendingOrder;
    beginResetModel();
    if (column <= 2) {
        // stable_sort keeps equal cells in their current order. For example, sorting by Name and
        // then by Club leaves the players of each club in name order. Even in descending order,
        // equal cells are not reversed.
        std::stable_sort(rows_.begin(), rows_.end(), [&](int a, int b) {
            const int cmp =
                textCell(all[a], column).compare(textCell(all[b], column), Qt::CaseInsensitive);
            return descending ? cmp > 0 : cmp < 0;
        });
    } else {
        // Each row's number is worked out once, not at every comparison.
        std::vector<std::pair<double, int>> keyed;
        keyed.reserve(rows_.size());
        for (int n : rows_) {
            keyed.emplace_back(numberForSort(all[n], column), n);
        }
        // Only the precomputed keys are compared. Each pair's index is written back into rows_ in
        // the sorted order afterwards.
        std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
            return descending ? a.first > b.first : a.first < b.first;
        });
        for (std::size_t i = 0; i < keyed.size(); ++i) {
            rows_[i] = keyed[i].second;
        }
    }
    endResetModel();
}

std::array<QString, ScoutHistoryGrid::ColumnCount> ScoutHistoryGrid::longestTexts() const {
    // A number's text is longest at one of the column's extremes, so whole columns of numbers
    // are measured by their smallest and largest value.
    std::array<Integer, ColumnCount> low{}, high{};
    std::array<qsizetype, ColumnCount> textLength{};
    std::array<int, ColumnCount> textRow{};
    // Starting low at the largest value and high at the smallest lets the first row's value
    // replace both.
    low.fill(std::numeric_limits<Integer>::max());
    high.fill(std::numeric_limits<Integer>::min());
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        const ScoutRec* rec = record(row);
        if (!rec) {
            continue;
        }
        // Only the rows that record() confirms are still in the list are measured.
        for (int col = 3; col <= 20; ++col) {
            const Integer v = numberCell(*rec, col);
            low[col] = std::min(low[col], v);
            high[col] = std::max(high[col], v);
        }
        // These are the lengths of the Pos, Club and Value cells, in that order, paired with
        // columns 1, 2 and 21 below.
        const qsizetype lengths[] = {rec->Position.size(), QStringView(rec->Club).trimmed().size(),
                                     valueText(rec->Value).size()};
        const int textColumns[] = {1, 2, 21};
        for (int k = 0; k < 3; ++k) {
            // The strict comparison keeps the earliest row among equally long texts. A column
            // where no text is longer than zero keeps row 0.
            if (lengths[k] > textLength[textColumns[k]]) {
                textLength[textColumns[k]] = lengths[k];
                textRow[textColumns[k]] = row;
            }
        }
    }
    std::array<QString, ColumnCount> longest;
    // With no rows, every column stays empty.
    if (rows_.empty()) {
        return longest;
    }
    for (int col = 3; col <= 20; ++col) {
        // low exceeds high only when no row was still in the list, so that column stays empty.
        if (low[col] > high[col]) {
            continue;
        }
        const QString a = QString::number(low[col]);
        const QString b = QString::number(high[col]);
        // For example, a column running from -5 to 120 compares "-5" (2 characters) with "120"
        // (3), giving "120". On equal lengths the low value is taken.
        longest[col] = a.size() >= b.size() ? a : b;
    }
    for (int col : {1, 2, 21}) {
        // The remembered row is formatted here, so that column's longest text is built once.
        if (const ScoutRec* rec = record(textRow[col])) {
            longest[col] = ScoutGridCell(*rec, col);
        }
    }
    if (const ScoutRec* rec = record(0)) {
        longest[22] = ScoutGridCell(*rec, 22);  // every date has the same shape
    }
    return longest;
}

int ScoutHistoryGrid::rowCount(const QModelIndex& parent) const {
    // Always reports at least one row, so the "No Results" row can show. The table is flat, so
    // valid parents have no children.
    return parent.isValid() ? 0 : std::max(1, static_cast<int>(rows_.size()));
}

int ScoutHistoryGrid::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ScoutHistoryGrid::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    if (rows_.empty()) {
        // When empty, only cell (0,0) shows text; every other cell is blank.
        return index.row() == 0 && index.column() == 0 ? QVariant(QStringLiteral("No Results"))
                                                       : QVariant();
    }
    const ScoutRec* rec = record(index.row());
    return rec ? QVariant(ScoutGridCell(*rec, index.column())) : QVariant();
}

QVariant ScoutHistoryGrid::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= ColumnCount) {
        // Other roles, vertical headers and out-of-range sections are left to the base class.
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // The static list is built once, on the first call.
    static const QStringList headings = ScoutGridHeadings();
    return headings.at(section);
}

void LoadScoutHistory() {
    const QString path = Prefs().ScoutFile;
    // The file is created first so the read always has a file to open.
    ensureFileExists(path);
    // Read into the last load's records: their room is warm and already the file's size.
    readScoutFile(path, weeklyData().ScoutHist);
    // The signal is emitted only after ScoutHist holds the new records. No grid's rows are changed
    // here.
    emit clientModel().scoutHistoryLoaded();
}

ScoutRemoval RemoveScoutReport(int number) {
    std::vector<ScoutRec>& all = weeklyData().ScoutHist;
    // Numbers are 1-based. An out-of-range number returns the default outcome: not failed, and an
    // empty error.
    if (number < 1 || number > static_cast<int>(all.size())) {
        return {};
    }
    ScoutRec& rec = all[number - 1];
    ScoutRemoval outcome;
    // The trimmed name is passed so the blanking can check that the file's record still names this
    // player. Only a Failed result keeps the report; any other result still blanks it in memory.
    if (blankScoutName(Prefs().ScoutFile, number, rec.Name.trimmed(), &outcome.error) ==
        ScoutBlanking::Failed) {
        outcome.failed = true;
        return outcome;
    }
    // Thirty blanks trim to empty, so ScoutRecordPasses and ComparisonCandidates treat the report
    // as removed.
    rec.Name = QString(30, u' ');
    return outcome;
}
