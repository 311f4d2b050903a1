/*
 * Keeps one sqlite3 process running on a database and talks to it through its pipes. Each exchange
 * writes a script followed by a `.print` of a marker, then reads standard output until the marker
 * shows, so the end of a script's output is known without the process ending. `time` wraps a
 * script in `.output` redirections and clocks that exchange, while `output` returns the text
 * before the marker. `start` runs one exchange before it returns, and the destructor closes the
 * shell's input and waits for it to exit.
 */
#include "bench/SqliteShell.h"

#include <QElapsedTimer>
#include <QStandardPaths>

namespace bench {
namespace {

const QByteArray kMarker = QByteArrayLiteral("@@bench-shell-done@@");

}  // namespace

std::unique_ptr<SqliteShell> SqliteShell::start(const QString& database, bool writable,
                                                QString* problem) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (program.isEmpty()) {
        *problem = QStringLiteral("sqlite3 shell not found (install the sqlite3 package)");
        return nullptr;
    }
    std::unique_ptr<SqliteShell> shell(new SqliteShell);
    // -bail: a statement the shell refuses ends it, so that no error passes unseen.
    QStringList arguments = {QStringLiteral("-bail")};
    if (!writable) {
        arguments << QStringLiteral("-readonly");
    }
    shell->process_.start(program, arguments << database);
    if (!shell->process_.waitForStarted()) {
        *problem = QStringLiteral("the sqlite3 shell did not start");
        return nullptr;
    }
    // The file is opened, and its schema read, before anything is timed.
    if (!shell->output(QStringLiteral("SELECT count(*) FROM sqlite_master;"), problem)) {
        return nullptr;
    }
    return shell;
}

SqliteShell::~SqliteShell() {
    process_.closeWriteChannel();
    // The shell gets ten seconds to exit after its input closes; after that it is killed.
    if (!process_.waitForFinished(10000)) {
        process_.kill();
        process_.waitForFinished();
    }
}

std::optional<QByteArray> SqliteShell::exchange(const QString& script, QString* problem) {
    process_.write(script.toUtf8() + "\n.print " + kMarker + '\n');
    QByteArray answer;
    qsizetype end = -1;
    while ((end = answer.indexOf(kMarker)) < 0) {
        // With -bail, a refused statement ends the shell before the marker is printed, so this
        // wait fails. Waiting up to a second for the exit gives standard error time to hold the
        // shell's message.
        if (!process_.waitForReadyRead(-1)) {
            process_.waitForFinished(1000);
            *problem = QStringLiteral("the sqlite3 shell failed: ") +
                       QString::fromLocal8Bit(process_.readAllStandardError()).trimmed();
            return std::nullopt;
        }
        answer += process_.readAllStandardOutput();
    }
    // Drops the marker and anything after it, leaving only what the script printed.
    answer.truncate(end);
    return answer;
}

std::optional<qint64> SqliteShell::time(const QString& script, QString* problem) {
    // Sending output to /dev/null still has the shell make each row into text. The trailing
    // `.output stdout` puts output back so that the marker printed after the script reaches the
    // pipe.
    const QString quiet =
        QStringLiteral(".output /dev/null\n") + script + QStringLiteral("\n.output stdout");
    QElapsedTimer timer;
    timer.start();
    if (!exchange(quiet, problem)) {
        return std::nullopt;
    }
    return timer.nsecsElapsed();
}

std::optional<QByteArray> SqliteShell::output(const QString& script, QString* problem) {
    return exchange(script, problem);
}

QString scriptOf(const QStringList& statements) {
    QString script;
    for (const QString& sql : statements) {
        script += sql + QStringLiteral(";\n");
    }
    return script;
}

}  // namespace bench
