#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/files/MatchReport.h"

namespace platform {
class SqlDatabase;
}
class StatsSession;
class StatsUndo;

// The figures of a managed club's last results that only its squad sheet gives: each side's
// possession, the captain's, penalty, corner and free-kick takers' figures, the home and away
// support and a value per goal. They complete the MatchTeam and MatchGoal rows that this week's
// match reports stored; no row is added.

// One goal of a result block's scorer lines.
struct SheetGoal {
    QString scorer;
    double minute = 0;
    int value = 0;                       // 0 to 255
    std::optional<std::int16_t> number;  // the scorer's player number; none when no player of
                                         // the side has his name
};

// One side of a result block: side 1 the squad sheet's club, side 2 its opponent.
struct SheetResultSide {
    QString code;   // side 1 from the file name, side 2 through the club table
    QString venue;  // "H", "A" or "N"
    int score = 0;  // 0 to 255
    double performance = 0;
    double possession = 0;
    double shotsOn = 0;
    double movement = 0;
    double style = 0;
    std::int32_t support = 0;  // 0 when the sheet gives none
    double captain = 0;
    int penalties = 0;  // 0 to 255
    double corners = 0;
    double freeKicks = 0;
    std::array<std::int16_t, stats::kPlayerSlots + 1> numbers{};  // slots 1 to 13
    std::array<QString, stats::kPlayerSlots + 1> names;
    std::array<SheetGoal, stats::kMaxGoals + 1> goals;  // slots 1 to the score, at most 20

    int goalSlots() const { return score < stats::kMaxGoals ? score : stats::kMaxGoals; }
};

struct SheetResultBlock {
    int firstLine = 0;                     // the result line, from 1
    std::array<SheetResultSide, 3> sides;  // 1 and 2; 0 unused
};

// Reads every complete result block of a squad sheet's lines. `ownCode` is the sheet's club
// code; `lookup` turns the opponent's name into its club code (the statistics club table when
// empty). A block without a venue, or one the file cuts short, gives nothing.
std::vector<SheetResultBlock> readSheetResults(const QStringList& lines, const QString& ownCode,
                                               const stats::ClubCodeLookup& lookup = {});

// Completes this week's match rows from result blocks.
class SheetResultStore {
public:
    enum class Result {
        Completed,
        NoMatch,  // a side has no MatchTeam row of this week with the block's figures
        Refused,  // the database refused a figure (see error)
    };

    SheetResultStore(StatsSession& session, const QDate& weekDate);
    ~SheetResultStore();
    SheetResultStore(const SheetResultStore&) = delete;
    SheetResultStore& operator=(const SheetResultStore&) = delete;

    // Finds each side's MatchTeam row of this week by club, shots on target, score,
    // performance, style and movement, and sets its extra figures; then gives each goal its
    // value, finding the goal by scorer and minute, or by the minute alone. A side that is not
    // found ends the block there (what side 1 got stays). Every figure it changes is written
    // down in `undo` with the value it held.
    Result complete(const SheetResultBlock& block, StatsUndo& undo);
    QString error() const { return error_; }

private:
    struct Statements;
    QDate weekDate_;
    std::unique_ptr<Statements> statements_;
    QString error_;
};

// `fileName` as the listing of Squadsheets gives it, `lines` the sheet's.
void LoadSquadSheetResults(StatsSession& session, const QString& fileName,
                           const QStringList& lines);
