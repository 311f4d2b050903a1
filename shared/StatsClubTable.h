#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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

// Empties the table, and the names not told apart: StatsClubCount() becomes 0. StatsClubHit()
// keeps its value.
void ClearStatsClubTable();

// Adds the next row; false, and nothing added, when all kStatsClubRows rows are in use.
bool AddStatsClub(const QString& code, const QString& name, const QString& truncated);

// The number of rows in use, and row `row` (1 to StatsClubCount()).
int StatsClubCount();
const StatsClubRec& StatsClub(int row);

// The row of the club that the last lookup found; StatsClubCount() + 1 when it found none.
int StatsClubHit();

// The code of the club called `name`, as stored (a shorter code padded with blanks to 5
// characters), or "9999". Names are compared with their blanks at both ends removed. The weekly
// files and match reports write a name in full or cut where their column ends, and some of them
// in capitals, so the name is tried as a club's whole name first: as written, then without
// regard to case, then by ClubNameKey ("SS" for "ß"); then, cut to the 20 characters the table
// keeps, against the names as kept, the same three ways. The first of these that fits any club
// decides: it finds the one club it fits, and none when it fits several (two clubs of one name,
// two whose names differ only in case, a cut name that begins two clubs' names): a guess would
// put one club's week under another. Such a name is kept for TakeClubNamesNotToldApart().
// Consecutive lookups of one name cost one comparison.
QString LookupClubCode(const QString& name);

// The same for a name read from a column of kStatsClubNameWidth characters (a league table's),
// which cuts longer names: a name that fills the column is compared only as the table keeps
// names, never as a whole name, so that it finds no club where it begins two clubs' names.
QString LookupClubCodeOfColumn(const QString& name);

// The same with the truncated names, 15 characters, in place of the 20 characters kept.
QString LookupClubCodeTruncated(const QString& name);

// A name that a lookup found to fit more than one club, and the codes (without their padding) of
// the clubs it fits, in table order.
struct ClubNameNotToldApart {
    QString name;
    QStringList codes;
};

// The names that lookups answered "9999" for since the last call because they fit more than one
// club, one entry per lookup, oldest first; the list is emptied. A loader tells the user which of
// its lines were stored under no club for that reason.
QList<ClubNameNotToldApart> TakeClubNamesNotToldApart();
