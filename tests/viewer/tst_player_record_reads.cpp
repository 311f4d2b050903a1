#include <QtTest>

#include "platform/SqlDatabase.h"
#include "shared/StatsCodeTables.h"
#include "stats_db_fixture.h"
#include "viewer/players/PlayerRecords.h"

// A player's run reads the sides, players and goals of all his games at once and finds each
// game's among them: by the codes as the database compares them (without regard to the case of
// their letters), never one match's rows for another's, the players in stored order and a club's
// name from its first row.
class TestPlayerRecordReads : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void rowsFoundAsTheDatabaseComparesThem();
    void namesAsTheDatabaseGivesThem_data();
    void namesAsTheDatabaseGivesThem();
};

void TestPlayerRecordReads::initTestCase() {
    InitStatsTables(StatsProgram::Tallyview);
}

void TestPlayerRecordReads::rowsFoundAsTheDatabaseComparesThem() {
    StatsDbFolder f;
    f.addClub("OHR", "O'Hara Rovers");
    f.addClub("BRK", "Brook Town");
    f.exec("INSERT INTO Clubs (Club, ClubName) VALUES ('brk', 'Brook Town Reserves')");
    const QDate d(2025, 8, 2);
    const auto match = [&](qint64 code, const QDate& date, const char* opponent) {
        f.exec("INSERT INTO MatchMain (MatchCode, Date, GameType, RoundType) VALUES (?, ?, 2, 51)",
               {code, date});
        f.exec("INSERT INTO MatchTeam (MatchCode, Club, Venue, Score) VALUES (?, 'OHR', 'H', 2)",
               {code});
        f.exec("INSERT INTO MatchTeam (MatchCode, Club, Venue, Score) VALUES (?, ?, 'A', 1)",
               {code, QString::fromLatin1(opponent)});
        f.exec(
            "INSERT INTO MatchPlayer (MatchCode, Club, PlayerName, Number) VALUES "
            "(?, 'OHR', 'Ann Lee', 7)",
            {code});
    };
    match(301, d, "BRK");
    // Brook Town's players stored under their code in small letters and in capitals.
    f.exec(
        "INSERT INTO MatchPlayer (MatchCode, Club, PlayerName, Number) VALUES "
        "(301, 'brk', 'Zed Ash', 7), (301, 'BRK', 'Yan Ito', 4), (301, 'ohr', 'Bob Ray', 9)");
    // Hers whatever the case of the code; Brook Town's number 7 is not her; a goal without a
    // scorer still has her assist.
    f.exec(
        "INSERT INTO MatchGoal (MatchCode, Club, Type, Scorer, Assist, Value) VALUES "
        "(301, 'ohr', 3, 7, 9, 4), (301, 'OHR', 5, 7, 0, 2), (301, 'BRK', 3, 7, 4, 6), "
        "(301, 'OHR', 3, NULL, 7, 1)");
    // A later match against a club of no Clubs row: left out, but his goals are no one else's.
    match(302, d.addDays(7), "ZZZ");
    f.exec(
        "INSERT INTO MatchGoal (MatchCode, Club, Type, Scorer, Assist, Value) VALUES "
        "(302, 'OHR', 3, 7, 7, 9)");
    match(303, d.addDays(14), "brk");

    const auto db = platform::SqlDatabase::openExisting(f.databasePath());
    QVERIFY(db);
    const PlayerRecords r = ReadPlayerRecords(*db, "Ann Lee", {});
    QCOMPARE(r.outcome, PlayerRecords::Outcome::Shown);
    QCOMPARE(r.gamesRead, 3);
    QCOMPARE(r.rows.size(), 2);
    QCOMPARE(r.rows[0].matchCode, 301);
    QCOMPARE(r.rows[0].cells.mid(5, 2), (QStringList{"O'Hara Rovers", "Brook Town"}));
    QCOMPARE(r.rows[0].cells.mid(9, 2), (QStringList{"2", "1"}));
    QCOMPARE(r.rows[1].matchCode, 303);
    QCOMPARE(r.rows[1].cells.mid(9, 2), (QStringList{"0", "0"}));
    QCOMPARE(r.lists.teamMates.values(), (QStringList{"Ann Lee", "Bob Ray"}));
    QCOMPARE(r.lists.opponents.values(), (QStringList{"Zed Ash", "Yan Ito"}));
    QCOMPARE(r.lists.oppClubs.values(), QStringList{"Brook Town"});
}

// Names another program stored as bytes that are not plain UTF-8 read as the database reads them
// (a lone continuation byte as that character, U+FFFE as U+FFFD), like every other name.
void TestPlayerRecordReads::namesAsTheDatabaseGivesThem_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QByteArray("Bob Ray") << "Bob Ray";
    QTest::newRow("accented") << QByteArray("Jos\xC3\xA9") << QString::fromUtf8("Jos\xC3\xA9");
    QTest::newRow("a lone continuation byte")
        << QByteArray("Bob\x80") << QStringLiteral("Bob") + QChar(0x80);
    QTest::newRow("a noncharacter")
        << QByteArray("Bob\xEF\xBF\xBE") << QStringLiteral("Bob") + QChar(0xFFFD);
}

void TestPlayerRecordReads::namesAsTheDatabaseGivesThem() {
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    StatsDbFolder f;
    f.addClub("OHR", "O'Hara Rovers");
    f.addClub("BRK", "Brook Town");
    f.exec(
        "INSERT INTO MatchMain (MatchCode, Date, GameType, RoundType) VALUES "
        "(401, '2025-08-02', 2, 51)");
    f.exec(
        "INSERT INTO MatchTeam (MatchCode, Club, Venue) VALUES (401, 'OHR', 'H'), "
        "(401, 'BRK', 'A')");
    f.exec(
        "INSERT INTO MatchPlayer (MatchCode, Club, PlayerName, Number) VALUES "
        "(401, 'OHR', 'Ann Lee', 7), (401, 'OHR', CAST(? AS TEXT), 8), "
        "(401, 'BRK', CAST(? AS TEXT), 4)",
        {stored, stored});
    const auto db = platform::SqlDatabase::openExisting(f.databasePath());
    QVERIFY(db);
    const PlayerRecords r = ReadPlayerRecords(*db, "Ann Lee", {});
    QCOMPARE(r.lists.teamMates.values(), (QStringList{"Ann Lee", shown}));
    QCOMPARE(r.lists.opponents.values(), QStringList{shown});
}

QTEST_MAIN(TestPlayerRecordReads)
#include "tst_player_record_reads.moc"
