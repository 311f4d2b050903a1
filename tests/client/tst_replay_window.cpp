/*
 * Drives the Kickscope replay window through its widgets as a manager would, on a stepped clock
 * that each test moves on by hand, so every tick falls at a known millisecond. Each test opens the
 * window through openReplay, which keeps it in window_ and types a path into it, then starts the
 * replay with play. The test then calls clock_->advance and reads the grid, the pop-ups (through
 * shownPopup) and the message boxes (through shown()). init gives each test a fresh model, program
 * folder and clock. cleanup unloads and deletes every form before it drops the clock and folder.
 */
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include "client/model/ClientModel.h"
#include "client/reports/forms/Kickscope.h"
#include "client/reports/forms/ReplayPopups.h"
#include "platform/Clock.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "replay_fixture.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

namespace {

// Joins the name to the replay data folder under TEST_SOURCE_DIR, e.g. fixture("ASHV#REPLAY.TXT");
// unplayableFileLeavesTheReplayIdle tells these paths apart from folder-relative names by a
// leading '/'.
QString fixture(const QString& name) {
    return QStringLiteral(TEST_SOURCE_DIR "/data/replay/") + name;
}

// Uses the pop-up's object name, with ':' and its txtTime label's text added when it has that
// label, so the half-time and full-time pop-ups read "frmSplash6:HALF TIME" and "frmSplash6:FULL
// TIME" while the others keep their bare name.
QString popupName(QWidget* popup) {
    QString name = popup->objectName();
    if (auto* time = popup->findChild<QLabel*>(QStringLiteral("txtTime"))) {
        name += u':' + time->text();
    }
    return name;
}

// A row's text with its background and text colours, as "text [#back/#text]".
QString colouredRow(const QTableWidget* grid, int row) {
    // Only column 0 is read, and the item is used without a check, so the row must exist in the
    // grid.
    const QTableWidgetItem* item = grid->item(row, 0);
    return QStringLiteral("%1 [%2/%3]")
        .arg(item->text(), item->background().color().name(), item->foreground().color().name());
}

}  // namespace

// The replay window as a manager uses it, on a clock the test moves on.
class TestReplayWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void demoReplayFillsTheGrid();
    void pauseStopAndSpeedAtTheNextTick();
    void popupHoldsTheReplayAndClosesItself();
    void unplayableFileLeavesTheReplayIdle_data();
    void unplayableFileLeavesTheReplayIdle();
    void playWithoutFileBrowses();
    void search();
    void closingClosesOnlyTheReplay();
    void stopAsTheReportEndsLeavesTheNextPlayAlone();

private:
    // Shows the single Kickscope window, keeps it in window_ for play and runToEnd, and types path
    // into its file box; it must run before either of them.
    Kickscope& openReplay(const QString& path);
    // Clicks cmdView on window_, so openReplay must have run first.
    void play();
    // Moves the clock on in small steps until the replay is idle again, noting each pop-up as
    // it opens; no row may be added while one is open.
    QStringList runToEnd();
    std::unique_ptr<ProgramFolderFixture> folder_;
    // Moved on only by the tests' advance calls, in milliseconds, so each tick comes at a known
    // point, e.g. the first row 500 ms after play.
    std::unique_ptr<platform::SteppedClock> clock_;
    // Set by openReplay; play and runToEnd reach the window's buttons and grid through it.
    Kickscope* window_ = nullptr;
};

void TestReplayWindow::init() {
    // The model is reset first so no state from an earlier test function carries over.
    ClientModel::instance().reset();
    folder_ = std::make_unique<ProgramFolderFixture>();
    clock_ = std::make_unique<platform::SteppedClock>();
}

void TestReplayWindow::cleanup() {
    platform::FormRegistry::unloadAll();
    // Flushes the deferred deletions so the unloaded forms are gone before the clock and folder
    // are reset, and the next test's instance() calls build new windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clock_.reset();
    folder_.reset();
}

Kickscope& TestReplayWindow::openReplay(const QString& path) {
    Kickscope& k = Kickscope::instance();
    k.show();
    window_ = &k;
    // keyClicks types the path one character at a time; an empty path types nothing, which leaves
    // txtF empty as playWithoutFileBrowses needs.
    QTest::keyClicks(child<QLineEdit>(k, "txtF"), path);
    return k;
}

void TestReplayWindow::play() {
    QTest::mouseClick(child<QPushButton>(*window_, "cmdView"), Qt::LeftButton);
}

QStringList TestReplayWindow::runToEnd() {
    auto* grid = child<QTableWidget>(*window_, "msfGrid");
    auto* playButton = child<QPushButton>(*window_, "cmdView");
    QStringList popups;
    // A pop-up already open on entry counts as seen, so it is not listed again, and rows are
    // counted from the number there now.
    QPointer<QWidget> open = shownPopup();
    int rowsWhenOpened = grid->rowCount();
    // The replay is idle again once cmdView is enabled; at most 20000 steps of 50 ms, 1,000,000 ms
    // in all, are tried, so a replay that never ends returns what was seen instead of looping for
    // ever.
    for (int i = 0; i < 20000 && !playButton->isEnabled(); ++i) {
        clock_->advance(50);
        QWidget* now = shownPopup();
        // A pop-up is new when it is a different widget from the last step's, so two goal pop-ups
        // in a row are both listed; each new one resets the row count it is held to.
        if (now && now != open) {
            popups << popupName(now);
            rowsWhenOpened = grid->rowCount();
        }
        if (now) {
            if (grid->rowCount() != rowsWhenOpened) {
                qWarning("a row came while %s was open", qPrintable(now->objectName()));
                // An empty list makes the caller's comparison fail, and the warning names the
                // pop-up that was open.
                return {};
            }
        }
        open = now;
    }
    return popups;
}

void TestReplayWindow::demoReplayFillsTheGrid() {
    // The demo game's league report is placed in the program folder and played from there.
    QVERIFY(placeDemoGame(folder_->path()));
    Kickscope& k = openReplay(folder_->file("Squadsheets/ASHV#LEAGUE.TXT"));
    play();
    // A finished report: its end beside the replay, and a box before the game starts.
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].text, QString("Press to start the game"));
    QCOMPARE(shown()[0].icon, platform::Icon::Information);
    QVERIFY(frmRefBlows::instance().isVisible());
    QVERIFY(child<QPlainTextEdit>(frmRefBlows::instance(), "txtMsg")
                ->toPlainText()
                .startsWith("Style   Movement   Passing"));

    auto* grid = child<QTableWidget>(k, "msfGrid");
    // The first row comes exactly 500 ms after play: at 499 ms there is none, and one more
    // millisecond adds it.
    clock_->advance(499);
    QCOMPARE(grid->rowCount(), 0);
    clock_->advance(1);
    QCOMPARE(grid->rowCount(), 1);

    // Half way, for a look at the replay and a pop-up.
    QStringList popups;
    // Steps of 50 ms until three pop-ups are seen, at most 2000 steps; here a pop-up is new when
    // its name differs from the last one listed, unlike runToEnd, which compares widgets.
    for (int i = 0; i < 2000 && popups.size() < 3; ++i) {
        clock_->advance(50);
        if (QWidget* popup = shownPopup();
            popup && (popups.isEmpty() || popups.last() != popup->objectName())) {
            popups << popup->objectName();
            if (popup->objectName() == u"frmSplash2") {
                // Screenshots of the first goal pop-up and of the window behind it go to the test
                // output folder.
                popup->grab().save(testOutputFolder() + "/replay_goal_popup.png");
                k.grab().save(testOutputFolder() + "/kickscope_replay.png");
            }
        }
    }
    QCOMPARE(popups, QStringList({"frmSplash3", "frmSplash", "frmSplash2"}));
    // runToEnd starts with the goal pop-up still open, so it lists only the pop-ups that follow
    // it.
    popups << runToEnd();
    QCOMPARE(popups, QStringList({"frmSplash3", "frmSplash", "frmSplash2",
                                  "frmSplash2",  // the first half's goals
                                  "frmSplash6:HALF TIME", "frmSplash2",
                                  "frmSplash5",  // Harbour Town adjusted themselves
                                  "frmSplash4", "frmSplash5", "frmSplash1", "frmSplash2",
                                  "frmSplash2", "frmSplash6:FULL TIME",
                                  // the friendly in the same file
                                  "frmSplash", "frmSplash6:FULL TIME"}));

    const QStringList rows = gridRows(grid);
    QCOMPARE(colouredRow(grid, 0), QString("Ash Vale v Harbour Town [#ffffff/#0000ff]"));
    // The kick-off row is found by its text and must come after the title, which is row 0.
    const int kickOff = int(rows.indexOf("1 mins - Ash Vale 0 - 0 Harbour Town"));
    QVERIFY(kickOff > 0);
    QCOMPARE(colouredRow(grid, kickOff),
             QString("1 mins - Ash Vale 0 - 0 Harbour Town [#1e5a28/#ffffff]"));
    // The goal row and the row after it share #ffe100/#000000, and the third row goes back to the
    // kick-off pair #1e5a28/#ffffff.
    const int goal = int(rows.indexOf(QRegularExpression("Colm Deasy \\(H STRC\\) SCORED.*")));
    QVERIFY(goal > kickOff);
    QCOMPARE(colouredRow(grid, goal).section(" [", 1), QString("#ffe100/#000000]"));
    QCOMPARE(colouredRow(grid, goal + 1).section(" [", 1), QString("#ffe100/#000000]"));
    QCOMPARE(colouredRow(grid, goal + 2).section(" [", 1), QString("#1e5a28/#ffffff]"));
    // Markers, the home club's statistics and the possession breakdown never show.
    for (const QString& row : rows) {
        QVERIFY2(!QStringList({"M", "HG", "AG", "Possession breakdowns", "Broken down as follows"})
                      .contains(row),
                 qPrintable(row));
        QVERIFY2(!row.startsWith("Ash Vale,") && !row.startsWith("&H"), qPrintable(row));
    }
    // A line of 43 dashes is among the rows the grid does show.
    QVERIFY(rows.contains(QString(43, u'-')));
    QVERIFY(rows.contains("Kingsmoor Rovers 0 - 0 Ash Vale"));
    // The end of the file leaves the window idle.
    QVERIFY(!child<QPushButton>(k, "cmdStop")->isEnabled());
    QVERIFY(!child<QCheckBox>(k, "chkPause")->isEnabled());
    QVERIFY(!child<platform::Timer>(k, "MatchTime")->isEnabled());
}

void TestReplayWindow::pauseStopAndSpeedAtTheNextTick() {
    Kickscope& k = openReplay(fixture("ASHV#REPLAY.TXT"));
    play();
    auto* grid = child<QTableWidget>(k, "msfGrid");
    auto* pause = child<QCheckBox>(k, "chkPause");
    auto* slider = child<QSlider>(k, "sldSpeed");
    // While the replay plays, pause is enabled and cmdView is not.
    QVERIFY(pause->isEnabled());
    QVERIFY(!child<QPushButton>(k, "cmdView")->isEnabled());
    clock_->advance(500);
    QCOMPARE(grid->rowCount(), 1);

    // The fastest pace, from the next tick on.
    slider->setFocus();
    // End moves the slider to 1000, the fastest pace, and the next row then comes 100 ms after the
    // last: 99 ms add nothing, and the hundredth millisecond adds row 2.
    QTest::keyClick(slider, Qt::Key_End);
    QCOMPARE(slider->value(), 1000);
    clock_->advance(99);
    QCOMPARE(grid->rowCount(), 1);
    clock_->advance(1);
    QCOMPARE(grid->rowCount(), 2);

    // The click lands 6 pixels in from the check box's left edge, at half its height.
    QTest::mouseClick(pause, Qt::LeftButton, {}, QPoint(6, pause->height() / 2));
    QVERIFY(pause->isChecked());
    // While paused, 5000 ms add no row.
    clock_->advance(5000);
    QCOMPARE(grid->rowCount(), 2);
    QTest::mouseClick(pause, Qt::LeftButton, {}, QPoint(6, pause->height() / 2));
    clock_->advance(100);  // the colour pair: no row
    clock_->advance(100);
    QCOMPARE(gridRows(grid).last(), QString("1 mins - Ash Vale 0 - 0 Harbour Town"));

    // Slowest: 1100 ms.
    QTest::keyClick(slider, Qt::Key_Home);
    // From the Home position each tick takes 1100 ms: 1099 ms after the last row there are still
    // three rows, and one more millisecond adds the fourth.
    clock_->advance(1099);
    QCOMPARE(grid->rowCount(), 3);
    clock_->advance(1);
    QCOMPARE(grid->rowCount(), 4);

    // Stop leaves cmdStop enabled until the next tick, 1100 ms on; that tick adds no row and
    // returns the window to idle.
    QTest::mouseClick(child<QPushButton>(k, "cmdStop"), Qt::LeftButton);
    QVERIFY(child<QPushButton>(k, "cmdStop")->isEnabled());  // acts at the next tick
    clock_->advance(1100);
    QCOMPARE(grid->rowCount(), 4);
    QVERIFY(child<QPushButton>(k, "cmdView")->isEnabled());
    QVERIFY(!child<QPushButton>(k, "cmdStop")->isEnabled());
    QVERIFY(!pause->isEnabled());
    // Another 10 s add no row, so nothing keeps the replay going after Stop.
    clock_->advance(10000);
    QCOMPARE(grid->rowCount(), 4);

    // Played again, the rows follow those already there.
    play();
    // Playing again keeps the four rows and reads the file from its start, so the fifth row is its
    // title line.
    clock_->advance(1100);
    QCOMPARE(grid->rowCount(), 5);
    QCOMPARE(gridRows(grid).last(), QString("Ash Vale v Harbour Town"));
}

void TestReplayWindow::popupHoldsTheReplayAndClosesItself() {
    Kickscope& k = openReplay(fixture("ASHV#REPLAY.TXT"));
    play();
    auto* grid = child<QTableWidget>(k, "msfGrid");
    // Six steps to the corner.
    clock_->advance(6 * 500);
    QWidget* corner = shownPopup();
    QVERIFY(corner);
    QCOMPARE(corner->objectName(), QString("frmSplash3"));
    // The corner pop-up is modal and holds the replay while it is open.
    QVERIFY(corner->isModal());
    const int rows = grid->rowCount();
    QCOMPARE(gridRows(grid).last(), QString("Ash Vale win a corner on the right"));
    // Closing the report's end beside the replay does not stop it.
    QTest::mouseClick(child<QPushButton>(frmRefBlows::instance(), "cmdExit"), Qt::LeftButton);
    // The report-end form's slot is empty after its exit click.
    QVERIFY(!platform::formSlot<frmRefBlows>());
    // The pop-up stays for 3000 ms: at 2999 ms it is the same widget with no new row, and the next
    // millisecond closes it.
    clock_->advance(2999);
    QCOMPARE(shownPopup(), corner);
    QCOMPARE(grid->rowCount(), rows);
    clock_->advance(1);
    QVERIFY(!shownPopup());
    // The next tick goes on: the colour pair, then the goal with its pop-up.
    clock_->advance(1000);
    QCOMPARE(shownPopup()->objectName(), QString("frmSplash2"));
    QCOMPARE(child<QLabel>(*shownPopup(), "lblInvolve")->text(), QString());
    QCOMPARE(grid->rowCount(), rows + 1);
}

void TestReplayWindow::unplayableFileLeavesTheReplayIdle_data() {
    QTest::addColumn<QString>("file");
    // No file of this name is placed in the folder.
    QTest::newRow("gone") << QStringLiteral("Squadsheets/GONE#1.TXT");
    QTest::newRow("finished without Style") << fixture("ASHV#NOSTYLE.TXT");
    QTest::newRow("first line without v") << fixture("ASHV#NOTITLE.TXT");
}

void TestReplayWindow::unplayableFileLeavesTheReplayIdle() {
    QFETCH(QString, file);
    // Rows starting with '/' are fixture paths; the others are joined to the program folder.
    Kickscope& k = openReplay(file.startsWith(u'/') ? file : folder_->file(file));
    play();
    // Each case shows one warning titled "Match file not played", leaves the window idle with no
    // report-end window, and adds no row in the next 10 s.
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].title, QString("Match file not played"));
    QCOMPARE(shown()[0].icon, platform::Icon::Warning);
    QVERIFY(child<QPushButton>(k, "cmdView")->isEnabled());
    QVERIFY(!child<QPushButton>(k, "cmdStop")->isEnabled());
    QVERIFY(!child<QCheckBox>(k, "chkPause")->isEnabled());
    QVERIFY(!platform::formSlot<frmRefBlows>());
    clock_->advance(10000);
    QCOMPARE(child<QTableWidget>(k, "msfGrid")->rowCount(), 0);
}

void TestReplayWindow::playWithoutFileBrowses() {
    Kickscope& k = openReplay(QString());
    const QString chosen = folder_->file("Squadsheets/ASHV#LEAGUE.TXT");
    // The dialog hook's answer is set before play, which both shows the box and opens the dialog.
    platform::FileDialogHook().setNextAnswer(chosen);
    play();
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].title, QString("Stop !!!"));
    QCOMPARE(shown()[0].text, QString("Please select match file."));
    const auto dialogs = platform::FileDialogHook().shown();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs[0].filter, QString("*.txt"));
    // The dialog opens on the Squadsheets folder with a *.txt filter; its answer fills txtF
    // without starting the replay, so the window stays idle.
    QVERIFY(dialogs[0].folder.endsWith("/Squadsheets"));
    QCOMPARE(child<QLineEdit>(k, "txtF")->text(), chosen);
    QVERIFY(child<QPushButton>(k, "cmdView")->isEnabled());
    QVERIFY(!child<QPushButton>(k, "cmdStop")->isEnabled());
    QVERIFY(!child<QCheckBox>(k, "chkPause")->isEnabled());
    // A cancelled dialog leaves the path as it was.
    QTest::mouseClick(child<QPushButton>(k, "cmdB"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(k, "txtF")->text(), chosen);
}

void TestReplayWindow::search() {
    Kickscope& k = openReplay(fixture("ASHV#REPLAY.TXT"));
    auto* grid = child<QTableWidget>(k, "msfGrid");
    auto* words = child<QLineEdit>(k, "txtSearch");
    // An empty txtSearch brings a box and puts the focus on the search box; focus is only checked
    // when the window is active.
    QTest::mouseClick(child<QPushButton>(k, "cmdSearch"), Qt::LeftButton);
    QCOMPARE(shown().last().text, QString("Please enter search fields."));
    QVERIFY(words->hasFocus() || !k.isActiveWindow());

    // The search reads the file in txtF without playing it; the comma-separated words match
    // without regard to case, so CORNER finds the corner row and booked finds the booking.
    QTest::keyClicks(words, "CORNER, booked");
    QTest::mouseClick(child<QPushButton>(k, "cmdSearch"), Qt::LeftButton);
    QCOMPARE(gridRows(grid),
             QStringList({"Ash Vale win a corner on the right", "Ray Dunn has been booked"}));
    // Search results carry no background brush, unlike played rows.
    QCOMPARE(grid->item(0, 0)->background().style(), Qt::NoBrush);
    // A second search empties the rows, keeps their number, and adds below them.
    words->clear();
    // JOS matches the row holding José, and no other row of the file matches.
    QTest::keyClicks(words, "JOS");
    QTest::mouseClick(child<QPushButton>(k, "cmdSearch"), Qt::LeftButton);
    QCOMPARE(
        gridRows(grid),
        QStringList({"", "", QStringLiteral("Café owner José Peña watches €100 change hands")}));
}

void TestReplayWindow::closingClosesOnlyTheReplay() {
    QWidget other;  // a window of the program that must stay
    other.show();
    Kickscope& k = openReplay(fixture("ASHV#REPLAY.TXT"));
    play();
    // Six 500 ms ticks reach the corner pop-up, so the close comes while both the pop-up and the
    // report-end window are open.
    clock_->advance(6 * 500);
    QVERIFY(shownPopup());
    QVERIFY(frmRefBlows::instance().isVisible());
    // Closing unloads the window together with its pop-up and report-end window, leaves the
    // program's Closing flag unset, and keeps the other window shown.
    k.close();
    QVERIFY(!shownPopup());
    QVERIFY(!platform::formSlot<frmRefBlows>());
    QVERIFY(!platform::formSlot<frmSplash3>());
    QVERIFY(!platform::formSlot<Kickscope>());
    QVERIFY(!state().Closing);
    QVERIFY(other.isVisible());
    // The clock moves on after the close, so any replay timer still running would act now, before
    // the deferred deletions are flushed.
    clock_->advance(10000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Opened again, it starts afresh.
    QCOMPARE(child<QTableWidget>(Kickscope::instance(), "msfGrid")->rowCount(), 0);
    QVERIFY(child<QPushButton>(Kickscope::instance(), "cmdView")->isEnabled());
}

// A Stop given while the report's last pop-up is open cannot end the next replay.
void TestReplayWindow::stopAsTheReportEndsLeavesTheNextPlayAlone() {
    // A two-line report: the title, then a second line that the 1000 ms tick reads and that brings
    // up frmSplash6.
    QVERIFY(writeTestFile(folder_->file("Squadsheets/END#1.TXT"),
                          "Ash Vale v Harbour Town\r\nThe referee blows his whistle\r\n"));
    Kickscope& k = openReplay(folder_->file("Squadsheets/END#1.TXT"));
    auto* grid = child<QTableWidget>(k, "msfGrid");
    play();
    clock_->advance(1000);
    QCOMPARE(shownPopup()->objectName(), QString("frmSplash6"));
    // Stop is clicked while that last pop-up holds the replay.
    QTest::mouseClick(child<QPushButton>(k, "cmdStop"), Qt::LeftButton);
    // 3000 ms for the pop-up, then one 500 ms tick for the Stop; afterwards the window is idle
    // with both rows.
    clock_->advance(3000 + 500);
    QVERIFY(child<QPushButton>(k, "cmdView")->isEnabled());
    QCOMPARE(grid->rowCount(), 2);
    // A fresh play adds its first row after 500 ms and is still running, so the Stop given earlier
    // did not carry over into it.
    play();
    clock_->advance(500);
    QCOMPARE(grid->rowCount(), 3);
    QVERIFY(child<QPushButton>(k, "cmdStop")->isEnabled());
}

QTEST_MAIN(TestReplayWindow)
#include "tst_replay_window.moc"
