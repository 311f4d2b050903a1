/*
 * Tests the squad screen's coaching history in two layers. ReadCoachingHistory turns a history
 * file into records that CoachingHistoryCells splits into the six shown cells. The squad screen's
 * BtnHist then opens CoachScr with those rows. init resets the model, makes any ending of the
 * program fail the test, and creates a fresh program folder; cleanup undoes these in order. The
 * window tests go through openSquad, which starts the demo game and opens the squad screen before
 * each press.
 */
#include <QtTest>

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include "client/loading/HistoryFiles.h"
#include "client/loading/model/ClientModel.h"
#include "client/loading/model/ProgramState.h"
#include "client/orders/GameSettings.h"
#include "client/shell/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "client/squad/CoachingHistory.h"
#include "client/squad/forms/CoachScr.h"
#include "client/squad/forms/SquadScr.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

namespace {

QString fixture(const QString& name) {
    // TEST_SOURCE_DIR is pasted in front of the literal at compile time, so the fixtures are read
    // from the source tree.
    return QStringLiteral(TEST_SOURCE_DIR "/data/coaching_history/") + name;
}

// The rows SORTHST.TXT lists: by position, player, skill, then date, oldest first.
QList<QStringList> sortedRows() {
    auto row = [](const char* name, const char* pos, const char* date, const char* skill,
                  const char* result, const char* value) {
        // The name is padded to 30 characters, as CoachingHistoryCells gives it.
        return QStringList{QString::fromLatin1(name).leftJustified(30),
                           QString::fromLatin1(pos),
                           QString::fromLatin1(date),
                           QString::fromLatin1(skill),
                           QString::fromLatin1(result),
                           QString::fromLatin1(value)};
    };
    // Ann Lee's rows show the order: CO comes before PA, and her two PA rows follow their dates,
    // 06/06 before 25/11.
    return {row("Cy Dunn", "AGKP", "20/06/2026", "TA", "", ""),
            row("Abe Dunn", "DEFC", "20/06/2026", "DE", "Success", "11"),
            row("Zed Ames", "DEFC", "20/06/2026", "DE", "Success", "8"),
            row("Bob Kerr", "DEFR", "13/06/2026", "ST", "Potential Reached", ""),
            row("Ann Lee", "MIDC", "13/06/2026", "CO", "Success", "9"),
            row("Ann Lee", "MIDC", "06/06/2026", "PA", "Failure", ""),
            row("Ann Lee", "MIDC", "25/11/2026", "PA", "Success", "14")};
}

// Reads every column of every top-level item, in display order.
QList<QStringList> shownRows(const QTreeWidget& list) {
    QList<QStringList> rows;
    for (int r = 0; r < list.topLevelItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < list.columnCount(); ++c) {
            cells << list.topLevelItem(r)->text(c);
        }
        rows << cells;
    }
    return rows;
}

QStringList headings(const QTreeWidget& list) {
    QStringList texts;
    for (int c = 0; c < list.columnCount(); ++c) {
        texts << list.headerItem()->text(c);
    }
    return texts;
}

}  // namespace

// The squad screen's coaching history: the club's history file listed in the results window.
class TestCoachingHistory : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void recordsInOrder_data();
    void recordsInOrder();
    void noFileNoList();

    void historyWindow();
    void noFileShowsNothing();

private:
    SquadScr& openSquad();
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestCoachingHistory::init() {
    ClientModel::instance().reset();
    // Anything that tries to end the program during a test fails it.
    EndProgramHook() = [] { QFAIL("the program ended"); };
    EndProgramAtOnceHook() = [] { QFAIL("the program ended"); };
    folder_ = std::make_unique<ProgramFolderFixture>();
}

void TestCoachingHistory::cleanup() {
    // Deletions left by the test are run first, while ending the program still fails the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The hook becomes a no-op before every form is unloaded, so that unloading does not count as
    // a failure.
    EndProgramHook() = [] {};
    platform::FormRegistry::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Cleared so the next test's shown() holds only its own boxes.
    platform::MessageBoxHook().clear();
    folder_.reset();
}

SquadScr& TestCoachingHistory::openSquad() {
    // A failed start only warns; the test then fails on its own checks.
    if (!placeDemoGame(folder_->path()) || !MainMenu::instance().StartUp()) {
        qWarning("the demo did not start");
    }
    QTest::mouseClick(child<QPushButton>(MainMenu::instance(), "btnSquad"), Qt::LeftButton);
    SquadScr& squad = SquadScr::instance();
    if (!QTest::qWaitForWindowExposed(&squad)) {
        qWarning("SquadScr was not shown");
    }
    // The start-up's boxes are forgotten, so shown() afterwards holds only what the history button
    // brings up.
    platform::MessageBoxHook().clear();
    return squad;
}

void TestCoachingHistory::recordsInOrder_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("whole records") << "SORTHST.TXT";
    // More than half a record stands at the end: it is left out, not read as a record.
    QTest::newRow("partial last record") << "SORTHST_partial.TXT";
}

void TestCoachingHistory::recordsInOrder() {
    QFETCH(QString, file);
    // The records come back in the shown order, whole or partial file alike.
    const auto records = ReadCoachingHistory(fixture(file));
    QVERIFY(records);
    QList<QStringList> rows;
    for (const HistRec& rec : *records) {
        rows << CoachingHistoryCells(rec);
    }
    QCOMPARE(rows, sortedRows());
}

void TestCoachingHistory::noFileNoList() {
    // A missing file gives no result at all, while an empty file gives an empty list.
    QVERIFY(!ReadCoachingHistory(folder_->file("NONEHST.TXT")));
    QVERIFY(writeTestFile(folder_->file("EMPTHST.TXT"), QByteArray()));
    const auto empty = ReadCoachingHistory(folder_->file("EMPTHST.TXT"));
    QVERIFY(empty && empty->empty());
}

void TestCoachingHistory::historyWindow() {
    SquadScr& squad = openSquad();
    const QString code = state().currentClub().Code;
    QVERIFY(!code.isEmpty());
    // The file goes where the program looks for the current club's history, taken from the fixture
    // with the partial last record.
    QVERIFY(writeTestFile(CoachingHistoryPath(code),
                          readTestFile(fixture(QStringLiteral("SORTHST_partial.TXT")))));

    QTest::mouseClick(child<QPushButton>(squad, "BtnHist"), Qt::LeftButton);
    CoachScr& results = CoachScr::instance();
    QVERIFY(QTest::qWaitForWindowExposed(&results));
    QVERIFY(squad.isVisible());
    QCOMPARE(results.windowTitle(),
             gameSettings().GameName + QStringLiteral(" orderform entry : Coaching History"));
    auto* list = child<QTreeWidget>(results, "lvwCoachRes");
    QCOMPARE(headings(*list),
             QStringList({"Name", "Pos", "Date", "Skill Coached", "Result", "New Value"}));
    // The first and fifth column widths are the given sizes divided by 15.
    QCOMPARE(list->header()->sectionSize(0), 2500 / 15);
    QCOMPARE(list->header()->sectionSize(4), 2000 / 15);
    QCOMPARE(shownRows(*list), sortedRows());
    // Opening the history shows no message box.
    QVERIFY(shown().isEmpty());
    QVERIFY(results.grab().save(testOutputFolder() + QStringLiteral("/coaching_history.png")));

    // A second press lists the file again, not twice.
    QTest::mouseClick(child<QPushButton>(squad, "BtnHist"), Qt::LeftButton);
    // Listing again replaces the rows rather than appending a second copy.
    QCOMPARE(shownRows(*list), sortedRows());

    // Closing the results window closes only it.
    QVERIFY(results.close());
    QVERIFY(!results.isVisible());
    QVERIFY(squad.isVisible());
}

void TestCoachingHistory::noFileShowsNothing() {
    SquadScr& squad = openSquad();
    // With the club's history file gone, the button opens no window, shows no box and leaves the
    // list empty.
    QFile::remove(CoachingHistoryPath(state().currentClub().Code));
    QTest::mouseClick(child<QPushButton>(squad, "BtnHist"), Qt::LeftButton);
    QVERIFY(!CoachScr::instance().isVisible());
    QVERIFY(shown().isEmpty());
    QCOMPARE(child<QTreeWidget>(CoachScr::instance(), "lvwCoachRes")->topLevelItemCount(), 0);
}

QTEST_MAIN(TestCoachingHistory)
#include "tst_coaching_history.moc"
