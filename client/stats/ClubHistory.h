#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// A managed club's record from the statistics database: the season finishes, the titles and
// the cup finals it played. Nothing here touches a window; the History form only shows the
// items.

// One line of the club history list.
struct HistoryItem {
    QString SortKey;      // SortDate of the date: the lines fall into date order by it
    QDate Date;           // the week the row was stored
    QString Competition;  // league name of a season, competition name of a final
    QString Finish;       // "Champions", "3rd", ... or "Winners", "Runners Up", penalties
    QString Points;       // the club's points in its last table of the season
    QString Champions;    // the champion of the club's league, or the winner of a lost final
    QString ChampionPoints;
};

// A league position as the list shows it: "Champions", "Runners up", then "3rd", "11th", "21st".
QString MakePosition(const QString& position);
QString MakePosition(double position);

// The date as eight digits, year, month and day: texts that sort as the dates do.
QString SortDate(const QDate& date);

// A table stays at 38 games played for the last weeks of a season, so only a row more than
// 60 days after the last listed one starts a new season.
inline constexpr int kSeasonGapDays = 60;
inline constexpr int kGamesInSeason = 38;
inline constexpr int kFinalRound = 27;
bool StartsNewSeason(const std::optional<QDate>& lastListed, const QDate& date);

// A number from a database column as the list shows it: 85, 85.5, -3.
QString HistoryNumber(double value);

struct ClubHistoryResult {
    std::vector<HistoryItem> items;  // the seasons, then the finals, all in date order
    QString error;                   // why the database could not be read; empty when it could
};

// Reads the history of the club with code `clubCode` from the statistics database at
// `databasePath`, which must exist. Seasons come first, then finals, each in date order; the
// list sorts them together by date, a season before a final on the same date.
ClubHistoryResult ReadClubHistory(const QString& databasePath, const QString& clubCode);
