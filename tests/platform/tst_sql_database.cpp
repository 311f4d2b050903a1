/*
 * Tests the database layer against a stats database that init makes afresh in a new program folder
 * before every test function and cleanup lets go after it. Each test opens its own connections
 * with openExisting or openReadOnly and checks both the results and what reaches the disk: opening
 * never makes a file, bound values stay values, and transactions, savepoints and their errors keep
 * or undo exactly what they should. The row statements from prepareRows are checked against the
 * statements from run and prepare, and must store the same types and values, read them back alike
 * and give the same error text.
 */
#include <QtTest>

#include "platform/SqlDatabase.h"
#include "support/TestSupport.h"
#include "tools/demo/StatsDatabaseFile.h"

// The database layer: it opens only a database that is there, runs SQL with bound values, and
// keeps or undoes work by transactions and savepoints.
class TestSqlDatabase : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so that each one starts from an empty Clubs table in a
    // folder of its own.
    void init();
    // Resetting the fixture ends it before the next init makes another.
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
    void transactionTakenBackKeepsNothingAfter();
    void badSavepointName();
    void twoProgramsAtOnce();
    void rowStatementStoresAsQtSql_data();
    void rowStatementStoresAsQtSql();
    void rowStatementKeepsItsValues();
    void rowStatementRunsAgain();
    void rowStatementSaysWhy();
    void rowStatementOutlivesDatabase();

private:
    // Returns -1 when the count query yields no row, so a failed query never passes for an empty
    // table.
    int clubCount(platform::SqlDatabase& db);
    // Made in init and destroyed in cleanup, once per test function.
    std::unique_ptr<ProgramFolderFixture> folder_;
    // The database made by init inside folder_.
    QString path_;
};

void TestSqlDatabase::init() {
    folder_ = std::make_unique<ProgramFolderFixture>();
    path_ = folder_->file("main.mdb");
    // A failure here fails the test function before its body runs.
    QVERIFY(demo::makeStatsDatabase(path_, demo::ExistingDatabase::Keep));
}

void TestSqlDatabase::cleanup() {
    folder_.reset();
}

int TestSqlDatabase::clubCount(platform::SqlDatabase& db) {
    platform::SqlStatement count = db.run(QStringLiteral("SELECT count(*) FROM Clubs"));
    return count.next() ? count.value(0).toInt() : -1;
}

// Three paths to nothing: a missing file, a file in a missing folder, and a name holding '?', '='
// and '#', which would read as a URI query and fragment if passed on as they stand.
void TestSqlDatabase::missingFileIsNeverCreated_data() {
    QTest::addColumn<QString>("relative");
    QTest::newRow("missing file") << "other.mdb";
    QTest::newRow("missing folder") << "gone/main.mdb";
    QTest::newRow("name with URI characters") << "what?mode=rwc#x.mdb";
}

void TestSqlDatabase::missingFileIsNeverCreated() {
    QFETCH(QString, relative);
    QString error;
    // The path is resolved inside the fixture folder, and the reason for refusing is written
    // through the pointer.
    const auto db = platform::SqlDatabase::openExisting(folder_->file(relative), &error);
    QVERIFY(!db);
    QVERIFY2(error.contains(QStringLiteral("does not exist")), qPrintable(error));
    QVERIFY(!QFileInfo::exists(folder_->file(relative)));
    // Beyond the null result, the folder must still hold main.mdb alone: the attempt made no file,
    // folder or journal.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"main.mdb"});
}

void TestSqlDatabase::readOnlyNeverWrites() {
    QString error;
    const QString missing = folder_->file("other.mdb");
    // A missing file is refused read-only too, with the same wording as openExisting.
    QVERIFY(!platform::SqlDatabase::openReadOnly(missing, &error));
    QVERIFY2(error.contains(QStringLiteral("does not exist")), qPrintable(error));
    QVERIFY(!QFileInfo::exists(missing));
    // The file's bytes before opening, compared at the end so that any write at all, even one to
    // the header, fails the test.
    const QByteArray before = readTestFile(path_);
    const auto db = platform::SqlDatabase::openReadOnly(path_, &error);
    QVERIFY2(db, qPrintable(error));
    QCOMPARE(clubCount(*db), 0);
    // Both a write and the start of a transaction are refused on a read-only connection.
    QVERIFY(!db->exec(QStringLiteral("INSERT INTO Clubs (Club) VALUES ('X')")));
    QVERIFY(!db->beginTransaction());
    QCOMPARE(readTestFile(path_), before);
}

void TestSqlDatabase::pathWithUriCharacters() {
    // The file name reaches SQLite inside a URI: its special characters must stay a name.
    const QString path = folder_->file("my game #1 ?50% off/main.mdb");
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // A copy of the test database in a folder whose name holds '#', '?' and '%'.
    QVERIFY(QFile::copy(path_, path));
    QString error;
    const auto db = platform::SqlDatabase::openExisting(path, &error);
    QVERIFY2(db, qPrintable(error));
    // Writing works here too, which needs the connection to be open on this very file.
    QVERIFY(db->exec(QStringLiteral("INSERT INTO Clubs (Club) VALUES ('X')")));
    QCOMPARE(clubCount(*db), 1);
    // Nothing else was made beside the copy, such as a file under the name cut short at one of its
    // special characters.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{"main.mdb"});
}

void TestSqlDatabase::notADatabase_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("text file") << QByteArray("Standard Jet DB\r\nnot sqlite at all\r\n");
    // 4096 bytes, every one of them 0xAB.
    QTest::newRow("binary junk") << QByteArray(4096, '\xAB');
}

void TestSqlDatabase::notADatabase() {
    QFETCH(QByteArray, content);
    const QString path = folder_->file("broken.mdb");
    QVERIFY(writeTestFile(path, content));
    QString error;
    QVERIFY(!platform::SqlDatabase::openExisting(path, &error));
    QVERIFY2(error.contains(QStringLiteral("cannot be opened")), qPrintable(error));
    // The refused file is left exactly as it was.
    QCOMPARE(readTestFile(path), content);

    // A folder bearing a database's name is refused with a message of its own.
    QDir().mkpath(folder_->file("folder.mdb"));
    QVERIFY(!platform::SqlDatabase::openExisting(folder_->file("folder.mdb"), &error));
    QVERIFY(error.contains(QStringLiteral("not a file")));
}

void TestSqlDatabase::boundValuesAreNeverSql() {
    const auto db = platform::SqlDatabase::openExisting(path_);
    QVERIFY(db);
    // Text that would delete every club if pasted into the SQL; bound, it is only a name.
    const QString name = QStringLiteral("O'Neil'); DELETE FROM Clubs; --");
    platform::SqlStatement add =
        db->prepare(QStringLiteral("INSERT INTO Clubs (Club, ClubName) VALUES (?, ?)"));
    QVERIFY(add.ok());
    // A brace list binds its values to the '?' places in order.
    QVERIFY(add.exec({QStringLiteral("ONE"), name}));
    QVERIFY(add.exec({QStringLiteral("TWO"), QStringLiteral("Two")}));
    QCOMPARE(clubCount(*db), 2);
    platform::SqlStatement find =
        db->run(QStringLiteral("SELECT Club FROM Clubs WHERE ClubName = ?"), {name.toUpper()});
    // Exactly one row answers the upper-cased name, and it is the row bound with it.
    QVERIFY(find.next());
    QCOMPARE(find.value(QStringLiteral("Club")).toString(), QStringLiteral("ONE"));
    QVERIFY(!find.next());
}

void TestSqlDatabase::refusedSqlSaysWhy() {
    const auto db = platform::SqlDatabase::openExisting(path_);
    QVERIFY(db);
    // prepare returns a statement even when SQLite refuses the SQL; ok() and error() tell of it.
    platform::SqlStatement bad = db->prepare(QStringLiteral("SELECT * FROM NoSuchTable"));
    QVERIFY(!bad.ok());
    QVERIFY2(bad.error().contains(QStringLiteral("NoSuchTable")), qPrintable(bad.error()));
    QVERIFY(!db->exec(QStringLiteral("INSERT INTO Clubs (Club) VALUES (?)"),
                      {QStringLiteral("TOOLONG")}));
    // After a failed exec, lastError carries SQLite's message, which names the CHECK constraint
    // that refused the over-long code.
    QVERIFY2(db->lastError().contains(QStringLiteral("CHECK")), qPrintable(db->lastError()));
}

void TestSqlDatabase::transactionCommitAndRollback() {
    const auto db = platform::SqlDatabase::openExisting(path_);
    QVERIFY(db);
    const QString add = QStringLiteral("INSERT INTO Clubs (Club) VALUES (?)");
    {
        // The guard begins a transaction as it is made.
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
    // The same done by hand, without the guard: a rollback takes back C and leaves the committed
    // B.
    QVERIFY(db->beginTransaction());
    QVERIFY(db->exec(add, {QStringLiteral("C")}));
    QVERIFY(db->rollback());
    QCOMPARE(clubCount(*db), 1);
    // The committed row is in the file for another connection.
    const auto other = platform::SqlDatabase::openExisting(path_);
    QCOMPARE(clubCount(*other), 1);
}

// A full disk makes SQLite take back the whole transaction of a statement that keeps no journal
// of its own; every statement after it would be a transaction of its own, kept at once. None is
// kept until the transaction's owner has ended it.
void TestSqlDatabase::transactionTakenBackKeepsNothingAfter() {
    const auto db = platform::SqlDatabase::openExisting(path_);
    QVERIFY(db);
    platform::SqlStatement pages = db->run(QStringLiteral("PRAGMA page_count"));
    QVERIFY(pages.next());
    // The file may not grow: the first page more it needs is a full disk.
    QVERIFY(db->exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages.value(0).toInt())));
    const QString add = QStringLiteral("INSERT INTO Clubs (Club, ClubName) VALUES (?, ?)");
    platform::SqlTransaction transaction(*db);
    QVERIFY(transaction.isActive());
    bool full = false;
    // Rows of some 250 characters soon fill the pages the file may have; 1000 only bounds the loop
    // in case the limit is never met.
    for (int i = 0; i < 1000 && !full; ++i) {
        // full turns true at the first refused insert, and that ends the loop.
        full = !db->exec(add, {QString::number(i), QString(250, u'x')});
    }
    QVERIFY(full);
    // SQLite's message for this case is "database or disk is full".
    QVERIFY2(db->lastError().contains(QStringLiteral("full")), qPrintable(db->lastError()));
    // A row that fits in the pages the file has.
    QVERIFY(!db->exec(add, {QStringLiteral("AFTER"), QStringLiteral("After")}));
    // commit fails on a transaction SQLite has already taken back; the count of 0 shows that
    // neither the loop's rows nor AFTER stayed.
    QVERIFY(!transaction.commit());
    QCOMPARE(clubCount(*db), 0);
    // Once it is ended, the connection writes as before.
    QVERIFY(db->exec(add, {QStringLiteral("NEXT"), QStringLiteral("Next")}));
    QCOMPARE(clubCount(*db), 1);
}

void TestSqlDatabase::savepointUndoesOnlyItsPart() {
    const auto db = platform::SqlDatabase::openExisting(path_);
    QVERIFY(db);
    const QString add = QStringLiteral("INSERT INTO Clubs (Club) VALUES (?)");
    // The outer transaction; the savepoints below nest inside it.
    platform::SqlTransaction transaction(*db);
    QVERIFY(db->exec(add, {QStringLiteral("KEEP")}));
    {
        // The name goes into SQL text, so it must be a plain name; see badSavepointName.
        platform::SqlSavepoint file(*db, QStringLiteral("weekly_file"));
        QVERIFY(file.isActive());
        QVERIFY(db->exec(add, {QStringLiteral("DROP")}));
        // A refused row, then the file's rows are undone.
        QVERIFY(!db->exec(add, {QStringLiteral("REFUSED")}));
    }
    {
        // Leaving the last scope with its savepoint active rolled back to it: DROP is gone, while
        // KEEP, written before the savepoint, stays.
        platform::SqlSavepoint file(*db, QStringLiteral("next_file"));
        QVERIFY(db->exec(add, {QStringLiteral("NEXT")}));
        // release keeps NEXT in the enclosing transaction; it reaches the file only with the
        // commit below.
        QVERIFY(file.release());
    }
    QVERIFY(transaction.commit());
    // ORDER BY gives a fixed order to compare: KEEP sorts before NEXT.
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
    // A name holding SQL is refused before any SQL runs: the savepoint is inactive and lastError
    // says why.
    platform::SqlSavepoint savepoint(*db, QStringLiteral("x; DROP TABLE Clubs"));
    QVERIFY(!savepoint.isActive());
    QVERIFY(db->lastError().contains(QStringLiteral("savepoint name")));
    // 0 and not -1: the table is still there to count.
    QCOMPARE(clubCount(*db), 0);
}

void TestSqlDatabase::twoProgramsAtOnce() {
    // The viewer keeps its connection open while the client refreshes.
    const auto viewer = platform::SqlDatabase::openExisting(path_);
    const auto client = platform::SqlDatabase::openExisting(path_);
    QVERIFY(viewer && client);
    // Written outside a transaction, the row is kept at once, and the viewer's next query sees it
    // without opening again.
    QVERIFY(client->exec(QStringLiteral("INSERT INTO Clubs (Club) VALUES ('ABC')")));
    QCOMPARE(clubCount(*viewer), 1);
}

// Every kind of value a caller may bind, among them nulls with and without a type, NUL characters
// inside text, and text beyond ASCII whose bytes show in hex.
void TestSqlDatabase::rowStatementStoresAsQtSql_data() {
    QTest::addColumn<QVariant>("value");
    QTest::newRow("text") << QVariant(QStringLiteral("O'Neil "));
    QTest::newRow("empty text") << QVariant(QString(QLatin1String("")));
    QTest::newRow("null text") << QVariant(QString());
    // A null QVariant that carries the QString type, unlike the invalid QVariant below.
    QTest::newRow("null of a type") << QVariant(QMetaType::fromType<QString>());
    QTest::newRow("invalid") << QVariant();
    QTest::newRow("int") << QVariant(-7);
    QTest::newRow("short") << QVariant::fromValue<short>(12);
    QTest::newRow("bool") << QVariant(true);
    QTest::newRow("64 bits") << QVariant(qint64(1) << 40);
    QTest::newRow("double") << QVariant(2.5);
    QTest::newRow("whole double") << QVariant(3.0);
    QTest::newRow("date") << QVariant(QDate(2026, 6, 12));
    QTest::newRow("null date") << QVariant(QDate());
    QTest::newRow("bytes") << QVariant(QByteArray("a\0b", 3));
    QTest::newRow("text holding a NUL") << QVariant(QString::fromUtf16(u"ab\0cd", 5));
    QTest::newRow("text ending in a NUL") << QVariant(QString::fromUtf16(u"abc\0", 4));
    QTest::newRow("text that is a NUL") << QVariant(QString::fromUtf16(u"\0", 1));
    QTest::newRow("text beyond ASCII") << QVariant(QStringLiteral("M\u00fcller"));
    QTest::newRow("text beyond ASCII holding a NUL")
        << QVariant(QString::fromUtf16(u"M\u00fc\0ller", 7));
}

void TestSqlDatabase::rowStatementStoresAsQtSql() {
    // A column without a type keeps whatever type it is given: the two ways of binding must
    // store the same type and value, so that later queries never tell them apart.
    QFETCH(QVariant, value);
    const auto db = platform::SqlDatabase::openExisting(path_);
    QVERIFY(db);
    // A TEMP table with untyped columns: each value keeps the storage class its binding chose.
    QVERIFY(db->exec(QStringLiteral("CREATE TEMP TABLE Bound (Way, Value)")));
    // The statement way of binding, by run's value list, stored as Way 'qt'.
    QVERIFY(db->exec(QStringLiteral("INSERT INTO Bound VALUES ('qt', ?)"), {value}));
    platform::SqlRowStatement add =
        db->prepareRows(QStringLiteral("INSERT INTO Bound VALUES ('row', ?)"));
    QVERIFY2(add.prepared(), qPrintable(add.error()));
    add.bind(0, value);
    QVERIFY2(add.exec(), qPrintable(add.error()));
    // changes counts the rows the last exec touched.
    QCOMPARE(add.changes(), 1);
    platform::SqlStatement stored =
        db->run(QStringLiteral("SELECT typeof(Value), quote(Value) || ' ' || hex(Value) FROM "
                               "Bound ORDER BY Way"));
    QVERIFY(stored.next());
    const QString qtType = stored.value(0).toString();
    const QString qtValue = stored.value(1).toString();
    QVERIFY(stored.next());
    QCOMPARE(stored.value(0).toString(), qtType);
    QCOMPARE(stored.value(1).toString(), qtValue);
    // Read back, it is the value Qt SQL reads.
    platform::SqlRowStatement read =
        db->prepareRows(QStringLiteral("SELECT Value FROM Bound WHERE Way = 'row'"));
    platform::SqlStatement readByQt =
        db->run(QStringLiteral("SELECT Value FROM Bound WHERE Way = 'row'"));
    QVERIFY(read.exec() && read.next() && readByQt.next());
    QCOMPARE(read.value(0), readByQt.value(0));
    // Compared apart, because QVariant equality takes a null QString and an empty one as equal.
    QCOMPARE(read.value(0).isNull(), readByQt.value(0).isNull());
}

void TestSqlDatabase::rowStatementKeepsItsValues() {
    // Each statement keeps the values bound to it while others bind theirs, the week's date
    // among them, and a value bound again at one place replaces only that one.
    const auto db = platform::SqlDatabase::openExisting(path_);
    QVERIFY(db);
    QVERIFY(db->exec(QStringLiteral("CREATE TEMP TABLE Bound (Way, Value, Other)")));
    platform::SqlRowStatement first =
        db->prepareRows(QStringLiteral("INSERT INTO Bound VALUES ('first', ?, ?)"));
    platform::SqlRowStatement second =
        db->prepareRows(QStringLiteral("INSERT INTO Bound VALUES ('second', ?, ?)"));
    QVERIFY(first.prepared() && second.prepared());
    // The second statement binds at place 1 the same date the first binds at place 0, then
    // replaces it with text.
    first.bind(0, QDate(2026, 3, 4));
    first.bind(1, QStringLiteral("kept"));
    second.bind(0, QDate(2026, 3, 11));
    second.bind(1, QDate(2026, 3, 4));
    QVERIFY(second.exec());
    second.bind(1, QStringLiteral("now a text"));
    QVERIFY(second.exec());
    QVERIFY(first.exec());
    first.bind(1, QDate(2026, 3, 18));
    QVERIFY(first.exec());
    // Text holding a NUL at place 0 alone; place 1 still holds "now a text" from before.
    second.bind(0, QString::fromUtf16(u"a\0b", 3));
    QVERIFY(second.exec());
    QStringList rows;
    platform::SqlStatement stored =
        db->run(QStringLiteral("SELECT Way, quote(Value), hex(Other) FROM Bound ORDER BY rowid"));
    while (stored.next()) {
        rows.append(QStringList{stored.value(0).toString(), stored.value(1).toString(),
                                stored.value(2).toString()}
                        .join(u' '));
    }
    // The fifth row's Value shows as 'a' because quote stops at the NUL; the length check below
    // shows that all three characters were stored.
    QCOMPARE(
        rows,
        (QStringList{
            "second '2026-03-11' " +
                QString::fromLatin1(QByteArray("2026-03-04").toHex().toUpper()),
            "second '2026-03-11' " +
                QString::fromLatin1(QByteArray("now a text").toHex().toUpper()),
            "first '2026-03-04' " + QString::fromLatin1(QByteArray("kept").toHex().toUpper()),
            "first '2026-03-04' " + QString::fromLatin1(QByteArray("2026-03-18").toHex().toUpper()),
            "second 'a' " + QString::fromLatin1(QByteArray("now a text").toHex().toUpper()),
        }));
    platform::SqlStatement length =
        db->run(QStringLiteral("SELECT length(CAST(Value AS BLOB)) FROM Bound WHERE rowid = 5"));
    QVERIFY(length.next());
    QCOMPARE(length.value(0).toInt(), 3);
}

void TestSqlDatabase::rowStatementRunsAgain() {
    const auto db = platform::SqlDatabase::openExisting(path_);
    QVERIFY(db);
    // Inserts only when no club has the code, so binding a code already there changes nothing.
    platform::SqlRowStatement addNew =
        db->prepareRows(QStringLiteral("INSERT INTO Clubs (Club, ClubName) SELECT ?, ? "
                                       "WHERE NOT EXISTS (SELECT 1 FROM Clubs WHERE Club = ?)"));
    platform::SqlRowStatement find =
        db->prepareRows(QStringLiteral("SELECT rowid, ClubName FROM Clubs ORDER BY rowid"));
    QVERIFY(addNew.prepared() && find.prepared());
    // 0 stands for not known yet; the first insert's row id replaces it.
    qint64 firstKey = 0;
    for (const char* code : {"A", "B", "A", "C"}) {
        const QString text = QString::fromLatin1(code);
        const QString name = text + QStringLiteral(" club");
        addNew.bind(0, text);
        addNew.bind(1, name);
        addNew.bind(2, text);
        QVERIFY2(addNew.exec(), qPrintable(addNew.error()));
        if (firstKey == 0) {
            firstKey = addNew.lastInsertId();
        }
        // Read and left after the first row: the next insert is not held up by it.
        QVERIFY(find.exec());
        QVERIFY(find.next());
        // int64 reads the column as a 64-bit integer, matching lastInsertId.
        QCOMPARE(find.int64(0), firstKey);
        QCOMPARE(find.value(1).toString(), QStringLiteral("A club"));
        // finish ends the read before the next round's insert.
        find.finish();
    }
    // Four runs, three rows: the second A found its code already there.
    QCOMPARE(clubCount(*db), 3);
    // The repeated "A" added nothing.
    addNew.bind(0, QStringLiteral("A"));
    addNew.bind(1, QStringLiteral("other"));
    addNew.bind(2, QStringLiteral("A"));
    QVERIFY(addNew.exec());
    // A run that inserts nothing still succeeds, with a change count of 0.
    QCOMPARE(addNew.changes(), 0);
    QStringList names;
    QVERIFY(find.exec());
    while (find.next()) {
        names.append(find.value(1).toString());
    }
    QCOMPARE(names, (QStringList{"A club", "B club", "C club"}));
    // Past the last row, next stays false.
    QVERIFY(!find.next());
}

void TestSqlDatabase::rowStatementSaysWhy() {
    const auto db = platform::SqlDatabase::openExisting(path_);
    QVERIFY(db);
    platform::SqlRowStatement bad = db->prepareRows(QStringLiteral("SELECT * FROM NoSuchTable"));
    QVERIFY(!bad.prepared());
    QVERIFY2(bad.error().contains(QStringLiteral("NoSuchTable")), qPrintable(bad.error()));
    // exec of a statement that never prepared fails instead of running.
    QVERIFY(!bad.exec());
    // A refused row gives the message the Qt SQL statement gives, and the statement runs on.
    const QString sql = QStringLiteral("INSERT INTO Clubs (Club) VALUES (?)");
    platform::SqlStatement byQt = db->prepare(sql);
    QVERIFY(!byQt.exec({QStringLiteral("TOOLONG")}));
    platform::SqlRowStatement add = db->prepareRows(sql);
    add.bind(0, QStringLiteral("TOOLONG"));
    QVERIFY(!add.exec());
    // The error text is the same as the statement's, word for word.
    QCOMPARE(add.error(), byQt.error());
    add.bind(0, QStringLiteral("OK"));
    // The statement runs again after a refusal, and a successful exec empties its error.
    QVERIFY2(add.exec(), qPrintable(add.error()));
    QVERIFY(add.error().isEmpty());
    QCOMPARE(clubCount(*db), 1);
}

void TestSqlDatabase::rowStatementOutlivesDatabase() {
    // A statement left over when its database is closed neither keeps the file open nor
    // touches the closed connection.
    platform::SqlRowStatement kept;
    {
        const auto db = platform::SqlDatabase::openExisting(path_);
        QVERIFY(db);
        kept = db->prepareRows(QStringLiteral("SELECT Club FROM Clubs"));
        QVERIFY(kept.prepared());
        // Executed but not finished as the database closes.
        QVERIFY(kept.exec());
    }
    // Removing the file fails where an open handle stops it, as on Windows.
    QVERIFY(QFile::remove(path_));
    QVERIFY(demo::makeStatsDatabase(path_, demo::ExistingDatabase::Keep));
    const auto again = platform::SqlDatabase::openExisting(path_);
    QVERIFY(again);
    // A new file at the same path opens and reads empty; kept is destroyed later, after its
    // connection has closed, and must touch nothing then.
    QCOMPARE(clubCount(*again), 0);
}

QTEST_GUILESS_MAIN(TestSqlDatabase)
#include "tst_sql_database.moc"
