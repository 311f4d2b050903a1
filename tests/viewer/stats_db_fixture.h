#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

#include "support/TestSupport.h"

// A program folder holding a small statistics database main.mdb, made from the project's schema,
// and the means to put rows into it one by one with bound values.
class StatsDbFolder : public ProgramFolderFixture {
public:
    StatsDbFolder();
    QString databasePath() const { return file(QStringLiteral("main.mdb")); }

    // Runs one statement with bound values; a refused statement ends the test program.
    void exec(const QString& sql, const QVariantList& values = {}) const;

    void addClub(const QString& code, const QString& name) const;
    // `count` matches of `club` against `opponent`, each with both sides' team rows, dated
    // from `first` on, a week apart.
    void addMatches(const QString& club, int count, const QString& opponent,
                    const QDate& first = QDate(2025, 8, 1)) const;
    // A match of `club` in which `players` played, one match player row each.
    void addMatchPlayers(const QString& club, const QStringList& players) const;
    // A goal row of a match without its minute.
    void addGoal(qint64 code, const QString& club, int type, int scorer, int assist,
                 int value) const;
    void addTableRow(const QDate& date, int league, const QString& club, int position = 1) const;
};
