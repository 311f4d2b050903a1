/*
 * Runs the sqlite3 shell once on a database opened read-only and feeds it a script that turns the
 * shell's timer on and then gives each query ended by ";". It then sums the seconds of the "Run
 * Time: real" lines the shell prints. The sum comes back only when the shell is found, exits with
 * code 0 and reports one time per query; otherwise `problem` says why and there is no value.
 */
#include "bench/ShellTimer.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

std::optional<double> shellSeconds(const QString& database, const QStringList& queries,
                                   QString* problem) {
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) {
        *problem = QStringLiteral("sqlite3 shell not found (install the sqlite3 package)");
        return std::nullopt;
    }
    QString script = QStringLiteral(".timer on\n");
    for (const QString& sql : queries) {
        script += sql + QStringLiteral(";\n");
    }
    QProcess process;
    process.start(shell, {QStringLiteral("-readonly"), database});
    process.write(script.toUtf8());
    // Closing the write channel lets the shell reach the end of its input and exit, which the wait
    // below needs.
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        *problem = QStringLiteral("the sqlite3 shell failed: ") +
                   QString::fromLocal8Bit(process.readAllStandardError());
        return std::nullopt;
    }
    static const QRegularExpression runTime(QStringLiteral("Run Time: real ([0-9.]+)"));
    double seconds = 0;
    int times = 0;
    auto it = runTime.globalMatch(QString::fromUtf8(process.readAllStandardOutput()));
    while (it.hasNext()) {
        seconds += it.next().captured(1).toDouble();
        ++times;
    }
    // A count short of the queries, say 2 lines for 3 queries, would leave a query out of the sum,
    // so it gives no value instead.
    if (times != queries.size()) {
        *problem = QStringLiteral("the sqlite3 shell timed %1 of %2 queries")
                       .arg(times)
                       .arg(queries.size());
        return std::nullopt;
    }
    return seconds;
}
