#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "client/autoturn/LineUp.h"
#include "client/model/ClubRecords.h"

namespace platform {
class SqlDatabase;
}

// What the best blend reads of one past match of a club: its team-sheet rows in the order the
// database keeps them, and the first of its team rows (none when the match has none).
struct PastMatch {
    struct Player {
        int Number = 0;
        QString Name;
        double TimeSub = 0;
    };
    struct Team {
        int StartFormation = 0;
        int EndFormation = 0;
        std::array<int, 3> StartBlend{};  // defence, midfield, attack
        std::array<int, 3> EndBlend{};
    };
    qint64 Code = 0;
    std::vector<Player> Players;
    std::optional<Team> Side;
};

// The club's past matches, newest first and among matches of one date by match code; empty
// for a club the database does not know. The club code is compared as the database keeps
// codes: trimmed, without regard to case. No value when a query is refused, with `error` set.
std::optional<std::vector<PastMatch>> ReadPastMatches(platform::SqlDatabase& db,
                                                      const QString& clubCode, QString* error);

// The line-ups remembered from past matches, by line and blend figure 0 to 10, in the order the
// matches were read (newest first). An entry is the line's names in shirt order; its size is
// the line's size.
struct BlendStore {
    static constexpr int kFigures = 11;
    static constexpr int kEntries = 500;
    std::array<std::array<std::vector<QStringList>, kFigures>, 3> Entries;
};

// Reads the matches into the store: each match's line-up, the substitutes swapped in for the
// starters they replaced when the two substitutes came on at different minutes (then the start
// formation and blends count, else the end ones); a line is remembered when all its players
// are among `available`. A shirt number outside 0 to 13 is passed over; a substitution minute
// or a figure without a value counts as 0.
BlendStore GatherBlends(const std::vector<PastMatch>& matches, const QSet<QString>& available);

// The best duplicate-free line-up of each formation 1 to 11 (index 0 unused): the lowest
// defence figure, then midfield, then attack; among equal figures the most recent.
struct FormationTeam {
    std::array<QStringList, 3> Lines;  // defence, midfield, attack
    std::array<int, 3> Figures{};      // the best figure of each line
};
using FormationTeams = std::array<std::optional<FormationTeam>, 12>;
FormationTeams BestPerFormation(const BlendStore& store);

// The outfield lines for a formation choice ("Auto Pick" or a formation text), from the
// formations whose figures are all lowest; a line no formation could give stays empty. A name
// no squad player bears leaves its place 0; of two players with the name the later one plays.
LineUp PickBlendLines(const FormationTeams& teams, const ClubRec& club,
                      const QString& formationChoice);

// The names of the club's available players.
QSet<QString> AvailableNames(const ClubRec& club);
