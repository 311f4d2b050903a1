#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

#include "shared/ClubNames.h"

// The client's in-memory club table: the week's clubs by name, for turning the club names of the
// weekly files and match reports into club codes. The statistics refresh empties and refills it
// from the club codes file; it is empty after a start until then. Which club a written name is
// comes from ClubNames: each lookup below says how its files write names.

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

// The transfer and loan lists: names as listed, cut to 15 characters.
inline constexpr ClubNameWriting kTradeListWriting{false, kStatsClubTruncatedWidth};

// Empties the table, and the names not told apart: StatsClubCount() becomes 0. StatsClubHit()
// keeps its value.
void ClearStatsClubTable();

// Adds the next row; false, and nothing added, when all kStatsClubRows rows are in use.
bool AddStatsClub(const QString& code, const QString& name, const QString& truncated);

// The number of rows in use, and row `row` (1 to StatsClubCount()).
int StatsClubCount();
const StatsClubRec& StatsClub(int row);
// The clubs of the table, row n being club n - 1, for finding clubs the way the lookups do.
const ClubNames& StatsClubNames();

// What the week's files show of the clubs, for telling apart the clubs a name fits; none until
// set, and none once the table changes. The week must outlive its use.
void SetStatsClubWeek(const ClubWeek* week);

// The row of the club that the last lookup found; StatsClubCount() + 1 when it found none.
int StatsClubHit();

// The code of the club called `name` by a file that writes names as the club codes file lists
// them (blanks at both ends removed), as stored (a shorter code padded with blanks to 5
// characters), or "9999": a name that fits no club, or several (two clubs of one name, a cut
// name that begins two clubs' names), of which a guess would put one club's week under another.
// Such a name is kept for TakeClubNamesNotToldApart(). A name is found once for the week: each
// later lookup of it costs one comparison.
QString LookupClubCode(const QString& name);

// The same for a name from the transfer and loan lists (kTradeListWriting).
QString LookupClubCodeTruncated(const QString& name);

// The code of a club found, as the lookups give it; a club not found is "9999", and where the
// name `written` fits several clubs it is kept for TakeClubNamesNotToldApart().
QString StatsClubCodeOf(const ClubFound& found, const QString& written);

// The clubs of one league table's rows (TableRowClubs, with the week set).
QList<ClubFound> StatsTableRowClubs(int league, const QList<TableRowName>& rows);

// The codes of the clubs a trade line's player goes to and leaves (TradeLineClubs, with the week
// set), in that order; names that fit several clubs are kept as the lookups keep them.
std::pair<QString, QString> LookupTradeClubCodes(const QString& player, const QString& to,
                                                 const QString& from);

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
