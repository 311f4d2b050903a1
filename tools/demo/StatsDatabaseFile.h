#pragma once

#include <QString>
#include <QStringList>

// The empty statistics database, made from the project's schema file. The programs never make
// it themselves: a manager gets one from the demo game or from the make_stats_db command.
namespace demo {

// The SQL statements of the schema file, one statement per entry, in file order.
QStringList statsSchemaStatements();

// What to do when a file is already at the target path.
enum class ExistingDatabase { Keep, Replace };

// Writes an empty statistics database with every table, index and trigger to `path`. The file
// is built under a temporary name beside it and renamed into place only when complete. With
// ExistingDatabase::Keep an existing file is left as it is and the call fails; on failure
// `error` says why.
bool makeStatsDatabase(const QString& path, ExistingDatabase existing, QString* error = nullptr);

}  // namespace demo
