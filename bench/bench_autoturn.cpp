// bench_autoturn [RUNS] [MATCHES]: the demo game scaled to 20 managed clubs of 3 fixtures, with a
// statistics database of MATCHES (1,000) past matches per club over several seasons, made from
// the clubs' own squads. Times the auto turn by best blend over every club (questions, physio
// and scouting off, every box answered by the hook), and beside it, RUNS (5) times interleaved,
// one query per club that reads every MatchTeam and MatchPlayer row of the club's past matches;
// prints the minimum and median of each and their ratio (the target is at most 5).

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <random>
#include <vector>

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
    return true;
}

// Every team and player row of each club's past matches, one query per club.
double floorSeconds(const QString& path) {
    auto db = platform::SqlDatabase::openReadOnly(path);
    QElapsedTimer timer;
    timer.start();
    const QString matches =
        QStringLiteral("SELECT MatchCode FROM MatchMain WHERE HomeSide = ? OR AwaySide = ?");
    auto query = db->prepare(
        QStringLiteral("SELECT MatchCode, Number, PlayerName, TimeSub, 0, 0, 0, 0, 0 FROM "
                       "MatchPlayer WHERE Club = ? AND MatchCode IN (%1) UNION ALL SELECT "
                       "MatchCode, StartFormation, EndFormation, StartDefBlend, StartMidBlend, "
                       "StartAttBlend, EndDefBlend, EndMidBlend, EndAttBlend FROM MatchTeam "
                       "WHERE Club = ? AND MatchCode IN (%1)")
            .arg(matches));
    qint64 seen = 0;
    for (const ClubRec& club : state().ManagedClubs) {
        const QString code = club.Code;
        query.exec({code, code, code, code, code, code});
        while (query.next()) {
            for (int i = 0; i < 9; ++i) {
                seen += query.value(i).toString().size();
            }
        }
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    return seen > 0 ? seconds : -1;
}

double runSeconds(const QString& path) {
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
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (outcome.kind != AutoTurnOutcome::Completed ||
        state().ManagedClubs.back().Fixtures.front().Tactics != 12) {
        return -1;
    }
    return seconds;
}

double minimum(std::vector<double> v) {
    return *std::min_element(v.begin(), v.end());
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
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

    std::vector<double> run;
    std::vector<double> floor;
    for (int i = 0; i < runs; ++i) {
        run.push_back(runSeconds(path));
        floor.push_back(floorSeconds(path));
        if (run.back() < 0 || floor.back() < 0) {
            out << "a run or the floor query failed\n";
            return 1;
        }
    }
    out << "best-blend run:       min " << minimum(run) * 1000 << " ms, median "
        << median(run) * 1000 << " ms\n";
    out << "one query per club:   min " << minimum(floor) * 1000 << " ms, median "
        << median(floor) * 1000 << " ms\n";
    out << "ratio (min): " << minimum(run) / minimum(floor) << " (target: at most 5)\n";
    return 0;
}
