#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

#include "platform/SqlDatabase.h"
#include "viewer/clubs/ClubResultFilters.h"
#include "viewer/clubs/ClubTotals.h"

// A club's results as the "Clubs" tab shows them: every match of the club that passes the
// fifteen filter texts, the summary lines, the entries the filter boxes are filled with, and
// the totals by tactic and formation.

// One row of the results list.
struct ClubResultRow {
    QDate date;
    QString matchType;
    QString venue;
    QString opponent;
    QString result;  // "W", "D" or "L"
    QString score;   // the club's goals first
    int performance = 0;
    QString startFormation;
    QString startTactic;
    QString leaguePosition;  // empty outside league rounds
    std::int32_t matchCode = 0;
};

struct ClubResults {
    enum class Outcome { NoClub, NoMatches, Shown, Failed };
    Outcome outcome = Outcome::Failed;
    QString error;     // why the database refused a query (Failed)
    QString clubCode;  // the club shown
    int teamRows = 0;  // the club's team rows: the scale of the progress
    QList<ClubResultRow> rows;
    std::array<QString, 4> details;
    QList<ClubTotalsRow> totals;  // most wins first
    ClubFilterEntries entries;
};

// Reports the matches read so far and the club's team rows (for the progress bar, and to let the
// window's events run).
using ClubResultsProgress = std::function<void(int read, int teamRows)>;

// Reads the club named `clubName` through `filters`. `progress` is called once per match read.
ClubResults ReadClubResults(platform::SqlDatabase& db, const QString& clubName,
                            const ClubFilters& filters, const ClubResultsProgress& progress = {});

// The one joined query that reads what the results list needs, for measuring the view against
// the sqlite3 shell; `clubCode` is put in the text quoted.
QString ClubResultsJoinedQuery(const QString& clubCode);
