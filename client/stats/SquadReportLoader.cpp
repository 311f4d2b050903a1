/*
 * Reads each line of Weekly/SQUADREP.TXT into a Trades row of type 3 through the trades writer,
 * with the session's week date first.
 */
#include "client/stats/SquadReportLoader.h"

#include "client/stats/StatsRowWriter.h"
#include "client/stats/StatsSession.h"
#include "client/stats/TradesLoader.h"
#include "platform/Paths.h"
#include "shared/StatsClubTable.h"
#include "shared/StatsCodeTables.h"
#include "shared/TextBetween.h"

namespace {
constexpr int kNameColumns = 15;
constexpr int kMoveType = 3;
}  // namespace

StatsLine readSquadReportLine(QStringView line, const QVariantList& leading) {
    if (IndexOfMarker(line, u"Transfers - ") >= 0 || TrimBlanksView(line).isEmpty()) {
        return StatsLine::skip();
    }
    // The club joined stands between " joins " and " from", the club left between " from " and "
    // because"; FromClub gets the left one and ToClub the joined one.
    const QString joined = GetBetweenView(line, u" joins ", u" from").toString();
    const QString left = GetBetweenView(line, u" from ", u" because").toString();
    QVariantList values = leading;
    values.reserve(leading.size() + 7);
    // The player is the first 15 characters with blanks trimmed; contract, value and incentive are
    // always stored as zero.
    values << TrimBlanksView(line.left(kNameColumns)).toString() << LookupClubCode(left)
           << LookupClubCode(joined) << 0 << 0.0 << 0 << kMoveType;
    return StatsLine::row(std::move(values));
}

bool LoadSquadReportMoves(StatsSession& session) {
    StatsRowWriter writer = tradesWriter(session);
    const QVariantList week = {session.weekDate()};
    return loadStatsFile(
        session, platform::programPath(QStringLiteral("Weekly/SQUADREP.TXT")), writer,
        [&week](QStringView text, int) { return readSquadReportLine(text, week); });
}
