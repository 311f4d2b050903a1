#include <QtTest>

#include <functional>
#include <map>

// The formats' readers and writers, each header named once here and nowhere else in this
// program, so that a header moving to another folder is one line to change.
#include "client/admin/AdminEntryLoader.h"
#include "client/files/AdminRecord.h"
#include "client/files/GameSettings.h"
#include "client/files/HistoryFiles.h"
#include "client/files/OrderformFile.h"
#include "client/files/PreferencesFile.h"
#include "client/loading/LoadPreferences.h"
#include "client/orders/OrderformWriter.h"
#include "client/orders/SquadReport.h"

#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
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

// The 38 texts of an administration entry by the names of their controls, in file order.
QList<std::pair<QString, QString*>> adminTexts(AdminRec& r) {
    QList<std::pair<QString, QString*>> texts{
        {"SSR_Pos", &r.SSR_Pos}, {"SSR_Int", &r.SSR_Int}, {"SSR_Sign", &r.SSR_Sign}};
    for (const auto& [name, list] :
         {std::pair{"SSR_Skill", &r.SSR_Skill}, std::pair{"SSR_Min", &r.SSR_Min},
          std::pair{"SSR_Max", &r.SSR_Max}}) {
        for (int i = 0; i < 6; ++i) {
            texts.append({QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i), &(*list)[i]});
        }
    }
    texts += {{"SCM_Team", &r.SCM_Team},     {"SSS_Best", &r.SSS_Best},
              {"SSS_Score", &r.SSS_Score},   {"SSS_Player", &r.SSS_Player},
              {"TR_Team", &r.TR_Team},       {"TR_Player", &r.TR_Player},
              {"SP_Player", &r.SP_Player},   {"SP_Points", &r.SP_Points},
              {"LPO_Player", &r.LPO_Player}, {"LPO_Club", &r.LPO_Club},
              {"LPO_Weeks", &r.LPO_Weeks},   {"FTD_Dept", &r.FTD_Dept},
              {"FSC_Player", &r.FSC_Player}, {"FSC_Increase", &r.FSC_Increase}};
    for (int i = 0; i < 3; ++i) {
        texts.append({QStringLiteral("FSC_Decrease_%1").arg(i), &r.FSC_Decrease[i]});
    }
    texts +=
        {{"FPC_Player", &r.FPC_Player},   {"FPC_To", &r.FPC_To},   {"DS_Swap", &r.DS_Swap},
         {"CP_Position", &r.CP_Position}, {"CP_Name", &r.CP_Name}, {"CP_Nation", &r.CP_Nation}};
    return texts;
}

// Where each text starts in the record: 21 texts after the kind, the option, then 17 more.
int adminTextOffset(int index) {
    return index < 22 ? 2 + 80 * index : 1764 + 80 * (index - 22);
}

// Record 2 of adm.vlm: kind 7, the second option, every text naming its field.
AdminRec fullAdminEntry() {
    AdminRec r;
    r.Kind = 7;
    r.SSS_Opt = 1;
    for (auto& [name, text] : adminTexts(r)) {
        *text = name + QStringLiteral(" of Kingsmoor Rovers");
    }
    r.SSR_Pos = QStringLiteral("MIDC");
    r.FSC_Player = QStringLiteral("(MIDC) Zé Ribeiro");
    r.FSC_Increase = QStringLiteral("Increase Passing to 8   ");
    r.DS_Swap =
        QStringLiteral("Increase Physio to 7, Decrease Goalkeeper Coach to 2 ") + QString(27, u'x');
    return r;
}

// Record 3: a created player, nothing else given.
AdminRec createdPlayerEntry() {
    AdminRec r;
    r.Kind = 10;
    r.CP_Position = QStringLiteral("Central Striker");
    r.CP_Name = QStringLiteral("  <b>Zé</b> Ash");
    r.CP_Nation = QStringLiteral("Côte d'Ivoire");
    return r;
}

// "field=value" lines of an entry as the file gives it back: texts at their full width.
QStringList describeAdmin(AdminRec r, bool padded) {
    QStringList d{QStringLiteral("Kind=%1").arg(r.Kind),
                  QStringLiteral("SSS_Opt=%1").arg(r.SSS_Opt)};
    for (const auto& [name, text] : adminTexts(r)) {
        d << name + u'=' + (padded ? text->leftJustified(80, u' ') : *text);
    }
    return d;
}

HistRec coaching(const char* date, const QString& player, const char* position, const char* result,
                 const char* skill, int value) {
    HistRec r;
    r.Date = QString::fromLatin1(date);
    r.Player = player;
    r.Position = QString::fromLatin1(position);
    r.Result = QString::fromLatin1(result);
    r.Skill = QString::fromLatin1(skill);
    r.NewValue = Integer(value);
    return r;
}

// The records of ASHVHST.TXT as they were given, before the file cut any text to its width.
QList<HistRec> coachingRecords() {
    return {coaching("20260606", "Tom Harker", "AGKP", "Y", "PA", 7),
            coaching("20260606", "Zé Ribeiro", "DEFC", "N", "TA", 0),
            coaching("20260613", "Lewis Crane", "MIDL", "P", "ST", 0),
            coaching("20260613", "Zé Ribeiro", "DEFC", "Y", "TA", 12),
            coaching("20260613", "Bartholomew Featherstonehaugh-Smythe", "STRC", "Y", "FL", 300)};
}

QString describeHist(const HistRec& r) {
    return QStringList{r.Date, r.Player, r.Position, r.Result, r.Skill, QString::number(r.NewValue)}
        .join(u'|');
}

ScoutRec scout(const char* date, const QString& name, const char* position, const QString& club,
               std::array<Integer, 11> skills, std::array<int, 7> numbers, double value,
               const char* flags) {
    ScoutRec r;
    r.Date = QString::fromLatin1(date);
    r.Name = name;
    r.Position = QString::fromLatin1(position);
    r.Club = club;
    r.Skills = skills;
    r.TS = Integer(numbers[0]);
    r.TL = Integer(numbers[1]);
    r.Goals = Integer(numbers[2]);
    r.Age = Integer(numbers[3]);
    r.Potential = Integer(numbers[4]);
    r.Perf = Integer(numbers[5]);
    r.Sign = Integer(numbers[6]);
    r.Value = value;
    r.International = QString(QChar::fromLatin1(flags[0]));
    r.Retiring = QString(QChar::fromLatin1(flags[1]));
    r.Flinging = QString(QChar::fromLatin1(flags[2]));
    return r;
}

// The records of SCOUT.TXT: a report, a player removed from the history, a report with every
// number away from the others.
QList<ScoutRec> scoutRecords() {
    return {scout("20260606", "Gary Fenwick", "MIDC", " Kingsmoor Rovers",
                  {7, 6, 8, 5, 4, 3, 6, 2, 5, 7, 4}, {45, 4, 3, 24, 72, 65, 3}, 1500000.0, "YNN"),
            scout("20260606", "", "DEFL", " Eastbrook", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                  {10, 1, 0, 19, 40, 50, 1}, 0.0, "NNN"),
            scout("20260613", "João Falcão", "STRC", " Atlético Harbour",
                  {12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 300}, {123, 0, 27, 31, 300, 99, 5}, 1234567.5,
                  "NYY")};
}

QStringList describeScout(const ScoutRec& r) {
    QStringList d{"Date=" + r.Date, "Name=" + r.Name, "Position=" + r.Position, "Club=" + r.Club};
    for (std::size_t i = 0; i < r.Skills.size(); ++i) {
        d << QStringLiteral("Skill %1=%2").arg(i).arg(r.Skills[i]);
    }
    d << QStringLiteral("TS=%1 TL=%2 Goals=%3 Age=%4 Potential=%5 Perf=%6 Sign=%7")
             .arg(r.TS)
             .arg(r.TL)
             .arg(r.Goals)
             .arg(r.Age)
             .arg(r.Potential)
             .arg(r.Perf)
             .arg(r.Sign)
      << QStringLiteral("Value=%1").arg(r.Value, 0, 'f', 2)
      << "Flags=" + r.International + r.Retiring + r.Flinging;
    return d;
}

QStringList describeMarks(const QList<CoachingMark>& marks) {
    QStringList d;
    for (const CoachingMark& m : marks) {
        d << QStringLiteral("row %1 column %2 #%3")
                 .arg(m.row)
                 .arg(m.column)
                 .arg(m.colour, 6, 16, QChar(u'0'));
    }
    return d;
}

PlayerRec squadPlayer(const QString& name, const char* position) {
    PlayerRec p;
    p.Name = name;
    p.Position = QString::fromLatin1(position);
    return p;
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
    void preferencesFieldByField();
    void preferencesSavedBack_data();
    void preferencesSavedBack();
    void preferencesKeepTheTurnsWeek_data();
    void preferencesKeepTheTurnsWeek();
    void preferencePathsFollowTheGameFolder_data();
    void preferencePathsFollowTheGameFolder();
    void adminEntriesFieldByField();
    void damagedAdminFile_data();
    void damagedAdminFile();
    void adminWriterMatchesGoldenFile();
    void coachingHistoryFieldByField();
    void damagedCoachingHistory_data();
    void damagedCoachingHistory();
    void coachingHistoryWriterMatchesGoldenFile();
    void scoutHistoryFieldByField();
    void damagedScoutHistory_data();
    void damagedScoutHistory();
    void scoutHistoryReadOverTheLastLoad_data();
    void scoutHistoryReadOverTheLastLoad();
    void coachingHistoryFound_data();
    void coachingHistoryFound();
    void scoutDatesOfManyWeeks_data();
    void scoutDatesOfManyWeeks();
    void scoutClubsToldApartByEveryByte_data();
    void scoutClubsToldApartByEveryByte();
    void scoutHistoryWriterMatchesGoldenFile();
    void scoutRemovalBlanksOneName_data();
    void scoutRemovalBlanksOneName();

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
    QTest::newRow("blanks after every key") << "ASHV_padded_keys.txt" << true << "given";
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

// --- valmora.ini ------------------------------------------------------------------------------

void TestFileFormats::preferencesFieldByField() {
    QVERIFY(writeTestFile(folder_->file("valmora.ini"), dataBytes("valmora_ini/valmora.ini")));
    for (const char* club : {"Kingsmoor Rovers", "Harbour City", "Eastbrook"}) {
        weeklyData().ClubExports.push_back({QString::fromLatin1(club), {}});
    }
    weeklyData().ClubExportsRead = true;
    LoadPreferences();
    const PrefsRec& p = Prefs();
    const QString pictures = QStringLiteral("/home/zoë/pictures/");
    QCOMPARE(p.MainPic, Integer(2));
    QCOMPARE(p.MainPicFile, pictures + "main menu.bmp");
    QCOMPARE(p.SquadPic, Integer(1));
    QCOMPARE(p.SquadPicFile, pictures + "squad.bmp");
    QCOMPARE(p.FixPic, Integer(2));
    QCOMPARE(p.FixPicFile, pictures + "fixtures.png");
    QCOMPARE(p.PitchPic, Integer(1));
    QCOMPARE(p.PitchPicFile, pictures + "pitch.bmp");
    QCOMPARE(p.ScoutPic, Integer(2));
    QCOMPARE(p.ScoutPicFile, pictures + "scout.bmp");
    QCOMPARE(p.LastPic, Integer(1));
    QCOMPARE(p.LastPicFile, pictures + "last week.bmp");
    QCOMPARE(p.NewsPic, Integer(2));
    QCOMPARE(p.NewsPicFile, pictures + "news.bmp");
    QCOMPARE(p.PrefPic, Integer(1));
    QCOMPARE(p.PrefPicFile, pictures + "preferences.bmp");
    QCOMPARE(p.Physio, Integer(3));
    QCOMPARE(p.Warnings, Integer(2));
    QCOMPARE(p.WarnInc, Integer(0));
    QCOMPARE(p.SquadZip, QStringLiteral("/home/zoë/valmora/zips/ASHV.zip"));
    QCOMPARE(p.WeeklyZip, QStringLiteral("/home/zoë/valmora/zips/weekly.zip"));
    QCOMPARE(p.SqBackup, Integer(0));
    QCOMPARE(p.WkBackup, Integer(0));
    QCOMPARE(p.ReplayProgram, QStringLiteral("/usr/local/bin/kickscope"));
    QCOMPARE(p.LastTurnId, QStringLiteral("14/03/2026 Week 12"));
    QCOMPARE(p.WarnNot, Integer(1));
    const std::array<Integer, 12> watched{0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0};
    for (std::size_t i = 0; i < watched.size(); ++i) {
        QCOMPARE(p.VidiWatch[i], watched[i]);
    }
    const std::array<QString, 5> alerts{"Kingsmoor Rovers", kNoClubSelected, "Harbour City",
                                        "Eastbrook", kNoClubSelected};
    for (std::size_t i = 0; i < alerts.size(); ++i) {
        QCOMPARE(p.VidiAlert[i], alerts[i]);
    }
    QCOMPARE(p.RetTurn, Integer(1));
    QCOMPARE(p.ScoutFile, QStringLiteral("/home/zoë/valmora/SCOUT.TXT"));
    QCOMPARE(p.StatsDbPath, QStringLiteral("/home/zoë/valmora/main.mdb"));
    QCOMPARE(p.SaveProf, Integer(0));
    QCOMPARE(p.AutoPic, Integer(2));
    QCOMPARE(p.AutoPicFile, pictures + "auto turn.bmp");
    QCOMPARE(state().InjuryLimit, Integer(3));
}

void TestFileFormats::preferencesSavedBack_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("saved");
    QTest::newRow("whole file") << "valmora.ini"
                                << "valmora.ini";
    QTest::newRow("thirty lines, the last without its end") << "valmora_short.ini"
                                                            << "valmora_short_saved.ini";
    QTest::newRow("junk, numbers too big, values out of range") << "valmora_damaged.ini"
                                                                << "valmora_damaged_saved.ini";
    QTest::newRow("the turn's week kept") << "valmora_week.ini"
                                          << "valmora_week_saved.ini";
    QTest::newRow("the turn's week kept with its number") << "valmora_week_numbered.ini"
                                                          << "valmora_week_numbered_saved.ini";
    QTest::newRow("no week beside a turn with a date") << "valmora_week_none.ini"
                                                       << "valmora.ini";
    QTest::newRow("another week than the turn's") << "valmora_week_stale.ini"
                                                  << "valmora.ini";
    QTest::newRow("the week beside its turn") << "valmora_week_of.ini"
                                              << "valmora_week_of.ini";
    QTest::newRow("the turn kept as giving no week") << "valmora_week_none_of.ini"
                                                     << "valmora_week_none_of.ini";
    QTest::newRow("the week of another turn") << "valmora_week_of_other_turn.ini"
                                              << "valmora.ini";
    QTest::newRow("a week line that does not read") << "valmora_week_unread.ini"
                                                    << "valmora.ini";
}

void TestFileFormats::preferencesKeepTheTurnsWeek_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QDate>("date");  // null for none
    QTest::addColumn<int>("number");  // 0 for none
    QTest::newRow("no week line") << "valmora.ini" << false << QDate() << 0;
    QTest::newRow("a week") << "valmora_week.ini" << true << QDate(2026, 3, 14) << 0;
    QTest::newRow("a week with its number")
        << "valmora_week_numbered.ini" << true << QDate(2026, 3, 14) << 12;
    QTest::newRow("no week beside a turn with a date")
        << "valmora_week_none.ini" << false << QDate() << 0;
    QTest::newRow("another week than the turn's")
        << "valmora_week_stale.ini" << false << QDate() << 0;
    QTest::newRow("the week beside its turn")
        << "valmora_week_of.ini" << true << QDate(2026, 3, 14) << 12;
    QTest::newRow("no week beside its turn") << "valmora_week_none_of.ini" << true << QDate() << 0;
    QTest::newRow("the week of another turn")
        << "valmora_week_of_other_turn.ini" << false << QDate() << 0;
    QTest::newRow("a week that does not read")
        << "valmora_week_unread.ini" << false << QDate() << 0;
    QTest::newRow("an earlier version's 49 lines") << "valmora_short.ini" << false << QDate() << 0;
}

// The week of the turn recorded is read from line 51 as the program writes it, and only there,
// and only as the week of line 25's turn: the one line 52 names, or, where the release that first
// kept the week named none, one that line 25 reads as.
void TestFileFormats::preferencesKeepTheTurnsWeek() {
    QFETCH(QString, file);
    QFETCH(bool, kept);
    QFETCH(QDate, date);
    QFETCH(int, number);
    QVERIFY(writeTestFile(folder_->file("valmora.ini"), dataBytes("valmora_ini/" + file)));
    const RecordedTurn turn = RecordedTurnInPreferencesFile();
    QCOMPARE(turn.weekKept, kept);
    QCOMPARE(turn.week,
             date.isValid()
                 ? std::optional(TurnWeek{date, number > 0 ? std::optional(number) : std::nullopt})
                 : std::nullopt);
}

// Loading reads the file and writes it straight back, repaired: the writer's whole output.
void TestFileFormats::preferencesSavedBack() {
    QFETCH(QString, file);
    QFETCH(QString, saved);
    QVERIFY(writeTestFile(folder_->file("valmora.ini"), dataBytes("valmora_ini/" + file)));
    for (const char* club : {"Kingsmoor Rovers", "Harbour City", "Eastbrook"}) {
        weeklyData().ClubExports.push_back({QString::fromLatin1(club), {}});
    }
    weeklyData().ClubExportsRead = true;
    LoadPreferences();
    const QByteArray expected = dataBytes("valmora_ini/" + saved);
    QCOMPARE(readTestFile(folder_->file("valmora.ini")), expected);
    QCOMPARE(platform::joinLines(PreferencesFileLines(Prefs())), expected);
    QVERIFY(platform::MessageBoxHook().shown().isEmpty());
}

void TestFileFormats::preferencePathsFollowTheGameFolder_data() {
    // "{folder}" stands for the game folder, "{link}" for a link to it, "{other}" for another
    // game folder (its game.ini, main.mdb, SCOUT.TXT and stats/main.mdb), "{capitals}" for one
    // whose GAME.INI and MAIN.MDB are in capitals, "{plain}" for a folder with a main.mdb and no
    // game.ini.
    QTest::addColumn<int>("number");      // the line: 45 the scout history, 46 the database
    QTest::addColumn<QString>("line");    // as the file holds it
    QTest::addColumn<bool>("marked");     // the file has the mark of this version on line 50
    QTest::addColumn<QString>("own");     // the file of that line's kind in the game folder
    QTest::addColumn<QString>("path");    // the path the program uses
    QTest::addColumn<QString>("stored");  // the line as the program writes it back
    // The box told: "" none, "own" the game folder's own file used now, "other" the other
    // folder's file still used, this folder having none.
    QTest::addColumn<QString>("told");
    QTest::newRow("in the folder, as an earlier version wrote it")
        << 46 << "{folder}/main.mdb" << false << "main.mdb"
        << "{folder}/main.mdb"
        << "main.mdb"
        << "";
    QTest::newRow("in the folder") << 46 << "main.mdb" << true << ""
                                   << "{folder}/main.mdb"
                                   << "main.mdb"
                                   << "";
    QTest::newRow("in a folder of the game folder") << 46 << "{folder}/stats/main.mdb" << true << ""
                                                    << "{folder}/stats/main.mdb"
                                                    << "stats/main.mdb"
                                                    << "";
    QTest::newRow("through a link to the game folder, as an earlier version wrote it")
        << 46 << "{link}/main.mdb" << false << "main.mdb"
        << "{link}/main.mdb"
        << "main.mdb"
        << "";
    QTest::newRow("chosen elsewhere") << 46 << "/srv/league/main.mdb" << true << ""
                                      << "/srv/league/main.mdb"
                                      << "/srv/league/main.mdb"
                                      << "";
    QTest::newRow("chosen elsewhere, in an earlier version's file")
        << 46 << "/srv/league/main.mdb" << false << "main.mdb"
        << "/srv/league/main.mdb"
        << "/srv/league/main.mdb"
        << "";
    QTest::newRow("beside the folder, its name a part of the other's")
        << 46 << "{folder}-old/main.mdb" << true << ""
        << "{folder}-old/main.mdb"
        << "{folder}-old/main.mdb"
        << "";
    QTest::newRow("the folder above") << 46 << "{folder}/../main.mdb" << true << ""
                                      << "{folder}/../main.mdb"
                                      << "{folder}/../main.mdb"
                                      << "";
    QTest::newRow("the folder above, climbed to from the folder")
        << 46 << "../main.mdb" << true << ""
        << "{above}/main.mdb"
        << "{above}/main.mdb"
        << "";
    // An earlier version wrote every path absolute: in a copy of the game folder its paths still
    // name the original's files, which the copy's weeks must not go into.
    QTest::newRow("another game folder's, as an earlier version wrote it")
        << 46 << "{other}/main.mdb" << false << "main.mdb"
        << "{folder}/main.mdb"
        << "main.mdb"
        << "own";
    QTest::newRow("another game folder's scout history, as an earlier version wrote it")
        << 45 << "{other}/SCOUT.TXT" << false << "SCOUT.TXT"
        << "{folder}/SCOUT.TXT"
        << "SCOUT.TXT"
        << "own";
    QTest::newRow("another game folder's, the names in other letters")
        << 46 << "{capitals}/MAIN.MDB" << false << "Main.mdb"
        << "{folder}/Main.mdb"
        << "Main.mdb"
        << "own";
    QTest::newRow("another game folder's scout history, the name in small letters")
        << 45 << "{other}/scout.txt" << false << "Scout.txt"
        << "{folder}/Scout.txt"
        << "Scout.txt"
        << "own";
    QTest::newRow("another game folder's, this folder without one")
        << 46 << "{other}/main.mdb" << false << ""
        << "{other}/main.mdb"
        << "{other}/main.mdb"
        << "other";
    QTest::newRow("another game folder's scout history, this folder without one")
        << 45 << "{other}/SCOUT.TXT" << false << ""
        << "{other}/SCOUT.TXT"
        << "{other}/SCOUT.TXT"
        << "other";
    QTest::newRow("another game folder's, chosen with this version")
        << 46 << "{other}/main.mdb" << true << "main.mdb"
        << "{other}/main.mdb"
        << "{other}/main.mdb"
        << "";
    QTest::newRow("another game folder, not its default place")
        << 46 << "{other}/stats/main.mdb" << false << "main.mdb"
        << "{other}/stats/main.mdb"
        << "{other}/stats/main.mdb"
        << "";
    QTest::newRow("another game folder's database named on the scout line")
        << 45 << "{other}/main.mdb" << false << "main.mdb"
        << "{other}/main.mdb"
        << "{other}/main.mdb"
        << "";
    QTest::newRow("a folder that is no game folder")
        << 46 << "{plain}/main.mdb" << false << "main.mdb"
        << "{plain}/main.mdb"
        << "{plain}/main.mdb"
        << "";
}

// A copy of the game folder must work on its own statistics and scout files: the paths into the
// folder are kept relative to it, those the manager chose elsewhere as they stand; and where an
// earlier version's file still names another game folder's own files, the copy takes its own.
void TestFileFormats::preferencePathsFollowTheGameFolder() {
    QFETCH(int, number);
    QFETCH(QString, line);
    QFETCH(bool, marked);
    QFETCH(QString, own);
    QFETCH(QString, path);
    QFETCH(QString, stored);
    QFETCH(QString, told);
    QTemporaryDir links;
    const QString link = links.filePath("game");
    QVERIFY(QFile::link(folder_->path(), link));
    QTemporaryDir others;
    for (const char* file :
         {"other/game.ini", "other/main.mdb", "other/SCOUT.TXT", "other/stats/main.mdb",
          "capitals/GAME.INI", "capitals/MAIN.MDB", "plain/main.mdb"}) {
        QVERIFY(writeTestFile(others.filePath(QString::fromLatin1(file)), "theirs"));
    }
    QVERIFY(writeTestFile(folder_->file("game.ini"), dataBytes("game_ini/game.ini")));
    if (!own.isEmpty()) {
        QVERIFY(writeTestFile(folder_->file(own), "ours"));
    }
    const auto placed = [&](QString text) {
        return text.replace("{folder}", platform::programFolder())
            .replace("{link}", link)
            .replace("{other}", others.filePath("other"))
            .replace("{capitals}", others.filePath("capitals"))
            .replace("{plain}", others.filePath("plain"))
            .replace("{above}", QFileInfo(platform::programFolder()).path());
    };
    QStringList lines = platform::readLines(dataFile("valmora_ini/valmora.ini")).value();
    QCOMPARE(lines.size(), 50);
    lines[number - 1] = placed(line);
    QVERIFY(writeTestFile(folder_->file("valmora.ini"),
                          platform::joinLines(marked ? lines : lines.mid(0, 49))));
    LoadPreferences();
    QCOMPARE(number == 45 ? Prefs().ScoutFile : Prefs().StatsDbPath, placed(path));
    lines[number - 1] = placed(stored);
    QCOMPARE(readTestFile(folder_->file("valmora.ini")), platform::joinLines(lines));
    const QList<platform::ShownMessage> boxes = platform::MessageBoxHook().shown();
    QCOMPARE(boxes.size(), told.isEmpty() ? 0 : 1);
    const QString what = number == 45 ? "Scout History File" : "Stats Database File";
    if (told == u"own") {
        QCOMPARE(boxes[0].title, QString("This folder's own files used"));
        QCOMPARE(boxes[0].icon, platform::Icon::Information);
        QCOMPARE(
            boxes[0].text,
            QString("The preferences, written by an earlier version, named files of another game "
                    "folder, most likely the one this folder was copied from. So that this "
                    "folder's weeks go into its own files, these are used in their place:"
                    "\r\n\r\n%1: %2\r\nin place of %3\r\n\r\nTo use the other folder's files "
                    "after all, choose them in Preferences.")
                .arg(what, placed(path), placed(line)));
    } else if (told == u"other") {
        QCOMPARE(boxes[0].title, QString("Files of another game folder used"));
        QCOMPARE(boxes[0].icon, platform::Icon::Warning);
        QCOMPARE(boxes[0].text,
                 QString("The preferences, written by an earlier version, named files of another "
                         "game folder, most likely the one this folder was copied from. This "
                         "folder has no file of that name of its own, so the preferences still "
                         "name the other folder's:\r\n\r\n%1: %2\r\n%3")
                     .arg(what, placed(path),
                          number == 45 ? "This folder's scout reports go there until another "
                                         "scout history file is chosen in Preferences."
                                       : "This folder's statistics go there until another "
                                         "database is chosen in Preferences."));
    }
    // Saved with the mark, the file is kept as it now stands: the next start says nothing.
    LoadPreferences();
    QCOMPARE(readTestFile(folder_->file("valmora.ini")), platform::joinLines(lines));
    QCOMPARE(platform::MessageBoxHook().shown().size(), boxes.size());
}

// --- adm.vlm ----------------------------------------------------------------------------------

void TestFileFormats::adminEntriesFieldByField() {
    QVERIFY(writeTestFile(folder_->file("adm.vlm"), dataBytes("adm_vlm/adm.vlm")));
    state().ManagedClubs.resize(4);
    AdminRec never;
    for (auto& [name, text] : adminTexts(never)) {
        *text = QString(80, QChar(0));  // a record never written: zeros
    }
    const QList<QStringList> expected{
        describeAdmin(never, false), describeAdmin(fullAdminEntry(), true),
        describeAdmin(createdPlayerEntry(), true), describeAdmin(never, false)};  // past the end
    for (int club = 0; club < expected.size(); ++club) {
        state().CurClub = club;
        const AdminEntryToShow shown = LoadAdminRecord();
        QVERIFY(!shown.keepKind);
        QCOMPARE(describeAdmin(shown.entry, false), expected[club]);
        QCOMPARE(describeAdmin(AdminBuf(), false), expected[club]);
    }
}

void TestFileFormats::damagedAdminFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("club");
    QTest::addColumn<QString>("expected");
    QTest::newRow("record cut short") << "adm_short.vlm" << 1 << "cut";
    QTest::newRow("record past a cut one") << "adm_short.vlm" << 2 << "zeros";
    QTest::newRow("garbage") << "adm_garbage.vlm" << 1 << "garbage";
    QTest::newRow("no file") << "" << 1 << "none";
}

void TestFileFormats::damagedAdminFile() {
    QFETCH(QString, file);
    QFETCH(int, club);
    QFETCH(QString, expected);
    if (!file.isEmpty()) {
        QVERIFY(writeTestFile(folder_->file("adm.vlm"), dataBytes("adm_vlm/" + file)));
    }
    state().ManagedClubs.resize(4);
    state().CurClub = club;
    AdminBuf().Kind = 99;
    const AdminEntryToShow shown = LoadAdminRecord();
    AdminRec entry = shown.entry;
    if (expected == u"none") {
        QCOMPARE(describeAdmin(entry, false), describeAdmin(AdminRec{}, false));
        QCOMPARE(AdminBuf().Kind, Integer(99));  // nothing stored, nothing loaded
        return;
    }
    if (expected == u"garbage") {
        QCOMPARE(entry.Kind, Integer(32767));
        QCOMPARE(entry.SSS_Opt, Integer(-32768));
        for (const auto& [name, text] : adminTexts(entry)) {
            QVERIFY2(text->size() == 80, qPrintable(name));
        }
        return;
    }
    // Bytes past the end of the file read as zeros, from the middle of a text on.
    const int fileEnd = expected == u"cut" ? 1000 : 0;
    AdminRec want = expected == u"cut" ? fullAdminEntry() : AdminRec{};
    want.SSS_Opt = 0;
    const auto texts = adminTexts(want);
    for (int i = 0; i < texts.size(); ++i) {
        QString text = texts[i].second->leftJustified(80, u' ');
        for (int c = 0; c < 80; ++c) {
            if (adminTextOffset(i) + c >= fileEnd) {
                text[c] = QChar(0);
            }
        }
        *texts[i].second = text;
    }
    QCOMPARE(describeAdmin(entry, false), describeAdmin(want, false));
}

// The administration screen saves an entry into its club's record: the whole file compared.
void TestFileFormats::adminWriterMatchesGoldenFile() {
    QVERIFY(platform::writeRecord(AdminFilePath(), AdminFile::kRecordLength, 3,
                                  encodeAdminRec(createdPlayerEntry())));
    QVERIFY(platform::writeRecord(AdminFilePath(), AdminFile::kRecordLength, 2,
                                  encodeAdminRec(fullAdminEntry())));
    QCOMPARE(readTestFile(folder_->file("adm.vlm")), dataBytes("adm_vlm/adm.vlm"));
}

// --- the coaching history ---------------------------------------------------------------------

void TestFileFormats::coachingHistoryFieldByField() {
    const QByteArray bytes = dataBytes("coaching_history/ASHVHST.TXT");
    QCOMPARE(wholeRecordCount(dataFile("coaching_history/ASHVHST.TXT"), 47), 5);
    const QList<HistRec> given = coachingRecords();
    for (int n = 0; n < given.size(); ++n) {
        HistRec want = given[n];
        want.Player = want.Player.left(30).leftJustified(30, u' ');
        QCOMPARE(describeHist(decodeHistRec(bytes.mid(47 * n, 47))), describeHist(want));
    }
}

void TestFileFormats::damagedCoachingHistory_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("records");
    QTest::addColumn<QStringList>("marks");
    // Tom Harker row 1, Zé Ribeiro row 2, Lewis Crane row 3; the long name is nobody's.
    const QStringList marks{"row 1 column 6 #00ff00", "row 2 column 8 #ffff00",
                            "row 3 column 15 #ff0000", "row 2 column 8 #00ff00"};
    QTest::newRow("whole file") << "ASHVHST.TXT" << 5 << marks;
    QTest::newRow("part of a record at the end") << "ASHVHST_partial.TXT" << 5 << marks;
    QTest::newRow("garbage") << "ASHVHST_garbage.TXT" << 3 << QStringList{};
    QTest::newRow("no file") << "" << 0 << QStringList{};
}

// The squad screen's marks are read from the club's history file.
void TestFileFormats::damagedCoachingHistory() {
    QFETCH(QString, file);
    QFETCH(int, records);
    QFETCH(QStringList, marks);
    if (!file.isEmpty()) {
        QVERIFY(writeTestFile(folder_->file("ASHVHST.TXT"), dataBytes("coaching_history/" + file)));
    }
    ClubRec club;
    club.Code = QStringLiteral("ASHV");
    club.Players = {squadPlayer("Tom Harker", "AGKP"), squadPlayer("Zé Ribeiro", "DEFC"),
                    squadPlayer("Lewis Crane", "MIDL")};
    QCOMPARE(wholeRecordCount(CoachingHistoryPath(club.Code), 47), records);
    QCOMPARE(describeMarks(CoachingMarks(club, 0, 0)), marks);
}

void TestFileFormats::coachingHistoryWriterMatchesGoldenFile() {
    const QByteArray golden = dataBytes("coaching_history/ASHVHST.TXT");
    QByteArray encoded;
    QList<QByteArray> records;
    for (const HistRec& rec : coachingRecords()) {
        records << encodeHistRec(rec);
        encoded += records.last();
    }
    QCOMPARE(encoded, golden);
    // Appended after two whole records and over the part of a third, as a new week appends.
    const QString path = CoachingHistoryPath(QStringLiteral("ASHV"));
    QVERIFY(writeTestFile(path, golden.left(2 * 47) + QByteArray(20, 'p')));
    QVERIFY(appendHistoryRecords(path, 47, records.mid(2)));
    QCOMPARE(readTestFile(path), golden);
}

// A club's coaching history is found as the folder's listing finds it, however it is looked at:
// the name as spelt when it is there (file or not), else the one in another case; a folder in
// its place is no file.
void TestFileFormats::coachingHistoryFound_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("isFile");
    QTest::newRow("as spelt") << QStringList{"ASHVHST.TXT"} << QStringList{} << "ASHVHST.TXT"
                              << true;
    QTest::newRow("in another case")
        << QStringList{"AshvHst.txt"} << QStringList{} << "AshvHst.txt" << true;
    QTest::newRow("missing") << QStringList{"KMRHST.TXT"} << QStringList{} << "ASHVHST.TXT"
                             << false;
    QTest::newRow("a folder as spelt")
        << QStringList{} << QStringList{"ASHVHST.TXT"} << "ASHVHST.TXT" << false;
    QTest::newRow("a folder as spelt, a file in another case")
        << QStringList{"ashvhst.txt"} << QStringList{"ASHVHST.TXT"} << "ASHVHST.TXT" << false;
    QTest::newRow("a folder in another case")
        << QStringList{} << QStringList{"ashvHST.TXT"} << "ashvHST.TXT" << false;
}

void TestFileFormats::coachingHistoryFound() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QString, found);
    QFETCH(bool, isFile);
    for (const QString& name : files) {
        QVERIFY(writeTestFile(folder_->file(name), "x"));
    }
    for (const QString& name : folders) {
        QVERIFY(QDir().mkpath(folder_->file(name)));
    }
    const QString folder = platform::programFolder();
    platform::FolderNames names(folder);
    const CoachingHistoryFound history = FindCoachingHistory(QStringLiteral("ASHV"), names);
    QCOMPARE(history.path, folder + u'/' + found);
    QCOMPARE(history.isFile, isFile);
    // As the path the rest of the program finds.
    QCOMPARE(history.path, CoachingHistoryPath(QStringLiteral("ASHV")));
}

// --- the scout history ------------------------------------------------------------------------

void TestFileFormats::scoutHistoryFieldByField() {
    const std::vector<ScoutRec> read = readScoutFile(dataFile("scout_history/SCOUT.TXT"));
    const QList<ScoutRec> given = scoutRecords();
    QCOMPARE(read.size(), std::size_t(given.size()));
    for (int n = 0; n < given.size(); ++n) {
        ScoutRec want = given[n];
        want.Name = want.Name.leftJustified(30, u' ');
        want.Club = want.Club.leftJustified(20, u' ');
        QCOMPARE(describeScout(read[std::size_t(n)]), describeScout(want));
    }
}

void TestFileFormats::damagedScoutHistory_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("records");
    QTest::newRow("part of a record at the end") << "SCOUT_partial.TXT" << 3;
    QTest::newRow("garbage") << "SCOUT_garbage.TXT" << 2;
    QTest::newRow("no file") << "SCOUT_missing.TXT" << 0;
}

void TestFileFormats::damagedScoutHistory() {
    QFETCH(QString, file);
    QFETCH(int, records);
    const std::vector<ScoutRec> read = readScoutFile(dataFile("scout_history/" + file));
    QCOMPARE(int(read.size()), records);
    for (std::size_t n = 0; n < read.size(); ++n) {
        QCOMPARE(read[n].Date.size(), 8);
        QCOMPARE(read[n].Name.size(), 30);
        QCOMPARE(read[n].Club.size(), 20);
        if (records == 3) {  // whole records before the partial one: as written
            ScoutRec want = scoutRecords()[int(n)];
            want.Name = want.Name.leftJustified(30, u' ');
            want.Club = want.Club.leftJustified(20, u' ');
            QCOMPARE(describeScout(read[n]), describeScout(want));
        }
    }
}

// A load reads the file into the records of the load before: what it gives is what a fresh
// reading gives, none of the earlier records left over, whether the file has shrunk, is damaged
// or has gone.
void TestFileFormats::scoutHistoryReadOverTheLastLoad_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("records");
    QTest::newRow("the same file again") << "SCOUT.TXT" << int(scoutRecords().size());
    QTest::newRow("part of a record at the end") << "SCOUT_partial.TXT" << 3;
    QTest::newRow("garbage") << "SCOUT_garbage.TXT" << 2;
    QTest::newRow("a removed report") << "SCOUT_removed.TXT" << 3;
    QTest::newRow("no file") << "SCOUT_missing.TXT" << 0;
}

void TestFileFormats::scoutHistoryReadOverTheLastLoad() {
    QFETCH(QString, file);
    QFETCH(int, records);
    std::vector<ScoutRec> kept;
    readScoutFile(dataFile("scout_history/SCOUT.TXT"), kept);
    QCOMPARE(int(kept.size()), int(scoutRecords().size()));
    const std::vector<ScoutRec> fresh = readScoutFile(dataFile("scout_history/" + file));
    readScoutFile(dataFile("scout_history/" + file), kept);
    QCOMPARE(int(kept.size()), records);
    QCOMPARE(kept.size(), fresh.size());
    for (std::size_t n = 0; n < kept.size(); ++n) {
        QCOMPARE(describeScout(kept[n]), describeScout(fresh[n]));
    }
}

namespace {

// One scout record's 109 bytes with the club given: date, name, position, club, eighteen 16-bit
// numbers, the value and the three marks.
QByteArray scoutRecordBytes(const QByteArray& club) {
    return QByteArray("20260101") + QByteArray("Some Player").leftJustified(30, ' ') + "MIDC" +
           club + QByteArray(36, '\x01') + QByteArray(8, '\0') + "NNN";
}

}  // namespace

// The clubs of a scout history repeat from record to record and are read once each: two clubs
// alike but for one byte, wherever it lies, are two clubs, and a club read again is the same.
void TestFileFormats::scoutClubsToldApartByEveryByte_data() {
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("charset");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("secondText");
    const QByteArray base = "Kingsmere Athletic  ";
    for (const int at : {0, 7, 8, 11, 12, 15, 19}) {
        QByteArray other = base;
        other[at] = other[at] == ' ' ? '.' : ' ';
        QTest::addRow("differing at byte %d", at)
            << base << other << 0 << QString::fromLatin1(base) << QString::fromLatin1(other);
    }
    QTest::newRow("a NUL byte for a blank at the end")
        << base << QByteArray("Kingsmere Athletic \0", 20) << 0 << QString::fromLatin1(base)
        << QString::fromLatin1("Kingsmere Athletic ") + QChar(0);
    QTest::newRow("code-page letters")
        << QByteArray("\xc4\xe8\xed\xe0\xec\xee \xca\xe8\xe5\xe2") + QByteArray(9, ' ')
        << QByteArray("\xc4\xe8\xed\xe0\xec\xee \xca\xe8\xe5\xe3") + QByteArray(9, ' ') << 204
        << QString::fromUtf8("\u0414\u0438\u043d\u0430\u043c\u043e \u041a\u0438\u0435\u0432") +
               QString(9, u' ')
        << QString::fromUtf8("\u0414\u0438\u043d\u0430\u043c\u043e \u041a\u0438\u0435\u0433") +
               QString(9, u' ');
}

void TestFileFormats::scoutClubsToldApartByEveryByte() {
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(int, charset);
    QFETCH(QString, firstText);
    QFETCH(QString, secondText);
    QCOMPARE(first.size(), 20);
    QCOMPARE(second.size(), 20);
    platform::setGameCharset(charset);
    const QString path = folder_->file("SCOUT.TXT");
    QVERIFY(writeTestFile(path, scoutRecordBytes(first) + scoutRecordBytes(second) +
                                    scoutRecordBytes(first) + scoutRecordBytes(second)));
    const std::vector<ScoutRec> read = readScoutFile(path);
    platform::setGameCharset(0);
    QCOMPARE(read.size(), std::size_t(4));
    QCOMPARE(read[0].Club, firstText);
    QCOMPARE(read[1].Club, secondText);
    QCOMPARE(read[2].Club, firstText);
    QCOMPARE(read[3].Club, secondText);
    QCOMPARE(read[1].Skills[0], Integer(0x0101));
    QCOMPARE(read[3].Flinging, QString("N"));
}

// A history of many seasons holds hundreds of dates alike but for their last digits, each met
// again and again, in any order: every record reads back its own.
void TestFileFormats::scoutDatesOfManyWeeks_data() {
    QTest::addColumn<int>("weeks");
    QTest::addColumn<int>("step");  // how far apart in the weeks one record is from the next
    QTest::newRow("one season in order") << 52 << 1;
    QTest::newRow("ten seasons in order") << 520 << 1;
    QTest::newRow("ten seasons out of order") << 520 << 193;
}

void TestFileFormats::scoutDatesOfManyWeeks() {
    QFETCH(int, weeks);
    QFETCH(int, step);
    const QDate first(2016, 1, 2);
    QByteArray bytes;
    QStringList dates;
    for (int n = 0; n < 3 * weeks; ++n) {
        const QString date = first.addDays(7 * ((n * step) % weeks)).toString(u"yyyyMMdd");
        dates << date;
        QByteArray record = scoutRecordBytes(QByteArray("Kingsmere Athletic  "));
        record.replace(0, 8, date.toLatin1());
        bytes += record;
    }
    const QString path = folder_->file("SCOUT.TXT");
    QVERIFY(writeTestFile(path, bytes));
    const std::vector<ScoutRec> read = readScoutFile(path);
    QCOMPARE(int(read.size()), dates.size());
    for (int n = 0; n < dates.size(); ++n) {
        QCOMPARE(read[std::size_t(n)].Date, dates[n]);
    }
}

void TestFileFormats::scoutHistoryWriterMatchesGoldenFile() {
    QByteArray encoded;
    for (const ScoutRec& rec : scoutRecords()) {
        encoded += encodeScoutRec(rec);
    }
    QCOMPARE(encoded, dataBytes("scout_history/SCOUT.TXT"));
}

void TestFileFormats::scoutRemovalBlanksOneName_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("outcome");  // ScoutBlanking
    QTest::addColumn<QString>("after");
    QTest::newRow("the record named")
        << 3 << "João Falcão" << int(ScoutBlanking::Blanked) << "SCOUT_removed.TXT";
    QTest::newRow("a record naming someone else")
        << 1 << "João Falcão" << int(ScoutBlanking::NotThere) << "SCOUT.TXT";
    QTest::newRow("an untrimmed name is not his")
        << 3 << "João Falcão " << int(ScoutBlanking::NotThere) << "SCOUT.TXT";
    QTest::newRow("past the last record") << 4 << "" << int(ScoutBlanking::NotThere) << "SCOUT.TXT";
    QTest::newRow("no record 0") << 0 << "" << int(ScoutBlanking::NotThere) << "SCOUT.TXT";
}

void TestFileFormats::scoutRemovalBlanksOneName() {
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(int, outcome);
    QFETCH(QString, after);
    const QString path = folder_->file("SCOUT.TXT");
    QVERIFY(writeTestFile(path, dataBytes("scout_history/SCOUT.TXT")));
    QCOMPARE(int(blankScoutName(path, number, name)), outcome);
    QCOMPARE(readTestFile(path), dataBytes("scout_history/" + after));
}

QTEST_MAIN(TestFileFormats)
#include "tst_file_formats.moc"
