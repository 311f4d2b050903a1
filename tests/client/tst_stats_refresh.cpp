/*
 * Qt Test cases that build a week of text files with StatsWeekFolder, run RunStatsRefresh or the
 * on-demand and new-week entry points, and then read back the statistics database rows and the
 * message boxes captured through MessageBoxHook. Each case builds its own StatsWeekFolder. The
 * flag passed to RunStatsRefresh picks the on-demand run (1), which shows a closing box even on a
 * plain success, or the new-week run (0), which shows none then. Most cases clear the message hook
 * just before the refresh, so that shown() holds only the boxes of that run. Data-driven cases
 * pair a _data slot with its test slot through QFETCH.
 */
#include <QtTest>

#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "client/stats/StatsRefresh.h"
#include "platform/SqlDatabase.h"
#include "platform/TextFile.h"
#include "platform/gui/MessageBox.h"
#include "shared/StatsClubTable.h"
#include "stats_week_fixture.h"
#include "support/DemoGameFolder.h"
#include "support/FileFaults.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoMatchReports.h"
#include "tools/demo/DemoStatsWeeks.h"

// The weekly files of one hand-made week into the statistics database, and what the refresh
// tells the manager.
class TestStatsRefresh : public QObject {
    Q_OBJECT
private slots:
    void handMadeWeekGivesExactRows();
    void clubNamedLongOrInCapitalsKeepsItsWeek();
    void clubsWhoseNamesAreAlike();
    void clubsTheWeekTellsApart();
    void sameWeekTwiceAddsNothingTwice();
    void refusedRowUndoesItsFileOnly();
    void refusedRowLeavesTheNextFileOfItsTable();
    void refusedClubCostsThatClubOnly();
    void closingBoxSaysWhatDidNotLoad();
    void unreadableSquadSheetIsNamedOnce();
    // Each _data slot fills the rows that its namesake reads with QFETCH, and Qt Test runs the
    // namesake once per row.
    void sheetNamesAreQuotedAndBounded_data();
    void sheetNamesAreQuotedAndBounded();
    void closingBoxOnSuccess_data();
    void closingBoxOnSuccess();
    void weekDateIsTheDayCodesWasWritten();
    void missingCodesStopsWithMessage();
    void missingDatabaseIsNotCreated();
    void emptyPathTakesDefaultAndSavesIt();
    void secondRefreshCannotStartWhileOneRuns();
    void onDemandAsksFirst();
    void newWeekSetsStatusLine();
    void demoWeeksLoad();
    void otherSchemaNamesWhatIsMissing_data();
    void otherSchemaNamesWhatIsMissing();
    void readOnlyDatabaseStoresNothing_data();
    void readOnlyDatabaseStoresNothing();
};

namespace {

// The day that dateCodes stamps on CODES.TXT. The refresh takes the week's date from that stamp,
// as weekDateIsTheDayCodesWasWritten checks.
const QDate kWeek(2026, 3, 4);

// A week whose files hold every kind of line the loaders meet; some names in lower case, the
// folder itself spelt "weekly".
void writeHandMadeWeek(const StatsWeekFolder& f) {
    // Passed to every writeWeekly and dateCodes call below, so that all the files and the date
    // stamp go to the same folder.
    const QString weekly = QStringLiteral("weekly");
    // Only the four named clubs reach the Clubs table, as the expected rows show. The heading, the
    // blank line and the #NULL# entry add no club.
    f.writeWeekly(QStringLiteral("CODES.TXT"),
                  {"Club codes for this week", "", "Real Club - RCL", "St. Mary's - STM",
                   "Kingsbridge Athletic - KBA", "Old Town - OT", "#NULL# - XYZ"},
                  weekly);
    // Real Club is listed twice and only the later manager is stored for it. The lower-case "st.
    // mary's" still finds STM. The unknown club and the blank and whitespace lines store no
    // manager.
    f.writeWeekly(
        QStringLiteral("Emails.txt"),
        {"Real Club - first@example.com (Not A Manager)", "",
         "Real Club - rc@example.com (Anna Reed)", "st. mary's - sm@example.com (Tom O'Brien)",
         "Nowhere FC - nf@example.com (Nobody)", "   "},
        weekly);
    // The legend lines and the column heading store nothing. In one line the name runs straight
    // into the club, and that row is still found under KBA with its name cut to 15 characters. The
    // unknown side falls back to 9999.
    f.writeWeekly(
        QStringLiteral("coaching.txt"),
        {"Coaching results", "PA = Passing", "DR = Dribbling", "Player name    Club Skill Value",
         "J. Smith       Real Club SH 12", "A. Worthington-Kingsbridge Athletic PA 9",
         "B. Jones       Old Town FL 7", "C. Brown       Unknown Side CO 4", ""},
        weekly);
    // Becomes a Coaching row of Type 3 whose name is cut to its first 15 characters, which gives
    // "Tom Hardy-Welli".
    f.writeWeekly(QStringLiteral("NEWSDEC.TXT"),
                  {"News - skill decreases",
                   "St. Mary's - Tom Hardy-Wellington (DEFC) has gone down by one point in "
                   "Defensive heading, new value is 11."},
                  weekly);
    // Becomes a Coaching row of Type 2, with Passing stored as skill 1, like PA in the coaching
    // file.
    f.writeWeekly(QStringLiteral("newsinc.txt"),
                  {"News - skill increases",
                   "Real Club - J. Smith (STRC) has improved by one point in Passing, new value "
                   "is 13."},
                  weekly);
    // The club name in capitals still finds STM. The last row is written with -3 points, and the
    // expected table row stores 0 for it. The dashed rule and the footer line store nothing.
    f.writeWeekly(
        QStringLiteral("engtabs.txt"),
        {"English Premier", kLeagueHeading, QString(72, u'-'),
         leagueTableRow(kLeagueHeading, "1.", "Real Club", 5, 10, 15),
         leagueTableRow(kLeagueHeading, "2.", "ST. MARY'S", 5, 0, 7),
         leagueTableRow(kLeagueHeading, "3.", "Old Town", 5, -12, -3), "", "Mgd = managed"},
        weekly);
    // The second argument of tradeFileLine ends up as ToClub and the third as FromClub: this line
    // is stored as RCL to KBA. "900 + 100" is split into a Value of 900 and an Incentive of 100.
    // The 15-character "Kingsbridge Ath" is matched through the Truncated column.
    f.writeWeekly(QStringLiteral("TRANSFER.TXT"),
                  {"Transfers - players transfered this week", "",
                   tradeFileLine("J. Smith", "Kingsbridge Ath", "Real Club", "24", "900 + 100")},
                  weekly);
    // Stored as a Type 2 trade from OT to STM, with the padded contract " 6" read as 6.
    f.writeWeekly(QStringLiteral("Loans.txt"),
                  {"Loan deals organised this week",
                   tradeFileLine("B. Jones", "St. Mary's", "Old Town", " 6", "0 + 0")},
                  weekly);
    // A "joins X from Y" line is stored as a Type 3 trade from OT to RCL, with a contract, value
    // and incentive of 0.
    f.writeWeekly(QStringLiteral("SQUADREP.TXT"),
                  {"Transfers - squad report",
                   "C. Brown        joins Real Club from Old Town because of a dispute."},
                  weekly);
    // Not a file of the statistics: passed over although it looks like a league table.
    f.writeWeekly(QStringLiteral("CL_TABLE.TXT"),
                  {kLeagueHeading, "", leagueTableRow(kLeagueHeading, "1.", "Real Club", 1, 1, 3)},
                  weekly);
    // Stamps CODES.TXT with kWeek. The dated rows of every table carry that day.
    f.dateCodes(kWeek, weekly);
}

// kWeek in the ISO form that the Date columns hold, used to build the expected rows.
const QString kDate = QStringLiteral("2026-03-04");

}  // namespace

void TestStatsRefresh::handMadeWeekGivesExactRows() {
    StatsWeekFolder f;
    writeHandMadeWeek(f);
    // An on-demand run. On failure problemText() below explains what was not loaded.
    const StatsRefreshResult result = RunStatsRefresh(1);
    QVERIFY(result.ran);
    QVERIFY2(result.report.complete(), qPrintable(result.report.problemText()));

    // Truncated holds the first 15 characters of the name, so "Kingsbridge Athletic" becomes
    // "Kingsbridge Ath". The 9999 "Unknown" row is appended after the clubs of the file.
    QCOMPARE(f.rows("SELECT Club, ClubName, Truncated FROM Clubs ORDER BY rowid"),
             QStringList({"RCL|Real Club|Real Club", "STM|St. Mary's|St. Mary's",
                          "KBA|Kingsbridge Athletic|Kingsbridge Ath", "OT|Old Town|Old Town",
                          "9999|Unknown|Unknown"}));
    // StatsClubCount leaves out the 9999 row: five Clubs rows give a count of 4.
    QCOMPARE(StatsClubCount(), 4);
    QCOMPARE(f.rows("SELECT Club, Manager, Date FROM Managers ORDER BY rowid"),
             QStringList({"RCL|Anna Reed|" + kDate, "STM|Tom O'Brien|" + kDate}));
    // In rowid order the coaching file comes first, then the decreases (Type 3), then the
    // increases (Type 2). Skill codes become numbers, for example SH as 5, FL as 11 and CO as 2.
    QCOMPARE(
        f.rows("SELECT Date, TruncatedName, Club, Skill, Value, Type FROM Coaching ORDER BY rowid"),
        QStringList({kDate + "|J. Smith|RCL|5|12|1", kDate + "|A. Worthington-|KBA|1|9|1",
                     kDate + "|B. Jones|OT|11|7|1", kDate + "|C. Brown|9999|2|4|1",
                     kDate + "|Tom Hardy-Welli|STM|7|11|3", kDate + "|J. Smith|RCL|1|13|2"}));
    // League 1 is the only table file of the week. CL_TABLE.TXT adds no row even though it has the
    // same heading.
    QCOMPARE(f.rows("SELECT Date, League, Position, Club, Played, GD, Points FROM Tables "
                    "ORDER BY rowid"),
             QStringList({kDate + "|1|1|RCL|5|10|15", kDate + "|1|2|STM|5|0|7",
                          kDate + "|1|3|OT|5|-12|0"}));
    // The rowid order shows that the loan and the squad-report move are stored before the
    // transfers.
    QCOMPARE(f.rows("SELECT Date, TruncPlayer, FromClub, ToClub, Contract, Value, Incentive, "
                    "Type FROM Trades ORDER BY rowid"),
             QStringList({kDate + "|B. Jones|OT|STM|6|0|0|2", kDate + "|C. Brown|OT|RCL|0|0|0|3",
                          kDate + "|J. Smith|RCL|KBA|24|900|100|1"}));
    // The padded code of a short club is stored without its blanks, and found in any case.
    QCOMPARE(f.rows("SELECT count(*) FROM Tables WHERE Club = 'ot'"), QStringList{"1"});
}

// A club whose name is longer than the 20 characters the club table keeps, named in full by
// the files that write it so, cut by those whose column is narrower, and in capitals by some.
void TestStatsRefresh::clubNamedLongOrInCapitalsKeepsItsWeek() {
    // The name is 25 characters long. Squad sheets and trades give it in full or in capitals, and
    // the club still resolves to HAC in every table.
    StatsWeekFolder f;
    const QString club = QStringLiteral("Harbourside Athletic Club");
    const QString capitals = club.toUpper();
    f.writeWeekly(QStringLiteral("CODES.TXT"),
                  {"Club codes", club + " - HAC", "Old Town - OT", "Real Club - RCL"});
    f.writeWeekly(QStringLiteral("EMAILS.TXT"),
                  {"Managers", "", club + " - hw@example.com (Hana Ward)"});
    f.writeWeekly(QStringLiteral("COACHING.TXT"),
                  {"Coaching results", "J. Smith       " + club + " SH 12",
                   "B. Jones       " + capitals + " DE 3", "C. Hill        Old Town PA 4"});
    f.writeWeekly(
        QStringLiteral("NEWSINC.TXT"),
        {"News - skill increases", capitals + " - Bo Kent (STRC) has improved by one point in "
                                              "Passing, new value is 13."});
    f.writeWeekly(QStringLiteral("NEWSDEC.TXT"),
                  {"News - skill decreases",
                   club + " - Al Brown (DEFC) has gone down by one point in Tackling, new value "
                          "is 9."});
    f.writeWeekly(QStringLiteral("ENGTABS.TXT"),
                  {"English Premier", kLeagueHeading, QString(72, u'-'),
                   leagueTableRow(kLeagueHeading, "1.", capitals, 5, 10, 15),
                   leagueTableRow(kLeagueHeading, "2.", "Old Town", 5, -10, 4)});
    f.writeWeekly(QStringLiteral("TRANSFER.TXT"),
                  {"Transfers - players transfered this week",
                   tradeFileLine("Gus Hill", capitals, "Old Town", "24", "900 + 100"),
                   tradeFileLine("Cy Dean", "Old Town", club, "12", "500 + 0")});
    f.writeWeekly(QStringLiteral("SQUADREP.TXT"),
                  {"Pat Quin        joins " + capitals + " from Real Club because of a dispute."});
    // readLines gives an empty optional when the file cannot be read, and QVERIFY stops the case
    // then.
    const auto report = platform::readLines(
        QStringLiteral(TEST_SOURCE_DIR "/data/match_report_long_club_names.txt"));
    QVERIFY(report);
    QDir().mkpath(f.file(QStringLiteral("Squadsheets")));
    // A sheet whose name holds '#' is loaded as a match report, and that fills the Match tables
    // checked below.
    QVERIFY(platform::writeLines(f.file(QStringLiteral("Squadsheets/HAC#LEAGUE.TXT")), *report));
    f.dateCodes(kWeek);

    // A new-week run. The report must still be complete even though the club is named three
    // different ways.
    const StatsRefreshResult result = RunStatsRefresh(0);
    QVERIFY(result.ran);
    QVERIFY2(result.report.complete(), qPrintable(result.report.problemText()));

    // Truncated keeps 15 characters, so the 25-character name becomes "Harbourside Ath".
    QCOMPARE(f.rows("SELECT Club, ClubName, Truncated FROM Clubs WHERE Club = 'HAC'"),
             QStringList{"HAC|" + club + "|Harbourside Ath"});
    QCOMPARE(f.rows("SELECT Club, Manager FROM Managers"), QStringList{"HAC|Hana Ward"});
    // Two matches from the one report file: HAC at home to OT, then RCL at home to HAC.
    QCOMPARE(f.rows("SELECT HomeSide, AwaySide FROM MatchMain ORDER BY MatchCode"),
             QStringList({"HAC|OT", "RCL|HAC"}));
    QCOMPARE(f.rows("SELECT Club, Venue FROM MatchTeam ORDER BY rowid"),
             QStringList({"HAC|H", "OT|A", "RCL|H", "HAC|A"}));
    // Each side of each match stores 13 player rows.
    QCOMPARE(f.rows("SELECT MatchCode, Club, count(*) FROM MatchPlayer GROUP BY MatchCode, Club "
                    "ORDER BY MatchCode, Club"),
             QStringList({"1|HAC|13", "1|OT|13", "2|HAC|13", "2|RCL|13"}));
    QCOMPARE(f.rows("SELECT MatchCode, Club, Time FROM MatchGoal ORDER BY rowid"),
             QStringList({"1|HAC|20", "2|HAC|60"}));
    QCOMPARE(f.rows("SELECT TruncatedName, Club, Type FROM Coaching ORDER BY TruncatedName"),
             QStringList({"Al Brown|HAC|3", "B. Jones|HAC|1", "Bo Kent|HAC|2", "C. Hill|OT|1",
                          "J. Smith|HAC|1"}));
    QCOMPARE(f.rows("SELECT Position, Club FROM Tables ORDER BY Position"),
             QStringList({"1|HAC", "2|OT"}));
    // The same argument order as before: tradeFileLine("Cy Dean", "Old Town", club) is stored from
    // HAC to OT.
    QCOMPARE(f.rows("SELECT TruncPlayer, FromClub, ToClub, Type FROM Trades ORDER BY TruncPlayer"),
             QStringList({"Cy Dean|HAC|OT|1", "Gus Hill|OT|HAC|1", "Pat Quin|RCL|HAC|3"}));
}

// Clubs whose names are alike: a name another club's begins with, listed after it; two alike in
// the 20 characters a league table gives; two alike but for letter case; one with a sharp s,
// written in capitals. Each file's whole name finds its own club, and a name that fits several
// clubs is stored under none of them and told.
void TestStatsRefresh::clubsWhoseNamesAreAlike() {
    StatsWeekFolder f;
    // Written with ß. The manager line and the table row spell it "OAKHAM STRASSE", and both
    // resolve to OS.
    const QString strasse = QStringLiteral(u"Oakham Stra\u00dfe");
    // KBR is listed before KBA, whose name begins its own. HAC and HAR share their first 20
    // characters. OKT and OKU differ only in letter case.
    f.writeWeekly(
        QStringLiteral("CODES.TXT"),
        {"Club codes", "Kingsbridge Athletic Reserves - KBR", "Kingsbridge Athletic - KBA",
         "Harbourside Athletic Club - HAC", "Harbourside Athletic Reserves - HAR",
         strasse + " - OS", "Oakham Town - OKT", "OAKHAM TOWN - OKU"});
    f.writeWeekly(
        QStringLiteral("EMAILS.TXT"),
        {"Managers", "", "Kingsbridge Athletic - ka@example.com (Kay Ash)",
         "oakham town - ot@example.com (Otto Nell)", "OAKHAM STRASSE - os@example.com (Ole Sand)"});
    f.writeWeekly(QStringLiteral("COACHING.TXT"),
                  {"Coaching results", "J. Smith       Kingsbridge Athletic SH 12",
                   "B. Jones       Kingsbridge Athletic Reserves DE 3",
                   "C. Hill        oakham town PA 4", "D. Ward        oakham town PA 5"});
    f.writeWeekly(QStringLiteral("ENGTABS.TXT"),
                  {"English Premier", kLeagueHeading, QString(72, u'-'),
                   leagueTableRow(kLeagueHeading, "1.", "Harbourside Athletic Club", 5, 10, 15),
                   leagueTableRow(kLeagueHeading, "2.", "Harbourside Athletic Reserves", 5, 2, 9),
                   leagueTableRow(kLeagueHeading, "3.", "OAKHAM STRASSE", 5, -1, 6)});
    const auto report = platform::readLines(
        QStringLiteral(TEST_SOURCE_DIR "/data/match_report_clubs_alike_but_for_case.txt"));
    QVERIFY(report);
    QDir().mkpath(f.file(QStringLiteral("Squadsheets")));
    QVERIFY(platform::writeLines(f.file(QStringLiteral("Squadsheets/OKT#LEAGUE.TXT")), *report));
    QVERIFY(platform::writeLines(
        f.file(QStringLiteral("Squadsheets/KBA#CUP.TXT")),
        {"oakham town v Kingsbridge Athletic", "League Cup Last 16 played at Oakham Park",
         "The attendance was 5000 with", "the formations", "the tactics", "the blends",
         "REFEREE BLOWS FOR FULL TIME"}));
    f.dateCodes(kWeek);
    // Clears earlier boxes so shown() holds only this run's closing box.
    platform::MessageBoxHook().clear();

    const StatsRefreshResult result = RunStatsRefresh(0);
    QVERIFY(result.ran);
    // "oakham town" fits both OKT and OKU, so no manager is stored for it. The capitals with SS
    // still find the ß club.
    QCOMPARE(f.rows("SELECT Club, Manager FROM Managers ORDER BY rowid"),
             QStringList({"KBA|Kay Ash", "OS|Ole Sand"}));
    // The longer "Kingsbridge Athletic Reserves" finds KBR and not the KBA it begins with. Both
    // "oakham town" lines fall back to 9999.
    QCOMPARE(f.rows("SELECT TruncatedName, Club FROM Coaching ORDER BY rowid"),
             QStringList({"J. Smith|KBA", "B. Jones|KBR", "C. Hill|9999", "D. Ward|9999"}));
    // "Harbourside Athletic" is exactly 20 characters, so the cut table names of HAC and HAR are
    // alike and both rows go under 9999.
    QCOMPARE(f.rows("SELECT Position, Club FROM Tables ORDER BY Position"),
             QStringList({"1|9999", "2|9999", "3|OS"}));
    // In the cup report the lower-case name cannot tell OKT from OKU, so that side is 9999. The
    // league report between the two is told apart.
    QCOMPARE(f.rows("SELECT HomeSide, AwaySide FROM MatchMain ORDER BY HomeSide"),
             QStringList({"9999|KBA", "OKT|OKU"}));
    // Each goal is stored under its own side of the OKT v OKU match, although the two names differ
    // only in case.
    QCOMPARE(f.rows("SELECT Club, Time, Scorer, Assist FROM MatchGoal ORDER BY Club"),
             QStringList({"OKT|20|3|2", "OKU|60|3|2"}));
    QCOMPARE(f.rows("SELECT Club, StartTactic, Score FROM MatchTeam WHERE Club LIKE 'OK%' "
                    "ORDER BY rowid"),
             QStringList({"OKT|1|1", "OKU|2|1"}));

    // The files are right as they stand: the refresh is complete, and its box names each name
    // once, saying it fits several clubs.
    QVERIFY(result.report.complete());
    // One closing box, although the run was a new-week run: the names that fit several clubs are
    // reported.
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().first().title, QStringLiteral("Stats load complete"));
    const QString text = shown().first().text;
    QVERIFY2(text.contains(QStringLiteral("Club names that fit more than one club, where nothing "
                                          "in this week's files tells which:")),
             qPrintable(text));
    // The advice to refresh again appears only when something was not loaded, and that is not the
    // case here.
    QVERIFY2(!text.contains(QStringLiteral("Once the files are right")), qPrintable(text));
    for (const QString& told :
         {QStringLiteral("\"EMAILS.TXT\" line 4: \"oakham town\" could be the club "
                         "\"OKT\" or \"OKU\", so its manager was not stored"),
          QStringLiteral("\"COACHING.TXT\" line 4: \"oakham town\" could be the club \"OKT\" or "
                         "\"OKU\"; its row and that of 1 more line naming it were stored under "
                         "9999"),
          QStringLiteral("\"ENGTABS.TXT\" line 4: \"Harbourside Athletic\" could be the club "
                         "\"HAC\" or \"HAR\"; its row and that of 1 more line naming it were "
                         "stored under 9999"),
          QStringLiteral("\"KBA#CUP.TXT\" line 1: \"oakham town\" could be the club \"OKT\" or "
                         "\"OKU\"; that side's rows of the match were stored under 9999")}) {
        QVERIFY2(text.contains(told), qPrintable(text));
    }
    // The OKT v OKU report was resolved, so its file is not named in the box.
    QVERIFY2(!text.contains(QStringLiteral("OKT#LEAGUE.TXT")), qPrintable(text));
}

// A hand-written week whose files each write names their own way: league tables in capitals cut
// to 20 columns, with a sharp s within them; the transfer list's 15 characters; two clubs whose
// names differ only in case, in one league; a club listed after one whose name begins with it.
// Each row goes under the club the week's own files tell it is (the league's results, the clubs'
// squad lists), and only where nothing tells under 9999, named once as a name that fits several
// clubs: the files are right, and the refresh is complete.
void TestStatsRefresh::clubsTheWeekTellsApart() {
    StatsWeekFolder f;
    // A ready-made week from the test sources. Each of its files is copied unchanged into the
    // Weekly folder.
    const QString week = QStringLiteral(TEST_SOURCE_DIR "/data/clubs_alike_week/");
    for (const QString& name : QDir(week).entryList(QDir::Files)) {
        QVERIFY(writeTestFile(f.file(QStringLiteral("Weekly/") + name), readTestFile(week + name)));
    }
    f.dateCodes(kWeek);
    platform::MessageBoxHook().clear();

    const StatsRefreshResult result = RunStatsRefresh(0);
    QVERIFY(result.ran);
    // League 2 holds two ambiguous rows under 9999. The other rows are resolved by what the week's
    // own files tell.
    QCOMPARE(f.rows("SELECT League, Position, Club FROM Tables ORDER BY League, Position"),
             QStringList({"1|1|KBA", "1|2|OSA", "1|3|OCS", "1|4|HBC", "1|5|OKC", "1|6|EBK",
                          "2|1|9999", "2|2|9999", "2|3|HBT", "2|4|CV"}));
    QCOMPARE(f.rows("SELECT TruncPlayer, FromClub, ToClub FROM Trades ORDER BY TruncPlayer"),
             QStringList({"B. Jones|9999|KLR", "J. Smith|KLR|KBA"}));

    QVERIFY2(result.report.complete(), qPrintable(result.report.problemText()));
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().first().title, QStringLiteral("Stats load complete"));
    // The exact box text: a "\r\n\r\n" after the first line, and each entry on its own line,
    // indented by three spaces. A name used on a single line reads "its row was stored", without a
    // count of further lines.
    QCOMPARE(
        shown().first().text,
        QStringLiteral("Stats Database refreshed\r\n\r\n"
                       "Club names that fit more than one club, where nothing in this "
                       "week's files tells which:\r\n"
                       "   \"ENG1TABS.TXT\" line 5: \"ASH VALE\" could be the club \"ASHV\" or "
                       "\"KMR\"; its row and that of 1 more line naming it were stored under "
                       "9999\r\n"
                       "   \"TRANSFER.TXT\" line 4: \"Kingsbridge Ath\" could be the club "
                       "\"KBR\" or \"KBA\"; its row was stored under 9999"));
}

void TestStatsRefresh::sameWeekTwiceAddsNothingTwice() {
    StatsWeekFolder f;
    writeHandMadeWeek(f);
    // The first load, taken as the baseline that the second run must not add to.
    QVERIFY(RunStatsRefresh(0).ran);
    const QStringList tables = {"Clubs", "Managers", "Coaching", "Tables", "Trades"};
    QList<int> first;
    for (const QString& t : tables) {
        first.append(f.count(t));
    }
    // The same week again, this time on demand.
    const StatsRefreshResult again = RunStatsRefresh(1);
    QVERIFY(again.ran);
    // A second run stores new rows only for the Clubs table, which each refresh empties: the four
    // clubs of the week. The 9999 row is not counted among them.
    QCOMPARE(again.report.rowsStored(), 4);  // only the clubs, which every refresh empties
    // The hand-made week has 14 dated rows (2 managers, 6 coaching, 3 table and 3 trade rows), and
    // these are replaced instead of being added again.
    QVERIFY(again.report.rowsReplaced() > 10);
    for (qsizetype i = 0; i < tables.size(); ++i) {
        QCOMPARE(f.count(tables[i]), first[i]);
    }
    // An on-demand success shows the bare line, with no list after it.
    QCOMPARE(shown().last().text, QStringLiteral("Stats Database refreshed"));

    // A line that was missing the first time goes in; the rest is still not doubled.
    f.writeWeekly(QStringLiteral("coaching.txt"),
                  {"J. Smith       Real Club SH 12", "D. New         Old Town TA 8"},
                  QStringLiteral("weekly"));
    // Stamps the same day on the week again, so the repeated line matches its stored row of the
    // first run.
    f.dateCodes(kWeek, QStringLiteral("weekly"));
    QVERIFY(RunStatsRefresh(0).ran);
    // Exactly one more row: the repeated line is not doubled, and the coaching rows left out of
    // the rewritten file stay stored.
    QCOMPARE(f.count("Coaching"), first[2] + 1);
    QCOMPARE(f.rows("SELECT Club, Skill, Value FROM Coaching WHERE TruncatedName = 'D. New'"),
             QStringList{"OT|3|8"});
}

void TestStatsRefresh::refusedRowUndoesItsFileOnly() {
    StatsWeekFolder f;
    writeHandMadeWeek(f);
    {
        // The database refuses the second transfer: the first one must go too.
        const auto db = platform::SqlDatabase::openExisting(f.databasePath());
        QVERIFY(
            db->exec("CREATE TRIGGER RefuseBad BEFORE INSERT ON Trades "
                     "WHEN NEW.TruncPlayer = 'Bad Player' "
                     "BEGIN SELECT RAISE(ABORT, 'refused for the test'); END"));
    }
    f.writeWeekly(QStringLiteral("TRANSFER.TXT"),
                  {"Transfers - players transfered this week",
                   tradeFileLine("J. Smith", "Kingsbridge Ath", "Real Club", "24", "900 + 100"),
                   tradeFileLine("Bad Player", "Old Town", "Real Club", "10", "5 + 1"),
                   tradeFileLine("Z. Later", "Old Town", "Real Club", "10", "5 + 1")},
                  QStringLiteral("weekly"));
    const StatsRefreshResult result = RunStatsRefresh(1);
    QVERIFY(result.ran);
    // No transfer is left, neither the one before the refused row nor the one after it: the whole
    // file is undone.
    QCOMPARE(f.rows("SELECT TruncPlayer FROM Trades WHERE Type = 1"), QStringList{});
    // The loan and the squad-report move come from other files and stay stored.
    QCOMPARE(f.count("Trades"), 2);  // the loan and the squad report move stay
    // All six coaching rows remain, so other tables are not affected.
    QCOMPARE(f.count("Coaching"), 6);
    QCOMPARE(result.report.filesNotLoaded().size(), 1);
    QCOMPARE(result.report.filesNotLoaded().first().file, QStringLiteral("TRANSFER.TXT"));
    // The reason gives the line of the refused row.
    QVERIFY(result.report.filesNotLoaded().first().reason.contains("line 3"));
}

// The loans and the transfers go through the same statements, one file after the other: the
// loans file that the database refused a row of leaves them fit for the transfers.
void TestStatsRefresh::refusedRowLeavesTheNextFileOfItsTable() {
    StatsWeekFolder f;
    writeHandMadeWeek(f);
    {
        const auto db = platform::SqlDatabase::openExisting(f.databasePath());
        QVERIFY(
            db->exec("CREATE TRIGGER RefuseBad BEFORE INSERT ON Trades "
                     "WHEN NEW.TruncPlayer = 'Bad Player' "
                     "BEGIN SELECT RAISE(ABORT, 'refused for the test'); END"));
    }
    f.writeWeekly(QStringLiteral("Loans.txt"),
                  {"Loan deals organised this week",
                   tradeFileLine("B. Jones", "St. Mary's", "Old Town", " 6", "0 + 0"),
                   tradeFileLine("Bad Player", "Old Town", "Real Club", " 4", "0 + 0")},
                  QStringLiteral("weekly"));
    const StatsRefreshResult result = RunStatsRefresh(1);
    QVERIFY(result.ran);
    QCOMPARE(result.report.filesNotLoaded().size(), 1);
    // The file is named as it is spelt on disk.
    QCOMPARE(result.report.filesNotLoaded().first().file, QStringLiteral("Loans.txt"));
    // The transfers that follow the undone loans file are stored.
    QCOMPARE(f.rows("SELECT TruncPlayer FROM Trades WHERE Type = 1"), QStringList{"J. Smith"});
    // Undoing the loans file removes its good row too.
    QCOMPARE(f.rows("SELECT TruncPlayer FROM Trades WHERE Type = 2"), QStringList{});
}

// A club line the database will not take (a name longer than its column) is left out and
// named; the other clubs, the unknown club's row, the managers and every row that names a
// stored club are there as if the line had not been in the file.
void TestStatsRefresh::refusedClubCostsThatClubOnly() {
    StatsWeekFolder f;
    writeHandMadeWeek(f);
    f.writeWeekly(QStringLiteral("CODES.TXT"),
                  {"Club codes for this week", "", "Real Club - RCL", "St. Mary's - STM",
                   QString(256, u'L') + " - LNG", "Kingsbridge Athletic - KBA", "Old Town - OT"},
                  QStringLiteral("weekly"));
    f.dateCodes(kWeek, QStringLiteral("weekly"));
    platform::MessageBoxHook().clear();
    const StatsRefreshResult result = RunStatsRefresh(1);
    QVERIFY(result.ran);
    // The long club is left out, and the four clubs and the 9999 row are stored as usual.
    QCOMPARE(f.rows("SELECT Club, ClubName FROM Clubs ORDER BY rowid"),
             QStringList({"RCL|Real Club", "STM|St. Mary's", "KBA|Kingsbridge Athletic",
                          "OT|Old Town", "9999|Unknown"}));
    QCOMPARE(StatsClubCount(), 4);
    QCOMPARE(f.rows("SELECT Club, Manager FROM Managers ORDER BY rowid"),
             QStringList({"RCL|Anna Reed", "STM|Tom O'Brien"}));
    QCOMPARE(f.rows("SELECT DISTINCT Club FROM Coaching ORDER BY Club"),
             QStringList({"9999", "KBA", "OT", "RCL", "STM"}));  // C. Brown's club is unknown
    QCOMPARE(f.rows("SELECT Club FROM Tables ORDER BY Position"),
             QStringList({"RCL", "STM", "OT"}));

    // A refused club line fails that row only, not the whole CODES.TXT file.
    QCOMPARE(result.report.filesNotLoaded().size(), 0);
    QCOMPARE(result.report.rowsRefused().size(), 1);
    QCOMPARE(result.report.rowsRefused()[0].file, QStringLiteral("CODES.TXT"));
    QCOMPARE(result.report.rowsRefused()[0].line, 5);
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].title, QStringLiteral("Stats load incomplete"));
    const QString text = shown()[0].text;
    // The text inside the parentheses is the database's own reason and is not compared, so only
    // the start and the end of the box are checked.
    QVERIFY2(text.startsWith("Stats Database refreshed, but not everything was loaded\r\n\r\n"
                             "Lines not loaded:\r\n   \"CODES.TXT\" line 5: the club with the code "
                             "LNG was not stored ("),
             qPrintable(text));
    QVERIFY2(text.endsWith(")\r\n\r\nOnce the files are right, use the 'Refresh Stats "
                           "Database' Option on the main menu: what this refresh stored is "
                           "replaced, not stored twice"),
             qPrintable(text));
}

void TestStatsRefresh::closingBoxSaysWhatDidNotLoad() {
    StatsWeekFolder f;
    writeHandMadeWeek(f);
    f.writeWeekly(
        QStringLiteral("coaching.txt"),
        {"J. Smith       Real Club SH 12", "K. Broken      Real Club SH x", "L. Short       12"},
        QStringLiteral("weekly"));
    // A table file with no table heading fails as a whole.
    f.writeWeekly(QStringLiteral("SPATABS.TXT"), {"Spanish table", "no heading here"},
                  QStringLiteral("weekly"));
    f.dateCodes(kWeek, QStringLiteral("weekly"));
    platform::MessageBoxHook().clear();
    QVERIFY(RunStatsRefresh(0).ran);  // also after a new week's load
    QCOMPARE(shown().size(), 1);
    const platform::ShownMessage box = shown().first();
    QCOMPARE(box.title, QStringLiteral("Stats load incomplete"));
    // An incomplete load is shown with the Warning icon, and a complete one with Information.
    QCOMPARE(box.icon, platform::Icon::Warning);
    QVERIFY2(box.text.contains("\"SPATABS.TXT\": no table heading"), qPrintable(box.text));
    QVERIFY2(box.text.contains("\"coaching.txt\" line 2: the new value"), qPrintable(box.text));
    QVERIFY2(box.text.contains("\"coaching.txt\" line 3: no club"), qPrintable(box.text));
    // The good line of the same file is kept.
    QCOMPARE(f.rows("SELECT TruncatedName FROM Coaching WHERE Type = 1"), QStringList{"J. Smith"});
}

// Both the skills and the results of a squad sheet come from one reading of it, so a sheet that
// cannot be read is one problem, not two.
void TestStatsRefresh::unreadableSquadSheetIsNamedOnce() {
    StatsWeekFolder f;
    writeHandMadeWeek(f);
    QVERIFY(QDir().mkpath(f.file(QStringLiteral("Squadsheets"))));
    // QFile::link(target, linkName) makes RCLSQU.TXT a link to a file that does not exist, so the
    // sheet is found but cannot be read.
    QVERIFY(QFile::link(f.file(QStringLiteral("nowhere/RCLSQU.TXT")),
                        f.file(QStringLiteral("Squadsheets/RCLSQU.TXT"))));
    platform::MessageBoxHook().clear();
    QVERIFY(RunStatsRefresh(1).ran);
    QCOMPARE(shown().size(), 1);
    const QString text = shown().first().text;
    // The sheet name appears once in the box, although both the skills and the results come from
    // the same sheet.
    QCOMPARE(text.count(QStringLiteral("RCLSQU.TXT")), 1);
    // No skills are stored from the unreadable sheet.
    QCOMPARE(f.count(QStringLiteral("Skills")), 0);
}

void TestStatsRefresh::sheetNamesAreQuotedAndBounded_data() {
    QTest::addColumn<QStringList>("sheets");
    QTest::addColumn<QStringList>("listed");  // under "Lines not loaded:"
    const QString refused =
        QStringLiteral(" line 28: a player row without a position, an age and eleven skills");
    // A squad archive names its entries as it likes: a name that would clear the screen of a
    // terminal, or turn the text after it around, is not shown.
    QTest::newRow("ESC") << QStringList{"AB\x1b[2JSQU.TXT"}
                         << QStringList{"(a text of 13 characters, not shown)" + refused};
    // "AB", U+202E and "SQU.TXT" make 10 characters.
    QTest::newRow("U+202E") << QStringList{QStringLiteral(u"AB\u202eSQU.TXT")}
                            << QStringList{"(a text of 10 characters, not shown)" + refused};
    // "%1" is shown as written and is not replaced by some later text.
    QTest::newRow("%1 in the name")
        << QStringList{"A%1SQU.TXT"} << QStringList{"\"A%1SQU.TXT\"" + refused};
    // The quotes around must still mark where the name ends. A name of no squad sheet is read
    // as a match report.
    QTest::newRow("a quote in the name")
        << QStringList{"ZZ#Q\"uote.TXT"}
        << QStringList{
               "\"ZZ#Q\"\"uote.TXT\" line 2: the match ends before the referee's final "
               "whistle, so it was not loaded"};
    // The closing quote of the name is doubled before the outer quote, which gives three quotes at
    // the end.
    QTest::newRow("a quote ending a sheet's name")
        << QStringList{"ZZSQU.TXT\""} << QStringList{"\"ZZSQU.TXT\"\"\"" + refused};
    QStringList sheets;
    QStringList listed;
    // Thirty sheets, C01SQU.TXT to C30SQU.TXT: arg(i, 2, 10, '0') pads 1 to "01".
    for (int i = 1; i <= 30; ++i) {
        sheets << QStringLiteral("C%1SQU.TXT").arg(i, 2, 10, QChar(u'0'));
        // Only the first 12 are listed, and the rest are counted: 30 - 12 gives "and 18 more".
        if (i <= 12) {
            listed << u'"' + sheets.last() + u'"' + refused;
        }
    }
    listed << QStringLiteral("and 18 more");
    QTest::newRow("thirty sheets") << sheets << listed;
}

// The box names squad sheets as every box names outside names: quoted, a few, the rest counted.
void TestStatsRefresh::sheetNamesAreQuotedAndBounded() {
    QFETCH(QStringList, sheets);
    QFETCH(QStringList, listed);
    StatsWeekFolder f;
    // One club is enough for the sheets to be read against it.
    f.writeWeekly(QStringLiteral("CODES.TXT"), {"Real Club - RCL"});
    f.dateCodes(kWeek);
    QVERIFY(QDir().mkpath(f.file(QStringLiteral("Squadsheets"))));
    // The player table, below the club's 27 lines, with one player's row cut short after his
    // nationality.
    const QByteArray sheet = "Squad sheet\r\n" + QByteArray("\r\n").repeated(24) +
                             "Name                        Nat  Pos SU Age PA CO TA RU SH DR DF OF "
                             "FL ST CR\r\n"
                             "--------------------------------------------------------------\r\n"
                             "J. Short                    ENG\r\n"
                             "\r\n"
                             "OTHER SQUAD DETAILS\r\n";
    for (const QString& name : sheets) {
        QVERIFY(writeTestFile(f.file(QStringLiteral("Squadsheets/") + name), sheet));
    }
    platform::MessageBoxHook().clear();
    QVERIFY(RunStatsRefresh(1).ran);
    // Only one box, and it marks the load as incomplete.
    QCOMPARE(shownTitles(), QStringList{"Stats load incomplete"});
    const QString text = shown().first().text;
    // The raw escape and U+202E characters do not reach the box text.
    QVERIFY2(!text.contains(u'\x1b') && !text.contains(QChar(0x202e)), qPrintable(text));
    // The entries follow "Lines not loaded:", joined by a line break and three spaces, and are
    // followed directly by the advice to refresh again.
    QVERIFY2(text.contains("\r\n\r\nLines not loaded:\r\n   " + listed.join("\r\n   ") +
                           "\r\n\r\nOnce the files are right"),
             qPrintable(text));
}

void TestStatsRefresh::closingBoxOnSuccess_data() {
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("boxes");
    // The flag passed to RunStatsRefresh, and the number of closing boxes that a plain success
    // shows.
    QTest::newRow("on demand") << 1 << 1;
    QTest::newRow("new week") << 0 << 0;
}

void TestStatsRefresh::closingBoxOnSuccess() {
    QFETCH(int, flag);
    QFETCH(int, boxes);
    StatsWeekFolder f;
    // Only the club codes: the other files are missing, which is no failure.
    f.writeWeekly(QStringLiteral("CODES.TXT"), {"Real Club - RCL"});
    f.dateCodes(kWeek);
    platform::MessageBoxHook().clear();
    QVERIFY(RunStatsRefresh(flag).ran);
    QCOMPARE(shown().size(), boxes);
    // Only the on-demand row shows a box, and it is checked for its success title and its
    // Information icon.
    if (boxes > 0) {
        QCOMPARE(shown().first().title, QStringLiteral("Stats load complete"));
        QCOMPARE(shown().first().icon, platform::Icon::Information);
    }
}

void TestStatsRefresh::weekDateIsTheDayCodesWasWritten() {
    StatsWeekFolder f;
    writeHandMadeWeek(f);
    // A month-first locale must not turn 4 March into 3 April.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const StatsRefreshResult result = RunStatsRefresh(0);
    // Put back before any check, since a failing QCOMPARE returns from the case at once and would
    // leave the changed locale for later cases.
    QLocale::setDefault(before);
    QCOMPARE(result.weekDate, kWeek);
    // StatsWeekDate gives the same date after the run.
    QCOMPARE(StatsWeekDate(), kWeek);
    // Every dated table holds only the one week's date.
    for (const char* table : {"Managers", "Coaching", "Tables", "Trades"}) {
        QCOMPARE(f.rows(QStringLiteral("SELECT DISTINCT Date FROM ") + QLatin1String(table)),
                 QStringList{kDate});
    }
}

void TestStatsRefresh::missingCodesStopsWithMessage() {
    StatsWeekFolder f;
    writeHandMadeWeek(f);
    // Without CODES.TXT the refresh does not run at all.
    QFile::remove(f.file("weekly/CODES.TXT"));
    platform::MessageBoxHook().clear();
    QVERIFY(!RunStatsRefresh(0).ran);
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().first().title, QStringLiteral("Stats database not updated"));
    QVERIFY(shown().first().text.contains("CODES.TXT was not found"));
    // No table gets any row, not even Clubs, which each refresh empties.
    for (const char* table : {"Clubs", "Managers", "Coaching", "Tables", "Trades"}) {
        QCOMPARE(f.count(table), 0);
    }
}

void TestStatsRefresh::missingDatabaseIsNotCreated() {
    StatsWeekFolder f;
    writeHandMadeWeek(f);
    // A path in a folder that does not exist.
    Prefs().StatsDbPath = f.file("elsewhere/main.mdb");
    platform::MessageBoxHook().clear();
    QVERIFY(!RunStatsRefresh(1).ran);
    // The not-found box is the only box: no closing box follows it.
    QCOMPARE(shown().size(), 1);  // and no closing box after it
    const platform::ShownMessage box = shown().first();
    QCOMPARE(box.title, QStringLiteral("Stats database not found"));
    QCOMPARE(box.icon, platform::Icon::Information);
    // The whole box text, with the configured path given in full.
    QCOMPARE(box.text,
             "The stats database was not updated with this weeks data\r\n\r\nThis program is "
             "expecting the stats database (main.mdb) to be located in " +
                 f.file("elsewhere/main.mdb") +
                 "\r\n\r\nThis folder can be changed in the preferences screen\r\n\r\nPlease use "
                 "the 'Refresh Stats Database' Option on the main menu to load this week into "
                 "the database");
    // The refresh does not create the database at the configured path.
    QVERIFY(!QFileInfo::exists(f.file("elsewhere/main.mdb")));
}

void TestStatsRefresh::emptyPathTakesDefaultAndSavesIt() {
    StatsWeekFolder f;
    writeHandMadeWeek(f);
    // A path of blanks counts as empty.
    Prefs().StatsDbPath = QStringLiteral("   ");
    QString saved;
    // Captures the path at the moment preferencesSaved fires, so the value that was saved can be
    // compared with the one now in Prefs().
    const QMetaObject::Connection saving =
        QObject::connect(&ClientModel::instance(), &ClientModel::preferencesSaved,
                         [&saved] { saved = Prefs().StatsDbPath; });
    const StatsRefreshResult result = RunStatsRefresh(0);
    // Disconnected before the checks, since the lambda refers to a local variable of this case.
    QObject::disconnect(saving);
    QVERIFY(result.ran);
    // Compared as QFileInfo, so two spellings of the same file are equal.
    QCOMPARE(QFileInfo(Prefs().StatsDbPath), QFileInfo(f.databasePath()));
    QCOMPARE(saved, Prefs().StatsDbPath);
    // Four clubs and the 9999 row.
    QCOMPARE(f.count("Clubs"), 5);
}

void TestStatsRefresh::secondRefreshCannotStartWhileOneRuns() {
    StatsWeekFolder f;
    // A week big enough for the refresh to let the event loop run while it works.
    QVERIFY(demo::writeStatsWeek(f.path(), 1, demo::heavyStatsWeek()));
    bool fired = false;
    bool runningSeen = false;
    // Each flag starts at the value that fails its check, so a timer that never fires cannot pass.
    bool nestedRan = true;
    int clubsSeenMidway = -1;
    // A zero-time timer fires only when the event loop runs, and that happens only while the
    // refresh works.
    QTimer::singleShot(0, [&] {
        fired = true;
        runningSeen = StatsRefreshRunning();
        // A second refresh asked for during the first one returns without running.
        nestedRan = RunStatsRefresh(1).ran;
        // The week is one transaction: another reader sees none of it before its end.
        clubsSeenMidway = f.count("Clubs");
    });
    // No refresh is running before the first one starts.
    QVERIFY(!StatsRefreshRunning());
    const StatsRefreshResult result = RunStatsRefresh(0);
    QVERIFY(result.ran);
    QVERIFY2(fired, "the refresh never let the event loop run");
    QVERIFY(runningSeen);
    QVERIFY(!nestedRan);
    // A count of 0 in the middle of the run shows that nothing was visible before the transaction
    // ended.
    QCOMPARE(clubsSeenMidway, 0);
    QVERIFY(f.count("Clubs") > 0);
    // The running state is cleared once the refresh returns.
    QVERIFY(!StatsRefreshRunning());
}

void TestStatsRefresh::onDemandAsksFirst() {
    StatsWeekFolder f;
    writeHandMadeWeek(f);
    platform::WindowPrompter prompter;
    // The prompter sends the question through MessageBoxHook, so that the answer can be set in
    // advance.
    ClientModel::instance().setPrompter(&prompter);
    platform::MessageBoxHook().clear();
    // Answering No shows only the question and stores nothing.
    platform::MessageBoxHook().setNextAnswer(platform::Answer::No);
    RefreshStatsOnDemand();
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().first().title, QStringLiteral("Refresh Database ?"));
    QCOMPARE(shown().first().buttons, platform::Buttons::YesNo);
    QVERIFY(shown().first().text.endsWith("\r\n\r\nContinue to refresh the stats database ?"));
    QCOMPARE(f.count("Clubs"), 0);

    // Answering Yes runs the refresh, which stores the five Clubs rows and ends with the bare
    // success box.
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    RefreshStatsOnDemand();
    QCOMPARE(f.count("Clubs"), 5);
    QCOMPARE(shown().last().text, QStringLiteral("Stats Database refreshed"));
    QVERIFY(!QGuiApplication::overrideCursor());  // the hourglass went with the refresh
    // The prompter is a local variable of this case, so the model's pointer to it is reset here.
    ClientModel::instance().setPrompter(nullptr);
}

void TestStatsRefresh::newWeekSetsStatusLine() {
    StatsWeekFolder f;
    writeHandMadeWeek(f);
    // Cleared so that the check below sees only this run's status lines.
    ClientModel::instance().StatusLines.clear();
    platform::MessageBoxHook().clear();
    RefreshStatsForNewWeek();
    // The new-week entry point adds exactly this one status line.
    QCOMPARE(ClientModel::instance().StatusLines, QStringList{"Populating Stats Database"});
    // A complete new-week load shows no box.
    QCOMPARE(shown().size(), 0);
    // The three trades of the hand-made week are stored.
    QCOMPARE(f.count("Trades"), 3);
}

void TestStatsRefresh::demoWeeksLoad() {
    StatsWeekFolder f;
    // Three demo weeks are loaded one after another into the same database.
    for (int week = 1; week <= 3; ++week) {
        QVERIFY(demo::writeStatsWeek(f.path(), week));
        const StatsRefreshResult result = RunStatsRefresh(0);
        QVERIFY(result.ran);
        QVERIFY2(result.report.complete(), qPrintable(result.report.problemText()));
        // Each run takes the date of its own week.
        QCOMPARE(result.weekDate, demo::statsWeekDate(week));
    }
    // The three weeks give three distinct dates in Tables.
    QCOMPARE(f.rows("SELECT count(DISTINCT Date) FROM Tables"), QStringList{"3"});
    // The demo's clubs are all known: no row fell back to the unknown club.
    QCOMPARE(f.rows("SELECT count(*) FROM Coaching WHERE Club = '9999'"), QStringList{"0"});
    QCOMPARE(f.rows("SELECT count(*) FROM Trades WHERE FromClub = '9999' OR ToClub = '9999'"),
             QStringList{"0"});
    // One manager row for STM per week, so three in all.
    QCOMPARE(f.rows("SELECT count(*) FROM Managers WHERE Club = 'STM'"), QStringList{"3"});
}

void TestStatsRefresh::otherSchemaNamesWhatIsMissing_data() {
    QTest::addColumn<QString>("change");  // what makes the database another schema
    QTest::addColumn<QString>("file");    // the file that could not be loaded
    QTest::addColumn<QString>("reason");
    // Each row gives a statement that changes the demo database, the file that then fails, and the
    // database's reason for it, shown in parentheses.
    QTest::newRow("a table of the match reports missing") << "DROP TABLE Summary"
                                                          << "ASHV#CUPFINAL.TXT"
                                                          << "no such table: Summary";
    // Checked before each statement is run: the loaders cannot all be trusted to look.
    QTest::newRow("a column of the match reports missing")
        << "ALTER TABLE MatchGoal DROP COLUMN Type"
        << "ASHV#CUPFINAL.TXT"
        << "table MatchGoal has no column named Type";
    // This reason is worded "no such column", unlike the "has no column named" of the other rows.
    QTest::newRow("a column the squad sheets fill in missing")
        << "ALTER TABLE MatchTeam DROP COLUMN Possession"
        << "ASHVSQUA.TXT"
        << "no such column: Possession";
    // The file is named LOANS.TXT, as it is spelt in the demo game.
    QTest::newRow("a column of the weekly files missing")
        << "ALTER TABLE Trades DROP COLUMN Incentive"
        << "LOANS.TXT"
        << "table Trades has no column named Incentive";
}

void TestStatsRefresh::otherSchemaNamesWhatIsMissing() {
    QFETCH(QString, change);
    QFETCH(QString, file);
    QFETCH(QString, reason);
    StatsWeekFolder f;
    // A whole week: weekly files, match reports and squad sheets.
    QVERIFY(placeDemoGame(f.path()));
    {
        // The handle is closed at the end of the block, before the refresh opens the file.
        const auto db = platform::SqlDatabase::openExisting(f.databasePath());
        // The database's last error is printed if the change fails.
        QVERIFY2(db->exec(change), qPrintable(db->lastError()));
    }
    platform::MessageBoxHook().clear();
    const StatsRefreshResult result = RunStatsRefresh(1);
    QVERIFY(result.ran);
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().first().title, QStringLiteral("Stats load incomplete"));
    const QString text = shown().first().text;
    // Qt's own words for a statement that was never prepared must not stand in for the reason.
    QVERIFY2(!text.contains("Parameter count mismatch"), qPrintable(text));
    bool named = false;
    // Looks for one box line that starts with three spaces and the quoted file name and holds the
    // reason in parentheses.
    for (const QString& line : text.split("\r\n")) {
        named =
            named || (line.startsWith("   \"" + file + "\"") && line.contains("(" + reason + ")"));
    }
    QVERIFY2(named, qPrintable(text));
}

void TestStatsRefresh::readOnlyDatabaseStoresNothing_data() {
    QTest::addColumn<int>("flag");
    // Both runs must fail the same way when the database cannot be written.
    QTest::newRow("on demand") << 1;
    QTest::newRow("new week") << 0;
}

void TestStatsRefresh::readOnlyDatabaseStoresNothing() {
    QFETCH(int, flag);
    StatsWeekFolder f;
    writeHandMadeWeek(f);
    // The database bytes before the run, to show below that the file is left unchanged.
    const QByteArray before = readTestFile(f.databasePath());
    platform::MessageBoxHook().clear();
    StatsRefreshResult result;
    {
        // ReadOnlyFile keeps the database read-only only until the end of this block.
        ReadOnlyFile readOnly(f.databasePath());
        if (!readOnly.active()) {
            // Skips the case when the file cannot be made read-only here.
            QSKIP("no way to make a file read-only for root here: mounts are not allowed");
        }
        // The refresh runs while the file is still read-only.
        result = RunStatsRefresh(flag);
    }
    QVERIFY(!result.ran);
    QCOMPARE(shown().size(), 1);
    const platform::ShownMessage box = shown().first();
    QCOMPARE(box.title, QStringLiteral("Stats database not updated"));
    QCOMPARE(box.icon, platform::Icon::Warning);
    // The box gives the path and the database's own error text.
    QCOMPARE(box.text,
             "The stats database was not updated with this weeks data\r\n\r\n"
             "The stats database " +
                 f.databasePath() +
                 " could not be written: attempt to write a readonly database"
                 "\r\n\r\nPlease use the 'Refresh Stats Database' Option on the main "
                 "menu to load this week into the database");
    // The file is byte for byte as before the run.
    QCOMPARE(readTestFile(f.databasePath()), before);
    // The Clubs table, which a refresh empties, is left as it was before the run.
    QCOMPARE(f.count("Clubs"), 0);
}

// Creates the application and runs every private slot of TestStatsRefresh.
QTEST_MAIN(TestStatsRefresh)
#include "tst_stats_refresh.moc"
