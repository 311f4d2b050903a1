// bench_autoturn [ROUNDS] [MATCHES]: the demo game scaled to 20 managed clubs of 3 fixtures, with
// a statistics database of MATCHES (1,000) past matches per club over several seasons, made from
// the clubs' own squads in one transaction. Times the auto turn by best blend over every club
// (questions, physio and scouting off, every box answered by the hook) against its floor: the
// file opened and, one query per club, every MatchPlayer and MatchTeam row of the club's past
// matches that the auto turn reads, read into plain values (numbers as numbers, names as
// texts). Both in turn for ROUNDS rounds (10, or 5 when a round of the auto turn takes over a
// second); prints the minimum and median of each and the ratio of the medians (target 3).

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "bench/Figures.h"
#include "client/autoturn/AutoTurnRun.h"
#include "client/autoturn/LineUp.h"
#include "client/loading/LoadAllTurnData.h"
#include "client/model/ClientModel.h"
#include "client/model/OrderCodes.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "platform/Random.h"
#include "platform/SqlDatabase.h"
#include "platform/gui/MessageBox.h"
#include "tools/demo/DemoLargeGame.h"
#include "tools/demo/StatsDatabaseFile.h"

namespace {

QTextStream out(stdout);

constexpr int kClubs = 20;

// Past matches of every managed club against clubs of no one: line-ups drawn from the club's
// squad in formations 1 to 11, blends 0 to 12, a substitute on now and then.
bool fillMatches(platform::SqlDatabase& db, int perClub, QString* error) {
    auto match = db.prepare(QStringLiteral(
        "INSERT INTO MatchMain (MatchCode, Date, GameType, HomeSide, AwaySide) VALUES (?, ?, 2, "
        "?, ?)"));
    auto team = db.prepare(QStringLiteral(
        "INSERT INTO MatchTeam (MatchCode, Club, Venue, StartFormation, EndFormation, "
        "StartDefBlend, StartMidBlend, StartAttBlend, EndDefBlend, EndMidBlend, EndAttBlend) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    auto player = db.prepare(
        QStringLiteral("INSERT INTO MatchPlayer (MatchCode, Club, PlayerName, Position, Number, "
                       "TimeSub) VALUES (?, ?, ?, ?, ?, ?)"));
    platform::SqlTransaction transaction(db);
    std::mt19937 rng(20260);
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const QDate first(2018, 8, 4);
    int code = 0;
    for (int c = 0; c < kClubs; ++c) {
        const ClubRec& club = state().ManagedClubs.at(static_cast<size_t>(c));
        std::array<QStringList, 3> byLine;
        QStringList keepers;
        for (const PlayerRec& p : club.Players) {
            if (const auto line = PositionLine(p.Position)) {
                byLine[*line] << p.Name;
            } else {
                keepers << p.Name;
            }
        }
        for (int m = 0; m < perClub; ++m) {
            ++code;
            const QString opponent = QStringLiteral("X%1").arg(code % 400);
            const bool home = m % 2 == 0;
            const int formation = 1 + pick(11);
            const QString shape = FormationName(formation);
            const std::array<int, 3> sizes = {shape.at(0).digitValue(), shape.at(4).digitValue(),
                                              shape.at(8).digitValue()};
            QStringList names{keepers.value(pick(std::max<int>(1, keepers.size())))};
            for (int line = 0; line < 3; ++line) {
                QStringList pool = byLine[static_cast<size_t>(line)];
                std::shuffle(pool.begin(), pool.end(), rng);
                for (int i = 0; i < sizes[static_cast<size_t>(line)]; ++i) {
                    names << pool.value(i % std::max<int>(1, pool.size()));
                }
            }
            names << byLine[1].value(pick(std::max<int>(1, byLine[1].size())))
                  << byLine[2].value(pick(std::max<int>(1, byLine[2].size())));
            const int subMinute = pick(3) == 0 ? 45 + pick(40) : 0;
            const int replaced = 2 + pick(10);
            bool ok = match.exec({code, first.addDays(7 * (m / 2) + m % 2),
                                  home ? club.Code : opponent, home ? opponent : club.Code});
            ok = ok && team.exec({code, club.Code, home ? "H" : "A", formation, formation, pick(13),
                                  pick(13), pick(13), pick(13), pick(13), pick(13)});
            ok = ok && team.exec({code, opponent, home ? "A" : "H", 2, 2, 5, 5, 5, 5, 5, 5});
            for (int n = 1; n <= 13 && ok; ++n) {
                const bool swapped = subMinute > 0 && (n == replaced || n == 12);
                ok = player.exec({code, club.Code, names.value(n - 1), n % 10 + 1, n,
                                  swapped ? double(subMinute) : 0.0}) &&
                     player.exec(
                         {code, opponent, QStringLiteral("Rival %1").arg(n), n % 10 + 1, n, 0.0});
            }
            if (!ok) {
                *error = match.error() + team.error() + player.error();
                return false;
            }
        }
    }
    if (!transaction.commit()) {
        *error = db.lastError();
        return false;
    }
    return true;
}

// A row the floor reads: a player's (number, name, minute of the substitution) or a side's
// (formations and blends), as the auto turn keeps them.
struct PlainRow {
    qint64 match = 0;
    qint64 number = 0;
    QString name;
    double timeSub = 0;
    std::array<qint64, 8> side{};
};

// The file opened and, one query per club, every player and team row of the club's past matches
// (the matches it played home or away), into plain values; none when the rows were not read.
std::optional<qint64> floorNs(const QString& path) {
    QElapsedTimer timer;
    timer.start();
    auto db = platform::SqlDatabase::openReadOnly(path);
    if (!db) {
        return std::nullopt;
    }
    const QString matches =
        QStringLiteral("SELECT MatchCode FROM MatchMain WHERE HomeSide = ?1 OR AwaySide = ?1");
    auto query = db->prepareRows(
        QStringLiteral("SELECT 0, MatchCode, Number, PlayerName, TimeSub, 0, 0, 0, 0, 0, 0, 0, 0 "
                       "FROM MatchPlayer WHERE Club = ?1 AND MatchCode IN (%1) UNION ALL SELECT "
                       "1, MatchCode, 0, NULL, 0, StartFormation, EndFormation, StartDefBlend, "
                       "StartMidBlend, StartAttBlend, EndDefBlend, EndMidBlend, EndAttBlend FROM "
                       "MatchTeam WHERE Club = ?1 AND MatchCode IN (%1)")
            .arg(matches));
    std::vector<PlainRow> rows;
    for (const ClubRec& club : state().ManagedClubs) {
        rows.clear();
        query.bind(0, club.Code);
        if (!query.exec()) {
            return std::nullopt;
        }
        while (query.next()) {
            PlainRow row;
            row.match = query.int64(1);
            if (query.int64(0) == 0) {
                row.number = query.int64(2);
                row.name = query.value(3).toString();
                row.timeSub = query.value(4).toDouble();
            } else {
                for (int i = 0; i < 8; ++i) {
                    row.side[static_cast<size_t>(i)] = query.int64(5 + i);
                }
            }
            rows.push_back(std::move(row));
        }
        if (rows.empty() || !query.error().isEmpty()) {
            return std::nullopt;
        }
    }
    return timer.nsecsElapsed();
}

std::optional<qint64> runNs(const QString& path) {
    for (ClubRec& club : state().ManagedClubs) {
        for (FixtureRec& f : club.Fixtures) {
            f = FixtureRec{};
        }
    }
    StatsDatabaseForAutoTurn stats(path);
    platform::HeadlessPrompter prompter;
    platform::RandomSource random;
    random.seed(7);
    AutoTurnOptions options;
    options.Physio = false;
    options.Warn = false;
    options.Scout = false;
    QElapsedTimer timer;
    timer.start();
    const AutoTurnOutcome outcome = RunAutoTurn(options, {stats, prompter, random});
    const qint64 ns = timer.nsecsElapsed();
    if (outcome.kind != AutoTurnOutcome::Completed ||
        state().ManagedClubs.back().Fixtures.front().Tactics != 12) {
        return std::nullopt;
    }
    return ns;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 0;
    const int perClub = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 1000;

    QTemporaryDir dir;
    demo::LargeGameShape shape;
    shape.managedClubs = kClubs;
    if (!dir.isValid() || !demo::makeLargeDemoGame(dir.path(), shape)) {
        out << "could not write the large game\n";
        return 1;
    }
    QDir::setCurrent(dir.path());
    platform::MessageBoxHook().enable();
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    ClientModel::instance().reset();
    MainMenu::instance();
    if (LoadAllTurnData() != LoadOutcome::Loaded || state().ClubCount() != kClubs) {
        out << "the large game did not load\n";
        return 1;
    }
    autoTurnSettings().reset(kClubs);
    std::fill(autoTurnSettings().AutoPickMethod.begin(), autoTurnSettings().AutoPickMethod.end(),
              Integer{ByBestBlend});

    const QString path = dir.filePath(QStringLiteral("past.mdb"));
    QString error;
    if (!demo::makeStatsDatabase(path, demo::ExistingDatabase::Replace, &error,
                                 [&](platform::SqlDatabase& db, QString* why) {
                                     return fillMatches(db, perClub, why);
                                 })) {
        out << "could not make the database: " << error << "\n";
        return 1;
    }
    out << kClubs << " clubs of " << state().ManagedClubs.front().FixtureCount << " fixtures, "
        << kClubs * perClub << " past matches\n";

    std::vector<qint64> run;
    std::vector<qint64> floor;
    const auto oursOrSay = [&]() -> std::optional<qint64> {
        const std::optional<qint64> t = runNs(path);
        if (!t) {
            out << "the auto turn did not complete\n";
        }
        return t;
    };
    const auto floorOrSay = [&]() -> std::optional<qint64> {
        const std::optional<qint64> t = floorNs(path);
        if (!t) {
            out << "the floor did not read the rows\n";
        }
        return t;
    };
    // The first round tells how many there are, unless ROUNDS says.
    if (!bench::interleave(1, run, floor, oursOrSay, floorOrSay)) {
        return 1;
    }
    const int rounds = runs > 0 ? runs : bench::ms(run.front()) > 1000 ? 5 : 10;
    if (!bench::interleave(rounds - 1, run, floor, oursOrSay, floorOrSay, 1)) {
        return 1;
    }
    out << rounds << " rounds\n";
    bench::printTimes(out, QStringLiteral("best-blend auto turn"), run);
    bench::printTimes(out, QStringLiteral("floor, one query per club"), floor);
    bench::printRatio(out, QStringLiteral("auto turn / floor"), run, floor, 3.0);
    return 0;
}
