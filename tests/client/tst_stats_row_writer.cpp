#include <QSqlRecord>
#include <QtTest>

#include "client/stats/CoachingLoader.h"
#include "client/stats/StatsRowWriter.h"
#include "client/stats/StatsSession.h"
#include "platform/SqlDatabase.h"
#include "support/TestSupport.h"
#include "tools/demo/StatsDatabaseFile.h"

// What the statistics tables keep of a week's facts: a fact stored once per refresh, the same
// fact of other clubs beside it, an earlier refresh's row of the week replaced in its place.
class TestStatsRowWriter : public QObject {
    Q_OBJECT
private slots:
    void storesEachFactOnce_data();
    void storesEachFactOnce();
    // The same rows into a table that held nothing before the refresh, where this refresh's
    // own rows are all there is to compare with.
    void storesEachFactOnceIntoAnEmptyTable_data() { storesEachFactOnce_data(); }
    void storesEachFactOnceIntoAnEmptyTable();
    // Values of a key column that the database compares in another way than by kind and text:
    // it still finds the fact stored.
    void findsFactsOfOtherKinds_data();
    void findsFactsOfOtherKinds();
    // Rows from before the refresh that share a new row's name and week but not its fact, or
    // that share its fact under another spelling of the name or the date: each fact still
    // finds its own earlier row, and only that one.
    void findsEarlierFactsBesideAPlayersOthers_data();
    void findsEarlierFactsBesideAPlayersOthers();
    // A manager's row is one fact of his name and the week, whatever the club: rows from
    // before the refresh of other weeks, of the week under other names or clubs.
    void findsAManagersEarlierRowOfTheWeek_data();
    void findsAManagersEarlierRowOfTheWeek();

private:
    void storeRows(bool otherWeek);
};

namespace {

const QDate kWeek(2026, 3, 4);

QString resultName(StatsRowWriter::Result result) {
    switch (result) {
        case StatsRowWriter::Result::Stored:
            return QStringLiteral("stored");
        case StatsRowWriter::Result::Replaced:
            return QStringLiteral("replaced");
        case StatsRowWriter::Result::AlreadyStored:
            return QStringLiteral("already");
        case StatsRowWriter::Result::Refused:
            return QStringLiteral("refused");
    }
    return {};
}

// An empty statistics database in a folder of its own; `db` is null when it could not be made.
struct EmptyDatabase {
    ProgramFolderFixture folder;
    std::unique_ptr<platform::SqlDatabase> db;
    EmptyDatabase() {
        const QString path = folder.file(QStringLiteral("main.mdb"));
        if (demo::makeStatsDatabase(path, demo::ExistingDatabase::Replace)) {
            db = platform::SqlDatabase::openExisting(path);
        }
    }
};

// "name|club|value": a coaching row of the week (skill 5, type 1).
QVariantList coachingValues(const QString& row) {
    const QStringList parts = row.split(u'|');
    return {kWeek, parts.value(0), parts.value(1), 5, parts.value(2).toInt(), 1};
}

// Stores `stores` in one refresh of the week, "--" starting the next file, which has a writer
// of its own (`writerOf`) as each file of a table has; gives each row's result, none when the
// refresh could not be committed.
std::optional<QStringList> storeInFiles(
    platform::SqlDatabase& db, const QStringList& stores,
    QVariantList (*valuesOf)(const QString& row),
    StatsRowWriter (*writerOf)(StatsSession&) = coachingWriter) {
    platform::SqlTransaction transaction(db);
    if (!transaction.isActive()) {
        return std::nullopt;
    }
    StatsSession session(db, kWeek);
    QStringList got;
    for (const QString& file : stores.join(u'\n').split(QStringLiteral("--"))) {
        StatsRowWriter writer = writerOf(session);
        for (const QString& row : file.split(u'\n', Qt::SkipEmptyParts)) {
            got.append(resultName(writer.store(valuesOf(row))));
        }
        writer.keepStored();
    }
    if (!transaction.commit()) {
        return std::nullopt;
    }
    return got;
}

// The columns of a test of rows from before the refresh and this refresh's: `earlier`, rows
// already in the table; `stores`, this refresh's rows, "--" starting the next file; `results`
// per row; `rows`, the week's rows afterwards.
void addEarlierAndStoredColumns() {
    QTest::addColumn<QStringList>("earlier");
    QTest::addColumn<QStringList>("stores");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("rows");
}

// The week's rows that `select` gives (the week bound to its one parameter), each row's columns
// joined by '|'.
QStringList weekRows(platform::SqlDatabase& db, const QString& select) {
    QStringList rows;
    platform::SqlStatement all = db.run(select, {kWeek});
    const int columns = all.query().record().count();
    while (all.next()) {
        QStringList values;
        for (int c = 0; c < columns; ++c) {
            values.append(all.value(c).toString());
        }
        rows.append(values.join(u'|'));
    }
    return rows;
}

}  // namespace

void TestStatsRowWriter::storesEachFactOnce_data() {
    // `earlier`: the rows an earlier refresh of the week left; the week's rows in rowid order.
    addEarlierAndStoredColumns();
    QTest::newRow("new facts") << QStringList{} << QStringList{"Smith|RCL|12", "Jones|OT|7"}
                               << QStringList{"stored", "stored"}
                               << QStringList{"Smith|RCL|12", "Jones|OT|7"};
    QTest::newRow("a row the table refuses")
        << QStringList{} << QStringList{"A name far longer than the column|RCL|1", "Smith|RCL|2"}
        << QStringList{"refused", "stored"} << QStringList{"Smith|RCL|2"};
    QTest::newRow("the same fact twice")
        << QStringList{} << QStringList{"Smith|RCL|12", "Smith|RCL|13"}
        << QStringList{"stored", "already"} << QStringList{"Smith|RCL|12"};
    QTest::newRow("the same fact in clubs' codes of another case")
        << QStringList{} << QStringList{"Smith|RCL|12", "Smith|rcl|13"}
        << QStringList{"stored", "already"} << QStringList{"Smith|RCL|12"};
    QTest::newRow("the same fact of two clubs")
        << QStringList{} << QStringList{"Smith|RCL|12", "Smith|OT|9", "Smith|RCL|4"}
        << QStringList{"stored", "stored", "already"} << QStringList{"Smith|RCL|12", "Smith|OT|9"};
    QTest::newRow("the same fact in the next file")
        << QStringList{} << QStringList{"Smith|RCL|12", "--", "Smith|RCL|13", "Smith|OT|2"}
        << QStringList{"stored", "already", "stored"} << QStringList{"Smith|RCL|12", "Smith|OT|2"};
    QTest::newRow("the same fact after a file of more rows")
        << QStringList{} << QStringList{"Smith|RCL|12", "--",           "Jones|OT|7", "Brown|KBA|3",
                                        "--",           "Smith|RCL|13", "Brown|KBA|4"}
        << QStringList{"stored", "stored", "stored", "already", "already"}
        << QStringList{"Smith|RCL|12", "Jones|OT|7", "Brown|KBA|3"};
    QTest::newRow("an earlier refresh's row replaced in its place")
        << QStringList{"Jones|OT|7", "Smith|RCL|10"} << QStringList{"Smith|RCL|12", "Brown|KBA|3"}
        << QStringList{"replaced", "stored"}
        << QStringList{"Jones|OT|7", "Smith|RCL|12", "Brown|KBA|3"};
    QTest::newRow("an earlier row of a club since given its code")
        << QStringList{"Smith|9999|10"} << QStringList{"Smith|RCL|12"} << QStringList{"replaced"}
        << QStringList{"Smith|RCL|12"};
    QTest::newRow("of two earlier rows, the one of the same club")
        << QStringList{"Smith|OT|1", "Smith|RCL|2"} << QStringList{"Smith|RCL|12", "Smith|OT|9"}
        << QStringList{"replaced", "replaced"} << QStringList{"Smith|OT|9", "Smith|RCL|12"};
    QTest::newRow("an earlier row replaced once, then a new row beside it")
        << QStringList{"Smith|RCL|10"}
        << QStringList{"Smith|RCL|12", "Smith|RCL|14", "--", "Smith|OT|3", "Smith|RCL|5"}
        << QStringList{"replaced", "already", "stored", "already"}
        << QStringList{"Smith|RCL|12", "Smith|OT|3"};
    QTest::newRow("the same fact with trailing blanks")
        << QStringList{} << QStringList{"Smith  |RCL  |12", "Smith|RCL|13"}
        << QStringList{"stored", "already"} << QStringList{"Smith|RCL|12"};
    QTest::newRow("names that differ in the case of a letter outside ASCII")
        << QStringList{}
        << QStringList{"\u00c9mile|RCL|12", "\u00e9mile|RCL|13", "\u00c9MILE|RCL|2"}
        << QStringList{"stored", "stored", "already"}
        << QStringList{"\u00c9mile|RCL|12", "\u00e9mile|RCL|13"};
    QTest::newRow("long names in other cases, a capital in every place")
        << QStringList{}
        << QStringList{"ABCDefghIJ|RCL|1", "abcdEFGHij|RCL|2", "aBcDeFgHiJ|RCL|3",
                       "AbCdEfGhIj|RCL|4"}
        << QStringList{"stored", "already", "already", "already"}
        << QStringList{"ABCDefghIJ|RCL|1"};
    QTest::newRow("names that differ by the characters beside the capitals")
        << QStringList{} << QStringList{"@mit[son|RCL|1", "`mit{son|RCL|2", "@MIT[SON|RCL|3"}
        << QStringList{"stored", "stored", "already"}
        << QStringList{"@mit[son|RCL|1", "`mit{son|RCL|2"};
    QTest::newRow("names with characters of a capital's low bits above 0x8000")
        << QStringList{}
        << QStringList{"Li\u8041\u805a|RCL|1", "Li\u8061\u807a|RCL|2", "LI\u8041\u805a|RCL|3"}
        << QStringList{"stored", "stored", "already"}
        << QStringList{"Li\u8041\u805a|RCL|1", "Li\u8061\u807a|RCL|2"};
    QTest::newRow("an earlier row left for the other club's fact")
        << QStringList{"Smith|9999|10"} << QStringList{"Smith|RCL|12", "Smith|OT|3"}
        << QStringList{"replaced", "stored"} << QStringList{"Smith|RCL|12", "Smith|OT|3"};
}

void TestStatsRowWriter::storesEachFactOnce() {
    storeRows(true);
}

void TestStatsRowWriter::storesEachFactOnceIntoAnEmptyTable() {
    QFETCH(QStringList, earlier);
    if (!earlier.isEmpty()) {
        QSKIP("an earlier refresh's rows are rows from before this one");
    }
    storeRows(false);
}

void TestStatsRowWriter::storeRows(bool otherWeek) {
    QFETCH(QStringList, earlier);
    QFETCH(QStringList, stores);
    QFETCH(QStringList, results);
    QFETCH(QStringList, rows);
    EmptyDatabase fixture;
    QVERIFY(fixture.db);
    platform::SqlDatabase* db = fixture.db.get();
    // Another week's row of the same player, which no row of this week touches.
    QVERIFY(!otherWeek || db->exec(QStringLiteral(
                              "INSERT INTO Coaching (Date, TruncatedName, Club, Skill, "
                              "Value, Type) VALUES ('2026-02-25', 'Smith', 'RCL', 5, 1, 1)")));
    for (const QString& row : earlier) {
        const QVariantList values = coachingValues(row);
        QVERIFY(db->exec(QStringLiteral("INSERT INTO Coaching (Date, TruncatedName, Club, Skill, "
                                        "Value, Type) VALUES (?, ?, ?, ?, ?, ?)"),
                         values));
    }
    const QString keysOfTheWeek =
        QStringLiteral("SELECT rowid FROM Coaching WHERE Date = ? ORDER BY rowid");
    const QStringList before = weekRows(*db, keysOfTheWeek);
    const std::optional<QStringList> got = storeInFiles(*db, stores, coachingValues);
    QVERIFY(got);
    QCOMPARE(*got, results);
    QCOMPARE(weekRows(*db, QStringLiteral("SELECT TruncatedName, Club, Value FROM Coaching "
                                          "WHERE Date = ? ORDER BY rowid")),
             rows);
    // Replaced rows keep their keys: packs sent out may carry them.
    QCOMPARE(weekRows(*db, keysOfTheWeek).mid(0, before.size()), before);
    platform::SqlStatement other =
        db->run(QStringLiteral("SELECT count(*) FROM Coaching WHERE Date <> ?"), {kWeek});
    QVERIFY(other.next());
    QCOMPARE(other.value(0).toInt(), otherWeek ? 1 : 0);
}

void TestStatsRowWriter::findsFactsOfOtherKinds_data() {
    // Coaching rows of the week (name, club, skill, value, type): the second row states the
    // first one's fact with values of other kinds.
    QTest::addColumn<QVariantList>("first");
    QTest::addColumn<QVariantList>("second");
    QTest::addColumn<QString>("result");
    const QString smith = QStringLiteral("Smith");
    const QString rcl = QStringLiteral("RCL");
    QTest::newRow("the skill as a text of digits")
        << QVariantList{smith, rcl, 5, 12, 1} << QVariantList{smith, rcl, QStringLiteral("5"), 3, 1}
        << "already";
    QTest::newRow("the skill as a text with a leading zero")
        << QVariantList{smith, rcl, 5, 12, 1}
        << QVariantList{smith, rcl, QStringLiteral("05"), 3, 1} << "already";
    QTest::newRow("the skill as a fraction of none")
        << QVariantList{smith, rcl, 5, 12, 1} << QVariantList{smith, rcl, 5.0, 3, 1} << "already";
    QTest::newRow("the name as a date's text")
        << QVariantList{QDate(2026, 1, 2), rcl, 5, 12, 1}
        << QVariantList{QStringLiteral("2026-01-02"), rcl, 5, 3, 1} << "already";
    QTest::newRow("names that differ after a NUL")
        << QVariantList{QStringLiteral("Sm") + QChar(0) + u'a', rcl, 5, 12, 1}
        << QVariantList{QStringLiteral("Sm") + QChar(0) + u'b', rcl, 5, 3, 1} << "already";
    QTest::newRow("long names that differ after a NUL")
        << QVariantList{QStringLiteral("Smith") + QChar(0) + QStringLiteral("ab"), rcl, 5, 12, 1}
        << QVariantList{QStringLiteral("Smith") + QChar(0) + QStringLiteral("cd"), rcl, 5, 3, 1}
        << "already";
    QTest::newRow("long names that differ after a NUL ending their fourth character")
        << QVariantList{QStringLiteral("Smithso") + QChar(0) + u'a', rcl, 5, 12, 1}
        << QVariantList{QStringLiteral("Smithso") + QChar(0) + u'b', rcl, 5, 3, 1} << "already";
    // The database reads a lone leading surrogate with the low bits of the unit after it.
    QTest::newRow("names alike to the database after a lone surrogate")
        << QVariantList{QStringLiteral("Sm") + QChar(0xD800) + QStringLiteral("abcde"), rcl, 5, 12,
                        1}
        << QVariantList{QStringLiteral("Sm") + QChar(0xD800) + QChar(0x0461) +
                            QStringLiteral("bcde"),
                        rcl, 5, 3, 1}
        << "already";
    QTest::newRow("another skill")
        << QVariantList{smith, rcl, 5, 12, 1} << QVariantList{smith, rcl, QStringLiteral("6"), 3, 1}
        << "stored";
}

void TestStatsRowWriter::findsFactsOfOtherKinds() {
    QFETCH(QVariantList, first);
    QFETCH(QVariantList, second);
    QFETCH(QString, result);
    EmptyDatabase fixture;
    QVERIFY(fixture.db);
    platform::SqlDatabase* db = fixture.db.get();
    platform::SqlTransaction transaction(*db);
    QVERIFY(transaction.isActive());
    StatsSession session(*db, kWeek);
    StatsRowWriter writer = coachingWriter(session);
    QCOMPARE(resultName(writer.store(QVariantList{kWeek} + first)), QStringLiteral("stored"));
    QCOMPARE(resultName(writer.store(QVariantList{kWeek} + second)), result);
}

namespace {

// The row's date from its field `at`: absent means this week, "@date" another week's date,
// anything else a date given as text.
QVariant rowDate(const QStringList& parts, qsizetype at) {
    if (parts.size() <= at) {
        return QVariant(kWeek);
    }
    const QString& given = parts.at(at);
    return given.startsWith(u'@') ? QVariant(QDate::fromString(given.mid(1), Qt::ISODate))
                                  : QVariant(given);
}

// The current row of a test of addEarlierAndStoredColumns' columns: `earlier` put in with
// `insert`, `stores` stored through `writerOf`'s writers, then the results and the rows
// `select` gives compared.
void checkEarlierAndStored(const QString& insert, QVariantList (*valuesOf)(const QString& row),
                           StatsRowWriter (*writerOf)(StatsSession&), const QString& select) {
    QFETCH(QStringList, earlier);
    QFETCH(QStringList, stores);
    QFETCH(QStringList, results);
    QFETCH(QStringList, rows);
    EmptyDatabase fixture;
    QVERIFY(fixture.db);
    platform::SqlDatabase& db = *fixture.db;
    for (const QString& row : earlier) {
        QVERIFY(db.exec(insert, valuesOf(row)));
    }
    const std::optional<QStringList> got = storeInFiles(db, stores, valuesOf, writerOf);
    QVERIFY(got);
    QCOMPARE(*got, results);
    QCOMPARE(weekRows(db, select), rows);
}

// "name|club|skill|value", with "|date" for a date given as text or "|@date" for another
// week's date: a coaching row (type 1).
QVariantList coachingSkillValues(const QString& row) {
    const QStringList parts = row.split(u'|');
    return {rowDate(parts, 4),      parts.value(0),         parts.value(1),
            parts.value(2).toInt(), parts.value(3).toInt(), 1};
}

}  // namespace

void TestStatsRowWriter::findsEarlierFactsBesideAPlayersOthers_data() {
    // The week's rows as name|club|skill|value.
    addEarlierAndStoredColumns();
    QTest::newRow("a player's other skill, then the skill he had")
        << QStringList{"Smith|RCL|5|10"} << QStringList{"Smith|RCL|6|4", "Smith|RCL|5|12"}
        << QStringList{"stored", "replaced"} << QStringList{"Smith|RCL|5|12", "Smith|RCL|6|4"};
    QTest::newRow("a new player's skills, one of them twice")
        << QStringList{"Smith|RCL|5|10"}
        << QStringList{"Brown|OT|5|1", "Brown|OT|6|2", "Brown|OT|5|3", "Smith|RCL|5|11"}
        << QStringList{"stored", "stored", "already", "replaced"}
        << QStringList{"Smith|RCL|5|11", "Brown|OT|5|1", "Brown|OT|6|2"};
    QTest::newRow("the name in other cases")
        << QStringList{"SMITH|RCL|5|10"} << QStringList{"Smith|RCL|6|4", "smith|RCL|5|12"}
        << QStringList{"stored", "replaced"} << QStringList{"smith|RCL|5|12", "Smith|RCL|6|4"};
    QTest::newRow("the name with trailing blanks")
        << QStringList{"Smith|RCL|5|10"} << QStringList{"Smith  |RCL|6|4", "Smith   |RCL|5|12"}
        << QStringList{"stored", "replaced"} << QStringList{"Smith|RCL|5|12", "Smith|RCL|6|4"};
    QTest::newRow("the date as its text")
        << QStringList{"Smith|RCL|5|10"}
        << QStringList{"Smith|RCL|6|4|2026-03-04", "Smith|RCL|5|12|2026-03-04"}
        << QStringList{"stored", "replaced"} << QStringList{"Smith|RCL|5|12", "Smith|RCL|6|4"};
    QTest::newRow("the player's row of a later week, imported before")
        << QStringList{"Smith|RCL|5|10|2026-03-11"} << QStringList{"Smith|RCL|5|12"}
        << QStringList{"stored"} << QStringList{"Smith|RCL|5|12"};
    QTest::newRow("the week's row stored after a later week's")
        << QStringList{"Smith|RCL|5|10|2026-03-11", "Smith|RCL|5|9"}
        << QStringList{"Smith|RCL|6|4", "Smith|RCL|5|12"} << QStringList{"stored", "replaced"}
        << QStringList{"Smith|RCL|5|12", "Smith|RCL|6|4"};
    QTest::newRow("the player's line of a later week, then the week's")
        << QStringList{"Smith|RCL|5|10"}
        << QStringList{"Smith|RCL|6|4|@2026-03-11", "Smith|RCL|5|12"}
        << QStringList{"stored", "replaced"} << QStringList{"Smith|RCL|5|12"};
    QTest::newRow("lines of one player, the date as text changing between them")
        << QStringList{"Smith|RCL|5|10"}
        << QStringList{"Smith|RCL|6|4|2026-03-11", "Smith|RCL|5|12|2026-03-04"}
        << QStringList{"stored", "replaced"} << QStringList{"Smith|RCL|5|12"};
    QTest::newRow("lines of one player, then of another, then of the first again")
        << QStringList{"Smith|RCL|5|10", "Jones|OT|5|7"}
        << QStringList{"Smith|RCL|6|4", "Smith|RCL|7|3",  "Brown|OT|5|1", "Brown|OT|6|2",
                       "Jones|OT|5|8",  "Smith|RCL|5|12", "Brown|OT|6|9"}
        << QStringList{"stored", "stored", "stored", "stored", "replaced", "replaced", "already"}
        << QStringList{"Smith|RCL|5|12", "Jones|OT|5|8", "Smith|RCL|6|4",
                       "Smith|RCL|7|3",  "Brown|OT|5|1", "Brown|OT|6|2"};
    QTest::newRow("a player's name, then the same in other cases and with blanks")
        << QStringList{"Smith|RCL|5|10"}
        << QStringList{"Brown|OT|5|1", "SMITH|RCL|6|4", "smith |RCL|5|12", "Smith|RCL|5|13"}
        << QStringList{"stored", "stored", "replaced", "already"}
        << QStringList{"smith|RCL|5|12", "Brown|OT|5|1", "SMITH|RCL|6|4"};
    QTest::newRow("the player's skill in the next file")
        << QStringList{"Smith|RCL|5|10"}
        << QStringList{"Smith|RCL|6|4", "Brown|OT|5|1", "--", "Smith|RCL|5|12", "Brown|OT|6|2"}
        << QStringList{"stored", "stored", "replaced", "stored"}
        << QStringList{"Smith|RCL|5|12", "Smith|RCL|6|4", "Brown|OT|5|1", "Brown|OT|6|2"};
}

void TestStatsRowWriter::findsEarlierFactsBesideAPlayersOthers() {
    checkEarlierAndStored(QStringLiteral("INSERT INTO Coaching (Date, TruncatedName, Club, Skill, "
                                         "Value, Type) VALUES (?, ?, ?, ?, ?, ?)"),
                          coachingSkillValues, coachingWriter,
                          QStringLiteral("SELECT TruncatedName, Club, Skill, Value FROM Coaching "
                                         "WHERE Date = ? ORDER BY rowid"));
}

namespace {

// "club|manager", with "|date" for a date given as text or "|@date" for another week's date:
// a row of the managers' table.
QVariantList managerValues(const QString& row) {
    const QStringList parts = row.split(u'|');
    return {parts.value(0), parts.value(1), rowDate(parts, 2)};
}

StatsRowWriter managersWriter(StatsSession& session) {
    const QStringList columns = {QStringLiteral("Club"), QStringLiteral("Manager"),
                                 QStringLiteral("Date")};
    return StatsRowWriter(session, QStringLiteral("Managers"), columns, columns,
                          {QStringLiteral("Club")});
}

}  // namespace

void TestStatsRowWriter::findsAManagersEarlierRowOfTheWeek_data() {
    // The week's rows as club|manager.
    addEarlierAndStoredColumns();
    QTest::newRow("a new week after others")
        << QStringList{"RCL|Old Hand|@2026-02-25", "OT|New Man|@2026-03-11"}
        << QStringList{"RCL|Old Hand", "OT|New Man", "OT|New Man"}
        << QStringList{"stored", "stored", "already"} << QStringList{"RCL|Old Hand", "OT|New Man"};
    QTest::newRow("the week refreshed again")
        << QStringList{"RCL|Old Hand|@2026-02-25", "RCL|Old Hand", "OT|New Man"}
        << QStringList{"OT|New Man", "RCL|Third", "XX|Old Hand"}
        << QStringList{"replaced", "stored", "replaced"}
        << QStringList{"XX|Old Hand", "OT|New Man", "RCL|Third"};
    QTest::newRow("the week's date as text, the manager in other cases")
        << QStringList{"RCL|Old Hand|2026-03-04"}
        << QStringList{"RCL|New Man|2026-03-04", "RCL|OLD HAND|2026-03-04"}
        << QStringList{"stored", "replaced"} << QStringList{"RCL|OLD HAND", "RCL|New Man"};
    QTest::newRow("the week met first in the next file")
        << QStringList{"RCL|Old Hand"}
        << QStringList{"OT|New Man|@2026-03-11", "--", "RCL|Old Hand", "OT|New Man"}
        << QStringList{"stored", "replaced", "stored"} << QStringList{"RCL|Old Hand", "OT|New Man"};
}

void TestStatsRowWriter::findsAManagersEarlierRowOfTheWeek() {
    checkEarlierAndStored(
        QStringLiteral("INSERT INTO Managers (Club, Manager, Date) VALUES (?, ?, ?)"),
        managerValues, managersWriter,
        QStringLiteral("SELECT Club, Manager FROM Managers WHERE Date = ? ORDER BY rowid"));
}

QTEST_GUILESS_MAIN(TestStatsRowWriter)
#include "tst_stats_row_writer.moc"
