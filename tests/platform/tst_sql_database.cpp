#include <QtTest>

#include "platform/SqlDatabase.h"
#include "support/TestSupport.h"
#include "tools/demo/StatsDatabaseFile.h"

// The database layer: it opens only a database that is there, runs SQL with bound values, and
// keeps or undoes work by transactions and savepoints.
class TestSqlDatabase : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void missingFileIsNeverCreated_data();
    void missingFileIsNeverCreated();
    void pathWithUriCharacters();
    void readOnlyNeverWrites();
    void notADatabase_data();
    void notADatabase();
    void boundValuesAreNeverSql();
    void refusedSqlSaysWhy();
    void transactionCommitAndRollback();
    void savepointUndoesOnlyItsPart();
    void badSavepointName();
    void twoProgramsAtOnce();

private:
    int clubCount(platform::SqlDatabase& db);
    std::unique_ptr<ProgramFolderFixture> folder_;
    QString path_;
};

void TestSqlDatabase::init() {
    folder_ = std::make_unique<ProgramFolderFixture>();
    path_ = folder_->file("main.mdb");
    QVERIFY(demo::makeStatsDatabase(path_, demo::ExistingDatabase::Keep));
}

void TestSqlDatabase::cleanup() {
    folder_.reset();
}

int TestSqlDatabase::clubCount(platform::SqlDatabase& db) {
    platform::SqlStatement count = db.run(QStringLiteral("SELECT count(*) FROM Clubs"));
    return count.next() ? count.value(0).toInt() : -1;
}

void TestSqlDatabase::missingFileIsNeverCreated_data() {
    QTest::addColumn<QString>("relative");
    QTest::newRow("missing file") << "other.mdb";
    QTest::newRow("missing folder") << "gone/main.mdb";
    QTest::newRow("name with URI characters") << "what?mode=rwc#x.mdb";
}

void TestSqlDatabase::missingFileIsNeverCreated() {
    QFETCH(QString, relative);
    QString error;
    const auto db = platform::SqlDatabase::openExisting(folder_->file(relative), &error);
    QVERIFY(!db);
    QVERIFY2(error.contains(QStringLiteral("does not exist")), qPrintable(error));
    QVERIFY(!QFileInfo::exists(folder_->file(relative)));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"main.mdb"});
}

void TestSqlDatabase::readOnlyNeverWrites() {
    QString error;
    const QString missing = folder_->file("other.mdb");
    QVERIFY(!platform::SqlDatabase::openReadOnly(missing, &error));
    QVERIFY2(error.contains(QStringLiteral("does not exist")), qPrintable(error));
    QVERIFY(!QFileInfo::exists(missing));
    const QByteArray before = readTestFile(path_);
    const auto db = platform::SqlDatabase::openReadOnly(path_, &error);
    QVERIFY2(db, qPrintable(error));
    QCOMPARE(clubCount(*db), 0);
    QVERIFY(!db->exec(QStringLiteral("INSERT INTO Clubs (Club) VALUES ('X')")));
    QVERIFY(!db->beginTransaction());
    QCOMPARE(readTestFile(path_), before);
}

void TestSqlDatabase::pathWithUriCharacters() {
    // The file name reaches SQLite inside a URI: its special characters must stay a name.
    const QString path = folder_->file("my game #1 ?50% off/main.mdb");
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(QFile::copy(path_, path));
    QString error;
    const auto db = platform::SqlDatabase::openExisting(path, &error);
    QVERIFY2(db, qPrintable(error));
    QVERIFY(db->exec(QStringLiteral("INSERT INTO Clubs (Club) VALUES ('X')")));
    QCOMPARE(clubCount(*db), 1);
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{"main.mdb"});
}

void TestSqlDatabase::notADatabase_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("text file") << QByteArray("Standard Jet DB\r\nnot sqlite at all\r\n");
    QTest::newRow("binary junk") << QByteArray(4096, '\xAB');
}

void TestSqlDatabase::notADatabase() {
    QFETCH(QByteArray, content);
    const QString path = folder_->file("broken.mdb");
    QVERIFY(writeTestFile(path, content));
    QString error;
    QVERIFY(!platform::SqlDatabase::openExisting(path, &error));
    QVERIFY2(error.contains(QStringLiteral("cannot be opened")), qPrintable(error));
    QCOMPARE(readTestFile(path), content);

    QDir().mkpath(folder_->file("folder.mdb"));
    QVERIFY(!platform::SqlDatabase::openExisting(folder_->file("folder.mdb"), &error));
    QVERIFY(error.contains(QStringLiteral("not a file")));
}

void TestSqlDatabase::boundValuesAreNeverSql() {
    const auto db = platform::SqlDatabase::openExisting(path_);
    QVERIFY(db);
    const QString name = QStringLiteral("O'Neil'); DELETE FROM Clubs; --");
    platform::SqlStatement add =
        db->prepare(QStringLiteral("INSERT INTO Clubs (Club, ClubName) VALUES (?, ?)"));
    QVERIFY(add.ok());
    QVERIFY(add.exec({QStringLiteral("ONE"), name}));
    QVERIFY(add.exec({QStringLiteral("TWO"), QStringLiteral("Two")}));
    QCOMPARE(clubCount(*db), 2);
    platform::SqlStatement find =
        db->run(QStringLiteral("SELECT Club FROM Clubs WHERE ClubName = ?"), {name.toUpper()});
    QVERIFY(find.next());
    QCOMPARE(find.value(QStringLiteral("Club")).toString(), QStringLiteral("ONE"));
    QVERIFY(!find.next());
}

void TestSqlDatabase::refusedSqlSaysWhy() {
    const auto db = platform::SqlDatabase::openExisting(path_);
    QVERIFY(db);
    platform::SqlStatement bad = db->prepare(QStringLiteral("SELECT * FROM NoSuchTable"));
    QVERIFY(!bad.ok());
    QVERIFY2(bad.error().contains(QStringLiteral("NoSuchTable")), qPrintable(bad.error()));
    QVERIFY(!db->exec(QStringLiteral("INSERT INTO Clubs (Club) VALUES (?)"),
                      {QStringLiteral("TOOLONG")}));
    QVERIFY2(db->lastError().contains(QStringLiteral("CHECK")), qPrintable(db->lastError()));
}

void TestSqlDatabase::transactionCommitAndRollback() {
    const auto db = platform::SqlDatabase::openExisting(path_);
    QVERIFY(db);
    const QString add = QStringLiteral("INSERT INTO Clubs (Club) VALUES (?)");
    {
        platform::SqlTransaction transaction(*db);
        QVERIFY(transaction.isActive());
        QVERIFY(db->exec(add, {QStringLiteral("A")}));
        // Not committed: gone when the transaction goes out of scope.
    }
    QCOMPARE(clubCount(*db), 0);
    {
        platform::SqlTransaction transaction(*db);
        QVERIFY(db->exec(add, {QStringLiteral("B")}));
        QVERIFY(transaction.commit());
    }
    QCOMPARE(clubCount(*db), 1);
    QVERIFY(db->beginTransaction());
    QVERIFY(db->exec(add, {QStringLiteral("C")}));
    QVERIFY(db->rollback());
    QCOMPARE(clubCount(*db), 1);
    // The committed row is in the file for another connection.
    const auto other = platform::SqlDatabase::openExisting(path_);
    QCOMPARE(clubCount(*other), 1);
}

void TestSqlDatabase::savepointUndoesOnlyItsPart() {
    const auto db = platform::SqlDatabase::openExisting(path_);
    QVERIFY(db);
    const QString add = QStringLiteral("INSERT INTO Clubs (Club) VALUES (?)");
    platform::SqlTransaction transaction(*db);
    QVERIFY(db->exec(add, {QStringLiteral("KEEP")}));
    {
        platform::SqlSavepoint file(*db, QStringLiteral("weekly_file"));
        QVERIFY(file.isActive());
        QVERIFY(db->exec(add, {QStringLiteral("DROP")}));
        // A refused row, then the file's rows are undone.
        QVERIFY(!db->exec(add, {QStringLiteral("REFUSED")}));
    }
    {
        platform::SqlSavepoint file(*db, QStringLiteral("next_file"));
        QVERIFY(db->exec(add, {QStringLiteral("NEXT")}));
        QVERIFY(file.release());
    }
    QVERIFY(transaction.commit());
    platform::SqlStatement clubs = db->run(QStringLiteral("SELECT Club FROM Clubs ORDER BY Club"));
    QStringList codes;
    while (clubs.next()) {
        codes.append(clubs.value(0).toString());
    }
    QCOMPARE(codes, (QStringList{"KEEP", "NEXT"}));
}

void TestSqlDatabase::badSavepointName() {
    const auto db = platform::SqlDatabase::openExisting(path_);
    QVERIFY(db);
    platform::SqlSavepoint savepoint(*db, QStringLiteral("x; DROP TABLE Clubs"));
    QVERIFY(!savepoint.isActive());
    QVERIFY(db->lastError().contains(QStringLiteral("savepoint name")));
    QCOMPARE(clubCount(*db), 0);
}

void TestSqlDatabase::twoProgramsAtOnce() {
    // The viewer keeps its connection open while the client refreshes.
    const auto viewer = platform::SqlDatabase::openExisting(path_);
    const auto client = platform::SqlDatabase::openExisting(path_);
    QVERIFY(viewer && client);
    QVERIFY(client->exec(QStringLiteral("INSERT INTO Clubs (Club) VALUES ('ABC')")));
    QCOMPARE(clubCount(*viewer), 1);
}

QTEST_GUILESS_MAIN(TestSqlDatabase)
#include "tst_sql_database.moc"
