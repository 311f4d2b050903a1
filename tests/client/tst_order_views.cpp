/*
 * Tests how RefreshOrderViews turns the current club's orders into rows on three screens. Each
 * case builds a club record with chosen orders and makes it the only managed club. It then
 * refreshes and reads back every list's item texts and Qt::UserRole values. The squad screen's
 * lstActions gets coaching, physio, player-move and one-to-one rows, while bids go to
 * lstBidPlayers and scouting to lstScoutedPlayers on both the Scout and SearchResults screens.
 * Cases check exact texts, the per-row kind value, slot order, the absence of gaps and that a
 * second refresh replaces rather than appends.
 */
#include <QtTest>

#include <QListWidget>

#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/orders/OrderViews.h"
#include "client/orders/SkillNames.h"
#include "client/squad/forms/Scout.h"
#include "client/squad/forms/SearchResults.h"
#include "client/squad/forms/SquadScr.h"
#include "orderform_fixture.h"
#include "support/TestSupport.h"

namespace {

// One list row as the tests compare it: the item text plus its Qt::UserRole value, which stays an
// invalid QVariant when the row carries no kind. The defaulted == lets QCOMPARE compare whole
// lists of rows.
struct ShownLine {
    QString text;
    QVariant kind;
    bool operator==(const ShownLine&) const = default;
};

// Reads every row of one named QListWidget on one of the three singleton screens; any form name
// other than SquadScr or Scout falls through to SearchResults. A list that findChild cannot find
// ends the run with qFatal, so a renamed widget fails loudly instead of reading as an empty list
// that would pass the 'none' checks.
QList<ShownLine> shown(const char* form, const char* list) {
    QWidget* screen = nullptr;
    if (qstrcmp(form, "SquadScr") == 0) {
        screen = &SquadScr::instance();
    } else if (qstrcmp(form, "Scout") == 0) {
        screen = &Scout::instance();
    } else {
        screen = &SearchResults::instance();
    }
    auto* box = screen->findChild<QListWidget*>(QString::fromLatin1(list));
    if (!box) {
        qFatal("no list %s.%s", form, list);
    }
    QList<ShownLine> lines;
    for (int r = 0; r < box->count(); ++r) {
        lines.append({box->item(r)->text(), box->item(r)->data(Qt::UserRole)});
    }
    return lines;
}

// Copies the demo club and clears every order container the tests look at. A case then sets only
// the orders it wants, and any extra row in a list comes from the view code, not from demo data
// left over.
ClubRec clubWithoutOrders() {
    ClubRec club = demoAshVale();
    club.Coaching = {};
    club.PhysioPlayer = {};
    club.PhysioPoints = {};
    club.Actions = {};
    club.OneToOneOrder = 0;
    club.OneToOnePlayer.clear();
    club.ScoutPlayer = {};
    club.ScoutClub = {};
    club.ScoutAggressive = {};
    return club;
}

// Resets the model before writing state, then installs the club as the sole managed club at index
// 0 with SameClub set; RefreshOrderViews reads the club from this state.
void makeCurrent(const ClubRec& club) {
    ClientModel::instance().reset();
    state().ManagedClubs = {club};
    state().CurClub = 0;
    state().SameClub = true;
}

// Builds one ActionRec from its parts; the same record type carries the squad-screen moves and the
// bids and loan approaches of the bid lists, told apart only by Kind.
ActionRec move(Integer kind, const QString& player, const QString& club, Long fee, Long contract,
               Long incentive) {
    ActionRec a;
    a.Kind = kind;
    a.Player = player;
    a.Club = club;
    a.Fee = fee;
    a.Contract = contract;
    a.Incentive = incentive;
    return a;
}

}  // namespace

class TestOrderViews : public QObject {
    Q_OBJECT

private slots:
    // Filling is set false before every case so no case runs with a value left by the one before.
    void init() { state().Filling = false; }

    // Every kind of line, with and without its optional parts: the remove buttons read these
    // texts back, so they are compared to the character.
    void lineTexts_data();
    void lineTexts();

    void noOrdersLeavesEveryListEmpty();
    void linesFollowTheirOrderAndLeaveNoGaps();
    void skillNamesAndCodes();
};

// Column a holds whichever number the order uses: coaching skill, physio points, action kind,
// one-to-one instruction or the scout's aggressive mark. A kindCode of 0 means the row has no
// UserRole value. Coach rows use Coaching indices 0..3 for senior and 4..7 for youth, and the
// expected texts show the area tag each index gets.
void TestOrderViews::lineTexts_data() {
    QTest::addColumn<QString>("order");  // coach0..7, physio, move, one, scout
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("club");
    QTest::addColumn<int>("a");  // skill, points, kind, instruction or aggressive
    QTest::addColumn<int>("fee");
    QTest::addColumn<int>("contract");
    QTest::addColumn<int>("incentive");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("kindCode");

    const QString p = QStringLiteral("Tom Harker");
    QTest::newRow("senior goalkeeping coach") << "coach0" << p << "" << 1 << 0 << 0 << 0
                                              << "Tom Harker (AGK) - Senior Coaching Pass" << 11;
    QTest::newRow("senior defence coach") << "coach1" << p << "" << 3 << 0 << 0 << 0
                                          << "Tom Harker (DEF) - Senior Coaching Tackle" << 11;
    QTest::newRow("senior midfield coach") << "coach2" << p << "" << 6 << 0 << 0 << 0
                                           << "Tom Harker (MID) - Senior Coaching Dribble" << 11;
    QTest::newRow("senior attack coach") << "coach3" << p << "" << 9 << 0 << 0 << 0
                                         << "Tom Harker (ATT) - Senior Coaching Strength" << 11;
    QTest::newRow("youth goalkeeping coach") << "coach4" << p << "" << 2 << 0 << 0 << 0
                                             << "Tom Harker (AGK) - Youth Coaching Control" << 11;
    QTest::newRow("youth defence coach") << "coach5" << p << "" << 7 << 0 << 0 << 0
                                         << "Tom Harker (DEF) - Youth Coaching DefHd" << 11;
    QTest::newRow("youth midfield coach") << "coach6" << p << "" << 8 << 0 << 0 << 0
                                          << "Tom Harker (MID) - Youth Coaching OffHd" << 11;
    QTest::newRow("youth attack coach") << "coach7" << p << "" << 5 << 0 << 0 << 0
                                        << "Tom Harker (ATT) - Youth Coaching Shoot" << 11;
    // Skill 0 and skill 10 give no skill name, so the text still ends in 'Coaching ' with its
    // blank, which the remove buttons must match exactly.
    QTest::newRow("senior coaching, skill 0 keeps the trailing blank")
        << "coach1" << p << "" << 0 << 0 << 0 << 0 << "Tom Harker (DEF) - Senior Coaching " << 11;
    QTest::newRow("youth coaching, unknown skill 10")
        << "coach6" << p << "" << 10 << 0 << 0 << 0 << "Tom Harker (MID) - Youth Coaching " << 11;
    QTest::newRow("physio") << "physio" << p << "" << 3 << 0 << 0 << 0
                            << "Tom Harker - Physio to treat with 3 points" << 10;
    QTest::newRow("physio, no points") << "physio" << p << "" << 0 << 0 << 0 << 0
                                       << "Tom Harker - Physio to treat with 0 points" << 10;
    // Kind 2 shows the fee after 'for'. Kind 3 shows contract and incentive with two blanks before
    // the dash, and prints an incentive of 0 rather than leaving it out.
    QTest::newRow("sell to CRAP") << "move" << p << "" << 2 << 1500000 << 0 << 0
                                  << "Tom Harker - Sell To CRAP for 1500000" << 2;
    QTest::newRow("contract offer without incentive")
        << "move" << p << "" << 3 << 0 << 12 << 0
        << "Tom Harker - Contract 12 Months  - Incentive 0" << 3;
    QTest::newRow("contract offer with incentive")
        << "move" << p << "" << 3 << 0 << 24 << 5000
        << "Tom Harker - Contract 24 Months  - Incentive 5000" << 3;
    // A transfer listing shows only the player; fee 99, contract 9 and incentive 9 are set here to
    // prove those fields are ignored for this kind.
    QTest::newRow("transfer list")
        << "move" << p << "" << 4 << 99 << 9 << 9 << "Tom Harker - Transfer List" << 4;
    QTest::newRow("secret listing") << "move" << p << "" << 5 << 750000 << 0 << 0
                                    << "Tom Harker - Secretly List For 750000" << 5;
    QTest::newRow("sell to another club")
        << "move" << p << "Kingsmoor Rovers" << 6 << 250000 << 0 << 0
        << "Tom Harker - Sell Player To Kingsmoor Rovers  - For 250000" << 6;
    QTest::newRow("negative fee keeps its sign")
        << "move" << p << "" << 2 << -40 << 0 << 0 << "Tom Harker - Sell To CRAP for -40" << 2;
    // Kinds 1 and 7 appear only in the bid lists, with the club before the player. Kind 7 shows
    // the contract field as the loan length in weeks and leaves out the incentive.
    QTest::newRow("bid") << "bid"
                         << "G Lindqvist"
                         << "Harbour City" << 1 << 1200000 << 36 << 20000
                         << "Harbour City - G Lindqvist Fee 1200000, Contract 36, Incentive 20000"
                         << 1;
    QTest::newRow("loan approach of 8 weeks, no fee")
        << "bid"
        << "G Lindqvist"
        << "Harbour City" << 7 << 0 << 8 << 0 << "Harbour City - G Lindqvist Fee 0, 8 week loan"
        << 7;
    // Instruction 11 is shown with no player. With a player, the name follows the instruction text
    // after ' - '.
    QTest::newRow("one to one 11 without a player")
        << "one"
        << ""
        << "" << 11 << 0 << 0 << 0 << "1 To 1 - Rousing Team Talk!" << 12;
    QTest::newRow("one to one 1 with a player")
        << "one" << p << "" << 1 << 0 << 0 << 0 << "1 To 1 - Money talks - Tom Harker" << 12;
    QTest::newRow("one to one 7") << "one" << p << "" << 7 << 0 << 0 << 0
                                  << "1 To 1 - Why Unhappy? - Tom Harker" << 12;
    // Scout rows carry no UserRole value. Only mark 1 reads as Aggressive; 2 reads as Non
    // Aggressive, and the club's leading blank is kept in the text.
    QTest::newRow("aggressive scout") << "scout"
                                      << "C Rivers"
                                      << "Northbridge United" << 1 << 0 << 0 << 0
                                      << "Northbridge United - C Rivers (Aggressive)" << 0;
    QTest::newRow("non aggressive scout") << "scout"
                                          << "C Rivers"
                                          << "Northbridge United" << 0 << 0 << 0 << 0
                                          << "Northbridge United - C Rivers (Non Aggressive)" << 0;
    QTest::newRow("scout with any other mark is not aggressive")
        << "scout"
        << "C Rivers"
        << " Harbour City" << 2 << 0 << 0 << 0 << " Harbour City - C Rivers (Non Aggressive)" << 0;
}

// Physio, moves and scouts are put in a slot other than the first (physio 1, action 3, scout 2),
// so a view that read only slot 0 would show nothing. The single order must then appear in exactly
// the lists it belongs to, with every other list empty.
void TestOrderViews::lineTexts() {
    QFETCH(QString, order);
    QFETCH(QString, player);
    QFETCH(QString, club);
    QFETCH(int, a);
    QFETCH(int, fee);
    QFETCH(int, contract);
    QFETCH(int, incentive);
    QFETCH(QString, expected);
    QFETCH(int, kindCode);

    ProgramFolderFixture folder;
    ClubRec rec = clubWithoutOrders();
    if (order.startsWith(u"coach")) {
        // 'coachN' picks Coaching[N] from the text after the five-letter prefix: 'coach6' gives
        // index 6.
        rec.Coaching[order.mid(5).toInt()] = {player, static_cast<Integer>(a)};
    } else if (order == u"physio") {
        rec.PhysioPlayer[1] = player;
        rec.PhysioPoints[1] = static_cast<Integer>(a);
    } else if (order == u"move" || order == u"bid") {
        rec.Actions[3] = move(static_cast<Integer>(a), player, club, fee, contract, incentive);
    } else if (order == u"one") {
        rec.OneToOneOrder = static_cast<Integer>(a);
        rec.OneToOnePlayer = player;
    } else {
        rec.ScoutPlayer[2] = player;
        rec.ScoutClub[2] = club;
        rec.ScoutAggressive[2] = static_cast<Integer>(a);
    }
    makeCurrent(rec);
    RefreshOrderViews();

    // A kindCode of 0 leaves the expected QVariant invalid rather than holding 0, matching a row
    // that was never given a UserRole value.
    const QList<ShownLine> one = {{expected, kindCode == 0 ? QVariant() : QVariant(kindCode)}};
    const QList<ShownLine> none;
    // Every order except bids and scouting belongs on the squad screen's action list.
    const bool onSquad = order != u"bid" && order != u"scout";
    QCOMPARE(shown("SquadScr", "lstActions"), onSquad ? one : none);
    QCOMPARE(shown("Scout", "lstBidPlayers"), order == u"bid" ? one : none);
    QCOMPARE(shown("SearchResults", "lstBidPlayers"), order == u"bid" ? one : none);
    QCOMPARE(shown("Scout", "lstScoutedPlayers"), order == u"scout" ? one : none);
    QCOMPARE(shown("SearchResults", "lstScoutedPlayers"), order == u"scout" ? one : none);
}

// The lists are filled first from a club holding every order, then refreshed from an empty club.
// This checks that each refresh clears the lists instead of leaving the previous club's rows.
void TestOrderViews::noOrdersLeavesEveryListEmpty() {
    ProgramFolderFixture folder;
    // A club with orders first, so that a list not emptied would show.
    ClubRec busy = demoAshVale();
    giveEveryOrder(busy);
    makeCurrent(busy);
    RefreshOrderViews();
    QVERIFY(!shown("SquadScr", "lstActions").isEmpty());
    QVERIFY(!shown("Scout", "lstScoutedPlayers").isEmpty());

    makeCurrent(clubWithoutOrders());
    RefreshOrderViews();
    QVERIFY(shown("SquadScr", "lstActions").isEmpty());
    QVERIFY(shown("Scout", "lstBidPlayers").isEmpty());
    QVERIFY(shown("SearchResults", "lstBidPlayers").isEmpty());
    QVERIFY(shown("Scout", "lstScoutedPlayers").isEmpty());
    QVERIFY(shown("SearchResults", "lstScoutedPlayers").isEmpty());
}

// Slots are filled out of order and with gaps: youth attack is set before senior goalkeeping,
// physio only in slot 2, scouts in slots 3 and 0, and actions 0, 1, 4 and 5. The expected lists
// show rows in slot order with the empty slots skipped.
void TestOrderViews::linesFollowTheirOrderAndLeaveNoGaps() {
    ProgramFolderFixture folder;
    ClubRec rec = clubWithoutOrders();
    rec.Coaching[CoachAttYouth] = {QStringLiteral("Y"), 1};
    rec.Coaching[CoachGkSenior] = {QStringLiteral("G"), 2};
    rec.PhysioPlayer[2] = QStringLiteral("P3");
    rec.PhysioPoints[2] = 2;
    rec.Actions[0] = move(ActionTransferList, QStringLiteral("T"), {}, 0, 0, 0);
    // ActionBid and ActionLoanApproach rows land in the bid lists; the other kinds in Actions go
    // to lstActions, in slot order among themselves.
    rec.Actions[1] = move(ActionBid, QStringLiteral("B"), QStringLiteral("C1"), 10, 1, 0);
    rec.Actions[4] = move(ActionLoanApproach, QStringLiteral("L"), QStringLiteral("C2"), 0, 4, 0);
    rec.Actions[5] = move(ActionSellToCrap, QStringLiteral("S"), {}, 5, 0, 0);
    // One-to-one order 2 with no player shows as the instruction text alone.
    rec.OneToOneOrder = 2;
    rec.ScoutPlayer[3] = QStringLiteral("R4");
    rec.ScoutClub[3] = QStringLiteral("X");
    rec.ScoutPlayer[0] = QStringLiteral("R1");
    rec.ScoutClub[0] = QStringLiteral("Z");
    makeCurrent(rec);
    RefreshOrderViews();

    // G comes before Y although Y was set first, so coaching rows follow the Coaching index, not
    // the order of assignment.
    const QList<ShownLine> actions = {
        {QStringLiteral("G (AGK) - Senior Coaching Control"), 11},
        {QStringLiteral("Y (ATT) - Youth Coaching Pass"), 11},
        {QStringLiteral("P3 - Physio to treat with 2 points"), 10},
        {QStringLiteral("T - Transfer List"), 4},
        {QStringLiteral("S - Sell To CRAP for 5"), 2},
        {QStringLiteral("1 To 1 - Learn to blend"), 12},
    };
    QCOMPARE(shown("SquadScr", "lstActions"), actions);
    const QList<ShownLine> bids = {
        {QStringLiteral("C1 - B Fee 10, Contract 1, Incentive 0"), 1},
        {QStringLiteral("C2 - L Fee 0, 4 week loan"), 7},
    };
    QCOMPARE(shown("Scout", "lstBidPlayers"), bids);
    QCOMPARE(shown("SearchResults", "lstBidPlayers"), bids);
    // Scout rows have no UserRole value, and ScoutAggressive was cleared, so both read Non
    // Aggressive.
    const QList<ShownLine> scouts = {{QStringLiteral("Z - R1 (Non Aggressive)"), {}},
                                     {QStringLiteral("X - R4 (Non Aggressive)"), {}}};
    QCOMPARE(shown("Scout", "lstScoutedPlayers"), scouts);
    QCOMPARE(shown("SearchResults", "lstScoutedPlayers"), scouts);

    // A second refresh rebuilds rather than appends.
    RefreshOrderViews();
    QCOMPARE(shown("SquadScr", "lstActions"), actions);
    QCOMPARE(shown("Scout", "lstBidPlayers"), bids);
}

void TestOrderViews::skillNamesAndCodes() {
    // A lower-case 'pass' still gives a code (0), so SkillCode does not need the name's exact
    // case. SkillName(10) is empty, the same gap that leaves a coaching text ending in a blank.
    QCOMPARE(SkillCode(QStringLiteral("pass")), Integer(0));
    QCOMPARE(SkillCode(QStringLiteral("Strength")), Integer(9));
    QCOMPARE(SkillName(10), QString());
}

QTEST_MAIN(TestOrderViews)
#include "tst_order_views.moc"
