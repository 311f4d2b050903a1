/*
 * Checks that a StatsUnit opened on a StatsSession either keeps or takes back the changes recorded
 * through session.undo() when its scope ends. Each test makes an empty statistics database in a
 * temporary program folder and seeds rows with fixed rowids. It then opens a transaction and a
 * session for kWeek and makes changes: deletes go through undo().remove, while inserts and updates
 * are run directly and then reported with inserted() or updated(). keep() is called only when the
 * data row asks for it. The unit's scope closes before the session's failure is checked and the
 * transaction commits, and the tables are then compared row by row, rowids included.
 */
#include <QtTest>

#include "client/stats/StatsSession.h"
#include "client/stats/StatsUndo.h"
#include "platform/SqlDatabase.h"
#include "support/TestSupport.h"
#include "tools/demo/StatsDatabaseFile.h"

// A unit of a refresh that deletes rows and adds others: kept, the table holds the new rows
// under the keys the database gives them; taken back, every deleted row is there again, whole
// and under its own key.
class TestStatsUndo : public QObject {
    Q_OBJECT
private slots:
    void removedRowsComeBackWhole_data();
    void removedRowsComeBackWhole();
    void unitOverSeveralTables_data();
    void unitOverSeveralTables();
};

namespace {

// The week given to every session; the manager row the second test adds carries this same date,
// 2026-03-04.
const QDate kWeek(2026, 3, 4);

// An empty statistics database in `folder`, open; none when it could not be made.
std::unique_ptr<platform::SqlDatabase> emptyDatabase(ProgramFolderFixture& folder) {
    const QString path = folder.file(QStringLiteral("main.mdb"));
    // A failure here returns null, which each test stops on with QVERIFY(db) before touching the
    // database.
    if (!demo::makeStatsDatabase(path, demo::ExistingDatabase::Replace)) {
        return nullptr;
    }
    return platform::SqlDatabase::openExisting(path);
}

// "rowid|club|name" rows of the Clubs table in rowid order, with what its indexes find.
QStringList clubRows(platform::SqlDatabase& db) {
    QStringList rows;
    platform::SqlStatement all =
        db.run(QStringLiteral("SELECT rowid, Club, ClubName, Truncated FROM Clubs ORDER BY rowid"));
    // For each row, two extra queries force the lookup through each named index, so a row that was
    // put back under its old rowid but missing from an index shows up in the comparison.
    while (all.next()) {
        const QString club = all.value(1).toString();
        const QString name = all.value(2).toString();
        // Truncated is selected but left out of the row text, so only rowid, code and name are
        // compared.
        rows.append(QStringLiteral("%1|%2|%3").arg(all.value(0).toString(), club, name));
        // Each row is found through both indexes of the table, as the readers find it.
        platform::SqlStatement byCode = db.run(
            QStringLiteral("SELECT count(*) FROM Clubs INDEXED BY Clubs_Club WHERE Club = ?"),
            {club});
        platform::SqlStatement byName =
            db.run(QStringLiteral(
                       "SELECT count(*) FROM Clubs INDEXED BY Clubs_ClubName WHERE ClubName = ?"),
                   {name});
        // The count must be exactly 1 for both the code and the name; a row missing from an index
        // or a duplicate code or name adds a marker line that makes the QCOMPARE fail.
        if (!byCode.next() || byCode.value(0).toInt() != 1 || !byName.next() ||
            byName.value(0).toInt() != 1) {
            rows.append(QStringLiteral("not in the indexes: ") + club);
        }
    }
    return rows;
}

// "rowid|club|manager|date" rows of the Managers table in rowid order.
QStringList managerRows(platform::SqlDatabase& db) {
    QStringList rows;
    platform::SqlStatement all =
        db.run(QStringLiteral("SELECT rowid, Club, Manager, Date FROM Managers ORDER BY rowid"));
    while (all.next()) {
        rows.append(QStringLiteral("%1|%2|%3|%4")
                        .arg(all.value(0).toString(), all.value(1).toString(),
                             all.value(2).toString(), all.value(3).toString()));
    }
    return rows;
}

}  // namespace

// The expected rowid of the added club N shows how rowids are handed out after the deletes: with
// every row gone it is 1, with rowid 7 deleted it is 4 (3 + 1), and with nothing deleted it is 8
// (7 + 1).
void TestStatsUndo::removedRowsComeBackWhole_data() {
    // `before`: rows as "rowid|club|name"; `where` and `values`: the rows the unit deletes;
    // the unit then adds club N; `kept`: whether it is kept; `after`: the table afterwards.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QStringList>("after");
    const QStringList two = {"3|A|Alpha", "7|B|Beta"};
    QTest::newRow("every row, kept")
        << two << "1" << QVariantList{} << true << QStringList{"1|N|New"};
    QTest::newRow("every row, taken back") << two << "1" << QVariantList{} << false << two;
    QTest::newRow("every row of an empty table, kept")
        << QStringList{} << "1" << QVariantList{} << true << QStringList{"1|N|New"};
    QTest::newRow("every row of an empty table, taken back")
        << QStringList{} << "1" << QVariantList{} << false << QStringList{};
    QTest::newRow("the last row, kept")
        << two << "Club = ?" << QVariantList{"B"} << true << QStringList{"3|A|Alpha", "4|N|New"};
    // The value "b" is lower case, yet the expected table is the starting one either way, since
    // taking back must undo whatever the delete removed.
    QTest::newRow("the last row, taken back")
        << two << "Club = ?" << QVariantList{"b"} << false << two;
    QTest::newRow("no row, kept") << two << "Club = ?" << QVariantList{"X"} << true
                                  << QStringList{"3|A|Alpha", "7|B|Beta", "8|N|New"};
}

void TestStatsUndo::removedRowsComeBackWhole() {
    QFETCH(QStringList, before);
    QFETCH(QString, where);
    QFETCH(QVariantList, values);
    QFETCH(bool, kept);
    QFETCH(QStringList, after);
    ProgramFolderFixture folder;
    const std::unique_ptr<platform::SqlDatabase> db = emptyDatabase(folder);
    QVERIFY(db);
    // Seed rows keep their listed rowids, and Truncated is a copy of the name.
    for (const QString& row : before) {
        const QStringList parts = row.split(u'|');
        QVERIFY(db->exec(QStringLiteral("INSERT INTO Clubs (rowid, Club, ClubName, Truncated) "
                                        "VALUES (?, ?, ?, ?)"),
                         {parts.at(0).toLongLong(), parts.at(1), parts.at(2), parts.at(2)}));
    }
    {
        // One transaction spans the unit, its taking back and the check of the session's failure;
        // nothing is committed before the unit's scope has closed.
        platform::SqlTransaction transaction(*db);
        QVERIFY(transaction.isActive());
        StatsSession session(*db, kWeek);
        {
            // Leaving this block without keep() makes the unit take back every change recorded
            // inside it.
            StatsUnit unit(session);
            QString error;
            // remove both deletes the matching rows and records them, so they can come back whole
            // under their own rowids.
            QVERIFY2(session.undo().remove(*db, QStringLiteral("Clubs"), where, values, &error),
                     qPrintable(error));
            platform::SqlStatement insert = db->run(
                QStringLiteral("INSERT INTO Clubs (Club, ClubName, Truncated) VALUES (?, ?, ?)"),
                {QStringLiteral("N"), QStringLiteral("New"), QStringLiteral("New")});
            QVERIFY2(insert.ok(), qPrintable(insert.error()));
            // The rowid comes from lastInsertId, which tells the undo log which row to delete if
            // the unit is taken back.
            session.undo().inserted(QStringLiteral("Clubs"), insert.lastInsertId().toLongLong());
            // keep() is the last call in the unit, so the remove and the insert are both covered
            // by the choice.
            if (kept) {
                unit.keep();
            }
        }
        // An empty failure text shows that closing the unit, kept or taken back, ran without an
        // error.
        QVERIFY(session.failure().isEmpty());
        QVERIFY(transaction.commit());
    }
    QCOMPARE(clubRows(*db), after);
    // The integrity check confirms that the table and its indexes still agree after rows were
    // reinserted under their old rowids.
    platform::SqlStatement check = db->run(QStringLiteral("PRAGMA integrity_check"));
    QVERIFY(check.next());
    QCOMPARE(check.value(0).toString(), QStringLiteral("ok"));
}

void TestStatsUndo::unitOverSeveralTables_data() {
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QStringList>("clubs");
    QTest::addColumn<QStringList>("managers");
    // Kept, club A has its new name, club N is added, manager 1 is gone, and manager 5 shows Cy,
    // its last value.
    QTest::newRow("kept") << true << QStringList{"3|A|Alpha Town", "7|B|Beta", "8|N|New"}
                          << QStringList{"2|B|Bo|2026-02-25", "5|A|Cy|2026-03-04"};
    // Taken back, both tables match their seed rows exactly, including the manager at rowid 1 that
    // the unit had deleted.
    QTest::newRow("taken back") << false << QStringList{"3|A|Alpha", "7|B|Beta"}
                                << QStringList{"1|A|Al|2026-02-25", "2|B|Bo|2026-02-25"};
}

// Changes of every kind to two tables, interleaved, a row changed after the unit added it: taken
// back, each comes back in its own table, the last first.
void TestStatsUndo::unitOverSeveralTables() {
    QFETCH(bool, kept);
    QFETCH(QStringList, clubs);
    QFETCH(QStringList, managers);
    ProgramFolderFixture folder;
    const std::unique_ptr<platform::SqlDatabase> db = emptyDatabase(folder);
    QVERIFY(db);
    QVERIFY(
        db->exec(QStringLiteral("INSERT INTO Clubs (rowid, Club, ClubName, Truncated) VALUES "
                                "(3, 'A', 'Alpha', 'Alpha'), (7, 'B', 'Beta', 'Beta')")));
    QVERIFY(
        db->exec(QStringLiteral("INSERT INTO Managers (rowid, Club, Manager, Date) VALUES "
                                "(1, 'A', 'Al', '2026-02-25'), (2, 'B', 'Bo', "
                                "'2026-02-25')")));
    {
        platform::SqlTransaction transaction(*db);
        QVERIFY(transaction.isActive());
        StatsSession session(*db, kWeek);
        {
            StatsUnit unit(session);
            StatsUndo& undo = session.undo();
            QVERIFY(
                db->exec(QStringLiteral("UPDATE Clubs SET ClubName = 'Alpha Town' WHERE "
                                        "rowid = 3")));
            // The UPDATE runs first, and then its column and old value "Alpha" are recorded so the
            // old name can be restored.
            undo.updated(QStringLiteral("Clubs"), 3, {QStringLiteral("ClubName")}, {"Alpha"});
            QString error;
            // Deletes and records manager rowid 1, the only manager of club A.
            QVERIFY2(undo.remove(*db, QStringLiteral("Managers"), QStringLiteral("Club = ?"),
                                 {QStringLiteral("A")}, &error),
                     qPrintable(error));
            platform::SqlStatement manager = db->run(
                QStringLiteral("INSERT INTO Managers (rowid, Club, Manager, Date) VALUES (5, 'A', "
                               "'Ann', '2026-03-04')"));
            QVERIFY2(manager.ok(), qPrintable(manager.error()));
            // The insert uses an explicit rowid 5, so the record names that rowid and not
            // lastInsertId.
            undo.inserted(QStringLiteral("Managers"), 5);
            platform::SqlStatement club = db->run(QStringLiteral(
                "INSERT INTO Clubs (rowid, Club, ClubName, Truncated) VALUES (8, 'N', 'New', "
                "'New')"));
            QVERIFY2(club.ok(), qPrintable(club.error()));
            undo.inserted(QStringLiteral("Clubs"), 8);
            QVERIFY(db->exec(QStringLiteral("UPDATE Managers SET Manager = 'Cy' WHERE rowid = 5")));
            // Manager 5 was added by this same unit; its update is recorded after its insert.
            undo.updated(QStringLiteral("Managers"), 5, {QStringLiteral("Manager")}, {"Ann"});
            if (kept) {
                unit.keep();
            }
        }
        QVERIFY(session.failure().isEmpty());
        QVERIFY(transaction.commit());
    }
    QCOMPARE(clubRows(*db), clubs);
    QCOMPARE(managerRows(*db), managers);
}

QTEST_GUILESS_MAIN(TestStatsUndo)
#include "tst_stats_undo.moc"
