// bench_viewer [SEASONS | DATABASE]: makes a statistics database of SEASONS (10) seasons of nine
// leagues of twenty clubs with their cups and friendlies (or takes a copy of DATABASE), then times
// the viewer's load step on it offscreen beside the same queries in the sqlite3 shell on the same
// file (its .timer), prints both times and their ratio (the target is at most 2), and each
// query's plan, a full scan of a stored table flagged. The club with most matches and the player
// with most games are read the same way, each beside one joined query of the rows it needs, and
// the whole player run with its totals, skills and trade sections beside that same query. Then
// the club pack of the club with most matches beside its floor: zlib's compress() of the same
// values plus the shell's time for the same queries (the target is at most 3). Then the match
// details, league tables and match summaries screen by screen, each beside the shell. Last, that
// club pack imported into an empty database and again into the filled one, beside zlib inflating
// the same values plus the shell loading the same rows in one transaction (target at most 3).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <zlib.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "bench/ShellTimer.h"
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
#include "viewer/clubs/ViewerModel.h"
#include "viewer/clubs/forms/Main.h"
#include "viewer/packs/PackExport.h"
#include "viewer/packs/PackFile.h"
#include "viewer/packs/PackImport.h"
#include "viewer/players/PlayerFilters.h"
#include "viewer/players/PlayerRecords.h"
#include "viewer/players/PlayerTotals.h"
#include "viewer/players/SkillsHistory.h"
#include "viewer/players/TradeHistory.h"

namespace {

QTextStream out(stdout);

double ms(qint64 ns) {
    return static_cast<double>(ns) / 1e6;
}

int entries(const QWidget& window, const char* combo) {
    const auto* box = window.findChild<QComboBox*>(QString::fromLatin1(combo));
    return box ? box->count() : -1;
}

void printPlans(const QString& database, const QStringList& queries) {
    const auto db = platform::SqlDatabase::openExisting(database);
    if (!db) {
        return;
    }
    QStringList tables;
    platform::SqlStatement names =
        db->run(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (names.next()) {
        tables.append(names.value(0).toString());
    }
    out << "query plans:" << Qt::endl;
    for (const QString& sql : queries) {
        out << "  " << sql << Qt::endl;
        platform::SqlStatement plan = db->run(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        while (plan.next()) {
            const QString detail = plan.value(3).toString();
            // A scan of a query's own intermediate rows (a materialised subquery) is no scan
            // of the file.
            const bool fullScan = detail.startsWith(QStringLiteral("SCAN ")) &&
                                  !detail.contains(u"INDEX") &&
                                  tables.contains(detail.section(u' ', 1, 1));
            out << "      " << detail << (fullScan ? "   <-- FULL TABLE SCAN" : "") << Qt::endl;
        }
    }
}

// The club with most matches read as its results view reads it (unfiltered, with one player,
// scoring none), each beside the one joined query of the rows it needs in the sqlite3 shell.
bool benchClubResults(const QString& database) {
    const auto db = platform::SqlDatabase::openExisting(database);
    if (!db) {
        return false;
    }
    InitStatsTables(StatsProgram::Tallyview);
    platform::SqlStatement most = db->run(QStringLiteral(
        "SELECT t.Club, c.ClubName, count(*) FROM MatchTeam t JOIN Clubs c ON c.Club = t.Club "
        "GROUP BY t.Club ORDER BY 3 DESC LIMIT 1"));
    if (!most.next()) {
        out << "no club with matches" << Qt::endl;
        return false;
    }
    const QString code = most.value(0).toString();
    const QString name = most.value(1).toString();
    out << QStringLiteral("club results of %1 (%2 matches):").arg(name).arg(most.value(2).toInt())
        << Qt::endl;
    QString problem;
    const std::optional<double> shell =
        shellSeconds(database, {ClubResultsJoinedQuery(code)}, &problem);
    if (!shell) {
        out << problem << Qt::endl;
        return false;
    }
    const ClubFilters all = FirstFilterEntries();
    const ClubResults first = ReadClubResults(*db, name, all);
    ClubFilters withPlayer = all;
    withPlayer.play[0] = first.entries.play.value(1);
    ClubFilters scoringNone = all;
    scoringNone.goals = QStringLiteral("Scoring 0");
    const std::array<std::pair<const char*, ClubFilters>, 3> runs = {
        {{"unfiltered", all}, {"with one player", withPlayer}, {"scoring 0", scoringNone}}};
    for (const auto& [label, filters] : runs) {
        QElapsedTimer timer;
        timer.start();
        const ClubResults results = ReadClubResults(*db, name, filters);
        const double took = ms(timer.nsecsElapsed());
        out << QStringLiteral(
                   "  %1: %2 rows in %3 ms; shell's joined query %4 ms: %5 x (target "
                   "at most 2)")
                   .arg(QString::fromLatin1(label))
                   .arg(results.rows.size())
                   .arg(took, 0, 'f', 1)
                   .arg(*shell * 1000, 0, 'f', 1)
                   .arg(*shell > 0 ? took / (*shell * 1000) : 0.0, 0, 'f', 2)
            << Qt::endl;
    }
    printPlans(database, {ClubResultsJoinedQuery(code)});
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

// Runs `read` three times and prints the best time beside the shell's time for the one joined
// query of the player's games, with what `read` says it read. The first run also warms the
// file's pages, as the shell's does. False when a run or the shell failed.
bool timePlayerRun(const QString& database, const QString& name,
                   const std::function<std::optional<QString>()>& read) {
    QString problem;
    const std::optional<double> shell =
        shellSeconds(database, {PlayerRecordsJoinedQuery(name)}, &problem);
    if (!shell) {
        out << problem << Qt::endl;
        return false;
    }
    double best = 0;
    QString what;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        const std::optional<QString> result = read();
        const double took = ms(timer.nsecsElapsed());
        if (!result) {
            return false;
        }
        what = *result;
        best = run == 0 ? took : std::min(best, took);
    }
    out << QStringLiteral("  %1 in %2 ms; shell's joined query %3 ms: %4 x (target at most 2)")
               .arg(what)
               .arg(best, 0, 'f', 1)
               .arg(*shell * 1000, 0, 'f', 1)
               .arg(*shell > 0 ? best / (*shell * 1000) : 0.0, 0, 'f', 2)
        << Qt::endl;
    return true;
}

// The player with most games read as his records run reads them (every game shown), beside the
// one joined query of the rows it needs in the sqlite3 shell.
bool benchPlayerRecords(const QString& database) {
    const auto db = platform::SqlDatabase::openExisting(database);
    const auto player = db ? busiestPlayer(*db, false) : std::nullopt;
    if (!player) {
        return false;
    }
    const QString name = player->first;
    out << QStringLiteral("player records of %1 (%2 games):").arg(name).arg(player->second)
        << Qt::endl;
    const bool timed = timePlayerRun(database, name, [&]() -> std::optional<QString> {
        const PlayerRecords records = ReadPlayerRecords(*db, name, {});
        return QStringLiteral("%1 rows").arg(records.rows.size());
    });
    printPlans(database, {PlayerRecordsJoinedQuery(name)});
    return timed;
}

// The whole player run of the player with most games and skills weeks: his games with the
// moves between clubs, the result filters and the totals, then the skills history, the trade
// history and the filter boxes' entries, beside the same joined query in the shell.
bool benchPlayerSections(const QString& database) {
    const auto db = platform::SqlDatabase::openExisting(database);
    const auto player = db ? busiestPlayer(*db, true) : std::nullopt;
    if (!player) {
        return false;
    }
    const QString name = player->first;
    out << QStringLiteral("player run with its sections of %1 (%2 games):")
               .arg(name)
               .arg(player->second)
        << Qt::endl;
    return timePlayerRun(database, name, [&]() -> std::optional<QString> {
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
        const PlayerRecords records = ReadPlayerRecords(*db, name, {}, steps);
        const QList<QStringList> tacticRows = tactics.rows();
        const QList<QStringList> totalRows = totals.rows(records.isKeeper, 0, 0);
        const SkillsHistory skills = ReadSkillsHistory(*db, name);
        const TradeHistory history = ReadTradeHistory(*db, name, moves.moves());
        const PlayerFilterEntries entries = PlayerFilterEntriesOf(records.lists);
        if (!skills.ok || !history.ok || tacticRows.isEmpty() || totalRows.isEmpty() ||
            entries.venue.isEmpty()) {
            out << "the player's sections failed: " << skills.error << history.error << Qt::endl;
            return std::nullopt;
        }
        return QStringLiteral("%1 rows, %2 tactic rows, %3 skills rows, %4 trade rows")
            .arg(records.rows.size())
            .arg(tacticRows.size())
            .arg(skills.rows.size() - 1)
            .arg(history.rows.size());
    });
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

double zlibSeconds(const QList<QByteArray>& texts) {
    QByteArray out;
    QElapsedTimer timer;
    timer.start();
    for (const QByteArray& plain : texts) {
        out.resize(static_cast<qsizetype>(compressBound(static_cast<uLong>(plain.size()))));
        uLongf size = static_cast<uLongf>(out.size());
        compress(reinterpret_cast<Bytef*>(out.data()), &size,
                 reinterpret_cast<const Bytef*>(plain.constData()),
                 static_cast<uLong>(plain.size()));
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// The code and name of the club with most matches.
std::optional<std::pair<QString, QString>> busiestClub(platform::SqlDatabase& db) {
    platform::SqlStatement most = db.run(QStringLiteral(
        "SELECT t.Club, c.ClubName, count(*) FROM MatchTeam t JOIN Clubs c ON c.Club = t.Club "
        "GROUP BY t.Club ORDER BY 3 DESC LIMIT 1"));
    if (!most.next()) {
        return std::nullopt;
    }
    return std::pair(most.value(0).toString(), most.value(1).toString());
}

// The club pack of the club with most matches (every club, manager and trade included) against
// zlib compressing the same values and the shell running the same queries.
bool benchClubPack(const QString& database) {
    const auto db = platform::SqlDatabase::openExisting(database);
    if (!db) {
        return false;
    }
    const std::optional<std::pair<QString, QString>> busiest = busiestClub(*db);
    if (!busiest) {
        return false;
    }
    const auto& [code, name] = *busiest;
    const QList<PackQuery> queries = ClubPackQueries(code);
    QStringList shellQueries;
    for (const PackQuery& query : queries) {
        QString sql = query.sql;
        sql.replace(u'?', QStringLiteral("'%1'").arg(code));
        shellQueries.append(sql);
    }
    QString problem;
    const std::optional<double> shell = shellSeconds(database, shellQueries, &problem);
    if (!shell) {
        out << problem << Qt::endl;
        return false;
    }
    const QList<QByteArray> texts = packPlainTexts(*db, queries);
    QTemporaryDir folder;
    QList<double> packs;
    QList<double> floors;
    qint64 size = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        const PackExportResult result = WriteClubPack(*db, name, folder.path());
        packs.append(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (result.outcome != PackExportResult::Outcome::Written) {
            out << "the club pack failed: " << result.error << Qt::endl;
            return false;
        }
        size = QFileInfo(result.path).size();
        floors.append((zlibSeconds(texts) + *shell) * 1000);
    }
    std::sort(packs.begin(), packs.end());
    std::sort(floors.begin(), floors.end());
    out << QStringLiteral(
               "club pack of %1: %2 values, %3 bytes; minimum %4 ms, median %5 ms; floor (zlib "
               "on the same values + the shell's %6 queries %7 ms) minimum %8 ms, median %9 ms: "
               "%10 x (target at most 3)")
               .arg(name)
               .arg(texts.size())
               .arg(size)
               .arg(packs.first(), 0, 'f', 1)
               .arg(packs[2], 0, 'f', 1)
               .arg(queries.size())
               .arg(*shell * 1000, 0, 'f', 1)
               .arg(floors.first(), 0, 'f', 1)
               .arg(floors[2], 0, 'f', 1)
               .arg(packs[2] / floors[2], 0, 'f', 2)
        << Qt::endl;
    printPlans(database, shellQueries);
    return true;
}

// One screen kind timed through the window beside its queries in the shell: the mean per
// screen of each, their ratio and the slowest screen (the target is under 50 ms a screen).
void printScreens(const char* label, const QList<qint64>& screenNs, const QStringList& queries,
                  const QString& database) {
    QString problem;
    const std::optional<double> shell = shellSeconds(database, queries, &problem);
    if (!shell) {
        out << problem << Qt::endl;
        return;
    }
    qint64 total = 0;
    qint64 slowest = 0;
    for (const qint64 ns : screenNs) {
        total += ns;
        slowest = std::max(slowest, ns);
    }
    const double n = std::max<double>(1, static_cast<double>(screenNs.size()));
    const double mean = ms(total) / n;
    const double shellMean = *shell * 1000 / n;
    out << QStringLiteral(
               "%1: %2 screens, %3 ms a screen (slowest %4 ms; target under 50); shell's %5 "
               "queries %6 ms a screen: %7 x")
               .arg(QString::fromLatin1(label))
               .arg(screenNs.size())
               .arg(mean, 0, 'f', 2)
               .arg(ms(slowest), 0, 'f', 2)
               .arg(queries.size())
               .arg(shellMean, 0, 'f', 2)
               .arg(shellMean > 0 ? mean / shellMean : 0.0, 0, 'f', 2)
        << Qt::endl;
}

// The match details of 200 matches drawn at random (a fixed seed), the league table of every
// week of league 1, and the summary window for 1,000 matches, through the window.
bool benchMatchScreens(const QString& database) {
    const auto db = platform::SqlDatabase::openExisting(database);
    if (!db) {
        return false;
    }
    struct Match {
        std::int32_t code;
        QString home, away;
        QDate date;
    };
    QList<Match> all;
    platform::SqlStatement matches = db->run(QStringLiteral(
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
    for (int i = 0; i < 200; ++i) {
        drawn.append(all[random.bounded(static_cast<int>(all.size()))]);
    }

    Main& window = Main::instance();
    window.show();
    QCoreApplication::processEvents();
    QElapsedTimer timer;

    QList<qint64> details;
    QStringList detailQueries;
    for (const Match& m : drawn) {
        viewerModel().Selection.CurClubCode = m.home;
        timer.start();
        window.ShowGame(m.code);
        details.append(timer.nsecsElapsed());
        detailQueries.append(MatchDetailsQueries(m.code, m.home, m.away, m.date));
    }
    printScreens("match details", details, detailQueries, database);

    auto* league = window.findChild<QComboBox*>(QStringLiteral("cboLeague"));
    auto* week = window.findChild<QComboBox*>(QStringLiteral("cboWeek"));
    const int leagueNumber = 1;
    league->setEditText(StatsTables(StatsProgram::Tallyview).LeagueTableNames[leagueNumber]);
    QList<qint64> tables;
    QStringList tableQueries;
    platform::SqlStatement weekMatches = db->prepare(
        QStringLiteral("SELECT MatchCode FROM MatchMain WHERE Date = ? AND GameType = ?"));
    for (int i = 0; i < week->count(); ++i) {
        const QDate date = week->itemData(i).toDate();
        week->setEditText(week->itemText(i));
        timer.start();
        window.ShowLeagueTable();
        tables.append(timer.nsecsElapsed());
        QList<std::int32_t> codes;
        weekMatches.exec({date, LeagueCompetition(leagueNumber)});
        while (weekMatches.next()) {
            codes.append(weekMatches.value(0).toInt());
        }
        tableQueries.append(LeagueWeekQueries(leagueNumber, date, codes));
    }
    printScreens("league tables, every week of league 1", tables, tableQueries, database);

    QList<qint64> summaries;
    QStringList summaryQueries;
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t code = all[random.bounded(static_cast<int>(all.size()))].code;
        viewerModel().Selection.CurMatchCode = code;
        timer.start();
        window.btnSummary_Click();
        summaries.append(timer.nsecsElapsed());
        summaryQueries.append(MatchSummaryQuery(code));
    }
    printScreens("match summaries", summaries, summaryQueries, database);
    if (!platform::MessageBoxHook().shown().isEmpty()) {
        out << "a screen reported: " << platform::MessageBoxHook().shown().first().text << Qt::endl;
        return false;
    }
    platform::FormRegistry::unloadAll();
    viewerModel().reset();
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
double inflateSeconds(const QList<QByteArray>& values) {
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
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// The rows of `database` as one INSERT per table of literal values, in one transaction.
QString insertScript(platform::SqlDatabase& db) {
    QString script = QStringLiteral("BEGIN;\n");
    for (const QString& table : pack::tableNames() + QStringList{QStringLiteral("Summary")}) {
        QStringList quoted;
        for (const pack::Column& column :
             pack::tableColumns(db, table).value_or(QList<pack::Column>())) {
            quoted.append(QStringLiteral("quote(%1)").arg(column.name));
        }
        platform::SqlStatement rows =
            db.run(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                       .arg(quoted.join(QStringLiteral(" || ',' || ")), table));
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

// The sqlite3 shell's own time (.timer) for `script` run on `database`.
std::optional<double> shellLoadSeconds(const QString& database, const QString& script) {
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("sqlite3")), {database});
    process.write((QStringLiteral(".timer on\n") + script).toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitCode() != 0 ||
        !process.readAllStandardError().isEmpty()) {
        return std::nullopt;
    }
    static const QRegularExpression runTime(QStringLiteral("Run Time: real ([0-9.]+)"));
    double seconds = 0;
    auto it = runTime.globalMatch(QString::fromUtf8(process.readAllStandardOutput()));
    while (it.hasNext()) {
        seconds += it.next().captured(1).toDouble();
    }
    return seconds;
}

// The club pack of the club with most matches imported into an empty database, then again into
// the filled one (every row refused or skipped), beside the floor of the same run: zlib
// inflating the same values plus the shell loading the same rows into an empty database in one
// transaction.
bool benchPackImport(const QString& database) {
    QTemporaryDir folder;
    QString packPath;
    {
        const auto db = platform::SqlDatabase::openExisting(database);
        const std::optional<std::pair<QString, QString>> busiest =
            db ? busiestClub(*db) : std::nullopt;
        if (!busiest) {
            return false;
        }
        const PackExportResult result = WriteClubPack(*db, busiest->second, folder.path());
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

    QList<double> intoEmpty;
    QList<double> again;
    QList<double> floors;
    QString script;
    PackImportResult last;
    for (int run = 0; run < 5; ++run) {
        const QString target = folder.filePath(QStringLiteral("run%1.mdb").arg(run));
        const QString shellTarget = folder.filePath(QStringLiteral("shell%1.mdb").arg(run));
        QFile::copy(empty, target);
        QFile::copy(empty, shellTarget);
        const auto db = platform::SqlDatabase::openExisting(target);
        QElapsedTimer timer;
        timer.start();
        const PackImportResult first = ImportPack(*db, packPath);
        intoEmpty.append(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        last = ImportPack(*db, packPath);
        again.append(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (first.outcome != PackImportResult::Outcome::Imported ||
            last.outcome != PackImportResult::Outcome::Imported) {
            out << "the import failed: " << first.error << last.error << Qt::endl;
            return false;
        }
        if (script.isEmpty()) {
            script = insertScript(*db);
        }
        const std::optional<double> shell = shellLoadSeconds(shellTarget, script);
        if (!shell) {
            out << "the sqlite3 shell failed to load the rows" << Qt::endl;
            return false;
        }
        floors.append((inflateSeconds(values) + *shell) * 1000);
    }
    std::sort(intoEmpty.begin(), intoEmpty.end());
    std::sort(again.begin(), again.end());
    std::sort(floors.begin(), floors.end());
    out << QStringLiteral(
               "pack import of the busiest club's pack (%1 values, %2 bytes): into an empty "
               "database minimum %3 ms, median %4 ms; again into the filled one minimum %5 ms, "
               "median %6 ms (%7 matches refused, %8 rows skipped); floor (zlib inflating the "
               "same values + the sqlite3 shell loading the same rows in one transaction) "
               "minimum %9 ms, median %10 ms")
               .arg(values.size())
               .arg(QFileInfo(packPath).size())
               .arg(intoEmpty.first(), 0, 'f', 1)
               .arg(intoEmpty[2], 0, 'f', 1)
               .arg(again.first(), 0, 'f', 1)
               .arg(again[2], 0, 'f', 1)
               .arg(last.refusedMatches)
               .arg(last.skippedRows)
               .arg(floors.first(), 0, 'f', 1)
               .arg(floors[2], 0, 'f', 1)
        << Qt::endl;
    out << QStringLiteral(
               "pack import against its floor: into an empty database %1 x, again %2 x (target "
               "at most 3)")
               .arg(intoEmpty[2] / floors[2], 0, 'f', 2)
               .arg(again[2] / floors[2], 0, 'f', 2)
        << Qt::endl;
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QString argument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int seasons = std::max(1, argument.isEmpty() ? 10 : argument.toInt());
    platform::MessageBoxHook().enable();  // nothing may wait for a click

    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    const QString database = dir.filePath(QStringLiteral("main.mdb"));
    QString error;
    if (QFileInfo(argument).isFile()) {
        if (!QFile::copy(argument, database)) {
            out << "cannot copy " << argument << Qt::endl;
            return 1;
        }
        out << "statistics database: a copy of " << argument << Qt::endl;
    } else {
        demo::StatsHistoryCounts counts;
        QElapsedTimer made;
        made.start();
        if (!demo::makeStatsHistoryDatabase(database, demo::largeStatsHistory(seasons), &error,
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

    // The first start makes the window and runs the load step; the load step proper is timed
    // when it runs again, as after a pack import: the connection is opened afresh, the splash
    // window made anew and every list read again.
    QElapsedTimer timer;
    timer.start();
    Main& window = Main::instance();
    const qint64 startNs = timer.nsecsElapsed();
    window.show();
    QCoreApplication::processEvents();
    timer.restart();
    window.Form_Load();
    const qint64 loadNs = timer.nsecsElapsed();
    if (!platform::MessageBoxHook().shown().isEmpty()) {
        out << "the load step reported: " << platform::MessageBoxHook().shown().first().text
            << Qt::endl;
        return 1;
    }
    out << QStringLiteral("viewer start (window made and loaded): %1 ms")
               .arg(ms(startNs), 0, 'f', 1)
        << Qt::endl;
    out << QStringLiteral(
               "viewer load step: %1 ms (clubs listed %2, players %3, leagues %4, "
               "weeks %5)")
               .arg(ms(loadNs), 0, 'f', 1)
               .arg(entries(window, "Combo1"))
               .arg(entries(window, "Combo2"))
               .arg(entries(window, "cboLeague"))
               .arg(entries(window, "cboWeek"))
        << Qt::endl;
    platform::FormRegistry::unloadAll();
    viewerModel().reset();

    const QStringList queries = ViewerLoadQueries();
    const std::optional<double> shell = shellSeconds(database, queries, &error);
    if (!shell) {
        out << error << Qt::endl;
        return 1;
    }
    out << QStringLiteral("sqlite3 shell, the same %1 queries: %2 ms")
               .arg(queries.size())
               .arg(*shell * 1000, 0, 'f', 1)
        << Qt::endl;
    out << QStringLiteral("load step against the shell: %1 x (target at most 2)")
               .arg(*shell > 0 ? ms(loadNs) / (*shell * 1000) : 0.0, 0, 'f', 2)
        << Qt::endl;
    out << QStringLiteral("first start against the shell: %1 x")
               .arg(*shell > 0 ? ms(startNs) / (*shell * 1000) : 0.0, 0, 'f', 2)
        << Qt::endl;
    printPlans(database, queries);
    const bool results = benchClubResults(database);
    return results && benchMatchScreens(database) && benchPlayerRecords(database) &&
                   benchPlayerSections(database) && benchClubPack(database) &&
                   benchPackImport(database)
               ? 0
               : 1;
}
