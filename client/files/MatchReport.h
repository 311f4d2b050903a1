#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "client/files/MatchReportNumbers.h"

// The game master's match reports: one text file holds one or more matches, each a header, a
// minute-by-minute commentary, the final whistle and both sides' statistics blocks. The parser
// turns a file into the values that the match tables store, one set per match, without touching
// the database, so that it can be tested on its own and the row writer only copies values.
namespace stats {

inline constexpr int kPlayerSlots = 13;
inline constexpr int kMaxGoals = 20;
inline constexpr int kMaxListEntries = 13;  // bookings, sendings off and ball-control players
inline constexpr int kMaxEventLines = 100;

// The club code of a club name as the statistics club table gives it: the 5-character code
// field, or "9999" for a club the table lacks. The parser takes it as a function so that tests
// need no club table; without one it asks the statistics club table (LookupClubCode).
using ClubCodeLookup = std::function<QString(const QString& clubName)>;

// One goal of the commentary.
struct ReportGoal {
    QString scorer;
    QString assist;  // empty when none
    double minute = 0;
    std::int16_t type = 21;
};

// One booking or sending off.
struct ReportCaution {
    QString name;
    std::uint8_t minute = 0;
};

// One player's ball control, counted from the commentary's phrases.
struct ReportControl {
    QString name;
    std::uint8_t attempts = 0;
    std::uint8_t successes = 0;
};

// One line of a side's player statistics: fields 1 to 11 (index 0 unused). Field 1 is the
// name, 2 to 9 the figures, 10 the position code and 11 the skill. An unfilled slot is empty.
using PlayerStatsSlot = std::array<QString, 12>;

// What the report says about one side of a match.
struct ReportSide {
    QString name;  // as written in the match title
    QString code;  // as the club-code lookup returns it (padded to 5)
    QString venue;
    QString startFormation;  // formation code "1" to "16"
    std::int16_t startTactic = 0;
    Blends startBlends{};

    QString endFormation;  // empty when no change was recorded
    std::optional<std::int16_t> endTactic;
    std::optional<Blends> endBlends;

    std::int16_t nearMisses = 0;
    std::int16_t shotsSaved = 0;
    std::int16_t otherShots = 0;
    std::int16_t bookingTally = 0;
    std::int16_t sentOffTally = 0;

    std::vector<ReportGoal> goals;
    int goalsLeftOut = 0;  // goals past what the goal list holds: they still count in the score
    std::vector<ReportCaution> bookings;
    std::vector<ReportCaution> sendingsOff;
    std::vector<ReportControl> controls;

    // From the side's finishing statistics; unset when no block of the side was read.
    std::optional<double> style;
    std::optional<double> movement;
    std::optional<double> shotsOn;
    std::optional<double> shotsOff;
    std::optional<double> performance;
    QString manOfTheMatch;
    std::array<PlayerStatsSlot, kPlayerSlots + 1> players{};  // slots 1 to 13
};

// Entries that did not fit their lists and were left out, so that a damaged report shows.
struct ReportOverflow {
    int goals = 0;
    int bookings = 0;
    int sendingsOff = 0;
    int controlPlayers = 0;
    int eventLines = 0;  // buffered commentary lines that a full buffer let go
    int total() const { return goals + bookings + sendingsOff + controlPlayers + eventLines; }
};

// The rows of one match as the statistics tables store them. Unset optional values are the
// columns that are left at their default.
struct MatchMainRow {
    std::int32_t attendance = 0;
    std::int16_t gameType = 0;
    std::uint8_t roundType = 0;
    QString homeSide;  // club codes without the padding
    QString awaySide;
};

struct MatchTeamRow {
    QString club;  // as the lookup returned it
    QString venue;
    std::int16_t startTactic = 0;
    std::optional<std::int16_t> endTactic;
    std::optional<double> performance;
    std::optional<double> shotsOn;
    std::optional<double> shotsOff;
    std::optional<double> movement;
    std::optional<double> style;
    QString startFormation;
    QString endFormation;
    Blends startBlends{};
    std::optional<Blends> endBlends;
    std::int16_t mom = 1;
    double score = 0;
};

struct MatchPlayerRow {
    QString club;
    QString playerName;
    double position = 0;
    std::int16_t number = 0;
    double skill = 0;
    double perf = 0;
    double passAttempts = 0, passSuccess = 0;
    double crossAttempts = 0, crossSuccess = 0;
    double tackleAttempts = 0, tackleSuccess = 0;
    std::optional<double> dribbleAttempts, dribbleSuccess;  // unset for the goalkeeper
    double shotAttempts = 0, shotSuccess = 0;
    std::optional<double> headerAttempts, headerSuccess;  // unset for the goalkeeper
    std::optional<double> timeSub;                        // unset for the goalkeeper
    std::optional<std::uint8_t> bookedTime;
    std::optional<std::uint8_t> sentOffTime;
    std::optional<std::uint8_t> controlSuccess;
    std::optional<std::uint8_t> controlAttempts;
};

struct MatchGoalRow {
    QString club;
    double time = 0;
    double type = 0;
    std::optional<std::int16_t> scorer;
    std::optional<std::int16_t> assist;
};

struct MatchRows {
    MatchMainRow main;
    std::array<MatchTeamRow, 2> teams;    // home, away
    std::vector<MatchPlayerRow> players;  // 13 home, then 13 away
    std::vector<MatchGoalRow> goals;      // home goals first, each side's in commentary order
};

// One match of a report file.
struct ParsedMatch {
    std::int16_t gameType = 0;
    std::uint8_t roundType = 0;
    std::int32_t attendance = 0;
    std::int16_t homeScore = 0;
    std::int16_t awayScore = 0;
    std::array<ReportSide, 3> sides;  // 1 home, 2 away; 0 gathers what no side could claim

    QString headerText;   // every line ends in CR LF
    QString summaryText;  // every line ends in CR LF

    // True once the referee's final whistle was read and the match ran to its end; a match
    // that the file cuts short before that is never stored as a result.
    bool complete = false;
    // "postponed" or "walked over" when a line of a match that never reached its final whistle
    // says so: such a match has no result, and its report is right as it stands.
    QString notPlayed;
    int firstLine = 0;  // 1-based line number of the match title in the file
    ReportOverflow overflow;

    // The text that the summary row stores, compressed: the header, then the summary.
    QString storedSummary() const { return headerText + summaryText; }
};

// The values the match tables store for one match.
MatchRows matchRows(const ParsedMatch& match);

// The first slot 1 to 13 of the side's player statistics whose player is called `name`, the
// names compared with their blanks at both ends removed, exactly and with case.
std::optional<std::int16_t> playerSlot(const ReportSide& side, const QString& name);

struct MatchReport {
    std::vector<ParsedMatch> matches;     // complete matches, in file order: these are stored
    std::vector<ParsedMatch> unfinished;  // cut short by the end of the file: not stored
    std::vector<ParsedMatch> notPlayed;   // postponed or walked over: nothing to store
    int droppedMatches = 0;               // given up because the next title came first
};

// Parses the lines of a match report file. Any lines, however damaged, give a result.
MatchReport parseMatchReport(const QStringList& lines, const ClubCodeLookup& lookup = {});

// Reads and parses the match report `fileName`, a bare file name in the folder Squadsheets of
// the program folder. No value (and `error` set) when the name is not a bare name or the file
// cannot be read.
std::optional<MatchReport> readMatchReport(const QString& fileName, const ClubCodeLookup& lookup,
                                           QString* error = nullptr);

// The ball-control phrase tables of the commentary, slots 1 to 19 and 1 to 4 (slot 0 empty),
// matched without regard to case.
inline constexpr std::array<const char*, 20> ControlPhrases = {
    "",
    " dummies ",
    " checks back inside ",
    " flicks the ball a little way forward",
    " is looking for someone to make a run",
    " controls the ball",
    " holds off a challenge from ",
    " twists and turns, trying to lose ",
    " accelerates forward",
    " tries to shake off ",
    " holds off a another challenge, this time from ",
    " breaks through the centre",
    " takes the ball out wide",
    " is being hacked at by ",
    " double nutmegs ",
    " flicks the ball up and does a revolution with it....amazing skill!",
    " does a Bo'Ky!....what an entertainer!!",
    " nutmegs ",
    " flicks the ball up and juggles with it!",
    " does a two footed drag back!",
};
inline constexpr std::array<const char*, 5> LostControlPhrases = {
    "",
    " loses control ",
    " over runs the ball under pressure from ",
    " loses possession after great covering by ",
    " forced back after great pressure from ",
};

}  // namespace stats
