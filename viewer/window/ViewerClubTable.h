#pragma once

#include <QList>
#include <QString>

// The viewer's copy of the statistics database's club table, read once per load of the
// database. The match and table views turn codes into names and back through it without asking
// the database again.

// One club: each field cut or padded with blanks to its width, as the views compare them.
struct ClubCodeRec {
    QString Code;      // 5 characters
    QString ClubName;  // 20 characters
};

inline constexpr int kClubCodeWidth = 5;
inline constexpr int kClubNameWidth = 20;

// What both look-ups answer for a club the table does not hold.
inline constexpr char16_t kUnknownClub[] = u"?";

class ViewerClubTable {
public:
    void clear() { rows_.clear(); }
    // Adds the next row; rows are numbered from 1 in the order they are added.
    void add(const QString& code, const QString& clubName);
    int count() const { return static_cast<int>(rows_.size()); }
    // Row `row`, 1 to count().
    const ClubCodeRec& row(int row) const { return rows_.at(row - 1); }

    // The stored 20-character name of the first row whose stored code equals `code` exactly:
    // all five characters, trailing blanks and case included, so a shorter code must come padded.
    QString ClubNameFromCode(const QString& code) const;
    // The stored 5-character code of the first row whose name equals `clubName` once both have
    // their blanks at both ends removed, without regard to case.
    QString ClubCodeFromName(const QString& clubName) const;

private:
    QList<ClubCodeRec> rows_;
};
