/*
 * Checks how the last-week squad sheet is sorted into the seven panels of the last-week screen.
 * SummariseLastWeek takes the sheet's lines and returns one text per panel, each line ended by CR
 * LF. RefreshOrderViews puts those texts on the screen for the current club's sheet. One test
 * loads the demo game and checks every panel, and the data-driven test pins the sorting rules on
 * small sheets. The last two tests cover a missing or unmarked sheet and how the sheet's file name
 * is built from a club code.
 */
#include <QtTest>

#include <QPlainTextEdit>

#include "client/files/SquadSheetFolder.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/orders/OrderViews.h"
#include "client/reports/LastWeekSummary.h"
#include "client/reports/forms/LastWk.h"
#include "platform/Paths.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

namespace {

// A panel's lines as the manager reads them.
QStringList panelLines(QPlainTextEdit* panel) {
    // QString::split on an empty text gives one empty string, so an empty panel is turned into an
    // empty list instead.
    const QString text = panel->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

QStringList lines(const QString& panel) {
    if (panel.isEmpty()) {
        return {};
    }
    // Splitting a text that ends in CR LF leaves one empty string at the end, and only that one is
    // dropped; "a\r\n\r\n" gives "a" and a blank line, which is how the rows show the blank that
    // closes a block.
    QStringList result = panel.split(QStringLiteral("\r\n"));
    if (result.last().isEmpty()) {
        result.removeLast();  // every line ends in CR LF
    }
    return result;
}

}  // namespace

class TestLastWeek : public QObject {
    Q_OBJECT

private slots:
    void demoReportPanels();
    void sorting_data();
    void sorting();
    void missingOrUnmarkedSheetLeavesPanelsEmpty();
    void sheetPath();
};

// The demo game's report as the Kingsmoor Rovers manager sees it on the last-week screen.
void TestLastWeek::demoReportPanels() {
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    ClientModel::instance().reset();
    // Filling is set only while the sheets load, and is cleared again before the screen is
    // refreshed.
    state().Filling = true;
    // LoadSquadSheets returns the number of clubs loaded, and the demo game holds three sheets.
    QVERIFY(LoadSquadSheets() == 3);
    state().Filling = false;
    // Picks whichever of the first two managed clubs has the code KMR; the check after it fails if
    // neither does, rather than reading another club's panels.
    const int kingsmoor = state().ManagedClubs[0].Code == u"KMR" ? 0 : 1;
    QCOMPARE(state().ManagedClubs[kingsmoor].Code, QStringLiteral("KMR"));
    state().CurClub = kingsmoor;
    LastWk& screen = LastWk::instance();
    // Text placed here first must be gone after the refresh, because the expected Other lines do
    // not hold it.
    child<QPlainTextEdit>(screen, "txtOther")->setPlainText(QStringLiteral("left from before"));
    RefreshOrderViews();

    QCOMPARE(panelLines(child<QPlainTextEdit>(screen, "txtCoach")),
             QStringList({"Attempt to coach J Carter (DEFC) in PA failed",
                          "Attempt to coach M Okafor (MIDL) in CO failed, potential reached",
                          "T Brennan (STRC) increases his SH to 8"}));
    QCOMPARE(panelLines(child<QPlainTextEdit>(screen, "txtPhysio")),
             QStringList({"P Lindqvist was treated with 3 physio points"}));
    QCOMPARE(panelLines(child<QPlainTextEdit>(screen, "txtInj")),
             QStringList({"D Moreau will be unable to play for 2 weeks"}));
    // The scouting block ends with a blank line, which panelLines keeps as an empty last entry;
    // the results panel below ends the same way.
    QCOMPARE(panelLines(child<QPlainTextEdit>(screen, "txtScout")),
             QStringList({"S Varga (DEFL) Riverside Athletic was scouted and reported as follows",
                          "Age 24  TS 045  ELEVEN MAIN SKILLS : 7 6 8 5 4 3 6 2 5 7 4",
                          "POTENTIAL 72 PERF 65 GLS 3 TL FIGURE 4 SIGNING FIGURE 3 VALUE 1500000 "
                          "International? Y Retiring? N Flinging? N",
                          ""}));
    QCOMPARE(panelLines(child<QPlainTextEdit>(screen, "txtOne")),
             QStringList({"Your team's blend figure is now 64",
                          "R Silva is UNHAPPY with his place in the team",
                          "Northbridge United versus Harbour City: the crowd was unhappy"}));
    QCOMPARE(panelLines(child<QPlainTextEdit>(screen, "txtRes")),
             QStringList({"Home shots On/Off 6/2   Away shots On/Off 4/3", "Possession 55 - 45",
                          "MAN OF THE MATCH (home): T Brennan", ""}));
    QCOMPARE(panelLines(child<QPlainTextEdit>(screen, "txtOther")),
             QStringList(
                 {"Orderform processed for the week of 12/06/2026",
                  "Northbridge United versus Harbour City 2 - 1", "The club paid 12000 in wages",
                  "Bonus money of 5000 was paid to the squad", "Gate receipts were 45000",
                  "SCHEDULED MATCHES FOR NEXT WEEK", "Away versus Ash Vale in the Premier Division",
                  "Home versus Harbour Town in the League Cup"}));

    // The screen is shown and grabbed into the test output folder; nothing is compared against the
    // saved picture.
    LastWk::instance().show();
    LastWk::instance().grab().save(testOutputFolder() + "/last_week.png");
}

void TestLastWeek::sorting_data() {
    QTest::addColumn<QStringList>("sheet");
    QTest::addColumn<QString>("panel");  // the one panel that is not empty, or "none"
    QTest::addColumn<QStringList>("expected");

    // Every row's sheet uses this marker, and the line holding it is itself sorted by the rest of
    // its text.
    const QString start = QStringLiteral("Orderform processed");
    // Lines before the marker line are shown in no panel.
    QTest::newRow("nothing before the marker shows")
        << QStringList{"Tom increases his PA to 9", start} << "Other" << QStringList{start};
    // A line with both a coaching phrase and a physio phrase goes to Coach alone.
    QTest::newRow("coaching wins over physio")
        << QStringList{start + " treated with care and increases his PA to 9"} << "Coach"
        << QStringList{start + " treated with care and increases his PA to 9"};
    // Here the marker line itself is dropped, so all seven panels stay empty.
    QTest::newRow("scouted by another club is not shown")
        << QStringList{"x", start + " : K Tanaka was scouted this week by Riverside"} << "none"
        << QStringList{};
    QTest::newRow("Position with a capital goes to one to one")
        << QStringList{start + ": Position change agreed"} << "One"
        << QStringList{start + ": Position change agreed"};
    QTest::newRow("booked in lower case is other news")
        << QStringList{start, "the keeper was booked"} << "Other"
        << QStringList{start, "the keeper was booked"};
    // Lines with BOOKED or SENT OFF in capitals, and lines made only of blanks, are left out.
    QTest::newRow("BOOKED, SENT OFF and blank lines are dropped")
        << QStringList{start, "A was BOOKED", "B was SENT OFF", "   ", ""} << "Other"
        << QStringList{start};
    // The two lines after a scouting line go to Scout unchanged, even when they would otherwise be
    // sorted elsewhere or dropped, and a blank line closes the block.
    QTest::newRow("a scouting report takes the next two lines whatever they say")
        << QStringList{"x", start + ": A was scouted and reported", "increases his ", "BOOKED"}
        << "Scout"
        << QStringList{start + ": A was scouted and reported", "increases his ", "BOOKED", ""};
    QTest::newRow("scouting report cut short by the end of the sheet")
        << QStringList{"x", start + ": A was scouted ", "Age 20"} << "Scout"
        << QStringList{start + ": A was scouted ", "Age 20", ""};
    // A result block begins at "Away shots On/Off" and shows its lines through its first MAN OF
    // THE MATCH line, then a blank line. Everything from there to four lines past its second MAN
    // OF THE MATCH appears in no panel. The next block then starts afresh.
    QTest::newRow("two result blocks") << QStringList{"x",
                                                      start + " Away shots On/Off 1/1",
                                                      "MAN OF THE MATCH a",
                                                      "hidden",
                                                      "MAN OF THE MATCH b",
                                                      "d1",
                                                      "d2",
                                                      "d3",
                                                      "d4",
                                                      "Away shots On/Off 2/2",
                                                      "score",
                                                      "MAN OF THE MATCH c",
                                                      "MAN OF THE MATCH d",
                                                      "e1",
                                                      "e2",
                                                      "e3",
                                                      "e4"}
                                       << "Res"
                                       << QStringList{start + " Away shots On/Off 1/1",
                                                      "MAN OF THE MATCH a",
                                                      "",
                                                      "Away shots On/Off 2/2",
                                                      "score",
                                                      "MAN OF THE MATCH c",
                                                      ""};
    // The block's opening line does not count as its man of the match, even when it holds those
    // words.
    QTest::newRow("a block's first line is not its man of the match")
        << QStringList{"x",
                       start + " Away shots On/Off MAN OF THE MATCH",
                       "MAN OF THE MATCH a",
                       "MAN OF THE MATCH b",
                       "1",
                       "2",
                       "3",
                       "4"}
        << "Res"
        << QStringList{start + " Away shots On/Off MAN OF THE MATCH", "MAN OF THE MATCH a", ""};
    // When the sheet ends inside a block, the lines already taken are kept and a blank line still
    // closes the block.
    QTest::newRow("result block cut short keeps what was shown")
        << QStringList{"x", start + " Away shots On/Off 1/1", "Possession"} << "Res"
        << QStringList{start + " Away shots On/Off 1/1", "Possession", ""};
    QTest::newRow("result block ending after its second man of the match")
        << QStringList{"x", start + " Away shots On/Off 1/1", "MAN OF THE MATCH a",
                       "MAN OF THE MATCH b", "d1"}
        << "Res" << QStringList{start + " Away shots On/Off 1/1", "MAN OF THE MATCH a", ""};
    // With no marker anywhere, every panel stays empty.
    QTest::newRow("no marker") << QStringList{"Tom increases his PA to 9", "news"} << "none"
                               << QStringList{};
}

void TestLastWeek::sorting() {
    QFETCH(QStringList, sheet);
    QFETCH(QString, panel);
    QFETCH(QStringList, expected);
    // The panels are paired with the names used in the data column; "none" matches no name, so for
    // those rows all seven panels must be empty.
    const LastWeekPanels p = SummariseLastWeek(sheet);
    const QList<std::pair<QString, QString>> panels = {
        {"Coach", p.Coach}, {"Physio", p.Physio}, {"One", p.One},    {"Inj", p.Inj},
        {"Scout", p.Scout}, {"Res", p.Res},       {"Other", p.Other}};
    for (const auto& [name, text] : panels) {
        QCOMPARE(lines(text), name == panel ? expected : QStringList());
        // Every panel that has text must end in CR LF.
        QVERIFY(text.isEmpty() || text.endsWith(QStringLiteral("\r\n")));
    }
}

void TestLastWeek::missingOrUnmarkedSheetLeavesPanelsEmpty() {
    ProgramFolderFixture folder;
    ClientModel::instance().reset();
    // A managed club with the code ZZ and, at first, no sheet in the folder.
    ClubRec club;
    club.Code = QStringLiteral("ZZ");
    state().ManagedClubs = {club};
    LastWk& screen = LastWk::instance();
    child<QPlainTextEdit>(screen, "txtCoach")
        ->setPlainText(QStringLiteral("another club's coaching"));
    // With no sheet file for the club, the refresh must clear the text left in the panel rather
    // than keep it.
    RefreshOrderViews();
    QCOMPARE(child<QPlainTextEdit>(screen, "txtCoach")->toPlainText(), QString());

    // A sheet without the marker line also leaves the panel empty.
    writeTestFile(folder.file("squadsheets/zzsquad.txt"), "Tom increases his PA to 9\r\n");
    child<QPlainTextEdit>(screen, "txtCoach")
        ->setPlainText(QStringLiteral("another club's coaching"));
    RefreshOrderViews();
    QCOMPARE(child<QPlainTextEdit>(screen, "txtCoach")->toPlainText(), QString());

    // The file's own letter case does not matter.
    writeTestFile(folder.file("squadsheets/zzsquad.txt"),
                  "Orderform processed\r\nTom increases his PA to 9\r\n");
    // After the marker, the coaching line shows in Coach, even though the file was written in
    // lower case while the club code is ZZ.
    RefreshOrderViews();
    QCOMPARE(child<QPlainTextEdit>(screen, "txtCoach")->toPlainText(),
             QStringLiteral("Tom increases his PA to 9"));
}

void TestLastWeek::sheetPath() {
    ProgramFolderFixture folder;
    // The file name is the club code followed by SQUAD, cut to eight characters, then .TXT: KMR
    // gives KMRSQUAD, ASHV gives ASHVSQUA, and a code of eight or more characters keeps only its
    // first eight.
    QCOMPARE(platform::baseName(LastWeekSheetPath("KMR")), QStringLiteral("KMRSQUAD.TXT"));
    QCOMPARE(platform::baseName(LastWeekSheetPath("ASHV")), QStringLiteral("ASHVSQUA.TXT"));
    QCOMPARE(platform::baseName(LastWeekSheetPath("ABCDEFG")), QStringLiteral("ABCDEFGS.TXT"));
    QCOMPARE(platform::baseName(LastWeekSheetPath("ABCDEFGHIJ")), QStringLiteral("ABCDEFGH.TXT"));
}

// QTEST_MAIN builds a full application, since the screens are widgets.
QTEST_MAIN(TestLastWeek)
#include "tst_last_week.moc"
