#include "client/files/TurnWeek.h"

#include <algorithm>
#include <cstdlib>

#include "platform/ShortDate.h"

namespace {

// A turn identifier is the end of its line, cut at this many characters.
constexpr qsizetype kTurnIdLength = 22;

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Reads from `least` to `most` digits at `at` into `value`, and moves `at` past them; how many
// were read in `read` when given.
bool digits(QStringView text, qsizetype& at, int least, int most, int& value, int* read = nullptr) {
    value = 0;
    int count = 0;
    while (count < most && at < text.size() && isDigit(text[at])) {
        value = value * 10 + (text[at].unicode() - u'0');
        ++at;
        ++count;
    }
    if (read) {
        *read = count;
    }
    return count >= least;
}

// The date that begins at `at`: day/month/year, one or two digits for day and month, four for
// the year or two meaning 20YY; `at` moves past it.
std::optional<QDate> dateAt(QStringView text, qsizetype& at) {
    int day = 0;
    int month = 0;
    int year = 0;
    int yearDigits = 0;
    const auto slash = [&] { return at < text.size() && text[at++] == u'/'; };
    if (!digits(text, at, 1, 2, day) || !slash() || !digits(text, at, 1, 2, month) || !slash() ||
        !digits(text, at, 2, 4, year, &yearDigits) || yearDigits == 3 ||
        (at < text.size() && isDigit(text[at]))) {
        return std::nullopt;
    }
    const QDate date(yearDigits == 2 ? 2000 + year : year, month, day);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// The number of the first "Turn" from `at` on that is followed by one, blanks and letter case
// aside. A word that ends in "turn" is none ("Return 7"), but the turn may run against the date
// before it ("19/06/2026Turn 24").
std::optional<int> turnNumberFrom(QStringView text, qsizetype at) {
    constexpr QStringView kTurn = u"turn";
    for (qsizetype found = text.indexOf(kTurn, at, Qt::CaseInsensitive); found >= 0;
         found = text.indexOf(kTurn, found + 1, Qt::CaseInsensitive)) {
        if (found > 0 && text[found - 1].isLetter()) {
            continue;
        }
        qsizetype next = found + kTurn.size();
        while (next < text.size() && isBlank(text[next])) {
            ++next;
        }
        // Nine digits hold any turn a game reaches, and cannot overflow.
        int number = 0;
        if (digits(text, next, 1, 9, number) && (next >= text.size() || !isDigit(text[next]))) {
            return number;
        }
    }
    return std::nullopt;
}

// The week of a turn that begins at `at` with its date; its number is read from the rest of
// `text`.
std::optional<TurnWeek> turnWeekAt(QStringView text, qsizetype at) {
    const std::optional<QDate> date = dateAt(text, at);
    if (!date) {
        return std::nullopt;
    }
    return TurnWeek{*date, turnNumberFrom(text, at)};
}

// Where a turn begins in `text` from `at` on: past the stars and blanks before it.
qsizetype pastStarsAndBlanks(QStringView text, qsizetype at) {
    while (at < text.size() && (text[at] == u'*' || isBlank(text[at]))) {
        ++at;
    }
    return at;
}

// The turn identifier `recorded`, cut from its line at 22 characters, may have lost the first
// digits of its date ("9/06/2026 Turn 124 VDL" of "19/06/2026 Turn 124 VDL", or
// "/06/2026 Turn 24 VDL  " where blanks after the turn were kept). Where the day `week` begins
// with ends in what is left, the identifier read with that day in full; none otherwise.
std::optional<TurnWeek> cutTurnIdWeek(const QString& recorded, const TurnWeek& week) {
    if (recorded.size() != kTurnIdLength) {
        return std::nullopt;
    }
    const QString day = QString::number(week.date.day());
    QString whole;
    if (recorded.startsWith(u'/')) {
        whole = day + recorded;
    } else if (recorded.size() > 1 && isDigit(recorded[0]) && recorded[1] == u'/' &&
               day.size() == 2 && day[1] == recorded[0]) {
        whole = day[0] + recorded;
    } else {
        return std::nullopt;
    }
    return turnWeekAt(whole, 0);
}

}  // namespace

std::optional<TurnWeek> ReadTurnLineWeek(QStringView line) {
    while (!line.isEmpty() && line.back().isSpace()) {
        line.chop(1);
    }
    const qsizetype idStart = std::max<qsizetype>(0, line.size() - kTurnIdLength);
    const qsizetype turn = pastStarsAndBlanks(line, idStart);
    // The cut at 22 characters may fall inside the date ("9/06/2026 Turn 124 VDL" of
    // "19/06/2026 Turn 124 VDL"): the date is read from where it begins on the line.
    qsizetype begins = turn;
    while (begins > 0 && (isDigit(line[begins - 1]) || line[begins - 1] == u'/')) {
        --begins;
    }
    qsizetype end = begins;
    if (turn < line.size() && dateAt(line, end) && end > turn) {
        return turnWeekAt(line, begins);
    }
    // The identifier begins with no date (a league's name before it pushed the date out of the
    // last 22 characters, a short line of stars): the line's own date is the week's.
    return ReadTurnWeek(line);
}

std::optional<TurnWeek> ReadTurnWeek(QStringView text) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (isDigit(text[at]) && (at == 0 || !isDigit(text[at - 1]))) {
            if (std::optional<TurnWeek> week = turnWeekAt(text, at)) {
                return week;
            }
        }
    }
    return std::nullopt;
}

std::optional<TurnWeek> ReadTurnIdWeek(const QString& turnId) {
    return turnWeekAt(turnId, pastStarsAndBlanks(turnId, 0));
}

WeekOrder CompareWeeks(const TurnWeek& week, const TurnWeek& other) {
    const qint64 days = week.date.daysTo(other.date);
    // A game master's run that corrects a week may be dated a day or two after it; the turns of a
    // game are a week apart.
    constexpr qint64 kDaysOfAWeek = 6;
    if (!week.number || !other.number) {
        // Without numbers, a date within the week is that week sent again as much as another.
        if (days != 0 && std::abs(days) <= kDaysOfAWeek) {
            return WeekOrder::Unsure;
        }
        return days == 0 ? WeekOrder::Same : days > 0 ? WeekOrder::Later : WeekOrder::Earlier;
    }
    if (*other.number == *week.number) {
        return std::abs(days) <= kDaysOfAWeek ? WeekOrder::Same : WeekOrder::Unsure;
    }
    if (*other.number > *week.number) {
        return days >= 0 ? WeekOrder::Later : WeekOrder::Unsure;
    }
    return days <= 0 ? WeekOrder::Earlier : WeekOrder::Unsure;
}

bool IsSameWeek(const std::optional<TurnWeek>& week, const std::optional<TurnWeek>& other) {
    return week && other && CompareWeeks(*week, *other) == WeekOrder::Same;
}

WeekOrder JudgeRecordedTurn(const RecordedTurn& recorded, const SheetsTurn& sheets) {
    std::optional<TurnWeek> week = recorded.week;
    if (!recorded.weekKept) {
        if (RecordedTurnNamesWeek(recorded.id, sheets)) {
            return WeekOrder::Same;
        }
        week = ReadTurnIdWeek(recorded.id.trimmed());
    }
    if (!week || !sheets.week) {
        return WeekOrder::Unknown;
    }
    return CompareWeeks(*week, *sheets.week);
}

bool RecordedTurnIsWeek(const RecordedTurn& recorded, const SheetsTurn& sheets) {
    switch (JudgeRecordedTurn(recorded, sheets)) {
        case WeekOrder::Same:
            return true;
        case WeekOrder::Unknown: {
            const QString seen = recorded.id.trimmed();
            return !seen.isEmpty() &&
                   (seen == sheets.id.trimmed() || recorded.id == sheets.lineEnd);
        }
        default:
            return false;
    }
}

bool RecordedTurnNamesWeek(const QString& recorded, const SheetsTurn& sheets) {
    const QString seen = recorded.trimmed();
    if (seen.isEmpty()) {
        return false;
    }
    if (seen == sheets.id.trimmed() || recorded == sheets.lineEnd) {
        return true;
    }
    if (!sheets.week) {
        return false;
    }
    if (IsSameWeek(ReadTurnIdWeek(seen), sheets.week)) {
        return true;
    }
    // Only where both carry a turn number: with the number alike, a day cut short cannot be
    // another week's.
    const std::optional<TurnWeek> whole = cutTurnIdWeek(recorded, *sheets.week);
    return sheets.week->number && whole && whole->number && IsSameWeek(whole, sheets.week);
}

bool TurnIdFitsWeek(const QString& turnId, const std::optional<TurnWeek>& week) {
    const std::optional<TurnWeek> read = ReadTurnWeek(turnId);
    if (!week) {
        return !read;
    }
    const auto fits = [&week](const std::optional<TurnWeek>& other) {
        return other && other->date == week->date &&
               (!other->number || !week->number || *other->number == *week->number);
    };
    return fits(read) || fits(cutTurnIdWeek(turnId, *week));
}

QString WeekText(const std::optional<TurnWeek>& week) {
    if (!week) {
        return QStringLiteral("none");
    }
    const QString date = week->date.toString(Qt::ISODate);
    return week->number ? date + QStringLiteral(" turn ") + QString::number(*week->number) : date;
}

bool ReadWeekText(QStringView text, std::optional<TurnWeek>& week) {
    text = text.trimmed();
    if (text == u"none") {
        week.reset();
        return true;
    }
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid()) {
        return false;
    }
    QStringView rest = text.mid(10);
    if (rest.isEmpty()) {
        week = TurnWeek{date, std::nullopt};
        return true;
    }
    if (!rest.startsWith(u" turn ")) {
        return false;
    }
    rest = rest.mid(6);
    bool ok = false;
    const int number = rest.toInt(&ok);
    if (!ok || number < 0 || rest.size() > 9 || !std::all_of(rest.begin(), rest.end(), isDigit)) {
        return false;
    }
    week = TurnWeek{date, number};
    return true;
}

QString TurnWithWeekText(const QString& id, const std::optional<TurnWeek>& week) {
    return id + QStringLiteral(" [week ") + WeekText(week) + u']';
}

RecordedTurn ReadTurnWithWeekText(const QString& text) {
    const qsizetype open = text.lastIndexOf(QStringLiteral(" [week "));
    RecordedTurn turn{text};
    if (open >= 0 && text.endsWith(u']') &&
        ReadWeekText(QStringView(text).mid(open + 7).chopped(1), turn.week)) {
        turn.id = text.left(open);
        turn.weekKept = true;
    }
    return turn;
}

QString WeekShown(const TurnWeek& week) {
    const QString date = platform::shortDate(week.date);
    return week.number ? QStringLiteral("turn %1 of the week of %2").arg(*week.number).arg(date)
                       : QStringLiteral("the week of %1").arg(date);
}
