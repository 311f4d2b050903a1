/*
 * Tests the squad screen's two views that land in the CoachScr results tree: the club's coaching
 * history, and the skill comparison chosen in the Compare window. ReadCoachingHistory and
 * CoachingHistoryCells are checked against fixture files, and SkillDifferenceText against fixed
 * numbers. The screen cases start the demo game, give the current club a made-up squad and scout
 * history through giveComparisonSquad, and drive SquadScr, Compare and CoachScr with clicks. While
 * a case runs, any end of the program fails it; message boxes are recorded by a hook, and their
 * titles, texts, icons and buttons are compared.
 */
#include <QtTest>

#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include "client/files/GameSettings.h"
#include "client/files/HistoryFiles.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/model/WeeklyRecords.h"
#include "client/orders/ClubSwitching.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "client/squad/CoachingHistory.h"
#include "client/squad/SkillComparison.h"
#include "client/squad/forms/CoachScr.h"
#include "client/squad/forms/Compare.h"
#include "client/squad/forms/SquadScr.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

namespace {

QString fixture(const QString& name) {
    // TEST_SOURCE_DIR is pasted onto the literal at compile time, so the fixtures are read from
    // the source tree and not from the build folder.
    return QStringLiteral(TEST_SOURCE_DIR "/data/coaching_history/") + name;
}

// The rows SORTHST.TXT lists: by position, player, skill, then date, oldest first.
QList<QStringList> sortedRows() {
    // Names are padded to 30 characters because the cells keep the stored fixed-width name. Rows
    // sort by position before name (AGKP before DEFC) and by skill before date. So for one player,
    // CO on 13/06 comes before PA on 06/06, and the two PA rows then run 06/06, 25/11.
    auto row = [](const char* name, const char* pos, const char* date, const char* skill,
                  const char* result, const char* value) {
        return QStringList{QString::fromLatin1(name).leftJustified(30),
                           QString::fromLatin1(pos),
                           QString::fromLatin1(date),
                           QString::fromLatin1(skill),
                           QString::fromLatin1(result),
                           QString::fromLatin1(value)};
    };
    return {row("Cy Dunn", "AGKP", "20/06/2026", "TA", "", ""),
            row("Abe Dunn", "DEFC", "20/06/2026", "DE", "Success", "11"),
            row("Zed Ames", "DEFC", "20/06/2026", "DE", "Success", "8"),
            row("Bob Kerr", "DEFR", "13/06/2026", "ST", "Potential Reached", ""),
            row("Ann Lee", "MIDC", "13/06/2026", "CO", "Success", "9"),
            row("Ann Lee", "MIDC", "06/06/2026", "PA", "Failure", ""),
            row("Ann Lee", "MIDC", "25/11/2026", "PA", "Success", "14")};
}

// s fills the skills in the order PA, CO, TA, RU, SH, DR, DF, OF, FL, ST, CR; that is the same
// order as the comparison's skill columns, with DF and OF headed DH and OH.
PlayerRec player(const char* name, const char* pos, std::array<int, 11> s) {
    PlayerRec p;
    p.Name = QString::fromLatin1(name);
    p.Position = QString::fromLatin1(pos);
    p.Age = 24;
    p.PA = s[0], p.CO = s[1], p.TA = s[2], p.RU = s[3], p.SH = s[4], p.DR = s[5];
    p.DF = s[6], p.OF = s[7], p.FL = s[8], p.ST = s[9], p.CR = s[10];
    return p;
}

ScoutRec report(const char* date, const char* name, const char* pos, std::array<int, 11> s) {
    ScoutRec rec;
    rec.Date = QString::fromLatin1(date);
    // Name padded to 30 and club padded to 20, as in the stored report records; the expected scout
    // lines and result names depend on this width.
    rec.Name = QString::fromLatin1(name).leftJustified(30);
    rec.Position = QString::fromLatin1(pos);
    rec.Club = QStringLiteral(" Harbour City").leftJustified(20);
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Skills is filled by index in the same order as player's array, so kBase and the other
        // arrays mean the same skills for squad players and reports.
        rec.Skills[i] = Integer(s[i]);
    }
    return rec;
}

// The base player's skills: with all tens, each difference in the comparison is simply the other
// value minus 10.
const std::array<int, 11> kBase{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};

// A squad of three, one name twice, and scout reports: Smith seen in three weeks, Smithson
// once, one report blanked from the history.
void giveComparisonSquad() {
    // The base player's name appears twice, at MIDC and STRC, so the comparison has to leave out
    // both. Against the base, this squad gives PA 14 - 10 = +4, CO 6 - 10 = -4 and CR 11 - 10 =
    // +1.
    state().currentClub().Players = {
        player("Ann Base", "MIDC", kBase),
        player("Bo Same", "MIDL", {14, 6, 10, 10, 10, 10, 10, 10, 10, 10, 11}),
        player("Ann Base", "STRC", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
        player("Cy Other", "DEFC", {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}),
    };
    // Report dates are yyyymmdd and the list is kept in this order. The empty name stands for the
    // blanked report, and " Smith" keeps its leading blank in the stored name.
    weeklyData().ScoutHist = {
        report("20261101", "Smith", "STRL", {12, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}),
        report("20261108", "Smithson", "AGKP", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
        report("20261108", "", "DEFR", kBase),
        report("20261115", "Smith", "STRC", {13, 10, 10, 10, 10, 10, 10, 10, 10, 10, 7}),
        report("20261122", " Smith", "STRR", {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}),
    };
}

QString scoutLine(const char* pos, const char* name) {
    // The form of a scout report's line in the player list: position, one blank, the name padded
    // to 30, then a tab and "(Scout)".
    return QString::fromLatin1(pos) + u' ' + QString::fromLatin1(name).leftJustified(30) +
           QStringLiteral("\t(Scout)");
}

QStringList lines(const QListWidget& list) {
    QStringList texts;
    for (int r = 0; r < list.count(); ++r) {
        texts << list.item(r)->text();
    }
    return texts;
}

void press(const QWidget& window, const char* name) {
    QTest::mouseClick(child<QPushButton>(window, QString::fromLatin1(name)), Qt::LeftButton);
}

// Clicks the line of a list as the manager does.
void choose(QListWidget& list, const QString& line) {
    // The item is scrolled into view first so the click at its centre lands on it. The final check
    // makes sure the click really selected the line.
    const QList<QListWidgetItem*> found = list.findItems(line, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(line));
    list.scrollToItem(found.first());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(found.first()).center());
    QVERIFY(found.first()->isSelected());
}

void clickGridRow(SquadScr& squad, const QString& name) {
    auto* grid = child<QTableWidget>(squad, "grdSquad");
    // The first row whose name cell starts with name is clicked. With two rows named the same, the
    // earlier row (MIDC) becomes the base.
    for (int r = 0; r < grid->rowCount(); ++r) {
        QTableWidgetItem* cell = grid->item(r, 0);
        if (cell && cell->text().startsWith(name)) {
            grid->scrollToItem(cell);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualItemRect(cell).center());
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no row for ") + name));
}

QList<QStringList> resultRows() {
    // Reads every top-level row across all columns, so empty cells show up as empty strings and
    // can be compared.
    auto* list = child<QTreeWidget>(CoachScr::instance(), "lvwCoachRes");
    QList<QStringList> rows;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c) {
            cells << list->topLevelItem(r)->text(c);
        }
        rows << cells;
    }
    return rows;
}

QStringList resultHeadings() {
    auto* list = child<QTreeWidget>(CoachScr::instance(), "lvwCoachRes");
    QStringList texts;
    for (int c = 0; c < list->columnCount(); ++c) {
        texts << list->headerItem()->text(c);
    }
    return texts;
}

QStringList row(std::initializer_list<const char*> cells) {
    QStringList texts;
    for (const char* c : cells) {
        texts << QString::fromLatin1(c);
    }
    return texts;
}

}  // namespace

// The squad screen's two looks back in the results window: the club's coaching history, and the
// skill comparison through the comparison window.
class TestSquadResults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void historyInOrder_data();
    void historyInOrder();
    void noHistoryFileNoList();
    void historyWindow();
    void noHistoryFileShowsNothing();

    void differenceTexts_data();
    void differenceTexts();

    void compareSquadAndScouted();
    void refusals_data();
    void refusals();
    void emptyCompareListGivesTheBaseRow();
    void refillAndClose();

private:
    SquadScr& openSquad();
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestSquadResults::initTestCase() {
    // Made once: every case copies it.
    ProgramFolderFixture warmUp;
    // warmUp is destroyed when this function returns.
    QVERIFY(placeDemoGame(warmUp.path()));
}

void TestSquadResults::init() {
    ClientModel::instance().reset();
    // Any attempt to end the program during a case fails it.
    EndProgramHook() = [] { QFAIL("the program ended"); };
    EndProgramAtOnceHook() = [] { QFAIL("the program ended"); };
    folder_ = std::make_unique<ProgramFolderFixture>();
}

void TestSquadResults::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The hooks go back to no-ops before forms are unloaded, so an end of the program during
    // teardown does not fail the finished case.
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    platform::FormRegistry::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::MessageBoxHook().clear();
    folder_.reset();
}

// The demo game started, the current club given the comparison squad, its squad screen shown.
SquadScr& TestSquadResults::openSquad() {
    // StartUp is tried only when the demo was placed, because of the short circuit.
    if (!placeDemoGame(folder_->path()) || !MainMenu::instance().StartUp()) {
        qWarning("the demo did not start");
    }
    // The squad is set after StartUp and before the squad button is clicked, so the screen is
    // filled from it and not from the demo's players.
    giveComparisonSquad();
    QTest::mouseClick(child<QPushButton>(MainMenu::instance(), "btnSquad"), Qt::LeftButton);
    SquadScr& squad = SquadScr::instance();
    squad.ShowClubReport();
    if (!QTest::qWaitForWindowExposed(&squad, kOutcomeCeilingMs)) {
        qWarning("SquadScr was not shown");
    }
    platform::MessageBoxHook().clear();
    return squad;
}

void TestSquadResults::historyInOrder_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("whole records") << "SORTHST.TXT";
    // More than half a record stands at the end: it is left out, not read as a record.
    QTest::newRow("partial last record") << "SORTHST_partial.TXT";
}

void TestSquadResults::historyInOrder() {
    QFETCH(QString, file);
    // The result holds no value when the file is missing and holds an empty list when the file is
    // empty, as noHistoryFileNoList checks.
    const auto records = ReadCoachingHistory(fixture(file));
    QVERIFY(records);
    QList<QStringList> rows;
    for (const HistRec& rec : *records) {
        rows << CoachingHistoryCells(rec);
    }
    QCOMPARE(rows, sortedRows());
}

void TestSquadResults::noHistoryFileNoList() {
    QVERIFY(!ReadCoachingHistory(folder_->file("NONEHST.TXT")));
    QVERIFY(writeTestFile(folder_->file("EMPTHST.TXT"), QByteArray()));
    const auto empty = ReadCoachingHistory(folder_->file("EMPTHST.TXT"));
    QVERIFY(empty && empty->empty());
}

void TestSquadResults::historyWindow() {
    SquadScr& squad = openSquad();
    const QString code = state().currentClub().Code;
    QVERIFY(!code.isEmpty());
    // The fixture is copied to this club's history path before the click, because the button reads
    // that file.
    QVERIFY(writeTestFile(CoachingHistoryPath(code),
                          readTestFile(fixture(QStringLiteral("SORTHST_partial.TXT")))));

    QTest::mouseClick(child<QPushButton>(squad, "BtnHist"), Qt::LeftButton);
    CoachScr& results = CoachScr::instance();
    QVERIFY(QTest::qWaitForWindowExposed(&results, kOutcomeCeilingMs));
    QVERIFY(squad.isVisible());
    QCOMPARE(results.windowTitle(),
             gameSettings().GameName + QStringLiteral(" orderform entry : Coaching History"));
    auto* list = child<QTreeWidget>(results, "lvwCoachRes");
    QCOMPARE(resultHeadings(),
             QStringList({"Name", "Pos", "Date", "Skill Coached", "Result", "New Value"}));
    // Widths come from integer division: 2500 / 15 = 166 and 2000 / 15 = 133.
    QCOMPARE(list->header()->sectionSize(0), 2500 / 15);
    QCOMPARE(list->header()->sectionSize(4), 2000 / 15);
    QCOMPARE(resultRows(), sortedRows());
    // No message box was recorded.
    QVERIFY(shown().isEmpty());
    QVERIFY(results.grab().save(testOutputFolder() + QStringLiteral("/coaching_history.png")));

    // A second press lists the file again, not twice.
    QTest::mouseClick(child<QPushButton>(squad, "BtnHist"), Qt::LeftButton);
    QCOMPARE(resultRows(), sortedRows());

    // Closing the results window closes only it.
    QVERIFY(results.close());
    QVERIFY(!results.isVisible());
    QVERIFY(squad.isVisible());
}

void TestSquadResults::noHistoryFileShowsNothing() {
    SquadScr& squad = openSquad();
    QFile::remove(CoachingHistoryPath(state().currentClub().Code));
    QTest::mouseClick(child<QPushButton>(squad, "BtnHist"), Qt::LeftButton);
    // With no history file the results window stays hidden, no message appears, and its list is
    // empty.
    QVERIFY(!CoachScr::instance().isVisible());
    QVERIFY(shown().isEmpty());
    QVERIFY(resultRows().isEmpty());
}

void TestSquadResults::differenceTexts_data() {
    QTest::addColumn<int>("difference");
    QTest::addColumn<QString>("text");
    // A nonzero difference always carries its sign; zero gives an empty cell.
    QTest::newRow("above") << 4 << "+4";
    QTest::newRow("below") << -4 << "-4";
    QTest::newRow("equal") << 0 << "";
    QTest::newRow("two digits") << 12 << "+12";
}

void TestSquadResults::differenceTexts() {
    QFETCH(int, difference);
    QFETCH(QString, text);
    QCOMPARE(SkillDifferenceText(difference), text);
}

void TestSquadResults::compareSquadAndScouted() {
    SquadScr& squad = openSquad();
    // The first "Ann Base" row (MIDC) becomes the base player; its twin at STRC has the same name.
    clickGridRow(squad, QStringLiteral("Ann Base"));
    press(squad, "btnSkill");
    Compare& compare = Compare::instance();
    QVERIFY(QTest::qWaitForWindowExposed(&compare, kOutcomeCeilingMs));
    QVERIFY(squad.isVisible());
    QCOMPARE(state().ActPlayer, QStringLiteral("Ann Base"));
    QCOMPARE(compare.windowTitle(), QStringLiteral(" Skill comparison"));
    QCOMPARE(child<QLineEdit>(compare, "txtPlayer")->text(), QStringLiteral("Compare Ann Base"));

    // Both players called Ann Base are left out; the blanked report is not offered; a report
    // of a name stored with a blank in front keeps it.
    auto* players = child<QListWidget>(compare, "lvwPlayerList");
    auto* compared = child<QListWidget>(compare, "lvwCompList");
    const QString smith1 = scoutLine("STRL", "Smith");
    const QString smith2 = scoutLine("STRC", "Smith");
    // Squad players come first in squad order, skipping every player named like the base. The
    // scout reports follow in history order, skipping the one with the blanked name.
    QCOMPARE(lines(*players),
             QStringList({"MIDL Bo Same", "DEFC Cy Other", smith1, scoutLine("AGKP", "Smithson"),
                          smith2, scoutLine("STRR", " Smith")}));
    QVERIFY(lines(*compared).isEmpty());

    choose(*players, QStringLiteral("MIDL Bo Same"));
    press(compare, "btnAdd");
    choose(*players, smith2);
    press(compare, "btnAdd");
    choose(*players, QStringLiteral("DEFC Cy Other"));
    press(compare, "btnAdd");
    // The compare list keeps the order in which lines were added.
    QCOMPARE(lines(*compared), QStringList({"MIDL Bo Same", smith2, "DEFC Cy Other"}));
    // Removed, it goes back to the bottom of the player list, not to its old place.
    choose(*compared, QStringLiteral("DEFC Cy Other"));
    press(compare, "BtnRemove");
    QCOMPARE(lines(*compared), QStringList({"MIDL Bo Same", smith2}));
    QCOMPARE(lines(*players).constLast(), QStringLiteral("DEFC Cy Other"));
    // The other lines keep their order; only the removed line moves.
    QCOMPARE(lines(*players).first(), scoutLine("STRL", "Smith"));
    QVERIFY(shown().isEmpty());
    QVERIFY(compare.grab().save(testOutputFolder() + QStringLiteral("/skill_compare.png")));

    press(compare, "OKButton");
    CoachScr& results = CoachScr::instance();
    QVERIFY(QTest::qWaitForWindowExposed(&results, kOutcomeCeilingMs));
    QVERIFY(!compare.isVisible());
    QVERIFY(squad.isVisible());
    QCOMPARE(results.windowTitle(),
             gameSettings().GameName + QStringLiteral(" orderform entry : Skill Comparison"));
    auto* list = child<QTreeWidget>(results, "lvwCoachRes");
    QCOMPARE(resultHeadings(), QStringList({"Name", "Pos", "Pa", "Co", "Ta", "Ru", "Sh", "Dr", "DH",
                                            "OH", "Fl", "St", "Cr"}));
    // 2400 / 15 = 160 and 550 / 15 = 36, by integer division.
    QCOMPARE(list->header()->sectionSize(0), 2400 / 15);
    QCOMPARE(list->header()->sectionSize(12), 550 / 15);
    // Every report whose whole name is Smith, blanks aside, in file order; not Smithson's.
    QCOMPARE(resultRows(),
             QList<QStringList>(
                 {row({"Ann Base", "MIDC", "10", "10", "10", "10", "10", "10", "10", "10", "10",
                       "10", "10"}),
                  row({"Bo Same", "MIDL", "+4", "-4", "", "", "", "", "", "", "", "", "+1"}),
                  row({"Smith (Scouted)", "STRL", "+2", "", "", "", "", "", "", "", "", "", ""}),
                  row({"Smith (Scouted)", "STRC", "+3", "", "", "", "", "", "", "", "", "", "-3"}),
                  row({"Smith (Scouted)", "STRR", "", "", "", "", "", "", "", "", "", "", ""})}));
    QVERIFY(results.grab().save(testOutputFolder() + QStringLiteral("/skill_compare_result.png")));
    // The lists keep their lines after OK.
    QCOMPARE(lines(*compared), QStringList({"MIDL Bo Same", smith2}));
}

void TestSquadResults::refusals_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // The title of the first refusal is "No player selected"; the other two are capitalised
    // differently.
    QTest::newRow("compare nobody")
        << "btnSkill"
        << "No player selected"
        << "Please select a player to compare before clicking this button";
    QTest::newRow("add nothing")
        << "btnAdd"
        << "No Player Selected"
        << "Please select a player from the player list to add to the compare list";
    QTest::newRow("remove nothing") << "BtnRemove"
                                    << "No Player Selected"
                                    << "Please select a player from the compare list to remove";
}

void TestSquadResults::refusals() {
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, text);
    SquadScr& squad = openSquad();
    QStringList before;
    if (button == u"btnSkill") {
        // Clearing the current cell leaves no base player. The Compare form must then be either
        // not loaded or hidden, and ActPlayer stays empty.
        child<QTableWidget>(squad, "grdSquad")->setCurrentCell(-1, -1);
        QTest::mouseClick(child<QPushButton>(squad, button), Qt::LeftButton);
        QVERIFY(!platform::formLoaded<Compare>() || !Compare::instance().isVisible());
        QCOMPARE(state().ActPlayer, QString());
    } else {
        clickGridRow(squad, QStringLiteral("Ann Base"));
        press(squad, "btnSkill");
        Compare& compare = Compare::instance();
        // One line in each list, neither chosen.
        choose(*child<QListWidget>(compare, "lvwPlayerList"), QStringLiteral("MIDL Bo Same"));
        press(compare, "btnAdd");
        before = lines(*child<QListWidget>(compare, "lvwPlayerList")) +
                 lines(*child<QListWidget>(compare, "lvwCompList"));
        QTest::mouseClick(child<QPushButton>(compare, button), Qt::LeftButton);
        // The refused press leaves both lists exactly as they were.
        QCOMPARE(lines(*child<QListWidget>(compare, "lvwPlayerList")) +
                     lines(*child<QListWidget>(compare, "lvwCompList")),
                 before);
    }
    // Every refusal shows exactly one critical message with only an OK button.
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().first().title, title);
    QCOMPARE(shown().first().text, text);
    QCOMPARE(shown().first().icon, platform::Icon::Critical);
    QCOMPARE(shown().first().buttons, platform::Buttons::Ok);
}

void TestSquadResults::emptyCompareListGivesTheBaseRow() {
    SquadScr& squad = openSquad();
    clickGridRow(squad, QStringLiteral("Cy Other"));
    press(squad, "btnSkill");
    // Another club chosen meanwhile: the comparison stays one of the squad it was filled from.
    SelectClub(1);
    QCOMPARE(state().CurClub, 1);
    press(Compare::instance(), "OKButton");
    QVERIFY(CoachScr::instance().isVisible());
    // With nothing added, only the base row appears, holding its own values: all nines for this
    // player.
    QCOMPARE(resultRows(), QList<QStringList>({row({"Cy Other", "DEFC", "9", "9", "9", "9", "9",
                                                    "9", "9", "9", "9", "9", "9"})}));
}

void TestSquadResults::refillAndClose() {
    SquadScr& squad = openSquad();
    clickGridRow(squad, QStringLiteral("Ann Base"));
    press(squad, "btnSkill");
    Compare& compare = Compare::instance();
    choose(*child<QListWidget>(compare, "lvwPlayerList"), QStringLiteral("MIDL Bo Same"));
    press(compare, "btnAdd");
    // Cancel hides Compare and leaves the squad screen open.
    press(compare, "CancelButton");
    QVERIFY(!compare.isVisible());
    QVERIFY(squad.isVisible());

    // A new press empties both lists before filling them again, for the new base player.
    clickGridRow(squad, QStringLiteral("Bo Same"));
    press(squad, "btnSkill");
    QVERIFY(compare.isVisible());
    QCOMPARE(child<QLineEdit>(compare, "txtPlayer")->text(), QStringLiteral("Compare Bo Same"));
    QVERIFY(lines(*child<QListWidget>(compare, "lvwCompList")).isEmpty());
    // The base is now the MIDL player, so both players of the other name are offered again, in
    // squad order.
    QCOMPARE(lines(*child<QListWidget>(compare, "lvwPlayerList")).mid(0, 3),
             QStringList({"MIDC Ann Base", "STRC Ann Base", "DEFC Cy Other"}));

    // Closing the window's frame closes only it.
    QVERIFY(compare.close());
    QVERIFY(!compare.isVisible());
    QVERIFY(squad.isVisible());
    // Closing Compare does not unload the squad form.
    QVERIFY(platform::formLoaded<SquadScr>());
}

QTEST_MAIN(TestSquadResults)
#include "tst_squad_results.moc"
