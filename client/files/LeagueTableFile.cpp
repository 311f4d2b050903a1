#include "client/files/LeagueTableFile.h"

#include "platform/Numbers.h"

namespace {
constexpr int kPositionColumns = 4;
}  // namespace

std::optional<qint32> LeagueTableRowPosition(QStringView line) {
    // The position ends at the first blank after it: a club's name may begin with a figure
    // inside the four columns ("23 1860 Munich" is 23rd, not 231st).
    QStringView columns = line.left(kPositionColumns);
    qsizetype start = 0;
    while (start < columns.size() && columns[start] == u' ') {
        ++start;
    }
    const qsizetype end = columns.indexOf(u' ', start);
    if (end >= 0) {
        columns = columns.left(end);
    }
    const auto position = platform::leadingNumber<qint32>(columns);
    if (!position || *position <= 0) {
        return std::nullopt;
    }
    return position;
}
