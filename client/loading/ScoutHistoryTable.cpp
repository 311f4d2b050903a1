#include "client/loading/ScoutHistoryTable.h"

#include <QSignalBlocker>

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>

#include <algorithm>
#include <vector>

#include "client/loading/HistoryFiles.h"
#include "client/orders/PrefsRec.h"
#include "client/squad/ScoutHistory.h"
#include "platform/Numbers.h"

namespace {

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
    return platform::leadingNumber(text, std::numeric_limits<qint64>::min(),
                                   std::numeric_limits<qint64>::max())
        .value_or(0);
}

QString valueText(double value) {
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

}  // namespace

bool ScoutRecordPasses(const ScoutRec& rec, const ScoutFilter& filter) {
    if (rec.Name.trimmed().isEmpty()) {
        return false;
    }
    if (minimumOf(filter.Sign) > rec.Sign) {
        return false;
    }
    for (int k = 0; k < 11; ++k) {
        if (minimumOf(filter.Skills[k]) > rec.Skills[k]) {
            return false;
        }
    }
    return positionPasses(filter.Pos, rec.Position);
}

QStringList ScoutGridHeadings() {
    return {"Name", "Pos", "Club", "Age", "Sign", "TL", "PA",  "CO",   "TA",  "RU",    "SH",  "DR",
            "DH",   "OH",  "FL",   "ST",  "CR",   "TS", "Pot", "Perf", "Gls", "Value", "Date"};
}

QStringList ScoutGridCells(const ScoutRec& rec) {
    QStringList cells{rec.Name, rec.Position, rec.Club.trimmed()};
    for (Integer v : {rec.Age, rec.Sign, rec.TL}) {
        cells.append(QString::number(v));
    }
    for (Integer v : rec.Skills) {
        cells.append(QString::number(v));
    }
    for (Integer v : {rec.TS, rec.Potential, rec.Perf, rec.Goals}) {
        cells.append(QString::number(v));
    }
    cells.append(valueText(rec.Value));
    cells.append(rec.Date.mid(6, 2) + u'-' + rec.Date.mid(4, 2) + u'-' + rec.Date.mid(2, 2));
    return cells;
}

void LoadScoutHistory() {
    const QString path = Prefs().ScoutFile;
    ensureFileExists(path);
    weeklyData().ScoutHist = readScoutFile(path);
    ShowScoutHistory();
}

void ShowScoutHistory() {
    ScoutHistory& screen = ScoutHistory::instance();
    QTableWidget& grid = *screen.grdScout;
    const ScoutFilter filter = screen.currentFilter();
    static const int widths[23] = {1420, 520, 1820, 400, 400, 300, 300, 300, 300, 300, 300, 300,
                                   300,  300, 300,  300, 300, 400, 400, 400, 350, 850, 850};
    const bool sorting = grid.isSortingEnabled();
    grid.setSortingEnabled(false);
    grid.clear();
    grid.setRowCount(0);
    grid.setColumnCount(23);
    grid.setHorizontalHeaderLabels(ScoutGridHeadings());
    for (int col = 0; col < 23; ++col) {
        grid.setColumnWidth(col, widths[col] / 15);
    }
    std::vector<const ScoutRec*> passing;
    for (const ScoutRec& rec : weeklyData().ScoutHist) {
        if (ScoutRecordPasses(rec, filter)) {
            passing.push_back(&rec);
        }
    }
    // The widths above suit the original's small font; a column whose values need more room
    // grows so that nothing is clipped. The names' trailing blanks do not count. Measuring the
    // longest text of each column, not every cell, keeps a scout file of thousands of players
    // quick to show.
    grid.setUpdatesEnabled(false);
    const QSignalBlocker quiet(&grid);  // nobody needs a signal per cell while the grid is filled
    std::array<QString, 23> longest;
    grid.setRowCount(std::max<int>(1, static_cast<int>(passing.size())));
    for (int row = 0; row < static_cast<int>(passing.size()); ++row) {
        const QStringList cells = ScoutGridCells(*passing[row]);
        for (int col = 0; col < cells.size(); ++col) {
            grid.setItem(row, col, new QTableWidgetItem(cells[col]));
            if (cells[col].size() > longest[col].size()) {
                longest[col] = cells[col];
            }
        }
    }
    if (passing.empty()) {
        grid.setItem(0, 0, new QTableWidgetItem(QStringLiteral("No Results")));
    }
    const QFontMetrics metrics(grid.font());
    for (int col = 1; col < 23; ++col) {
        const int needed = metrics.horizontalAdvance(longest[col]) + 6;
        grid.setColumnWidth(col, std::max(grid.columnWidth(col), needed));
    }
    grid.setUpdatesEnabled(true);
    grid.setSortingEnabled(sorting);
}
