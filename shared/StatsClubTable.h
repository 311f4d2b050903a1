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

// Empties the table: StatsClubCount() becomes 0. StatsClubHit() keeps its value.
void ClearStatsClubTable();

// Adds the next row; false, and nothing added, when all kStatsClubRows rows are in use.
bool AddStatsClub(const QString& code, const QString& name, const QString& truncated);

// The number of rows in use, and row `row` (1 to StatsClubCount()).
int StatsClubCount();
const StatsClubRec& StatsClub(int row);

// The row at which the last lookup stopped (StatsClubCount() + 1 after a failed search).
int StatsClubHit();

// The code of the club called `name`, as stored (a shorter code padded with blanks to 5
// characters), or "9999". Names are compared with their blanks at both ends removed. A name
// spelt exactly as a row keeps it finds the first such row. Any other name is compared cut to the
// 20 characters the table keeps and without regard to case: the weekly files and match reports
// write a long name in full or cut to their column, and some of them in capitals. It then finds
// the one row it fits, and none when it fits several (two clubs whose names begin with the same
// 20 characters, or differ only in case): a guess would put one club's week under another.
// Consecutive lookups of one name cost one comparison.
QString LookupClubCode(const QString& name);

// The same on the truncated names: 15 characters where the name is 20.
QString LookupClubCodeTruncated(const QString& name);
