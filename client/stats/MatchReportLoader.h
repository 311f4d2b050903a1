#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>

#include "client/files/MatchReport.h"

namespace platform {
class SqlDatabase;
}
class StatsSession;

// The match reports of the week into the five match tables: per complete match one MatchMain
// row, two MatchTeam rows, 26 MatchPlayer rows, a MatchGoal row per goal and the compressed
// summary, all under the key the database gives the MatchMain row.

// Writes matches into the match tables for the week of a refresh.
class MatchStore {
public:
    enum class Result {
        Stored,
        Replaced,       // in place of the same match that an earlier refresh of the week stored
        AlreadyStored,  // this refresh stored this very match before (from another file)
        Refused,        // the database refused a row: nothing of the match was kept
    };
    struct Outcome {
        Result result = Result::Refused;
        std::int32_t matchCode = 0;  // of the match stored, or of the one already there
        int goalRows = 0;            // of the match stored
        QString error;               // why it was refused
    };

    explicit MatchStore(StatsSession& session);
    ~MatchStore();
    MatchStore(const MatchStore&) = delete;
    MatchStore& operator=(const MatchStore&) = delete;

    // Stores `match` whole or not at all. A match is known by its week, competition, round,
    // attendance and summary text: one this refresh stored already (a match that two clubs'
    // reports both hold) is not stored twice, and the rows an earlier refresh of the week stored
    // for it are replaced under their match code, whatever club codes they carry (a club the
    // club codes file lacked then was stored as "9999").
    Outcome store(const stats::ParsedMatch& match);

private:
    struct Statements;
    StatsSession& session_;
    std::unique_ptr<Statements> statements_;
};

// Loads the match report `fileName` (a bare name in Squadsheets, as the folder listing gives it)
// into the match tables. A match the database refuses ends the file: the matches before it stay,
// the rest of the file is not read. What was not loaded goes into the session's report.
void LoadMatchReport(StatsSession& session, const QString& fileName);
