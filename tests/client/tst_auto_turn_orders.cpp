/*
 * Checks the club-level orders an auto turn gives: physio treatment, contract and unhappy-player
 * questions, scouting, coaching and the slot each coach fills. Helpers build a ClubRec from
 * compact text, and pass each order function its squad and team sheet. Each order is then turned
 * back into text, or read field by field. Message boxes are recorded, and queued answers reply to
 * them in order. The last test runs a whole auto turn over two clubs, with statistics that never
 * find a past match. cleanup resets the shared ClientModel, so every test starts from an empty
 * state.
 */
#include <QtTest>

#include "client/autoturn/AutoCoaching.h"
#include "client/autoturn/AutoScouting.h"
#include "client/autoturn/AutoTurnRun.h"
#include "client/autoturn/ClubPhases.h"
#include "client/model/AutoTurnSettings.h"
#include "client/model/ClientModel.h"
#include "platform/Prompt.h"
#include "platform/Random.h"
#include "support/TestSupport.h"

namespace {

// TEST_SOURCE_DIR must be defined by the build, and the history files are read from this folder.
const QString kData = QStringLiteral(TEST_SOURCE_DIR "/data/coaching_history/");

SlotTable slotTable(const QList<int>& players) {
    // Slots past the list stay 0, and entries beyond the thirteenth are ignored. So {1} fills only
    // slot 1.
    SlotTable sheet{};
    for (qsizetype i = 0; i < players.size() && i < 13; ++i) {
        sheet[static_cast<size_t>(i)] = players[i];
    }
    return sheet;
}

// "name:injury ..." in squad order.
ClubRec injuredSquad(const QString& text) {
    // Each player's number is his place in the text, counted from 1. "Keeper:4" becomes Keeper
    // with INJ 4.
    ClubRec club;
    for (const QString& entry : text.split(u' ', Qt::SkipEmptyParts)) {
        PlayerRec p;
        p.Name = entry.section(u':', 0, 0);
        p.INJ = static_cast<Integer>(entry.section(u':', 1, 1).toInt());
        club.Players.push_back(p);
    }
    return club;
}

// "name:months:transfer-list figure:signing figure ..." in squad order.
ClubRec contractSquad(const QString& text) {
    // "A:5:0:4" gives player A 5 months left, transfer-list figure 0 and signing figure 4.
    ClubRec club;
    for (const QString& entry : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList f = entry.split(u':');
        PlayerRec p;
        p.Name = f.value(0);
        p.ContractMonths = static_cast<Integer>(f.value(1).toInt());
        p.TLFigure = static_cast<Integer>(f.value(2).toInt());
        p.Sign = static_cast<Integer>(f.value(3).toInt());
        club.Players.push_back(p);
    }
    return club;
}

// "club:name perf totsk mark,name perf totsk mark|club:..." (an empty section is "club:").
std::vector<ClubExportRec> exportSections(const QString& text) {
    // section(':', 1) keeps everything after the first colon. Perf and TotSk stay text, so the
    // scouting code does its own parsing, and text that is not a number reads as 0.
    std::vector<ClubExportRec> sections;
    for (const QString& part : text.split(u'|', Qt::SkipEmptyParts)) {
        ClubExportRec section;
        section.ClubName = part.section(u':', 0, 0);
        for (const QString& entry : part.section(u':', 1).split(u',', Qt::SkipEmptyParts)) {
            const QStringList f = entry.split(u' ');
            ExportPlayerRec p;
            p.Name = f.value(0);
            p.Perf = f.value(1);
            p.TotSk = f.value(2);
            p.Managed = f.value(3);
            section.Players.push_back(p);
        }
        sections.push_back(section);
    }
    return sections;
}

// Skill codes by number, as a squad entry names them.
const char* const kSkillCodes[9] = {"PA", "CO", "TA", "RU", "SH", "DR", "DF", "OF", "ST"};

// k runs from 1 to 9, in kSkillCodes order, so k 3 is TA and k 7 is DF. Any other k reads outside
// the array.
Integer& skillOf(PlayerRec& p, int k) {
    Integer* skills[9] = {&p.PA, &p.CO, &p.TA, &p.RU, &p.SH, &p.DR, &p.DF, &p.OF, &p.ST};
    return *skills[k - 1];
}

// "name/POSITION/age/SK/TS/skill value,skill value ..."; skills not named stand at 20, above
// every coach.
ClubRec coachingSquad(const QString& text) {
    ClubRec club;
    for (const QString& entry : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList f = entry.split(u'/');
        PlayerRec p;
        // Underscores become blanks, so "Vic_Stone" is stored as "Vic Stone".
        p.Name = f.value(0).replace(u'_', u' ');
        p.Position = f.value(1);
        p.Age = static_cast<Integer>(f.value(2).toInt());
        p.SK = static_cast<Integer>(f.value(3).toInt());
        p.TS = static_cast<Integer>(f.value(4).toInt());
        // All nine skills start at 20. The codes in the sixth field then overwrite them: "TA3,DF2"
        // sets TA to 3 and DF to 2.
        for (int k = 1; k <= 9; ++k) {
            skillOf(p, k) = 20;
        }
        for (const QString& skill : f.value(5).split(u',', Qt::SkipEmptyParts)) {
            for (int k = 1; k <= 9; ++k) {
                if (skill.left(2) == QLatin1String(kSkillCodes[k - 1])) {
                    skillOf(p, k) = static_cast<Integer>(skill.mid(2).toInt());
                }
            }
        }
        club.Players.push_back(p);
    }
    return club;
}

// The coaching orders that name a player, as "GkSenior=name/skill" in slot order.
QString coachingOrders(const ClubRec& club) {
    // The names follow the slot order, one for each of the CoachingSlotCount slots.
    static const char* names[CoachingSlotCount] = {"GkSenior",  "DefSenior", "MidSenior",
                                                   "AttSenior", "GkYouth",   "DefYouth",
                                                   "MidYouth",  "AttYouth"};
    QStringList out;
    for (int s = 0; s < CoachingSlotCount; ++s) {
        const CoachingOrder& order = club.Coaching[static_cast<size_t>(s)];
        // A slot with no player and skill 0 is left out. So an empty result means every slot was
        // cleared.
        if (!order.Player.isEmpty() || order.Skill != 0) {
            out << QStringLiteral("%1=%2/%3")
                       .arg(QLatin1String(names[s]), order.Player)
                       .arg(order.Skill);
        }
    }
    return out.join(u' ');
}

const QString kWarningTitle = QStringLiteral("Contract Renewal Warning");

// Statistics that know no past match of any club.
class NoPastMatches : public AutoTurnStatistics {
public:
    bool available() const override { return true; }
    bool open(QString*) override { return true; }
    void close() override {}
    Blend bestBlend(const ClubRec&, const Ranking&, const QString&, LineUp&, QString*) override {
        return Blend::NoPastMatch;
    }
};

QString physioOrders(const ClubRec& club) {
    // An order is shown as "name=points". Empty slots with 0 points are skipped.
    QStringList orders;
    for (size_t n = 0; n < 3; ++n) {
        if (!club.PhysioPlayer[n].isEmpty() || club.PhysioPoints[n] != 0) {
            orders << club.PhysioPlayer[n] + u'=' + QString::number(club.PhysioPoints[n]);
        }
    }
    return orders.join(u' ');
}

}  // namespace

// The club-level orders of the auto turn: physio, contract and unhappy-player questions,
// scouting and coaching.
class TestAutoTurnOrders : public QObject {
    Q_OBJECT
private slots:
    void init() { folder_ = std::make_unique<ProgramFolderFixture>(); }
    void cleanup() {
        folder_.reset();
        ClientModel::instance().reset();
    }
    void physio_data();
    void physio();
    void warnings_data();
    void warnings();
    void warningTexts();
    void scouting_data();
    void scouting();
    void coaching_data();
    void coaching();
    void coachingSlotsByDepartmentAndAge();
    void runGivesOrdersToHandledClubsOnly();

private:
    std::unique_ptr<ProgramFolderFixture> folder_;
};

// "sheet" lists player numbers for slots 1 to 13. "left" is the expected PhysioLeft after the
// orders.
void TestAutoTurnOrders::physio_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("squad");
    QTest::addColumn<QList<int>>("sheet");  // slots 1 to 13
    QTest::addColumn<QString>("orders");
    QTest::addColumn<int>("left");

    const QList<int> keeperAndSub = {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4};
    // Level 10: the keeper uses 4 points and the substitute in slot 13 takes the remaining 6 of
    // his 9. The reserve, who is not on the sheet, gets nothing.
    QTest::newRow("keeper, then the substitute, nothing for the reserve")
        << 10 << "Keeper:4 Two:0 Three:0 Sub:9 Reserve:2" << keeperAndSub << "Keeper=4 Sub=6" << 0;
    // Only Fit is on the sheet. R1 to R3 take 3 points each, which uses 9 and leaves 1, and R4
    // gets none.
    QTest::newRow("reserves in squad order, three at most")
        << 10 << "Fit:0 R1:3 R2:3 R3:3 R4:3" << QList<int>{1} << "R1=3 R2=3 R3=3" << 1;
    // Level 2 is spread one point each, so the reserve gets 1 of his 5.
    QTest::newRow("one point each")
        << 2 << "Sheet:1 Reserve:5" << QList<int>{1} << "Sheet=1 Reserve=1" << 0;
    QTest::newRow("a treated sheet player gets no second order")
        << 10 << "Sheet:2 Fit:0" << QList<int>{1, 2} << "Sheet=2" << 8;
    // Three orders on the sheet use 3 points, leaving 17. D and the reserve get none.
    QTest::newRow("three team-sheet players use up the orders")
        << 20 << "A:1 B:1 C:1 D:1 Reserve:5" << QList<int>{1, 2, 3, 4} << "A=1 B=1 C=1" << 17;
    QTest::newRow("no team sheet: all from the squad")
        << 5 << "Fit:0 Hurt:4" << QList<int>{} << "Hurt=4" << 1;
    // At level 0 the old orders are cleared and nothing is given.
    QTest::newRow("level 0 only clears") << 0 << "Hurt:4" << QList<int>{1} << "" << 0;
}

void TestAutoTurnOrders::physio() {
    QFETCH(int, level);
    QFETCH(QString, squad);
    QFETCH(QList<int>, sheet);
    ClubRec club = injuredSquad(squad);
    club.PhysioLevel = static_cast<Integer>(level);
    // Old orders and PhysioLeft 1 are set first, so each row shows they are replaced or cleared.
    club.PhysioLeft = 1;
    club.PhysioPlayer = {"Old One", "Old Two", "Old Three"};
    club.PhysioPoints = {1, 1, 1};

    AutoPhysio(club, slotTable(sheet));
    QTEST(physioOrders(club), "orders");
    QTEST(static_cast<int>(club.PhysioLeft), "left");
}

void TestAutoTurnOrders::warnings_data() {
    QTest::addColumn<QString>("clubName");
    QTest::addColumn<int>("balance");
    QTest::addColumn<QString>("squad");
    QTest::addColumn<QString>("answers");    // Y or N per question
    QTest::addColumn<QString>("questions");  // R renewal, U unhappy, with the player
    QTest::addColumn<QString>("offers");     // "kept" when the old moves stay
    QTest::addColumn<QString>("oneToOne");

    // The club name "Ash vale" lacks a capital after its first letter, so the whole step leaves
    // the existing moves and the one-to-one alone.
    QTest::newRow("no capital after the first letter: nothing asked, moves kept")
        << "Ash vale" << 1000000 << "A:2:0:5"
        << ""
        << ""
        << "kept"
        << "Old Talk";
    // A balance of 300000 clears the moves but asks nothing. The next rows show that 300001
    // already leads to questions.
    QTest::newRow("balance exactly at the bound: moves cleared, nothing asked")
        << "Ash Vale" << 300000 << "A:2:0:5"
        << ""
        << ""
        << ""
        << "Old Talk";
    QTest::newRow("short contract and unhappy: renewal first") << "Ash Vale" << 300001 << "A:5:0:4"
                                                               << "YY"
                                                               << "R:A U:A"
                                                               << "A"
                                                               << "A";
    QTest::newRow("answered No: nothing changes but the cleared moves")
        << "Ash Vale" << 300001 << "A:5:0:4"
        << "NN"
        << "R:A U:A"
        << ""
        << "Old Talk";
    // Six months left, or a transfer-list figure of 1, means no renewal question. Signing figure 3
    // raises no unhappy question here. Figures 4, 5 and 9 raise one in the other rows.
    QTest::newRow("six months left, or on the transfer list: no renewal")
        << "Ash Vale" << 500000 << "Six:6:0:3 Listed:2:1:3"
        << ""
        << ""
        << ""
        << "Old Talk";
    // Six renewals fill the six action slots. P7 and P8 are not asked about, but P6 still gets his
    // unhappy question.
    QTest::newRow("six renewals: later players passed over, unhappy or not")
        << "Ash Vale" << 500000
        << "P1:1:0:0 P2:1:0:0 P3:1:0:0 P4:1:0:0 P5:1:0:0 P6:1:0:5 P7:1:0:5 P8:1:0:0"
        << "YYYYYYN"
        << "R:P1 R:P2 R:P3 R:P4 R:P5 R:P6 U:P6"
        << "P1 P2 P3 P4 P5 P6"
        << "Old Talk";
    QTest::newRow("two unhappy players: the later one keeps the talk")
        << "Ash Vale" << 500000 << "U1:12:0:4 Fine:12:0:3 U2:12:0:9"
        << "YY"
        << "U:U1 U:U2"
        << ""
        << "U2";
    // A is refused, so B's renewal takes slot 0.
    QTest::newRow("a refused renewal takes no move") << "Ash Vale" << 500000 << "A:1:0:0 B:2:0:0"
                                                     << "NY"
                                                     << "R:A R:B"
                                                     << "B"
                                                     << "Old Talk";
}

void TestAutoTurnOrders::warnings() {
    QFETCH(QString, clubName);
    QFETCH(int, balance);
    QFETCH(QString, squad);
    QFETCH(QString, answers);
    QFETCH(QString, offers);
    ClubRec club = contractSquad(squad);
    club.Name = clubName;
    club.Balance = balance;
    club.OneToOnePlayer = QStringLiteral("Old Talk");
    club.OneToOneOrder = 4;
    // A bid in slot 0 and a transfer listing in slot 5 show whether the step keeps or clears
    // earlier moves.
    club.Actions[0] = {ActionBid, "Striker", "Harbour Town", 50000, 24, 1000};
    club.Actions[5] = {ActionTransferList, "Spare", {}, 10000, 0, 0};
    const auto before = club.Actions;

    // Answers are queued before the call, and each question takes the next one in order.
    for (const QChar a : answers) {
        platform::MessageBoxHook().setNextAnswer(a == u'Y' ? platform::Answer::Yes
                                                           : platform::Answer::No);
    }
    platform::HeadlessPrompter questions;
    AutoWarnings(club, questions);

    QStringList asked;
    for (const platform::ShownMessage& m : shown()) {
        QCOMPARE(m.title, kWarningTitle);
        // A question counts as a renewal when its text contains "months left". The player is the
        // first word of the text.
        const bool renewal = m.text.contains(QStringLiteral("months left"));
        asked << (renewal ? QStringLiteral("R:") : QStringLiteral("U:")) +
                     m.text.section(u' ', 0, 0);
    }
    QTEST(asked.join(u' '), "questions");

    if (offers == u"kept") {
        for (size_t i = 0; i < 6; ++i) {
            QCOMPARE(club.Actions[i].Player, before[i].Player);
            QCOMPARE(club.Actions[i].Kind, before[i].Kind);
        }
    } else {
        // Offered players fill the slots in order, with a 12-month contract and a 300000
        // incentive. The other slots are set free. Club and fee end up empty in all six.
        const QStringList offered = offers.split(u' ', Qt::SkipEmptyParts);
        for (int i = 0; i < 6; ++i) {
            const ActionRec& a = club.Actions[static_cast<size_t>(i)];
            if (i < offered.size()) {
                QCOMPARE(a.Kind, static_cast<Integer>(ActionOfferContract));
                QCOMPARE(a.Player, offered[i]);
                QCOMPARE(a.Contract, 12);
                QCOMPARE(a.Incentive, 300000);
            } else {
                QCOMPARE(a.Kind, static_cast<Integer>(ActionFree));
                QCOMPARE(a.Player, QString());
                QCOMPARE(a.Contract, 0);
                QCOMPARE(a.Incentive, 0);
            }
            QCOMPARE(a.Club, QString());
            QCOMPARE(a.Fee, 0);
        }
    }
    QTEST(club.OneToOnePlayer, "oneToOne");
    // Taking a one-to-one sets its order to 1. Otherwise the old order 4 stays.
    QCOMPARE(club.OneToOneOrder, static_cast<Integer>(club.OneToOnePlayer == u"Old Talk" ? 4 : 1));
}

void TestAutoTurnOrders::warningTexts() {
    ClubRec club = contractSquad(QStringLiteral("Lee_Park:3:0:4"));
    // The name is set directly, because contractSquad keeps underscores.
    club.player(1).Name = QStringLiteral("Lee Park");
    // The trailing blank in the club name shows in both texts as two spaces before "has" and "is".
    club.Name = QStringLiteral("Ash Vale ");
    club.Balance = 1234567;
    platform::HeadlessPrompter questions;
    AutoWarnings(club, questions);

    const QList<platform::ShownMessage> messages = shown();
    QCOMPARE(messages.size(), 2);
    for (const platform::ShownMessage& m : messages) {
        QCOMPARE(m.title, kWarningTitle);
        QCOMPARE(m.buttons, platform::Buttons::YesNo);
        QCOMPARE(m.icon, platform::Icon::Question);
    }
    QCOMPARE(messages[0].text,
             QStringLiteral("Lee Park for Ash Vale  has 3 months left on his contract.\r\n\r\n"
                            "Do you want to renew his contract ?"));
    // The money-talks text mixes "\n\r" and "\r\n" line ends, and the comparison is exact.
    QCOMPARE(messages[1].text,
             QStringLiteral("Lee Park for Ash Vale  is unhappy, and other managers may be able "
                            "to sign him.\r\n\r\nDo you want to try a money talks action for "
                            "this player ?\n\r\n\rMoney talks gives a player money to try and "
                            "bring his signing figure down\r\nIt can only be used for one "
                            "player per week"));
}

void TestAutoTurnOrders::scouting_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("exports");
    QTest::addColumn<int>("orders");
    QTest::addColumn<QStringList>("allowed");  // "club/player" that may be taken

    // In mixed, Good, Star, Just and Fraction may be taken. Managed (marked Y), Even (equal
    // figures) and Weak are never taken.
    const QString mixed = QStringLiteral(
        "Harbour Town:Good 70 60 N,Managed 90 90 Y,Even 60 60 N,Weak 10 20 N|"
        "Eastbrook:Star 80.5 45 N,Just 61 60 N,Fraction 60.5 60 N");
    const QStringList mixedAllowed = {"Harbour Town/Good", "Eastbrook/Star", "Eastbrook/Just",
                                      "Eastbrook/Fraction"};
    // In these rows, level 2 gives no order, 6 gives two, 11 three, and 12 or more four.
    QTest::newRow("level 11: three orders") << 11 << mixed << 3 << mixedAllowed;
    QTest::newRow("level 12: four orders") << 12 << mixed << 4 << mixedAllowed;
    QTest::newRow("level 15 and over: four at most") << 30 << mixed << 4 << mixedAllowed;
    QTest::newRow("level 2: none") << 2 << mixed << 0 << QStringList{};
    // Odd is the only one who qualifies, so every one of the four orders names him.
    QTest::newRow("the managed and the bound: only 61 and 60 is taken, repeatedly")
        << 12 << "Rich:Managed 90 90 Y,Even 60 60 N,Odd 61 60 N" << 4 << QStringList{"Rich/Odd"};
    QTest::newRow("texts that are no numbers read as 0")
        << 6 << "Odd:Blank x 121 N,Sign - 120 N,Tail 60abc 60 N" << 2 << QStringList{"Odd/Blank"};
    QTest::newRow("a section without players beside a full one")
        << 12 << "Empty:|Full:Odd 61 60 N" << 4 << QStringList{"Full/Odd"};
    QTest::newRow("an export without sections") << 12 << "" << 0 << QStringList{};
    QTest::newRow("sections without players") << 12 << "A:|B:" << 0 << QStringList{};
    QTest::newRow("nobody qualifies")
        << 12 << "A:Even 60 60 N,Managed 99 99 Y" << 0 << QStringList{};
}

void TestAutoTurnOrders::scouting() {
    QFETCH(int, level);
    QFETCH(QString, exports);
    QFETCH(int, orders);
    QFETCH(QStringList, allowed);
    ClubRec club;
    club.ScoutLevel = static_cast<Integer>(level);
    club.ScoutPlayer = {"Old", "Old", "Old", "Old"};
    club.ScoutClub = {"Club", "Club", "Club", "Club"};
    club.ScoutAggressive = {1, 1, 1, 1};
    // The draws are random, so each pick is only checked against the allowed list. The fixed seed
    // keeps runs alike.
    platform::RandomSource random;
    random.seed(34);
    int yields = 0;

    // The callback counts yields, one before each draw.
    AutoScouting(club, exportSections(exports), random, [&yields] { ++yields; });
    QStringList taken;
    for (size_t i = 0; i < 4; ++i) {
        // Every aggressive flag is cleared, even in slots that get a new order.
        QCOMPARE(club.ScoutAggressive[i], Integer{0});
        if (static_cast<int>(i) < orders) {
            const QString pick = club.ScoutClub[i] + u'/' + club.ScoutPlayer[i];
            QVERIFY2(allowed.contains(pick), qPrintable(pick));
            taken << pick;
        } else {
            QCOMPARE(club.ScoutPlayer[i], QString());
            QCOMPARE(club.ScoutClub[i], QString());
        }
    }
    // One yield before every draw, redraws included.
    QVERIFY(yields >= orders);
    if (orders == 0) {
        QCOMPARE(yields, 0);
    }
}

// The skill number in an order follows kSkillCodes: TA is 3, SH 5, DF 7 and OF 8. Every coach
// stands at level 4.
void TestAutoTurnOrders::coaching_data() {
    QTest::addColumn<QString>("squad");
    QTest::addColumn<QList<int>>("sheet");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("history");  // the file copied in as <code>HST.TXT
    QTest::addColumn<QString>("orders");

    const QString none;
    QTest::newRow("need 1 defender: tackling") << "Vic_Stone/DEFC/24/5/65/TA3" << QList<int>{1}
                                               << "COCH" << none << "DefSenior=Vic Stone/3";
    // TA 4 equals the coach's level of 4, so the next skill below it, DF, is coached instead.
    QTest::newRow("tackling at the coach's level: defensive heading")
        << "Vic_Stone/DEFC/24/5/65/TA4,DF2" << QList<int>{1} << "COCH" << none
        << "DefSenior=Vic Stone/7";
    QTest::newRow("tackling's potential reached, by a name stored with a blank")
        << "Vic_Stone/DEFC/24/5/65/TA3,DF2" << QList<int>{1} << "COCH"
        << "COCHHST.TXT"
        << "DefSenior=Vic Stone/7";
    // The cut file leaves TA unmarked, so TA 3 is still coached.
    QTest::newRow("a cut last record is not read")
        << "Vic_Stone/DEFC/24/5/65/TA3,DF2" << QList<int>{1} << "COCH"
        << "COCHHST_partial.TXT"
        << "DefSenior=Vic Stone/3";
    // A code with a folder in it is still used for the file name, but no history is read.
    QTest::newRow("a code naming a folder reads no file")
        << "Vic_Stone/DEFC/24/5/65/TA3,DF2" << QList<int>{1} << "sub/COCH"
        << "COCHHST.TXT"
        << "DefSenior=Vic Stone/3";
    QTest::newRow("records of an unknown skill or a departed player mark nothing")
        << "Other/DEFC/17/5/65/DF1 Vic_Stone/DEFC/24/5/65/TA3,DF2" << QList<int>{1, 2} << "COCH"
        << "COCHHST.TXT"
        << "DefSenior=Vic Stone/7 DefYouth=Other/7";
    QTest::newRow("any skill on the sheet before preferred skills off it")
        << "Onsheet/MIDC/25/5/63/TA1 Offsheet/MIDC/25/5/65/PA1" << QList<int>{1} << "COCH" << none
        << "MidSenior=Onsheet/3";
    QTest::newRow("off the sheet, the smaller need first")
        << "Far/AGKP/16/5/64/SH1 Near/AGKP/17/5/65/SH1" << QList<int>{} << "COCH" << none
        << "GkYouth=Near/5";
    // A 17-year-old takes the youth slot and an 18-year-old the senior slot of the same
    // department.
    QTest::newRow("17 and 18: youth and senior")
        << "Young/STRC/17/5/65/OF1 Grown/STRC/18/5/65/OF1" << QList<int>{1, 2} << "COCH" << none
        << "AttSenior=Grown/8 AttYouth=Young/8";
    // By the row name, the 33-year-old is never picked, and the players at TS 66 and 54 are not
    // either. So no slot is filled.
    QTest::newRow("33 is never coached; need 0 or 12 neither")
        << "Old/DEFC/33/5/65/TA1 Level/DEFC/24/5/66/TA1 Far/DEFC/24/5/54/TA1" << QList<int>{1, 2, 3}
        << "COCH" << none << "";
    QTest::newRow("no skill below the coach: nobody")
        << "Strong/MIDC/24/5/65/" << QList<int>{1} << "COCH" << none << "";
}

void TestAutoTurnOrders::coaching() {
    QFETCH(QString, squad);
    QFETCH(QList<int>, sheet);
    QFETCH(QString, code);
    QFETCH(QString, history);
    ClubRec club = coachingSquad(squad);
    club.Code = code;
    club.GkCoachLevel = club.DefCoachLevel = club.MidCoachLevel = club.AttCoachLevel = 4;
    // Every slot starts as "Old Order"/9, so an empty result proves the slots were cleared.
    for (CoachingOrder& order : club.Coaching) {
        order = {QStringLiteral("Old Order"), 9};
    }
    if (!history.isEmpty()) {
        // The history file is written into the program folder as <code>HST.TXT. It must be there
        // before ReadPotentialReached reads it for AutoCoaching.
        QVERIFY(writeTestFile(folder_->file(code + "HST.TXT"), readTestFile(kData + history)));
    }

    AutoCoaching(club, slotTable(sheet), ReadPotentialReached(club));
    QTEST(coachingOrders(club), "orders");
}

void TestAutoTurnOrders::coachingSlotsByDepartmentAndAge() {
    QCOMPARE(CoachingSlotOf(GkCoach, false), CoachGkSenior);
    QCOMPARE(CoachingSlotOf(AttCoach, false), CoachAttSenior);
    QCOMPARE(CoachingSlotOf(GkCoach, true), CoachGkYouth);
    QCOMPARE(CoachingSlotOf(MidCoach, true), CoachMidYouth);
}

void TestAutoTurnOrders::runGivesOrdersToHandledClubsOnly() {
    // A best-blend club without past matches, and a club without fixtures.
    ClubRec abandoned = injuredSquad(QStringLiteral("Hurt:4"));
    abandoned.Name = QStringLiteral("Ash Vale");
    abandoned.PhysioLevel = 5;
    abandoned.PhysioPlayer[0] = QStringLiteral("Old");
    abandoned.PhysioPoints[0] = 1;
    abandoned.ScoutPlayer[0] = QStringLiteral("Old");
    abandoned.Actions[0] = {ActionBid, "Striker", "Harbour Town", 50000, 24, 1000};
    abandoned.Fixtures.resize(1);
    abandoned.FixtureCount = 1;
    ClubRec idle = injuredSquad(QStringLiteral("Fit:0 Hurt:4"));
    idle.Name = QStringLiteral("Kingsmoor Rovers");
    idle.PhysioLevel = 5;
    idle.ScoutLevel = 12;
    idle.ScoutPlayer[0] = QStringLiteral("Old");
    idle.Actions[0] = abandoned.Actions[0];
    state().ManagedClubs = {abandoned, idle};
    autoTurnSettings().reset(2);
    // The first club is abandoned because NoPastMatches has no past match for it. Its physio,
    // scouting and action orders must stay as they were.
    autoTurnSettings().AutoPickMethod = {0, 3, 0};

    NoPastMatches stats;
    platform::HeadlessPrompter prompter;
    platform::RandomSource random;
    QCOMPARE(RunAutoTurn({}, {stats, prompter, random}).kind, AutoTurnOutcome::Completed);
    const ClubRec& first = state().ManagedClubs[0];
    QCOMPARE(physioOrders(first), QStringLiteral("Old=1"));
    QCOMPARE(first.ScoutPlayer[0], QStringLiteral("Old"));
    QCOMPARE(first.Actions[0].Player, QStringLiteral("Striker"));
    const ClubRec& second = state().ManagedClubs[1];
    // Level 5 gives Hurt 4 points and leaves 1. Fit is not treated.
    QCOMPARE(physioOrders(second), QStringLiteral("Hurt=4"));
    QCOMPARE(second.PhysioLeft, Integer{1});
    QCOMPARE(second.ScoutPlayer[0], QString());  // no export: no order, and no endless draw
    // The idle club's bid is cleared, and no renewal or unhappy question is asked.
    QCOMPARE(second.Actions[0].Kind, Integer{ActionFree});
    // The abandoned club's box only: nothing to ask below the balance bound.
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().first().title, QStringLiteral("No Stats DB data for this team"));

    // With every option "No" the run leaves the club-level orders alone.
    state().ManagedClubs[1] = idle;
    AutoTurnOptions none;
    none.Physio = none.Warn = none.Scout = none.Coach = false;
    none.PickTeam = false;
    QCOMPARE(RunAutoTurn(none, {stats, prompter, random}).kind, AutoTurnOutcome::Completed);
    QCOMPARE(physioOrders(state().ManagedClubs[1]), QString());
    QCOMPARE(state().ManagedClubs[1].ScoutPlayer[0], QStringLiteral("Old"));
    QCOMPARE(state().ManagedClubs[1].Actions[0].Player, QStringLiteral("Striker"));
}

QTEST_MAIN(TestAutoTurnOrders)
#include "tst_auto_turn_orders.moc"
