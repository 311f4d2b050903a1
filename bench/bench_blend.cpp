// bench_blend [SEASONS] [ROUNDS]: makes a statistics database of SEASONS (10) seasons of one
// club's matches in which no line of the team sheet ever played together, so that the blend
// estimate reads every match, and times the estimate on it against the same queries run by the
// sqlite3 shell (kept open on the file, the file opened afresh each time as the estimate opens
// it), in ROUNDS (10) rounds of both in turn. Prints the minimum and median of each and the ratio
// of the medians (the target is at most 3).

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include "bench/Figures.h"
#include "bench/SqliteShell.h"
#include "client/matchorders/BlendEstimate.h"
#include "client/model/ClubRecords.h"
#include "platform/SqlDatabase.h"
#include "tools/demo/StatsDatabaseFile.h"

namespace {

QTextStream out(stdout);

// With the default 10 seasons this gives 460 matches, and sameQueries then builds 1 + 2 × 460 =
// 921 statements.
constexpr int kMatchesPerSeason = 46;
// Must equal the 'ASHV' written into the queries of sameQueries, or the shell's queries would find
// no matches.
const QString kClub = QStringLiteral("ASHV");

// Writes matches numbered 1 to `matches` against opponents C0 to C18 (m % 19), home in even
// matches. It runs inside the caller's transaction.
bool fill(platform::SqlDatabase& db, int matches, QString* error) {
    auto match = db.prepare(QStringLiteral(
        "INSERT INTO MatchMain (MatchCode, Date, HomeSide, AwaySide) VALUES (?, ?, ?, ?)"));
    auto team = db.prepare(QStringLiteral(
        "INSERT INTO MatchTeam (MatchCode, Club, StartFormation, EndFormation, StartDefBlend, "
        "StartMidBlend, StartAttBlend, EndDefBlend, EndMidBlend, EndAttBlend) VALUES (?, ?, 2, "
        "2, 10, 11, 12, 13, 14, 15)"));
    auto player =
        db.prepare(QStringLiteral("INSERT INTO MatchPlayer (MatchCode, Club, "
                                  "PlayerName, Number, TimeSub) VALUES (?, ?, ?, ?, ?)"));
    const QDate first(2016, 8, 1);
    // Match m falls 7m days after the first date, so a higher code is always a later date. The
    // first query's date order, newest first, therefore lists codes from `matches` down to 1, as
    // sameQueries reads them.
    for (int m = 1; m <= matches; ++m) {
        const QString other = QStringLiteral("C%1").arg(m % 19);
        const bool home = m % 2 == 0;
        bool ok = match.exec({m, first.addDays(7 * m), home ? kClub : other, home ? other : kClub});
        ok = ok && team.exec({m, kClub});
        ok = ok && team.exec({m, other});
        for (int n = 1; n <= 13 && ok; ++n) {
            // Each name carries its match number, so no player appears in two matches. Numbers 4
            // and 12 get a substitution at minute 60.
            ok = player.exec({m, kClub, QStringLiteral("Player %1-%2").arg(m).arg(n), n,
                              n == 4 || n == 12 ? 60.0 : 0.0});
            ok = ok && player.exec({m, other, QStringLiteral("Rival %1-%2").arg(m).arg(n), n, 0.0});
        }
        // The first failing statement stops everything; the three error texts are joined because
        // any one of the statements may have failed.
        if (!ok) {
            *error = match.error() + team.error() + player.error();
            return false;
        }
    }
    return true;
}

// The queries the estimate runs for a search that reads every match.
QStringList sameQueries(int matches) {
    // Holds the club's matches first, then for each match from the last code down to 1 its team
    // row and its players by number.
    QStringList queries = {QStringLiteral(
        "SELECT MatchCode FROM MatchMain WHERE trim(HomeSide) = 'ASHV' COLLATE NOCASE OR "
        "trim(AwaySide) = 'ASHV' COLLATE NOCASE ORDER BY Date DESC")};
    for (int m = matches; m >= 1; --m) {
        queries << QStringLiteral(
                       "SELECT StartFormation, EndFormation, StartDefBlend, "
                       "StartMidBlend, StartAttBlend, EndDefBlend, EndMidBlend, "
                       "EndAttBlend FROM MatchTeam WHERE MatchCode = %1 AND "
                       "trim(Club) = 'ASHV' COLLATE NOCASE")
                       .arg(m)
                << QStringLiteral(
                       "SELECT PlayerName, TimeSub FROM MatchPlayer WHERE MatchCode = "
                       "%1 AND trim(Club) = 'ASHV' COLLATE NOCASE ORDER BY Number")
                       .arg(m);
    }
    return queries;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // toInt gives 0 for text that is not a number, and max then turns that into 1. For example,
    // "3" seasons gives 138 matches.
    const int seasons = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10;
    const int rounds = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 10;
    const int matches = seasons * kMatchesPerSeason;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("main.mdb"));
    QString error;
    if (!demo::makeStatsDatabase(path, demo::ExistingDatabase::Keep, &error,
                                 [&](platform::SqlDatabase& db, QString* why) {
                                     // Every insert runs in one transaction, which is committed
                                     // only when fill succeeded.
                                     platform::SqlTransaction transaction(db);
                                     return fill(db, matches, why) && transaction.commit();
                                 })) {
        out << "could not make the database: " << error << "\n";
        return 1;
    }
    // This is a 4-4-2 sheet whose eleven labels match no stored player, so no line ever played
    // together and the estimate reads every match.
    FixtureRec fixture;
    fixture.Defence = 4;
    fixture.Midfield = 4;
    fixture.Attack = 2;
    for (int k = 1; k <= 11; ++k) {
        fixture.slot(k).Label = QStringLiteral("Nobody %1").arg(k);
    }
    // The shell is started once, before any timing, so its process start stays out of the floor's
    // figures.
    const auto shell = bench::SqliteShell::start(path, false, &error);
    if (!shell) {
        out << error << "\n";
        return 1;
    }
    // Each timed script reopens the file read-only, since the estimate opens it on every call.
    const QString script =
        QStringLiteral(".open --readonly '%1'\n").arg(path) + bench::scriptOf(sameQueries(matches));
    std::vector<qint64> estimates;
    std::vector<qint64> floors;
    // The sides alternate which one runs first. The first failure ends all rounds and the program
    // exits with 1.
    const bool measured = bench::interleave(
        rounds, estimates, floors,
        [&]() -> std::optional<qint64> {
            QElapsedTimer timer;
            timer.start();
            const BlendOutcome outcome = EstimateBlend(path, kClub, fixture);
            const qint64 ns = timer.nsecsElapsed();
            // Any other state or text means the estimate did not read every match, so its time
            // would not compare with the shell's work on the same queries.
            if (outcome.read != BlendRead::Done || outcome.text != QStringLiteral("? - ? - ?")) {
                out << "unexpected estimate: " << outcome.text << outcome.error << "\n";
                return std::nullopt;
            }
            return ns;
        },
        [&] {
            const std::optional<qint64> t = shell->time(script, &error);
            if (!t) {
                out << error << "\n";
            }
            return t;
        });
    if (!measured) {
        return 1;
    }
    out << seasons << " seasons, " << matches << " matches read, " << rounds << " rounds\n";
    bench::printTimes(out, QStringLiteral("blend estimate"), estimates);
    bench::printTimes(out, QStringLiteral("sqlite3 shell, the file opened and the same queries"),
                      floors);
    // The verdict holds when the median of the estimate is at most 3 times the median of the
    // shell.
    bench::printRatio(out, QStringLiteral("estimate / shell"), estimates, floors, 3.0);
    return 0;
}
