/*
 * Drives the vidiprinter form through a stepped clock, so each minute, goal and pop-up of a run
 * arrives only when a test moves the clock on. Before each test, init resets the client model,
 * replaces the program-exit and save-orderform hooks, and makes a fresh program folder and clock.
 * cleanup unloads every form before those two are dropped. Most tests call startHandMade, which
 * writes weekly files from test data, sets the watch flags and presses Start. They then advance by
 * whole ticks and read the form's labels, text boxes, chooser and timer through the small lookup
 * helpers, which find each widget by its object name.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "client/model/ClientModel.h"
#include "client/reports/forms/ReplayPopups.h"
#include "client/reports/forms/Vidi.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "platform/Clock.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoGame.h"

namespace {

// Clock units per vidiprinter tick. In an unwatched run each tick is one minute on the time label,
// and each printed goal costs one more tick.
constexpr int kTick = 1700;

QString dataPath(const QString& name) {
    // TEST_SOURCE_DIR is a string-literal macro, so the compiler joins it with the folder literal
    // into one path.
    return QStringLiteral(TEST_SOURCE_DIR "/data/vidi/") + name;
}

void click(QWidget& window, const char* button) {
    // Finds the button by object name and clicks its centre with the left button. The click goes
    // through the form's own signal wiring, as a user's would.
    QTest::mouseClick(child<QPushButton>(window, QString::fromLatin1(button)), Qt::LeftButton);
}

QString timeShown(Vidi& vidi) {
    return child<QLabel>(vidi, "LblTime")->text();
}

QStringList scoreLines(Vidi& vidi) {
    // Empty entries are dropped, so an empty score box gives an empty list and a trailing newline
    // adds no line. Comparisons can then count printed goals directly.
    QStringList lines = child<QPlainTextEdit>(vidi, "Scores")->toPlainText().split(u'\n');
    lines.removeAll(QString());
    return lines;
}

QStringList boxLines(Vidi& vidi, const char* box) {
    // Unlike scoreLines, empty entries are kept. A box ending in a newline therefore yields a last
    // empty string, which is why the table sizes count the last line's end.
    return child<QPlainTextEdit>(vidi, QString::fromLatin1(box))->toPlainText().split(u'\n');
}

platform::Timer* vidiTimer(Vidi& vidi) {
    // The form's tick timer. Tests read isEnabled to tell whether a run is moving, paused, waiting
    // on a pop-up or stopped.
    return child<platform::Timer>(vidi, "vidiTimer");
}

// The goal pop-up when it is showing.
frmSplash2* popup() {
    frmSplash2* p = platform::formSlot<frmSplash2>();
    // Null when no pop-up is loaded or when it is hidden. Loops can poll this until a goal's
    // pop-up appears or goes.
    return p && p->isVisible() ? p : nullptr;
}

// Each entry is written as trimmed text, '=', then the item data as a string, joined with ';'. For
// example, "Premier Division=1;First Division=2" means two competitions whose data are 1 and 2.
QString chooserEntries(Vidi& vidi) {
    auto* box = child<QComboBox>(vidi, "CboCountry");
    QStringList entries;
    for (int i = 0; i < box->count(); ++i) {
        // Trimming removes padding in the item text, so expectations need no trailing blanks.
        entries << box->itemText(i).trimmed() + u'=' + box->itemData(i).toString();
    }
    return entries.join(u';');
}

// Expected goal lines in fixed columns: competition, home side, score, away side, score, scorer
// and minute. The scoring side is in capitals, as the Kingsbridge counts in shortLeagueOnScreen
// confirm.
const QString kYamada =
    "PREM      old town              0   RIVERSIDE ATHLETIC    1          T. Yamada     (12)";
const QString kBrennan =
    "PREM      old town              0   RIVERSIDE ATHLETIC    2          L. Brennan    (12)";
const QString kAchebe =
    "Eng L.C.  harbour town          0   FOXLEY ALBION         1          S. Achebe     (12)";

}  // namespace

// The vidiprinter driven as a manager drives it, on a clock the test moves on.
class TestVidi : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void demoRunFromTheMenu();
    void watchedGoalsComeOnePerTick();
    void unwatchedGoalsCountWithoutALine();
    void injuryTimeThenAllGamesCompleted();
    void pauseAndReturnToTheMenu();
    void popupNamesTheClub_data();
    void popupNamesTheClub();
    void closingStopsTheClockAndThePopup();
    void startAgainForgetsTheLastRun();
    void shortLeagueOnScreen();
    void largeLeagueAndFriendliesOnScreen();

private:
    // A game folder with the hand-made weekly files, and Vidi shown with Start pressed: the
    // fixtures named, each under its weekly name, or the Premier Division's and its League Cup's.
    Vidi& startHandMade(std::array<Integer, kVidiWatchFlags> flags,
                        const QMap<QString, QString>& files = {{"ENGTABS.TXT", "ENGTABS.TXT"},
                                                               {"Eng.txt", "Eng.txt"},
                                                               {"EngLC.txt", "EngLC.txt"}});
    // The tick count is widened to qint64 before multiplying, so the product is formed in the
    // clock's 64-bit argument type.
    void advanceTicks(int ticks) { clock_->advance(qint64(kTick) * ticks); }

    // Recreated in init and destroyed in cleanup, so weekly files from one test never reach the
    // next.
    std::unique_ptr<ProgramFolderFixture> folder_;
    // Timers under test fire only when this clock is advanced. Nothing moves between the test's
    // own steps.
    std::unique_ptr<platform::SteppedClock> clock_;
    // Counts calls to the end-program hook. Closing the vidiprinter should raise it to exactly
    // one.
    int ended_ = 0;
};

void TestVidi::init() {
    // The client model is reset first, because tests push managed clubs into state() and change
    // preferences.
    ClientModel::instance().reset();
    ended_ = 0;
    // Program exit is replaced by a counter and immediate exit by a no-op, so closing a form
    // cannot end the test run. The save-orderforms question always answers true.
    EndProgramHook() = [this] { ++ended_; };
    EndProgramAtOnceHook() = [] {};
    AskSaveOrderformsHook() = [](bool) { return true; };
    RouteMainScreensThroughExitRoutine();
    folder_ = std::make_unique<ProgramFolderFixture>();
    clock_ = std::make_unique<platform::SteppedClock>();
}

void TestVidi::cleanup() {
    // Forms are unloaded, and their deferred deletions delivered, while the clock and folder they
    // may still use are alive. Only then are those two dropped.
    platform::FormRegistry::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clock_.reset();
    folder_.reset();
}

Vidi& TestVidi::startHandMade(std::array<Integer, kVidiWatchFlags> flags,
                              const QMap<QString, QString>& files) {
    // The game ini comes from the demo settings, so window titles and competition names follow the
    // demo league.
    demo::writeGameIni(folder_->path(), demo::demoSettings());
    // Each map value names a test data file and its key names the copy under Weekly. QMap visits
    // the keys in sorted order.
    for (auto it = files.begin(); it != files.end(); ++it) {
        writeTestFile(folder_->file("Weekly/" + it.key()), readTestFile(dataPath(it.value())));
    }
    // A braced list like {1} sets only the first watch flag and leaves the rest zero.
    Prefs().VidiWatch = flags;
    Vidi& vidi = Vidi::instance();
    vidi.show();
    click(vidi, "btnStart");
    return vidi;
}

// The demo game as the run command opens it: goals arrive, tables and results change.
void TestVidi::demoRunFromTheMenu() {
    QVERIFY(placeDemoGame(folder_->path()));
    MainMenu& menu = MainMenu::instance();
    QVERIFY(menu.StartUp());
    // Whatever start-up left on the message-box hook is cleared before the run begins.
    platform::MessageBoxHook().clear();
    click(menu, "btnVidi");
    Vidi& vidi = Vidi::instance();
    QVERIFY(vidi.isVisible());
    QVERIFY(!menu.isVisible());
    QCOMPARE(vidi.windowTitle(), QString("Valmora Demo League orderform entry : Vidiprinter"));
    // Before Start the label reads "0 Minutes" with a capital M. After Start the hand-made runs
    // show "0 minutes".
    QCOMPARE(timeShown(vidi), QString("0 Minutes"));
    QVERIFY(!vidiTimer(vidi)->isEnabled());

    click(vidi, "btnStart");
    // Start stays disabled for the whole run and comes back only on completion or leaving.
    QVERIFY(!child<QPushButton>(vidi, "btnStart")->isEnabled());
    QCOMPARE(chooserEntries(vidi),
             QString("Premier Division=1;Premier Division League Cup=44;Premier Elite Cup=87;"
                     "First Division=2;Champions League Group 1=17"));
    // No competition is selected yet, but the table and results boxes are already filled.
    QCOMPARE(child<QComboBox>(vidi, "CboCountry")->currentIndex(), -1);
    const QStringList before = boxLines(vidi, "txtTable");
    QCOMPARE(before.size(), 22);  // the heading, 20 places, the last line's end
    QVERIFY(boxLines(vidi, "txtResult").first().contains("  0  -  0  "));

    // A goal of a managed club: its pop-up first, then the goal's line on top.
    for (int i = 0; i < 40 && !popup(); ++i) {
        advanceTicks(1);
    }
    QVERIFY(popup());
    const QString involving = child<QLabel>(*popup(), "lblInvolve")->text();
    QVERIFY2(involving == "INVOLVING ASH VALE" || involving == "INVOLVING KINGSMOOR ROVERS",
             qPrintable(involving));
    const qsizetype printed = scoreLines(vidi).size();
    // 6000 units closes a managed club's pop-up, and only then is the goal's line added.
    clock_->advance(6000);
    QVERIFY(!popup());
    QCOMPARE(scoreLines(vidi).size(), printed + 1);
    // mid(10) drops "INVOLVING " (ten characters), leaving the club name to look for in the newest
    // line.
    QVERIFY(scoreLines(vidi).first().contains(involving.mid(10)));

    clock_->advance(50 * kTick);
    QVERIFY(scoreLines(vidi).size() > 3);
    QVERIFY(boxLines(vidi, "txtTable") != before);
    // The Champions League group on screen, mid-run.
    auto* chooser = child<QComboBox>(vidi, "CboCountry");
    // Index 4 is "Champions League Group 1", the fifth chooser entry listed above.
    chooser->setCurrentIndex(4);
    QCOMPARE(boxLines(vidi, "txtTable").size(), 6);
    QVERIFY(boxLines(vidi, "txtResult").first().startsWith("REAL CLUB"));
    chooser->setCurrentIndex(0);
    // Waits in small steps for any pop-up to close, so the screenshot shows the form alone.
    while (popup()) {
        clock_->advance(100);
    }
    vidi.grab().save(testOutputFolder() + "/vidiprinter_mid_run.png");

    // 200 more ticks is well past the 101 a run needs after kick-off (see
    // injuryTimeThenAllGamesCompleted).
    clock_->advance(200 * kTick);
    QCOMPARE(timeShown(vidi), QString("All Games Completed"));
    QVERIFY(child<QPushButton>(vidi, "btnStart")->isEnabled());
    vidi.grab().save(testOutputFolder() + "/vidiprinter_completed.png");
    // Command1 leaves the vidiprinter and brings the main menu back.
    click(vidi, "Command1");
    QVERIFY(menu.isVisible());
    QVERIFY(!vidi.isVisible());
}

void TestVidi::watchedGoalsComeOnePerTick() {
    // Only the first watch flag is set. It covers the Premier Division and, as kAchebe's line
    // shows, its League Cup too.
    Vidi& vidi = startHandMade({1});
    QCOMPARE(timeShown(vidi), QString("0 minutes"));
    advanceTicks(11);
    QCOMPARE(timeShown(vidi), QString("11 minutes"));
    QVERIFY(scoreLines(vidi).isEmpty());
    advanceTicks(1);
    // The twelfth tick prints the first of minute 12's three goals instead of moving the clock
    // further.
    QCOMPARE(scoreLines(vidi), QStringList{kYamada});
    advanceTicks(1);
    QCOMPARE(timeShown(vidi), QString("12 minutes"));
    QCOMPARE(scoreLines(vidi), QStringList({kBrennan, kYamada}));
    advanceTicks(1);
    QCOMPARE(scoreLines(vidi), QStringList({kAchebe, kBrennan, kYamada}));
    advanceTicks(1);
    QCOMPARE(timeShown(vidi), QString("12 minutes"));
    QCOMPARE(scoreLines(vidi).size(), 3);
    // Three goals in minute 12 take three extra ticks: 11 + 1 + 3 = 15 ticks still show 12
    // minutes, and the sixteenth moves to 13.
    advanceTicks(1);
    QCOMPARE(timeShown(vidi), QString("13 minutes"));
    QVERIFY(!popup());
    vidi.grab().save(testOutputFolder() + "/vidiprinter_hand_made.png");
}

void TestVidi::unwatchedGoalsCountWithoutALine() {
    // All watch flags are zero: goals change the results but print no line and take no extra tick.
    Vidi& vidi = startHandMade({});
    // No competition chosen: the first league's table and results.
    QCOMPARE(boxLines(vidi, "txtTable")[1],
             QString("1.   HARBOUR CITY                9           29"));
    // With no goal ticks, 12 ticks give exactly 12 minutes, unlike the watched run above.
    advanceTicks(12);
    QCOMPARE(timeShown(vidi), QString("12 minutes"));
    QVERIFY(scoreLines(vidi).isEmpty());
    // By minute 12 both of the league goals seen in kYamada and kBrennan are in the score.
    QCOMPARE(boxLines(vidi, "txtResult")[1],
             QString("OLD TOWN              0  -  2  RIVERSIDE ATHLETIC  "));
    // Index 1 is the League Cup, which has results but no table.
    child<QComboBox>(vidi, "CboCountry")->setCurrentIndex(1);
    QCOMPARE(boxLines(vidi, "txtTable"), QStringList{"No Tables for Premier Division League Cup"});
    QCOMPARE(boxLines(vidi, "txtResult").first(),
             QString("HARBOUR TOWN        (2) 0 - 1 (2) FOXLEY ALBION      "));
    advanceTicks(30);
    QCOMPARE(boxLines(vidi, "txtResult").first(),
             QString("HARBOUR TOWN        (3) 1 - 1 (2) FOXLEY ALBION      "));
    QVERIFY(scoreLines(vidi).isEmpty());
}

void TestVidi::injuryTimeThenAllGamesCompleted() {
    Vidi& vidi = startHandMade({});
    // One tick per minute: 90 ticks show 90 minutes.
    advanceTicks(90);
    QCOMPARE(timeShown(vidi), QString("90 minutes"));
    advanceTicks(1);
    QCOMPARE(timeShown(vidi), QString("Injury Time"));
    // Ticks 91 to 100 all read "Injury Time", and the run ends on tick 101.
    advanceTicks(9);
    QCOMPARE(timeShown(vidi), QString("Injury Time"));
    QVERIFY(!child<QPushButton>(vidi, "btnStart")->isEnabled());
    advanceTicks(1);
    QCOMPARE(timeShown(vidi), QString("All Games Completed"));
    QVERIFY(child<QPushButton>(vidi, "btnStart")->isEnabled());
    QVERIFY(!vidiTimer(vidi)->isEnabled());
    // The final table is the file's.
    QCOMPARE(boxLines(vidi, "txtTable").mid(1, 3),
             QStringList({"1.   ASH VALE                    12          30",
                          "2.   HARBOUR CITY                8           28",
                          "3.   Old Town                    5           25"}));
    // The injury-time goal was counted.
    QCOMPARE(boxLines(vidi, "txtResult")[1],
             QString("OLD TOWN              0  -  3  RIVERSIDE ATHLETIC  "));
}

void TestVidi::pauseAndReturnToTheMenu() {
    Vidi& vidi = startHandMade({});
    advanceTicks(5);
    auto* pause = child<QCheckBox>(vidi, "btnPause");
    // While the pause box is checked, the clock moves on but the label stays put.
    QTest::mouseClick(pause, Qt::LeftButton);
    QVERIFY(pause->isChecked());
    advanceTicks(10);
    QCOMPARE(timeShown(vidi), QString("5 minutes"));
    QTest::mouseClick(pause, Qt::LeftButton);
    // Unpausing resumes from minute 5: one more tick shows 6.
    advanceTicks(1);
    QCOMPARE(timeShown(vidi), QString("6 minutes"));

    QTest::mouseClick(pause, Qt::LeftButton);
    // Leaving while paused unchecks pause, stops the timer and re-enables Start, so later ticks
    // change nothing.
    click(vidi, "Command1");
    QVERIFY(!vidi.isVisible());
    QVERIFY(MainMenu::instance().isVisible());
    QVERIFY(!pause->isChecked());
    QVERIFY(!vidiTimer(vidi)->isEnabled());
    QVERIFY(child<QPushButton>(vidi, "btnStart")->isEnabled());
    advanceTicks(10);
    QCOMPARE(timeShown(vidi), QString("6 minutes"));
}

void TestVidi::popupNamesTheClub_data() {
    // Columns: the names of the managed clubs, the five alert strings, and the pop-up labels
    // expected in order for the minute-12 goal between Old Town and Riverside Athletic.
    QTest::addColumn<QStringList>("managed");
    QTest::addColumn<QStringList>("alerts");
    QTest::addColumn<QStringList>("popups");
    // "No Club Selected" in every alert slot stands for no alerts at all.
    const QStringList none{"No Club Selected", "No Club Selected", "No Club Selected",
                           "No Club Selected", "No Club Selected"};
    QTest::newRow("a managed club")
        << QStringList{"Riverside Athletic"} << none << QStringList{"INVOLVING RIVERSIDE ATHLETIC"};
    // " old town " matches Old Town despite its case and surrounding blanks. Riverside Athletic in
    // the fifth slot adds no pop-up here, and neither does the unrelated managed club.
    QTest::newRow("an alert club, in any case")
        << QStringList{"Ash Vale"}
        << QStringList{"No Club Selected", " old town ", "", "No Club Selected",
                       "Riverside Athletic"}
        << QStringList{"INVOLVING OLD TOWN"};
    // A managed club and an alert club in the same goal give two pop-ups, the managed club's
    // first.
    QTest::newRow("managed and alert: two in a row")
        << QStringList{"Ash Vale", "Riverside Athletic"} << QStringList{"Old Town", "", "", "", ""}
        << QStringList{"INVOLVING RIVERSIDE ATHLETIC", "INVOLVING OLD TOWN"};
    // The name must stand between blanks: the start of a word is no club.
    QTest::newRow("part of a word is no club")
        << QStringList{"Rivers"} << QStringList{"Old Tow", "", "", "", ""} << QStringList{};
}

void TestVidi::popupNamesTheClub() {
    QFETCH(QStringList, managed);
    QFETCH(QStringList, alerts);
    QFETCH(QStringList, popups);
    // Each name becomes a managed ClubRec with only its Name set.
    for (const QString& name : managed) {
        ClubRec club;
        club.Name = name;
        state().ManagedClubs.push_back(club);
    }
    // The row must supply at least five alert strings, since each index from 0 to 4 is read.
    for (int i = 0; i < 5; ++i) {
        Prefs().VidiAlert[static_cast<size_t>(i)] = alerts[i];
    }
    Vidi& vidi = startHandMade({1});
    // Twelve ticks reach the minute-12 goal, where the first pop-up appears.
    advanceTicks(12);
    for (const QString& text : popups) {
        QVERIFY2(popup(), qPrintable(text));
        QCOMPARE(child<QLabel>(*popup(), "lblInvolve")->text(), text);
        // An interval of 6000 rather than the usual 3000, modal to the whole application.
        QCOMPARE(child<platform::Timer>(*popup(), "tmr")->interval(), 6000);
        QVERIFY(popup()->windowModality() == Qt::ApplicationModal);
        // The clock waits for the pop-up, and the goal's line comes after it.
        QVERIFY(!vidiTimer(vidi)->isEnabled());
        QVERIFY(scoreLines(vidi).isEmpty());
        if (text == popups.first()) {
            popup()->grab().save(testOutputFolder() + "/vidiprinter_involving.png");
        }
        // Still showing at 5999 and gone at 6000, so the pop-up lasts exactly its interval. The
        // next expected pop-up is checked in the following pass.
        clock_->advance(5999);
        QVERIFY(popup());
        clock_->advance(1);
    }
    QVERIFY(!popup());
    // Only after every pop-up closes is the single goal line printed and the timer re-enabled.
    QCOMPARE(scoreLines(vidi), QStringList{kYamada});
    QVERIFY(vidiTimer(vidi)->isEnabled());
    // The next goal pop-up of a replay stays its usual 3 seconds.
    QCOMPARE(child<platform::Timer>(frmSplash2::instance(), "tmr")->interval(), 3000);
}

void TestVidi::closingStopsTheClockAndThePopup() {
    ClubRec club;
    club.Name = QStringLiteral("Riverside Athletic");
    state().ManagedClubs.push_back(club);
    Vidi& vidi = startHandMade({1});
    advanceTicks(12);
    QVERIFY(popup());
    // QPointer turns null if the pop-up is deleted, so the later check holds whether it was
    // deleted or only hidden.
    QPointer<frmSplash2> shown = popup();
    vidi.close();
    // Closing the vidiprinter calls the end-program hook exactly once.
    QCOMPARE(ended_, 1);
    QVERIFY(!shown || !shown->isVisible());
    QVERIFY(!platform::formSlot<frmSplash2>());
    QVERIFY(!vidiTimer(vidi)->isEnabled());
    // Nothing of the run goes on: no line, no tick.
    clock_->advance(20 * kTick);
    QVERIFY(scoreLines(vidi).isEmpty());
    // The time stays where the close left it, 12 minutes.
    QCOMPARE(timeShown(vidi), QString("12 minutes"));
    QVERIFY(!platform::formSlot<frmSplash2>());
}

void TestVidi::startAgainForgetsTheLastRun() {
    Vidi& vidi = startHandMade({1});
    // 120 ticks end the run, as 101 ticks would.
    advanceTicks(120);
    QCOMPARE(timeShown(vidi), QString("All Games Completed"));
    QVERIFY(!scoreLines(vidi).isEmpty());
    // Removing the League Cup and table files shows whether a new Start rereads the folder instead
    // of reusing the last run.
    QVERIFY(QFile::remove(folder_->file("Weekly/EngLC.txt")));
    QVERIFY(QFile::remove(folder_->file("Weekly/ENGTABS.TXT")));
    click(vidi, "btnStart");
    QCOMPARE(timeShown(vidi), QString("0 minutes"));
    QVERIFY(scoreLines(vidi).isEmpty());
    // Only the Premier Division is left to choose, since only Eng.txt remains.
    QCOMPARE(chooserEntries(vidi), QString("Premier Division=1"));
    // The table file went: no table of the last run stays on screen.
    QCOMPARE(child<QPlainTextEdit>(vidi, "txtTable")->toPlainText(), QString());
    QCOMPARE(boxLines(vidi, "txtResult").first(),
             QString("ASH VALE              0  -  0  HARBOUR CITY        "));
    advanceTicks(12);
    // The same minute-12 goal prints again as the only line, so no lines from the last run
    // survive.
    QCOMPARE(scoreLines(vidi), QStringList{kYamada});
}

// A league of 18 clubs with a footnote below its table: 18 places on screen, moving with the
// goals, the first match's eight goals printed one by one.
void TestVidi::shortLeagueOnScreen() {
    std::array<Integer, kVidiWatchFlags> flags{};
    // Index 1 watches the First Division, whose chooser data is 2.
    flags[1] = 1;  // the second league
    Vidi& vidi = startHandMade(
        flags, {{"ENG1TABS.TXT", "SHORT_LEAGUE_TABS.TXT"}, {"Eng1.txt", "SHORT_LEAGUE.txt"}});
    QCOMPARE(chooserEntries(vidi), QString("First Division=2"));
    child<QComboBox>(vidi, "CboCountry")->setCurrentIndex(0);
    QStringList table = boxLines(vidi, "txtTable");
    // The footnote below the file's table is not among these lines.
    QCOMPARE(table.size(), 20);  // the heading, 18 places, the last line's end
    QCOMPARE(table[1], QString("1.   HARBOUR TOWN                5           11"));
    QCOMPARE(table[18], QString("18.  NETHERBY                    -6          2"));
    QCOMPARE(table.last(), QString());
    // Four result lines, the last of them being the final line's end.
    QCOMPARE(boxLines(vidi, "txtResult").size(), 4);
    vidi.grab().save(testOutputFolder() + "/vidiprinter_short_league_kick_off.png");

    // 30 minutes plus four goal ticks lands the label exactly on 30 minutes.
    advanceTicks(30 + 4);  // four goals printed by then, each taking a tick of its own
    QCOMPARE(timeShown(vidi), QString("30 minutes"));
    table = boxLines(vidi, "txtTable");
    QCOMPARE(table.size(), 20);
    QCOMPARE(table[1], QString("1.   OLD TOWN-ON-SEA             7           13"));
    QCOMPARE(table[18], QString("18.  KINGSBRIDGE ATHLETIC        -5          1"));
    QCOMPARE(scoreLines(vidi).first(),
             QString("DIV1      harbour town          0   FOXLEY ALBION         1          "
                     "M. Nash       (30)"));
    vidi.grab().save(testOutputFolder() + "/vidiprinter_short_league_mid_run.png");

    advanceTicks(100);
    QCOMPARE(timeShown(vidi), QString("All Games Completed"));
    // Twelve goal lines in all, eight of them from the first match.
    QCOMPARE(scoreLines(vidi).size(), 8 + 2 + 2);
    QCOMPARE(scoreLines(vidi).filter("KINGSBRIDGE").size(), 0);
    // Kingsbridge Athletic appears in lower case in all eight lines, so it conceded every one.
    QCOMPARE(scoreLines(vidi).filter("kingsbridge athletic").size(), 8);
    table = boxLines(vidi, "txtTable");
    QCOMPARE(table.size(), 20);
    QCOMPARE(table[1], QString("1.   OLD TOWN-ON-SEA             12          13"));
    QCOMPARE(table[18], QString("18.  KINGSBRIDGE ATHLETIC        -10         1"));
    vidi.grab().save(testOutputFolder() + "/vidiprinter_short_league_completed.png");
}

// A league of 24 clubs whose results write one attendance without brackets and one in words,
// and friendlies without attendances, watched.
void TestVidi::largeLeagueAndFriendliesOnScreen() {
    std::array<Integer, kVidiWatchFlags> flags{};
    // Index 11 watches the friendlies, although their chooser data is 15.
    flags[11] = 1;  // the friendlies
    Vidi& vidi = startHandMade(flags, {{"ENG2TABS.TXT", "LARGE_LEAGUE_TABS.TXT"},
                                       {"Eng2.txt", "LARGE_LEAGUE.txt"},
                                       {"FR.txt", "FRIENDLIES.txt"}});
    QCOMPARE(chooserEntries(vidi), QString("Second Division=3;Friendlies=15"));
    auto* chooser = child<QComboBox>(vidi, "CboCountry");
    chooser->setCurrentIndex(0);
    QStringList table = boxLines(vidi, "txtTable");
    QCOMPARE(table.size(), 26);  // the heading, 24 places, the last line's end
    QCOMPARE(table[1], QString("1.   HARBOUR CITY                16          39"));
    QCOMPARE(table[24], QString("24.  MORTON VALE                 -15         7"));
    QCOMPARE(boxLines(vidi, "txtResult"),
             QStringList({"ASH VALE              0  -  0  HARBOUR CITY        ",
                          "LINDEN                0  -  0  MORTON VALE         ", ""}));
    chooser->setCurrentIndex(1);
    // The heading keeps a trailing blank after the competition name.
    QCOMPARE(boxLines(vidi, "txtTable"), QStringList{"No Tables for Friendlies "});
    QCOMPARE(boxLines(vidi, "txtResult"),
             QStringList({"ASH VALE              0  -  0  EASTBROOK           ",
                          "HARBOUR CITY          0  -  0  CORINTHIAN CASUALS  ", ""}));

    // 101 ticks finish the run, and four watched friendly goals add one tick each.
    advanceTicks(101 + 4);  // each friendly's goal prints on a tick of its own
    QCOMPARE(timeShown(vidi), QString("All Games Completed"));
    const QStringList printed = scoreLines(vidi);
    QCOMPARE(printed.size(), 4);
    // Only friendly goals print. The Second Division's goals change its table but are unwatched.
    QCOMPARE(printed.filter(QRegularExpression("^Friendly  ")).size(), 4);
    // In lower case, Corinthian Casuals conceded both goals of their 2-0 defeat.
    QCOMPARE(printed.filter("corinthian casuals").size(), 2);
    QCOMPARE(boxLines(vidi, "txtResult"),
             QStringList({"ASH VALE              1  -  1  EASTBROOK           ",
                          "HARBOUR CITY          2  -  0  CORINTHIAN CASUALS  ", ""}));
    chooser->setCurrentIndex(0);
    table = boxLines(vidi, "txtTable");
    QCOMPARE(table[1], QString("1.   ASH VALE                    20          40"));
    QCOMPARE(table[24], QString("24.  MORTON VALE                 -14         9"));
    QCOMPARE(boxLines(vidi, "txtResult").first(),
             QString("ASH VALE              2  -  1  HARBOUR CITY        "));
    // Pending events are handled first, so the screenshot shows the last index change already
    // painted.
    QCoreApplication::processEvents();
    vidi.grab().save(testOutputFolder() + "/vidiprinter_large_league_completed.png");
}

// QTEST_MAIN supplies main, which creates the application and runs each private slot with init
// before it and cleanup after it.
QTEST_MAIN(TestVidi)
#include "tst_vidi.moc"
