/*
 * Checks the statistics history the demo tool writes. The full default shape must fill every table
 * with matches that agree with each other: thirteen players a side, goals adding up to the score,
 * two team rows per match and twelve-club tables every week. A fixed seed must always give the
 * same rows, an existing file must never be overwritten, and a database already holding rows must
 * not be filled. The helpers number and column each run one query, and digest hashes every table
 * so that two databases can be compared as a whole.
 */
#include <QtTest>

#include <QCryptographicHash>
#include <QDir>
#include <QSqlRecord>

#include "platform/SqlDatabase.h"
#include "shared/CompressedText.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoStatsHistory.h"
#include "tools/demo/DemoStatsWeeks.h"
#include "tools/demo/StatsDatabaseFile.h"

// The demo seasons the viewer is shown and measured on: whole, consistent and repeatable.
class TestDemoStatsHistory : public QObject {
    Q_OBJECT
private slots:
    void demoSeasonsAreWhole();
    void sameSeedSameRows();
    void neverReplacesAFile();
    void fillsOnlyAnEmptyDatabase();
};

namespace {

// The tables the first test requires to be non-empty and that digest hashes; a table left out here
// is neither checked nor compared.
const QStringList kTables = {"Clubs",       "Managers",  "Coaching",  "Tables",
                             "Trades",      "Skills",    "MatchMain", "MatchTeam",
                             "MatchPlayer", "MatchGoal", "Summary"};

// Reads the first column of the first row as a number. A failed query or an empty result ends the
// test program with the SQL and its error, so a mistyped query cannot pass as a count of zero.
qint64 number(platform::SqlDatabase& db, const QString& sql) {
    platform::SqlStatement q = db.run(sql);
    if (!q.ok() || !q.next()) {
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.error()));
    }
    return q.value(0).toLongLong();
}

// Collects the first column of each row, as text, in the order the query returns the rows.
QStringList column(platform::SqlDatabase& db, const QString& sql) {
    QStringList values;
    platform::SqlStatement q = db.run(sql);
    while (q.next()) {
        values.append(q.value(0).toString());
    }
    return values;
}

// A digest of every row of every table, in rowid order.
QByteArray digest(const QString& path) {
    const auto db = platform::SqlDatabase::openExisting(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& table : kTables) {
        // Ordering by rowid makes the digest follow the order the rows were inserted in, so the
        // same rows inserted in a different order give a different digest.
        platform::SqlStatement q = db->run("SELECT * FROM " + table + " ORDER BY rowid");
        // The column count comes from the result's record, so SELECT * is hashed whole for tables
        // of any width.
        const int columns = q.query().record().count();
        while (q.next()) {
            for (int c = 0; c < columns; ++c) {
                hash.addData(q.value(c).toString().toUtf8());
                // A separator after every value makes the values "1","23" and "12","3" hash
                // differently.
                hash.addData("|");
            }
        }
    }
    return hash.result();
}

// One season of one league of four clubs plus two others keeps the repeat tests quick;
// sameSeedSameRows passes seeds 7 and 8.
demo::StatsHistoryShape smallShape(unsigned seed = 7) {
    demo::StatsHistoryShape shape;
    shape.seasons = 1;
    shape.leagues = 1;
    shape.clubsPerLeague = 4;
    shape.otherClubs = 2;
    shape.seed = seed;
    return shape;
}

}  // namespace

void TestDemoStatsHistory::demoSeasonsAreWhole() {
    ProgramFolderFixture folder;
    const QString path = folder.file("main.mdb");
    QString error;
    demo::StatsHistoryCounts counts;
    // A default-constructed shape is the full size the viewer is shown, and counts receives what
    // the generator reports having written.
    QVERIFY2(demo::makeStatsHistoryDatabase(path, demo::StatsHistoryShape(), &error, &counts),
             qPrintable(error));
    const auto db = platform::SqlDatabase::openExisting(path);
    QVERIFY(db);
    for (const QString& table : kTables) {
        QVERIFY2(number(*db, "SELECT count(*) FROM " + table) > 0, qPrintable(table));
    }
    QCOMPARE(number(*db, "SELECT count(*) FROM MatchMain"), counts.matches);
    QCOMPARE(number(*db, "SELECT count(*) FROM MatchPlayer"), counts.matchPlayers);
    // The demo game's clubs, each with well over fifty matches, and the club of the unplaced.
    QCOMPARE(column(*db, "SELECT ClubName FROM Clubs ORDER BY rowid").mid(0, 40),
             demo::statsClubNames(40));
    // Exactly one Clubs row has the code '9999'.
    QCOMPARE(number(*db, "SELECT count(*) FROM Clubs WHERE Club = '9999'"), 1);
    // The smallest number of MatchTeam rows of any club must exceed 60, so every club that plays
    // has more than sixty matches.
    QVERIFY(number(*db,
                   "SELECT min(n) FROM (SELECT count(*) AS n FROM MatchTeam GROUP BY "
                   "Club)") > 60);
    // Together with the name check above, the forty clubs that play are exactly the forty demo
    // names.
    QCOMPARE(number(*db, "SELECT count(DISTINCT Club) FROM MatchTeam"), 40);
    // Names with apostrophes, and the rare formation codes.
    QVERIFY(number(*db, "SELECT count(*) FROM Clubs WHERE ClubName LIKE '%''%'") > 0);
    QVERIFY(number(*db, "SELECT count(*) FROM MatchPlayer WHERE PlayerName LIKE '%''%'") > 0);
    QVERIFY(number(*db, "SELECT count(*) FROM Managers WHERE Manager LIKE '%''%'") > 0);
    for (int formation : {15, 16}) {
        QVERIFY(number(*db, QString("SELECT count(*) FROM MatchTeam WHERE StartFormation = %1 "
                                    "OR EndFormation = %1")
                                .arg(formation)) > 0);
    }
    // Each side has its thirteen players, and its goals make its score.
    QCOMPARE(number(*db,
                    "SELECT count(*) FROM (SELECT count(*) AS n FROM MatchPlayer GROUP BY "
                    "MatchCode, Club HAVING n <> 13)"),
             0);
    // A correlated subquery counts each side's goals in MatchGoal and compares them with that
    // side's Score; any mismatch is counted.
    QCOMPARE(number(*db,
                    "SELECT count(*) FROM MatchTeam t WHERE t.Score <> (SELECT count(*) "
                    "FROM MatchGoal g WHERE g.MatchCode = t.MatchCode AND g.Club = t.Club)"),
             0);
    // Each match needs exactly two team rows, one per side.
    QCOMPARE(number(*db,
                    "SELECT count(*) FROM MatchMain m WHERE (SELECT count(*) FROM "
                    "MatchTeam t WHERE t.MatchCode = m.MatchCode) <> 2"),
             0);
    // Every league table of every week is whole; only the managed clubs report their skills.
    QCOMPARE(number(*db,
                    "SELECT count(*) FROM (SELECT count(*) AS n FROM Tables GROUP BY Date, "
                    "League HAVING n <> 12)"),
             0);
    // Only these three club codes may appear in Skills.
    QCOMPARE(column(*db, "SELECT DISTINCT Club FROM Skills ORDER BY Club"),
             QStringList({"ASHV", "KMR", "OKC"}));
    // The seasons lie before the demo game's own weeks.
    QVERIFY(column(*db, "SELECT max(Date) FROM MatchMain")[0] <
            demo::statsWeekDate(1).toString(Qt::ISODate));
    // Every summary reads back and names its match.
    platform::SqlStatement summaries = db->run(
        "SELECT s.Summary, h.ClubName, a.ClubName FROM Summary s JOIN MatchMain m ON "
        "m.MatchCode = s.MatchCode JOIN Clubs h ON h.Club = m.HomeSide JOIN Clubs a ON a.Club = "
        "m.AwaySide LIMIT 200");
    // read must reach 200. Because of LIMIT 200, this also demands at least 200 summaries whose
    // match and both clubs can be joined.
    int read = 0;
    while (summaries.next()) {
        // Each stored summary is uncompressed and must begin with "home v away" followed by CRLF.
        const QString text = UncompressString(summaries.value(0).toString());
        QVERIFY2(text.startsWith(summaries.value(1).toString() + " v " +
                                 summaries.value(2).toString() + "\r\n"),
                 qPrintable(text.left(80)));
        QVERIFY(text.contains("REFEREE BLOWS"));
        ++read;
    }
    QCOMPARE(read, 200);
}

void TestDemoStatsHistory::sameSeedSameRows() {
    ProgramFolderFixture folder;
    // a.mdb and b.mdb use seed 7 and c.mdb uses seed 8, so equal seeds must give equal digests and
    // a different seed a different one.
    for (const char* name : {"a.mdb", "b.mdb", "c.mdb"}) {
        QVERIFY(demo::makeStatsHistoryDatabase(folder.file(name),
                                               smallShape(QByteArray(name) == "c.mdb" ? 8 : 7)));
    }
    QCOMPARE(digest(folder.file("a.mdb")), digest(folder.file("b.mdb")));
    QVERIFY(digest(folder.file("a.mdb")) != digest(folder.file("c.mdb")));
}

void TestDemoStatsHistory::neverReplacesAFile() {
    ProgramFolderFixture folder;
    QVERIFY(writeTestFile(folder.file("main.mdb"), "a manager's own file"));
    QString error;
    QVERIFY(!demo::makeStatsHistoryDatabase(folder.file("main.mdb"), smallShape(), &error));
    QVERIFY(error.contains("already exists"));
    QCOMPARE(readTestFile(folder.file("main.mdb")), QByteArray("a manager's own file"));
    // No other file, hidden ones included, may be left beside the refused one.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"main.mdb"});
}

void TestDemoStatsHistory::fillsOnlyAnEmptyDatabase() {
    ProgramFolderFixture folder;
    const QString path = folder.file("main.mdb");
    // This creates the database with its tables and no rows.
    QVERIFY(demo::makeStatsDatabase(path, demo::ExistingDatabase::Keep));
    const auto db = platform::SqlDatabase::openExisting(path);
    // A single row of the user's own makes the database non-empty, which is enough for
    // fillStatsHistory to refuse.
    QVERIFY(db->exec("INSERT INTO Clubs (Club, ClubName) VALUES ('OWN', 'Own Club')"));
    QString error;
    QVERIFY(!demo::fillStatsHistory(*db, smallShape(), &error));
    QVERIFY(!error.isEmpty());
    // The user's row is the only club, and no match was added.
    QCOMPARE(number(*db, "SELECT count(*) FROM Clubs"), 1);
    QCOMPARE(number(*db, "SELECT count(*) FROM MatchMain"), 0);
}

QTEST_MAIN(TestDemoStatsHistory)
#include "tst_demo_stats_history.moc"
