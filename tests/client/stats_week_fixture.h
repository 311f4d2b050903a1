#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "support/TestSupport.h"

// A program folder with an empty statistics database that the preferences point at, and the
// means to write a week's files into Weekly and read back what the refresh stored.
class StatsWeekFolder : public ProgramFolderFixture {
public:
    StatsWeekFolder();
    QString databasePath() const { return file(QStringLiteral("main.mdb")); }

    // Writes Weekly/`name` (the folder spelt `weeklyFolder`) as the game master's files are
    // written: CR LF line ends, the game's code page.
    void writeWeekly(const QString& name, const QStringList& lines,
                     const QString& weeklyFolder = QStringLiteral("Weekly")) const;
    // Dates the club codes file.
    void dateCodes(const QDate& day, const QString& weeklyFolder = QStringLiteral("Weekly")) const;

    // The rows of `sql`, each as its values joined by "|".
    QStringList rows(const QString& sql) const;
    int count(const QString& table) const;
};

// A line of a league table file: the position, the club's name and the three figures the
// statistics read, each placed under its heading in `heading`.
QString leagueTableRow(const QString& heading, const QString& position, const QString& club,
                       int played, int goalDifference, int points);
inline const QString kLeagueHeading =
    QStringLiteral("Pos  Club                 Mgd  Frm    PYD  W   D   L   GF  GA   GD   PTS");

// A line of a trade file with its fixed columns.
QString tradeFileLine(const QString& player, const QString& toClub, const QString& fromClub,
                      const QString& contract, const QString& money);
