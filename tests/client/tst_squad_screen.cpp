/*
 * Drives the client's squad screen through its widgets, as a manager would, and checks the orders,
 * texts, pictures and dialogs it produces; it also checks the lookup and text functions behind the
 * screen directly. For each case, init resets the model and places the demo game in a new folder.
 * openSquad starts the game, can seed the current club with orders through prepare, and opens the
 * screen from the main menu. Cases then click cells, headings, buttons and dialog controls, and
 * read results back from the widgets and from state(). Messages are captured through
 * MessageBoxHook rather than shown, so a case clears that hook before the step it judges. cleanup
 * unloads the forms, flushes deferred deletions and drops the folder.
 */
#include <QtTest>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "client/admin/forms/EmailPlayer.h"
#include "client/files/TextHelpers.h"
#include "client/files/WeeklyReports.h"
#include "client/loading/LoadAllTurnData.h"
#include "client/matchorders/KitColours.h"
#include "client/matchorders/PortraitIndex.h"
#include "client/matchorders/forms/PitchPictures.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/model/WeeklyRecords.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/OrderViews.h"
#include "client/orders/SquadReport.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "client/squad/PlayerDetails.h"
#include "client/squad/Portrait.h"
#include "client/squad/SquadOrders.h"
#include "client/squad/forms/OneToOne.h"
#include "client/squad/forms/PlayerAct.h"
#include "client/squad/forms/PortraitPictures.h"
#include "client/squad/forms/SquadScr.h"
#include "orderform_fixture.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

namespace {

// Looked up by object name on every call, so it always finds the table of the SquadScr instance
// current at that moment.
QTableWidget* grid() {
    return child<QTableWidget>(SquadScr::instance(), "grdSquad");
}

QStringList actionLines() {
    // Rows are read in display order, which is the order the screen lists the week's orders.
    auto* list = child<QListWidget>(SquadScr::instance(), "lstActions");
    QStringList lines;
    for (int r = 0; r < list->count(); ++r) {
        lines << list->item(r)->text();
    }
    return lines;
}

// A left click on the push button whose object name is `name` among the children of `window`.
void press(const QWidget& window, const QString& name) {
    QTest::mouseClick(child<QPushButton>(window, name), Qt::LeftButton);
}

// Matches the first-column text either exactly or as the name followed by two spaces and an
// opening bracket, the shirt-number suffix of the Name column; returns -1 when no row matches.
int rowOf(const QString& player) {
    for (int r = 0; r < grid()->rowCount(); ++r) {
        QString shown = grid()->item(r, 0)->text();
        if (shown == player || shown.startsWith(player + QStringLiteral("  ("))) {
            return r;
        }
    }
    return -1;
}

// Clicks a player's cell in a column named by its heading ("Name   (Last No)" by default), as
// the manager does.
void clickPlayer(const QString& player, const QString& heading = QString()) {
    QTableWidget* g = grid();
    const int column =
        heading.isEmpty() ? 0 : static_cast<int>(SquadTableTitles().indexOf(heading));
    QTableWidgetItem* cell = g->item(rowOf(player), column);
    QVERIFY2(cell, qPrintable(player + u' ' + heading));
    // Scrolled into view first, because visualItemRect gives viewport coordinates and a cell off
    // the viewport would not receive the click.
    g->scrollToItem(cell);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(cell).center());
}

void pressHeader(int column) {
    QHeaderView* header = grid()->horizontalHeader();
    // The point is the middle of the section horizontally and half the header's height vertically;
    // press and release are sent separately at that same point.
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

// Each row's text in `column`, top to bottom as displayed, so a sort shows up as a change in this
// list.
QStringList columnTexts(int column) {
    QStringList texts;
    for (int r = 0; r < grid()->rowCount(); ++r) {
        texts << grid()->item(r, column)->text();
    }
    return texts;
}

// Builds an order slot with only its kind and player set; every other field keeps ActionRec's
// defaults.
ActionRec slot(Integer kind, const QString& player) {
    ActionRec a;
    a.Kind = kind;
    a.Player = player;
    return a;
}

// Orders given before a case's order, as other screens or earlier clicks leave them.
void prepare(ClubRec& club, const QString& setup) {
    // Each setup string writes straight into the club record; an empty or unknown string leaves
    // the club as loaded.
    if (setup == u"listed") {
        club.action(1) = slot(ActionTransferList, QStringLiteral("Sam Pryor"));
    } else if (setup == u"soldToClub") {
        club.action(1) = slot(ActionSellToClub, QStringLiteral("Sam Pryor"));
    } else if (setup == u"fiveMoves" || setup == u"sixMoves") {
        // fiveMoves fills slots 1 to 5 and sixMoves slots 1 to 6, slots 1 and 2 as bids and the
        // rest as computer-buyer sales, each for "Player n"; six filled slots meet the limit of 6
        // actions per week that the refusal message names.
        const int count = setup == u"fiveMoves" ? 5 : 6;
        for (int n = 1; n <= count; ++n) {
            club.action(n) =
                slot(n <= 2 ? ActionBid : ActionSellToCrap, QStringLiteral("Player %1").arg(n));
        }
    } else if (setup == u"seniorDefenceCoached") {
        // Books the senior defensive coach for Marco Vitti, so a second senior defence coaching
        // order that week is refused.
        club.Coaching[CoachDefSenior] = {QStringLiteral("Marco Vitti"), 1};
    } else if (setup == u"threePhysio") {
        // Three physio entries of 2 points each, for Player 1 to Player 3, reach the limit of 3
        // different players a week.
        for (std::size_t i = 0; i < 3; ++i) {
            club.PhysioPlayer[i] = QStringLiteral("Player %1").arg(i + 1);
            club.PhysioPoints[i] = 2;
        }
    } else if (setup == u"oneToOneGiven") {
        // A one-to-one already given this week, which blocks any further one-to-one.
        club.OneToOneOrder = 2;
        club.OneToOnePlayer = QStringLiteral("Colm Deasy");
    }
}

// Clicks an option where its mark is, as the manager does.
void clickOption(const QWidget& dialog, int option) {
    auto* button = child<QRadioButton>(dialog, "OneToOneOption", option);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// The picture of a portrait layer as the squad screens keep it; nothing for 0.
QImage partPicture(int n) {
    // Converted to QImage so callers can compare it pixel by pixel with a label's pixmap.
    return PortraitPartPicture(n).toImage();
}

}  // namespace

// QtTest runs the private slots in declaration order, with init before and cleanup after each one;
// a slot ending in _data supplies the rows for the slot of the same name.
class TestSquadScreen : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void partCodesLookedUp_data();
    void partCodesLookedUp();
    void scoutedPortraitLayers();
    void computerBuyerFee_data();
    void computerBuyerFee();
    void detailsOfTheEmptyEntry();
    void potentialWords_data();
    void potentialWords();

    void controlsAndCaptions();
    void headerSorts();
    void headingPressSortsOnlyNearItsTop_data();
    void headingPressSortsOnlyNearItsTop();
    void detailsOfADemoPlayer();
    void portraitLayers_data();
    void portraitLayers();
    void ordersThroughTheButtons_data();
    void ordersThroughTheButtons();
    void everyLineRemoves();
    void savedOrdersComeBack();
    void dialogsKeepTheirPlayer();
    void actionCaptionsShowWhole_data();
    void actionCaptionsShowWhole();
    void playerDetailsByEmail();
    void returnToTheMenu();

private:
    SquadScr& openSquad(const QString& setup = QString());
    // Owns the temporary program folder holding the demo game; created in init and released in
    // cleanup.
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestSquadScreen::init() {
    // Each row and function without one is a unit of this program's parts.
    SKIP_UNLESS_IN_THIS_PART();
    // The shared model is reset first so no club, order or flag from an earlier case reaches this
    // one.
    ClientModel::instance().reset();
    // Both end-program hooks become empty lambdas, so whatever a screen calls through them does
    // nothing here.
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    // A new folder for each case, with the demo game placed in it; the case fails at once if
    // placing it fails.
    folder_ = std::make_unique<ProgramFolderFixture>();
    QVERIFY(placeDemoGame(folder_->path()));
}

void TestSquadScreen::cleanup() {
    // Deferred deletions are flushed both before and after unloading the forms, so widgets queued
    // by the case and those queued by unloadAll are both deleted before the next init.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Captured messages are dropped, and the folder fixture is released last, once the forms are
    // unloaded.
    platform::MessageBoxHook().clear();
    folder_.reset();
}

// The demo game started, Ash Vale's squad screen shown from the menu, `setup` given.
SquadScr& TestSquadScreen::openSquad(const QString& setup) {
    MainMenu& menu = MainMenu::instance();
    // StartUp loads the demo game; a failure only warns, and the case then fails on its own
    // checks.
    if (!menu.StartUp()) {
        qWarning("the demo did not start");
    }
    // The setup is written after StartUp so it lands on the loaded club, and RefreshOrderViews
    // runs before the screen opens so the order list already shows it.
    prepare(state().currentClub(), setup);
    RefreshOrderViews();
    QTest::mouseClick(child<QPushButton>(menu, "btnSquad"), Qt::LeftButton);
    SquadScr& squad = SquadScr::instance();
    if (!QTest::qWaitForWindowExposed(&squad, kOutcomeCeilingMs)) {
        qWarning("SquadScr was not shown");
    }
    // The changed flag and the captured messages are cleared after opening, so the case judges
    // only its own steps.
    state().OrdersChanged = false;
    platform::MessageBoxHook().clear();
    return squad;
}

void TestSquadScreen::partCodesLookedUp_data() {
    // Each row pairs a portrait part code with the picture number PicIndex must return, 0 meaning
    // no picture; the rows probe both ends of ranges, for instance heads from 3006 (picture 30) to
    // 3016 (picture 40), with 3005 and 3017 just outside.
    QTest::addColumn<qint64>("code");
    QTest::addColumn<int>("picture");
    QTest::newRow("first code") << qint64(10003) << 1;
    QTest::newRow("last of group 11") << qint64(11089) << 26;
    QTest::newRow("first body") << qint64(2056) << 27;
    QTest::newRow("first head") << qint64(3006) << 30;
    QTest::newRow("last head") << qint64(3016) << 40;
    QTest::newRow("below the heads") << qint64(3005) << 0;
    QTest::newRow("above the heads") << qint64(3017) << 0;
    QTest::newRow("hair 015 of group 11") << qint64(11015) << 9;
    QTest::newRow("hair 015 of group 88") << qint64(88015) << 81;
    QTest::newRow("hair 015 of group 99") << qint64(99015) << 89;
    QTest::newRow("group 99 stops at 085") << qint64(99086) << 0;
    QTest::newRow("last code") << qint64(99085) << 102;
    // Zero, a negative code, 1000000 and the largest 32-bit signed value fall outside every range
    // and all give 0.
    QTest::newRow("zero") << qint64(0) << 0;
    QTest::newRow("negative") << qint64(-3006) << 0;
    QTest::newRow("too large") << qint64(1000000) << 0;
    QTest::newRow("largest Long") << qint64(2147483647) << 0;
}

void TestSquadScreen::partCodesLookedUp() {
    QFETCH(qint64, code);
    QFETCH(int, picture);
    // The 64-bit column value is narrowed to Long before the lookup.
    QCOMPARE(PicIndex(static_cast<Long>(code)), picture);
}

void TestSquadScreen::scoutedPortraitLayers() {
    ExportPlayerRec p;
    p.Sign = QStringLiteral(" 4");
    // A scouted player carries seven part codes, yet ScoutPortrait yields eight pictures and a
    // shown flag for each; the zero fifth code gives picture 0 and a hidden layer.
    p.PortraitParts = {6023, 7062, 3006, 8001, 0, 99002, 2057};
    PortraitLayers expected;
    expected.picture = {28, 30, 64, 51, 72, 0, 103, 86};
    expected.shown = {true, true, true, true, true, false, true, true};
    // The whole layer set is compared at once through std::optional, so any wrong picture or flag
    // fails the case.
    QCOMPARE(ScoutPortrait(p), std::optional<PortraitLayers>(expected));
    // Without a body the portrait shown stays as it was.
    p.PortraitParts[6] = 0;
    QCOMPARE(ScoutPortrait(p), std::nullopt);
}

void TestSquadScreen::computerBuyerFee_data() {
    // Rows expect 500000 for levels 0 to 5, 1000000 at level 6, 1500000 at level 7 and 2000000 at
    // level 9; a player aged 17 or 35 fetches 0 whatever his level, while ages 18 and 34 still pay
    // by level.
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("fee");
    QTest::newRow("level 0") << 0 << 20 << 500000;
    QTest::newRow("level 5") << 5 << 20 << 500000;
    QTest::newRow("level 6") << 6 << 20 << 1000000;
    QTest::newRow("level 7") << 7 << 20 << 1500000;
    QTest::newRow("level 9") << 9 << 20 << 2000000;
    QTest::newRow("aged 17") << 9 << 17 << 0;
    QTest::newRow("aged 18") << 6 << 18 << 1000000;
    QTest::newRow("aged 34") << 7 << 34 << 1500000;
    QTest::newRow("aged 35") << 5 << 35 << 0;
}

void TestSquadScreen::computerBuyerFee() {
    QFETCH(int, level);
    QFETCH(int, age);
    QFETCH(int, fee);
    PlayerRec p;
    // Only skill level and age are set; every other field keeps PlayerRec's defaults.
    p.SK = Integer(level);
    p.Age = Integer(age);
    QCOMPARE(CrapFee(p), fee);
}

void TestSquadScreen::detailsOfTheEmptyEntry() {
    // An empty record gives zeros and blank texts throughout, nothing between "for" and the full
    // stop, CR LF line ends, and 11 skill points needed at skill 0.
    QCOMPARE(PlayerDetailsText(PlayerRec{}, QStringLiteral("$")),
             QStringLiteral(
                 "Other details for .\r\n\r\n"
                 "Skill: 0\t\tReal Skill: 0\tTotal Skill: 0\tGoals: 0\t\tValue: $ 0\r\n"
                 "Bookings: 0\tSendings Off: 0\tBook Tally: 0\tListed: \t\tCareer Apps: 0\r\n"
                 "TL figure: 0\tAverage season perf : 0\t\tWages : 0\tCareer Perf: 0\r\n"
                 "Susp. Points: 0\tCareer Goals: 0\tLast Shirt No: 0\tSpecial Skill: \r\n"
                 "Loan Length: 0\tLoaning Club: \t\t\tWeeks left in reserves: 0\r\n"
                 "Nationality: \r\n"
                 "Current International : \t\tLast Int. Shirt Number: 0\tInter Caps: 0\t"
                 "Inter Goals: 0\r\n"
                 "Skill points needed for next level : 11\tPotential: None  (0)\r\n"
                 "Last five Performances : 0            0            0            0            0"));
}

void TestSquadScreen::potentialWords_data() {
    // Rows probe the edges of the words: 0, 100 and negative values give None, and both 41 and 99
    // give World Class.
    QTest::addColumn<int>("potential");
    QTest::addColumn<QString>("word");
    QTest::newRow("0") << 0 << "None";
    QTest::newRow("1") << 1 << "Very Poor";
    QTest::newRow("10") << 10 << "Poor";
    QTest::newRow("11") << 11 << "Average";
    QTest::newRow("18") << 18 << "Good";
    QTest::newRow("30") << 30 << "Very Good";
    QTest::newRow("31") << 31 << "Excellent";
    QTest::newRow("41") << 41 << "World Class";
    QTest::newRow("99") << 99 << "World Class";
    QTest::newRow("100") << 100 << "None";
    QTest::newRow("negative") << -5 << "None";
}

void TestSquadScreen::potentialWords() {
    QFETCH(int, potential);
    QFETCH(QString, word);
    PlayerRec p;
    p.Potential = potential;
    // Skill 5 with a total of 60 fixes the first half of the line at 6 points needed, so only the
    // potential word and number vary between rows.
    p.SK = 5;
    p.TS = 60;
    const QStringList lines =
        PlayerDetailsText(p, QStringLiteral("$")).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(9), QStringLiteral("Skill points needed for next level : 6\tPotential: ") +
                                 word + QStringLiteral("  (%1)").arg(potential));
}

void TestSquadScreen::controlsAndCaptions() {
    SquadScr& squad = openSquad();
    // Only the title's ending is compared; the part before " orderform entry" is left unchecked.
    QVERIFY(squad.windowTitle().endsWith(QStringLiteral(" orderform entry : Squad Details")));
    const QList<std::pair<const char*, const char*>> buttons = {
        {"btnAction_0", "Put on Transfer List"},
        {"btnAction_1", "Sell to CRAP"},
        {"btnAction_2", "Sell To another club"},
        {"btnAction_3", "Secretly List"},
        {"btnAction_4", "Offer Contract"},
        {"btnAction_5", "Email Player Details"},
        {"btnCoach", "Senior Coach"},
        {"btnYouth", "Youth Coach"},
        {"btnPhysio", "Physio"},
        {"btnOneToOne", "1 to 1"},
        {"BtnRemove", "Remove Action"},
        {"BtnHist", "Show Coaching History"},
        {"BtnPrint", "Print Squad"},
        {"btnSkill", "Skill comparison"},
        {"BtnReturnToMain", "Main Menu"},
        {"Command2", "Save Orderform"},
        {"Command3", "Send Orderform"},
    };
    // The pairs unpack through structured bindings; QLatin1String wraps the plain C strings for
    // the lookup and the comparison.
    for (const auto& [name, text] : buttons) {
        QCOMPARE(child<QPushButton>(squad, QLatin1String(name))->text(), QLatin1String(text));
    }
    QCOMPARE(child<QLabel>(squad, "Label4")->text(),
             QStringLiteral("     Red - Reached Potential or coach not good enough,      "
                            "Yellow - Coaching failure,    Green - Coaching Success"));
    // Every control lies inside the window, none over another's place.
    for (const auto& [name, text] : buttons) {
        // Each button's geometry, in the window's coordinates, must lie wholly inside the window's
        // rectangle.
        QVERIFY(squad.rect().contains(child<QPushButton>(squad, QLatin1String(name))->geometry()));
    }
}

void TestSquadScreen::headingPressSortsOnlyNearItsTop_data() {
    QTest::addColumn<double>("yTwips");  // below the heading's top; -1 its last pixel row
    QTest::addColumn<bool>("sorts");
    // At 15 twips to a pixel, 210 twips is exactly 14 pixels and still sorts, while 211 twips is
    // about 14.07 pixels and does not.
    QTest::newRow("top") << 0.0 << true;
    QTest::newRow("210 twips") << 210.0 << true;
    QTest::newRow("211 twips") << 211.0 << false;
    QTest::newRow("the heading's bottom") << -1.0 << false;
}

void TestSquadScreen::headingPressSortsOnlyNearItsTop() {
    QFETCH(double, yTwips);
    QFETCH(bool, sorts);
    openSquad();
    QHeaderView* header = grid()->horizontalHeader();
    // Twips become pixels at 15 to one; -1 picks the heading's last pixel row, height - 1.
    const double y = yTwips < 0 ? header->height() - 1 : yTwips / 15.0;
    QVERIFY2(y < header->height(), "the press must land on the heading");
    const QStringList before = columnTexts(1);
    const int x = header->sectionViewportPosition(1) + header->sectionSize(1) / 2;
    // clickAt sends a click at a fractional point on the header's viewport, horizontally centred
    // on the Position section.
    clickAt(header->viewport(), QPointF(x, y));
    QStringList descending = before;
    // A sorting press on a fresh table sorts descending, the direction the first press takes in
    // headerSorts.
    std::sort(descending.begin(), descending.end(), std::greater<>());
    QCOMPARE(columnTexts(1), sorts ? descending : before);
}

void TestSquadScreen::headerSorts() {
    openSquad();
    // The squad order as first shown, kept to prove later that sorting changed it and that a
    // refill restores it.
    const QStringList names = columnTexts(0);

    pressHeader(1);  // Position: text, descending
    QStringList positions = columnTexts(1);
    QStringList expected = positions;
    std::sort(expected.begin(), expected.end(), std::greater<>());
    QCOMPARE(positions, expected);
    // In the demo squad, STRR heads the descending positions and AGKP the ascending ones.
    QCOMPARE(positions.first(), QStringLiteral("STRR"));

    pressHeader(1);  // then ascending
    positions = columnTexts(1);
    std::sort(expected.begin(), expected.end());
    QCOMPARE(positions, expected);
    QCOMPARE(positions.first(), QStringLiteral("AGKP"));

    // Numeric columns are compared as numbers after trimming, since as text "9" would sort above
    // "32".
    const auto numbers = [](const QStringList& texts) {
        QList<int> values;
        for (const QString& t : texts) {
            values << t.trimmed().toInt();
        }
        return values;
    };
    pressHeader(2);  // Age: numeric, descending
    QList<int> ages = numbers(columnTexts(2));
    QList<int> sortedAges = ages;
    std::sort(sortedAges.begin(), sortedAges.end(), std::greater<>());
    QCOMPARE(ages, sortedAges);
    // Age sorts by value, so the oldest demo player, aged 32, comes first.
    QCOMPARE(ages.first(), 32);

    pressHeader(18);  // TS: one toggle for the whole table, so ascending
    // This is the fourth press of the run (descending, ascending, descending for Age), so it sorts
    // ascending.
    QList<int> totals = numbers(columnTexts(18));
    QList<int> sortedTotals = totals;
    std::sort(sortedTotals.begin(), sortedTotals.end());
    QCOMPARE(totals, sortedTotals);

    // Whole rows move: each name keeps its own total.
    const ClubRec& club = state().currentClub();
    for (int r = 0; r < grid()->rowCount(); ++r) {
        QString name = grid()->item(r, 0)->text();
        // Each row's text must lead back to a player of the current club with a positive index,
        // whose TS must match that row's total.
        const int n = FindPlayerIndex(name);
        QVERIFY(n > 0);
        QCOMPARE(totals[r], club.player(n).TS);
    }

    const QStringList before = columnTexts(0);
    pressHeader(0);  // the names are never sorted
    QCOMPARE(columnTexts(0), before);
    // The names keep the TS order, which differs from the squad order first shown.
    QVERIFY(before != names);

    // A refill puts the squad order back.
    SelectClub(0);
    QCOMPARE(columnTexts(0), names);
}

void TestSquadScreen::detailsOfADemoPlayer() {
    SquadScr& squad = openSquad();
    // Clicks the Name column, whose text carries the shirt-number suffix.
    clickPlayer(QStringLiteral("Rui Falcão"));
    const QString text = child<QPlainTextEdit>(squad, "txtOtherDet")->toPlainText();
    // The box text is compared with LF line ends; a loan length of 1 adds the last-week note to
    // the heading line.
    QCOMPARE(text,
             QStringLiteral(
                 "Other details for Rui Falcão.  (LAST WEEK OF LOAN - YOU MAY BID FOR HIM THIS "
                 "WEEK)\n\n"
                 "Skill: 9\t\tReal Skill: 98\tTotal Skill: 107\tGoals: 4\t\tValue: $ 375000\n"
                 "Bookings: 1\tSendings Off: 0\tBook Tally: 1\tListed: No\t\tCareer Apps: 157\n"
                 "TL figure: 1\tAverage season perf : 7\t\tWages : 1200\tCareer Perf: 7\n"
                 "Susp. Points: 0\tCareer Goals: 6\tLast Shirt No: 14\tSpecial Skill: -\n"
                 "Loan Length: 1\tLoaning Club: Harbour\t\t\tWeeks left in reserves: 0\n"
                 "Nationality: England\n"
                 "Current International : No\t\tLast Int. Shirt Number: 0\tInter Caps: 1\t"
                 "Inter Goals: 1\n"
                 "Skill points needed for next level : 3\tPotential: None  (293)\n"
                 "Last five Performances : 6            7            8            6            "
                 "7"));
    // The clicked text carried the shirt number; the portrait leaves the bare name.
    QCOMPARE(state().ActPlayer, QStringLiteral("Rui Falcão"));

    // A player on a loan of more weeks gets no note.
    clickPlayer(QStringLiteral("Ade Bakare"));
    // Only the heading line is checked: nothing follows the full stop.
    QVERIFY(child<QPlainTextEdit>(squad, "txtOtherDet")
                ->toPlainText()
                .startsWith(QStringLiteral("Other details for Ade Bakare.\n\n")));
}

void TestSquadScreen::portraitLayers_data() {
    QTest::addColumn<QList<qint64>>("parts");  // parts 1 to 8
    QTest::addColumn<int>("sign");
    QTest::addColumn<QList<int>>("pictures");  // back, then Portrait(1) to Portrait(7)
    QTest::addColumn<bool>("fifthShown");
    // Each row gives eight codes, the player's sign, the expected pictures and whether layer 5
    // shows; in the first row the back is 27, the picture PicIndex gives for the body code 2056 in
    // part 8.
    QTest::newRow("known codes") << QList<qint64>{6023, 7062, 3006, 8001, 10003, 5001, 11002, 2056}
                                 << 3 << QList<int>{27, 30, 64, 51, 72, 1, 41, 6} << true;
    // A zero fifth part hides layer 5 rather than showing an empty picture.
    QTest::newRow("no fifth part, sign 4")
        << QList<qint64>{6036, 7076, 3016, 8027, 0, 5051, 99085, 2058} << 4
        << QList<int>{29, 40, 71, 63, 80, 0, 103, 102} << false;
    QTest::newRow("sign 0") << QList<qint64>{6024, 7064, 3007, 8018, 10009, 5016, 88071, 2057} << 0
                            << QList<int>{28, 31, 65, 52, 73, 5, 47, 85} << true;
    // The back is 0 because part 8, 3017, has no picture, so the case ends after checking that the
    // back is empty.
    QTest::newRow("codes without pictures")
        << QList<qint64>{0, -7062, 3005, 1000000, 99086, 5001, 2147483647, 3017} << 7
        << QList<int>{0, 0, 0, 0, 0, 0, 105, 0} << true;
}

void TestSquadScreen::portraitLayers() {
    QFETCH(QList<qint64>, parts);
    QFETCH(int, sign);
    QFETCH(QList<int>, pictures);
    QFETCH(bool, fifthShown);
    SquadScr& squad = openSquad();
    // Parts and sign are written into the model before the click, so the screen draws the portrait
    // from the new values.
    PlayerRec& p = state().currentClub().player(4);  // Marco Vitti
    for (int i = 0; i < 8; ++i) {
        p.PortraitParts[static_cast<std::size_t>(i)] = static_cast<Long>(parts[i]);
    }
    p.Sign = Integer(sign);
    clickPlayer(QStringLiteral("Marco Vitti"));

    auto* box = child<QLabel>(squad, "PortPic");
    QVERIFY(box->isVisible());
    // Layers 1 to 7 are the labels named Portrait with those indices; pictures[layer] holds each
    // one's expected picture, index 0 being the back.
    for (int layer = 1; layer <= 7; ++layer) {
        auto* label = child<QLabel>(squad, "Portrait", layer);
        // Visibility is judged relative to the PortPic box, so a layer counts as shown when the
        // box would show it.
        QCOMPARE(label->isVisibleTo(box), layer != 5 || fifthShown);
        if (layer == 5 && !fifthShown) {
            continue;
        }
        const int picture = pictures[layer];
        if (picture == 0) {
            // A layer with picture 0 must carry no pixmap at all.
            QVERIFY2(label->pixmap().isNull(), qPrintable(QString::number(layer)));
        } else {
            QCOMPARE(label->pixmap().toImage(), partPicture(picture));
        }
    }
    // The back layer is the body with the shirt in the club's first colour.
    const QImage back = box->pixmap().toImage();
    // With no body picture the back stays empty and nothing more is checked.
    if (pictures[0] == 0) {
        QVERIFY(back.isNull());
        return;
    }
    // The kit name as the case expects it for Ash Vale; KitColoursOf yields a colour pair whose
    // first member recolours the shirt.
    const auto kit = KitColoursOf(QStringLiteral("Claret and Sky Blue"));
    QVERIFY(kit);
    QImage expected = partPicture(pictures[0]);
    // The expected back is built the same way: the body picture with its shirt placeholder colour
    // replaced by the kit's first colour.
    ReplacePictureColour(expected, kPortraitShirtPlaceholder, kit->first);
    // Converted to ARGB32 so that a difference in pixel format alone cannot fail the comparison.
    QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), expected);
    // A single pixel at (24, 90), expected to lie on the shirt, is compared on its RGB bits only,
    // with alpha masked off.
    QCOMPARE(back.pixelColor(24, 90).rgb() & RGB_MASK, ColourOf(kit->first).rgb() & RGB_MASK);
}

void TestSquadScreen::ordersThroughTheButtons_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("player");  // empty: no row selected
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("entries");  // dialog: amount, contract, club; or the option
    QTest::addColumn<QString>("line");         // the order's line, or empty when refused
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // `none` fills each column left empty: no setup, no selected player, the default Name column,
    // or no title and text for an accepted order.
    const QString none;
    const QStringList noEntries;
    // Player moves.
    QTest::newRow("transfer list") << none << "Sam Pryor" << none << "btnAction_0" << noEntries
                                   << "Sam Pryor - Transfer List" << none << none;
    // The fee in the line comes from CrapFee; Tom Harker's 0 matches the rows for a player aged
    // 17.
    QTest::newRow("computer buyer") << none << "Ben Oduya" << none << "btnAction_1" << noEntries
                                    << "Ben Oduya - Sell To CRAP for 2000000" << none << none;
    QTest::newRow("computer buyer, youth")
        << none << "Tom Harker" << none << "btnAction_1" << noEntries
        << "Tom Harker - Sell To CRAP for 0" << none << none;
    // Five booked moves still leave room for one more; with six booked, the next row is refused.
    QTest::newRow("five moves booked") << "fiveMoves"
                                       << "Sam Pryor" << none << "btnAction_0" << noEntries
                                       << "Sam Pryor - Transfer List" << none << none;
    QTest::newRow("six moves booked")
        << "sixMoves"
        << "Sam Pryor" << none << "btnAction_0" << noEntries << none << "Action limit reached"
        << "You are limited to a maximum of 6 actions per week";
    // A second listing of the same player is refused, a contract offer for him is still taken, and
    // a club sale blocks a computer-buyer sale.
    QTest::newRow("listed twice") << "listed"
                                  << "Sam Pryor" << none << "btnAction_0" << noEntries << none
                                  << "Action already performed"
                                  << "Sam Pryor is already actioned to be transfer listed";
    QTest::newRow("listed, then a contract")
        << "listed"
        << "Sam Pryor" << none << "btnAction_4" << QStringList{"0", "18", ""}
        << "Sam Pryor - Contract 18 Months  - Incentive 0" << none << none;
    QTest::newRow("sold, then to the computer buyer")
        << "soldToClub"
        << "Sam Pryor" << none << "btnAction_1" << noEntries << none << "Action already performed"
        << "Sam Pryor is already actioned to be sold";
    QTest::newRow("no player") << none << none << none << "btnAction_0" << noEntries << none
                               << "No player selected"
                               << "Please select a player to action";
    QTest::newRow("sale to a club")
        << none << "Marco Vitti" << none << "btnAction_2"
        << QStringList{"250000", "", "Harbour City"}
        << "Marco Vitti - Sell Player To Harbour City  - For 250000" << none << none;
    QTest::newRow("sale without a club")
        << none << "Marco Vitti" << none << "btnAction_2" << QStringList{"250000", "", ""} << none
        << "No Club selected"
        << "Please select a club to sell this player to";
    // Amounts must be whole numbers from 0 to 2147483647: a fraction, a negative, an empty box and
    // 2147483648 all get the same message.
    QTest::newRow("sale for a fraction")
        << none << "Marco Vitti" << none << "btnAction_2"
        << QStringList{"2500.5", "", "Harbour City"} << none << "Incorrect amount"
        << "The Amount box must hold a whole number from 0 to 2147483647";
    QTest::newRow("secret listing")
        << none << "Marco Vitti" << none << "btnAction_3" << QStringList{"100000", "", ""}
        << "Marco Vitti - Secretly List For 100000" << none << none;
    QTest::newRow("secret listing, negative")
        << none << "Marco Vitti" << none << "btnAction_3" << QStringList{"-5", "", ""} << none
        << "Incorrect amount"
        << "The Amount box must hold a whole number from 0 to 2147483647";
    QTest::newRow("secret listing, empty box")
        << none << "Marco Vitti" << none << "btnAction_3" << QStringList{"", "", ""} << none
        << "Incorrect amount"
        << "The Amount box must hold a whole number from 0 to 2147483647";
    QTest::newRow("secret listing, too large")
        << none << "Marco Vitti" << none << "btnAction_3" << QStringList{"2147483648", "", ""}
        << none << "Incorrect amount"
        << "The Amount box must hold a whole number from 0 to 2147483647";
    QTest::newRow("contract offer")
        << none << "Marco Vitti" << none << "btnAction_4" << QStringList{"5000", "12", ""}
        << "Marco Vitti - Contract 12 Months  - Incentive 5000" << none << none;
    // Only 6, 12, 18 and 24 months pass, so both 10 and "12x" are refused.
    QTest::newRow("contract of 10 months")
        << none << "Marco Vitti" << none << "btnAction_4" << QStringList{"5000", "10", ""} << none
        << "Incorrect contract value"
        << "Contracts must be either 6, 12, 18 or 24 months";
    QTest::newRow("contract of 12 and letters")
        << none << "Marco Vitti" << none << "btnAction_4" << QStringList{"5000", "12x", ""} << none
        << "Incorrect contract value"
        << "Contracts must be either 6, 12, 18 or 24 months";
    QTest::newRow("incentive in letters")
        << none << "Marco Vitti" << none << "btnAction_4" << QStringList{"lots", "6", ""} << none
        << "Incorrect incentive"
        << "The incentive in the Amount box must be a whole number from 0 to 2147483647";

    // Coaching.
    QTest::newRow("senior coach") << none << "Marco Vitti"
                                  << "Pass"
                                  << "btnCoach" << noEntries
                                  << "Marco Vitti (DEF) - Senior Coaching Pass" << none << none;
    QTest::newRow("senior coach, attacker")
        << none << "Colm Deasy"
        << "Strength"
        << "btnCoach" << noEntries << "Colm Deasy (ATT) - Senior Coaching Strength" << none << none;
    QTest::newRow("youth coach") << none << "Tom Harker"
                                 << "DefHd"
                                 << "btnYouth" << noEntries
                                 << "Tom Harker (AGK) - Youth Coaching DefHd" << none << none;
    // Age decides the coach: 17 is too young for the senior coach, 18 is too old for the youth
    // coach, and 18 is accepted by the senior coach.
    QTest::newRow("senior coach, aged 17")
        << none << "Tom Harker"
        << "Pass"
        << "btnCoach" << noEntries << none << "Youth player selected for senior coach"
        << "The senior coach is for players aged over 17 only";
    QTest::newRow("youth coach, aged 18")
        << none << "Jan Sørlie"
        << "Pass"
        << "btnYouth" << noEntries << none << "Senior player selected for youth coach"
        << "The youth coach is for players aged under 18 only";
    QTest::newRow("senior coach, aged 18")
        << none << "Jan Sørlie"
        << "Run"
        << "btnCoach" << noEntries << "Jan Sørlie (MID) - Senior Coaching Run" << none << none;
    // Flair and the Name column both count as no skill chosen.
    QTest::newRow("flair cannot be coached")
        << none << "Marco Vitti"
        << "Flair"
        << "btnCoach" << noEntries << none << "No skill selected"
        << "Please select a skill to coach before clicking this button";
    QTest::newRow("name column") << none << "Marco Vitti"
                                 << "Name   (Last No)"
                                 << "btnCoach" << noEntries << none << "No skill selected"
                                 << "Please select a skill to coach before clicking this button";
    QTest::newRow("youth coach, no player")
        << none << none << none << "btnYouth" << noEntries << none << "No player selected"
        << "Please select a player to coach before clicking this button";
    QTest::newRow("injured") << none << "Dale Whitcombe"
                             << "Pass"
                             << "btnCoach" << noEntries << none << "Injured player selected"
                             << "Dale Whitcombe is injured and cannot be coached this week";
    // A used senior defence coach blocks another senior defence order but not the youth coach.
    QTest::newRow("department coach used")
        << "seniorDefenceCoached"
        << "Owen Lisle"
        << "Tackle"
        << "btnCoach" << noEntries << none << "Only one departmental coach action allowed per week"
        << "The senior defensive coach has already been used";
    QTest::newRow("youth coach of a used department")
        << "seniorDefenceCoached"
        << "Tom Harker"
        << "Pass"
        << "btnYouth" << noEntries << "Tom Harker (AGK) - Youth Coaching Pass" << none << none;

    // Physio (Ash Vale's physio has 6 points).
    QTest::newRow("physio") << none << "Lewis Crane" << none << "btnPhysio" << QStringList{"4"}
                            << "Lewis Crane - Physio to treat with 4 points" << none << none;
    QTest::newRow("physio, every point")
        << none << "Lewis Crane" << none << "btnPhysio" << QStringList{"6"}
        << "Lewis Crane - Physio to treat with 6 points" << none << none;
    QTest::newRow("physio, too many points")
        << none << "Lewis Crane" << none << "btnPhysio" << QStringList{"7"} << none
        << "Not enough physio points"
        << "The Physio cannot perform this action. You only have a total of 6 physio points "
           "remaining";
    QTest::newRow("physio, a fraction")
        << none << "Lewis Crane" << none << "btnPhysio" << QStringList{"2.5"} << none
        << "Incorrect physio points"
        << "The Physio points box must hold a whole number of points from 1 to the points "
           "remaining";
    QTest::newRow("physio, no points")
        << none << "Lewis Crane" << none << "btnPhysio" << QStringList{"0"} << none
        << "Incorrect physio points"
        << "The Physio points box must hold a whole number of points from 1 to the points "
           "remaining";
    // With three players already booked, a fourth is refused even for a single point.
    QTest::newRow("physio, a fourth player")
        << "threePhysio"
        << "Lewis Crane" << none << "btnPhysio" << QStringList{"1"} << none
        << "Too many Physio actions"
        << "The Physio can only treat 3 different players a week";

    // One to one.
    QTest::newRow("one to one") << none << "Karl Jensen" << none << "btnOneToOne"
                                << QStringList{"3"} << "1 To 1 - Special skill - Karl Jensen"
                                << none << none;
    QTest::newRow("rousing talk, a player selected")
        << none << "Karl Jensen" << none << "btnOneToOne" << QStringList{"10"}
        << "1 To 1 - Rousing Team Talk!" << none << none;
    QTest::newRow("rousing talk, nobody selected")
        << none << none << none << "btnOneToOne" << QStringList{"10"}
        << "1 To 1 - Rousing Team Talk!" << none << none;
    // Option 6 needs a player; -1 means OK is pressed with no option clicked.
    QTest::newRow("one to one, nobody selected")
        << none << none << none << "btnOneToOne" << QStringList{"6"} << none << "No player selected"
        << "That One to One option needs a player to be selected";
    QTest::newRow("one to one, no option") << none << "Karl Jensen" << none << "btnOneToOne"
                                           << QStringList{"-1"} << none << "No option selected"
                                           << "Please select a One to One option";
    // With no entries the case presses only the squad button and expects the refusal from it.
    QTest::newRow("one to one already given")
        << "oneToOneGiven"
        << "Karl Jensen" << none << "btnOneToOne" << noEntries << none
        << "One To One already selected"
        << "You cannot perform more than a single One To One Option each week";
}

void TestSquadScreen::ordersThroughTheButtons() {
    QFETCH(QString, setup);
    QFETCH(QString, player);
    QFETCH(QString, heading);
    QFETCH(QString, button);
    QFETCH(QStringList, entries);
    QFETCH(QString, line);
    QFETCH(QString, title);
    QFETCH(QString, text);

    SquadScr& squad = openSquad(setup);
    if (player.isEmpty()) {
        // Clears the current cell so the screen sees no player selected.
        grid()->setCurrentCell(-1, -1);
    } else {
        clickPlayer(player, heading);
    }
    // Physio points are typed into the squad screen's own box before the press, because the physio
    // button takes no dialog.
    if (button == u"btnPhysio") {
        auto* points = child<QLineEdit>(squad, "txtPhysio");
        points->clear();
        QTest::keyClicks(points, entries.value(0));
    }
    // Lines and orders are captured just before the press, so a refusal can be shown to leave both
    // untouched.
    const QStringList linesBefore = actionLines();
    const QStringList ordersBefore = describeOrders(state().currentClub());
    platform::MessageBoxHook().clear();
    press(squad, button);

    QWidget* dialog = nullptr;
    // These three buttons open the player action dialog, which is filled as a manager would fill
    // it: the amount, the months for a contract, then a club picked by name in the list.
    if (button == u"btnAction_2" || button == u"btnAction_3" || button == u"btnAction_4") {
        PlayerAct& act = PlayerAct::instance();
        dialog = &act;
        QVERIFY(act.isVisible());
        auto* amount = child<QLineEdit>(act, "txtAmount");
        amount->clear();
        QTest::keyClicks(amount, entries.value(0));
        if (button == u"btnAction_4") {
            auto* months = child<QLineEdit>(act, "txtContract");
            months->clear();
            QTest::keyClicks(months, entries.value(1));
        }
        if (!entries.value(2).isEmpty()) {
            auto* clubs = child<QListView>(act, "lvwActionTeams");
            // The club is matched by exact display text across the whole list; exactly one match
            // is required, and it is then clicked at its centre.
            const auto found = clubs->model()->match(clubs->model()->index(0, 0), Qt::DisplayRole,
                                                     entries.value(2), -1, Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            QTest::mouseClick(clubs->viewport(), Qt::LeftButton, {},
                              clubs->visualRect(found.first()).center());
        }
        press(act, QStringLiteral("OKButton"));
    } else if (button == u"btnOneToOne" && !entries.isEmpty()) {
        OneToOne& talk = OneToOne::instance();
        dialog = &talk;
        QVERIFY(talk.isVisible());
        const int option = entries.value(0).toInt();
        if (option >= 0) {
            clickOption(talk, option);
        }
        press(talk, QStringLiteral("OKButton"));
    }

    // shown() holds the messages captured since the hook was cleared before the press.
    const QList<platform::ShownMessage> messages = shown();
    // An empty line means the order must be refused: exactly one critical message with the row's
    // title and text, and no change to the orders, the lines or the changed flag.
    if (line.isEmpty()) {
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().title, title);
        QCOMPARE(messages.first().text, text);
        QCOMPARE(messages.first().icon, platform::Icon::Critical);
        QCOMPARE(describeOrders(state().currentClub()), ordersBefore);
        QCOMPARE(actionLines(), linesBefore);
        QVERIFY(!state().OrdersChanged);
        if (dialog) {
            QVERIFY(dialog->isVisible());  // a refused order leaves the dialog open
        }
    } else {
        // Accepted: no message at all, the row's line present, exactly one line added, the flag
        // set and any dialog closed.
        QVERIFY2(messages.isEmpty(), qPrintable(messages.value(0).text));
        const QStringList after = actionLines();
        QVERIFY2(after.contains(line), qPrintable(after.join(u'|')));
        QCOMPARE(after.size(), linesBefore.size() + 1);
        QVERIFY(state().OrdersChanged);
        if (dialog) {
            QVERIFY(!dialog->isVisible());
        }
    }
}

void TestSquadScreen::everyLineRemoves() {
    SquadScr& squad = openSquad();
    ClubRec& club = state().currentClub();
    // Orders are written straight into the club, covering each kind of line the list shows, then
    // RefreshOrderViews lists them.
    club.Coaching[CoachDefSenior] = {QStringLiteral("Marco Vitti"), 3};
    club.Coaching[CoachDefYouth] = {QStringLiteral("Owen Lisle"), 1};
    club.PhysioPlayer[0] = QStringLiteral("Lewis Crane");
    club.PhysioPoints[0] = 4;
    // Four of the six physio points are booked, so 2 remain.
    club.PhysioLeft = 2;
    club.action(1) = slot(ActionTransferList, QStringLiteral("Sam Pryor"));
    club.action(2) = slot(ActionSellToCrap, QStringLiteral("Sam Pryor"));
    club.action(3) = slot(ActionOfferContract, QStringLiteral("Karl Jensen"));
    club.action(4) = slot(ActionSecretListing, QStringLiteral("Iwan Pugh"));
    club.action(5) = slot(ActionSellToClub, QStringLiteral("Peter Quist"));
    club.action(5).Club = QStringLiteral("Harbour City");
    // Slot 6 holds a bid; the list never shows it, as the empty list at the end confirms.
    club.action(6) = slot(ActionBid, QStringLiteral("G Lindqvist"));
    club.OneToOneOrder = 4;
    club.OneToOnePlayer = QStringLiteral("Someone Else");
    RefreshOrderViews();

    auto* list = child<QListWidget>(squad, "lstActions");
    // Selects the first line starting with `start` by clicking it, presses Remove, and reports
    // whether such a line was found.
    const auto removeLine = [&](const QString& start) {
        for (int r = 0; r < list->count(); ++r) {
            if (list->item(r)->text().startsWith(start)) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(r)).center());
                press(squad, QStringLiteral("BtnRemove"));
                return true;
            }
        }
        return false;
    };

    QVERIFY(removeLine(QStringLiteral("Sam Pryor - Sell To CRAP")));
    // Only the removed slot is freed.
    QCOMPARE(club.action(2).Kind, ActionFree);
    QCOMPARE(club.action(1).Kind, ActionTransferList);  // the same player's listing stays
    QVERIFY(state().OrdersChanged);

    QVERIFY(removeLine(QStringLiteral("Lewis Crane - Physio")));
    QCOMPARE(club.PhysioPlayer[0], QString());
    // Removing the 4-point physio entry returns its points: the 2 left plus 4 gives 6.
    QCOMPARE(club.PhysioLeft, 6);

    QVERIFY(removeLine(QStringLiteral("Owen Lisle (DEF) - Youth")));
    QCOMPARE(club.Coaching[CoachDefYouth].Player, QString());
    QCOMPARE(club.Coaching[CoachDefSenior].Player, QStringLiteral("Marco Vitti"));

    QVERIFY(removeLine(QStringLiteral("1 To 1 - Special skill - Someone Else")));
    // Removing the one-to-one clears both its order and its player.
    QCOMPARE(club.OneToOneOrder, 0);
    QCOMPARE(club.OneToOnePlayer, QString());

    for (const char* start :
         {"Marco Vitti (DEF) - Senior", "Sam Pryor - Transfer List", "Karl Jensen - Contract",
          "Iwan Pugh - Secretly", "Peter Quist - Sell Player To Harbour City"}) {
        QVERIFY2(removeLine(QLatin1String(start)), start);
    }
    // After nine removals the list is empty, yet the bid in slot 6 remains.
    QCOMPARE(actionLines(), QStringList());
    QCOMPARE(club.Coaching[CoachDefSenior].Player, QString());
    QCOMPARE(club.action(6).Kind, ActionBid);  // the bid is the scouting screen's

    // With nothing selected, Remove refuses with a message.
    platform::MessageBoxHook().clear();
    press(squad, QStringLiteral("BtnRemove"));
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().first().title, QStringLiteral("No action selected"));
    QCOMPARE(shown().first().text, QStringLiteral("Please select an action to remove"));
}

void TestSquadScreen::savedOrdersComeBack() {
    SquadScr& squad = openSquad();
    // Clicking the Tackle cell selects both the player and the skill the senior coach will train.
    clickPlayer(QStringLiteral("Sam Pryor"), QStringLiteral("Tackle"));
    press(squad, QStringLiteral("btnAction_0"));
    press(squad, QStringLiteral("btnCoach"));
    auto* points = child<QLineEdit>(squad, "txtPhysio");
    points->clear();
    // 3 physio points for Sam Pryor, who is still the selected player.
    QTest::keyClicks(points, QStringLiteral("3"));
    press(squad, QStringLiteral("btnPhysio"));
    clickPlayer(QStringLiteral("Karl Jensen"));
    press(squad, QStringLiteral("btnAction_3"));
    auto* amount = child<QLineEdit>(PlayerAct::instance(), "txtAmount");
    amount->clear();
    QTest::keyClicks(amount, QStringLiteral("750000"));
    press(PlayerAct::instance(), QStringLiteral("OKButton"));
    press(squad, QStringLiteral("btnOneToOne"));
    // Option 0 gives the Money talks one-to-one for Karl Jensen, the player then selected.
    clickOption(OneToOne::instance(), 0);
    press(OneToOne::instance(), QStringLiteral("OKButton"));
    const QStringList given = actionLines();
    // The list groups lines by kind, not by click order: the coaching and physio lines come before
    // the transfer list that was clicked first.
    QCOMPARE(given,
             QStringList({"Sam Pryor (DEF) - Senior Coaching Tackle",
                          "Sam Pryor - Physio to treat with 3 points", "Sam Pryor - Transfer List",
                          "Karl Jensen - Secretly List For 750000",
                          "1 To 1 - Money talks - Karl Jensen"}));

    platform::MessageBoxHook().clear();
    press(squad, QStringLiteral("Command2"));
    // Saving the orderform clears the changed flag.
    QVERIFY(!state().OrdersChanged);

    // The week loaded again reads the orderform back.
    LoadAllTurnData();
    // SelectClub(0) refills the screen from the reloaded week.
    SelectClub(0);
    QCOMPARE(actionLines(), given);
}

void TestSquadScreen::dialogsKeepTheirPlayer() {
    SquadScr& squad = openSquad();
    clickPlayer(QStringLiteral("Marco Vitti"));
    press(squad, QStringLiteral("btnAction_3"));
    PlayerAct& act = PlayerAct::instance();
    // The instruction names the player selected when the dialog opened.
    QVERIFY(child<QLabel>(act, "txtPlayerAct")
                ->text()
                .startsWith(QStringLiteral("Secretly list Marco Vitti.")));
    // The club list is hidden for a secret listing.
    QVERIFY(!child<QListView>(act, "lvwActionTeams")->isVisible());
    auto* amount = child<QLineEdit>(act, "txtAmount");
    amount->clear();
    QTest::keyClicks(amount, QStringLiteral("90000"));
    clickPlayer(QStringLiteral("Karl Jensen"));  // the manager looks at someone else
    press(act, QStringLiteral("OKButton"));
    // The order still goes to Marco Vitti, the dialog's player, not to Karl Jensen.
    QVERIFY(actionLines().contains(QStringLiteral("Marco Vitti - Secretly List For 90000")));

    // Opened again, the dialog shows what was typed; meanwhile the week's six moves are booked
    // elsewhere, and the dialog's move is refused.
    clickPlayer(QStringLiteral("Iwan Pugh"));
    press(squad, QStringLiteral("btnAction_2"));
    // Reopened for a sale, the amount box still holds 90000 and the club list now shows.
    QCOMPARE(amount->text(), QStringLiteral("90000"));
    QVERIFY(child<QListView>(act, "lvwActionTeams")->isVisible());
    ClubRec& club = state().currentClub();
    // Bids are written into slots 2 to 6 while the dialog is open, so the limit is met by the time
    // OK is pressed.
    for (int n = 2; n <= 6; ++n) {
        club.action(n) = slot(ActionBid, QStringLiteral("Bid %1").arg(n));
    }
    auto* clubs = child<QListView>(act, "lvwActionTeams");
    // The first club in the list is picked so that the sale is otherwise complete.
    QTest::mouseClick(clubs->viewport(), Qt::LeftButton, {},
                      clubs->visualRect(clubs->model()->index(0, 0)).center());
    const QStringList before = describeOrders(club);
    platform::MessageBoxHook().clear();
    press(act, QStringLiteral("OKButton"));
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().first().title, QStringLiteral("Action limit reached"));
    QCOMPARE(describeOrders(club), before);
    // Refused, the dialog stays open with its entries.
    QVERIFY(act.isVisible());

    // A slot freed, but the same move given for him meanwhile: refused as a duplicate.
    club.action(6) = slot(ActionSellToCrap, QStringLiteral("Iwan Pugh"));
    // Slot 5 is freed while slot 6 becomes a computer-buyer sale for Iwan Pugh, so the refusal now
    // comes from the duplicate sale rather than from the limit.
    club.action(5).Kind = ActionFree;
    platform::MessageBoxHook().clear();
    press(act, QStringLiteral("OKButton"));
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().first().text, QStringLiteral("Iwan Pugh is already actioned to be sold"));
    // Cancel closes the dialog without an order.
    press(act, QStringLiteral("CancelButton"));
    QVERIFY(!act.isVisible());

    // The one-to-one dialog names its player when it opens and keeps him.
    clickPlayer(QStringLiteral("Colm Deasy"));
    press(squad, QStringLiteral("btnOneToOne"));
    OneToOne& talk = OneToOne::instance();
    QCOMPARE(child<QLineEdit>(talk, "txtOnePlayer")->text(),
             QStringLiteral("One To One : Colm Deasy"));
    clickPlayer(QStringLiteral("Tom Harker"));
    clickOption(talk, 1);
    // The chosen option shows in bold and the others do not.
    QVERIFY(child<QRadioButton>(talk, "OneToOneOption", 1)->font().bold());
    QVERIFY(!child<QRadioButton>(talk, "OneToOneOption", 0)->font().bold());
    press(talk, QStringLiteral("OKButton"));
    // Option index 1 is stored as order 2, and the player is still Colm Deasy even though Tom
    // Harker was clicked meanwhile.
    QCOMPARE(club.OneToOneOrder, 2);
    QCOMPARE(club.OneToOnePlayer, QStringLiteral("Colm Deasy"));
}

namespace {

// Karl Jensen renamed in Ash Vale's squad sheet, in every line that gives him the whole
// 20-character name field, so that the sheet's columns stay where they are.
bool renameKarlJensen(const QString& name) {
    const QString path = SquadSheetPath(QStringLiteral("ASHV"));
    QByteArray bytes = readTestFile(path);
    // The name field is "Karl Jensen" padded with spaces to 20 bytes.
    const QByteArray field = QByteArray("Karl Jensen").leftJustified(20, ' ');
    // A name not exactly 20 characters would shift the columns, and a sheet without the padded
    // field has nothing to rename; both cases return false.
    if (name.size() != 20 || !bytes.contains(field)) {
        return false;
    }
    // QByteArray::replace changes every occurrence, and toLatin1 keeps one byte per character, so
    // the 20-byte width holds.
    bytes.replace(field, name.toLatin1());
    return writeTestFile(path, bytes);
}

QRect cursorAt(const QLineEdit* edit) {
    // The cursor rectangle in the box's own coordinates, as the input-method query reports it.
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

// Why a caption does not show whole in its window, or nothing.
QString cutOff(const QWidget& window, QWidget* caption) {
    const QString name = caption->objectName();
    if (!window.rect().contains(caption->geometry())) {
        return name + QStringLiteral(" lies outside the window");
    }
    const QFontMetrics metrics(caption->font());
    if (auto* label = qobject_cast<QLabel*>(caption)) {
        // The text is laid out with word wrap in the label's contents width and an ample height of
        // 10000, so the height it needs shows how many lines it takes.
        const QRect room = label->contentsRect();
        const QRect needed =
            metrics.boundingRect(QRect(QPoint(0, 0), QSize(room.width(), 10000)),
                                 int(label->alignment()) | Qt::TextWordWrap, label->text());
        if (needed.width() > room.width() || needed.height() > room.height()) {
            return QStringLiteral("%1 needs %2x%3 for \"%4\", has %5x%6")
                .arg(name)
                .arg(needed.width())
                .arg(needed.height())
                .arg(label->text())
                .arg(room.width())
                .arg(room.height());
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(caption)) {
        // A text wider than its box scrolls to show the cursor at its end: the end is then
        // nearer its start than the whole text is wide, or beyond the box.
        const auto cursorX = [edit](int position) {
            edit->setCursorPosition(position);
            edit->repaint();  // the box scrolls as it paints
            return cursorAt(edit).center().x();
        };
        // The cursor is measured at the start, then at the end, then moved back to position 0.
        const int start = cursorX(0);
        const int end = cursorX(int(edit->text().size()));
        cursorX(0);
        // For example, a 200-pixel text in a 150-pixel box scrolls to show its end, so end - start
        // comes to about 150, below 199; the -1 allows a pixel of rounding when the text fits.
        if (end - start < metrics.horizontalAdvance(edit->text()) - 1 ||
            end > edit->contentsRect().right()) {
            return name + QStringLiteral(" scrolls \"") + edit->text() + u'"';
        }
    } else if (auto* button = qobject_cast<QPushButton*>(caption)) {
        // A button narrower than its size hint cannot show its caption whole.
        if (button->sizeHint().width() > button->width()) {
            return name + QStringLiteral(" is narrower than its caption");
        }
    }
    // Nothing else covers it.
    for (QWidget* other : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != caption && other->isVisible() &&
            other->geometry().intersects(caption->geometry())) {
            return name + QStringLiteral(" runs into ") + other->objectName();
        }
    }
    return QString();
}

}  // namespace

void TestSquadScreen::actionCaptionsShowWhole_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("player");  // 20 characters, the most a squad sheet holds
    QTest::addColumn<QString>("shot");
    // Both names are exactly 20 characters, as renameKarlJensen requires; the second uses a wide
    // letter throughout to push the width.
    const QString longest = QStringLiteral("Wawrzyniec Wojtowicz");
    const QString widest = QStringLiteral("WWWWWWWWWWWWWWWWWWWW");
    QTest::newRow("contract, longest name")
        << "btnAction_4" << longest << "player_action_contract.png";
    QTest::newRow("contract, widest name")
        << "btnAction_4" << widest << "player_action_contract_widest.png";
    QTest::newRow("secret listing") << "btnAction_3" << longest << "player_action_secret.png";
    // An empty shot name means no picture is saved.
    QTest::newRow("secret listing, widest name") << "btnAction_3" << widest << "";
    QTest::newRow("sale to a club") << "btnAction_2" << longest << "player_action_sale.png";
    QTest::newRow("sale to a club, widest name") << "btnAction_2" << widest << "";
}

// The player action dialog as the manager sees it: every caption whole, none running into
// another control, for the longest name a squad sheet holds.
void TestSquadScreen::actionCaptionsShowWhole() {
    QFETCH(QString, button);
    QFETCH(QString, player);
    QFETCH(QString, shot);
    // The sheet is rewritten before openSquad starts the demo, so the squad shows the new name.
    QVERIFY(renameKarlJensen(player));
    SquadScr& squad = openSquad();
    clickPlayer(player);
    press(squad, button);
    PlayerAct& act = PlayerAct::instance();
    // Waiting for exposure gives the dialog its final layout before the captions are measured.
    QVERIFY(QTest::qWaitForWindowExposed(&act, kOutcomeCeilingMs));
    auto* instruction = act.findChild<QWidget*>(QStringLiteral("txtPlayerAct"));
    QVERIFY(instruction);
    // The text property is read generically, since the instruction is fetched as a plain QWidget.
    QVERIFY(instruction->property("text").toString().contains(player));
    int captions = 0;
    for (const char* name :
         {"txtPlayerAct", "lblAmount", "lblContract", "lblClub", "OKButton", "CancelButton"}) {
        auto* caption = act.findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(caption, name);
        // Only visible captions are judged and counted.
        if (caption->isVisible()) {
            ++captions;
            const QString fault = cutOff(act, caption);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }
    // The secret listing shows four of the six captions; the contract offer and the club sale show
    // five each.
    QCOMPARE(captions, button == u"btnAction_3" ? 4 : 5);
    if (!shot.isEmpty()) {
        // The dialog is grabbed and saved as a PNG in the output folder.
        QVERIFY(act.grab().save(testOutputFolder() + u'/' + shot));
    }
}

void TestSquadScreen::playerDetailsByEmail() {
    SquadScr& squad = openSquad();
    clickPlayer(QStringLiteral("Rui Falcão"));
    const QStringList before = actionLines();
    press(squad, QStringLiteral("btnAction_5"));
    EmailPlayer& details = EmailPlayer::instance();
    // The email dialog opens beside the squad screen, names the selected player, and gives no
    // order, changed flag or message.
    QVERIFY(details.isVisible());
    QVERIFY(squad.isVisible());
    QCOMPARE(child<QLineEdit>(details, "txtPlayer")->text(), QStringLiteral("Rui Falcão"));
    QVERIFY(!state().OrdersChanged);
    QCOMPARE(actionLines(), before);
    QVERIFY(shown().isEmpty());
}

void TestSquadScreen::returnToTheMenu() {
    SquadScr& squad = openSquad();
    // Clicking the Pass cell selects Karl Jensen, which shows his portrait.
    clickPlayer(QStringLiteral("Karl Jensen"), QStringLiteral("Pass"));
    QVERIFY(child<QLabel>(squad, "PortPic")->isVisible());
    const QString shots = testOutputFolder();
    QVERIFY(squad.grab().save(shots + QStringLiteral("/squad_screen.png")));

    press(squad, QStringLiteral("btnAction_2"));
    PlayerAct& act = PlayerAct::instance();
    QVERIFY(QTest::qWaitForWindowExposed(&act, kOutcomeCeilingMs));
    QVERIFY(act.grab().save(shots + QStringLiteral("/player_action.png")));
    // Cancelled, so no order is made.
    press(act, QStringLiteral("CancelButton"));

    press(squad, QStringLiteral("btnOneToOne"));
    OneToOne& talk = OneToOne::instance();
    QVERIFY(QTest::qWaitForWindowExposed(&talk, kOutcomeCeilingMs));
    // Option 4 is clicked but OK is never pressed, so the dialog is still open when Main Menu is
    // pressed.
    clickOption(talk, 4);
    QVERIFY(talk.grab().save(shots + QStringLiteral("/one_to_one.png")));

    // Main Menu closes the squad screen along with the open one-to-one dialog, and the flag stays
    // clear because no order was given.
    press(squad, QStringLiteral("BtnReturnToMain"));
    QVERIFY(MainMenu::instance().isVisible());
    QVERIFY(!squad.isVisible());
    QVERIFY(!talk.isVisible());
    QVERIFY(!state().OrdersChanged);
}

// Generates main(), which creates the application and runs each private slot of TestSquadScreen,
// with the _data slots feeding their rows.
QTEST_MAIN(TestSquadScreen)
#include "tst_squad_screen.moc"
