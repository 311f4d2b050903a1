// bench_viewer [SEASONS | DATABASE] [ROUNDS]: makes a statistics database of SEASONS (10)
// seasons of nine leagues of twenty clubs with their cups and friendlies, or takes a copy of
// DATABASE (such as `make_demo_stats --seasons 50` makes), and times the viewer against the
// sqlite3 shell running the same queries on the same file.
//
// Every comparison runs in ROUNDS (10) rounds, each our side and then the shell's (in turn, the
// shell first every other round), and prints the minimum and median of both and the ratio of
// the medians with its target. The shell is one sqlite3 process kept open on the file, timed
// from the script written to its answer read (bench/SqliteShell.h), so both sides work on a warm
// connection; the load step, which opens the file afresh, is measured against the shell opening
// it afresh too.
//
// - the load step against the same queries (target 2);
// - the results of the club with most matches, unfiltered, with one player and scoring 0,
//   against the one joined query of the rows they read (target 2);
// - the match details of 100 matches drawn at random, the league table of 100 weeks of league 1
//   and 200 match summaries, screen by screen through the window, against the shell running the
//   same screens' queries (target 2), and the slowest screen by the median of its rounds (target
//   50 ms);
// - the records of the player with most games against one joined query of the rows they read,
//   and the player run of the player with most games and skills weeks with its sections
//   (totals, skills and trade histories) against that query plus the same skills and trade
//   rows (target 1.5);
// - the club pack of the club with most matches against zlib on the same values plus the shell
//   running the same queries, and that pack imported into an empty database and again into the
//   filled one against zlib inflating its values plus the shell loading the same rows in one
//   transaction (target 3), in 5 rounds.
//
// The query plans of the load step, the club results and the club pack are printed, a full scan
// of a stored table flagged. The program ends with 0 when every figure was measured, whatever it
// says of its targets.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <zlib.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "bench/Figures.h"
#include "bench/SqliteShell.h"
#include "platform/CodePage.h"
#include "platform/SqlDatabase.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "shared/StatsCodeTables.h"
#include "tools/demo/DemoStatsHistory.h"
#include "tools/demo/StatsDatabaseFile.h"
#include "viewer/clubs/ClubResults.h"
#include "viewer/clubs/LeagueTables.h"
#include "viewer/clubs/MatchDetails.h"
#include "viewer/clubs/MatchSummary.h"
#include "viewer/clubs/ViewerLists.h"
#include "viewer/forms/Main.h"
#include "viewer/packs/PackExport.h"
#include "viewer/packs/PackFile.h"
#include "viewer/packs/PackImport.h"
#include "viewer/players/PlayerFilters.h"
#include "viewer/players/PlayerRecords.h"
#include "viewer/players/PlayerTotals.h"
#include "viewer/players/SkillsHistory.h"
#include "viewer/players/TradeHistory.h"
#include "viewer/window/ViewerModel.h"

namespace {

QTextStream out(stdout);

using Timed = std::optional<qint64>;

constexpr double kScreenTarget = 2;
constexpr double kPlayerTarget = 1.5;
constexpr double kPackTarget = 3;
constexpr double kSlowestScreenMs = 50;
constexpr int kPackRounds = 5;

// The time `run` takes; none when it says it failed.
Timed timed(const std::function<bool()>& run) {
    QElapsedTimer timer;
    timer.start();
    if (!run()) {
        return std::nullopt;
    }
    return timer.nsecsElapsed();
}

QString quoted(const QString& text) {
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

int entries(const QWidget& window, const char* combo) {
    const auto* box = window.findChild<QComboBox*>(QString::fromLatin1(combo));
    return box ? box->count() : -1;
}

void printPlans(platform::SqlDatabase& db, const QStringList& queries) {
    QStringList tables;
    platform::SqlStatement names =
        db.run(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (names.next()) {
        tables.append(names.value(0).toString());
    }
    out << "  query plans:" << Qt::endl;
    for (const QString& sql : queries) {
        out << "    " << sql << Qt::endl;
        platform::SqlStatement plan = db.run(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        while (plan.next()) {
            const QString detail = plan.value(3).toString();
            // A scan of a query's own intermediate rows (a materialised subquery) is no scan
            // of the file.
            const bool fullScan = detail.startsWith(QStringLiteral("SCAN ")) &&
                                  !detail.contains(u"INDEX") &&
                                  tables.contains(detail.section(u' ', 1, 1));
            out << "        " << detail << (fullScan ? "   <-- FULL TABLE SCAN" : "") << Qt::endl;
        }
    }
}

// What the benchmark compares, shared by its parts.
struct Bench {
    QString database;
    int rounds = 10;
    std::unique_ptr<platform::SqlDatabase> db;
    std::unique_ptr<bench::SqliteShell> shell;

    // The shell's time for `script`; none, the reason printed, when it failed.
    Timed shellTime(const QString& script) {
        QString problem;
        const Timed t = shell->time(script, &problem);
        if (!t) {
            out << problem << Qt::endl;
        }
        return t;
    }

    // `rounds` rounds of `ours` against the shell running `script`; prints both and their
    // ratio against `target`. `per` screens in a round give the figures of one screen.
    bool compare(const QString& oursLabel, const QString& shellLabel, const QString& script,
                 double target, const std::function<Timed()>& ours, int per = 1) {
        std::vector<qint64> mine;
        std::vector<qint64> floor;
        if (!bench::interleave(rounds, mine, floor, ours, [&] { return shellTime(script); })) {
            out << "  " << oursLabel << ": a round failed" << Qt::endl;
            return false;
        }
        bench::printTimes(out, oursLabel, mine, per);
        bench::printTimes(out, shellLabel, floor, per);
        bench::printRatio(out, QStringLiteral("ratio to the shell"), mine, floor, target);
        return true;
    }
};

// The load step, run again as after a pack import (the connection opened afresh, the splash
// window made anew and every list read again), against the shell opening the file afresh and
// running the same queries. The first start, which makes the window too, is printed alone.
bool benchLoadStep(Bench& b) {
    QElapsedTimer timer;
    timer.start();
    Main& window = Main::instance();
    const qint64 startNs = timer.nsecsElapsed();
    window.show();
    QCoreApplication::processEvents();
    if (!platform::MessageBoxHook().shown().isEmpty()) {
        out << "the load step reported: " << platform::MessageBoxHook().shown().first().text
            << Qt::endl;
        return false;
    }
    out << QStringLiteral("viewer start (window made and loaded, once): %1")
               .arg(bench::msText(bench::ms(startNs)))
        << Qt::endl;
    out << QStringLiteral("load step (clubs listed %1, players %2, leagues %3, weeks %4):")
               .arg(entries(window, "Combo1"))
               .arg(entries(window, "Combo2"))
               .arg(entries(window, "cboLeague"))
               .arg(entries(window, "cboWeek"))
        << Qt::endl;
    const QStringList queries = ViewerLoadQueries();
    const QString script =
        QStringLiteral(".open --readonly %1\n").arg(quoted(b.database)) + bench::scriptOf(queries);
    const bool ok =
        b.compare(QStringLiteral("Form_Load"),
                  QStringLiteral("sqlite3 shell, the file opened and the same %1 queries")
                      .arg(queries.size()),
                  script, kScreenTarget, [&]() -> Timed {
                      const Timed t = timed([&] {
                          window.Form_Load();
                          return true;
                      });
                      return platform::MessageBoxHook().shown().isEmpty() ? t : std::nullopt;
                  });
    printPlans(*b.db, queries);
    platform::FormRegistry::unloadAll();
    viewerModel().reset();
    return ok;
}

// The club with most matches.
struct BusiestClub {
    QString code, name;
    int matches = 0;
};

std::optional<BusiestClub> busiestClub(platform::SqlDatabase& db) {
    platform::SqlStatement most = db.run(QStringLiteral(
        "SELECT t.Club, c.ClubName, count(*) FROM MatchTeam t JOIN Clubs c ON c.Club = t.Club "
        "GROUP BY t.Club ORDER BY 3 DESC LIMIT 1"));
    if (!most.next()) {
        out << "no club with matches" << Qt::endl;
        return std::nullopt;
    }
    return BusiestClub{most.value(0).toString(), most.value(1).toString(), most.value(2).toInt()};
}

// The club with most matches read as its results view reads it (unfiltered, with one player,
// scoring none), each against the one joined query of the rows it needs.
bool benchClubResults(Bench& b) {
    const std::optional<BusiestClub> busiest = busiestClub(*b.db);
    if (!busiest) {
        return false;
    }
    const QString& code = busiest->code;
    const QString& name = busiest->name;
    const QString joined = ClubResultsJoinedQuery(code);
    const ClubFilters all = FirstFilterEntries();
    const ClubResults first = ReadClubResults(*b.db, name, all);
    ClubFilters withPlayer = all;
    withPlayer.play[0] = first.entries.play.value(1);
    ClubFilters scoringNone = all;
    scoringNone.goals = QStringLiteral("Scoring 0");
    const std::array<std::pair<const char*, ClubFilters>, 3> runs = {
        {{"unfiltered", all}, {"with one player", withPlayer}, {"scoring 0", scoringNone}}};
    for (const auto& [label, filters] : runs) {
        qsizetype rows = 0;
        out << QStringLiteral("club results of %1 (%2 matches), %3:")
                   .arg(name)
                   .arg(busiest->matches)
                   .arg(QString::fromLatin1(label))
            << Qt::endl;
        if (!b.compare(QStringLiteral("ReadClubResults"),
                       QStringLiteral("sqlite3 shell, the one joined query"), joined + u';',
                       kScreenTarget, [&] {
                           return timed([&] {
                               rows = ReadClubResults(*b.db, name, filters).rows.size();
                               return true;
                           });
                       })) {
            return false;
        }
        out << "  " << rows << " rows shown" << Qt::endl;
    }
    printPlans(*b.db, {joined});
    return true;
}

// One kind of screen shown through the window: `show(i)` shows screen i of `count`, each
// round all of them, against the shell running every screen's queries; the figures are per
// screen, and the slowest screen is the one whose median over the rounds is highest.
bool benchScreens(Bench& b, const QString& label, int count, const QStringList& queries,
                  const std::function<void(int)>& show) {
    out << QStringLiteral("%1: %2 screens a round, figures per screen:").arg(label).arg(count)
        << Qt::endl;
    std::vector<std::vector<qint64>> byScreen(static_cast<size_t>(count));
    const QString script = bench::scriptOf(queries);
    const bool ok = b.compare(
        QStringLiteral("through the window"),
        QStringLiteral("sqlite3 shell, the same %1 queries").arg(queries.size()), script,
        kScreenTarget,
        [&]() -> Timed {
            qint64 total = 0;
            for (int i = 0; i < count; ++i) {
                QElapsedTimer timer;
                timer.start();
                show(i);
                const qint64 ns = timer.nsecsElapsed();
                byScreen[static_cast<size_t>(i)].push_back(ns);
                total += ns;
            }
            return total;
        },
        count);
    if (!ok) {
        return false;
    }
    double slowest = 0;
    for (const std::vector<qint64>& times : byScreen) {
        slowest = std::max(slowest, bench::median(times));
    }
    out << QStringLiteral("  slowest screen (median of its rounds): %1; %2")
               .arg(bench::msText(slowest),
                    bench::verdict(slowest, kSlowestScreenMs, QStringLiteral(" ms")))
        << Qt::endl;
    if (!platform::MessageBoxHook().shown().isEmpty()) {
        out << "a screen reported: " << platform::MessageBoxHook().shown().first().text << Qt::endl;
        return false;
    }
    return true;
}

// The match details of 100 matches drawn at random (a fixed seed), the league table of 100
// weeks of league 1 spread over its seasons, and the summary window of 200 matches.
bool benchMatchScreens(Bench& b) {
    struct Match {
        std::int32_t code;
        QString home, away;
        QDate date;
    };
    QList<Match> all;
    platform::SqlStatement matches = b.db->run(QStringLiteral(
        "SELECT m.MatchCode, h.Club, a.Club, m.Date FROM MatchMain m JOIN MatchTeam h ON "
        "h.MatchCode = m.MatchCode AND h.Venue = 'H' JOIN MatchTeam a ON a.MatchCode = "
        "m.MatchCode AND a.Venue = 'A' ORDER BY m.MatchCode"));
    while (matches.next()) {
        all.append({matches.value(0).toInt(), matches.value(1).toString(),
                    matches.value(2).toString(),
                    QDate::fromString(matches.value(3).toString(), Qt::ISODate)});
    }
    if (all.isEmpty()) {
        out << "no matches" << Qt::endl;
        return false;
    }
    QRandomGenerator random(37);
    QList<Match> drawn;
    for (int i = 0; i < 100; ++i) {
        drawn.append(all[random.bounded(static_cast<int>(all.size()))]);
    }
    Main& window = Main::instance();
    window.show();
    QCoreApplication::processEvents();

    QStringList detailQueries;
    for (const Match& m : drawn) {
        detailQueries.append(MatchDetailsQueries(m.code, m.home, m.away, m.date));
    }
    if (!benchScreens(b, QStringLiteral("match details"), static_cast<int>(drawn.size()),
                      detailQueries, [&](int i) {
                          viewerModel().Selection.CurClubCode = drawn[i].home;
                          window.ShowGame(drawn[i].code);
                      })) {
        return false;
    }

    auto* league = window.findChild<QComboBox*>(QStringLiteral("cboLeague"));
    auto* week = window.findChild<QComboBox*>(QStringLiteral("cboWeek"));
    const int leagueNumber = 1;
    league->setEditText(StatsTables(StatsProgram::Tallyview).LeagueTableNames[leagueNumber]);
    QList<int> weeks;
    const int weekCount = week->count();
    for (int i = 0; i < std::min(100, weekCount); ++i) {
        weeks.append(
            static_cast<int>(static_cast<qint64>(i) * weekCount / std::min(100, weekCount)));
    }
    QStringList tableQueries;
    platform::SqlStatement weekMatches = b.db->prepare(
        QStringLiteral("SELECT MatchCode FROM MatchMain WHERE Date = ? AND GameType = ?"));
    for (const int i : weeks) {
        const QDate date = week->itemData(i).toDate();
        QList<std::int32_t> codes;
        weekMatches.exec({date, LeagueCompetition(leagueNumber)});
        while (weekMatches.next()) {
            codes.append(weekMatches.value(0).toInt());
        }
        tableQueries.append(LeagueWeekQueries(leagueNumber, date, codes));
    }
    if (!benchScreens(b, QStringLiteral("league tables of league 1"),
                      static_cast<int>(weeks.size()), tableQueries, [&](int i) {
                          week->setEditText(week->itemText(weeks[i]));
                          window.ShowLeagueTable();
                      })) {
        return false;
    }

    // The match screen's button, as the manager presses it.
    auto* summaryButton = window.findChild<QPushButton*>(QStringLiteral("btnSummary"));
    QList<std::int32_t> summaries;
    QStringList summaryQueries;
    for (int i = 0; i < 200; ++i) {
        summaries.append(all[random.bounded(static_cast<int>(all.size()))].code);
        summaryQueries.append(MatchSummaryQuery(summaries.back()));
    }
    if (!benchScreens(b, QStringLiteral("match summaries"), static_cast<int>(summaries.size()),
                      summaryQueries, [&](int i) {
                          viewerModel().Selection.CurMatchCode = summaries[i];
                          summaryButton->click();
                      })) {
        return false;
    }
    platform::FormRegistry::unloadAll();
    viewerModel().reset();
    return true;
}

// The player with most games, or with most games and skills weeks, and his count of games.
std::optional<std::pair<QString, int>> busiestPlayer(platform::SqlDatabase& db, bool withSkills) {
    platform::SqlStatement most = db.run(
        QStringLiteral("SELECT p.PlayerName, count(*) FROM MatchPlayer p JOIN MatchMain m ON "
                       "m.MatchCode = p.MatchCode %1 GROUP BY p.PlayerName ORDER BY 2 DESC LIMIT 1")
            .arg(withSkills
                     ? QStringLiteral("WHERE p.PlayerName IN (SELECT PlayerName FROM Skills)")
                     : QString()));
    if (!most.next()) {
        out << "no player with games" << Qt::endl;
        return std::nullopt;
    }
    return std::make_pair(most.value(0).toString(), most.value(1).toInt());
}

// The player with most games read as his records run reads them (every game shown), against
// the one joined query of the rows it needs.
bool benchPlayerRecords(Bench& b) {
    const auto player = busiestPlayer(*b.db, false);
    if (!player) {
        return false;
    }
    const QString name = player->first;
    const QString joined = PlayerRecordsJoinedQuery(name);
    out << QStringLiteral("player records of %1 (%2 games):").arg(name).arg(player->second)
        << Qt::endl;
    qsizetype rows = 0;
    const bool ok = b.compare(QStringLiteral("ReadPlayerRecords"),
                              QStringLiteral("sqlite3 shell, the one joined query of his games"),
                              joined + u';', kPlayerTarget, [&] {
                                  return timed([&] {
                                      const PlayerRecords r = ReadPlayerRecords(*b.db, name, {});
                                      rows = r.rows.size();
                                      return r.outcome == PlayerRecords::Outcome::Shown;
                                  });
                              });
    out << "  " << rows << " rows shown" << Qt::endl;
    printPlans(*b.db, {joined});
    return ok;
}

// The skills and trade rows the player's sections read, each in one joined query: his skills
// weeks with the coaching of the latest coaching date on or before each, and his trades with
// both clubs' names.
QStringList sectionQueries(const QString& name) {
    const QString player = quoted(name.trimmed());
    const QString truncated = quoted(name.trimmed().left(15));
    return {
        QStringLiteral("SELECT s.Date, s.PA, s.CO, s.TA, s.RU, s.SH, s.DR, s.DF, s.OF, s.FL, "
                       "s.ST, s.CR, (SELECT group_concat(c.Skill || ' ' || c.Type) FROM Coaching "
                       "c WHERE c.TruncatedName = %2 AND c.Date = (SELECT max(Date) FROM Coaching "
                       "WHERE TruncatedName = %2 AND Date <= s.Date)) FROM Skills s WHERE "
                       "s.PlayerName = %1 ORDER BY s.Date DESC, s.rowid")
            .arg(player, truncated),
        QStringLiteral("SELECT t.*, (SELECT ClubName FROM Clubs WHERE Club = t.FromClub LIMIT 1), "
                       "(SELECT ClubName FROM Clubs WHERE Club = t.ToClub LIMIT 1) FROM Trades t "
                       "WHERE t.TruncPlayer = %1 ORDER BY t.rowid")
            .arg(truncated),
    };
}

// The whole player run of the player with most games and skills weeks: his games with the
// moves between clubs, the result filters and the totals, then the skills history, the trade
// history and the filter boxes' entries, against the joined query of his games and the joined
// queries of his skills and trade rows.
bool benchPlayerSections(Bench& b) {
    const auto player = busiestPlayer(*b.db, true);
    if (!player) {
        return false;
    }
    const QString name = player->first;
    out << QStringLiteral("player run with its sections of %1 (%2 games):")
               .arg(name)
               .arg(player->second)
        << Qt::endl;
    const QStringList queries = QStringList{PlayerRecordsJoinedQuery(name)} + sectionQueries(name);
    QString what;
    const bool ok = b.compare(
        QStringLiteral("the run with its sections"),
        QStringLiteral("sqlite3 shell, the joined queries of his games, skills and trades"),
        bench::scriptOf(queries), kPlayerTarget, [&]() -> Timed {
            return timed([&] {
                ClubMoveTracker moves;
                TacticTotals tactics;
                PlayerTotals totals;
                const PlayerResultFilters filters;
                PlayerRunSteps steps;
                steps.clubMove = [&](const PlayerGame& g) { moves.see(g); };
                steps.passesResultFilters = [&](const PlayerGame& g) {
                    return PassesResultFilters(filters, g);
                };
                steps.tacticTotals = [&](const PlayerGame& g) { tactics.add(g); };
                steps.playerTotals = [&](const PlayerGame& g) { totals.add(g); };
                const PlayerRecords records = ReadPlayerRecords(*b.db, name, {}, steps);
                const QList<QStringList> tacticRows = tactics.rows();
                const QList<QStringList> totalRows = totals.rows(records.isKeeper, 0, 0);
                const SkillsHistory skills = ReadSkillsHistory(*b.db, name);
                const TradeHistory history = ReadTradeHistory(*b.db, name, moves.moves());
                const PlayerFilterEntries entries = PlayerFilterEntriesOf(records.lists);
                if (!skills.ok || !history.ok || tacticRows.isEmpty() || totalRows.isEmpty() ||
                    entries.venue.isEmpty()) {
                    out << "the player's sections failed: " << skills.error << history.error
                        << Qt::endl;
                    return false;
                }
                what = QStringLiteral("%1 rows, %2 tactic rows, %3 skills rows, %4 trade rows")
                           .arg(records.rows.size())
                           .arg(tacticRows.size())
                           .arg(skills.rows.size() - 1)
                           .arg(history.rows.size());
                return true;
            });
        });
    out << "  " << what << Qt::endl;
    if (ok) {
        printPlans(*b.db, sectionQueries(name));
    }
    return ok;
}

// The texts a club pack compresses, as their bytes, read beforehand so that only zlib is timed.
QList<QByteArray> packPlainTexts(platform::SqlDatabase& db, const QList<PackQuery>& queries) {
    QList<QByteArray> texts;
    for (const PackQuery& query : queries) {
        const bool summaries = query.table == QStringLiteral("Summary");
        QList<pack::Column> columns;
        if (!summaries) {
            columns = pack::tableColumns(db, query.table).value_or(QList<pack::Column>());
        }
        platform::SqlStatement rows = db.run(query.sql, query.values);
        while (rows.next()) {
            if (summaries) {
                texts.append(platform::gameCodePage().encode(rows.value(1).toString()));
                continue;
            }
            for (int c = 0; c < columns.size(); ++c) {
                texts.append(platform::gameCodePage().encode(
                    pack::valueText(rows.value(c), columns[c].kind)));
            }
        }
    }
    return texts;
}

qint64 zlibNs(const QList<QByteArray>& texts) {
    QByteArray packed;
    QElapsedTimer timer;
    timer.start();
    for (const QByteArray& plain : texts) {
        packed.resize(static_cast<qsizetype>(compressBound(static_cast<uLong>(plain.size()))));
        uLongf size = static_cast<uLongf>(packed.size());
        compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                 reinterpret_cast<const Bytef*>(plain.constData()),
                 static_cast<uLong>(plain.size()));
    }
    return timer.nsecsElapsed();
}

// The club pack of the club with most matches (every club, manager and trade included) against
// zlib compressing the same values and the shell running the same queries.
bool benchClubPack(Bench& b) {
    const std::optional<BusiestClub> busiest = busiestClub(*b.db);
    if (!busiest) {
        return false;
    }
    const QString& code = busiest->code;
    const QString& name = busiest->name;
    const QList<PackQuery> queries = ClubPackQueries(code);
    QStringList shellQueries;
    for (const PackQuery& query : queries) {
        QString sql = query.sql;
        sql.replace(u'?', quoted(code));
        shellQueries.append(sql);
    }
    const QList<QByteArray> texts = packPlainTexts(*b.db, queries);
    QTemporaryDir folder;
    qint64 size = 0;
    std::vector<qint64> packs;
    std::vector<qint64> floors;
    const bool ok = bench::interleave(
        kPackRounds, packs, floors,
        [&]() -> Timed {
            PackExportResult result;
            const Timed t = timed([&] {
                result = WriteClubPack(*b.db, name, folder.path());
                return result.outcome == PackExportResult::Outcome::Written;
            });
            if (!t) {
                out << "the club pack failed: " << result.error << Qt::endl;
            }
            size = QFileInfo(result.path).size();
            return t;
        },
        [&]() -> Timed {
            const Timed shell = b.shellTime(bench::scriptOf(shellQueries));
            return shell ? Timed(*shell + zlibNs(texts)) : std::nullopt;
        });
    if (!ok) {
        return false;
    }
    out << QStringLiteral("club pack of %1: %2 values, %3 bytes (%4 rounds):")
               .arg(name)
               .arg(texts.size())
               .arg(size)
               .arg(kPackRounds)
        << Qt::endl;
    bench::printTimes(out, QStringLiteral("WriteClubPack"), packs);
    bench::printTimes(out,
                      QStringLiteral("floor: zlib on the same values + the shell's %1 queries")
                          .arg(queries.size()),
                      floors);
    bench::printRatio(out, QStringLiteral("ratio to the floor"), packs, floors, kPackTarget);
    printPlans(*b.db, shellQueries);
    return true;
}

// The compressed values of a pack (table values and summaries), each from its length on, read
// beforehand so that only zlib is timed.
QList<QByteArray> packCompressedValues(const QByteArray& bytes) {
    const pack::Reader reader(bytes);
    QList<QByteArray> values;
    for (const pack::Reader::Block& block : reader.blocks()) {
        for (qint64 i = 0; i < block.valueCount; ++i) {
            values.append(reader.tableRecord(block.firstValueRecord() + i));
        }
    }
    for (qint64 i = 0; i < reader.summaryCount(); ++i) {
        values.append(reader.summaryRecord(reader.firstSummary() + i).mid(pack::kMatchCodeDigits));
    }
    return values;
}

// zlib's uncompress() of each value into a buffer of its declared length.
qint64 inflateNs(const QList<QByteArray>& values) {
    QByteArray plain;
    QElapsedTimer timer;
    timer.start();
    for (const QByteArray& value : values) {
        const qsizetype colon = value.indexOf(':');
        plain.resize(value.left(colon).toLongLong() + 1);
        uLongf size = static_cast<uLongf>(plain.size());
        uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                   reinterpret_cast<const Bytef*>(value.constData() + colon + 1),
                   static_cast<uLong>(value.size() - colon - 1));
    }
    return timer.nsecsElapsed();
}

// The rows of `database` as one INSERT per table of literal values, in one transaction.
QString insertScript(platform::SqlDatabase& db) {
    QString script = QStringLiteral("BEGIN;\n");
    for (const QString& table : pack::tableNames() + QStringList{QStringLiteral("Summary")}) {
        QStringList columns;
        for (const pack::Column& column :
             pack::tableColumns(db, table).value_or(QList<pack::Column>())) {
            columns.append(QStringLiteral("quote(%1)").arg(column.name));
        }
        platform::SqlStatement rows =
            db.run(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                       .arg(columns.join(QStringLiteral(" || ',' || ")), table));
        QStringList values;
        while (rows.next()) {
            values.append(u'(' + rows.value(0).toString() + u')');
        }
        if (!values.isEmpty()) {
            script += QStringLiteral("INSERT INTO %1 VALUES %2;\n")
                          .arg(table, values.join(QStringLiteral(",\n")));
        }
    }
    return script + QStringLiteral("COMMIT;\n");
}

// The club pack of the club with most matches imported into an empty database, then again into
// the filled one (every row refused or skipped), against the floor of the same run: zlib
// inflating the same values plus the shell loading the same rows into an empty database in one
// transaction, timed in a shell already open on it.
bool benchPackImport(Bench& b) {
    QTemporaryDir folder;
    QString packPath;
    {
        const std::optional<BusiestClub> busiest = busiestClub(*b.db);
        if (!busiest) {
            return false;
        }
        const PackExportResult result = WriteClubPack(*b.db, busiest->name, folder.path());
        if (result.outcome != PackExportResult::Outcome::Written) {
            out << "the club pack failed: " << result.error << Qt::endl;
            return false;
        }
        packPath = result.path;
    }
    QFile packFile(packPath);
    if (!packFile.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QList<QByteArray> values = packCompressedValues(packFile.readAll());
    const QString empty = folder.filePath(QStringLiteral("empty.mdb"));
    QString error;
    if (!demo::makeStatsDatabase(empty, demo::ExistingDatabase::Keep, &error)) {
        out << "no empty database: " << error << Qt::endl;
        return false;
    }
    // The rows an import stores, as the shell's script.
    QString script;
    {
        const QString target = folder.filePath(QStringLiteral("script.mdb"));
        const auto db =
            QFile::copy(empty, target) ? platform::SqlDatabase::openExisting(target) : nullptr;
        if (!db || ImportPack(*db, packPath).outcome != PackImportResult::Outcome::Imported) {
            out << "the import failed" << Qt::endl;
            return false;
        }
        script = insertScript(*db);
    }

    std::vector<qint64> intoEmpty;
    std::vector<qint64> again;
    std::vector<qint64> floors;
    PackImportResult last;
    int imports = 0;
    int loads = 0;
    const bool ok = bench::interleave(
        kPackRounds, intoEmpty, floors,
        [&]() -> Timed {
            const QString target = folder.filePath(QStringLiteral("run%1.mdb").arg(imports++));
            if (!QFile::copy(empty, target)) {
                return std::nullopt;
            }
            const auto db = platform::SqlDatabase::openExisting(target);
            PackImportResult first;
            const Timed t = timed([&] {
                first = ImportPack(*db, packPath);
                return first.outcome == PackImportResult::Outcome::Imported;
            });
            const Timed second = timed([&] {
                last = ImportPack(*db, packPath);
                return last.outcome == PackImportResult::Outcome::Imported;
            });
            if (!t || !second) {
                out << "the import failed: " << first.error << last.error << Qt::endl;
                return std::nullopt;
            }
            again.push_back(*second);
            return t;
        },
        [&]() -> Timed {
            const QString target = folder.filePath(QStringLiteral("shell%1.mdb").arg(loads++));
            if (!QFile::copy(empty, target)) {
                return std::nullopt;
            }
            QString problem;
            const auto shell = bench::SqliteShell::start(target, true, &problem);
            const Timed t = shell ? shell->time(script, &problem) : std::nullopt;
            if (!t) {
                out << "the sqlite3 shell failed to load the rows: " << problem << Qt::endl;
                return std::nullopt;
            }
            return *t + inflateNs(values);
        });
    if (!ok) {
        return false;
    }
    out << QStringLiteral(
               "pack import of the busiest club's pack (%1 values, %2 bytes; %3 rounds; again: %4 "
               "matches refused, %5 rows skipped):")
               .arg(values.size())
               .arg(QFileInfo(packPath).size())
               .arg(kPackRounds)
               .arg(last.refusedMatches)
               .arg(last.skippedRows)
        << Qt::endl;
    bench::printTimes(out, QStringLiteral("into an empty database"), intoEmpty);
    bench::printTimes(out, QStringLiteral("again into the filled one"), again);
    bench::printTimes(out,
                      QStringLiteral("floor: zlib inflating the same values + the shell loading "
                                     "the same rows in one transaction"),
                      floors);
    bench::printRatio(out, QStringLiteral("into an empty database, ratio to the floor"), intoEmpty,
                      floors, kPackTarget);
    bench::printRatio(out, QStringLiteral("again, ratio to the floor"), again, floors, kPackTarget);
    return true;
}

// The offscreen platform says so every time the summary window is raised.
void quietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("does not support raise()"))) {
        return;
    }
    qt_message_output(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(quietRaise);
    QApplication app(argc, argv);
    const QString argument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int seasons = std::max(1, argument.isEmpty() ? 10 : argument.toInt());
    platform::MessageBoxHook().enable();  // nothing may wait for a click

    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    Bench b;
    b.database = dir.filePath(QStringLiteral("main.mdb"));
    b.rounds = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 10;
    QString error;
    if (QFileInfo(argument).isFile()) {
        if (!QFile::copy(argument, b.database)) {
            out << "cannot copy " << argument << Qt::endl;
            return 1;
        }
        out << "statistics database: a copy of " << argument << Qt::endl;
    } else {
        demo::StatsHistoryCounts counts;
        QElapsedTimer made;
        made.start();
        if (!demo::makeStatsHistoryDatabase(b.database, demo::largeStatsHistory(seasons), &error,
                                            &counts)) {
            out << "cannot make the database: " << error << Qt::endl;
            return 1;
        }
        out << QStringLiteral(
                   "statistics database of %1 seasons made in %2 s: %3 clubs, %4 players, %5 "
                   "matches, %6 match player rows, %7 goals, %8 table rows")
                   .arg(seasons)
                   .arg(made.nsecsElapsed() / 1e9, 0, 'f', 1)
                   .arg(counts.clubs)
                   .arg(counts.players)
                   .arg(counts.matches)
                   .arg(counts.matchPlayers)
                   .arg(counts.goals)
                   .arg(counts.tableRows)
            << Qt::endl;
    }
    out << QStringLiteral("%1 rounds each, our side and the shell's in turn").arg(b.rounds)
        << Qt::endl;
    b.db = platform::SqlDatabase::openExisting(b.database, &error);
    b.shell = bench::SqliteShell::start(b.database, false, &error);
    if (!b.db || !b.shell) {
        out << error << Qt::endl;
        return 1;
    }
    InitStatsTables(StatsProgram::Tallyview);
    const bool measured = benchLoadStep(b) && benchClubResults(b) && benchMatchScreens(b) &&
                          benchPlayerRecords(b) && benchPlayerSections(b) && benchClubPack(b) &&
                          benchPackImport(b);
    return measured ? 0 : 1;
}
