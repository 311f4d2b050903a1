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
// The statistics loaders count positions in 16-bit numbers, as GetBetween does.
constexpr qsizetype kLastPosition = 32767;
}  // namespace

StatsLine readSquadReportLine(QStringView line, const QVariantList& leading) {
    if (IndexOfMarker(line, u"Transfers - ") >= 0 || TrimBlanksView(line).isEmpty()) {
        return StatsLine::skip();
    }
    const QString joined = TextBetweenView(line, u" joins ", u" from", kLastPosition).toString();
    const QString left = TextBetweenView(line, u" from ", u" because", kLastPosition).toString();
    QVariantList values = leading;
    values.reserve(leading.size() + 7);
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
