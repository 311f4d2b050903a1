#pragma once

#include <QString>

#include <optional>

#include "platform/SqlDatabase.h"

// The version of the statistics database's schema (shared/schema.sql keeps it as the file's
// user_version), and the changes that bring a database made by an earlier version up to it.
// Managers keep their database from season to season, so every change to the schema that the
// refresh relies on reaches theirs here, the first time the refresh writes to it.

constexpr int kStatsSchemaVersion = 4;

// The schema version of the open database; none when it cannot be read.
std::optional<int> statsSchemaVersion(platform::SqlDatabase& db, QString* error = nullptr);

// Brings the database up to kStatsSchemaVersion, inside the transaction the caller holds, so
// that the change is kept only with the rest of the caller's work. Only indexes and the schema's
// own triggers and the refresh's own record of its weeks change: no row of statistics is touched. A
// database of this version or a later one is left as it is, but for the refresh's own tables,
// made again whatever the version when they are missing, and given the columns they lack. On
// failure `error` says why, and the caller must not commit.
bool upgradeStatsSchema(platform::SqlDatabase& db, QString* error);
