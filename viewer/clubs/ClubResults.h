#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

#include "platform/SqlDatabase.h"

// A club's results as the "Clubs" tab shows them: every match of the club that passes the
// fifteen filter texts, the summary lines, the entries the filter boxes are filled with, and
// the totals by tactic and formation. The filters work on the texts of the boxes, whether
// picked from the list or typed.

// The texts of the filter boxes, as the user left them.
struct ClubFilters {
    QString opponent;
    QString league;
    QString manager;
    QString venue;
    QString tactic;
    QString oppTactic;
    QString form;
    QString oppForm;
    std::array<QString, 5> play;
    QString oppPlay;
    QString goals;
};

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

// One row of the totals: a combination of start and end tactic and formation, "All" in the
// columns not broken down.
struct ClubTotalsRow {
    QString key;  // the wins, seven digits: the order of the rows
    QString startTactic;
    QString endTactic;
    QString startFormation;
    QString endFormation;
    int played = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;
    int averagePerformance = 0;
    int bestPerformance = 0;
};

// The entries of each filter box, its first entry first. The sorted boxes' entries are in the
// order they were found; the box sorts them.
struct ClubFilterEntries {
    QStringList opponent;
    QStringList league;
    QStringList manager;
    QStringList venue;
    QStringList tactic;
    QStringList oppTactic;
    QStringList form;
    QStringList oppForm;
    QStringList play;  // the same for each of the five player boxes
    QStringList oppPlay;
    QStringList goals;
};

// The filter texts that set no filter, in the order the boxes are emptied and cleared.
ClubFilters FirstFilterEntries();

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

// The filter texts a double-click on a totals row sets: the tactic box and the formation box
// from the row's start tactic and start formation.
struct TotalsRowFilter {
    QString tactic;
    QString form;
};
TotalsRowFilter FilterFromTotalsRow(const QString& startTactic, const QString& startFormation);

// The one joined query that reads what the results list needs, for measuring the view against
// the sqlite3 shell; `clubCode` is put in the text quoted.
QString ClubResultsJoinedQuery(const QString& clubCode);
