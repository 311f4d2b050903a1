#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The vidiprinter's weekly files and the records they fill: the league tables, the Champions
// League and international group tables (CL_TABLE.TXT, INT_TABL.TXT) and one results file per
// competition variant. The readers take any lines: a figure that is no number counts 0, a line
// too short for a field reads as blanks.

inline constexpr int kVidiNameWidth = 20;
inline constexpr int kVidiScorerWidth = 12;
inline constexpr int kVidiMaxRows = 20;
inline constexpr int kVidiMaxMatches = 128;
inline constexpr int kVidiMaxGoals = 7;
inline constexpr int kVidiTableSlots = 51;  // indexed by competition number
inline constexpr int kVidiCompSlots = 151;  // indexed by variant number

// One club of a table. `Points` and `GD` are the table before the week's matches; the match in
// progress adds `LivePoints` and `LiveGD`.
struct VidiRow {
    QString Name;  // 20 characters once read; empty when never read
    int Points = 0;
    int LivePoints = 0;
    int GD = 0;
    int LiveGD = 0;
};

struct VidiTable {
    bool Read = false;                           // a table file filled it this run
    std::array<VidiRow, kVidiMaxRows + 1> Rows;  // 1 to 20 (leagues) or 1 to 4 (groups) used
};

// One match. A goal slot whose scorer is empty holds no goal; a slot once shown keeps a scorer
// (so that the slots after it are still looked at) and minute 0.
struct VidiResult {
    QString Home;  // 20 characters, upper case; empty when no match
    QString Away;
    std::array<int, kVidiMaxGoals + 1> HomeMinute{};    // slots 1 to 7
    std::array<QString, kVidiMaxGoals + 1> HomeScorer;  // 12 characters once written
    std::array<int, kVidiMaxGoals + 1> AwayMinute{};
    std::array<QString, kVidiMaxGoals + 1> AwayScorer;
    int HomeScore = 0;  // counted up as the goals are shown
    int AwayScore = 0;
};

// One competition variant: its matches 1 to 128 in file order, and per match the two-legged
// tie's aggregate before the match when the match line carried one.
struct VidiComp {
    QString ShortName;  // 10 characters
    std::array<VidiResult, kVidiMaxMatches + 1> Results;
    std::array<int, kVidiMaxMatches + 1> AggHome{};
    std::array<int, kVidiMaxMatches + 1> AggAway{};
    std::array<bool, kVidiMaxMatches + 1> IsAgg{};
};

// A fixed number of records made once; an index outside them is a fault of the caller and
// throws rather than reaching another record.
template <typename T, int Size>
class VidiRecords {
public:
    VidiRecords() : items_(Size) {}
    T& at(int index) { return items_.at(static_cast<size_t>(index)); }
    const T& at(int index) const { return items_.at(static_cast<size_t>(index)); }
    static constexpr int size() { return Size; }

private:
    std::vector<T> items_;
};
using VidiTables = VidiRecords<VidiTable, kVidiTableSlots>;
using VidiComps = VidiRecords<VidiComp, kVidiCompSlots>;

// A name as the records keep it: cut or padded with blanks to `width`.
QString VidiFixed(const QString& text, int width);

// A league table file: the header line holding "Mgd  Frm" places the points and goal
// difference, the line after it is skipped, the next 20 lines are the rows. No value when the
// file has no header.
std::optional<VidiTable> ReadVidiLeagueTable(const QStringList& lines);

// CL_TABLE.TXT: the groups 1 to 8, each after its "Group " line. The list holds the groups
// found, in order; the reading stops at the first group not found.
QList<VidiTable> ReadVidiClubGroups(const QStringList& lines);
// INT_TABL.TXT: the 19 qualifying groups, each after a line naming its region, up to the line
// "WORLD CUP TOP GOALSCORERS"; the names upper case.
QList<VidiTable> ReadVidiInternationalGroups(const QStringList& lines);

// What a match line gives.
struct VidiMatchLine {
    QString Home;  // upper case, not yet cut to 20 characters
    QString Away;
    int HomeGoals = 0;
    int AwayGoals = 0;
    bool IsAgg = false;
    int AggHome = 0;  // the aggregate the line gives, this match included
    int AggAway = 0;
};
// Any line holding "(" is a match line.
bool IsVidiMatchLine(const QString& line);
VidiMatchLine ParseVidiMatchLine(const QString& line);

// The first `goals` goals of a goals line ("text\scorer 12 \scorer 34  MOM ..."), at most 7:
// scorer (as written, cut to 12 characters) and minute (0 when it is no number).
struct VidiGoalEntry {
    QString scorer;
    int minute = 0;
};
QList<VidiGoalEntry> ParseVidiGoalsLine(const QString& line, int goals);

// Reads a results file into `comp` (which starts empty): up to 128 matches, each with the two
// goals lines that follow it. With `table`, each match is taken out of the table (which
// already holds it) and its two clubs start the match level.
void ReadVidiResults(const QStringList& lines, const QString& shortName, VidiComp& comp,
                     VidiTable* table, int tableRows);
