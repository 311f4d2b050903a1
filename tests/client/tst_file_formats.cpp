#include <QtTest>

#include <functional>
#include <map>

// The formats' readers and writers, each header named once here and nowhere else in this
// program, so that a header moving to another folder is one line to change.
#include "client/admin/AdminRecord.h"
#include "client/loading/HistoryFiles.h"
#include "client/loading/OrderformReader.h"
#include "client/loading/PreferencesReader.h"
#include "client/orders/AdminEntryLoader.h"
#include "client/orders/GameSettings.h"
#include "client/orders/OrderformWriter.h"
#include "client/orders/PreferencesFile.h"
#include "client/orders/SquadReport.h"

#include "client/loading/model/ClientModel.h"
#include "client/loading/model/ProgramState.h"
#include "client/orders/PrefsRec.h"
#include "orderform_fixture.h"
#include "platform/CodePage.h"
#include "platform/FixedRecord.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/gui/MessageBox.h"
#include "preferences_fixture.h"
#include "support/TestSupport.h"

namespace {

// A committed file of tests/client/data, bytes written by hand (make_format_files.py).
QString dataFile(const QString& relative) {
    return QStringLiteral(TEST_SOURCE_DIR "/data/") + relative;
}

QByteArray dataBytes(const QString& relative) {
    QFile file(dataFile(relative));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("no test data %s", qPrintable(relative));
    }
    return file.readAll();
}

// Ash Vale as its squad sheet gives it, and with every order given.
ClubRec sheetClub() {
    return demoAshVale();
}

ClubRec givenClub() {
    ClubRec club = demoAshVale();
    giveEveryOrder(club);
    return club;
}

// The given club as its orderform reads back: a change tactic of 1 is the file's 0, and the
// empty scout slot's blank aggression reads as aggressive.
ClubRec givenClubReadBack() {
    ClubRec club = givenClub();
    for (FixtureRec& f : club.Fixtures) {
        for (auto* tactics : {&f.ChangeOneTactic, &f.ChangeTwoTactic}) {
            for (Integer& t : *tactics) {
                t = t == 1 ? 0 : t;
            }
        }
    }
    club.ScoutAggressive[2] = 1;
    return club;
}

}  // namespace

// Every file format the client reads or writes, held against files whose bytes were written by
// hand: each reader field by field, each writer's output whole, and the damaged variants of
// every file against what the reader promises for them.
class TestFileFormats : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void gameIniFieldByField();
    void damagedGameIni_data();
    void damagedGameIni();
    void orderformWriterMatchesGoldenFile();
    void orderformRead_data();
    void orderformRead();

private:
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestFileFormats::init() {
    folder_ = std::make_unique<ProgramFolderFixture>();
    resetProgram();
    platform::MessageBoxHook().clear();
}

void TestFileFormats::cleanup() {
    resetProgram();  // the game's code page too
    folder_.reset();
}

// --- game.ini ---------------------------------------------------------------------------------

void TestFileFormats::gameIniFieldByField() {
    QVERIFY(writeTestFile(folder_->file("game.ini"), dataBytes("game_ini/game.ini")));
    LoadGameSettings();
    const GameSettingsRec& s = gameSettings();
    // The name's leading and trailing blanks go, the two inside stay.
    QCOMPARE(s.GameName, QStringLiteral("Liga Łódzka  Valmora"));
    QCOMPARE(s.Charset, Integer(238));
    QCOMPARE(s.CurrencySymbol, QStringLiteral("€"));
    QCOMPARE(s.ShortGameName, QStringLiteral("LODZKA VL"));
    QCOMPARE(s.GameMasterEmail, QStringLiteral("terminarze-wyniki@liga.lodzka.valmora.pl"));
    const QStringList leagues{"Ekstraklasa",
                              "I Liga",
                              "II Liga Wschód",
                              "III Liga Śląsk",
                              "Puchar Polski",
                              "",
                              "",
                              "",
                              "Okręgowa Liga Łódź-Północ (II)"};
    const QStringList shorts{"EKSTRA", "LIGA1", "LIGA2", "LIGA3", "PUCHAR", "", "", "", "OKRĘGOWA"};
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(s.LeagueNames[i], leagues[i].leftJustified(30, u' '));
        QCOMPARE(s.LeagueShortNames[i], shorts[i].leftJustified(8, u' '));
    }
    // The game's other files are read in the charset's code page from now on.
    QCOMPARE(platform::gameCodePage().decode("\xa3\xf3\x9f"), QStringLiteral("Łóź"));
}

void TestFileFormats::damagedGameIni_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("read");     // false: as if there were no file
    QTest::addColumn<QString>("name");  // null: whatever the bytes give
    QTest::addColumn<int>("charset");
    QTest::newRow("shorter than the record") << "game_short.ini" << false << QString() << 0;
    QTest::newRow("empty") << "game_empty.ini" << false << QString() << 0;
    QTest::newRow("bytes after the record")
        << "game_trailing.ini" << true << QStringLiteral("Liga Łódzka  Valmora") << 238;
    // No number: the western code page, in which the name's Ł is a pound sign.
    QTest::newRow("letters for the charset")
        << "game_charset_letters.ini" << true << QStringLiteral("Liga £ódzka  Valmora") << 0;
    QTest::newRow("garbage") << "game_garbage.ini" << true << QString() << 7;
}

void TestFileFormats::damagedGameIni() {
    QFETCH(QString, file);
    QFETCH(bool, read);
    QFETCH(QString, name);
    QFETCH(int, charset);
    QVERIFY(writeTestFile(folder_->file("game.ini"), dataBytes("game_ini/" + file)));
    gameSettings().GameName = QStringLiteral("Earlier");
    LoadGameSettings();
    const GameSettingsRec& s = gameSettings();
    if (!read) {
        QCOMPARE(s.GameName, QStringLiteral("Earlier"));
        QCOMPARE(s.LeagueNames[0], QString());
        return;
    }
    QCOMPARE(int(s.Charset), charset);
    if (!name.isNull()) {
        QCOMPARE(s.GameName, name);
    }
    QVERIFY(s.GameName.size() <= 40);
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(s.LeagueNames[i].size(), 30);
        QCOMPARE(s.LeagueShortNames[i].size(), 8);
    }
}

// --- the orderform ----------------------------------------------------------------------------

void TestFileFormats::orderformWriterMatchesGoldenFile() {
    const QByteArray golden = dataBytes("orderform/ASHV.txt");
    const ClubRec club = givenClub();
    // Line by line first, so that a difference names its line.
    QCOMPARE(OrderformLines(club),
             platform::splitLines(platform::CodePage::windows1252().decode(golden)));
    QCOMPARE(platform::joinLines(OrderformLines(club)), golden);

    // And the file the program writes for its managed club.
    state().ManagedClubs = {club};
    Prefs().SaveProf = 1;
    Prefs().WarnInc = 1;
    QVERIFY(WriteOrderforms());
    QCOMPARE(readTestFile(folder_->file("Orderform/ASHV.txt")), golden);
}

void TestFileFormats::orderformRead_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("expected");  // a key of the table of expected records
    QTest::newRow("whole file") << "ASHV.txt" << true << "given";
    QTest::newRow("LF line ends") << "ASHV_lf.txt" << true << "given";
    QTest::newRow("empty file") << "ASHV_empty.txt" << true << "sheet";
    QTest::newRow("no file") << "ASHV_missing.txt" << false << "sheet";
    QTest::newRow("cut in the second team sheet") << "ASHV_truncated.txt" << true << "cut";
    QTest::newRow("junk lines") << "ASHV_garbage.txt" << true << "junk";
    QTest::newRow("numbers too big for their fields") << "ASHV_overflow.txt" << true << "overflow";
    QTest::newRow("lines missing") << "ASHV_missing_lines.txt" << true << "missing";
}

void TestFileFormats::orderformRead() {
    QFETCH(QString, file);
    QFETCH(bool, opens);
    QFETCH(QString, expected);
    const ClubRec sheet = sheetClub();
    const ClubRec given = givenClubReadBack();
    const std::map<QString, std::function<ClubRec()>> expectations = {
        {"given", [&] { return given; }},
        {"sheet", [&] { return sheet; }},
        // The weekly choices and the first fixture are read; the second team sheet is too short
        // to be one, and nothing after it is in the file.
        {"cut",
         [&] {
             ClubRec c = sheet;
             c.League = given.League;
             c.BettingOrder = given.BettingOrder;
             c.FacilityOrder = given.FacilityOrder;
             c.CapacityOrder = given.CapacityOrder;
             c.DeptOrder = given.DeptOrder;
             c.Fixtures[0] = given.Fixtures[0];
             return c;
         }},
        // Junk lines are passed over; a captain that is no number is not read.
        {"junk",
         [&] {
             ClubRec c = given;
             c.fixture(1).Captain = sheet.fixture(1).Captain;
             return c;
         }},
        // A number that does not fit is not read; a third match number that does not fit opens
        // no fixture, so its whole block is lost.
        {"overflow",
         [&] {
             ClubRec c = given;
             c.fixture(1).Captain = sheet.fixture(1).Captain;
             c.Actions[0].Fee = sheet.Actions[0].Fee;
             c.OneToOneOrder = sheet.OneToOneOrder;
             c.Fixtures[2] = sheet.Fixtures[2];
             return c;
         }},
        // A team sheet with a line missing is passed over whole; its fixture's numbers are read.
        {"missing",
         [&] {
             ClubRec c = given;
             c.fixture(1).Slots = sheet.fixture(1).Slots;
             c.PrivateMessages = sheet.PrivateMessages;
             return c;
         }},
    };
    ClubRec club = sheetClub();
    QCOMPARE(ReadOrderform(club, dataFile("orderform/" + file)), opens);
    QCOMPARE(describeOrders(club), describeOrders(expectations.at(expected)()));
    QCOMPARE(club.playerCount(), sheet.playerCount());
    QCOMPARE(club.FixtureCount, sheet.FixtureCount);
}

QTEST_MAIN(TestFileFormats)
#include "tst_file_formats.moc"
