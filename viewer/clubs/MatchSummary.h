#pragma once

#include <QString>

#include <cstdint>

#include "platform/SqlDatabase.h"

// A match's stored event summary, uncompressed.
struct MatchSummaryText {
    enum class Outcome { Shown, NoSummary, Damaged, Failed };
    Outcome outcome = Outcome::Failed;
    QString text;   // the summary (Shown)
    QString error;  // the reader's error text (Damaged) or the database's message (Failed)
};

// The first stored summary of match `matchCode`.
MatchSummaryText ReadMatchSummary(platform::SqlDatabase& db, std::int32_t matchCode);

// The query it runs, with the code written in (for the sqlite3 shell).
QString MatchSummaryQuery(std::int32_t matchCode);
