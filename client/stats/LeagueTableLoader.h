#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "shared/ClubNames.h"

#include "client/stats/StatsFileLoad.h"

class StatsSession;

// One league table file of Weekly (ENGTABS.TXT to SPATABS.TXT) into the table Tables.

// Reads a league table file line by line: titles up to the heading line, whose headings place
// the columns, then one row per line that starts with a position. Given the file's lines first,
// it finds every row's club with the other rows of the table (StatsTableRowClubs): a club named
// alike on two rows is on one of them only. Without them each row's club is found on its own.
class LeagueTableReader {
public:
    explicit LeagueTableReader(int league) : league_(league) {}
    LeagueTableReader(int league, const QStringList& lines);

    // A row (League, Position, Club, Played, GD, Points), or a line that is none.
    StatsLine read(QStringView line);
    // After the last line: why the file gave no table, or an empty text.
    QString endProblem() const;

private:
    StatsLine readHeading(const QString& line);
    StatsLine readRow(QStringView line);

    int league_;
    QList<ClubFound> clubs_;  // of the rows, in file order
    qsizetype rowsRead_ = 0;
    bool headingFound_ = false;
    qsizetype played_ = -1;
    qsizetype goalDifference_ = -1;
    qsizetype points_ = -1;
};

// `fileName` as the listing of Weekly gives it; its upper-cased name gives the league number.
bool LoadLeagueTable(StatsSession& session, const QString& fileName);
