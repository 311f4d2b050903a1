/*
 * Drives the player search window through its widgets and checks what it lists. Before that, it
 * checks WildcardPattern on its own against the pattern signs the name box accepts. Each test
 * starts from init's reset client model and a fresh demo game folder. Cleanup unloads every form
 * and drains deferred deletes on both sides of that, so the next SearchResults::instance() is a
 * new window. openSearch must run before any helper that reads results(): it writes the small
 * export, loads it, sets a managed club with a bank balance, presets the filters and shows the
 * window. The helpers find widgets by object name, so renaming one in a form breaks these tests.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include "client/files/ClubExports.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/model/WeeklyRecords.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/squad/PlayerSearch.h"
#include "client/squad/forms/SearchResults.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/UpDown.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

namespace {

// Two clubs, the second managed: each filter's bounds, a digit and brackets in names.
const char kExport[] =
    "EXPORT FOR Alpha\r\n"
    "Name - Age Pos TotSk Sign Pld Perf Gls MinValue MaxValue Portrait Loan LoaningClub Mgd\r\n"
    "John Smith      - 17 DEFC 65 3 10 30 1 1000000 1100000 6034 7074 3012 8025 0 88052 2056 0 N "
    "Red and White\r\n"
    "Tom Jones       - 18 DEFL 66 2 12 29 0 2000000 2100000 6034 7074 3012 8025 0 88052 2056 0 N "
    "Red and White\r\n"
    "Ann Hanson      - 19 DEFR 76 5 8 60 2 2000001 2000001 6034 7074 3012 8025 0 88052 2056 3 "
    "Beta N Red and White\r\n"
    "Bo Mid          - 20 MIDC 77 4 21 45 4 7000000 7000000 6034 7074 3012 8025 0 88052 2056 0 N "
    "Red and White\r\n"
    "Agent 007       - 29 STRC 87 3 3 50 9 7500000 7600000 6034 7074 3012 8025 0 88052 2056 0 N "
    "Red and White\r\n"
    "EXPORT FOR Beta\r\n"
    "Name - Age Pos TotSk Sign Pld Perf Gls MinValue MaxValue Portrait Loan LoaningClub Mgd\r\n"
    "Dee [Jr] Fox    - 30 AGKP 99 1 30 10 0 8000000 9000000 6034 7074 3012 8025 0 88052 2056 0 Y "
    "All Blue\r\n"
    "Eve Olsen       - 35 MIDL 88 3 1 40 0 3000000 3000000 6034 7074 3012 8025 0 88052 2056 0 Y "
    "All Blue\r\n"
    "Flo Masson      - 34 STRR 98 0 14 20 7 5000000 6000000 6034 7074 3012 8025 0 88052 2056 0 Y "
    "All Blue\r\n";

// Every player in export order, Alpha's five and then Beta's three. Once ComboSign=0 lifts the
// preset, the team-sorted list shows exactly this order, as the everyone row expects.
const QStringList kEveryone{"John Smith", "Tom Jones",    "Ann Hanson", "Bo Mid",
                            "Agent 007",  "Dee [Jr] Fox", "Eve Olsen",  "Flo Masson"};

// Sends a real press and release at the button's centre, so a disabled button ignores it just as
// it would ignore a user's click.
void press(const QWidget& window, const QString& name) {
    QTest::mouseClick(child<QPushButton>(window, name), Qt::LeftButton);
}

// Looked up on every call rather than kept, so no pointer survives cleanup's unloading of the
// forms.
QTreeView* results() {
    return child<QTreeView>(SearchResults::instance(), "lvwScoutPlayers");
}

// Gives the display text as the model holds it, padding blanks included, which is why the expected
// numbers below read like "  2000001".
QString cell(int row, int k) {
    return results()->model()->index(row, k).data().toString();
}

// Rows from top to bottom in the view's current order. A search that finds nothing still yields
// one row.
QStringList column(int k) {
    QStringList texts;
    for (int r = 0; r < results()->model()->rowCount(); ++r) {
        texts << cell(r, k);
    }
    return texts;
}

// Clicks the middle of the row's first cell, which needs the window shown and laid out. A QVERIFY
// here leaves only this helper, so a failure is recorded but the caller's next lines still run.
void clickRow(int row) {
    const QModelIndex at = results()->model()->index(row, 0);
    QVERIFY(at.isValid());
    QTest::mouseClick(results()->viewport(), Qt::LeftButton, {},
                      results()->visualRect(at).center());
}

// Clicks the middle of header section k; sectionViewportPosition allows for scrolling. In these
// tests, a first click on a section sorts ascending and a second click on the same section sorts
// descending.
void pressHeader(int k) {
    QHeaderView* header = results()->header();
    const QPoint at(header->sectionViewportPosition(k) + header->sectionSize(k) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// Picks an item by its exact text and fails with that text if the combo lacks it. setCurrentIndex
// emits currentIndexChanged but not activated, so only code listening to the former sees the
// choice.
void choose(const char* combo, const QString& text) {
    auto* box = child<QComboBox>(SearchResults::instance(), QLatin1String(combo));
    const int index = box->findText(text, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

// True only when all four actions are on, so a negated check passes as soon as any one of them is
// off.
bool rowActionsEnabled() {
    const SearchResults& search = SearchResults::instance();
    return child<QPushButton>(search, "cmdBid")->isEnabled() &&
           child<QPushButton>(search, "cmdLoan")->isEnabled() &&
           child<QPushButton>(search, "cmdScout")->isEnabled() &&
           child<QCheckBox>(search, "chkScoutAgg")->isEnabled();
}

}  // namespace

// QtTest runs each _data slot's rows through the slot of the same name without the suffix, with
// init and cleanup around every row.
class TestPlayerSearch : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void wildcards_data();
    void wildcards();
    void searches_data();
    void searches();
    void rowsSortAndActions();
    void rowsOutliveTheirPlayers();

private:
    SearchResults& openSearch();
    // Owns the demo game folder for one test. init makes it and cleanup drops it last, after the
    // forms are unloaded.
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestPlayerSearch::init() {
    ClientModel::instance().reset();
    // Both end-program hooks become empty lambdas, so reaching them during a test does nothing.
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    folder_ = std::make_unique<ProgramFolderFixture>();
    QVERIFY(placeDemoGame(folder_->path()));
}

void TestPlayerSearch::cleanup() {
    // Drained before unloading, so forms already scheduled for deletion go first, and drained
    // again after it, so whatever the unload posts is deleted before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The message box hook's record is cleared, so each test counts only its own messages.
    platform::MessageBoxHook().clear();
    folder_.reset();
}

// The search window over the small export, with the scouting screen's presets and a current
// club whose bank holds 2000000.
SearchResults& TestPlayerSearch::openSearch() {
    // Written into the fixture folder on every open, so each test lists these eight players. A
    // failed write only warns, and the test then fails on its comparisons.
    if (!writeTestFile(folder_->file("Weekly/CLUBSQUA.TXT"), kExport)) {
        qWarning("the export was not written");
    }
    // Read only after the file is written; the search lists what this load leaves.
    LoadClubExports();
    ClubRec club;
    club.Name = QStringLiteral("Home");
    // This balance decides the "Within my bank balance" row: Tom's minimum value of 2000000 is in
    // and Ann's 2000001 is out, so the bound includes the balance itself.
    club.Balance = 2000000;
    state().ManagedClubs = {club};
    state().CurClub = 0;
    SearchResults& search = SearchResults::instance();
    // As the first searches row shows, the presets keep only players whose Sign is 3 or more. Most
    // rows lift that with ComboSign=0.
    search.PresetFiltersOnce();
    search.show();
    // Clicks land by screen geometry, so the window has to be exposed before any row or header is
    // clicked. A timeout here only warns.
    if (!QTest::qWaitForWindowExposed(&search, kOutcomeCeilingMs)) {
        qWarning("SearchResults was not shown");
    }
    return search;
}

// Each sign the matcher knows: ? for one character, * for any run including none, # for a digit,
// [..] for a list or range, and [!..] for its negation. A [ with no closing ] is a plain
// character, regex signs are plain, and the whole text must match.
void TestPlayerSearch::wildcards_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    QTest::newRow("plain") << "ABC"
                           << "ABC" << true;
    QTest::newRow("whole text only") << "ABC"
                                     << "ABCD" << false;
    QTest::newRow("one of any") << "A?C"
                                << "AXC" << true;
    QTest::newRow("one is not none") << "A?C"
                                     << "AC" << false;
    QTest::newRow("a run, also empty") << "A*C"
                                       << "AC" << true;
    // The last * must settle on "YAB" so that the final AB meets the end of the text. Stopping at
    // the next AB would leave "AB" unmatched, so the matcher has to go back.
    QTest::newRow("a run backtracks") << "*AB*AB"
                                      << "XABYABAB" << true;
    QTest::newRow("a digit") << "R#"
                             << "R2" << true;
    QTest::newRow("a letter is no digit") << "R#"
                                          << "RX" << false;
    QTest::newRow("a list") << "[XYZ]1"
                            << "Y1" << true;
    QTest::newRow("a range") << "[A-F]"
                             << "D" << true;
    QTest::newRow("out of range") << "[A-F]"
                                  << "G" << false;
    QTest::newRow("not in the list") << "[!A-F]"
                                     << "G" << true;
    QTest::newRow("not in the list, in it") << "[!A-F]"
                                            << "B" << false;
    QTest::newRow("brackets hold specials") << "[*?]"
                                            << "?" << true;
    // With no ], the [ is literal, so the pattern is any run, then "[JR", then any run, and the
    // text holds "[JR".
    QTest::newRow("unclosed bracket is literal") << "*[JR*"
                                                 << "DEE [JR] FOX" << true;
    // Read literally, "[JR" needs all three characters, so a lone J fails.
    QTest::newRow("unclosed bracket needs itself") << "[JR"
                                                   << "J" << false;
    QTest::newRow("regex characters are plain") << "A.C+"
                                                << "A.C+" << true;
    QTest::newRow("regex dot is no wildcard") << "A.C"
                                              << "ABC" << false;
    QTest::newRow("empty pattern") << ""
                                   << "" << true;
}

void TestPlayerSearch::wildcards() {
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, matches);
    QCOMPARE(WildcardPattern(pattern).matches(text), matches);
}

// Each row opens the window, lays its filter picks over the presets, types the name and presses
// Search. Expected names come in the list's team-then-export order.
void TestPlayerSearch::searches_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("filters");   // "Combo=item" pairs on top of the presets
    QTest::addColumn<QStringList>("expected");  // names in list order; "No Results" for none

    const auto row = [](const char* tag, const QString& name, const QStringList& filters,
                        const QStringList& expected) {
        QTest::newRow(tag) << name << filters << expected;
    };
    const QStringList all0{"ComboSign=0"};
    // Sign 3 or more keeps John and Agent (3), Ann (5), Bo (4) and Eve (3), and drops Tom (2), Dee
    // (1) and Flo (0).
    row("the presets: sign 3 or more", "", {},
        {"John Smith", "Ann Hanson", "Bo Mid", "Agent 007", "Eve Olsen"});
    row("everyone", "", all0, kEveryone);
    row("any defender", "", all0 + QStringList{"ComboPos=Any Defender"},
        {"John Smith", "Tom Jones", "Ann Hanson"});
    row("central defender", "", all0 + QStringList{"ComboPos=Central Defender"}, {"John Smith"});
    row("goalkeeper", "", all0 + QStringList{"ComboPos=Goalkeeper"}, {"Dee [Jr] Fox"});
    row("any striker", "", all0 + QStringList{"ComboPos=Any Striker"}, {"Agent 007", "Flo Masson"});
    row("youth: 17 not 18", "", all0 + QStringList{"ComboAge=Youth Players"}, {"John Smith"});
    row("younger than 20", "", all0 + QStringList{"ComboAge=Younger than 20"},
        {"John Smith", "Tom Jones", "Ann Hanson"});
    row("20 to 29", "", all0 + QStringList{"ComboAge=20 to 29"}, {"Bo Mid", "Agent 007"});
    row("30 to 34", "", all0 + QStringList{"ComboAge=30 to 34"}, {"Dee [Jr] Fox", "Flo Masson"});
    row("35 and older", "", all0 + QStringList{"ComboAge=35 and older"}, {"Eve Olsen"});
    row("skill under 66", "", all0 + QStringList{"ComboSkill=Less than 66"}, {"John Smith"});
    row("skill 66 to 76", "", all0 + QStringList{"ComboSkill=66 to 76"},
        {"Tom Jones", "Ann Hanson"});
    row("skill 88 to 98", "", all0 + QStringList{"ComboSkill=88 to 98"},
        {"Eve Olsen", "Flo Masson"});
    row("skill 99 up", "", all0 + QStringList{"ComboSkill=99 and above"}, {"Dee [Jr] Fox"});
    // John, at 1000000 to 1100000, is expected both here and under 1 million to 3 million.
    row("a million is under a million", "", all0 + QStringList{"ComboValue=Less than 1 million"},
        {"John Smith"});
    // Both bounds count: John's minimum of 1000000 and Eve's 3000000 are in, as are Tom and Ann
    // between them, while Bo at 7000000 is out.
    row("1 to 3 million, both bounds", "", all0 + QStringList{"ComboValue=1 million to 3 million"},
        {"John Smith", "Tom Jones", "Ann Hanson", "Eve Olsen"});
    // 7500000 is in no range.
    row("5 to 7 million", "", all0 + QStringList{"ComboValue=5 million to 7 million"},
        {"Bo Mid", "Flo Masson"});
    row("8 million up", "", all0 + QStringList{"ComboValue=8 million and above"}, {"Dee [Jr] Fox"});
    // Against the 2000000 balance that openSearch sets, only John and Tom, whose minimum values
    // are at most 2000000, remain.
    row("within the bank balance", "", all0 + QStringList{"ComboValue=Within my bank balance"},
        {"John Smith", "Tom Jones"});
    // Perf 30 is in (John) and 29 is out (Tom); Dee's 10 and Flo's 20 are dropped too.
    row("performance 30 or more", "", all0 + QStringList{"ComboPerf=30"},
        {"John Smith", "Ann Hanson", "Bo Mid", "Agent 007", "Eve Olsen"});
    // Mgd=No drops Beta, whose rows end in Y, so Eve's MIDL goes and Bo is the only midfielder
    // left.
    row("no managed clubs", "", all0 + QStringList{"ComboMgd=No", "ComboPos=Any Midfielder"},
        {"Bo Mid"});
    // Youth leaves only John, and his Perf of 30 is under 60, so the list shows its single No
    // Results row.
    row("nothing found", "", all0 + QStringList{"ComboAge=Youth Players", "ComboPerf=60"},
        {"No Results"});

    // These two filters together match no one: only Dee is worth 8 million or more, and his club
    // Beta is managed. Any name row that finds players therefore shows that a name search sets the
    // filters aside.
    const QStringList narrow{"ComboValue=8 million and above", "ComboMgd=No"};
    // A name matches anywhere within the player's name and in any case, so "son" finds Hanson and
    // Masson.
    row("name ignores the filters", "son", narrow, {"Ann Hanson", "Flo Masson"});
    // ? stands for exactly one character, so "j?n" finds "Jon" in Tom Jones but not "John", which
    // has two characters between j and n.
    row("name, one of any", "j?n", narrow, {"Tom Jones"});
    // # needs a digit, and only Agent 007 holds one.
    row("name, a digit", "#", narrow, {"Agent 007"});
    // Only Smith has an s followed by m or t.
    row("name, a list", "s[mt]", narrow, {"John Smith"});
    // The unclosed [ is matched as a character, so only the name holding "[Jr" is found.
    row("name, unclosed bracket", "[jr", narrow, {"Dee [Jr] Fox"});
    // The blanks are dropped before matching: "Eve Olsen" holds neither two blanks before Olsen
    // nor any after it.
    row("name, blanks around", "  olsen ", narrow, {"Eve Olsen"});
    row("name, nothing found", "zzz", narrow, {"No Results"});
    // Blanks alone count as no name, so the narrow filters apply and find no one.
    row("blanks only search by filters", "   ", narrow, {"No Results"});
}

void TestPlayerSearch::searches() {
    QFETCH(QString, name);
    QFETCH(QStringList, filters);
    QFETCH(QStringList, expected);
    SearchResults& search = openSearch();
    for (const QString& f : filters) {
        // section splits at the first = only; the item is everything after it, because section's
        // end defaults to the last field.
        choose(qPrintable(f.section(u'=', 0, 0)), f.section(u'=', 1));
    }
    QTest::keyClicks(child<QLineEdit>(search, "txtPlayerSearch"), name);
    press(search, QStringLiteral("btnSearch"));
    // No Results shows as a single row with the text in the team column and an empty name cell,
    // hence the two column checks.
    if (expected == QStringList{"No Results"}) {
        QCOMPARE(column(0), expected);
        QCOMPARE(column(1), QStringList{QString()});
    } else {
        QCOMPARE(column(1), expected);
    }
    // After a search, the reading box is hidden and no message has been raised.
    QVERIFY(!child<QLineEdit>(search, "txtReading")->isVisible());
    QVERIFY(shown().isEmpty());
}

void TestPlayerSearch::rowsSortAndActions() {
    SearchResults& search = openSearch();
    // Before any row is clicked, the row actions are off.
    QVERIFY(!rowActionsEnabled());
    choose("ComboSign", QStringLiteral("0"));
    press(search, QStringLiteral("btnSearch"));
    // There are 22 columns, with 13 and 21 hidden; cell(2, k) below still reads the hidden ones
    // through the model.
    QCOMPARE(results()->model()->columnCount(), 22);
    QCOMPARE(results()->model()->headerData(6, Qt::Horizontal).toString(),
             QStringLiteral("Total Skill"));
    QVERIFY(results()->isColumnHidden(13) && results()->isColumnHidden(21));
    // After a search, the list is sorted by team ascending.
    QCOMPARE(column(0),
             (QStringList{"Alpha", "Alpha", "Alpha", "Alpha", "Alpha", "Beta", "Beta", "Beta"}));
    // Row 2 is Ann Hanson, Alpha's third player. Numbers come padded to set widths: values 9, Pld
    // and Gls 4, TotSk, Sign and Perf 3. The Beta from her export line sits in hidden column 21,
    // while column 0 still names Alpha.
    const QStringList hanson = [] {
        QStringList texts;
        for (int k = 0; k < 22; ++k) {
            texts << cell(2, k);
        }
        return texts;
    }();
    QCOMPARE(hanson,
             (QStringList{"Alpha", "Ann Hanson", "DEFR",          "  2000001", "  2000001", "19",
                          " 76",   "  5",        "   8",          " 60",       "   2",      " 3",
                          "N",     "6034",       "7074",          "3012",      "8025",      "0",
                          "88052", "2056",       "Red and White", "Beta"}));

    pressHeader(8);  // "Pld" ascending, then descending; "Perf" ascending
    // Eve's 1 is the lowest Pld and Dee's 30 the highest.
    QCOMPARE(column(8).first(), QStringLiteral("   1"));
    pressHeader(8);
    QCOMPARE(column(8).first(), QStringLiteral("  30"));
    pressHeader(9);
    // Perf ascending runs from Dee's 10 to Ann's 60.
    QCOMPARE(column(9), (QStringList{" 10", " 20", " 29", " 30", " 40", " 45", " 50", " 60"}));
    // Leaves Perf descending, the direction the next search keeps.
    pressHeader(9);
    // A new search sorts by team in the direction last left, and forgets the column.
    press(search, QStringLiteral("btnSearch"));
    // Team descending puts Beta first.
    QCOMPARE(column(0).first(), QStringLiteral("Beta"));
    pressHeader(0);
    // With team descending kept, a single click on the Team header turns it to ascending.
    QCOMPARE(column(0).first(), QStringLiteral("Alpha"));

    // In Alpha-first order, row 2 is Ann Hanson again.
    clickRow(2);
    QVERIFY(rowActionsEnabled());
    // The bid box takes her value text as listed, padding kept.
    QCOMPARE(child<QLineEdit>(search, "txtBidAmount")->text(), QStringLiteral("  2000001"));
    QCOMPARE(child<platform::UpDown>(search, "UpIncentive")->maximum(), 400000);
    // Writes a picture of the window to the test output folder; a failed save fails the test.
    QVERIFY(search.grab().save(testOutputFolder() + QStringLiteral("/player_search.png")));

    // A search disables the actions until a row is clicked; "No Results" is no row.
    QTest::keyClicks(child<QLineEdit>(search, "txtPlayerSearch"), QStringLiteral("zzz"));
    press(search, QStringLiteral("btnSearch"));
    QVERIFY(!rowActionsEnabled());
    // Clicking the No Results row leaves the actions off.
    clickRow(0);
    QVERIFY(!rowActionsEnabled());
    QVERIFY(shown().isEmpty());
}

// The list names players by place: the export read again shows what it now holds there, and a
// place it no longer has shows blanks and is no choice.
void TestPlayerSearch::rowsOutliveTheirPlayers() {
    SearchResults& search = openSearch();
    choose("ComboSign", QStringLiteral("0"));
    press(search, QStringLiteral("btnSearch"));
    clickRow(2);
    pressHeader(1);  // the clicked player stays the current row through a sort
    QCOMPARE(cell(results()->currentIndex().row(), 1), QStringLiteral("Ann Hanson"));
    // Name ascending puts Agent 007 first, while the current row still holds Ann Hanson.
    QCOMPARE(column(1).first(), QStringLiteral("Agent 007"));

    // A new export with one club and one player, under a shorter header than before.
    QVERIFY(writeTestFile(folder_->file("Weekly/CLUBSQUA.TXT"),
                          "EXPORT FOR Gamma\r\n"
                          "Name - Age Pos TotSk Sign Pld Perf Gls MinValue MaxValue Portrait\r\n"
                          "Zed Novak       - 22 MIDC 70 3 10 30 1 1000 2000 6034 7074 3012 8025 0 "
                          "88052 2056 0 N Gold\r\n"));
    // The reload alone, with no new search, updates what the listed rows show.
    LoadClubExports();
    // Sorted by name, Alpha's first player stands seventh: only his place is still held.
    QCOMPARE(column(1), (QStringList{"", "", "", "", "", "", "Zed Novak", ""}));
    // That row now shows Gamma and Zed's minimum of 1000, padded to nine characters.
    QCOMPARE(column(0).at(6), QStringLiteral("Gamma"));
    QCOMPARE(cell(6, 3), QStringLiteral("     1000"));
    // Row 0 is a place the new export lacks, so clicking it leaves the bid box at Ann's earlier
    // amount.
    clickRow(0);
    QCOMPARE(child<QLineEdit>(search, "txtBidAmount")->text(), QStringLiteral("  2000001"));
    // Descending by name puts Zed above the seven blank rows.
    pressHeader(1);  // descending
    QCOMPARE(column(1).first(), QStringLiteral("Zed Novak"));
    QCOMPARE(column(1).last(), QString());

    // A new search lists only what the reloaded export holds and turns the actions off again.
    press(search, QStringLiteral("btnSearch"));
    QVERIFY(!rowActionsEnabled());
    QCOMPARE(column(1), QStringList{"Zed Novak"});
    // Empties the exports and sends the load signal directly; the one row stays with a blank team
    // cell, and clicking it enables nothing.
    weeklyData().ClubExports.clear();
    emit clientModel().clubExportsLoaded();
    QCOMPARE(results()->model()->rowCount(), 1);
    QCOMPARE(column(0), QStringList{QString()});
    clickRow(0);
    QVERIFY(!rowActionsEnabled());
    // Sorting a list of blank rows has to work too.
    pressHeader(0);
    press(search, QStringLiteral("cmdRemoveBid"));  // the order buttons still answer
    QCOMPARE(shown().size(), 1);
    // The single message comes from the remove-bid button and says that no bid is selected.
    QCOMPARE(shown().first().title, QStringLiteral("No bid selected"));
    QVERIFY(search.grab().save(testOutputFolder() + QStringLiteral("/player_search_stale.png")));
}

QTEST_MAIN(TestPlayerSearch)
#include "tst_player_search.moc"
