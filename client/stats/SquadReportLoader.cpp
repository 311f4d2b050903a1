#include "client/stats/SquadReportLoader.h"

#include "client/stats/StatsRowWriter.h"
#include "client/stats/StatsSession.h"
#include "client/stats/TradesLoader.h"
#include "platform/Paths.h"
#include "shared/StatsClubTable.h"
#include "shared/StatsCodeTables.h"

namespace {
constexpr int kNameColumns = 15;
constexpr int kMoveType = 3;
}  // namespace

StatsLine readSquadReportLine(const QString& line) {
    if (line.contains(QStringLiteral("Transfers - ")) || TrimBlanks(line).isEmpty()) {
        return StatsLine::skip();
    }
    const QString player = TrimBlanks(line.left(kNameColumns));
    const QString joined = GetBetween(line, QStringLiteral(" joins "), QStringLiteral(" from"));
    const QString left = GetBetween(line, QStringLiteral(" from "), QStringLiteral(" because"));
    return StatsLine::row(
        {player, LookupClubCode(left), LookupClubCode(joined), 0, 0.0, 0, kMoveType});
}

bool LoadSquadReportMoves(StatsSession& session) {
    StatsRowWriter writer = tradesWriter(session);
    const QDate week = session.weekDate();
    return loadStatsFile(session, platform::programPath(QStringLiteral("Weekly/SQUADREP.TXT")),
                         writer, [&week](const QString& text, int) {
                             StatsLine line = readSquadReportLine(text);
                             line.values.prepend(week);
                             return line;
                         });
}
