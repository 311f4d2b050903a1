#include <QtTest>

#include "client/model/ProgramState.h"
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
    void refreshRecordMissingIsMadeAgain_data();
    void refreshRecordMissingIsMadeAgain();
    void upgradeGoesOnlyWithTheTransaction();
    void refreshDropsOnlyTheSchemasTrimTriggers_data();
    void refreshDropsOnlyTheSchemasTrimTriggers();
    void triggersOfTheDatabaseRunDuringTheRefresh_data();
    void triggersOfTheDatabaseRunDuringTheRefresh();
    void weekStoredAsTheTrimTriggersStoredIt();
    void recordOfEachReleaseReadAndKeptAsItWas_data();
    void recordOfEachReleaseReadAndKeptAsItWas();
};

namespace {

// The trim triggers of the schema's versions 0 to 2, as those versions made them.
QStringList trimTriggersOfVersion2() {
    const QString text = QString::fromUtf8(
        readTestFile(QStringLiteral(TEST_SOURCE_DIR "/data/stats_schema/trim_triggers_v2.sql")));
    QStringList statements;
    QString current;
    for (const QString& line : text.split(u'\n')) {
        if (line.startsWith(QStringLiteral("--"))) {
            continue;
        }
        current += line + u'\n';
        if (line.trimmed() == QStringLiteral("END;")) {
            statements.append(current.trimmed());
            current.clear();
        }
    }
    return statements;
}

void run(const QString& path, const QStringList& statements) {
    const auto db = platform::SqlDatabase::openExisting(path);
    QVERIFY(db);
    for (const QString& sql : statements) {
        QVERIFY2(db->exec(sql), qPrintable(sql + ": " + db->lastError()));
    }
}

// A database of an earlier schema version, as databases of that version were made: the indexes
// the current version no longer has, or has in another form, and the trim triggers; `leftOut`
// names a statement that is not run (an index removed by hand, or one of the new ones already
// made).
void makeVersion(const QString& path, int version, const QString& leftOut = {}) {
    const auto db = platform::SqlDatabase::openExisting(path);
    QVERIFY(db);
    QStringList statements = trimTriggersOfVersion2();
    if (version < 2) {
        statements << "DROP INDEX Managers_DateClub"
                   << "CREATE INDEX Managers_Club ON Managers (Club, Date)";
    }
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

const QStringList kTables = {"Clubs",     "Managers", "Coaching",    "Tables",
                             "Trades",    "Skills",   "MatchMain",   "MatchTeam",
                             "MatchGoal", "Summary",  "MatchPlayer", "RefreshedWeeks"};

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

QStringList triggers(const StatsWeekFolder& f) {
    return f.rows(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' ORDER BY name"));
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
    QStringList newTriggers;
    {
        DemoWeekFolder fresh;
        QVERIFY(fresh.placed);
        QCOMPARE(version(fresh), QString::number(kStatsSchemaVersion));
        addEarlierWeek(fresh.databasePath());
        refreshDemoWeek();
        newRows = allRows(fresh);
        newIndexes = indexes(fresh);
        newTriggers = triggers(fresh);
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
    QCOMPARE(triggers(earlier), newTriggers);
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
    const QStringList triggersBefore = triggers(f);
    refreshDemoWeek();
    QCOMPARE(version(f), QString::number(kStatsSchemaVersion + 1));
    QCOMPARE(indexes(f), before);
    QCOMPARE(triggers(f), triggersBefore);
}

void TestStatsSchemaUpgrade::refreshRecordMissingIsMadeAgain_data() {
    QTest::addColumn<int>("stated");  // the version the database says it is
    QTest::newRow("this version") << kStatsSchemaVersion;
    QTest::newRow("a later version") << kStatsSchemaVersion + 1;
}

// The refresh's record of its weeks dropped by a tool, or missing from a database put together
// elsewhere, whatever version the database says it is: the week is stored and recorded all the
// same, and nothing else of the schema changes.
void TestStatsSchemaUpgrade::refreshRecordMissingIsMadeAgain() {
    QFETCH(int, stated);
    DemoWeekFolder f;
    QVERIFY(f.placed);
    const QString columns = QStringLiteral("PRAGMA table_info(RefreshedWeeks)");
    const QStringList madeByTheSchema = f.rows(columns);
    run(f.databasePath(),
        {"DROP TABLE RefreshedWeeks", QStringLiteral("PRAGMA user_version = %1").arg(stated)});
    const QStringList indexesBefore = indexes(f);
    refreshDemoWeek();
    QCOMPARE(version(f), QString::number(stated));
    const QStringList week = f.rows("SELECT DISTINCT Date FROM Tables");
    QCOMPARE(week.size(), 1);
    QCOMPARE(f.rows("SELECT Date FROM RefreshedWeeks"), week);
    QCOMPARE(f.rows(columns), madeByTheSchema);
    QCOMPARE(indexes(f).filter("Refreshed").size(), 1);  // the primary key's own
    QCOMPARE(indexes(f).size(), indexesBefore.size() + 1);
}

void TestStatsSchemaUpgrade::upgradeGoesOnlyWithTheTransaction() {
    StatsWeekFolder f;
    makeVersion(f.databasePath(), 0);
    const QStringList before = indexes(f);
    const QStringList triggersBefore = triggers(f);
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
    QCOMPARE(triggers(f), triggersBefore);
}

// Version 3 leaves the trimming of texts to the programs that store them: the first refresh
// drops the trim triggers the earlier versions made, and only those, whatever their names.
void TestStatsSchemaUpgrade::refreshDropsOnlyTheSchemasTrimTriggers_data() {
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("as the schema made them") << QStringList{} << QStringList{};
    QTest::newRow("one of them dropped by hand")
        << QStringList{"DROP TRIGGER Coaching_TrimUpdate"} << QStringList{};
    QTest::newRow("one of them written in other blanks and capitals")
        << QStringList{"DROP TRIGGER Skills_Trim",
                       "create trigger skills_trim after insert on skills when\n"
                       "  new.PlayerName <> rtrim(new.PlayerName) or\n"
                       "  new.Club <> rtrim(new.Club)\n"
                       "begin\n"
                       "  update skills set PlayerName = rtrim(PlayerName),\n"
                       "    Club = rtrim(Club) where rowid = new.rowid;\n"
                       "end"}
        << QStringList{};
    QTest::newRow("Clubs_Trim replaced by an audit trigger")
        << QStringList{"DROP TRIGGER Clubs_Trim", "CREATE TABLE Audit (Value TEXT)",
                       "CREATE TRIGGER Clubs_Trim AFTER INSERT ON Clubs "
                       "BEGIN INSERT INTO Audit VALUES (NEW.Club); END"}
        << QStringList{"Clubs_Trim"};
    QTest::newRow("one of them changed by hand")
        << QStringList{"DROP TRIGGER Tables_Trim",
                       "CREATE TRIGGER Tables_Trim AFTER INSERT ON Tables "
                       "WHEN NEW.Club <> upper(rtrim(NEW.Club)) "
                       "BEGIN UPDATE Tables SET Club = upper(rtrim(Club)) WHERE rowid = NEW.rowid; "
                       "END"}
        << QStringList{"Tables_Trim"};
    QTest::newRow("someone else's beside them")
        << QStringList{"CREATE TRIGGER Audit AFTER INSERT ON Trades BEGIN SELECT 1; END"}
        << QStringList{"Audit"};
    QTest::newRow("a trim's name on a table the schema trims nothing of")
        << QStringList{"CREATE TRIGGER Summary_Trim AFTER INSERT ON Summary BEGIN SELECT 1; END"}
        << QStringList{"Summary_Trim"};
}

void TestStatsSchemaUpgrade::refreshDropsOnlyTheSchemasTrimTriggers() {
    QFETCH(QStringList, changes);
    QFETCH(QStringList, kept);
    DemoWeekFolder f;
    QVERIFY(f.placed);
    makeVersion(f.databasePath(), 2);
    run(f.databasePath(), changes);
    QCOMPARE(version(f), QStringLiteral("2"));
    refreshDemoWeek();
    QCOMPARE(version(f), QString::number(kStatsSchemaVersion));
    QCOMPARE(triggers(f), kept);
}

// No trigger of a database is ever switched off: the refresh runs every one it holds, one named
// as the schema's own trim triggers were in a database of an earlier version included.
void TestStatsSchemaUpgrade::triggersOfTheDatabaseRunDuringTheRefresh_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QStringList>("audited");  // the table and the column its rows give
    QTest::newRow("a trigger of its own name")
        << kStatsSchemaVersion << "Audit_Players" << QStringList{"MatchPlayer", "PlayerName"};
    QTest::newRow("named as the schema's trim triggers were")
        << kStatsSchemaVersion << "Clubs_Trim" << QStringList{"Clubs", "Club"};
    QTest::newRow("Clubs_Trim replaced in a database of version 2")
        << 2 << "Clubs_Trim" << QStringList{"Clubs", "Club"};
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

// The refresh stores every text without its trailing blanks itself, as the trim triggers of the
// earlier versions stored it: the demo week's match reports, coaching, league tables and trades
// give club codes padded to five characters.
void TestStatsSchemaUpgrade::weekStoredAsTheTrimTriggersStoredIt() {
    QStringList trimmedByTriggers;
    {
        DemoWeekFolder withTriggers;
        QVERIFY(withTriggers.placed);
        run(withTriggers.databasePath(), trimTriggersOfVersion2());
        refreshDemoWeek();
        QCOMPARE(triggers(withTriggers).size(), trimTriggersOfVersion2().size());
        trimmedByTriggers = allRows(withTriggers);
    }
    DemoWeekFolder f;
    QVERIFY(f.placed);
    refreshDemoWeek();
    QCOMPARE(allRows(f), trimmedByTriggers);
    // "ASHV " in the reports' player lines.
    QVERIFY(f.rows("SELECT count(*) FROM MatchPlayer WHERE Club = 'ASHV'").value(0).toInt() > 0);
}

namespace {

const QString kTurn = QStringLiteral("12/06/2026 Turn 23 VDL");

// The record of the refreshed weeks as the releases that kept no column for the week made it,
// its rows kept.
const QStringList kRecordWithoutWeekColumn = {
    "ALTER TABLE RefreshedWeeks RENAME TO Recorded",
    "CREATE TABLE RefreshedWeeks (Date TEXT PRIMARY KEY CHECK (Date IS date(julianday(Date))), "
    "TurnId TEXT)",
    "INSERT INTO RefreshedWeeks SELECT Date, TurnId FROM Recorded", "DROP TABLE Recorded"};

}  // namespace

void TestStatsSchemaUpgrade::recordOfEachReleaseReadAndKeptAsItWas_data() {
    QTest::addColumn<QStringList>("record");  // made of the refresh's own record of the week
    QTest::addColumn<bool>("asked");          // whether the week counts as another turn's
    QTest::addColumn<QString>("after");       // the record's row, past the date
    const QString thisWeek = QStringLiteral("|2026-06-12 turn 23");
    QTest::newRow("this release's") << QStringList{} << false << kTurn + thisWeek;
    QTest::newRow("the release before's, the bare turn")
        << kRecordWithoutWeekColumn << false << kTurn + thisWeek;
    QTest::newRow("the last release's, the week after the turn")
        << kRecordWithoutWeekColumn +
               QStringList{
                   "UPDATE RefreshedWeeks SET TurnId = TurnId || ' [week 2026-06-12 turn "
                   "23]'"}
        << false << kTurn + thisWeek;
    QTest::newRow("the last release's, once the column was added")
        << QStringList{"UPDATE RefreshedWeeks SET TurnId = TurnId || ' [week 2026-06-12 turn 23]', "
                       "Week = NULL"}
        << false << kTurn + thisWeek;
    QTest::newRow("stored again by the release before")
        << QStringList{"UPDATE RefreshedWeeks SET Week = NULL"} << false << kTurn + thisWeek;
    // Another week than the turn loaded now, whatever the identifier.
    QTest::newRow("last week's beside the identifier")
        << QStringList{"UPDATE RefreshedWeeks SET Week = '2026-06-05 turn 22'"} << true
        << kTurn + "|2026-06-05 turn 22";
    QTest::newRow("the last release's, last week's")
        << kRecordWithoutWeekColumn +
               QStringList{
                   "UPDATE RefreshedWeeks SET TurnId = TurnId || ' [week 2026-06-05 turn "
                   "22]'"}
        << true << kTurn + " [week 2026-06-05 turn 22]";
}

// The record of the refreshed weeks keeps the turn as releases before kept it, the bare
// identifier that they compare with theirs, and the week beside it: the refresh reads the record
// of each release, and brings a row of the release that wrote the week after the turn back to the
// bare turn.
void TestStatsSchemaUpgrade::recordOfEachReleaseReadAndKeptAsItWas() {
    QFETCH(QStringList, record);
    QFETCH(bool, asked);
    QFETCH(QString, after);
    DemoWeekFolder f;
    QVERIFY(f.placed);
    // The turn a load of the demo week takes from its sheets, for this test only.
    struct TurnLoaded {
        TurnLoaded() {
            ProgramState& s = state();
            s.TurnId = kTurn;
            s.TurnLineEnd = kTurn;
            s.Week = TurnWeek{QDate(2026, 6, 12), 23};
        }
        ~TurnLoaded() {
            ProgramState& s = state();
            s.TurnId.clear();
            s.TurnLineEnd.clear();
            s.Week.reset();
        }
    } loaded;
    refreshDemoWeek();
    const QStringList week = f.rows("SELECT Date FROM RefreshedWeeks");
    QCOMPARE(week.size(), 1);
    QCOMPARE(f.rows("SELECT TurnId FROM RefreshedWeeks"), QStringList{kTurn});
    run(f.databasePath(), record);

    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);  // leave it as it is
    const StatsRefreshResult result = RunStatsRefresh(1);
    QCOMPARE(result.ran, !asked);
    QCOMPARE(shown().size(), 1);
    if (asked) {
        QCOMPARE(shown().first().title, QStringLiteral("Week dated like an earlier one"));
    } else {
        QCOMPARE(shown().first().text, QStringLiteral("Stats Database refreshed"));
    }
    QCOMPARE(f.rows("SELECT * FROM RefreshedWeeks"), QStringList{week.first() + u'|' + after});
}

QTEST_MAIN(TestStatsSchemaUpgrade)
#include "tst_stats_schema_upgrade.moc"
