/*
 * Sets up a program folder with a freshly built statistics database and fresh preferences that
 * point at it. It can also write a week's files into that folder and read query results back as
 * "|"-joined text. The free functions build fixed-column lines for league table files and trade
 * files. They both use place, which writes a value at a column and first pads the line with blanks
 * when it is too short.
 */
#include "stats_week_fixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlRecord>
#include <QTest>

#include "client/files/PreferencesFile.h"
#include "platform/SqlDatabase.h"
#include "platform/TextFile.h"
#include "shared/StatsClubTable.h"
#include "tools/demo/StatsDatabaseFile.h"

namespace {

void place(QString& line, qsizetype column, const QString& value) {
    // For an empty line, column 5 and value "Ash", the line is padded to 8 blanks before "Ash"
    // replaces columns 5 to 7.
    if (line.size() < column + value.size()) {
        line = line.leftJustified(column + value.size(), u' ');
    }
    line.replace(column, value.size(), value);
}

}  // namespace

StatsWeekFolder::StatsWeekFolder() {
    QString error;
    // Replace rebuilds any database left from an earlier run. Failing here ends the run, because
    // every later step reads this database.
    if (!demo::makeStatsDatabase(databasePath(), demo::ExistingDatabase::Replace, &error)) {
        qFatal("no statistics database: %s", qPrintable(error));
    }
    // The preferences are reset before the path is set, so nothing from an earlier test is left in
    // them.
    Prefs() = PrefsRec();
    Prefs().StatsDbPath = databasePath();
    ClearStatsClubTable();
}

void StatsWeekFolder::writeWeekly(const QString& name, const QStringList& lines,
                                  const QString& weeklyFolder) const {
    // The folder is created first, so writing into a Weekly folder that does not exist yet still
    // works.
    QDir().mkpath(file(weeklyFolder));
    if (!platform::writeLines(file(weeklyFolder + u'/' + name), lines)) {
        qFatal("cannot write %s", qPrintable(name));
    }
}

void StatsWeekFolder::dateCodes(const QDate& day, const QString& weeklyFolder) const {
    QFile codes(file(weeklyFolder + QStringLiteral("/CODES.TXT")));
    // Opening for ReadWrite creates the file when it is missing, and its modification time is then
    // set to 10:00 on `day`.
    if (!codes.open(QIODevice::ReadWrite) ||
        !codes.setFileTime(QDateTime(day, QTime(10, 0)), QFileDevice::FileModificationTime)) {
        qFatal("cannot date CODES.TXT");
    }
}

QStringList StatsWeekFolder::rows(const QString& sql) const {
    QStringList result;
    const auto db = platform::SqlDatabase::openExisting(databasePath());
    // A database that does not open gives no rows, and count turns that into -1.
    if (!db) {
        return result;
    }
    platform::SqlStatement query = db->run(sql);
    // The column count comes from the result's record, so rows of any query are read in full.
    const int columns = query.query().record().count();
    while (query.next()) {
        QStringList values;
        for (int c = 0; c < columns; ++c) {
            values.append(query.value(c).toString());
        }
        result.append(values.join(u'|'));
    }
    return result;
}

int StatsWeekFolder::count(const QString& table) const {
    const QStringList n = rows(QStringLiteral("SELECT count(*) FROM ") + table);
    // -1 tells a failed query apart from an empty table, which gives "0".
    return n.isEmpty() ? -1 : n.first().toInt();
}

QString leagueTableRow(const QString& heading, const QString& position, const QString& club,
                       int played, int goalDifference, int points) {
    QString row;
    // The position is right-justified in four columns ("3" becomes "   3"), and the club name is
    // padded or cut to 20 columns from column 5.
    place(row, 0, position.rightJustified(4, u' '));
    place(row, 5, club.leftJustified(20, u' ', true));
    place(row, heading.indexOf(QStringLiteral("Mgd")), QStringLiteral("No "));
    place(row, heading.indexOf(QStringLiteral("Frm")), QStringLiteral("WDLWD"));
    place(row, heading.indexOf(QStringLiteral("PYD")), QString::number(played).rightJustified(2));
    // Each figure is placed under its heading found in `heading`. The +1 passes the blank in front
    // of " GD " and " PTS", so the three-wide figure starts under the heading's first letter.
    place(row, heading.indexOf(QStringLiteral(" GD ")) + 1,
          QString::number(goalDifference).rightJustified(3));
    place(row, heading.indexOf(QStringLiteral(" PTS")) + 1,
          QString::number(points).rightJustified(3));
    return row;
}

QString tradeFileLine(const QString& player, const QString& toClub, const QString& fromClub,
                      const QString& contract, const QString& money) {
    QString line;
    // Fixed columns: name in 0 to 14, fixed player text in 15 to 49, the club moved to in 50 to
    // 64, the club moved from in 66 to 80, and the contract right-justified at 83. The names are
    // cut to 15 characters so they cannot spill into the next column.
    place(line, 0, player.leftJustified(15, u' ', true));
    place(line, 15, QStringLiteral(" MIDC 24 years  rating 7").leftJustified(35));
    place(line, 50, toClub.leftJustified(15, u' ', true));
    place(line, 66, fromClub.leftJustified(15, u' ', true));
    place(line, 83, contract.rightJustified(2));
    place(line, 85, money);
    return line;
}
