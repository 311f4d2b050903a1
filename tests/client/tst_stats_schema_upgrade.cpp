#include <QtTest>

#include "client/stats/StatsRefresh.h"
#include "client/stats/StatsSchema.h"
#include "platform/SqlDatabase.h"
#include "platform/gui/MessageBox.h"
#include "stats_week_fixture.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

// A manager's statistics database made by an earlier version of the schema is brought up to the
// current one by the first refresh that writes to it: its rows stay, the week is stored as in a
// new database, and the indexes are those of a new database.
class TestStatsSchemaUpgrade : public QObject {
    Q_OBJECT
private slots:
    void init();
    void refreshBringsEarlierDatabaseUp_data();
    void refreshBringsEarlierDatabaseUp();
    void laterVersionIsLeftAlone();
    void upgradeGoesOnlyWithTheTransaction();
    void triggersOfTheDatabaseRunDuringTheRefresh_data();
    void triggersOfTheDatabaseRunDuringTheRefresh();
};

namespace {

void run(const QString& path, const QStringList& statements) {
    const auto db = platform::SqlDatabase::openExisting(path);
    QVERIFY(db);
    for (const QString& sql : statements) {
        QVERIFY2(db->exec(sql), qPrintable(sql + ": " + db->lastError()));
    }
}

// A database of an earlier schema version, as databases of that version were made: the indexes
// the current version no longer has, or has in another form; `leftOut` names a statement that is
// not run (an index removed by hand, or one of the new ones already made).
void makeVersion(const QString& path, int version, const QString& leftOut = {}) {
    const auto db = platform::SqlDatabase::openExisting(path);
    QVERIFY(db);
    QStringList statements = {
        "DROP INDEX Managers_DateClub",
        "CREATE INDEX Managers_Club ON Managers (Club, Date)",
    };
    if (version == 0) {
        statements << "DROP INDEX Managers_Date"
                   << "CREATE INDEX Managers_Manager ON Managers (Manager, Date)"
                   << "CREATE INDEX Coaching_Club ON Coaching (Club, Date)"
                   << "CREATE INDEX Trades_FromClub ON Trades (FromClub, Date)"
                   << "CREATE INDEX Trades_ToClub ON Trades (ToClub, Date)"
                   << "CREATE INDEX MatchTeam_Figures ON MatchTeam (Club, ShotsOn, Score, "
                      "Performance, Style, Movement)";
    }
    statements << QStringLiteral("PRAGMA user_version = %1").arg(version);
    for (const QString& sql : statements) {
        if (leftOut.isEmpty() || !sql.contains(leftOut)) {
            QVERIFY2(db->exec(sql), qPrintable(sql + ": " + db->lastError()));
        }
    }
}

// Rows of earlier weeks, as a database in use holds them.
void addEarlierWeek(const QString& path) {
    const auto db = platform::SqlDatabase::openExisting(path);
    QVERIFY(db);
    const QStringList statements = {
        "INSERT INTO Managers (Club, Manager, Date) VALUES ('ASHV', 'Old Hand', '2025-01-02')",
        "INSERT INTO Coaching (Date, TruncatedName, Club, Skill, Value, Type) "
        "VALUES ('2025-01-02', 'A. Player', 'ASHV', 3, 9, 1)",
        "INSERT INTO Trades (Date, TruncPlayer, FromClub, ToClub, Contract, Value, Incentive, "
        "Type) VALUES ('2025-01-02', 'B. Player', 'ASHV', 'FERN', 12, 450.5, 10, 1)",
    };
    for (const QString& sql : statements) {
        QVERIFY2(db->exec(sql), qPrintable(sql + ": " + db->lastError()));
    }
}

const QStringList kTables = {"Clubs",     "Managers", "Coaching",   "Tables",
                             "Trades",    "Skills",   "MatchMain",  "MatchTeam",
                             "MatchGoal", "Summary",  "MatchPlayer"};

// Every row of every table, in stored order with its rowid.
QStringList allRows(const StatsWeekFolder& f) {
    QStringList rows;
    for (const QString& table : kTables) {
        rows << table;
        rows << f.rows(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(table));
    }
    return rows;
}

QStringList indexes(const StatsWeekFolder& f) {
    return f.rows(
        QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' ORDER BY name"));
}

QString version(const StatsWeekFolder& f) {
    return f.rows(QStringLiteral("PRAGMA user_version")).value(0);
}

// A folder holding the demo game's week (weekly files, match reports, squad sheets) and its
// empty database, which the tests then make into the database they need.
struct DemoWeekFolder : StatsWeekFolder {
    DemoWeekFolder() { placed = placeDemoGame(path()); }
    bool placed = false;
};

void refreshDemoWeek() {
    platform::MessageBoxHook().clear();
    const StatsRefreshResult result = RunStatsRefresh(1);
    QVERIFY(result.ran);
    QVERIFY2(result.report.complete(), qPrintable(result.report.problemText()));
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().first().text, QStringLiteral("Stats Database refreshed"));
}

}  // namespace

void TestStatsSchemaUpgrade::init() {
    platform::MessageBoxHook().enable();
    platform::MessageBoxHook().clear();
}

void TestStatsSchemaUpgrade::refreshBringsEarlierDatabaseUp_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("leftOut");
    QTest::newRow("every index of version 0") << 0 << QString();
    QTest::newRow("one of them already removed") << 0 << "Trades_ToClub";
    QTest::newRow("version 1") << 1 << QString();
    QTest::newRow("version 1 with the new index already made") << 1 << "DROP INDEX";
}

void TestStatsSchemaUpgrade::refreshBringsEarlierDatabaseUp() {
    QFETCH(int, from);
    QFETCH(QString, leftOut);
    QStringList newRows;
    QStringList newIndexes;
    {
        DemoWeekFolder fresh;
        QVERIFY(fresh.placed);
        QCOMPARE(version(fresh), QString::number(kStatsSchemaVersion));
        addEarlierWeek(fresh.databasePath());
        refreshDemoWeek();
        newRows = allRows(fresh);
        newIndexes = indexes(fresh);
    }
    DemoWeekFolder earlier;
    QVERIFY(earlier.placed);
    makeVersion(earlier.databasePath(), from, leftOut);
    addEarlierWeek(earlier.databasePath());
    QCOMPARE(version(earlier), QString::number(from));
    QVERIFY(indexes(earlier) != newIndexes);
    refreshDemoWeek();

    QCOMPARE(version(earlier), QString::number(kStatsSchemaVersion));
    QCOMPARE(indexes(earlier), newIndexes);
    QCOMPARE(allRows(earlier), newRows);
    QVERIFY(newRows.contains("1|ASHV|Old Hand|2025-01-02"));
    QCOMPARE(earlier.rows("PRAGMA integrity_check"), QStringList{"ok"});

    // Once is enough: the next refresh finds the current version and changes no index.
    refreshDemoWeek();
    QCOMPARE(indexes(earlier), newIndexes);
}

void TestStatsSchemaUpgrade::laterVersionIsLeftAlone() {
    DemoWeekFolder f;
    QVERIFY(f.placed);
    makeVersion(f.databasePath(), 0);
    {
        const auto db = platform::SqlDatabase::openExisting(f.databasePath());
        QVERIFY(db->exec("PRAGMA user_version = " + QString::number(kStatsSchemaVersion + 1)));
    }
    const QStringList before = indexes(f);
    refreshDemoWeek();
    QCOMPARE(version(f), QString::number(kStatsSchemaVersion + 1));
    QCOMPARE(indexes(f), before);
}

void TestStatsSchemaUpgrade::upgradeGoesOnlyWithTheTransaction() {
    StatsWeekFolder f;
    makeVersion(f.databasePath(), 0);
    const QStringList before = indexes(f);
    {
        const auto db = platform::SqlDatabase::openExisting(f.databasePath());
        platform::SqlTransaction transaction(*db);
        QVERIFY(transaction.isActive());
        QString error;
        QVERIFY2(upgradeStatsSchema(*db, &error), qPrintable(error));
        QCOMPARE(statsSchemaVersion(*db), std::optional<int>(kStatsSchemaVersion));
        // Not committed: a refresh that does not keep its week keeps no upgrade either.
    }
    QCOMPARE(version(f), QStringLiteral("0"));
    QCOMPARE(indexes(f), before);
}

// No trigger of a database is ever switched off: the refresh runs every one it holds.
void TestStatsSchemaUpgrade::triggersOfTheDatabaseRunDuringTheRefresh_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QStringList>("audited");  // the table and the column its rows give
    QTest::newRow("a trigger of its own name")
        << kStatsSchemaVersion << "Audit_Players" << QStringList{"MatchPlayer", "PlayerName"};
    QTest::newRow("named as the schema's trim triggers were")
        << kStatsSchemaVersion << "Clubs_Trim" << QStringList{"Clubs", "Club"};
    QTest::newRow("a trim's name on a table the schema trims nothing of")
        << kStatsSchemaVersion << "Summary_Trim" << QStringList{"Summary", "MatchCode"};
}

void TestStatsSchemaUpgrade::triggersOfTheDatabaseRunDuringTheRefresh() {
    QFETCH(int, from);
    QFETCH(QString, trigger);
    QFETCH(QStringList, audited);
    DemoWeekFolder f;
    QVERIFY(f.placed);
    if (from < kStatsSchemaVersion) {
        makeVersion(f.databasePath(), from);
    }
    run(f.databasePath(), {"DROP TRIGGER IF EXISTS " + trigger, "CREATE TABLE Audit (Value)",
                           QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 "
                                          "BEGIN INSERT INTO Audit VALUES (NEW.%3); END")
                               .arg(trigger, audited[0], audited[1])});
    refreshDemoWeek();
    const QStringList stored =
        f.rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(audited[1], audited[0]));
    QVERIFY(!stored.isEmpty());
    QCOMPARE(f.rows("SELECT Value FROM Audit ORDER BY rowid"), stored);
}

QTEST_MAIN(TestStatsSchemaUpgrade)
#include "tst_stats_schema_upgrade.moc"
