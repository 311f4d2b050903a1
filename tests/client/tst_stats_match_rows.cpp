#include <QtTest>

#include <cmath>

#include "client/files/MatchReport.h"
#include "client/files/MatchReportNumbers.h"
#include "client/files/PreferencesFile.h"
#include "client/files/SquadSheet.h"
#include "client/stats/SquadSheetResultsLoader.h"
#include "client/stats/SquadSheetSkillsLoader.h"
#include "client/stats/StatsRefresh.h"
#include "platform/SqlDatabase.h"
#include "platform/TextFile.h"
#include "platform/gui/MessageBox.h"
#include "shared/CompressedText.h"
#include "shared/StatsClubTable.h"
#include "stats_week_fixture.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoSquadSheets.h"

// The match reports and the squad sheets of a week into the match tables and Skills: the rows
// the viewer reads.
class TestStatsMatchRows : public QObject {
    Q_OBJECT
private slots:
    void handMadeReportGivesExactRows();
    void refusedRowLeavesNoOrphanMatch_data();
    void refusedRowLeavesNoOrphanMatch();
    void unfinishedMatchIsReported();
    void matchesNotPlayedAreToldOnce();
    void walkoverWithoutTheWordAndKeeperSentOff();
    void correctedClubCodesReplaceTheWeek();
    void refusedPartLeavesEarlierRowsAsTheyWere_data();
    void refusedPartLeavesEarlierRowsAsTheyWere();
    void cappedListsAreCounted();
    void squadSheetClubCode_data();
    void squadSheetClubCode();
    void squadSheetSkillsRows();
    void skillsRowRefusedIsReported();
    void skillsRowsAreTheClientsPlayers_data();
    void skillsRowsAreTheClientsPlayers();
    void skillsRowsOfEveryTable_data();
    void skillsRowsOfEveryTable();
    void skillsOfASheetBesideARefusedOne();
    void resultBlocksRead_data();
    void resultBlocksRead();
    void resultBlockEdges();
    void teamLineEntries_data();
    void teamLineEntries();
    void garbledSheetsNeverCrash();
    void resultsCompleteOnlyThisWeeksRows();
    void goalValueByMinuteAlone();
    void demoGameFillsTheDatabase();
    void leadingValueOfFigures_data();
    void leadingValueOfFigures();
};

namespace {

// `sheet` with `lines` put in before its line `number` (from 1).
QStringList sheetWithLines(QStringList sheet, int number, const QStringList& lines) {
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        sheet.insert(number - 1, lines[i]);
    }
    return sheet;
}

// `sheet` with its line `number` (from 1) made `line`.
QStringList sheetWithLine(QStringList sheet, int number, const QString& line) {
    sheet[number - 1] = line;
    return sheet;
}

}  // namespace

namespace {

const QDate kWeek(2026, 9, 5);
const QString kReportName = QStringLiteral("NFD#LEAGUE.TXT");

QStringList handMadeReport() {
    const auto lines =
        platform::readLines(QStringLiteral(TEST_SOURCE_DIR "/data/match_report_two_matches.txt"));
    return lines.value_or(QStringList{});
}

// The squad sheet of tests/client/data/squad_sheet, written by hand: five players.
QStringList handWrittenSheet() {
    return platform::readLines(QStringLiteral(TEST_SOURCE_DIR "/data/squad_sheet/HBTSQUAD.TXT"))
        .value_or(QStringList{});
}

// The five players of the hand-written sheet, in its order.
const QStringList kHarbourPlayers = {"Nat Okafor", "Lee Brandon", "Joe Marsh", "Tim Rowe",
                                     "Sam Pitt"};

// A squad sheet of tests/client/data/squad_sheet_tables, written by hand: a title, one player
// table of three under its heading and rule, a blank line, then the club's last result.
QStringList handWrittenTablesSheet() {
    return platform::readLines(
               QStringLiteral(TEST_SOURCE_DIR "/data/squad_sheet_tables/NFDSQUAD.TXT"))
        .value_or(QStringList{});
}

// The lines of the hand-written sheet above its first player: the club's figures, the player
// table's heading and its rule.
QStringList sheetAbovePlayers() {
    return handWrittenSheet().mid(0, 27);
}

void writeCodes(const StatsWeekFolder& f, const QDate& day = kWeek) {
    f.writeWeekly(QStringLiteral("CODES.TXT"),
                  {"Club codes", "", "Northfield - NFD", "Southgate - SGATE", "Westbury - WB",
                   "St. Mary's - STM"});
    f.dateCodes(day);
}

void writeSheet(const StatsWeekFolder& f, const QString& name, const QStringList& lines) {
    QDir().mkpath(f.file(QStringLiteral("Squadsheets")));
    QVERIFY(platform::writeLines(f.file(QStringLiteral("Squadsheets/") + name), lines));
}

StatsRefreshResult refresh() {
    platform::MessageBoxHook().clear();
    return RunStatsRefresh(0);
}

// The counts of every table a refresh writes.
QStringList counts(const StatsWeekFolder& f) {
    QStringList out;
    for (const char* table : {"Clubs", "Skills", "MatchMain", "MatchTeam", "MatchPlayer",
                              "MatchGoal", "Summary", "Managers", "Coaching", "Tables", "Trades"}) {
        out << QStringLiteral("%1 %2").arg(QLatin1String(table)).arg(f.count(table));
    }
    return out;
}

// Team line entries "( n XX)name SK s PF p " for the names given, numbered from `first`.
QString teamLine(const QStringList& names, int first) {
    QString line;
    for (int i = 0; i < names.size(); ++i) {
        line += QStringLiteral("( %1 XX)%2 SK 1%3 PF 6 ").arg(first + i).arg(names[i]).arg(i % 10);
    }
    return line;
}

const QStringList kNorthfield = {"Gus Hill", "Al Brown", "Bo Kent", "Ed Ames", "Fin Bell",
                                 "Gil Cox",  "Hal Day",  "Ike Eve", "Jo Fry",  "Kit Gale",
                                 "Lou Hay",  "Mo Ince",  "Ned Jay"};
const QStringList kSouthgate = {"Pat Quin",  "Cy Dean",  "Maximilian", "Ola Kerr", "Pip Lamb",
                                "Quin Moss", "Rik Nunn", "Stu Oak",    "Tod Pell", "Uli Quay",
                                "Vin Rudd",  "Wes Sale", "Xav Toll"};

// Northfield's block of its 1 - 0 win over Southgate, as Northfield's squad sheet gives it.
QStringList northfieldBlock(const QString& scorerLine = QStringLiteral("Bo Kent 20 ( 8 )")) {
    return {
        "Northfield   H 1 - 0  Southgate   Performance  70.5 - 62 Possession % 55 45 Home shots "
        "On/Off target 5 / 4 Away shots On/Off target 0 / 3",
        "Movement  50 - 45 Style  60 - 55 Attendance - 12500 Home support was 9000 away support "
        "was 3500 ",
        teamLine(kNorthfield.mid(0, 6), 1),
        teamLine(kNorthfield.mid(6), 7),
        "SCORERS FOR NORTHFIELD",
        scorerLine,
        "MAN OF THE MATCH Bo Kent  CAP  7 PENS  8 CORN  6 FK  5 ",
        teamLine(kSouthgate.mid(0, 6), 1),
        teamLine(kSouthgate.mid(6), 7),
        "SCORERS FOR SOUTHGATE",
        "None",
        "MAN OF THE MATCH Cy Dean  CAP  4 PENS  2 CORN  3 FK  1 ",
        "Referee: L Brandt",
    };
}

QString block(const SheetResultBlock& b) {
    QStringList sides;
    for (int s : {1, 2}) {
        const SheetResultSide& r = b.sides[s];
        QStringList goals;
        for (int g = 1; g <= r.goalSlots(); ++g) {
            const SheetGoal& goal = r.goals[g];
            goals << QStringLiteral("%1@%2=%3#%4")
                         .arg(goal.scorer)
                         .arg(goal.minute)
                         .arg(goal.value)
                         .arg(goal.number ? QString::number(*goal.number) : QStringLiteral("-"));
        }
        sides << QStringLiteral("%1 %2 %3 perf %4 poss %5 on %6 move %7 style %8 sup %9 ")
                         .arg(r.code, r.venue)
                         .arg(r.score)
                         .arg(r.performance)
                         .arg(r.possession)
                         .arg(r.shotsOn)
                         .arg(r.movement)
                         .arg(r.style)
                         .arg(r.support) +
                     QStringLiteral("cap %1 pens %2 corn %3 fk %4 [%5]")
                         .arg(r.captain)
                         .arg(r.penalties)
                         .arg(r.corners)
                         .arg(r.freeKicks)
                         .arg(goals.join(u' '));
    }
    return sides.join(QStringLiteral(" / "));
}

QString lookup(const QString& name) {
    if (name == u"Southgate") {
        return QStringLiteral("SGATE");
    }
    if (name == u"Northfield") {
        return QStringLiteral("NFD");
    }
    return QStringLiteral("9999");
}

const QString kTeamColumns = QStringLiteral(
    "MatchCode, Club, Venue, StartTactic, EndTactic, Performance, ShotsOn, ShotsOff, Movement, "
    "Style, StartFormation, EndFormation, StartDefBlend, StartMidBlend, StartAttBlend, "
    "EndDefBlend, EndMidBlend, EndAttBlend, MOM, Score, Possession, Cap, Pens, Corners, "
    "FreeKicks, Support");

}  // namespace

void TestStatsMatchRows::handMadeReportGivesExactRows() {
    StatsWeekFolder f;
    writeCodes(f);
    writeSheet(f, kReportName, handMadeReport());
    const StatsRefreshResult result = refresh();
    QVERIFY(result.ran);
    QVERIFY2(result.report.complete(), qPrintable(result.report.problemText()));
    const QString week = kWeek.toString(Qt::ISODate);

    QCOMPARE(f.rows("SELECT * FROM MatchMain ORDER BY MatchCode"),
             QStringList(
                 {"1|" + week + "|12500|2|57|NFD|SGATE", "2|" + week + "|50000|13|27|WB|SGATE"}));
    QCOMPARE(f.rows("SELECT " + kTeamColumns + " FROM MatchTeam ORDER BY rowid"),
             QStringList({"1|NFD|H|1|1|70.5|5|4|50|60|2|2|12|14|9|13|14|10|3|1|0|0|0|0|0|0",
                          "1|SGATE|A|2|23|62|0|3|45|55|1|1|10|11|13|11|12|12|1|0|0|0|0|0|0|0",
                          "2|WB|N|15|15|64|3|5|52|58|6|6|8|9|10|9|9|10|1|0|0|0|0|0|0|0",
                          "2|SGATE|N|10|2|69|4|2|57|61|4|2|11|12|12|12|12|13|3|1|0|0|0|0|0|0"}));
    QCOMPARE(f.rows("SELECT MatchCode, Club, Time, Type, Scorer, Assist, Value FROM MatchGoal "
                    "ORDER BY rowid"),
             QStringList({"1|NFD|20|8|3|2|0", "2|SGATE|60|13|3|2|0"}));

    // Every player row of the league match, column by column.
    const QString filler = QStringLiteral("|11|6|12|10|1|1|3|2|2|1|1|0|2|1|0|0|0|0|0");
    const QString awayFiller = QStringLiteral("|10|5|10|8|1|0|2|1|1|0|0|0|1|1|0|0|0|0|0");
    const QStringList players = {
        "NFD|Gus Hill|1|1|15|7|20|15|1|0|4|3|0|0|6|5|0|0|0|0|0|0|0",
        "NFD|Al Brown|3|2|12|6|30|25|2|1|8|6|1|1|0|0|5|4|0|12|0|0|0",
        "NFD|Bo Kent|9|3|17|8|18|12|0|0|1|0|6|4|5|3|3|2|75|0|0|1|1",
        "NFD|Ed Ames|2|4" + filler,
        "NFD|Fin Bell|4|5" + filler,
        "NFD|Gil Cox|3|6" + filler,
        "NFD|Hal Day|5|7" + filler,
        "NFD|Ike Eve|6|8" + filler,
        "NFD|Jo Fry|7|9" + filler,
        "NFD|Kit Gale|8|10" + filler,
        "NFD|Lou Hay|10|11" + filler,
        "NFD|Mo Ince|6|12" + filler,
        "NFD|Ned Jay|0|13|9|5|4|3|0|0|1|1|0|0|1|1|0|0|75|0|0|0|0",
        "SGATE|Pat Quin|1|1|14|6|18|12|0|0|2|2|0|0|5|4|0|0|0|0|0|0|0",
        "SGATE|Cy Dean|9|2|16|5|15|11|1|0|2|1|4|2|3|1|2|0|0|0|0|0|1",
        "SGATE|Maximilian Oberstra|6|3|13|7|25|20|2|2|4|3|1|1|1|0|1|1|0|0|0|0|0",
        "SGATE|Ola Kerr|2|4" + awayFiller,
        "SGATE|Pip Lamb|4|5" + awayFiller,
        "SGATE|Quin Moss|3|6" + awayFiller,
        "SGATE|Rik Nunn|3|7" + awayFiller,
        "SGATE|Stu Oak|5|8" + awayFiller,
        "SGATE|Tod Pell|7|9" + awayFiller,
        "SGATE|Uli Quay|8|10" + awayFiller,
        "SGATE|Vin Rudd|10|11" + awayFiller,
        "SGATE|Wes Sale|6|12" + awayFiller,
        "SGATE|Unknown|0|13|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0",
    };
    QCOMPARE(f.rows("SELECT Club, PlayerName, Position, Number, Skill, Perf, PassAttempts, "
                    "PassSuccess, CrossAttempts, CrossSuccess, TackleAttempts, TackleSuccess, "
                    "DribbleAttempts, DribbleSuccess, ShotAttempts, ShotSuccess, HeaderAttempts, "
                    "HeaderSuccess, TimeSub, BookedTime, SentOffTime, ControlSuccess, "
                    "ControlAttempts FROM MatchPlayer WHERE MatchCode = 1 ORDER BY rowid"),
             players);
    QCOMPARE(f.rows("SELECT MatchCode, Club, Number, PlayerName, SentOffTime FROM MatchPlayer "
                    "WHERE MatchCode = 2 AND Number IN (2, 12) ORDER BY rowid"),
             QStringList({"2|WB|2|Uri Wren|0", "2|WB|12|Tim Vale|0", "2|SGATE|2|Cy Dean|70",
                          "2|SGATE|12|Wes Sale|0"}));

    // The summary is the header and the summary text, compressed, under its own match's key.
    const stats::MatchReport parsed = stats::parseMatchReport(handMadeReport(), lookup);
    QCOMPARE(parsed.matches.size(), size_t(2));
    const auto db = platform::SqlDatabase::openExisting(f.databasePath());
    QVERIFY(db);
    platform::SqlStatement summaries =
        db->run(QStringLiteral("SELECT MatchCode, Summary FROM Summary ORDER BY rowid"));
    for (int code = 1; code <= 2; ++code) {
        QVERIFY(summaries.next());
        QCOMPARE(summaries.value(0).toInt(), code);
        const QString text = UncompressString(summaries.value(1).toString());
        QCOMPARE(text, parsed.matches[code - 1].storedSummary());
    }
    QVERIFY(!summaries.next());
    QVERIFY(parsed.matches[0].storedSummary().startsWith("Northfield v Southgate\r\n"));

    // Refreshing the same week again stores no match twice.
    const QStringList before = counts(f);
    QVERIFY(refresh().report.complete());
    QCOMPARE(counts(f), before);
}

void TestStatsMatchRows::refusedRowLeavesNoOrphanMatch_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("when");
    // The second match of the file (the cup final) is refused in each of its tables in turn.
    const QString second = QStringLiteral("(SELECT count(*) FROM MatchMain) >= 2");
    QTest::newRow("MatchMain") << "MatchMain"
                               << "(SELECT count(*) FROM MatchMain) >= 1";
    QTest::newRow("MatchTeam") << "MatchTeam" << second;
    QTest::newRow("MatchPlayer, last player") << "MatchPlayer" << second + " AND NEW.Number = 13";
    QTest::newRow("MatchGoal") << "MatchGoal" << second;
    QTest::newRow("Summary") << "Summary" << second;
}

void TestStatsMatchRows::refusedRowLeavesNoOrphanMatch() {
    QFETCH(QString, table);
    QFETCH(QString, when);
    StatsWeekFolder f;
    writeCodes(f);
    // The cup final first, the league match after it: a refused final keeps nothing of itself
    // and the file ends there.
    QStringList lines = handMadeReport();
    const qsizetype split = lines.indexOf(QStringLiteral("Westbury v Southgate"));
    QVERIFY(split > 0);
    writeSheet(f, kReportName, lines.mid(0, split));
    writeSheet(f, QStringLiteral("WB#CUP.TXT"), lines.mid(split) + lines.mid(0, split));
    {
        const auto db = platform::SqlDatabase::openExisting(f.databasePath());
        QVERIFY(db->exec("CREATE TRIGGER refuse BEFORE INSERT ON " + table + " WHEN " + when +
                         " BEGIN SELECT RAISE(ABORT, 'refused for the test'); END"));
    }
    const StatsRefreshResult result = refresh();
    QVERIFY(result.ran);
    // NFD#LEAGUE.TXT is listed first and stores the league match; the final of WB#CUP.TXT is
    // refused and the league match after it is not read.
    QCOMPARE(result.report.rowsRefused().size(), 1);
    QCOMPARE(result.report.rowsRefused()[0].file, QStringLiteral("WB#CUP.TXT"));
    QCOMPARE(result.report.rowsRefused()[0].line, 1);
    QVERIFY(result.report.rowsRefused()[0].reason.contains("refused for the test"));
    QCOMPARE(counts(f).mid(2, 5), QStringList({"MatchMain 1", "MatchTeam 2", "MatchPlayer 26",
                                               "MatchGoal 1", "Summary 1"}));
    // Every row left belongs to the one stored match.
    for (const char* t : {"MatchTeam", "MatchPlayer", "MatchGoal", "Summary"}) {
        QCOMPARE(f.rows(QStringLiteral("SELECT count(*) FROM %1 WHERE MatchCode NOT IN "
                                       "(SELECT MatchCode FROM MatchMain)")
                            .arg(QLatin1String(t))),
                 QStringList{"0"});
    }
    QCOMPARE(f.rows("SELECT HomeSide FROM MatchMain"), QStringList{"NFD"});
}

void TestStatsMatchRows::unfinishedMatchIsReported() {
    StatsWeekFolder f;
    writeCodes(f);
    QStringList lines = handMadeReport();
    const qsizetype cut = lines.indexOf(QStringLiteral("Southgate win the cup!")) - 1;
    writeSheet(f, kReportName, lines.mid(0, cut));  // ends before the final's whistle
    const StatsRefreshResult result = refresh();
    QCOMPARE(f.count("MatchMain"), 1);
    QCOMPARE(result.report.rowsRefused().size(), 1);
    QCOMPARE(result.report.rowsRefused()[0].line,
             static_cast<int>(lines.indexOf(QStringLiteral("Westbury v Southgate")) + 1));
    QVERIFY(result.report.rowsRefused()[0].reason.contains("final whistle"));
    QCOMPARE(platform::MessageBoxHook().shown().size(), 1);
    QCOMPARE(platform::MessageBoxHook().shown()[0].title, QStringLiteral("Stats load incomplete"));
}

namespace {

// The refresh's one closing box: complete, with the matches not played as its lines `told`.
void verifyNotPlayedBox(const QStringList& told) {
    const auto& shown = platform::MessageBoxHook().shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Stats load complete"));
    QCOMPARE(shown[0].text, QStringLiteral("Stats Database refreshed\r\n\r\n"
                                           "Matches not played, so with no result to load:\r\n"
                                           "   ") +
                                told.join(QStringLiteral("\r\n   ")));
}

}  // namespace

// A report of a match postponed and one walked over around a match played, beside another
// report of the postponed match: the played match is stored, the others told once each, and
// nothing asks for the files to be mended.
void TestStatsMatchRows::matchesNotPlayedAreToldOnce() {
    StatsWeekFolder f;
    writeCodes(f);
    const QStringList lines =
        platform::readLines(QStringLiteral(TEST_SOURCE_DIR "/data/match_report_not_played.txt"))
            .value_or(QStringList{});
    QCOMPARE(lines.size(), 64);
    writeSheet(f, kReportName, lines);
    writeSheet(f, QStringLiteral("WB#LEAGUE.TXT"), lines.mid(0, 3));
    const StatsRefreshResult result = refresh();
    QVERIFY2(result.report.complete(), qPrintable(result.report.problemText()));
    QCOMPARE(f.rows("SELECT HomeSide, AwaySide, Attendance FROM MatchMain"),
             QStringList{"NFD|SGATE|12500"});
    QStringList told;
    for (const StatsLoadReport::RefusedRow& r : result.report.matchesNotPlayed()) {
        told << QStringLiteral("%1 %2: %3").arg(r.file).arg(r.line).arg(r.reason);
    }
    QCOMPARE(told, QStringList({"NFD#LEAGUE.TXT 1: \"Westbury v Northfield\" was postponed",
                                "NFD#LEAGUE.TXT 62: \"St. Mary's v Westbury\" was walked over"}));
    verifyNotPlayedBox({"\"NFD#LEAGUE.TXT\" line 1: \"Westbury v Northfield\" was postponed",
                        "\"NFD#LEAGUE.TXT\" line 62: \"St. Mary's v Westbury\" was walked over"});
}

// A report of two walkovers told without the word around a match whose home keeper is sent off
// before any foul: the played match is stored with the keeper's sending off on his own side, and
// the walkovers are told as matches not played.
void TestStatsMatchRows::walkoverWithoutTheWordAndKeeperSentOff() {
    StatsWeekFolder f;
    writeCodes(f);
    const QStringList lines =
        platform::readLines(
            QStringLiteral(TEST_SOURCE_DIR "/data/match_report_walkover_keeper_sent_off.txt"))
            .value_or(QStringList{});
    QCOMPARE(lines.size(), 66);
    writeSheet(f, kReportName, lines);
    const StatsRefreshResult result = refresh();
    QVERIFY2(result.report.complete(), qPrintable(result.report.problemText()));
    QCOMPARE(f.rows("SELECT HomeSide, AwaySide, Attendance FROM MatchMain"),
             QStringList{"NFD|SGATE|9800"});
    QCOMPARE(f.rows("SELECT Club, PlayerName, Number, SentOffTime FROM MatchPlayer "
                    "WHERE SentOffTime <> 0"),
             QStringList{"NFD|Gus Hill|1|8"});
    QCOMPARE(f.rows("SELECT Club, PlayerName, BookedTime FROM MatchPlayer "
                    "WHERE BookedTime <> 0"),
             QStringList{"SGATE|Cy Dean|40"});
    const auto db = platform::SqlDatabase::openExisting(f.databasePath());
    QVERIFY(db);
    platform::SqlStatement summary = db->run(QStringLiteral("SELECT Summary FROM Summary"));
    QVERIFY(summary.next());
    const QString text = UncompressString(summary.value(0).toString());
    QVERIFY2(text.contains(QStringLiteral("Sent Off        : Northfield 1    Southgate 0\r\n")),
             qPrintable(text));

    verifyNotPlayedBox({"\"NFD#LEAGUE.TXT\" line 1: \"Westbury v St. Mary's\" was walked over",
                        "\"NFD#LEAGUE.TXT\" line 60: \"Southgate v Westbury\" was walked over"});
}

namespace {

// A whole week that names Southgate in every file: its manager, a coaching result, a league
// table, a transfer, both matches of the report and Northfield's last result. Without its line
// in the club codes file, Southgate is the unknown club "9999" everywhere.
void writeSouthgateWeek(const StatsWeekFolder& f, bool southgateKnown) {
    QStringList codes = {"Club codes", "", "Northfield - NFD", "Westbury - WB", "St. Mary's - STM"};
    if (southgateKnown) {
        codes.insert(3, "Southgate - SGATE");
    }
    f.writeWeekly(QStringLiteral("CODES.TXT"), codes);
    f.writeWeekly(QStringLiteral("EMAILS.TXT"),
                  {"Managers", "", "Northfield - nf@example.com (Ann North)",
                   "Southgate - sg@example.com (Sam South)"});
    f.writeWeekly(
        QStringLiteral("COACHING.TXT"),
        {"Coaching results", "Cy Dean        Southgate SH 14", "Bo Kent        Northfield PA 9"});
    f.writeWeekly(QStringLiteral("ENGTABS.TXT"),
                  {"English Premier", kLeagueHeading,
                   leagueTableRow(kLeagueHeading, "1.", "Northfield", 7, 6, 15),
                   leagueTableRow(kLeagueHeading, "2.", "Southgate", 7, 2, 12),
                   leagueTableRow(kLeagueHeading, "3.", "Westbury", 7, -8, 4)});
    f.writeWeekly(QStringLiteral("TRANSFER.TXT"),
                  {"Transfers - players transfered this week",
                   tradeFileLine("Pat Quin", "Northfield", "Southgate", "20", "500 + 50")});
    writeSheet(f, kReportName, handMadeReport());
    writeSheet(f, QStringLiteral("NFDSQUAD.TXT"),
               QStringList{"Northfield sheet"} + northfieldBlock());
    f.dateCodes(kWeek);
}

const QStringList kStatsTables = {"Clubs",       "Managers",  "Coaching",  "Tables",
                                  "Trades",      "Skills",    "MatchMain", "MatchTeam",
                                  "MatchPlayer", "MatchGoal", "Summary"};

// Every row of `table`, in an order that does not depend on when it was stored.
QStringList tableRows(const StatsWeekFolder& f, const QString& table) {
    QStringList rows = f.rows(QStringLiteral("SELECT * FROM ") + table);
    rows.sort();
    return rows;
}

}  // namespace

// The week was refreshed while the club codes file lacked Southgate; the line is put back and
// the week refreshed again, as the refresh's own question invites: the database then holds
// exactly what one refresh of the corrected week gives.
void TestStatsMatchRows::correctedClubCodesReplaceTheWeek() {
    StatsWeekFolder f;
    writeSouthgateWeek(f, false);
    QVERIFY(refresh().ran);
    QCOMPARE(f.rows("SELECT HomeSide, AwaySide FROM MatchMain ORDER BY MatchCode"),
             QStringList({"NFD|9999", "WB|9999"}));
    QCOMPARE(f.rows("SELECT count(*) FROM Coaching WHERE Club = '9999'"), QStringList{"1"});

    writeSouthgateWeek(f, true);
    const StatsRefreshResult again = refresh();
    QVERIFY2(again.report.complete(), qPrintable(again.report.problemText()));
    QMap<QString, QStringList> corrected;
    for (const QString& table : kStatsTables) {
        corrected[table] = tableRows(f, table);
    }
    QCOMPARE(f.rows("SELECT count(*) FROM MatchTeam WHERE Club = 'SGATE'"), QStringList{"2"});
    QCOMPARE(f.rows("SELECT Club, Manager FROM Managers ORDER BY Club"),
             QStringList({"NFD|Ann North", "SGATE|Sam South"}));
    // A third time changes nothing.
    QVERIFY(refresh().report.complete());
    for (const QString& table : kStatsTables) {
        QCOMPARE(tableRows(f, table), corrected[table]);
    }

    StatsWeekFolder once;
    writeSouthgateWeek(once, true);
    QVERIFY(refresh().report.complete());
    for (const QString& table : kStatsTables) {
        QCOMPARE(QStringLiteral("%1 %2").arg(table).arg(corrected[table].size()),
                 QStringLiteral("%1 %2").arg(table).arg(once.count(table)));
        QCOMPARE(corrected[table], tableRows(once, table));
    }
}

void TestStatsMatchRows::refusedPartLeavesEarlierRowsAsTheyWere_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QStringList>("queries");
    QTest::addColumn<bool>("restKept");
    // The week is refreshed again; a part of it that would change what the first refresh
    // stored is refused halfway, after it has emptied, replaced or completed rows. The
    // triggers refuse new rows only (NEW.rowid is -1 for a row the database numbers), never a
    // row put back under its own rowid.
    const QStringList matchTables = {
        "SELECT rowid, * FROM MatchMain", "SELECT rowid, * FROM MatchTeam",
        "SELECT rowid, * FROM MatchPlayer", "SELECT rowid, * FROM MatchGoal",
        "SELECT rowid, * FROM Summary"};
    QTest::newRow("club codes emptied, then refused")
        << "codes"
        << "BEFORE INSERT ON Clubs WHEN NEW.Club = '9999' AND NEW.rowid = -1"
        << QStringList{"SELECT rowid, * FROM Clubs"} << true;
    QTest::newRow("transfer replaced, then a later line refused")
        << "transfer"
        << "BEFORE INSERT ON Trades WHEN NEW.TruncPlayer = 'Bad Player'"
        << QStringList{"SELECT rowid, * FROM Trades"} << true;
    QTest::newRow("match replaced, then its last player refused")
        << ""
        << "BEFORE INSERT ON MatchPlayer WHEN NEW.Number = 13 AND NEW.rowid = -1" << matchTables
        << true;
    QTest::newRow("result figures set, then its goal refused")
        << "sheet"
        << "BEFORE UPDATE OF Value ON MatchGoal"
        << QStringList{"SELECT rowid, * FROM MatchTeam", "SELECT rowid, * FROM MatchGoal"} << true;
    // The database refuses to put back what a refused match removed: nothing of the refresh
    // may be kept then, or the week would lose that match.
    QTest::newRow("match not put back")
        << ""
        << "BEFORE INSERT ON MatchPlayer WHEN NEW.Number = 13" << matchTables << false;
}

void TestStatsMatchRows::refusedPartLeavesEarlierRowsAsTheyWere() {
    QFETCH(QString, change);
    QFETCH(QString, trigger);
    QFETCH(QStringList, queries);
    QFETCH(bool, restKept);
    StatsWeekFolder f;
    writeSouthgateWeek(f, true);
    QVERIFY(refresh().report.complete());
    QMap<QString, QStringList> before;
    for (const QString& sql : queries) {
        before[sql] = f.rows(sql);
        QVERIFY(!before[sql].isEmpty());
    }
    if (change == u"codes") {
        f.writeWeekly(QStringLiteral("CODES.TXT"),
                      {"Club codes", "", "Eastfield - EFD", "Westbury - WB", "Northfield - NFD",
                       "Southgate - SGATE", "St. Mary's - STM"});
    } else if (change == u"transfer") {
        f.writeWeekly(QStringLiteral("TRANSFER.TXT"),
                      {"Transfers - players transfered this week",
                       tradeFileLine("Pat Quin", "Northfield", "Southgate", "21", "650 + 70"),
                       tradeFileLine("Bad Player", "Westbury", "Southgate", "10", "5 + 1")});
    } else if (change == u"sheet") {
        // Other figures for the stored match, whose report is not there this time.
        QVERIFY(QFile::remove(f.file(QStringLiteral("Squadsheets/") + kReportName)));
        QStringList sheet = northfieldBlock();
        sheet[0].replace(QStringLiteral("Possession % 55 45"),
                         QStringLiteral("Possession % 61 39"));
        sheet[6] = QStringLiteral("MAN OF THE MATCH Bo Kent  CAP  9 PENS  9 CORN  9 FK  9 ");
        writeSheet(f, QStringLiteral("NFDSQUAD.TXT"), QStringList{"Northfield sheet"} + sheet);
    }
    {
        const auto db = platform::SqlDatabase::openExisting(f.databasePath());
        QVERIFY(db->exec("CREATE TRIGGER refuse " + trigger +
                         " BEGIN SELECT RAISE(ABORT, 'refused for the test'); END"));
    }
    f.writeWeekly(QStringLiteral("EMAILS.TXT"),
                  {"Managers", "", "Northfield - nf@example.com (Ann North)",
                   "Southgate - sg@example.com (Sam Newman)"});
    f.dateCodes(kWeek);
    const StatsRefreshResult result = refresh();
    for (const QString& sql : queries) {
        QCOMPARE(f.rows(sql), before[sql]);
    }
    // The new manager's line tells whether the rest of the week was kept.
    const QStringList newManager =
        f.rows("SELECT count(*) FROM Managers WHERE Manager = 'Sam Newman'");
    if (restKept) {
        QVERIFY(result.ran);
        QVERIFY(!result.report.complete());
        QVERIFY2(result.report.problemText().contains("refused for the test"),
                 qPrintable(result.report.problemText()));
        QCOMPARE(newManager, QStringList{"1"});
    } else {
        QVERIFY(!result.ran);
        QCOMPARE(newManager, QStringList{"0"});
        QCOMPARE(platform::MessageBoxHook().shown().size(), 1);
        QVERIFY2(platform::MessageBoxHook().shown()[0].text.contains("could not be taken back"),
                 qPrintable(platform::MessageBoxHook().shown()[0].text));
    }
}

// More goals and bookings than the match tables keep: the first ones are stored, the score
// counts every goal, and the end box says what was left out.
void TestStatsMatchRows::cappedListsAreCounted() {
    StatsWeekFolder f;
    writeCodes(f);
    QStringList lines = handMadeReport();
    QStringList extra;
    for (int minute = 21; minute <= 41; ++minute) {
        extra << QStringLiteral(
                     "Bo Kent (H STRC) SCORED with a low shot for Northfield with ease "
                     "after %1 minutes")
                     .arg(minute);
    }
    for (int i = 0; i < 15; ++i) {
        extra << "Cy Dean (A STRC) fouls Bo Kent (H STRC)"
              << "Cy Dean has been booked";
    }
    extra << "The crowd is restless.";
    const qsizetype at = lines.indexOf(QStringLiteral("33 mins - Northfield 1 - 0 Southgate"));
    QVERIFY(at > 0);
    lines = lines.mid(0, at) + extra + lines.mid(at);
    writeSheet(f, kReportName, lines);
    platform::MessageBoxHook().clear();
    const StatsRefreshResult result = refresh();
    QVERIFY(result.ran);
    QCOMPARE(f.rows("SELECT Club, Score FROM MatchTeam WHERE MatchCode = 1 ORDER BY rowid"),
             QStringList({"NFD|22", "SGATE|0"}));
    QCOMPARE(f.rows("SELECT count(*) FROM MatchGoal WHERE MatchCode = 1"), QStringList{"20"});
    QCOMPARE(f.rows("SELECT BookedTime FROM MatchPlayer WHERE MatchCode = 1 AND PlayerName = "
                    "'Cy Dean'"),
             QStringList{"20"});
    QCOMPARE(result.report.partsLeftOut().size(), 1);
    QCOMPARE(platform::MessageBoxHook().shown().size(), 1);
    const platform::ShownMessage box = platform::MessageBoxHook().shown()[0];
    QCOMPARE(box.title, QStringLiteral("Stats load incomplete"));
    QCOMPARE(box.text, QStringLiteral(
                           "Stats Database refreshed, but not everything was loaded\r\n\r\n"
                           "Not stored:\r\n   \"NFD#LEAGUE.TXT\" line 1: 2 goals and 2 bookings of "
                           "match Northfield v Southgate not stored\r\n\r\nOnce the files are "
                           "right, use the 'Refresh Stats Database' Option on the main menu: "
                           "what this refresh stored is replaced, not stored twice"));
}

void TestStatsMatchRows::squadSheetClubCode_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("code");
    QTest::newRow("three letters") << "ABCSQUAD.TXT"
                                   << "ABC";
    QTest::newRow("four letters") << "ABCDSQUA.TXT"
                                  << "ABCD";
    QTest::newRow("five letters") << "ABCDESQU.TXT"
                                  << "ABCDE";
    QTest::newRow("lower case keeps its case") << "abcsquad.txt"
                                               << "abc";
    QTest::newRow("mixed case marker") << "KMRsQuad.txt"
                                       << "KMR";
}

void TestStatsMatchRows::squadSheetClubCode() {
    QFETCH(QString, fileName);
    QFETCH(QString, code);
    QCOMPARE(SquadSheetClubCode(fileName), code);
}

void TestStatsMatchRows::squadSheetSkillsRows() {
    StatsWeekFolder f;
    writeCodes(f);
    auto row = [](const QString& name, const QString& nationality, const QString& figures) {
        return name.leftJustified(28, u' ') + nationality + figures;
    };
    writeSheet(
        f, QStringLiteral("abcsquad.txt"),
        sheetAbovePlayers() +
            QStringList{
                row("Tom Harker", "England       ", "AGKP 17 1 6 11 16 1 6 11 16 1 6 11 9 0 0"),
                row("Marco Vitti", "Italy         ", "DEFC 23 8 13 18 3 8 13 18 3 8 13 18"),
                // Character 15 of the rest is a blank or a lower-case a: the code is at 18.
                row("Zed Wide", "Netherlands      ", "MIDR 30 2 3 4 5 6 7 8 9 10 11 12"),
                row("Al Lower", "Bosnia and Heaa  ", "STRC 19 12 11 10 9 8 7 6 5 4 3 2"),
                row("Odd Position", "England       ", "DEFX 25 5 5 5 5 5 5 5 5 5 5 5"), "",
                row("After A Gap", "England       ", "STRR 22 1 2 3 4 5 6 7 8 9 10 11"), "",
                "OTHER SQUAD DETAILS",
                // Past the player table and under no heading: no player's row, whatever it
                // looks like.
                row("Past The Table", "England       ", "STRR 22 1 2 3 4 5 6 7 8 9 10 11"),
                // A table of its own below its heading and rule.
                "Reserves  SU ", "----",
                row("Second Table Man", "Wales         ", "STRR 22 1 2 3 4 5 6 7 8 9 10 11")});
    const StatsRefreshResult result = refresh();
    QVERIFY2(result.report.complete(), qPrintable(result.report.problemText()));
    const QString week = kWeek.toString(Qt::ISODate);
    QCOMPARE(f.rows("SELECT * FROM Skills ORDER BY rowid"),
             QStringList({"Tom Harker|" + week + "|abc|1|17|1|6|11|16|1|6|11|16|1|6|11",
                          "Marco Vitti|" + week + "|abc|3|23|8|13|18|3|8|13|18|3|8|13|18",
                          "Zed Wide|" + week + "|abc|7|30|2|3|4|5|6|7|8|9|10|11|12",
                          "Al Lower|" + week + "|abc|9|19|12|11|10|9|8|7|6|5|4|3|2",
                          "Odd Position|" + week + "|abc|0|25|5|5|5|5|5|5|5|5|5|5|5",
                          "After A Gap|" + week + "|abc|10|22|1|2|3|4|5|6|7|8|9|10|11",
                          "Second Table Man|" + week + "|abc|10|22|1|2|3|4|5|6|7|8|9|10|11"}));
    QCOMPARE(f.rows("SELECT typeof(Age), typeof(PA), typeof(Position) FROM Skills LIMIT 1"),
             QStringList{"integer|integer|real"});
    // The same week again adds no row twice.
    refresh();
    QCOMPARE(f.count("Skills"), 7);
}

void TestStatsMatchRows::skillsRowRefusedIsReported() {
    StatsWeekFolder f;
    writeCodes(f);
    writeSheet(
        f, QStringLiteral("XYZSQUAD.TXT"),
        sheetAbovePlayers() +
            QStringList{QStringLiteral("Short Row").leftJustified(28) + "England       AGKP 20 1 2",
                        QStringLiteral("Letters").leftJustified(28) +
                            "England       AGKP xx 1 2 3 4 5 6 7 8 9 10 11",
                        QStringLiteral("Good Row").leftJustified(28) +
                            "England       AGKP 20 1 2 3 4 5 6 7 8 9 10 11",
                        "OTHER SQUAD DETAILS"});
    const StatsRefreshResult result = refresh();
    QCOMPARE(f.rows("SELECT PlayerName, Club FROM Skills"), QStringList{"Good Row|XYZ"});
    QCOMPARE(result.report.rowsRefused().size(), 2);
    QCOMPARE(result.report.rowsRefused()[0].line, 28);
    QCOMPARE(result.report.rowsRefused()[1].line, 29);
}

void TestStatsMatchRows::skillsRowsAreTheClientsPlayers_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("players");
    QTest::addColumn<QStringList>("stored");
    const QStringList sheet = handWrittenSheet();
    const int first = 28;  // the line of the first player
    const int other = static_cast<int>(sheet.indexOf(QStringLiteral("OTHER SQUAD DETAILS"))) + 1;
    auto inserted = [&sheet](int number, const QStringList& lines) {
        return sheetWithLines(sheet, number, lines);
    };
    auto replaced = [&sheet](int number, const QString& line) {
        return sheetWithLine(sheet, number, line);
    };
    QTest::newRow("as written") << sheet << 5 << kHarbourPlayers;
    QTest::newRow("blank line in the middle") << inserted(first + 2, {""}) << 5 << kHarbourPlayers;
    QTest::newRow("line of blanks in the middle")
        << inserted(first + 3, {"      "}) << 5 << kHarbourPlayers;
    QTest::newRow("blank line before the first row")
        << inserted(first, {""}) << 5 << kHarbourPlayers;
    QTest::newRow("blank lines after the last row")
        << inserted(other, {"", "   ", "\t"}) << 5 << kHarbourPlayers;
    QTest::newRow("heading spelt otherwise")
        << replaced(first - 2, QString(sheet[first - 3]).replace(QStringLiteral(" SU "), " SUS "))
        << 5 << kHarbourPlayers;
    QTest::newRow("no heading") << replaced(first - 2, "PLAYERS") << 5 << kHarbourPlayers;
    QTest::newRow("end of the table with blanks around")
        << replaced(other, "  OTHER SQUAD DETAILS \t") << 5 << kHarbourPlayers;
    // The report block is none of the client's tables.
    const int report = static_cast<int>(sheet.indexOf(QStringLiteral("DEPARTMENT REPORTS"))) + 1;
    QTest::newRow("a heading and a row in the report")
        << inserted(report, {"NAME        SU INJ", "----", sheet[first - 1], sheet[first]}) << 5
        << kHarbourPlayers;
    QTest::newRow("no blank line before the end of the table") << [&sheet, other] {
        QStringList changed = sheet;
        changed.removeAt(other - 2);
        return changed;
    }() << 5 << kHarbourPlayers;
    // A sheet whose player table never ends is no sheet the client reads, but its table is still
    // one under a heading holding " SU ", ended by a blank line: its rows are stored.
    QTest::newRow("no end of the table") << sheet.mid(0, other - 1) << 0 << kHarbourPlayers;
}

// Every player the client shows from a squad sheet has his row of the week, and no one else.
void TestStatsMatchRows::skillsRowsAreTheClientsPlayers() {
    QFETCH(QStringList, lines);
    QFETCH(int, players);
    QFETCH(QStringList, stored);
    QStringList clientPlayers;
    if (const auto sheet = ParseSquadSheet(lines, QStringLiteral("HBT"))) {
        for (const PlayerRec& p : sheet->club.Players) {
            clientPlayers << p.Name;
        }
    }
    QCOMPARE(clientPlayers.size(), players);
    StatsWeekFolder f;
    writeCodes(f);
    writeSheet(f, QStringLiteral("HBTSQUAD.TXT"), lines);
    const StatsRefreshResult result = refresh();
    QVERIFY2(result.report.complete(), qPrintable(result.report.problemText()));
    if (players > 0) {
        QCOMPARE(clientPlayers, stored);
    }
    QCOMPARE(f.rows("SELECT PlayerName FROM Skills WHERE Club = 'HBT' ORDER BY rowid"), stored);
}

void TestStatsMatchRows::skillsRowsOfEveryTable_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QList<int>>("refused");  // the lines reported as not loaded
    const QStringList sheet = handWrittenTablesSheet();
    const QStringList three = {"Gus Hill", "Al Brown", "Bo Kent"};
    const int blank = 7;  // the blank line after the table
    auto row = [](const QString& name, const QString& figures) {
        return name.leftJustified(28) + QStringLiteral("England       ") + figures;
    };
    const QStringList reserves = {
        "RESERVES              POS AGE PA CO TA RU SH DR DF OF FL ST CR SU INJ",
        "========", row("Res One", "MIDC 18 5 5 5 5 5 5 5 5 5 5 5 0"),
        row("Res Two", "STRL 19 6 6 6 6 6 6 6 6 6 6 6 0"), ""};
    auto with = [&sheet](int number, const QStringList& lines) {
        return sheetWithLines(sheet, number, lines);
    };
    auto replaced = [&sheet](int number, const QString& line) {
        return sheetWithLine(sheet, number, line);
    };
    QTest::newRow("one table, then the last result") << sheet << three << QList<int>{};
    QTest::newRow("a second table after the last result")
        << sheet + reserves << three + QStringList{"Res One", "Res Two"} << QList<int>{};
    QTest::newRow("a second table right after the first")
        << with(blank + 1, reserves) << three + QStringList{"Res One", "Res Two"} << QList<int>{};
    QTest::newRow("a refused row") << replaced(5, row("Al Brown", "DEFL 24 7 8"))
                                   << QStringList{"Gus Hill", "Bo Kent"} << QList<int>{5};
    QTest::newRow("a blank line inside the table") << with(5, {""}) << three << QList<int>{};
    QTest::newRow("blank lines before the first row")
        << with(4, {"", "   "}) << three << QList<int>{};
    // Past a blank line, only a player's row carries the table on: a row of another table's
    // figures is none, nor is a row whose position is no position.
    QTest::newRow("another table's row after the blank line")
        << with(blank + 1,
                {QStringLiteral("Gus Hill").leftJustified(26) + "0 0 0 No No 0 0 0 2 6 0 40000"})
        << three << QList<int>{};
    QTest::newRow("a line of text right after the rows")
        << with(blank, {"Northfield's last result:"}) << three << QList<int>{};
    QTest::newRow("no position after the blank line")
        << with(blank + 1, {row("Not A Player", "DEFX 25 5 5 5 5 5 5 5 5 5 5 5")}) << three
        << QList<int>{};
    // The line below a heading is never a row, whatever it looks like; a heading on the first
    // line is none.
    QTest::newRow("a row right below the heading")
        << replaced(3, row("Below Heading", "AGKP 20 1 1 1 1 1 1 1 1 1 1 1"))
        << QStringList{"Gus Hill", "Al Brown", "Bo Kent"} << QList<int>{};
    QTest::newRow("a heading on the first line") << sheet.mid(1) << QStringList{} << QList<int>{};
    QTest::newRow("no heading") << replaced(2, "PLAYERS") << QStringList{} << QList<int>{};
}

// Every table of a squad sheet under a heading holding " SU " gives its players' rows, each
// once, and nothing else of the sheet is taken for a player's.
void TestStatsMatchRows::skillsRowsOfEveryTable() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, stored);
    QFETCH(QList<int>, refused);
    StatsWeekFolder f;
    writeCodes(f);
    writeSheet(f, QStringLiteral("NFDSQUAD.TXT"), lines);
    const StatsRefreshResult result = refresh();
    QCOMPARE(f.rows("SELECT PlayerName FROM Skills WHERE Club = 'NFD' ORDER BY rowid"), stored);
    QList<int> refusedLines;
    for (const StatsLoadReport::RefusedRow& r : result.report.rowsRefused()) {
        refusedLines << r.line;
    }
    QCOMPARE(refusedLines, refused);
}

// A sheet of one table beside a sheet with a refused row, then the week refreshed again with
// that row mended: each player has his one row of the week.
void TestStatsMatchRows::skillsOfASheetBesideARefusedOne() {
    StatsWeekFolder f;
    writeCodes(f);
    writeSheet(f, QStringLiteral("NFDSQUAD.TXT"), handWrittenTablesSheet());
    auto xyz = [](const QString& figures) {
        return QStringList{
            "XYZ squad",
            "NAME  SU INJ",
            "----",
            QStringLiteral("Short Row").leftJustified(28) + "England       " + figures,
            QStringLiteral("Good Row").leftJustified(28) +
                "England       AGKP 20 1 2 3 4 5 6 7 8 9 10 11",
            ""};
    };
    writeSheet(f, QStringLiteral("XYZSQUAD.TXT"), xyz(QStringLiteral("AGKP 20 1 2")));
    const StatsRefreshResult first = refresh();
    QCOMPARE(first.report.rowsRefused().size(), 1);
    QCOMPARE(first.report.rowsRefused()[0].file, QStringLiteral("XYZSQUAD.TXT"));
    const QString query =
        QStringLiteral("SELECT Club, PlayerName FROM Skills ORDER BY Club, PlayerName");
    QCOMPARE(f.rows(query),
             QStringList({"NFD|Al Brown", "NFD|Bo Kent", "NFD|Gus Hill", "XYZ|Good Row"}));

    writeSheet(f, QStringLiteral("XYZSQUAD.TXT"),
               xyz(QStringLiteral("DEFC 21 1 2 3 4 5 6 7 8 9 10 11")));
    const StatsRefreshResult again = refresh();
    QVERIFY2(again.report.complete(), qPrintable(again.report.problemText()));
    QCOMPARE(f.rows(query), QStringList({"NFD|Al Brown", "NFD|Bo Kent", "NFD|Gus Hill",
                                         "XYZ|Good Row", "XYZ|Short Row"}));
}

void TestStatsMatchRows::resultBlocksRead_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("ownCode");
    QTest::addColumn<QString>("expected");
    QTest::newRow("home win, one goal, none against")
        << northfieldBlock() << "nfd"
        << "NFD H 1 perf 70.5 poss 55 on 5 move 50 style 60 sup 9000 cap 7 pens 8 corn 6 fk 5 "
           "[Bo Kent@20=8#3] / SGATE A 0 perf 62 poss 45 on 0 move 45 style 55 sup 3500 cap 4 "
           "pens 2 corn 3 fk 1 []";

    // The away side's own sheet: the home shots are the opponent's, the home support is its own.
    QStringList away = {
        "Southgate   A 0 - 1  Northfield   Performance  62 - 70.5 Possession % 45 55 Home shots "
        "On/Off target 5 / 4 Away shots On/Off target 0 / 3",
        "Movement  45 - 50 Style  55 - 60 Attendance - 12500 Home support was 9000 away support "
        "was 3500 ",
        teamLine(kSouthgate.mid(0, 6), 1),
        teamLine(kSouthgate.mid(6), 7),
        "SCORERS FOR SOUTHGATE",
        "None",
        "MAN OF THE MATCH Cy Dean  CAP  4 PENS  2 CORN  3 FK  1 ",
        teamLine(kNorthfield.mid(0, 6), 1),
        teamLine(kNorthfield.mid(6), 7),
        "SCORERS FOR NORTHFIELD",
        "Bo Kent 20 ( 8 )",
        "MAN OF THE MATCH Bo Kent  CAP  7 PENS  8 CORN  6 FK  5 "};
    QTest::newRow("away venue")
        << away << "SGATE"
        << "SGATE A 0 perf 62 poss 45 on 0 move 45 style 55 sup 9000 cap 4 pens 2 corn 3 fk 1 [] / "
           "NFD H 1 perf 70.5 poss 55 on 5 move 50 style 60 sup 3500 cap 7 pens 8 corn 6 fk 5 "
           "[Bo Kent@20=8#3]";

    // Two goals on one line fill two slots; the next line is the third goal. A minute of 9
    // keeps one more character of the name; a scorer not in the team has no number.
    QStringList many = northfieldBlock();
    many[0].replace(" H 1 - 0 ", " H 3 - 0 ");
    many[5] = "Bo Kent 20 ( 8 ) Mo Ince 9 ( 12 )";
    many.insert(6, "A Stranger 77 ( 3 )");
    QTest::newRow("several goals on a line")
        << many << "NFD"
        << "NFD H 3 perf 70.5 poss 55 on 5 move 50 style 60 sup 9000 cap 7 pens 8 corn 6 fk 5 "
           "[Bo Kent@20=8#3 Mo Ince@9=12#12 A Stranger@77=3#-] / SGATE A 0 perf 62 poss 45 on 0 "
           "move 45 style 55 sup 3500 cap 4 pens 2 corn 3 fk 1 []";

    // A scorer's name alone on its line: the minute and the value follow on the next.
    QStringList wrapped = northfieldBlock(QStringLiteral("Bo Kent"));
    wrapped.insert(6, "    20 ( 8 )");
    QTest::newRow("name on a line of its own")
        << wrapped << "NFD"
        << "NFD H 1 perf 70.5 poss 55 on 5 move 50 style 60 sup 9000 cap 7 pens 8 corn 6 fk 5 "
           "[Bo Kent@20=8#3] / SGATE A 0 perf 62 poss 45 on 0 move 45 style 55 sup 3500 cap 4 "
           "pens 2 corn 3 fk 1 []";
}

void TestStatsMatchRows::resultBlocksRead() {
    QFETCH(QStringList, lines);
    QFETCH(QString, ownCode);
    QFETCH(QString, expected);
    const std::vector<SheetResultBlock> blocks =
        readSheetResults(QStringList{"Sheet title"} + lines, ownCode, lookup);
    QCOMPARE(blocks.size(), size_t(1));
    QCOMPARE(blocks[0].firstLine, 2);
    QCOMPARE(block(blocks[0]), expected);
}

void TestStatsMatchRows::resultBlockEdges() {
    // No venue: the block is dropped, and its man-of-the-match lines start nothing.
    QStringList noVenue = northfieldBlock();
    noVenue[0].replace(" H 1 - 0 ", " 1 - 0 ");
    QCOMPARE(readSheetResults(noVenue, "NFD", lookup).size(), size_t(0));

    // The older form: no " Performance ", the opponent between the score and three blanks.
    QStringList old = northfieldBlock();
    old[0] =
        "Northfield   H 1 - 0  Southgate   70.5 - 62 Possesion % 55 45 Home shots On/Off "
        "target 5 / 4 Away shots On/Off target 0 / 3";
    const auto older = readSheetResults(old, "NFD", lookup);
    QCOMPARE(older.size(), size_t(1));
    QCOMPARE(older[0].sides[2].code, QStringLiteral("SGATE"));
    QCOMPARE(older[0].sides[1].performance, 70.5);
    QCOMPARE(older[0].sides[2].performance, 62.0);
    QCOMPARE(older[0].sides[1].shotsOn, 5.0);

    // Two blocks one after the other, the second a neutral final.
    QStringList neutral = northfieldBlock();
    neutral[0].replace(" H 1 - 0 ", " N 1 - 0 ");
    const auto two = readSheetResults(northfieldBlock() + neutral, "NFD", lookup);
    QCOMPARE(two.size(), size_t(2));
    QCOMPARE(two[1].sides[1].venue, QStringLiteral("N"));
    QCOMPARE(two[1].sides[2].venue, QStringLiteral("N"));
    QCOMPARE(two[1].firstLine, static_cast<int>(northfieldBlock().size()) + 1);

    // A sheet that ends anywhere inside a block gives no block and no crash; so does an
    // opponent's side that never comes (a new result line starts over).
    const QStringList whole = northfieldBlock();
    for (qsizetype cut = 1; cut < whole.size() - 1; ++cut) {
        QCOMPARE(readSheetResults(whole.mid(0, cut), "NFD", lookup).size(), size_t(0));
    }
    QStringList restarted = whole.mid(0, 7) + whole;
    QCOMPARE(readSheetResults(restarted, "NFD", lookup).size(), size_t(1));

    // A score far beyond the goal list's 20 slots reads at most 20 goals.
    QStringList flood = northfieldBlock();
    flood[0].replace(" H 1 - 0 ", " H 250 - 0 ");
    const auto flooded = readSheetResults(flood, "NFD", lookup);
    QCOMPARE(flooded.size(), size_t(0));  // the scorer lines ate the rest of the file
    QStringList goals = northfieldBlock();
    goals[0].replace(" H 1 - 0 ", " H 22 - 0 ");
    QString line;
    for (int g = 0; g < 22; ++g) {
        line += QStringLiteral("Bo Kent %1 ( 1 ) ").arg(10 + g);
    }
    goals[5] = line.trimmed();
    const auto many = readSheetResults(goals, "NFD", lookup);
    QCOMPARE(many.size(), size_t(1));
    QCOMPARE(many[0].sides[1].score, 22);
    QCOMPARE(many[0].sides[1].goalSlots(), 20);
    QCOMPARE(many[0].sides[1].goals[20].minute, 29.0);
}

void TestStatsMatchRows::teamLineEntries_data() {
    // Each field of an entry is cut after all that has been read of the line so far, found
    // again as a whole without regard to case: lines the game does not write read as they
    // always have.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    const QString six = teamLine(kNorthfield.mid(0, 6), 1);
    QTest::newRow("as the game writes it")
        << six << "1 Gus Hill|2 Al Brown|3 Bo Kent|4 Ed Ames|5 Fin Bell|6 Gil Cox";
    QTest::newRow("blanks before the first entry")
        << QStringLiteral("   ") + six
        << "1 Gus Hill|2 Al Brown|3 Bo Kent|4 Ed Ames|5 Fin Bell|6 Gil Cox";
    QTest::newRow("markers in small letters")
        << six.toLower() << "1 gus hill|2 al brown|3 bo kent|4 ed ames|5 fin bell|6 gil cox";
    QTest::newRow("a Kelvin sign for the K of SK")
        << QString(six).replace(QStringLiteral(" SK "), QStringLiteral(" S\u212A "))
        << "1 Gus Hill|2 Al Brown|3 Bo Kent|4 Ed Ames|5 Fin Bell|6 Gil Cox";
    QTest::newRow("a number with a leading zero")
        << QString(six).replace(QStringLiteral("( 3 XX)"), QStringLiteral("( 03 XX)"))
        << QStringLiteral("1 Gus Hill|2 Al Brown|3 Bo Kent|4 Ed Ames|5 Fin Bell|6 Gil Cox");
    QTest::newRow("an entry's start written twice")
        << QString(six).replace(QStringLiteral("( 2 XX)"), QStringLiteral("( 2 XX)( 2 XX)"))
        << QStringLiteral("1 Gus Hill|2 ( 2 XX)Al Brown|3 Bo Kent|4 Ed Ames|5 Fin Bell|6 Gil Cox");
    QTest::newRow("the first entry repeated later")
        << six + QStringLiteral("( 1 XX)Gus Hill SK 10 PF 6 ")
        << QStringLiteral("1 Gus Hill|2 Al Brown|3 Bo Kent|4 Ed Ames|5 Fin Bell|6 Gil Cox");
    QTest::newRow("a name outside ASCII")
        << QString(six).replace(QStringLiteral("Bo Kent"), QStringLiteral("Bo G\u00F3mez"))
        << QStringLiteral("1 Gus Hill|2 Al Brown|3 Bo G\u00F3mez|4 Ed Ames|5 Fin Bell|6 Gil Cox");
    QTest::newRow("a name outside ASCII, the next in another case")
        << QString(six)
               .replace(QStringLiteral("Bo Kent"), QStringLiteral("Bo G\u00F3mez"))
               .replace(QStringLiteral("( 4 XX)"), QStringLiteral("( 4 xx)"))
        << QStringLiteral("1 Gus Hill|2 Al Brown|3 Bo G\u00F3mez|4 Ed Ames|5 Fin Bell|6 Gil Cox");
    QTest::newRow("three entries only")
        << teamLine(kNorthfield.mid(0, 3), 1)
        << QStringLiteral("1 Gus Hill|2 Al Brown|3 Bo Kent|0 |0 |0 ");
    QTest::newRow("no PF in the second entry")
        << QString(six).replace(QStringLiteral("Al Brown SK 11 PF"),
                                QStringLiteral("Al Brown SK 11 XX"))
        << QStringLiteral("1 Gus Hill|2 Al Brown|0 Bo Kent|4 Ed Ames|5 Fin Bell|6 Gil Cox");
    QTest::newRow("an opening bracket inside a name")
        << QString(six).replace(QStringLiteral("Ed Ames"), QStringLiteral("Ed ( 4 Ames"))
        << QStringLiteral("1 Gus Hill|2 Al Brown|3 Bo Kent|4 Ed ( 4 Ames|5 Fin Bell|6 Gil Cox");
    QTest::newRow("a number that is not one")
        << QString(six).replace(QStringLiteral("( 5 XX)"), QStringLiteral("( x XX)"))
        << QStringLiteral("1 Gus Hill|2 Al Brown|3 Bo Kent|4 Ed Ames|0 Fin Bell|6 Gil Cox");
    // The skill's zero is not read back: all that was read stands first in the entry repeated.
    QTest::newRow("a skill with a leading zero, the entry again after it")
        << QStringLiteral("( 1 XX)Gus Hill SK 012 PF 6 ") + six
        << QStringLiteral("1 Gus Hill|0 Gus Hill|2 Al Brown|3 Bo Kent|4 Ed Ames|5 Fin Bell");
    QTest::newRow("an empty line") << QString() << QStringLiteral("0 |0 |0 |0 |0 |0 ");
}

void TestStatsMatchRows::teamLineEntries() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QStringList lines = northfieldBlock();
    lines[2] = line;
    const std::vector<SheetResultBlock> blocks = readSheetResults(lines, "NFD", lookup);
    QCOMPARE(blocks.size(), size_t(1));
    QStringList entries;
    for (int slot = 1; slot <= 6; ++slot) {
        entries << QStringLiteral("%1 %2")
                       .arg(blocks[0].sides[1].numbers[slot])
                       .arg(blocks[0].sides[1].names[slot]);
    }
    QCOMPARE(entries.join(u'|'), expected);
}

void TestStatsMatchRows::garbledSheetsNeverCrash() {
    const QStringList markers = {"Home shots On/Off",
                                 " H ",
                                 " A ",
                                 " N ",
                                 "SCORERS FOR ",
                                 "MAN OF THE MATCH",
                                 "( 1",
                                 " SK ",
                                 " PF ",
                                 " (",
                                 " )",
                                 " - ",
                                 "Performance",
                                 " SU ",
                                 "Possession % ",
                                 "Movement  "};
    const QList<QStringList> sources = {demo::demoSquadSheetLines(QStringLiteral("ASHVSQUA.TXT")),
                                        demo::demoSquadSheetLines(QStringLiteral("KMRSQUAD.TXT")),
                                        northfieldBlock()};
    QRandomGenerator rng(1313);
    for (int round = 0; round < 600; ++round) {
        QStringList lines = sources[round % sources.size()];
        for (int op = 0; op < 1 + round % 6 && !lines.isEmpty(); ++op) {
            const auto at = static_cast<qsizetype>(rng.bounded(static_cast<int>(lines.size())));
            switch (rng.bounded(6)) {
                case 0:
                    lines.removeAt(at);
                    break;
                case 1:
                    lines[at].truncate(rng.bounded(static_cast<int>(lines[at].size()) + 1));
                    break;
                case 2:
                    lines.insert(at, lines[at]);
                    break;
                case 3:
                    lines[at].insert(rng.bounded(static_cast<int>(lines[at].size()) + 1),
                                     markers[rng.bounded(static_cast<int>(markers.size()))]);
                    break;
                case 4:
                    lines[at].replace(QRegularExpression(QStringLiteral("\\d")),
                                      QString::number(rng.bounded(1000)));
                    break;
                default:
                    lines = lines.mid(0, at);  // the file ends early
                    break;
            }
        }
        for (const SheetResultBlock& b : readSheetResults(lines, QStringLiteral("ASHV"), lookup)) {
            for (int side : {1, 2}) {
                QVERIFY(b.sides[side].score >= 0 && b.sides[side].score <= 255);
                QVERIFY(b.sides[side].goalSlots() <= stats::kMaxGoals);
                QVERIFY(b.sides[side].penalties >= 0 && b.sides[side].penalties <= 255);
            }
        }
        const SkillsSheetReader reader(lines);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const StatsLine line = reader.read(lines[i], static_cast<int>(i + 1));
            QVERIFY(line.kind != StatsLine::Kind::Row || line.values.size() == 14);
        }
    }
}

void TestStatsMatchRows::resultsCompleteOnlyThisWeeksRows() {
    StatsWeekFolder f;
    // Week 1: the report alone.
    writeCodes(f, kWeek.addDays(-7));
    writeSheet(f, kReportName, handMadeReport());
    QVERIFY(refresh().report.complete());
    // Week 2: the same match again (an identical older row exists) and Northfield's sheet.
    writeCodes(f, kWeek);
    writeSheet(f, QStringLiteral("NFDSQUAD.TXT"),
               QStringList{"Northfield sheet"} + northfieldBlock());
    const StatsRefreshResult result = refresh();
    QVERIFY2(result.report.complete(), qPrintable(result.report.problemText()));
    QCOMPARE(f.count("MatchMain"), 4);
    QCOMPARE(f.rows("SELECT m.Date, t.Club, t.Possession, t.Cap, t.Pens, t.Corners, t.FreeKicks, "
                    "t.Support FROM MatchTeam t JOIN MatchMain m ON m.MatchCode = t.MatchCode "
                    "WHERE m.GameType = 2 ORDER BY t.rowid"),
             QStringList({"2026-08-29|NFD|0|0|0|0|0|0", "2026-08-29|SGATE|0|0|0|0|0|0",
                          "2026-09-05|NFD|55|7|8|6|5|9000", "2026-09-05|SGATE|45|4|2|3|1|3500"}));
    QCOMPARE(f.rows("SELECT m.Date, g.Value FROM MatchGoal g JOIN MatchMain m ON m.MatchCode = "
                    "g.MatchCode WHERE g.Club = 'NFD' ORDER BY g.rowid"),
             QStringList({"2026-08-29|0", "2026-09-05|8"}));

    // The same week once more: nothing is added, the figures stay.
    const QStringList before = counts(f);
    QVERIFY(refresh().report.complete());
    QCOMPARE(counts(f), before);
    QCOMPARE(f.rows("SELECT count(*) FROM MatchTeam WHERE Possession > 0"), QStringList{"2"});
}

void TestStatsMatchRows::goalValueByMinuteAlone() {
    StatsWeekFolder f;
    writeCodes(f);
    writeSheet(f, kReportName, handMadeReport());
    // The sheet spells the scorer differently (so his number is not found: no query by an empty
    // number) and gives the opponent an apostrophe; a support of 0 leaves the stored one.
    QStringList lines = northfieldBlock(QStringLiteral("B. O'Kent 20 ( 8 )"));
    lines[1] = "Movement  50 - 45 Style  60 - 55 ";
    writeSheet(f, QStringLiteral("NFDSQUAD.TXT"), QStringList{"title"} + lines);
    const StatsRefreshResult result = refresh();
    QVERIFY2(result.report.complete(), qPrintable(result.report.problemText()));
    QCOMPARE(f.rows("SELECT Scorer, Value FROM MatchGoal WHERE Club = 'NFD'"), QStringList{"3|8"});
    QCOMPARE(f.rows("SELECT Support, Possession FROM MatchTeam WHERE MatchCode = 1"),
             QStringList({"0|55", "0|45"}));

    // A block whose opponent (a name with an apostrophe) has no row of this match finds no row
    // for side 2: side 1 keeps what it got, the goals are not touched.
    StatsWeekFolder g;
    writeCodes(g);
    writeSheet(g, kReportName, handMadeReport());
    QStringList unknown = northfieldBlock(QStringLiteral("Bo Kent 20 ( 9 )"));
    unknown[0].replace("Southgate", "St. Mary's");
    writeSheet(g, QStringLiteral("NFDSQUAD.TXT"), QStringList{"title"} + unknown);
    QVERIFY(refresh().report.complete());
    QCOMPARE(g.rows("SELECT Club, Possession FROM MatchTeam WHERE MatchCode = 1"),
             QStringList({"NFD|55", "SGATE|0"}));
    QCOMPARE(g.rows("SELECT Value FROM MatchGoal WHERE Club = 'NFD'"), QStringList{"0"});
}

void TestStatsMatchRows::demoGameFillsTheDatabase() {
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    Prefs() = PrefsRec();
    Prefs().StatsDbPath = folder.file(QStringLiteral("main.mdb"));
    ClearStatsClubTable();
    const StatsRefreshResult first = refresh();
    QVERIFY(first.ran);
    QVERIFY2(first.report.complete(), qPrintable(first.report.problemText()));
    QVERIFY(platform::MessageBoxHook().shown().isEmpty());
    // The week of the statistics is the week of the squad sheets' turn.
    QCOMPARE(first.weekDate, QDate::fromString(demo::demoTurnId().left(10), "dd/MM/yyyy"));

    const auto db = platform::SqlDatabase::openExisting(Prefs().StatsDbPath);
    QVERIFY(db);
    auto one = [&db](const QString& sql) {
        platform::SqlStatement q = db->run(sql);
        return q.next() ? q.value(0).toString() : QStringLiteral("none");
    };
    // The managed clubs' squads, and their matches under the codes of the club codes file.
    QCOMPARE(one("SELECT count(*) FROM Skills WHERE Club = 'ASHV'"), QStringLiteral("16"));
    QCOMPARE(one("SELECT count(*) FROM Skills WHERE Club = 'KMR'"), QStringLiteral("16"));
    QCOMPARE(one("SELECT count(*) FROM Skills WHERE Club = 'OKC'"), QStringLiteral("16"));
    // Last week's three matches and the managed clubs' nine past friendlies.
    QCOMPARE(one("SELECT count(*) FROM MatchMain"), QStringLiteral("12"));
    QCOMPARE(one("SELECT count(*) FROM MatchTeam WHERE Club NOT IN (SELECT Club FROM Clubs)"),
             QStringLiteral("0"));
    QCOMPARE(one("SELECT count(*) FROM MatchMain WHERE HomeSide IN ('ASHV', 'KMR', 'OKC') OR "
                 "AwaySide IN ('ASHV', 'KMR', 'OKC')"),
             QStringLiteral("12"));
    QCOMPARE(one("SELECT count(*) FROM MatchMain WHERE HomeSide = 'OKC'"), QStringLiteral("3"));
    QCOMPARE(one("SELECT count(*) FROM MatchPlayer WHERE PlayerName NOT IN (SELECT PlayerName "
                 "FROM Skills) AND Club IN ('ASHV', 'KMR', 'OKC')"),
             QStringLiteral("0"));
    // The squad sheets' last results completed their matches.
    QCOMPARE(one("SELECT count(*) FROM MatchTeam WHERE Possession > 0"), QStringLiteral("4"));
    QCOMPARE(one("SELECT count(*) FROM MatchGoal WHERE Value > 0"), QStringLiteral("5"));
    QVERIFY(one("SELECT count(*) FROM Managers").toInt() > 0);

    const QStringList before = [&] {
        QStringList c;
        for (const char* t : {"Clubs", "Skills", "MatchMain", "MatchTeam", "MatchPlayer",
                              "MatchGoal", "Summary", "Managers", "Coaching", "Tables", "Trades"}) {
            c << one(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(t));
        }
        return c;
    }();
    const StatsRefreshResult second = refresh();
    QVERIFY(second.report.complete());
    QStringList after;
    for (const char* t : {"Clubs", "Skills", "MatchMain", "MatchTeam", "MatchPlayer", "MatchGoal",
                          "Summary", "Managers", "Coaching", "Tables", "Trades"}) {
        after << one(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(t));
    }
    QCOMPARE(after, before);
}

void TestStatsMatchRows::leadingValueOfFigures_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "12" << 12.0;
    QTest::newRow("blanks, then a figure pair") << "  7 / 3" << 7.0;
    QTest::newRow("plus sign") << "+5" << 5.0;
    QTest::newRow("minus sign, a letter after") << "-3x" << -3.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("fraction") << "12.5%" << 12.5;
    QTest::newRow("point at the end") << "4." << 4.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("fifteen digits") << "123456789012345" << 123456789012345.0;
    QTest::newRow("sixteen digits") << "1234567890123456" << 1234567890123456.0;
    QTest::newRow("twenty digits") << "99999999999999999999" << 1e20;
}

void TestStatsMatchRows::leadingValueOfFigures() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(stats::reportnumbers::leadingValue(text), value);
    // "-0" stays the negative zero the number parser gives.
    QVERIFY(std::signbit(stats::reportnumbers::leadingValue(QStringLiteral("-0"))));
}

QTEST_MAIN(TestStatsMatchRows)
#include "tst_stats_match_rows.moc"
