#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The sqlite3 shell kept running on one database, so that a benchmark can time the shell's work
// as often as its own, interleaved, with a clock of nanoseconds: from the moment a script is
// written to the shell to the moment the shell answers that it has run it. The shell's start and
// its `.timer` (whole milliseconds) stay out of the figures; the round trip through the pipe
// (some microseconds) is in them.
namespace bench {

class SqliteShell {
public:
    // Starts the shell on `database`, read-only unless `writable`; none, with `problem` set, when
    // there is no sqlite3 shell or it does not open the file.
    static std::unique_ptr<SqliteShell> start(const QString& database, bool writable,
                                              QString* problem);
    ~SqliteShell();
    SqliteShell(const SqliteShell&) = delete;
    SqliteShell& operator=(const SqliteShell&) = delete;

    // Runs `script` (SQL statements, each ended by ";", and dot-commands) with its output thrown
    // away, as a query's rows are made into text but shown nowhere; the nanoseconds it took, or
    // none when the shell reported an error (`problem` says which).
    std::optional<qint64> time(const QString& script, QString* problem);
    // Runs `script` and gives what it printed; none when the shell reported an error.
    std::optional<QByteArray> output(const QString& script, QString* problem);

private:
    SqliteShell() = default;
    // Writes `script` followed by the end marker and reads up to the marker.
    std::optional<QByteArray> exchange(const QString& script, QString* problem);
    QProcess process_;
};

// A statement list as a script: each statement on its lines, ended by ";".
QString scriptOf(const QStringList& statements);

}  // namespace bench
