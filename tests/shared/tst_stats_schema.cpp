#include <QtTest>

#include <QProcess>
#include <QStandardPaths>

#include "platform/CodePage.h"
#include "platform/SqlDatabase.h"
#include "shared/CompressedText.h"
#include "shared/StatsCodeTables.h"
#include "support/TestSupport.h"
#include "tools/demo/StatsDatabaseFile.h"

// The empty statistics database the tools make: its tables in the column order the packs rely
// on, the limits that refuse a row, and the text rules (no case; no trailing blanks, which the
// programs that write the tables trim).
class TestStatsSchema : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void columnsInOrder_data();
    void columnsInOrder();
    void limits_data();
    void limits();
    void textsIgnoreCaseAndTrailingBlanks();
    void unsetNumbersReadZero();
    void matchCodeIsAssignedOrGiven();
    void summaryHoldsEveryByte();
    void indexesServeTheReaders();
    void probesSeekTheirWholeKey_data();
    void probesSeekTheirWholeKey();
    void opensInSqliteShell();
    void makerKeepsAnExistingFile();

private:
    // Made anew by init for every case; db_ opens its main.mdb, so cleanup drops db_ before this.
    std::unique_ptr<ProgramFolderFixture> folder_;
    std::unique_ptr<platform::SqlDatabase> db_;
};

// Keep is enough here because the folder is new; a failure stops the case with the maker's own
// error text before any connection is opened.
void TestStatsSchema::init() {
    folder_ = std::make_unique<ProgramFolderFixture>();
    QString error;
    QVERIFY2(
        demo::makeStatsDatabase(folder_->file("main.mdb"), demo::ExistingDatabase::Keep, &error),
        qPrintable(error));
    db_ = platform::SqlDatabase::openExisting(folder_->file("main.mdb"), &error);
    QVERIFY2(db_, qPrintable(error));
}

// The connection is closed first, so the database file is no longer open when the folder fixture
// is destroyed.
void TestStatsSchema::cleanup() {
    db_.reset();
    folder_.reset();
}

// Each row gives a table and its columns in declared order; a column added, dropped, renamed or
// moved fails that table's row.
void TestStatsSchema::columnsInOrder_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    QTest::newRow("Clubs") << "Clubs" << QStringList{"Club", "ClubName", "Truncated"};
    QTest::newRow("Managers") << "Managers" << QStringList{"Club", "Manager", "Date"};
    QTest::newRow("Coaching") << "Coaching" << QStringList{"Date",  "TruncatedName", "Club",
                                                           "Skill", "Value",         "Type"};
    QTest::newRow("Tables") << "Tables" << QStringList{"Date",   "League", "Position", "Club",
                                                       "Played", "GD",     "Points"};
    QTest::newRow("Trades") << "Trades"
                            << QStringList{"Date",     "TruncPlayer", "FromClub",  "ToClub",
                                           "Contract", "Value",       "Incentive", "Type"};
    QTest::newRow("Skills") << "Skills"
                            << QStringList{"PlayerName", "Date", "Club", "Position", "Age", "PA",
                                           "CO",         "TA",   "RU",   "SH",       "DR",  "DF",
                                           "OF",         "FL",   "ST",   "CR"};
    QTest::newRow("MatchMain") << "MatchMain"
                               << QStringList{"MatchCode", "Date",     "Attendance", "GameType",
                                              "RoundType", "HomeSide", "AwaySide"};
    QTest::newRow("MatchTeam") << "MatchTeam"
                               << QStringList{"MatchCode",     "Club",           "Venue",
                                              "StartTactic",   "EndTactic",      "Performance",
                                              "ShotsOn",       "ShotsOff",       "Movement",
                                              "Style",         "StartFormation", "EndFormation",
                                              "StartDefBlend", "StartMidBlend",  "StartAttBlend",
                                              "EndDefBlend",   "EndMidBlend",    "EndAttBlend",
                                              "MOM",           "Score",          "Possession",
                                              "Cap",           "Pens",           "Corners",
                                              "FreeKicks",     "Support"};
    QTest::newRow("MatchPlayer") << "MatchPlayer"
                                 << QStringList{"MatchCode",      "Club",
                                                "PlayerName",     "Position",
                                                "Number",         "Skill",
                                                "Perf",           "PassAttempts",
                                                "PassSuccess",    "CrossAttempts",
                                                "CrossSuccess",   "TackleAttempts",
                                                "TackleSuccess",  "DribbleAttempts",
                                                "DribbleSuccess", "ShotAttempts",
                                                "ShotSuccess",    "HeaderAttempts",
                                                "HeaderSuccess",  "TimeSub",
                                                "BookedTime",     "SentOffTime",
                                                "ControlSuccess", "ControlAttempts"};
    QTest::newRow("MatchGoal") << "MatchGoal" << QStringList{"MatchCode", "Club",   "Time", "Type",
                                                             "Scorer",    "Assist", "Value"};
    QTest::newRow("Summary") << "Summary" << QStringList{"MatchCode", "Summary"};
}

void TestStatsSchema::columnsInOrder() {
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    platform::SqlStatement info = db_->run(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    QVERIFY2(info.ok(), qPrintable(info.error()));
    QStringList found;
    while (info.next()) {
        found.append(info.value(QStringLiteral("name")).toString());
    }
    // QStringList comparison checks both length and order, so the same names in another order
    // still fail.
    QCOMPARE(found, columns);
}

// One value for one column of a fresh row, and whether the database takes it.
void TestStatsSchema::limits_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    // Turns the C strings into QString so that each case below fits on one line.
    const auto row = [](const char* name, const char* table, const char* column,
                        const QVariant& value, bool accepted) {
        QTest::newRow(name) << QString::fromLatin1(table) << QString::fromLatin1(column) << value
                            << accepted;
    };
    // Codes hold at most five characters: "ABCDE" is stored and "ABCDEF" is refused.
    row("code of 5", "Clubs", "Club", QStringLiteral("ABCDE"), true);
    row("code of 6", "Clubs", "Club", QStringLiteral("ABCDEF"), false);
    // Trailing blanks count toward the length: "AB   " is five characters and still fits.
    row("padded code of 5", "MatchTeam", "Club", QStringLiteral("AB   "), true);
    row("truncated name of 15", "Clubs", "Truncated", QString(15, u'n'), true);
    row("truncated name of 16", "Clubs", "Truncated", QString(16, u'n'), false);
    row("match player name of 19", "MatchPlayer", "PlayerName", QString(19, u'p'), true);
    row("match player name of 20", "MatchPlayer", "PlayerName", QString(20, u'p'), false);
    // Player names differ by table: 19 characters fit in MatchPlayer, while 20 are refused there
    // and 21 are refused in Skills.
    row("skills player name of 21", "Skills", "PlayerName", QString(21, u'p'), false);
    row("coaching name of 16", "Coaching", "TruncatedName", QString(16, u'p'), false);
    row("trade player of 16", "Trades", "TruncPlayer", QString(16, u'p'), false);
    // A Venue of two characters is refused, while the text test below stores the one-character
    // "H".
    row("venue of 2", "MatchTeam", "Venue", QStringLiteral("HA"), false);
    // Byte columns take 0 to 255: 255 is stored, 256 and -1 are refused.
    row("byte 255", "Tables", "Played", 255, true);
    row("byte 256", "Tables", "Played", 256, false);
    row("byte -1", "MatchTeam", "StartDefBlend", -1, false);
    // The check accepts text that reads as a number, so "12" passes and "twelve" does not.
    row("byte as text of digits", "MatchGoal", "Value", QStringLiteral("12"), true);
    row("byte as a word", "MatchGoal", "Value", QStringLiteral("twelve"), false);
    // 16-bit columns take -32768 to 32767, so the lower bound is stored and 32768 is refused.
    row("16-bit -32768", "Tables", "GD", -32768, true);
    row("16-bit 32768", "Coaching", "Skill", 32768, false);
    // The LL literals keep the values 64-bit: 2147483647 (2^31-1) is the largest value stored, and
    // one more is refused.
    row("32-bit max", "MatchMain", "Attendance", 2147483647LL, true);
    row("32-bit past max", "MatchMain", "Attendance", 2147483648LL, false);
    row("skill as text of digits", "Skills", "PA", QStringLiteral("17"), true);
    row("skill as letters", "Skills", "PA", QStringLiteral("x"), false);
    row("double as text of a number", "Tables", "Points", QStringLiteral("12.5"), true);
    row("double as letters", "MatchPlayer", "Perf", QStringLiteral("abc"), false);
    // Dates must be ISO yyyy-MM-dd days that exist: 2024-02-29 falls in a leap year, 2023-02-29
    // does not, and day-first text or an added time is refused.
    row("ISO date", "Managers", "Date", QStringLiteral("2024-02-29"), true);
    row("QDate", "Coaching", "Date", QDate(2024, 3, 1), true);
    row("day-first date", "Managers", "Date", QStringLiteral("03/02/2024"), false);
    row("no such day", "Trades", "Date", QStringLiteral("2023-02-29"), false);
    row("date with a time", "Skills", "Date", QStringLiteral("2024-01-01 10:00"), false);
    // Summary has no length limit, so 100000 characters are stored whole.
    row("long summary", "Summary", "Summary", QString(100000, u's'), true);
}

// Only the named column is written, so every other column takes its default; a case that must be
// accepted therefore also proves that those defaults pass the checks.
void TestStatsSchema::limits() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    const bool stored =
        db_->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, column), {value});
    QVERIFY2(stored == accepted, qPrintable(db_->lastError()));
    // A refusal has to come from a CHECK constraint, not from some other error such as an unknown
    // column.
    if (!accepted) {
        QVERIFY(db_->lastError().contains(QStringLiteral("CHECK constraint failed")));
    }
    // The database is fresh for each case, so the count is 1 after an accepted insert and 0 after
    // a refused one, which shows that a refusal leaves no partial row.
    platform::SqlStatement count = db_->run(QStringLiteral("SELECT count(*) FROM %1").arg(table));
    QVERIFY(count.next());
    QCOMPARE(count.value(0).toInt(), accepted ? 1 : 0);
}

void TestStatsSchema::textsIgnoreCaseAndTrailingBlanks() {
    // Stored as the writers store them, trimmed.
    QVERIFY(db_->exec(QStringLiteral("INSERT INTO MatchTeam (MatchCode, Club, Venue) "
                                     "VALUES (?, ?, ?)"),
                      {1, TrimTrailingBlanks(QStringLiteral("RCL  ")), QStringLiteral("H")}));
    QVERIFY(db_->exec(QStringLiteral("INSERT INTO Clubs (Club, ClubName, Truncated) "
                                     "VALUES (?, ?, ?)"),
                      {QStringLiteral("RCL"), TrimTrailingBlanks(QStringLiteral("Real Club  ")),
                       QStringLiteral("Real Club")}));
    // Looking up lowercase "rcl" must find the row stored in uppercase, and the value comes back
    // in the case it was stored in.
    platform::SqlStatement team = db_->run(
        QStringLiteral("SELECT Club FROM MatchTeam WHERE Club = ?"), {QStringLiteral("rcl")});
    QVERIFY2(team.next(), "'rcl' finds the row stored as 'RCL'");
    QCOMPARE(team.value(0).toString(), QStringLiteral("RCL"));
    // Codes in their three forms join.
    platform::SqlStatement joined =
        db_->run(QStringLiteral("SELECT ClubName FROM Clubs INNER JOIN MatchTeam "
                                "ON Clubs.Club = MatchTeam.Club WHERE MatchTeam.Club = rtrim(?)"),
                 {QStringLiteral("Rcl  ")});
    // rtrim strips the blanks from "Rcl  ", and the case-free comparison then matches the stored
    // "RCL" on both sides of the join.
    QVERIFY(joined.next());
    // ClubName also compares without case: "REAL CLUB" finds "Real Club", which was stored trimmed
    // and keeps its own case.
    joined = db_->run(QStringLiteral("SELECT ClubName FROM Clubs INNER JOIN MatchTeam "
                                     "ON Clubs.Club = MatchTeam.Club WHERE ClubName = ?"),
                      {QStringLiteral("REAL CLUB")});
    QVERIFY(joined.next());
    QCOMPARE(joined.value(0).toString(), QStringLiteral("Real Club"));
    // A text changed later, trimmed as well.
    QVERIFY(db_->exec(QStringLiteral("UPDATE MatchTeam SET Club = ?"),
                      {TrimTrailingBlanks(QStringLiteral("ab "))}));
    // The UPDATE stored "ab" without its blank, so exactly that text reads back.
    team = db_->run(QStringLiteral("SELECT Club FROM MatchTeam"));
    QVERIFY(team.next());
    QCOMPARE(team.value(0).toString(), QStringLiteral("ab"));
}

// Numeric columns that an insert leaves out read as zero instead of null.
void TestStatsSchema::unsetNumbersReadZero() {
    QVERIFY(db_->exec(QStringLiteral("INSERT INTO MatchGoal (MatchCode, Club) VALUES (?, ?)"),
                      {7, QStringLiteral("ABC")}));
    QVERIFY(db_->exec(QStringLiteral("INSERT INTO MatchPlayer (MatchCode, Number) VALUES (?, ?)"),
                      {7, 1}));
    platform::SqlStatement goal = db_->run(QStringLiteral("SELECT Scorer, Assist FROM MatchGoal"));
    QVERIFY(goal.next());
    // Comparing whole QVariants requires an integer 0, so a null would not pass.
    QCOMPARE(goal.value(QStringLiteral("Assist")), QVariant(0));
    platform::SqlStatement player =
        db_->run(QStringLiteral("SELECT BookedTime, TimeSub, ControlAttempts FROM MatchPlayer"));
    QVERIFY(player.next());
    QCOMPARE(player.value(0).toInt(), 0);
    // TimeSub is read as a double, so its default must also convert to 0.0.
    QCOMPARE(player.value(1).toDouble(), 0.0);
    QCOMPARE(player.value(2).toInt(), 0);
}

// MatchCode is given by SQLite when it is left out and taken as given otherwise. Automatic codes
// continue one past the largest code present, and a duplicate code is refused.
void TestStatsSchema::matchCodeIsAssignedOrGiven() {
    const QString add = QStringLiteral(
        "INSERT INTO MatchMain (Date, HomeSide, AwaySide) "
        "VALUES (?, ?, ?)");
    // Prepared once and run again at the second automatic insert, so lastInsertId is read from the
    // same statement both times.
    platform::SqlStatement first = db_->prepare(add);
    QVERIFY(first.exec(
        {QDate(2024, 5, 4), TrimTrailingBlanks(QStringLiteral("ARS  ")), QStringLiteral("RCL")}));
    // In an empty table the first automatic code is 1.
    QCOMPARE(first.lastInsertId().toLongLong(), 1);
    QVERIFY(db_->exec(QStringLiteral("INSERT INTO MatchMain (MatchCode, Date) VALUES (?, ?)"),
                      {9999999, QStringLiteral("2024-05-04")}));
    // Inserting the same explicit code a second time fails, because MatchCode is unique.
    QVERIFY(!db_->exec(QStringLiteral("INSERT INTO MatchMain (MatchCode, Date) VALUES (?, ?)"),
                       {9999999, QStringLiteral("2024-05-04")}));
    QVERIFY(first.exec({QDate(2024, 5, 11), QStringLiteral("RCL"), QStringLiteral("ARS")}));
    // The largest code present is now 9999999, so the next automatic code is 9999999 + 1 =
    // 10000000.
    QCOMPARE(first.lastInsertId().toLongLong(), 10000000);
    // HomeSide "ars" finds the trimmed "ARS" without case, and the bound QDate reads back as the
    // ISO text "2024-05-04".
    platform::SqlStatement home =
        db_->run(QStringLiteral("SELECT MatchCode, Date FROM MatchMain WHERE HomeSide = ?"),
                 {QStringLiteral("ars")});
    QVERIFY(home.next());
    QCOMPARE(home.value(0).toLongLong(), 1);
    QCOMPARE(home.value(1).toString(), QStringLiteral("2024-05-04"));
}

// The Summary column must give back, unchanged, both compressed text and raw text that holds every
// byte value and trailing blanks.
void TestStatsSchema::summaryHoldsEveryByte() {
    QByteArray bytes;
    // Bytes 0 to 255 in order, so each value appears once before the blanks are added.
    for (int b = 0; b < 256; ++b) {
        bytes.append(static_cast<char>(b));
    }
    bytes.append("   ");  // trailing blanks are part of the text
    // Four copies go through the game code page to make the text that is compressed.
    const QString text = platform::gameCodePage().decode(bytes.repeated(4));
    const QString compressed = CompressString(text);
    QVERIFY(db_->exec(QStringLiteral("INSERT INTO Summary (MatchCode, Summary) VALUES (?, ?)"),
                      {1, compressed}));
    // A zlib stream of incompressible bytes holds every byte value; it must survive as well.
    const QString raw = platform::CodePage::windows1252().decode(bytes);
    QVERIFY(db_->exec(QStringLiteral("INSERT INTO Summary (MatchCode, Summary) VALUES (?, ?)"),
                      {2, raw}));
    platform::SqlStatement read =
        db_->run(QStringLiteral("SELECT Summary FROM Summary ORDER BY MatchCode"));
    QVERIFY(read.next());
    // Exact equality shows that the store neither trims the text nor folds its case, and
    // decompressing it gives back the original text.
    QCOMPARE(read.value(0).toString(), compressed);
    QCOMPARE(UncompressString(read.value(0).toString()), text);
    QVERIFY(read.next());
    QCOMPARE(read.value(0).toString(), raw);
}

// Every query here must be planned with an index or the integer primary key, and without a
// temporary B-tree, which SQLite builds when no index yields the ORDER BY order.
void TestStatsSchema::indexesServeTheReaders() {
    const QStringList queries = {
        "SELECT * FROM MatchTeam WHERE MatchCode = 5 AND Club = 'abc'",
        "SELECT * FROM MatchPlayer WHERE PlayerName = 'x' ORDER BY MatchCode DESC",
        "SELECT * FROM Tables WHERE Date = '2024-01-01' AND League = 3 ORDER BY Position",
        "SELECT * FROM Coaching WHERE TruncatedName = 'x' ORDER BY Date DESC",
        "SELECT * FROM Skills WHERE PlayerName = 'x' ORDER BY Date DESC",
        "SELECT * FROM Summary WHERE MatchCode = 5",
        "SELECT * FROM MatchGoal WHERE MatchCode = 5 ORDER BY Time",
        "SELECT MatchCode FROM MatchMain WHERE HomeSide = 'abc' ORDER BY Date DESC",
        "SELECT * FROM Trades WHERE TruncPlayer = 'x'",
        "SELECT Club FROM Clubs WHERE ClubName = 'x'",
        "SELECT Manager FROM Managers WHERE Date IN ('2024-01-01', '2024-01-02') AND Club = 'x' "
        "ORDER BY Date, rowid LIMIT 1",
    };
    for (const QString& sql : queries) {
        // EXPLAIN QUERY PLAN returns one row per step, with its text in "detail"; the steps are
        // joined line by line for the checks and for the failure message.
        platform::SqlStatement plan = db_->run(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        QVERIFY2(plan.ok(), qPrintable(plan.error()));
        QString steps;
        while (plan.next()) {
            steps += plan.value(QStringLiteral("detail")).toString() + u'\n';
        }
        // The spaces around " INDEX " match both "USING INDEX" and "USING COVERING INDEX".
        QVERIFY2(steps.contains(QStringLiteral(" INDEX ")) ||
                     steps.contains(QStringLiteral("USING INTEGER PRIMARY KEY")),
                 qPrintable(sql + u'\n' + steps));
        QVERIFY2(!steps.contains(QStringLiteral("TEMP B-TREE")), qPrintable(sql + u'\n' + steps));
    }
}

// The refresh's duplicate probes and the "already loaded" queries run once per row or per match
// report: an index that holds only part of their key makes a heavy week quadratic, and a search
// that does not start from the week's date reads every earlier week as well.
void TestStatsSchema::probesSeekTheirWholeKey_data() {
    // seek is matched as a substring of the plan's joined detail lines, so it can hold one step,
    // part of a step, or two steps split by a newline.
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("seek");
    QTest::newRow("coaching duplicate")
        << "SELECT 1 FROM Coaching WHERE Date = ? AND TruncatedName = ? AND Skill = ? AND Type = ?"
        << "INDEX Coaching_TruncatedName (TruncatedName=? AND Date=? AND Skill=? AND "
           "Type=?)";
    // A player's name and week, asked once for all his lines of the week; a trade's player and
    // week; a squad's player and week.
    QTest::newRow("coaching rows of a player's week")
        << "SELECT 1 FROM Coaching WHERE Date = ? AND TruncatedName = ? AND rowid <= ? LIMIT 1"
        << "INDEX Coaching_TruncatedName (TruncatedName=? AND Date=?)";
    QTest::newRow("trades of a player's week")
        << "SELECT 1 FROM Trades WHERE Date = ? AND TruncPlayer = ? AND rowid <= ? LIMIT 1"
        << "INDEX Trades_TruncPlayer (TruncPlayer=? AND Date=?";
    QTest::newRow("skills of a squad's player's week")
        << "SELECT 1 FROM Skills WHERE PlayerName = ? AND Date = ? AND Club = ? AND rowid <= ? "
           "LIMIT 1"
        << "AND Date=?";
    QTest::newRow("league table places of a week")
        << "SELECT 1 FROM Tables WHERE Date = ? AND rowid <= ? LIMIT 1"
        << "INDEX Tables_Date (Date=?)";
    QTest::newRow("managers of a week")
        << "SELECT 1 FROM Managers WHERE Date = ? AND rowid <= ? LIMIT 1"
        << "SEARCH Managers USING COVERING INDEX Managers_Date";
    QTest::newRow("manager duplicate") << "SELECT 1 FROM Managers WHERE Manager = ? AND Date = ?"
                                       << "INDEX Managers_Date (Date=? AND Manager=?)";
    // The club results' manager of a match's week: a seek per day of the week.
    QTest::newRow("club's manager of a week")
        << "SELECT Manager FROM Managers WHERE Date IN (?, ?, ?, ?, ?, ?, ?) AND Club = ? "
           "ORDER BY Date, rowid LIMIT 1"
        << "SEARCH Managers USING INDEX Managers_DateClub (Date=? AND Club=?)";
    QTest::newRow("league table place duplicate")
        << "SELECT 1 FROM Tables WHERE Date = ? AND League = ? AND Position = ?"
        << "INDEX Tables_Date (Date=? AND League=? AND Position=?)";
    // In SQLite, CROSS JOIN keeps the written order, so m is searched first by Date and t is then
    // searched per match by Club and MatchCode.
    QTest::newRow("squad sheet's match of the week")
        << "SELECT t.rowid FROM MatchMain m CROSS JOIN MatchTeam t ON t.MatchCode = m.MatchCode "
           "WHERE t.Club = ? AND t.ShotsOn = ? AND t.Score = ? AND t.Performance = ? AND "
           "t.Style = ? AND t.Movement = ? AND m.Date = ? ORDER BY t.rowid LIMIT 1"
        << "SEARCH m USING COVERING INDEX MatchMain_Date (Date=?)\n"
           "SEARCH t USING INDEX MatchTeam_Club (Club=? AND MatchCode=?)";
    QTest::newRow("match already loaded")
        << "SELECT DISTINCT m.MatchCode FROM MatchMain m JOIN Summary s ON s.MatchCode = "
           "m.MatchCode WHERE m.Date = ? AND m.GameType = ? AND m.RoundType = ? AND "
           "m.Attendance = ? AND s.Summary = ? ORDER BY m.MatchCode"
        << "INDEX MatchMain_RoundType (RoundType=? AND Date=? AND GameType=? AND "
           "Attendance=?)";
}

// Each placeholder is bound to 1 only so that the statement can be planned; only the plan text is
// checked.
void TestStatsSchema::probesSeekTheirWholeKey() {
    QFETCH(QString, sql);
    QFETCH(QString, seek);
    // One value per '?': the seven-day IN list of "club's manager of a week", for example, gets
    // eight values together with Club.
    const QVariantList values(sql.count(u'?'), QVariant(1));
    platform::SqlStatement plan = db_->run(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, values);
    QVERIFY2(plan.ok(), qPrintable(plan.error()));
    QString steps;
    while (plan.next()) {
        steps += plan.value(QStringLiteral("detail")).toString() + u'\n';
    }
    QVERIFY2(steps.contains(seek), qPrintable(sql + u'\n' + steps));
}

// Skipped where no sqlite3 executable is found on PATH.
void TestStatsSchema::opensInSqliteShell() {
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) {
        QSKIP("the sqlite3 shell is not installed (scripts/install-deps.sh installs it)");
    }
    // The test's own connection is closed so that the shell is the only one using the file.
    db_.reset();
    QProcess process;
    // The shell runs its SQL arguments in order, printing columns joined by '|', so the integrity
    // check's answer comes after the schema rows.
    process.start(shell, {QStringLiteral("-batch"), folder_->file("main.mdb"),
                          QStringLiteral("SELECT type, name FROM sqlite_master "
                                         "WHERE type IN ('table', 'index') ORDER BY type, name;"),
                          QStringLiteral("PRAGMA integrity_check;")});
    QVERIFY(process.waitForFinished(kOutcomeCeilingMs));
    QCOMPARE(process.exitCode(), 0);
    const QStringList lines =
        QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QStringList tables;
    int indexes = 0;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("table|"))) {
            // mid(6) drops the six characters of "table|", leaving only the table's name.
            tables.append(line.mid(6));
        } else if (line.startsWith(QStringLiteral("index|"))) {
            ++indexes;
        }
    }
    // ORDER BY type, name gives the tables in name order; RefreshedWeeks is the one table that
    // columnsInOrder does not list.
    QCOMPARE(tables,
             (QStringList{"Clubs", "Coaching", "Managers", "MatchGoal", "MatchMain", "MatchPlayer",
                          "MatchTeam", "RefreshedWeeks", "Skills", "Summary", "Tables", "Trades"}));
    QCOMPARE(indexes, 26);  // the 25 of the statistics and the record's key
    QCOMPARE(lines.last(), QStringLiteral("ok"));
}

namespace {

// Returns -1 when the file cannot be opened or counted, so a failure is not mistaken for an empty
// table.
int clubRows(const QString& path) {
    const auto db = platform::SqlDatabase::openExisting(path);
    if (!db) {
        return -1;
    }
    platform::SqlStatement count = db->run(QStringLiteral("SELECT count(*) FROM Clubs"));
    return count.next() ? count.value(0).toInt() : -1;
}

}  // namespace

// One club row is written and the connection closed. Keep must then refuse the existing file and
// leave that row, and Replace must make an empty database in its place.
void TestStatsSchema::makerKeepsAnExistingFile() {
    QVERIFY(db_->exec(QStringLiteral("INSERT INTO Clubs (Club) VALUES ('ABC')")));
    db_.reset();
    QString error;
    QVERIFY(
        !demo::makeStatsDatabase(folder_->file("main.mdb"), demo::ExistingDatabase::Keep, &error));
    QVERIFY(error.contains(QStringLiteral("already exists")));
    QCOMPARE(clubRows(folder_->file("main.mdb")), 1);
    // Replace succeeds on the same path, and the count drops from 1 to 0.
    QVERIFY(demo::makeStatsDatabase(folder_->file("main.mdb"), demo::ExistingDatabase::Replace,
                                    &error));
    QCOMPARE(clubRows(folder_->file("main.mdb")), 0);
    // Only the database is left in the folder: no temporary file behind.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"main.mdb"});
}

// Runs the cases under a QCoreApplication with no GUI; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestStatsSchema)
#include "tst_stats_schema.moc"
