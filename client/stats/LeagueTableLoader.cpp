/*
 * Turns one league table file into rows of Tables. When given the file's lines, the reader's
 * constructor first finds the heading line (the first one holding " MGD ") and collects the club
 * name of every later line that starts with a position, resolving them all together. read() then
 * takes one line at a time. Before the heading, readHeading records where the PYD, GD and PTS
 * columns start. After it, readRow reads the position, club and numbers at those columns.
 * LoadLeagueTable puts the week date in front of each row and asks endProblem once the last line
 * is done.
 */
#include "client/stats/LeagueTableLoader.h"

#include <algorithm>

#include "client/files/LeagueTableFile.h"
#include "client/stats/StatsRowWriter.h"
#include "client/stats/StatsSession.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "shared/StatsClubTable.h"
#include "shared/StatsCodeTables.h"

namespace {
// Upper case character by character, so that every column keeps its position ("ß" stays).
QString upperInPlace(const QString& text) {
    QString upper = text;
    // QChar::toUpper maps one character to one character, so an index found in the upper-cased
    // copy points at the same character of the original line.
    for (QChar& c : upper) {
        c = c.toUpper();
    }
    return upper;
}

}  // namespace

LeagueTableReader::LeagueTableReader(int league, const QStringList& lines) : league_(league) {
    QList<TableRowName> rows;
    // `heading` turns true on the heading line and stays true. That line is not collected, only
    // the lines after it that start with a position.
    bool heading = false;
    for (const QString& line : lines) {
        if (!heading) {
            heading = upperInPlace(line).contains(QStringLiteral(" MGD "));
        } else if (LeagueTableRowPosition(line)) {
            rows.append(LeagueTableRowClub(line));
        }
    }
    // clubs_[i] belongs to the i-th such line. readRow counts lines with the same
    // LeagueTableRowPosition test, so the two lists line up only when the same lines are read.
    clubs_ = StatsTableRowClubs(league_, rows);
}

StatsLine LeagueTableReader::read(QStringView line) {
    return headingFound_ ? readRow(line) : readHeading(line.toString());
}

StatsLine LeagueTableReader::readHeading(const QString& line) {
    const QString upper = upperInPlace(line);
    if (!upper.contains(QStringLiteral(" MGD "))) {
        return StatsLine::skip();
    }
    headingFound_ = true;
    // The index of "PYD" itself, because the search text starts with it.
    played_ = upper.indexOf(QStringLiteral("PYD "));
    const qsizetype gd = upper.indexOf(QStringLiteral(" GD "));
    // " GD " is found at its leading space, so +1 lands on the G. For example, a match at 30 puts
    // the column at 31. A heading without it keeps -1, which the check below stops on.
    goalDifference_ = gd < 0 ? -1 : gd + 1;
    // The index of the space before PTS. The points are read from there to the end of the line.
    points_ = upper.indexOf(QStringLiteral(" PTS"));
    if (played_ < 0 || goalDifference_ < 0 || points_ < 0) {
        return StatsLine::stop(QStringLiteral("the table heading lacks PYD, GD or PTS"));
    }
    return StatsLine::skip();
}

StatsLine LeagueTableReader::readRow(QStringView line) {
    const auto position = LeagueTableRowPosition(line);
    if (!position) {
        return StatsLine::skip();  // a rule, a blank line or a footnote
    }
    const TableRowName name = LeagueTableRowClub(line);
    // Counts only lines with a position, so it indexes clubs_ in file order.
    const qsizetype row = rowsRead_++;
    // Past the rows that were collected in advance, or for a reader built without lines, the club
    // is looked up for this row alone.
    const ClubFound found =
        row < clubs_.size() ? clubs_[row] : StatsTableRowClubs(league_, {name}).first();
    // Two characters at the PYD column, which must read as a quint8.
    const auto played = platform::leadingNumber<quint8>(line.mid(played_, 2));
    if (!played) {
        return StatsLine::refused(QStringLiteral("games played is not a number from 0 to 255"));
    }
    // Four characters from the G of GD, so a value from -999 to 9999 fits.
    const auto goalDifference = platform::leadingNumber<qint16>(line.mid(goalDifference_, 4));
    if (!goalDifference) {
        return StatsLine::refused(QStringLiteral("the goal difference is out of range"));
    }
    const auto points = platform::leadingNumber<qint32>(line.mid(points_));
    if (!points) {
        return StatsLine::refused(QStringLiteral("the points are out of range"));
    }
    const QString club = StatsClubCodeOf(found, name.written);
    // Negative points are stored as 0. The position goes in as a real.
    return StatsLine::row({league_, static_cast<double>(*position), club, static_cast<int>(*played),
                           static_cast<int>(*goalDifference),
                           static_cast<double>(std::max(*points, 0))});
}

QString LeagueTableReader::endProblem() const {
    // Empty once the heading was seen, even if it lacked a column and stopped the load.
    return headingFound_ ? QString() : QStringLiteral("no table heading (\"Mgd  Frm\") was found");
}

bool LoadLeagueTable(StatsSession& session, const QString& fileName) {
    // A file name that gives no league loads nothing and is not reported here.
    const std::optional<int> league = LeagueTableNumber(fileName);
    if (!league) {
        return false;
    }
    StatsRowWriter writer(
        session, QStringLiteral("Tables"),
        {QStringLiteral("Date"), QStringLiteral("League"), QStringLiteral("Position"),
         QStringLiteral("Club"), QStringLiteral("Played"), QStringLiteral("GD"),
         QStringLiteral("Points")},
        // One row per place of a league's table in a week.
        {QStringLiteral("Date"), QStringLiteral("League"), QStringLiteral("Position"),
         QStringLiteral("Club")},
        {QStringLiteral("Club")});
    QString why;
    const std::optional<QStringList> lines =
        platform::readLines(platform::programPath(QStringLiteral("Weekly/") + fileName), &why);
    if (!lines) {
        session.report().fileNotLoaded(fileName, why);
        return false;
    }
    LeagueTableReader reader(*league, *lines);
    const QDate week = session.weekDate();
    StatsFileOptions options;
    // Runs after the last line. An empty problem text lets the load succeed.
    options.after = [&reader](QString* error) {
        *error = reader.endProblem();
        return error->isEmpty();
    };
    return loadStatsLines(
        session, fileName, *lines, writer,
        [&](QStringView text, int) {
            StatsLine line = reader.read(text);
            // The week goes first, so that the values follow the writer's column order, Date
            // before League.
            line.values.prepend(week);
            return line;
        },
        options);
}
