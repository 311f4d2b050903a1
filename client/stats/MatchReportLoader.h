#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>

#include "client/stats/MatchReport.h"

namespace platform {
class SqlDatabase;
}
class StatsSession;

// The match reports of the week into the five match tables: per complete match one MatchMain
// row, two MatchTeam rows, 26 MatchPlayer rows, a MatchGoal row per goal and the compressed
// summary, all under the key the database gives the MatchMain row.

// Writes matches into the match tables for one week.
class MatchStore {
public:
    enum class Result {
        Stored,
        AlreadyStored,  // an earlier refresh of the same week stored this very match
        Refused,        // the database refused a row: nothing of the match was kept
    };
    struct Outcome {
        Result result = Result::Refused;
        std::int32_t matchCode = 0;  // of the match stored, or of the one already there
        QString error;               // why it was refused
    };

    MatchStore(platform::SqlDatabase& db, const QDate& weekDate);
    ~MatchStore();
    MatchStore(const MatchStore&) = delete;
    MatchStore& operator=(const MatchStore&) = delete;

    // Stores `match` whole or not at all. A match that is already stored for this week (same
    // sides, competition, round, attendance and the same summary text) is not stored twice, so
    // that a week refreshed again, or a match that two clubs' reports both hold, stays one match.
    Outcome store(const stats::ParsedMatch& match);

private:
    struct Statements;
    platform::SqlDatabase& db_;
    QDate weekDate_;
    std::unique_ptr<Statements> statements_;
};

// Loads the match report `fileName` (a bare name in Squadsheets, as the folder listing gives it)
// into the match tables. A match the database refuses ends the file: the matches before it stay,
// the rest of the file is not read. What was not loaded goes into the session's report.
void LoadMatchReport(StatsSession& session, const QString& fileName);
