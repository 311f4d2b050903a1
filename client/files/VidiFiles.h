#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "shared/ClubNames.h"

// The vidiprinter's weekly files and the records they fill: the league tables, the Champions
// League and international group tables (CL_TABLE.TXT, INT_TABL.TXT) and one results file per
// competition variant. The readers take any lines: a figure that is no number counts 0, a line
// too short for a field reads as blanks.

inline constexpr int kVidiNameWidth = 20;
inline constexpr int kVidiScorerWidth = 12;
inline constexpr int kVidiWholeNameWidth = 25;  // a club's name as a table file gives it
inline constexpr int kVidiMaxRows = 20;  // the rows every table holds; a larger league has more
inline constexpr int kVidiMaxMatches = 128;
inline constexpr int kVidiTableSlots = 51;  // indexed by competition number
inline constexpr int kVidiCompSlots = 151;  // indexed by variant number

// One club of a table. `Points` and `GD` are the table before the week's matches; the match in
// progress adds `LivePoints` and `LiveGD`.
struct VidiRow {
    QString Name;       // 20 characters once read; empty when never read
    QString WholeName;  // the name as the file writes it, 25 characters at most, trimmed
    // The name as the club column writes it (a league table's is the one the statistics store
    // its row by), and how that column writes names.
    TableRowName Club;
    int Points = 0;
    int LivePoints = 0;
    int GD = 0;
    int LiveGD = 0;
};

struct VidiTable {
    bool Read = false;  // a table file filled it this run
    std::vector<VidiRow> Rows = std::vector<VidiRow>(kVidiMaxRows + 1);  // 1 to RowCount used
    int RowCount = 0;  // the league's clubs, as many as its file lists, or a group's 4
};

// The rows of a table that a results line's club name may be, each row's names keyed once.
class VidiClubRows {
public:
    explicit VidiClubRows(const VidiTable& table);
    // Every row `written` (a club's whole name as a results line writes it) may be: those whose
    // whole name as the file gives it is `written`; where none is, those whose club column
    // writes it so (ClubNames's ways: cut where the column ends, in capitals); where none does,
    // the same but for the key of names typed by hand (ClubNameKey). In row order; none for an
    // empty name.
    QList<int> named(const QString& written) const;

private:
    using Rows = QHash<QString, QList<int>>;
    const Rows& keyed(const Rows& names, Rows& keys) const;

    Rows whole_;
    Rows column_;
    QList<ClubNameWriting> ways_;  // the ways the rows' columns write names
    // The names' keys, made when a name is first not written as a row writes it.
    mutable Rows wholeKeys_;
    mutable Rows columnKeys_;
};

// Which of several rows of a league's table a results line's club is, where its name fits more
// than one: the week's clubs (Weekly/CODES.TXT) decide, as the statistics refresh decides them,
// the rows' clubs from their names and the line's club from its whole name, each among several
// by the clubs that play a match of the league this week (WeekClubs). Read the first time it is
// asked for.
class VidiWeekClubs {
public:
    VidiWeekClubs(QString weeklyFolder, QString squadSheetsFolder);
    ~VidiWeekClubs();
    // The one of `rows` of the table of league `league` (0 for a group) that the club the line
    // names `written` is; no value where the week cannot tell.
    std::optional<int> rowOf(const VidiTable& table, int league, const QString& written,
                             const QList<int>& rows);

private:
    struct Week;
    QString weekly_;
    QString squadSheets_;
    std::unique_ptr<Week> week_;
};

// The clubs every table of the week lists, by which a results line's away club is told from an
// attendance or a note after it.
class VidiListedClubs {
public:
    VidiListedClubs() = default;
    explicit VidiListedClubs(const QStringList& wholeNames);
    // The length of the longest listed club's name that `text` begins with, followed by a blank
    // or the text's end: the name exactly, in any case, or by its key. 0 when none is.
    qsizetype nameAt(const QString& text) const;

private:
    QStringList names_;
    // Made when first needed: most lines mark where their away club ends.
    mutable QStringList keys_;
};

// One match. Its goals, one slot per goal of the score that the goals line lists, from index 0.
// A slot whose scorer is empty holds no goal; a slot once shown keeps a scorer (so that the
// slots after it are still looked at) and minute 0.
struct VidiResult {
    QString Home;  // 20 characters, upper case; empty when no match
    QString Away;
    // The row of the competition's table that each club is, decided once when the line is read
    // (ReadVidiResults): one row, or none for a competition without a table or a club whose row
    // cannot be told.
    QList<int> HomeRows;
    QList<int> AwayRows;
    QList<int> HomeMinute;
    QList<QString> HomeScorer;  // 12 characters each
    QList<int> AwayMinute;
    QList<QString> AwayScorer;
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

// How the results files write a club's name: whole, in capitals.
inline constexpr ClubNameWriting kVidiResultsWriting{true, 0};

// A name as the records keep it: cut or padded with blanks to `width`.
QString VidiFixed(const QString& text, int width);

// A league table file: the header line holding "Mgd  Frm" places the points and goal
// difference, the line after it is skipped, and the rows follow up to the first line that is no
// club's row (LeagueTableRowPosition), every club the file lists. No value when the file has no
// header.
std::optional<VidiTable> ReadVidiLeagueTable(const QStringList& lines);

// CL_TABLE.TXT: the groups 1 to 8, each after its "Group " line. The list holds the groups
// found, in order; the reading stops at the first group not found.
QList<VidiTable> ReadVidiClubGroups(const QStringList& lines);
// INT_TABL.TXT: the 19 qualifying groups, each after a line naming its region, up to the line
// "WORLD CUP TOP GOALSCORERS"; the names upper case.
QList<VidiTable> ReadVidiInternationalGroups(const QStringList& lines);

// What a match line gives.
struct VidiMatchLine {
    QString Home;  // upper case, trimmed, not yet cut to 20 characters
    QString Away;
    QString HomeWritten;  // the same names as the line writes them
    QString AwayWritten;
    int HomeGoals = 0;
    int AwayGoals = 0;
    bool IsAgg = false;
    int AggHome = 0;  // the aggregate the line gives, this match included
    int AggAway = 0;
};
// A match line reads "HOME  2 - 1  (1-0)  AWAY  (8,250)": the home club up to the score
// (figures, " - ", figures), the half-time bracket right after the score, then the away club and
// whatever the line ends in: an attendance in brackets or without, in figures or words, a note
// ("aet"), or nothing. Any line holding "(" and a score is one; a line without a score (a title,
// "League Cup (Round 3)") is none. The names are found by these marks, not by columns, so a name
// of any length or holding blanks and hyphens is read whole; a club's name is cut before a
// bracket of its own ("Nigeria (AFR)") and loses a trailing "1".
// The away club: the text after the half-time bracket up to its first bracket (the attendance's,
// or the club's own); where no bracket follows, the longest of `listed` that the text begins
// with, or else the text less the figures of an attendance written without brackets. An
// aggregate (" AGG ", then the first " - " after it, wherever it stands) is no part of the away
// club.
bool IsVidiMatchLine(const QString& line);
// What a match line gives; all empty for a line that is none.
VidiMatchLine ParseVidiMatchLine(const QString& line, const VidiListedClubs& listed = {});

// The first `goals` goals of a goals line ("text\scorer 12 \scorer 34  MOM ..."), as many as
// the line lists: scorer (as written, cut to 12 characters) and minute (0 when it is no number).
struct VidiGoalEntry {
    QString scorer;
    int minute = 0;
};
QList<VidiGoalEntry> ParseVidiGoalsLine(const QString& line, int goals);

// A league's or a group's table that a results file's matches are played in: `league` 1 to 9
// for a league, 0 for a group; `week` tells rows alike apart, where given.
struct VidiResultsTable {
    VidiTable* table = nullptr;
    int league = 0;
    VidiWeekClubs* week = nullptr;
};

// Reads a results file into `comp` (which starts empty): up to 128 matches, each with the two
// goals lines that follow it. With a table, each match's clubs are found in it, the match is
// taken out of it (the table already holds it) and its two clubs start the match level. A club
// is one row or none, never two: a name that fits several rows is the row the other side is not
// (a club never plays itself), or the row the week tells, or none. `listed` tells the away clubs
// from what follows them where no bracket does.
void ReadVidiResults(const QStringList& lines, const QString& shortName, VidiComp& comp,
                     const VidiResultsTable& table, const VidiListedClubs& listed = {});
