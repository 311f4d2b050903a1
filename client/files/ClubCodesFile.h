#pragma once

#include <QString>
#include <QStringView>

// The week's club codes file, Weekly/CODES.TXT: one line per club, its name, " - " and its code.

struct ClubCodeLine {
    enum class Kind {
        None,     // a title, a blank line, a "#NULL#" club: no club
        Club,     // `name` and `code`, blanks at both ends removed
        Refused,  // a club line that names no club a code can stand for: `reason`
    };
    Kind kind = Kind::None;
    QString code;
    QString name;
    QString reason;
};

// One line of the file: the name is everything before the first " - ", the code everything after
// it. A code is at most `codeWidth` characters.
ClubCodeLine ReadClubCodeLine(QStringView line, int codeWidth);
