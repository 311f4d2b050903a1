#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "platform/SqlDatabase.h"

// The empty statistics database, made from the project's schema file. The programs never make
// it themselves: a manager gets one from the demo game or from the make_stats_db command.
namespace demo {

// The SQL statements of the schema file, one statement per entry, in file order.
QStringList statsSchemaStatements();

// What to do when a file is already at the target path.
enum class ExistingDatabase { Keep, Replace };

// Rows put into a new database before it takes its name; false, with `error` set, to give up.
// The file is not synced to the disk while they go in; a fill of many rows holds a transaction
// of its own, as each statement outside one is a commit.
using DatabaseFilling = std::function<bool(platform::SqlDatabase& db, QString* error)>;

// Writes an empty statistics database with every table and index to `path`, and the
// rows of `fill` when one is given. The file is built under a temporary name beside it and
// renamed into place only when complete. With ExistingDatabase::Keep an existing file is left as
// it is and the call fails; on failure `error` says why.
bool makeStatsDatabase(const QString& path, ExistingDatabase existing, QString* error = nullptr,
                       const DatabaseFilling& fill = {});

}  // namespace demo
