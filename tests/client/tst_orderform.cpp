/*
 * Tests the orderform file in both directions. OrderformLines turns a ClubRec into the file's
 * lines, and WriteOrderforms writes one file per managed club under an Orderform folder.
 * ReadOrderformLines and LoadSquadSheets read lines back into club records. Writer cases check
 * exact values, line counts, CRLF endings and the ' N ' print form of numbers. Reader cases feed
 * hand-built line lists and inspect one club field through describeField, including which orders
 * are dropped and reported because the squad no longer lists their player. Further cases cover
 * malformed input, folder creation, failed writes and the OrdersChanged flag.
 */
#include <QtTest>

#include <functional>
#include <map>

#include "client/files/OrderformFile.h"
#include "client/files/PreferencesFile.h"
#include "client/files/SquadSheetFolder.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/orders/OrderformWriter.h"
#include "orderform_fixture.h"
#include "platform/TextFile.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

// The orderform file: written from the club records, read back into them.
class TestOrderform : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writtenOrdersReadBack();
    void fileBytes();
    void clubWithoutFixtures();
    void writerRules_data();
    void writerRules();
    void readerRules_data();
    void readerRules();
    void malformedEntriesAreIgnored_data();
    void malformedEntriesAreIgnored();
    void missingFolderIsCreated();
    void failedWriteKeepsOrdersUnsaved();
    void noClubWritesNothing();

private:
    // Fresh program folder for each case: created in init and destroyed in cleanup after the forms
    // are unloaded.
    std::unique_ptr<ProgramFolderFixture> folder_;
};

namespace {

// The value line after the n-th occurrence (from 1) of a key line.
QString valueOf(const QStringList& lines, const QString& key, int occurrence = 1) {
    // Each search starts just past the previous hit, so occurrence 2 in {K, a, K, b} finds K at 0,
    // then at 2, and returns 'b'. Placeholder texts are returned instead of failing, so a wrong
    // key shows up in the QCOMPARE message.
    qsizetype at = -1;
    for (int i = 0; i < occurrence; ++i) {
        at = lines.indexOf(key, at + 1);
        if (at < 0) {
            return QStringLiteral("(no key)");
        }
    }
    return lines.value(at + 1, QStringLiteral("(no value)"));
}

// Flattens one part of a club into text so a data row can state the expected value as a string.
// List fields are joined with '|', e.g. the three physio slots as 'Name:points|Name:points|:0'.
// Slot, label and tactics read fixture 1 only, and an unknown field name gives a text no expected
// value matches.
QString describeField(const ClubRec& c, const QString& field) {
    const auto joined = [](QStringList parts) { return parts.join(u'|'); };
    if (field == u"physio") {
        QStringList p;
        for (int n = 0; n < 3; ++n) {
            p << QStringLiteral("%1:%2").arg(c.PhysioPlayer[n]).arg(c.PhysioPoints[n]);
        }
        return joined(p);
    }
    if (field == u"moves") {
        QStringList p;
        for (const ActionRec& a : c.Actions) {
            p << QStringLiteral("%1:%2").arg(a.Kind).arg(a.Player);
        }
        return joined(p);
    }
    if (field.startsWith(u"slot")) {  // "slotN": fixture 1 slot N's position and arrow
        const PitchSlot& s = c.fixture(1).slot(field.mid(4).toInt());
        return QStringLiteral("%1,%2 %3,%4").arg(s.X1).arg(s.Y1).arg(s.X2).arg(s.Y2);
    }
    if (field.startsWith(u"label")) {
        return c.fixture(1).slot(field.mid(5).toInt()).Label;
    }
    if (field == u"tactics") {
        return QString::number(c.fixture(1).Tactics);
    }
    if (field == u"captains") {
        QStringList p;
        for (const FixtureRec& f : c.Fixtures) {
            p << QString::number(f.Captain);
        }
        return joined(p);
    }
    if (field == u"coach") {
        return QStringLiteral("%1:%2").arg(c.Coaching[0].Player).arg(c.Coaching[0].Skill);
    }
    if (field == u"oneToOne") {
        return QStringLiteral("%1:%2").arg(c.OneToOnePlayer).arg(c.OneToOneOrder);
    }
    if (field == u"scouts") {
        QStringList p;
        for (int n = 0; n < 4; ++n) {
            // The two-argument arg fills %1 and %2 in one pass, leaving %3 for the aggressive
            // mark, so a player or club text holding '%' is not substituted a second time.
            p << QStringLiteral("%1/%2/%3")
                     .arg(c.ScoutPlayer[n], c.ScoutClub[n])
                     .arg(c.ScoutAggressive[n]);
        }
        return joined(p);
    }
    if (field == u"messages") {
        return c.Messages;
    }
    if (field == u"league") {
        return c.League;
    }
    return QStringLiteral("(unknown field)");
}

// Builds the twelve lines of one move entry in key/value order, with fee 100, incentive 0 and
// contract 12 fixed. Numbers use the ' N ' form the writer produces.
QStringList move(int kind, const QString& player, const QString& club = {}) {
    return {"PlayerMove:",
            QStringLiteral(" %1 ").arg(kind),
            "PlayerMovement:",
            player,
            "PlayerClubMovement:",
            club,
            "PlayerFeeMovement:",
            " 100 ",
            "PlayerIncentiveMovement:",
            " 0 ",
            "PlayerContractsMovement:",
            " 12 "};
}

// Builds the four lines of one physio entry, with the points in the writer's ' N ' form.
QStringList physio(const QString& name, int points) {
    return {"PhysioName:", name, "PhysioPts:", QStringLiteral(" %1 ").arg(points)};
}

}  // namespace

// Resets the model and sets both preferences to 1 before the folder fixture is created. The
// message-box hook is cleared so each case sees only the boxes it raised.
void TestOrderform::init() {
    ClientModel::instance().reset();
    Prefs().SaveProf = 1;  // profiles have their own test
    Prefs().WarnInc = 1;
    folder_ = std::make_unique<ProgramFolderFixture>();
    platform::MessageBoxHook().clear();
}

void TestOrderform::cleanup() {
    platform::FormRegistry::unloadAll();
    folder_.reset();
}

// Writes every order of the first demo club and checks the write clears OrdersChanged, shows no
// box and leaves the record as given. Each of the three clubs must get a file, and a second write
// must give identical bytes. The clubs are then reloaded from disk and compared with what was
// given, allowing for the read-back differences named below.
void TestOrderform::writtenOrdersReadBack() {
    QVERIFY(placeDemoGame(folder_->path()));
    QCOMPARE(LoadSquadSheets(), 3);
    ClubRec& ash = state().ManagedClubs[0];
    giveEveryOrder(ash);
    const ClubRec given = ash;
    state().OrdersChanged = true;

    QVERIFY(WriteOrderforms());
    QVERIFY(!state().OrdersChanged);
    QVERIFY(platform::MessageBoxHook().shown().isEmpty());
    QCOMPARE(describeOrders(state().ManagedClubs[0]), describeOrders(given));  // record unchanged
    const QByteArray first = readTestFile(folder_->file("Orderform/ASHV.txt"));
    QVERIFY(QFile::exists(folder_->file("Orderform/KMR.txt")));
    QVERIFY(QFile::exists(folder_->file("Orderform/OKC.txt")));
    QVERIFY(WriteOrderforms());
    QCOMPARE(readTestFile(folder_->file("Orderform/ASHV.txt")), first);

    ClientModel::instance().reset();
    QCOMPARE(LoadSquadSheets(), 3);
    // What reading gives back differently from what was written: a change tactic of 1 is the
    // file's 0, and an empty scout slot reads as aggressive.
    ClubRec expected = given;
    // The writer puts a change tactic of 1 in the file as ' 0 ' (see writerRules), and ' 0 ' reads
    // back as 0, so every 1 in the given record becomes 0 on reading.
    for (FixtureRec& f : expected.Fixtures) {
        for (Integer& t : f.ChangeOneTactic) {
            t = t == 1 ? 0 : t;
        }
        for (Integer& t : f.ChangeTwoTactic) {
            t = t == 1 ? 0 : t;
        }
    }
    expected.ScoutAggressive[2] = 1;
    QCOMPARE(describeOrders(state().ManagedClubs[0]), describeOrders(expected));
}

void TestOrderform::fileBytes() {
    ClubRec club = demoAshVale();
    giveEveryOrder(club);
    // A name with é and a trailing blank checks that é is written as the single byte 0xE9 and that
    // trailing blanks survive.
    club.Name = QStringLiteral("Zé Vale ");
    const QByteArray bytes = platform::joinLines(OrderformLines(club));
    // The file has 160 club lines plus 163 per fixture; the demo club has three fixtures, so 160 +
    // 489 = 649 lines. The LF count equals the CRLF count, so no line ends in a bare LF.
    QCOMPARE(OrderformLines(club).size(), 160 + 163 * 3);
    QCOMPARE(bytes.count("\r\n"), 160 + 163 * 3);
    QCOMPARE(bytes.count("\n"), 160 + 163 * 3);
    QVERIFY(bytes.endsWith("Fancy a friendly?  \r\n"));
    QVERIFY(
        bytes.startsWith("League Number\r\nPremier Division  \r\nBetting:\r\nBet 500 on a home "
                         "win\r\nFacility:\r\nAction facility increase\r\nCapacity:\r\n"
                         "Increase capacity by 1000\r\nDepartments:\r\nUpgrade the physio\r\n"
                         "Match Number:\r\n 1 \r\nClub Name:\r\nZ\xe9 Vale \r\nPassword:\r\n\r\n"
                         "Fixture - Premier Division:\r\nPlayer:\r\n"));
    // The third fixture block carries match number 3.
    QVERIFY(bytes.contains("Match Number:\r\n 3 \r\nClub Name:\r\n"));
    QVERIFY(
        bytes.contains("PlayerMove:\r\n 1 \r\nPlayerMovement:\r\nGary Fenwick\r\n"
                       "PlayerClubMovement:\r\nKingsmoor Rovers\r\nPlayerFeeMovement:\r\n"
                       " 1500000 \r\nPlayerIncentiveMovement:\r\n 5000 \r\n"
                       "PlayerContractsMovement:\r\n 24 \r\n"));
    QVERIFY(bytes.contains("PhysioName:\r\nDale Whitcombe\r\nPhysioPts:\r\n 3 \r\n"));
    QVERIFY(bytes.contains("ScoutAgg:\r\nNon Aggressive\r\n"));
    const QStringList lines = OrderformLines(club);
    // Every value of a number key is in print form.
    const QRegularExpression printForm(QStringLiteral("^(-| )\\d+ $"));
    // Checks every fixture number key in each of the three fixture blocks.
    for (const FixtureNumberKey& key : FixtureNumberKeys()) {
        for (int j = 1; j <= 3; ++j) {
            QVERIFY2(printForm.match(valueOf(lines, key.key, j)).hasMatch(), key.key);
        }
    }
}

// With no fixtures only the 160 club lines are written. The coach entry still appears with an
// empty player and skill ' 0 ', and the file ends with the Private Messages key and an empty
// value.
void TestOrderform::clubWithoutFixtures() {
    ClubRec club = demoAshVale();
    club.Fixtures.clear();
    club.FixtureCount = 0;
    const QStringList lines = OrderformLines(club);
    QCOMPARE(lines.size(), 160);
    QCOMPARE(lines[10], QStringLiteral("Coach Player:"));
    QCOMPARE(lines[11], QString());
    QCOMPARE(lines[12], QStringLiteral("CoachSkill:"));
    QCOMPARE(lines[13], QStringLiteral(" 0 "));
    QCOMPARE(lines.last(), QString());
    QCOMPARE(lines[lines.size() - 2], QStringLiteral("Private Messages:"));
}

// Each row names an edit to the demo club, then the key, which occurrence of it and the exact
// value line expected after it. Tactics are written one higher: 0 as ' 1 ', 22 as ' 23 '. A change
// tactic of 1 is written as ' 0 ', while 7 stays ' 7 '.
void TestOrderform::writerRules_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QString>("value");
    QTest::newRow("main tactic 0") << "tactic 0"
                                   << "Tactics:" << 1 << " 1 ";
    QTest::newRow("main tactic 22") << "tactic 22"
                                    << "Tactics:" << 1 << " 23 ";
    QTest::newRow("change tactic 1") << "change tactic 1"
                                     << "Time To Change One Tactic If Losing:" << 1 << " 0 ";
    QTest::newRow("change tactic 7") << "change tactic 7"
                                     << "Time To Change Two Tactic If Winning:" << 1 << " 7 ";
    // A label of 'lblName' writes an empty player, and a caption in the marker's form writes only
    // the name within it. Any other label is written unchanged, trailing blank included.
    QTest::newRow("lblname any case") << "label lblName"
                                      << "Player:" << 1 << "";
    QTest::newRow("marker caption") << "label caption"
                                    << "Player:" << 1 << "Tom Harker";
    QTest::newRow("label kept as is") << "label plain"
                                      << "Player:" << 1 << "Tom Harker ";
    // With every slot's marker at 4200,2760 and no arrow, slot 1 and the twelfth sheet get no
    // area, while an outfield slot writes C3. readerRules reads C3 back to the same point.
    QTest::newRow("keeper has no area") << "keeper placed"
                                        << "Field Area 1:" << 1 << "";
    QTest::newRow("substitute has no area") << "keeper placed"
                                            << "Field Area 1:" << 12 << "";
    QTest::newRow("outfield area") << "keeper placed"
                                   << "Field Area 1:" << 2 << "C3";
    // Field Area 2 is the arrow's end and is written only when Y2 is non-zero: X2 alone gives
    // nothing, while X2 0 with Y2 600 still gives E1.
    QTest::newRow("no arrow without Y2") << "arrow X2 only"
                                         << "Field Area 2:" << 2 << "";
    QTest::newRow("arrow with X2 0") << "arrow Y2 only"
                                     << "Field Area 2:" << 2 << "E1";
    // A scout slot without a player writes empty club and aggression even though both are set;
    // with a player, mark 1 writes 'Aggressive'.
    QTest::newRow("empty scout: no club") << "scout without player"
                                          << "ClubScout:" << 1 << "";
    QTest::newRow("empty scout: no aggression") << "scout without player"
                                                << "ScoutAgg:" << 1 << "";
    QTest::newRow("aggressive scout") << "scout"
                                      << "ScoutAgg:" << 1 << "Aggressive";
    QTest::newRow("fee of 1500000") << "fee"
                                    << "PlayerFeeMovement:" << 1 << " 1500000 ";
    // A negative fee drops the leading blank: -4 is written as '-4 '.
    QTest::newRow("negative fee") << "negative fee"
                                  << "PlayerFeeMovement:" << 1 << "-4 ";
    QTest::newRow("fee of 0") << "none"
                              << "PlayerFeeMovement:" << 1 << " 0 ";
    QTest::newRow("trailing blanks kept") << "messages"
                                          << "Messages:" << 1 << "See you  ";
}

// The changes map turns a row's name into an edit of the demo club; at() throws for a name not in
// the map. After the lines are built, the club is compared with the copy taken before, so building
// lines must not alter the record.
void TestOrderform::writerRules() {
    QFETCH(QString, change);
    QFETCH(QString, key);
    QFETCH(int, occurrence);
    QFETCH(QString, value);
    const std::map<QString, std::function<void(ClubRec&)>> changes = {
        {"none", [](ClubRec&) {}},
        {"tactic 0", [](ClubRec& c) { c.fixture(1).Tactics = 0; }},
        {"tactic 22", [](ClubRec& c) { c.fixture(1).Tactics = 22; }},
        {"change tactic 1", [](ClubRec& c) { c.fixture(1).ChangeOneTactic[IfLosing] = 1; }},
        {"change tactic 7", [](ClubRec& c) { c.fixture(1).ChangeTwoTactic[IfWinning] = 7; }},
        {"label lblName", [](ClubRec& c) { c.fixture(1).slot(1).Label = "lblName"; }},
        {"label caption",
         [](ClubRec& c) { c.fixture(1).slot(1).Label = "1 (AGKP) Tom Harker TS 86"; }},
        {"label plain", [](ClubRec& c) { c.fixture(1).slot(1).Label = "Tom Harker "; }},
        {"keeper placed",
         [](ClubRec& c) {
             // k runs 1 to 13, over every slot of fixture 1.
             for (int k = 1; k <= 13; ++k) {
                 c.fixture(1).slot(k) = {QString(), 4200, 2760, 0, 0};
             }
         }},
        {"arrow X2 only",
         [](ClubRec& c) {
             c.fixture(1).slot(2) = {QString(), 600, 600, 4200, 0};
         }},
        {"arrow Y2 only",
         [](ClubRec& c) {
             c.fixture(1).slot(2) = {QString(), 600, 600, 0, 600};
         }},
        {"scout without player",
         [](ClubRec& c) {
             c.ScoutClub[0] = "Eastbrook";
             c.ScoutAggressive[0] = 1;
         }},
        {"scout",
         [](ClubRec& c) {
             c.ScoutPlayer[0] = "X";
             c.ScoutAggressive[0] = 1;
         }},
        {"fee", [](ClubRec& c) { c.Actions[0].Fee = 1500000; }},
        {"negative fee", [](ClubRec& c) { c.Actions[0].Fee = -4; }},
        {"messages", [](ClubRec& c) { c.Messages = "See you  "; }},
    };
    ClubRec club = demoAshVale();
    changes.at(change)(club);
    const ClubRec before = club;
    QCOMPARE(valueOf(OrderformLines(club), key, occurrence), value);
    QCOMPARE(describeOrders(club), describeOrders(before));
}

// Each row gives the lines of a file and the club field to inspect after reading. Physio entries
// fill the three slots in file order, passing over empty entries and players the squad no longer
// lists; unused slots stay ':0'.
void TestOrderform::readerRules_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("physio: an empty entry gives its place")
        << physio("Karl Jensen", 2) + physio("", 0) + physio("Lewis Crane", 3) << "physio"
        << "Karl Jensen:2|Lewis Crane:3|:0";
    QTest::newRow("physio: the counter stays at 1")
        << physio("", 0) + physio("Karl Jensen", 3) + physio("", 0) << "physio"
        << ":0|Karl Jensen:3|:0";
    QTest::newRow("physio: a departed player is dropped")
        << physio("Karl Jensen", 1) + physio("Long Gone", 2) + physio("Owen Lisle", 3) << "physio"
        << "Karl Jensen:1|Owen Lisle:3|:0";
    QTest::newRow("physio: injured player stays") << physio("Dale Whitcombe", 2) << "physio"
                                                  << "Dale Whitcombe:2|:0|:0";
    // Moves take six slots. An empty entry at the very start leaves slot 0 empty, while an empty
    // entry later is passed over so the next move takes its place. A transfer listing of a player
    // not in the squad is dropped but leaves slot 0 empty, while a bid naming such a player is
    // kept.
    QTest::newRow("moves: empty first slot stays")
        << move(0, "") + move(4, "Sam Pryor") + move(1, "Gary Fenwick", "Kingsmoor Rovers")
        << "moves"
        << "0:|4:Sam Pryor|1:Gary Fenwick|0:|0:|0:";
    QTest::newRow("moves: later move moves up")
        << move(4, "Sam Pryor") + move(0, "") + move(1, "Gary Fenwick") << "moves"
        << "4:Sam Pryor|1:Gary Fenwick|0:|0:|0:|0:";
    QTest::newRow("moves: departed player's listing dropped, bid kept")
        << move(4, "Long Gone") + move(1, "Long Gone") << "moves"
        << "0:|1:Long Gone|0:|0:|0:|0:";
    // Match number 4 is above the club's three fixtures, so its block is skipped through the value
    // after 'What To Do If Winning2:'. Captain 9 and the 'inside' message are not read, and
    // reading resumes for the 'after' message.
    QStringList skipped{
        "Match Number:", " 1 ",  "Captain:",  " 5 ",    "Match Number:",           " 4 ",
        "Captain:",      " 9 ",  "Messages:", "inside", "What To Do If Winning2:", " 0 ",
        "Messages:",     "after"};
    QTest::newRow("match above the fixtures: block skipped") << skipped << "captains"
                                                             << "5|0|0";
    QTest::newRow("match above the fixtures: read on after it") << skipped << "messages"
                                                                << "after";
    // A line holding the end key among other text still ends the skipped block. The 'Messages:'
    // inside that line is not taken as a key; the next 'Messages:' line is.
    QTest::newRow("block skipped to the last key's value on the same line")
        << QStringList{"Match Number:", " 7 ",
                       "x,What To Do If Winning2:, 0 ,Messages:", "Messages:", "after"}
        << "messages"
        << "after";
    // Tactics are read one lower, undoing the writer's +1: ' 6 ' gives 5, while 0 stays 0 rather
    // than becoming -1.
    QTest::newRow("tactic 0 stays 0")
        << QStringList{"Match Number:", " 1 ", "Tactics:", " 0 "} << "tactics"
        << "0";
    QTest::newRow("tactic less 1")
        << QStringList{"Match Number:", " 1 ", "Tactics:", " 6 "} << "tactics"
        << "5";
    // A fixture key before any Match Number belongs to no fixture and is ignored.
    QTest::newRow("fixture key before a match number")
        << QStringList{"Captain:", " 5 ", "Match Number:", " 2 "} << "captains"
        << "0|0|0";
    const QStringList match1{"Match Number:", " 1 "};
    // The fifth team-sheet entry gives slot 5 its areas: C3 reads to the marker at 4200,2760 and
    // E5 to the arrow end at 7800,600. Lower-case c3 and a1 read to other points, so letters are
    // not folded to upper case.
    QTest::newRow("areas to positions")
        << match1 + teamSheetLines({{}, {}, {}, {}, {"", "C3", "E5"}}) << "slot5"
        << "4200,2760 7800,600";
    QTest::newRow("area row by code: lower case")
        << match1 + teamSheetLines({{}, {}, {}, {}, {"", "c3", "a1"}}) << "slot5"
        << "4200,-31800 600,-29640";
    // An area with no letter, whether '33', ' 3' or blank, puts the marker at 7800,4920 and leaves
    // no arrow.
    QTest::newRow("no letter: marker position, no arrow")
        << match1 + teamSheetLines({{}, {}, {}, {}, {"", "33", "@3"}}) << "slot5"
        << "7800,4920 0,0";
    QTest::newRow("blank area: marker position")
        << match1 + teamSheetLines({{}, {}, {}, {}, {"", " 3", ""}}) << "slot5"
        << "7800,4920 0,0";
    QTest::newRow("keeper's areas not read")
        << match1 + teamSheetLines({{"", "C3", "C3"}}) << "slot1"
        << "0,0 0,0";
    // A team-sheet name fills the slot's label only when it exactly matches a squad player who is
    // neither injured nor suspended.
    QTest::newRow("available player")
        << match1 + teamSheetLines({{}, {"Karl Jensen", "C3", ""}}) << "label2"
        << "Karl Jensen";
    QTest::newRow("injured player leaves the slot empty")
        << match1 + teamSheetLines({{}, {"Dale Whitcombe", "C3", ""}}) << "label2"
        << "";
    QTest::newRow("suspended player leaves the slot empty")
        << match1 + teamSheetLines({{}, {"Niall Rourke", "C3", ""}}) << "label2"
        << "";
    QTest::newRow("name compared exactly")
        << match1 + teamSheetLines({{}, {"karl jensen", "C3", ""}}) << "label2"
        << "";
    // A coaching order for an injured player is dropped, but one for a slightly injured player is
    // kept.
    QTest::newRow("coaching an injured player")
        << QStringList{"Coach Player:", "Dale Whitcombe", "CoachSkill:", " 3 "} << "coach"
        << ":0";
    QTest::newRow("coaching a slightly injured player")
        << QStringList{"Coach Player:", "Lewis Crane", "CoachSkill:", " 3 "} << "coach"
        << "Lewis Crane:3";
    // With no player, instruction 11 is kept; a player the squad does not list drops the
    // instruction to 0.
    QTest::newRow("one to one without player: 11 kept")
        << QStringList{"OneToOnePlayer:", "", "One to One Instruction:", " 11 "} << "oneToOne"
        << ":11";
    QTest::newRow("one to one without player: others dropped")
        << QStringList{"OneToOnePlayer:", "Long Gone", "One to One Instruction:", " 4 "}
        << "oneToOne"
        << ":0";
    // ScoutAgg reads 0 only for the exact text 'Non Aggressive'; empty text and lower case read 1,
    // and the unused fourth slot stays '//0'.
    QTest::newRow("scout aggression")
        << QStringList{"PlayerScout:", "A", "ClubScout:", "X", "ScoutAgg:", "",
                       "PlayerScout:", "B", "ClubScout:", "Y", "ScoutAgg:", "Non Aggressive",
                       "PlayerScout:", "C", "ClubScout:", "Z", "ScoutAgg:", "non aggressive"}
        << "scouts"
        << "A/X/1|B/Y/0|C/Z/1|//0";
    // Keys must match exactly except for blanks or a tab after them. A key in another case,
    // without its colon or with a leading blank is not taken, so only the last 'Captain:' sets the
    // captain to 9.
    QTest::newRow("keys compared exactly")
        << QStringList{"messages:", "no", "Messages", "no", " Messages:", "no"} << "messages"
        << "";
    QTest::newRow("fixture keys compared exactly")
        << QStringList{"Match Number:", " 1 ", "captain:",  " 5 ", "Captain",  " 6 ",
                       "Captain: ",     " 7 ", " Captain:", " 8 ", "Captain:", " 9 "}
        << "captains"
        << "9|0|0";
    // The orders left out because the squad no longer lists their player are told; those left
    // out because he is injured or suspended, or that name another club's player, are not.
    QTest::newRow("gone: the physio's and a listing's departed player")
        << physio("Karl Jensen", 1) + physio("Long Gone", 2) + move(4, "Long Gone") +
               move(1, "Far Away", "Kingsmoor Rovers")
        << "gone"
        << "the physio's treatment/Long Gone|a player move/Long Gone";
    // Each report gives the order as text and the player. An injured player on the team sheet or
    // in coaching is not reported; a player the squad does not list is.
    QTest::newRow("gone: team sheets and coaching")
        << match1 + teamSheetLines({{}, {"Dale Whitcombe", "C3", ""}, {"Long Gone", "C3", ""}}) +
               QStringList{"Coach Player:", "Long Gone",      "CoachSkill:", " 3 ",
                           "Coach Player:", "Dale Whitcombe", "CoachSkill:", " 3 "}
        << "gone"
        << "the team sheet of fixture 1/Long Gone|a coaching order/Long Gone";
    QTest::newRow("gone: a name in other letters is no player of the squad")
        << match1 + teamSheetLines({{}, {"karl jensen", "C3", ""}}) << "gone"
        << "the team sheet of fixture 1/karl jensen";
    QTest::newRow("gone: the one-to-one")
        << QStringList{"OneToOnePlayer:", "Long Gone", "One to One Instruction:", " 4 "} << "gone"
        << "the one-to-one/Long Gone";
    // Blanks after a key (a hand edit) are no part of it.
    QTest::newRow("a key with blanks after it")
        << QStringList{"Match Number:", " 1 ", "Tactics:  ", " 6 "} << "tactics"
        << "5";
    // A tab after the key is ignored like trailing blanks.
    QTest::newRow("a key with a tab after it") << QStringList{"Messages:\t", "read"} << "messages"
                                               << "read";
    // Adds two blanks after each Player: and Field Area key of the sheet, to check the team-sheet
    // reader ignores them too.
    QStringList paddedSheet = match1 + teamSheetLines({{}, {"Karl Jensen", "C3", ""}});
    for (QString& line : paddedSheet) {
        if (line == u"Player:" || line.startsWith(u"Field Area")) {
            line += QStringLiteral("  ");
        }
    }
    QTest::newRow("a team sheet whose keys have blanks after them") << paddedSheet << "label2"
                                                                    << "Karl Jensen";
    QTest::newRow("block skipped to its last key with blanks after it")
        << QStringList{"Match Number:", " 7 ",       "What To Do If Winning2: ",
                       " 0 ",           "Messages:", "after"}
        << "messages"
        << "after";
    // The League Number key has no colon; its value replaces the club's league.
    QTest::newRow("league replaces the sheet's")
        << QStringList{"League Number", "First Division"} << "league"
        << "First Division";
}

// Reading starts from the demo club, so fields absent from the lines keep their demo values. The
// gone list collects the dropped, reported orders; for field 'gone' they are joined as
// 'order/player' and compared instead of a club field.
void TestOrderform::readerRules() {
    QFETCH(QStringList, lines);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    ClubRec club = demoAshVale();
    QCOMPARE(club.FixtureCount, 3);
    QList<OrderOfPlayerGone> gone;
    ReadOrderformLines(club, lines, &gone);
    if (field == u"gone") {
        QStringList orders;
        for (const OrderOfPlayerGone& order : gone) {
            orders << order.order + u'/' + order.player;
        }
        QCOMPARE(orders.join(u'|'), expected);
        return;
    }
    QCOMPARE(describeField(club, field), expected);
}

// Most rows end with the 'Messages: kept' tail, so a case checks both the bad entry and that
// reading carries on past it.
void TestOrderform::malformedEntriesAreIgnored_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    const QStringList tail{"Messages:", "kept"};
    // The block stops right after a Field Area key, short of a full sheet: the message after it is
    // still read and no slot label is set.
    QStringList shortBlock{"Match Number:", " 1 ",     "Password:",   "",
                           "Fixture - x:",  "Player:", "Karl Jensen", "Field Area 1:"};
    QTest::newRow("short team sheet: rest read") << shortBlock + tail << "messages"
                                                 << "kept";
    QTest::newRow("short team sheet: no slot filled") << shortBlock + tail << "label1"
                                                      << "";
    // Removing one line from a full sheet puts every later key out of step with its expected
    // place.
    QStringList shifted = QStringList{"Match Number:", " 1 "} + teamSheetLines({{"Karl Jensen"}});
    shifted.removeAt(10);
    QTest::newRow("team sheet with a line missing") << shifted + tail << "messages"
                                                    << "kept";
    QStringList physios;
    // Five physio entries alternate two names with points 1 to 5; only the first three fill slots.
    for (int i = 0; i < 5; ++i) {
        physios += physio(i % 2 ? "Owen Lisle" : "Karl Jensen", i + 1);
    }
    QTest::newRow("too many physio entries") << physios + tail << "physio"
                                             << "Karl Jensen:1|Owen Lisle:2|Karl Jensen:3";
    QStringList moves;
    // Eight bids are read, but only the first six fit the move slots.
    for (int i = 0; i < 8; ++i) {
        moves += move(1, QStringLiteral("Bid %1").arg(i));
    }
    QTest::newRow("too many moves") << moves + tail << "moves"
                                    << "1:Bid 0|1:Bid 1|1:Bid 2|1:Bid 3|1:Bid 4|1:Bid 5";
    QStringList scouts;
    // Six scouts are read, but only four slots exist; each empty ScoutAgg reads as 1.
    for (int i = 0; i < 6; ++i) {
        scouts << "PlayerScout:" << QString::number(i) << "ClubScout:"
               << "c"
               << "ScoutAgg:"
               << "";
    }
    QTest::newRow("too many scouts") << scouts + tail << "scouts"
                                     << "0/c/1|1/c/1|2/c/1|3/c/1";
    QStringList coaches;
    for (int i = 0; i < 10; ++i) {
        coaches << "Coach Player:"
                << "Karl Jensen"
                << "CoachSkill:"
                << " 2 ";
    }
    QTest::newRow("too many coaching entries") << coaches + tail << "messages"
                                               << "kept";
    // A non-numeric Tactics value and a captain of 99999 leave every captain at 0.
    QTest::newRow("text where a number belongs")
        << QStringList{"Match Number:", " 1 ", "Tactics:", "abc", "Captain:", " 99999 "} + tail
        << "captains"
        << "0|0|0";
    // 'two' opens no fixture, so the captain 9 after it does not overwrite fixture 1's captain 4.
    QTest::newRow("unreadable match number opens no fixture")
        << QStringList{"Match Number:", " 1 ", "Captain:", " 4 ",
                       "Match Number:", "two", "Captain:", " 9 "}
        << "captains"
        << "4|0|0";
    QTest::newRow("negative match number")
        << QStringList{"Match Number:", "-2 ", "Captain:", " 9 "} + tail << "captains"
        << "0|0|0";
    QTest::newRow("file ends after a key")
        << QStringList{"Messages:", "kept", "Coach Player:"} << "messages"
        << "kept";
    // Match number 9 opens a skipped block with no end key, so the rest of the file, the message
    // included, is skipped and messages stay empty.
    QTest::newRow("skipped block without its end")
        << QStringList{"Match Number:", " 9 ", "Captain:", " 9 "} + tail << "messages"
        << "";
    QTest::newRow("empty file") << QStringList{} << "messages"
                                << "";
}

// playerCount and FixtureCount are compared with their values before reading: malformed input must
// not add or remove players or fixtures.
void TestOrderform::malformedEntriesAreIgnored() {
    QFETCH(QStringList, lines);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    ClubRec club = demoAshVale();
    const int players = club.playerCount();
    ReadOrderformLines(club, lines);
    QCOMPARE(describeField(club, field), expected);
    QCOMPARE(club.playerCount(), players);
    QCOMPARE(club.FixtureCount, 3);
}

// With no Orderform folder, writing creates one and the file equals OrderformLines joined by
// joinLines, byte for byte.
void TestOrderform::missingFolderIsCreated() {
    state().ManagedClubs.push_back(demoAshVale());
    QVERIFY(!QFileInfo::exists(folder_->file("Orderform")));
    QVERIFY(WriteOrderforms());
    QCOMPARE(readTestFile(folder_->file("Orderform/ASHV.txt")),
             platform::joinLines(OrderformLines(demoAshVale())));

    // An existing folder in another letter case is used, not doubled.
    QVERIFY(QDir(folder_->path()).rename("Orderform", "orderform"));
    QVERIFY(WriteOrderforms());
    QVERIFY(!QFileInfo::exists(folder_->file("Orderform")));
    QVERIFY(QFileInfo::exists(folder_->file("orderform/ASHV.txt")));
}

// Two clubs whose codes differ, so the error text can be checked for each club's file name,
// ASHV.txt and KMR.txt.
void TestOrderform::failedWriteKeepsOrdersUnsaved() {
    ClubRec ash = demoAshVale();
    ClubRec kmr = demoAshVale();
    kmr.Code = QStringLiteral("KMR");
    state().ManagedClubs = {ash, kmr};

    // The folder's place is taken by a file: nothing can be written.
    QVERIFY(writeTestFile(folder_->file("Orderform"), "not a folder"));
    state().OrdersChanged = true;
    // A failed write returns false, leaves OrdersChanged set and shows one critical box naming
    // each file that could not be written.
    QVERIFY(!WriteOrderforms());
    QVERIFY(state().OrdersChanged);
    auto shown = platform::MessageBoxHook().shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Orderform not saved"));
    QCOMPARE(shown[0].icon, platform::Icon::Critical);
    QVERIFY2(shown[0].text.contains("ASHV.txt") && shown[0].text.contains("KMR.txt"),
             qPrintable(shown[0].text));

    // One file that cannot be replaced: the other is written, the orders stay unsaved.
    QVERIFY(QFile::remove(folder_->file("Orderform")));
    // A folder named ASHV.txt occupies that file's place, so only that file cannot be written.
    QVERIFY(QDir().mkpath(folder_->file("Orderform/ASHV.txt")));
    platform::MessageBoxHook().clear();
    // OrdersChanged is cleared first so the check below shows that a failed write sets it, not
    // merely keeps it.
    state().OrdersChanged = false;
    QVERIFY(!WriteOrderforms());
    QVERIFY(state().OrdersChanged);
    shown = platform::MessageBoxHook().shown();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].text.contains("ASHV.txt") && !shown[0].text.contains("KMR.txt"));
    QVERIFY(QFileInfo(folder_->file("Orderform/KMR.txt")).isFile());
}

// With no managed club, writing succeeds, clears OrdersChanged, creates no folder and shows no
// box.
void TestOrderform::noClubWritesNothing() {
    state().OrdersChanged = true;
    QVERIFY(WriteOrderforms());
    QVERIFY(!state().OrdersChanged);
    QVERIFY(!QFileInfo::exists(folder_->file("Orderform")));
    QVERIFY(platform::MessageBoxHook().shown().isEmpty());
}

QTEST_MAIN(TestOrderform)
#include "tst_orderform.moc"
