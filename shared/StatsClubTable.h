#pragma once

#include <QString>

// The client's in-memory club table: the week's clubs by name, for turning the club names of the
// weekly files and match reports into club codes. The statistics refresh empties and refills it
// from the club codes file; it is empty after a start until then.

// One row: each field cut or padded with blanks to its width.
struct StatsClubRec {
    QString Code;       // 5 characters
    QString Name;       // 20 characters
    QString Truncated;  // 15 characters
};

inline constexpr int kStatsClubCodeWidth = 5;
inline constexpr int kStatsClubNameWidth = 20;
inline constexpr int kStatsClubTruncatedWidth = 15;
// Rows 1 to kStatsClubRows can be filled.
inline constexpr int kStatsClubRows = 20000;
// What the lookups answer for a club the table does not hold.
inline constexpr char16_t kUnknownClubCode[] = u"9999";

// Empties the table: StatsClubCount() becomes 0. The row of the last hit is kept, as it is
// compared by name before it is used.
void ClearStatsClubTable();

// Adds the next row; false, and nothing added, when all kStatsClubRows rows are in use.
bool AddStatsClub(const QString& code, const QString& name, const QString& truncated);

// The number of rows in use, and row `row` (1 to StatsClubCount()).
int StatsClubCount();
const StatsClubRec& StatsClub(int row);

// The row at which the last lookup stopped (StatsClubCount() + 1 after a failed search).
int StatsClubHit();

// The code of the club called `name`, as stored (a shorter code padded with blanks to 5
// characters), or "9999". Names are compared with their blanks at both ends removed and with
// regard to case; a name longer than 20 characters never matches. The row of the previous hit is
// tried first, so that consecutive lookups of one club cost one comparison.
QString LookupClubCode(const QString& name);

// The same without regard to case: the league table files give the names in capitals.
QString LookupClubCodeAnyCase(const QString& name);

// The same on the first 15 characters of the clubs' names.
QString LookupClubCodeTruncated(const QString& name);
