#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The sqlite3 shell's times for `queries` on `database`, opened read-only: the sum of its
// "Run Time: real" lines, or no value when the shell is missing or fails.
std::optional<double> shellSeconds(const QString& database, const QStringList& queries,
                                   QString* problem);
