/*
 * Turns stored match codes into the texts the club views show, using the statistics name tables
 * for Tallyview.
 */
#include "viewer/clubs/MatchTexts.h"

#include "shared/StatsCodeTables.h"

namespace {

constexpr auto Viewer = StatsProgram::Tallyview;

// Codes below `first` or past the table's end give "?"; CompetitionText and the round names start
// at 1, so code 0 also gives "?".
template <size_t N>
QString named(const std::array<QString, N>& names, int code, int first) {
    if (code < first || code >= static_cast<int>(N)) {
        return QStringLiteral("?");
    }
    return names[static_cast<size_t>(code)];
}

}  // namespace

QString TacticText(int code) {
    return named(StatsTables(Viewer).TacticNames, code, 0);
}

QString FormationText(int code) {
    constexpr int FormationCount = 17;  // 0 to 16
    if (code < 0 || code >= FormationCount) {
        return QStringLiteral("?");
    }
    return StatsFormationName(code, Viewer);
}

QString CompetitionText(int gameType) {
    return named(StatsTables(Viewer).CompetitionNames, gameType, 1);
}

QString GoalTypeText(int type) {
    return named(StatsTables(Viewer).GoalTypeNames, type, 0);
}

QString MatchTypeText(const QString& competition, int roundType) {
    // A round above 50 is numbered from 51: 53 gives "<competition> Match 3".
    if (roundType > 50) {
        return competition + QStringLiteral(" Match ") + QString::number(roundType - 50);
    }
    if (roundType == 50) {
        return competition + QStringLiteral(" Unknown");
    }
    return competition + u' ' + named(StatsTables(Viewer).RoundNames, roundType, 1);
}

// Formats with up to fifteen significant digits and no trailing zeros; a value of 1e15 or more
// takes exponent form.
QString NumberText(const QVariant& value) {
    return QString::number(value.toDouble(), 'g', 15);
}
