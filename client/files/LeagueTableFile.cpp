#include "client/files/LeagueTableFile.h"

#include "platform/Numbers.h"
#include "shared/StatsCodeTables.h"

namespace {
constexpr int kPositionColumns = 4;
constexpr int kNameColumn = 5;  // from 0, after the position and a blank
constexpr int kNameEnd = 25;    // the club's name ends in column 25

// Where the position of a row ends in its first four columns: at the first blank after it, as
// a club's name may begin with a figure inside them ("23 1860 Munich" is 23rd, not 231st).
qsizetype positionEnd(QStringView line) {
    const QStringView columns = line.left(kPositionColumns);
    qsizetype start = 0;
    while (start < columns.size() && columns[start] == u' ') {
        ++start;
    }
    const qsizetype end = columns.indexOf(u' ', start);
    return end >= 0 ? end : columns.size();
}

}  // namespace

qsizetype LeagueTableNameColumn(QStringView line) {
    // Column 5 is not read, whatever stands there: only a name that begins inside the first four
    // columns, after the position and a blank, begins early.
    qsizetype column = positionEnd(line);
    while (column < kPositionColumns && column < line.size() && line[column] == u' ') {
        ++column;
    }
    return column < kPositionColumns && column < line.size() ? column : kNameColumn;
}

std::optional<qint32> LeagueTableRowPosition(QStringView line) {
    const auto position = platform::leadingNumber<qint32>(line.left(positionEnd(line)));
    if (!position || *position <= 0) {
        return std::nullopt;
    }
    return position;
}

TableRowName LeagueTableRowClub(QStringView line) {
    const qsizetype name = LeagueTableNameColumn(line);
    const int width = static_cast<int>(kNameEnd - name);
    return {TrimBlanksView(line.mid(name, width)).toString(), ClubNameWriting{true, width}};
}
