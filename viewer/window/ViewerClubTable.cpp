/*
 * Keeps the club rows padded to fixed widths and answers both look-ups by a linear scan in the
 * order the rows were added, so the first matching row wins.
 */
#include "viewer/window/ViewerClubTable.h"

#include "shared/StatsCodeTables.h"

namespace {

QString fixedWidth(const QString& value, int width) {
    // The value is cut by left() when longer and padded by leftJustified when shorter, so "ABC" at
    // width 5 becomes "ABC" and two blanks.
    return value.left(width).leftJustified(width, u' ');
}

}  // namespace

void ViewerClubTable::add(const QString& code, const QString& clubName) {
    rows_.append({fixedWidth(code, kClubCodeWidth), fixedWidth(clubName, kClubNameWidth)});
}

QString ViewerClubTable::ClubNameFromCode(const QString& code) const {
    for (const ClubCodeRec& r : rows_) {
        if (r.Code == code) {
            return r.ClubName;
        }
    }
    return QString::fromUtf16(kUnknownClub);
}

QString ViewerClubTable::ClubCodeFromName(const QString& clubName) const {
    // The wanted name is trimmed and upper-cased once; each row's name is folded the same way at
    // every comparison.
    const QString wanted = TrimBlanks(clubName).toUpper();
    for (const ClubCodeRec& r : rows_) {
        if (TrimBlanks(r.ClubName).toUpper() == wanted) {
            return r.Code;
        }
    }
    return QString::fromUtf16(kUnknownClub);
}
