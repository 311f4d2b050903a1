/*
 * Turns the statistics database's numeric codes into display texts by indexing the shared code
 * tables for this program. Every table goes through one bounds-checked look-up.
 */
#include "viewer/window/CodeTexts.h"

#include "shared/StatsCodeTables.h"

namespace {

constexpr auto Viewer = StatsProgram::Tallyview;

template <typename Table>
QString entry(const Table& table, int code, int first) {
    // Codes below `first` are refused even when the table has a slot there, so a table whose codes
    // start at 1 never shows its slot 0: competition code 0 gives "?".
    if (code < first || code >= static_cast<int>(table.size())) {
        return QStringLiteral("?");
    }
    return table[static_cast<size_t>(code)];
}

}  // namespace

QString TacticText(int code) {
    return entry(StatsTables(Viewer).TacticNames, code, 0);
}

QString FormationText(int code) {
    return entry(StatsTables(Viewer).FormationNames, code, 0);
}

QString CompetitionText(int gameType) {
    return entry(StatsTables(Viewer).CompetitionNames, gameType, 1);
}

QString MatchTypeText(const QString& competition, int roundType) {
    // Round types are tested from the top: 53 gives the competition, " Match " and 3; 50 gives "
    // Unknown"; below 50 the round table is used, where 0 gives the competition, a blank and "?".
    if (roundType > 50) {
        return competition + QStringLiteral(" Match ") + QString::number(roundType - 50);
    }
    if (roundType == 50) {
        return competition + QStringLiteral(" Unknown");
    }
    return competition + u' ' + entry(StatsTables(Viewer).RoundNames, roundType, 1);
}

QString GoalTypeText(int type) {
    return entry(StatsTables(Viewer).GoalTypeNames, type, 1);
}

QString NumberText(const QVariant& value) {
    // The 'g' format with 15 digits drops a whole number's point and zeros, so 65.0 gives "65"; a
    // value that does not convert reads as 0.
    return QString::number(value.toDouble(), 'g', 15);
}
