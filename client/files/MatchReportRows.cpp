/*
 * Turns one ParsedMatch into the values of its main, team, player and goal rows. matchRows copies
 * the match-wide values, then builds a team row and 13 player rows for home (side 1) and away
 * (side 2), then both sides' goal rows. Side 0 of the match is never read. Bookings, sendings off,
 * ball control, the man of the match and goal scorers are tied to players only by name. A name
 * that the statistics slots spell differently therefore leaves those values unset or defaulted.
 */
#include <algorithm>

#include "client/files/MatchReport.h"
#include "client/files/MatchReportNumbers.h"
#include "shared/StatsCodeTables.h"
#include "shared/TextBetween.h"

// The values of a parsed match as the match tables store them. Player names are matched with
// their blanks at both ends removed, exactly and with case.
namespace stats {
namespace {

using reportnumbers::leadingValue;

bool sameName(const QString& a, const QString& b) {
    return TrimBlanks(a) == TrimBlanks(b);
}

// An attempts / successes figure "12 / 9".
void pair(const QString& field, double& attempts, double& successes) {
    // Attempts come from the text before " /" and successes from the text after "/ ": "12 / 9"
    // gives 12 and 9.
    attempts = leadingValue(GetBetweenView(field, {}, u" /"));
    successes = leadingValue(GetBetweenView(field, u"/ ", {}));
}

void pair(const QString& field, std::optional<double>& attempts, std::optional<double>& successes) {
    double a = 0;
    double s = 0;
    pair(field, a, s);
    // Both values are set even when the field is empty, so the column is written as 0 rather than
    // left at its default.
    attempts = a;
    successes = s;
}

MatchTeamRow teamRow(const ReportSide& side) {
    MatchTeamRow row;
    row.club = side.code;
    row.venue = side.venue;
    row.startTactic = side.startTactic;
    row.endTactic = side.endTactic;
    row.performance = side.performance;
    row.shotsOn = side.shotsOn;
    row.shotsOff = side.shotsOff;
    row.movement = side.movement;
    row.style = side.style;
    row.startFormation = side.startFormation;
    // An end formation that is empty or "0" means no change, so the start formation is stored for
    // both.
    row.endFormation = side.endFormation.isEmpty() || side.endFormation == u"0"
                           ? side.startFormation
                           : side.endFormation;
    row.startBlends = side.startBlends;
    row.endBlends = side.endBlends;
    // The man of the match's slot, 1 to 13; 1 when his name matches no player slot.
    row.mom = playerSlot(side, side.manOfTheMatch).value_or(1);
    // Every goal of the report counts, also those past the rows the goal table keeps.
    row.score = static_cast<double>(side.goals.size()) + side.goalsLeftOut;
    return row;
}

MatchPlayerRow playerRow(const ReportSide& side, int slot) {
    const PlayerStatsSlot& f = side.players[slot];
    MatchPlayerRow row;
    row.club = side.code;
    // The name is cut to 19 characters before trimming, while the lookups below still compare the
    // full field.
    row.playerName = TrimBlanks(f[1].left(19));
    if (row.playerName.isEmpty()) {
        row.playerName = QStringLiteral("Unknown");
    }
    row.position = ::PositionIndex(f[10]).toDouble();
    row.number = static_cast<std::int16_t>(slot);
    row.skill = leadingValue(f[11]);
    pair(f[2], row.passAttempts, row.passSuccess);
    pair(f[3], row.crossAttempts, row.crossSuccess);
    pair(f[4], row.tackleAttempts, row.tackleSuccess);
    // Slot 1 is the goalkeeper, whose line has shots in field 5 and performance in field 6, and
    // his dribbles, headers and substitution time stay unset. Outfield lines carry those values in
    // fields 5 to 9.
    if (slot == 1) {
        pair(f[5], row.shotAttempts, row.shotSuccess);
        row.perf = leadingValue(f[6]);
    } else {
        pair(f[5], row.dribbleAttempts, row.dribbleSuccess);
        pair(f[6], row.shotAttempts, row.shotSuccess);
        pair(f[7], row.headerAttempts, row.headerSuccess);
        row.perf = leadingValue(f[8]);
        row.timeSub = leadingValue(f[9]);
    }
    // Every matching booking overwrites the one before, so a name listed twice keeps the later
    // entry's minute. Ball control below takes the first match instead.
    for (const ReportCaution& booking : side.bookings) {
        if (sameName(booking.name, f[1])) {
            row.bookedTime = booking.minute;
        }
    }
    for (const ReportCaution& sending : side.sendingsOff) {
        if (sameName(sending.name, f[1])) {
            row.sentOffTime = sending.minute;
        }
    }
    const auto control =
        std::find_if(side.controls.begin(), side.controls.end(),
                     [&](const ReportControl& c) { return sameName(c.name, f[1]); });
    if (control != side.controls.end()) {
        row.controlSuccess = control->successes;
        row.controlAttempts = control->attempts;
    }
    return row;
}

}  // namespace

std::optional<std::int16_t> playerSlot(const ReportSide& side, const QString& name) {
    for (int slot = 1; slot <= kPlayerSlots; ++slot) {
        if (sameName(side.players[slot][1], name)) {
            return static_cast<std::int16_t>(slot);
        }
    }
    return std::nullopt;
}

MatchRows matchRows(const ParsedMatch& match) {
    MatchRows rows;
    rows.main.attendance = match.attendance;
    rows.main.gameType = match.gameType;
    rows.main.roundType = match.roundType;
    rows.main.homeSide = TrimBlanks(match.sides[1].code);
    rows.main.awaySide = TrimBlanks(match.sides[2].code);
    for (int s : {1, 2}) {
        const ReportSide& side = match.sides[s];
        rows.teams[s - 1] = teamRow(side);
        for (int slot = 1; slot <= kPlayerSlots; ++slot) {
            rows.players.push_back(playerRow(side, slot));
        }
    }
    for (int s : {1, 2}) {
        const ReportSide& side = match.sides[s];
        for (const ReportGoal& goal : side.goals) {
            MatchGoalRow row;
            row.club = side.code;
            row.time = goal.minute;
            row.type = goal.type;
            // Scorer and assist are slot numbers, and a name that no slot holds leaves them unset.
            // An assist is looked up only when one is written.
            row.scorer = playerSlot(side, goal.scorer);
            if (!TrimBlanks(goal.assist).isEmpty()) {
                row.assist = playerSlot(side, goal.assist);
            }
            rows.goals.push_back(row);
        }
    }
    return rows;
}

}  // namespace stats
