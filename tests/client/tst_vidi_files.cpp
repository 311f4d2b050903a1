/*
 * Checks the vidiprinter's readers and its minute clock without a window: how a competition number
 * and kind map to variant codes, names and watch flags, how match, goals and table lines are
 * parsed, and how a Vidiprinter loaded from a folder replays a week's goals against live tables.
 * The helpers read fixtures from the source tree's data/vidi folder, copy them or write new files
 * into a ProgramFolderFixture folder, and turn table rows and table boxes into
 * "name|figure|figure" strings so that boxes and files can be compared. Each Vidiprinter test
 * calls load first and then tick. It compares resultLines and tableLines at kick-off, part way
 * through and after the clock ends, when the live table must match the file's again.
 */
#include <QtTest>

#include <random>

#include "client/files/GameSettings.h"
#include "client/files/LeagueTableFile.h"
#include "client/files/VidiFiles.h"
#include "client/reports/VidiCompetitions.h"
#include "client/reports/Vidiprinter.h"
#include "platform/TextFile.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoGame.h"

namespace {

// The name is appended straight after the folder's trailing slash, so it must be a bare file name
// inside data/vidi.
QString dataPath(const QString& name) {
    return QStringLiteral(TEST_SOURCE_DIR "/data/vidi/") + name;
}

QStringList dataLines(const QString& name) {
    // readLines gives an optional; when it is empty, qFatal ends the whole test run, not just the
    // current case.
    const auto lines = platform::readLines(dataPath(name));
    if (!lines) {
        qFatal("fixture %s missing", qPrintable(name));
    }
    return *lines;
}

// "name|points|gd" for rows 1 to `rows`.
QStringList rowsOf(const VidiTable& table, int rows) {
    // Rows is indexed from 1 and row 0 stays blank, as leagueTableColumns checks. The name is used
    // untrimmed, so it keeps its padding to 20 characters. Points come before goal difference
    // here, the reverse of clubPlaces and filePlaces.
    QStringList out;
    for (int r = 1; r <= rows; ++r) {
        const VidiRow& row = table.Rows[static_cast<size_t>(r)];
        out << QStringLiteral("%1|%2|%3").arg(row.Name).arg(row.Points).arg(row.GD);
    }
    return out;
}

// A week folder holding the named fixtures, each under the name given.
void placeFixtures(const QString& folder, const QMap<QString, QString>& files) {
    // Each key is the name inside the folder and each value the data/vidi fixture copied there, so
    // one fixture can stand under another name. On failure QVERIFY returns from this helper only,
    // and the calling test goes on with whatever files were written.
    for (auto it = files.begin(); it != files.end(); ++it) {
        QVERIFY(writeTestFile(folder + u'/' + it.key(), readTestFile(dataPath(it.value()))));
    }
}

const std::array<Integer, kVidiWatchFlags> kNoneWatched{};

// A table box's places as "name|goal difference|points", the name without its padding.
QStringList clubPlaces(const QStringList& tableLines) {
    QStringList places;
    for (const QString& line : tableLines.mid(1)) {
        const QStringList figures = line.mid(25).simplified().split(u' ');
        places << line.mid(5, 20).trimmed() + u'|' + figures.value(0) + u'|' + figures.value(1);
    }
    return places;
}

// The places of a table file's rows, in its order.
QStringList filePlaces(const VidiTable& table) {
    // Only the first RowCount rows are read. The name is trimmed and goal difference is put before
    // points, so the result can be compared directly with clubPlaces of a box showing the same
    // table.
    QStringList places;
    for (int r = 1; r <= table.RowCount; ++r) {
        const VidiRow& row = table.Rows[static_cast<size_t>(r)];
        places << QStringLiteral("%1|%2|%3").arg(row.Name.trimmed()).arg(row.GD).arg(row.Points);
    }
    return places;
}

// A goals line of `count` goals by `scorer`, ten minutes apart from `first`.
QString goalsOf(const QString& scorer, int count, int first) {
    // Each goal is a backslash, the scorer and its minute, followed by one blank, or by two after
    // the last goal; the man of the match closes the line. For example, goalsOf("H. Hale", 2, 10)
    // gives "Goals: \H. Hale 10 \H. Hale 20  MOM H. Hale", and with a count of 0 it is just
    // "Goals: MOM H. Hale". Minutes are not padded to two figures.
    QString line = QStringLiteral("Goals: ");
    for (int g = 0; g < count; ++g) {
        line += u'\\' + scorer + u' ' + QString::number(first + 10 * g) +
                QString(g + 1 < count ? 1 : 2, u' ');
    }
    return line + QStringLiteral("MOM ") + scorer;
}

// A results box line without an aggregate.
QString resultLine(const QString& home, int h, int a, const QString& away) {
    // Each name is padded to 20 characters but never cut, so a longer name pushes the rest of the
    // line right. For example, resultLine("ASH VALE", 0, 0, "HARBOUR CITY") is "ASH VALE" and 12
    // blanks, then "  0  -  0  ", then "HARBOUR CITY" and 8 blanks, which is the kick-off line
    // startForgetsTheLastRun expects.
    return home.leftJustified(20) + QStringLiteral("  %1  -  %2  ").arg(h).arg(a) +
           away.leftJustified(20);
}

// Runs the clock to its end; the goals it counted.
int replayAll(Vidiprinter& vidi) {
    // Ticks with empty watchers, so nothing is printed. The condition assigns and tests in one
    // step, so goals counted by the tick that reports the end are not added. A total compared with
    // a week's goals only matches when that last tick counts none.
    int goals = 0;
    VidiTick tick;
    while (!(tick = vidi.tick({})).ended) {
        goals += tick.goalsCounted;
    }
    return goals;
}

}  // namespace

// The vidiprinter's competitions, its weekly files and its clock, without a window.
class TestVidiFiles : public QObject {
    Q_OBJECT
private slots:
    // Each _data slot fills a table of rows that QtTest passes, one run per row, to the slot of
    // the same name without the suffix. QFETCH and QTEST read a row's columns by name.
    void variants_data();
    void variants();
    void watchFlags_data();
    void watchFlags();
    void matchLine_data();
    void matchLine();
    void goalsLine_data();
    void goalsLine();
    void leagueTableColumns();
    void leagueTableEdges_data();
    void leagueTableEdges();
    void groupTables();
    void resultsAndUnplaying();
    void liveTablesAtMinutes();
    void shortAndMixedCaseLeagues_data();
    void shortAndMixedCaseLeagues();
    void resultsLineShapes_data();
    void resultsLineShapes();
    void largeLeagueWithClubsAlike_data();
    void largeLeagueWithClubsAlike();
    void clubsAlikeInTheWeek();
    void twoRowsOfOneName();
    void goalsOfOneMinuteAndTheLines();
    void startForgetsTheLastRun();
    void anyBytesNeverCrash();
};

// The expected numbers show how variants are numbered. Kind 0 keeps the competition's number, kind
// 1 (League Cup) adds 43 and kind 2 (Elite Cup) adds 86, so competition 1 gives 1, 44 and 87, and
// competition 41 gives 127. Short names are padded or cut to 10 characters, as "SAM G2 L.C". Some
// long names are padded to 30 characters while others keep their own length.
void TestVidiFiles::variants_data() {
    QTest::addColumn<int>("competition");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("fileCode");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("longName");
    QTest::newRow("first league") << 1 << 0 << 1 << "Eng"
                                  << "PREM      "
                                  << "Premier Division              ";
    QTest::newRow("its League Cup") << 1 << 1 << 44 << "EngLC"
                                    << "Eng L.C.  "
                                    << "Premier Division League Cup";
    QTest::newRow("its Elite Cup: the first word") << 1 << 2 << 87 << "EngEC"
                                                   << "Eng E.C.  "
                                                   << "Premier Elite Cup";
    QTest::newRow("last league") << 9 << 0 << 9 << "Spa"
                                 << "CONF      "
                                 << "Conference" + QString(20, u' ');
    QTest::newRow("trailing blanks kept") << 10 << 0 << 10 << "WCC"
                                          << "W.C.C     "
                                          << "World Club Cup";
    QTest::newRow("Friendlies Elite Cup") << 15 << 2 << 101 << "FREC"
                                          << "FR E.C.   "
                                          << "Friendlies Elite Cup";
    QTest::newRow("a group runs with its number") << 19 << 0 << 19 << "CL G3"
                                                  << "CL Grp 3  "
                                                  << "Champions League Group 3";
    QTest::newRow("a group's League Cup, cut to 10") << 43 << 1 << 86 << "SAM G2LC"
                                                     << "SAM G2 L.C"
                                                     << "World Cup Qual - S America 2 League Cup";
    QTest::newRow("first international group") << 25 << 0 << 25 << "AFR G1"
                                               << "WCQ Afr1  "
                                               << "World Cup Qual - Africa 1";
    QTest::newRow("a region's last group") << 41 << 2 << 127 << "POOR G3EC"
                                           << "POOR G3 E."
                                           << "World Elite Cup";
}

void TestVidiFiles::variants() {
    QFETCH(int, competition);
    QFETCH(int, kind);
    // The names come from demo::demoSettings(), so the expected strings hold for the demo game's
    // settings.
    const VidiVariant v = VidiVariantOf(competition, kind, demo::demoSettings());
    QTEST(v.number, "number");
    QTEST(v.fileCode, "fileCode");
    QTEST(v.shortName, "shortName");
    QTEST(v.longName, "longName");
}

// Leagues 1 to 9 take flags 0 to 8, and the other competitions share flags 9, 10 and 11. A League
// Cup or Elite Cup mostly takes the flag of its base, the number less 43 or less 86: 56 is 13's
// and gives 9, and 100 is 14's and gives 9. Some variants, such as 55 and 98, have a flag of their
// own. The first league's Elite Cup gives -1, which watchFlags treats as watched through any of
// flags 0 to 3.
void TestVidiFiles::watchFlags_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("flag");
    QTest::newRow("first league") << 1 << 0;
    QTest::newRow("last league") << 9 << 8;
    QTest::newRow("World Club Cup") << 10 << 9;
    QTest::newRow("Pacific Cup") << 14 << 9;
    QTest::newRow("Friendlies") << 15 << 11;
    QTest::newRow("World Cup") << 16 << 10;
    QTest::newRow("a Champions League group") << 24 << 9;
    QTest::newRow("a qualifying group") << 25 << 10;
    QTest::newRow("first League Cup") << 44 << 0;
    QTest::newRow("League Cup 55 by its own row") << 55 << 11;
    QTest::newRow("League Cup of the UEFA Cup, by its base") << 56 << 9;
    QTest::newRow("League Cup of the Friendlies") << 58 << 11;
    QTest::newRow("last League Cup, by its base") << 86 << 10;
    QTest::newRow("first league's Elite Cup") << 87 << -1;
    QTest::newRow("second league's Elite Cup") << 88 << 1;
    QTest::newRow("Elite Cup 98 by its own row") << 98 << 11;
    QTest::newRow("Elite Cup of the Pacific Cup, by its base") << 100 << 9;
    QTest::newRow("last Elite Cup, by its base") << 129 << 10;
}

void TestVidiFiles::watchFlags() {
    QFETCH(int, number);
    QFETCH(int, flag);
    QCOMPARE(VidiWatchFlag(number), flag);
    // Every variant number from 1 to kVidiVariantCount must map into -1 to kVidiWatchFlags - 1,
    // whichever row is running.
    for (int n = 1; n <= kVidiVariantCount; ++n) {
        QVERIFY(VidiWatchFlag(n) >= -1 && VidiWatchFlag(n) < kVidiWatchFlags);
    }
    // Each flag on its own watches the variant exactly when the table says so.
    for (int f = 0; f < kVidiWatchFlags; ++f) {
        // Only flag f is set in each pass. A variant with flag -1 must be watched by each of flags
        // 0 to 3 on its own and by no other flag; any other variant is watched only by its own
        // flag.
        std::array<Integer, kVidiWatchFlags> flags{};
        flags[static_cast<size_t>(f)] = 1;
        const bool expected = flag == -1 ? f <= 3 : f == flag;
        QCOMPARE(VidiWatched(number, flags), expected);
    }
}

// A match line holds the home club, the score, an optional half-time bracket and the away club.
// The expected names are in capitals, with a bracketed suffix such as "(AFR)" and a trailing "1"
// dropped, and names of 20 letters are read whole. An aggregate is read from "agg h - a" inside
// the half-time bracket, or from "AGG h - a" after that bracket or after the away club. "AGG none"
// with no figures stays part of the away name. Lines that are no match must parse to empty names
// and zero figures.
void TestVidiFiles::matchLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("isMatch");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("away");
    QTest::addColumn<int>("homeGoals");
    QTest::addColumn<int>("awayGoals");
    QTest::addColumn<bool>("isAgg");
    QTest::addColumn<int>("aggHome");
    QTest::addColumn<int>("aggAway");
    QTest::newRow("plain") << "Ash Vale             2 - 1  (1-0)  Harbour City          (8,250)"
                           << true << "ASH VALE"
                           << "HARBOUR CITY" << 2 << 1 << false << 0 << 0;
    QTest::newRow("aggregate")
        << "HARBOUR TOWN         1 - 2  (0-1, agg 3 - 3)  FOXLEY ALBION         (1,500)" << true
        << "HARBOUR TOWN"
        << "FOXLEY ALBION" << 1 << 2 << true << 3 << 3;
    QTest::newRow("aggregate marker without figures")
        << "HARBOUR TOWN         1 - 2  (0-1)  FOXLEY ALBION AGG none  (1,500)" << true
        << "HARBOUR TOWN"
        << "FOXLEY ALBION AGG NONE" << 1 << 2 << false << 0 << 0;
    QTest::newRow("bracketed names")
        << "Nigeria (AFR)        3 - 0  (2-0)  Ghana (AFR)           (9,999)" << true << "NIGERIA"
        << "GHANA" << 3 << 0 << false << 0 << 0;
    QTest::newRow("trailing 1 dropped")
        << "KINGSMOOR ROVERS1    0 - 0  (0-0)  EASTGATE TOWN1        (8,250)" << true
        << "KINGSMOOR ROVERS"
        << "EASTGATE TOWN" << 0 << 0 << false << 0 << 0;
    QTest::newRow("away name with a dash")
        << "PORT VALE ROVERS     1 - 1  (1-0)  Worthington-Hale      (8,250)" << true
        << "PORT VALE ROVERS"
        << "WORTHINGTON-HALE" << 1 << 1 << false << 0 << 0;
    QTest::newRow("home name with a blank before a dash")
        << "OLD TOWN-ON-SEA      2 - 0  (1-0)  ASH VALE              (8,250)" << true
        << "OLD TOWN-ON-SEA"
        << "ASH VALE" << 2 << 0 << false << 0 << 0;
    QTest::newRow("20-letter away club, crowd under 1,000")
        << "ASH VALE             1 - 0  (0-0)  KINGSBRIDGE ATHLETIC  (950)" << true << "ASH VALE"
        << "KINGSBRIDGE ATHLETIC" << 1 << 0 << false << 0 << 0;
    QTest::newRow("20-letter home club, crowd of five figures")
        << "KINGSBRIDGE ATHLETIC 0 - 1  (0-0)  ASH VALE              (12,040)" << true
        << "KINGSBRIDGE ATHLETIC"
        << "ASH VALE" << 0 << 1 << false << 0 << 0;
    QTest::newRow("two-figure scores")
        << "ASH VALE            12 - 10 (5-5)  OLD TOWN              (8,250)" << true << "ASH VALE"
        << "OLD TOWN" << 12 << 10 << false << 0 << 0;
    QTest::newRow("no half-time bracket")
        << "ASH VALE  3 - 2  OLD TOWN  (800)" << true << "ASH VALE"
        << "OLD TOWN" << 3 << 2 << false << 0 << 0;
    // A title, a count of games or a goals line is no match, whatever brackets it holds.
    QTest::newRow("title with a bracket") << "Premier Division - results (week 4)" << false << ""
                                          << "" << 0 << 0 << false << 0 << 0;
    QTest::newRow("title with a bracket, no dash") << "League Cup (Round 3)" << false << ""
                                                   << "" << 0 << 0 << false << 0 << 0;
    QTest::newRow("games count") << "Played 4 - drawn 2 (8,250)" << false << ""
                                 << "" << 0 << 0 << false << 0 << 0;
    QTest::newRow("figures that are no numbers")
        << "ASH VALE             x - y  (1-0)  OLD TOWN              (8,250)" << false << ""
        << "" << 0 << 0 << false << 0 << 0;
    // Whatever follows the away club, the line is a match.
    QTest::newRow("no attendance") << "ASH VALE  1 - 0  (1-0)  OLD TOWN" << true << "ASH VALE"
                                   << "OLD TOWN" << 1 << 0 << false << 0 << 0;
    QTest::newRow("attendance without brackets in the last 8 characters")
        << "ASH VALE             2 - 1  (1-0)  HARBOUR CITY             8,250" << true << "ASH VALE"
        << "HARBOUR CITY" << 2 << 1 << false << 0 << 0;
    QTest::newRow("a note after the attendance")
        << "ASH VALE             2 - 2  (1-0)  HARBOUR CITY        (14,320) aet" << true
        << "ASH VALE"
        << "HARBOUR CITY" << 2 << 2 << false << 0 << 0;
    QTest::newRow("attendance in words")
        << "ASH VALE             2 - 1  (1-0)  HARBOUR CITY   (closed doors)" << true << "ASH VALE"
        << "HARBOUR CITY" << 2 << 1 << false << 0 << 0;
    QTest::newRow("aggregate after the half-time bracket")
        << "HARBOUR TOWN  1 - 0  (1-0)  AGG 2 - 3  ASH VALE  (1,500)" << true << "HARBOUR TOWN"
        << "ASH VALE" << 1 << 0 << true << 2 << 3;
    QTest::newRow("aggregate after the away club")
        << "HARBOUR TOWN  1 - 0  (1-0)  ASH VALE AGG 2 - 3" << true << "HARBOUR TOWN"
        << "ASH VALE" << 1 << 0 << true << 2 << 3;
    QTest::newRow("no score, no blank, no bracket close") << "(" << false << ""
                                                          << "" << 0 << 0 << false << 0 << 0;
    QTest::newRow("short line") << "A (b) - c" << false << ""
                                << "" << 0 << 0 << false << 0 << 0;
}

void TestVidiFiles::matchLine() {
    QFETCH(QString, line);
    // Both calls get the same line, so a line that IsVidiMatchLine rejects is still parsed, and it
    // must come back empty rather than half read.
    QTEST(IsVidiMatchLine(line), "isMatch");
    const VidiMatchLine m = ParseVidiMatchLine(line);
    QTEST(m.Home, "home");
    QTEST(m.Away, "away");
    QTEST(m.HomeGoals, "homeGoals");
    QTEST(m.AwayGoals, "awayGoals");
    QTEST(m.IsAgg, "isAgg");
    QTEST(m.AggHome, "aggHome");
    QTEST(m.AggAway, "aggAway");
}

// The expected scorer is the text between a backslash and its minute, its blank included, cut to
// 12 characters as "Bartholomew ". The minute is read as a number: "05" gives 5 and "xx" gives 0.
// No more entries come back than the count given, and fewer when fewer are listed. A last goal
// with no "MOM" after it comes back as an empty scorer at minute 0. With a count of 9 and eight
// goals listed, all eight are read.
void TestVidiFiles::goalsLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("goals");
    QTest::addColumn<QStringList>("expected");  // scorer|minute
    QTest::newRow("two goals and the man of the match")
        << "Goals: \\J. Smith 23 \\K. Okafor 67  MOM J. Smith" << 2
        << QStringList{"J. Smith |23", "K. Okafor |67"};
    QTest::newRow("only the score's count")
        << "Goals: \\J. Smith 23 \\K. Okafor 67  MOM J. Smith" << 1 << QStringList{"J. Smith |23"};
    QTest::newRow("fewer goals listed than scored")
        << "Goals: \\J. Smith 23  MOM J. Smith" << 2 << QStringList{"J. Smith |23"};
    QTest::newRow("scorer cut to 12")
        << "\\Bartholomew Worthington-Hale 05  MOM" << 1 << QStringList{"Bartholomew |5"};
    QTest::newRow("a minute that is no number")
        << "\\J. Smith xx  MOM" << 1 << QStringList{"J. Smith |0"};
    QTest::newRow("last goal without a man of the match")
        << "\\J. Smith 23 \\K. Okafor 67" << 2 << QStringList{"J. Smith |23", "|0"};
    QTest::newRow("no goals: read and ignored") << "Goals:  MOM A. Haddad" << 0 << QStringList{};
    QTest::newRow("past seven, every goal listed")
        << "\\a 01 \\b 02 \\c 03 \\d 04 \\e 05 \\f 06 \\g 07 \\h 08  MOM" << 9
        << QStringList{"a |1", "b |2", "c |3", "d |4", "e |5", "f |6", "g |7", "h |8"};
}

void TestVidiFiles::goalsLine() {
    QFETCH(QString, line);
    QFETCH(int, goals);
    QFETCH(QStringList, expected);
    QStringList got;
    // Each entry becomes "scorer|minute" with the scorer's trailing blank kept, so the expected
    // strings can be compared as one list.
    for (const VidiGoalEntry& g : ParseVidiGoalsLine(line, goals)) {
        got << g.scorer + u'|' + QString::number(g.minute);
    }
    QCOMPARE(got, expected);
}

void TestVidiFiles::leagueTableColumns() {
    // ENGTABS.TXT has 20 rows. Names keep the case they are written in ("Old Town"), a longer name
    // is cut at 20 characters ("NORTHBRIDGE UNITED F"), and negative goal differences keep their
    // sign.
    const auto table = ReadVidiLeagueTable(dataLines("ENGTABS.TXT"));
    QVERIFY(table);
    QVERIFY(table->Read);
    QCOMPARE(table->RowCount, 20);
    const QStringList rows = rowsOf(*table, 20);
    QCOMPARE(rows.first(), QString("ASH VALE            |30|12"));
    QCOMPARE(rows[2], QString("Old Town            |25|5"));  // as written
    QCOMPARE(rows[8], QString("NORTHBRIDGE UNITED F|17|-2"));
    QCOMPARE(rows[14], QString("DUNMORE ROVERS      |9|-8"));
    QCOMPARE(rows.last(), QString("IVYBRIDGE           |4|-14"));
    QVERIFY(table->Rows[0].Name.isEmpty());
}

void TestVidiFiles::leagueTableEdges_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QStringList>("rows");  // rows 1 to 3
    // The header must be spaced exactly like this one: the first row's single-spaced header gives
    // no table at all, and a header without its GD and PTS titles gives rows whose figures read 0.
    // The line after the header is always skipped. Rows then end at the end of the file, at a
    // blank line, at a footnote or at a position of 0. A short or garbled line is still a row,
    // with a blank padded name and zero figures.
    const QString header = "Pos  Club                     Mgd  Frm        GD PTS";
    const QString ashVale = "  1. ASH VALE                 Yes  WDLWW        3  9";
    const QString oldTown = "  2. Old Town                 No   WDLWW       -1  4";
    QTest::newRow("no header: no table") << QStringList{"Pos Club Mgd Frm GD PTS", "  1. A  3 4"}
                                         << false << 0 << QStringList{"|0|0", "|0|0", "|0|0"};
    QTest::newRow("the file ends early: rows left unread")
        << QStringList{header, "----", ashVale} << true << 1
        << QStringList{"ASH VALE            |9|3", "|0|0", "|0|0"};
    QTest::newRow("short lines read as blanks")
        << QStringList{header, "----", "  1. ASH", "  2.",
                       "  3. OLD TOWN                 No   x      ab cd"}
        << true << 3
        << QStringList{"ASH                 |0|0", "                    |0|0",
                       "OLD TOWN            |0|0"};
    QTest::newRow("titles missing: figures 0")
        << QStringList{"Pos  Club                     Mgd  Frm", "----", ashVale} << true << 1
        << QStringList{"ASH VALE            |0|0", "|0|0", "|0|0"};
    // A short league: the blank line or the footnote below it ends the rows.
    QTest::newRow("a blank line ends the rows")
        << QStringList{header, "----", ashVale, oldTown, "", "Mgd = managed club"} << true << 2
        << QStringList{"ASH VALE            |9|3", "Old Town            |4|-1", "|0|0"};
    QTest::newRow("a footnote ends the rows")
        << QStringList{header, "----", ashVale, "Mgd = managed club", oldTown} << true << 1
        << QStringList{"ASH VALE            |9|3", "|0|0", "|0|0"};
    QTest::newRow("position 0 is no row")
        << QStringList{header, "----", ashVale, "  0. " + oldTown.mid(5)} << true << 1
        << QStringList{"ASH VALE            |9|3", "|0|0", "|0|0"};
    // The second line writes position 1 at its very start, yet it becomes row 2: rows are stored
    // in the order they are read. The character just before each name's columns is not taken into
    // either name.
    QTest::newRow("something in column 5 is no part of the name")
        << QStringList{header, "----", "  1.*" + ashVale.mid(5), "1   *" + oldTown.mid(5)} << true
        << 2 << QStringList{"ASH VALE            |9|3", "Old Town            |4|-1", "|0|0"};
    // Here the name begins at column 3, right after "23 ", and is read whole although it starts
    // with a figure. The written position, 23, does not decide the row, which is row 1.
    QTest::newRow("a name beginning with a figure one blank after the position")
        << QStringList{header, "----", "23 1860 MUNICH" + ashVale.mid(14)} << true << 1
        << QStringList{"1860 MUNICH         |9|3", "|0|0", "|0|0"};
    QStringList full = {header, "----"};
    // arg(r, 3) right-aligns each position in three columns, from "  1." to " 21.", so all 21
    // lines have the layout of a table row and all 21 must be read.
    for (int r = 1; r <= 21; ++r) {
        full << QStringLiteral("%1. CLUB %2").arg(r, 3).arg(r);
    }
    QTest::newRow("every row the file lists")
        << full << true << 21
        << QStringList{"CLUB 1              |0|0", "CLUB 2              |0|0",
                       "CLUB 3              |0|0"};
    // The first club's line sits right after the header, so it is the skipped line and Old Town
    // becomes row 1.
    QTest::newRow("the line after the header is skipped, whatever it holds")
        << QStringList{header, ashVale, oldTown} << true << 1
        << QStringList{"Old Town            |4|-1", "|0|0", "|0|0"};
}

void TestVidiFiles::leagueTableEdges() {
    QFETCH(QStringList, lines);
    QFETCH(bool, read);
    QFETCH(QStringList, rows);
    const auto table = ReadVidiLeagueTable(lines);
    QCOMPARE(bool(table), read);
    // value_or(VidiTable{}) lets the no-header row be checked too. A default table must have
    // RowCount 0 and blank rows with zero figures, which rowsOf prints as "|0|0".
    QTEST(table.value_or(VidiTable{}).RowCount, "rowCount");
    QCOMPARE(rowsOf(table.value_or(VidiTable{}), 3), rows);
}

void TestVidiFiles::groupTables() {
    // CL_TABLE.TXT holds two club groups of four, with names kept as written, as "St. Mary's".
    // Only the first group is checked in full.
    const QList<VidiTable> club = ReadVidiClubGroups(dataLines("CL_TABLE.TXT"));
    QCOMPARE(club.size(), 2);
    QCOMPARE(rowsOf(club[0], 4),
             QStringList({"REAL CLUB           |7|4", "St. Mary's          |5|1",
                          "KINGSBRIDGE ATHLETIC|3|-2", "HARBOUR CITY        |1|-3"}));
    QCOMPARE(rowsOf(club[1], 4).first(), QString("ASH VALE            |9|3"));

    // The international groups stop at the top scorers, and their names are upper case.
    const QList<VidiTable> international = ReadVidiInternationalGroups(dataLines("INT_TABL.TXT"));
    QCOMPARE(international.size(), 3);
    QCOMPARE(rowsOf(international[0], 4),
             QStringList({"NIGERIA             |9|5", "GHANA               |6|2",
                          "MALI                |3|-3", "TOGO                |0|-4"}));
    QCOMPARE(rowsOf(international[2], 1), QStringList{"JAPAN               |9|6"});

    QVERIFY(ReadVidiClubGroups({"Group 1", "--", "A"}).isEmpty());  // no header line
    // Empty input gives an empty list rather than a failure.
    QVERIFY(ReadVidiInternationalGroups({}).isEmpty());
}

void TestVidiFiles::resultsAndUnplaying() {
    // ReadVidiResults pads the short name to 10 characters. It fills Results from index 1 with
    // names in capitals padded to 20 and scorers padded to 12, and leaves every score at 0 for the
    // clock to replay; Results[5] stays empty after the file's four matches. The table passed by
    // pointer has each of the week's matches undone. ASH VALE goes from 30 points and a goal
    // difference of 12 to 27 and 11, losing its 2-1 win. Old Town goes from 25 and 5 to 25 and 8,
    // losing a three-goal defeat.
    VidiTable table = *ReadVidiLeagueTable(dataLines("ENGTABS.TXT"));
    VidiComp comp;
    ReadVidiResults(dataLines("Eng.txt"), "PREM    ", comp, {&table});
    QCOMPARE(comp.ShortName, QString("PREM      "));
    QCOMPARE(comp.Results[1].Home, QString("ASH VALE            "));
    QCOMPARE(comp.Results[1].Away, QString("HARBOUR CITY        "));
    QCOMPARE(comp.Results[1].HomeScorer, QStringList({"J. Smith    ", "K. Okafor   "}));
    QCOMPARE(comp.Results[1].HomeMinute, QList<int>({23, 67}));
    QCOMPARE(comp.Results[1].AwayMinute, QList<int>{88});
    QVERIFY(comp.Results[2].HomeScorer.isEmpty());
    QCOMPARE(comp.Results[2].AwayMinute, QList<int>({12, 12, 95}));
    QCOMPARE(comp.Results[3].Away, QString("WORTHINGTON-HALE    "));
    QCOMPARE(comp.Results[4].Home, QString("KINGSMOOR ROVERS    "));
    QVERIFY(comp.Results[5].Home.isEmpty());
    QCOMPARE(comp.Results[1].HomeScore, 0);
    // Each match taken out of the table, whatever the case of the table's names; the clubs
    // playing start level, the others earn nothing.
    const QStringList rows = rowsOf(table, 8);
    QCOMPARE(rows, QStringList({"ASH VALE            |27|11", "HARBOUR CITY        |28|9",
                                "Old Town            |25|8", "RIVERSIDE ATHLETIC  |19|0",
                                "WORTHINGTON-HALE    |21|2", "PORT VALE ROVERS    |19|1",
                                "EASTBROOK           |20|0", "KINGSMOOR ROVERS    |17|-1"}));
    // The table box adds LivePoints to a row's points: ASH VALE's 27 plus 1 is the 28 that
    // liveTablesAtMinutes shows at kick-off.
    QCOMPARE(table.Rows[1].LivePoints, 1);
    QCOMPARE(table.Rows[3].LivePoints, 1);  // "Old Town" is "OLD TOWN"
    QCOMPARE(table.Rows[7].LivePoints, 0);  // no match this week

    // An aggregate keeps the tie as it stood before the match.
    VidiComp cup;
    // The aggregate read here, 2 to 1, is the one the results box later shows in brackets at
    // kick-off, "(2) 0 - 0 (1)".
    ReadVidiResults(dataLines("EngLC.txt"), "Eng L.C.", cup, {});
    QVERIFY(cup.IsAgg[1]);
    QCOMPARE(cup.AggHome[1], 2);
    QCOMPARE(cup.AggAway[1], 1);

    // A match line without its two goals lines has no goals; a goals line is never a match.
    VidiComp cut;
    // The match line is followed by one goals line only, so that line is not read as goals; the
    // match keeps its names but gets no scorer.
    ReadVidiResults({"A  1 - 0  (1-0)  B  (8,250)", "Goals: \\X 10  MOM"}, "X", cut, {});
    QCOMPARE(cut.Results[1].Home, QString("A").leftJustified(20));
    QVERIFY(cut.Results[1].HomeScorer.isEmpty());
    VidiComp consumed;
    // The two lines after the match are taken as its goals lines although each begins with a
    // bracket. "(\X 10  MOM" gives the home goal at minute 10, the lone "(" is the away line, and
    // the next line is read as the second match.
    ReadVidiResults({"A  1 - 0  (1-0)  B  (8,250)", "(\\X 10  MOM", "(", "C  0 - 0  (0-0)  D  (1)"},
                    "X", consumed, {});
    QCOMPARE(consumed.Results[1].HomeMinute, QList<int>{10});
    QCOMPARE(consumed.Results[2].Home, QString("C").leftJustified(20));
    QVERIFY(consumed.Results[3].Home.isEmpty());

    // More than 128 matches: the rest are dropped.
    QStringList many;
    // Every match comes with its two goals lines, so each third line is a match and the 128th
    // match is T128.
    for (int i = 1; i <= 130; ++i) {
        many << QStringLiteral("T%1  1 - 0  (1-0)  U  (8,250)").arg(i) << "\\x 05  MOM"
             << "MOM";
    }
    VidiComp full;
    ReadVidiResults(many, "X", full, {});
    QCOMPARE(full.Results[128].Home.trimmed(), QString("T128"));
}

void TestVidiFiles::liveTablesAtMinutes() {
    // The results fixture is stored as "eng.txt" in lower case, and load still offers one choice,
    // variant 1. Before any tick the box shows each club's points with its LivePoints added:
    // HARBOUR CITY's 28 plus 1 is 29 and ASH VALE's 27 plus 1 is 28.
    ProgramFolderFixture folder;
    placeFixtures(folder.path(), {{"ENGTABS.TXT", "ENGTABS.TXT"}, {"eng.txt", "Eng.txt"}});
    Vidiprinter vidi;
    const QList<VidiChoice> choices = vidi.load(folder.path(), demo::demoSettings());
    QCOMPARE(choices.size(), 1);
    QCOMPARE(choices[0].number, 1);
    // The box's first line is its heading, 30 blanks and then the column titles. tableLines
    // returns an optional that is empty when the variant has no table, as startForgetsTheLastRun
    // checks.
    const QString head = QString(30, u' ') + "Goal Diff    Points";
    QCOMPARE(vidi.tableLines(1)->mid(0, 4),
             QStringList({head, "1.   HARBOUR CITY                9           29",
                          "2.   ASH VALE                    11          28",
                          "3.   Old Town                    8           26"}));
    VidiWatchers nobody;
    // With nobody watching, nothing is printed and goals count as their minute is reached, so the
    // loop only has to follow the minute.
    while (vidi.CurMinute < 30) {
        vidi.tick(nobody);
    }
    // Ash Vale leads 1-0, Riverside 2-0 up and level with Worthington-Hale: file order.
    QCOMPARE(vidi.tableLines(1)->mid(1, 6),
             QStringList({"1.   ASH VALE                    12          30",
                          "2.   HARBOUR CITY                8           28",
                          "3.   Old Town                    6           25",
                          "4.   RIVERSIDE ATHLETIC          2           22",
                          "5.   WORTHINGTON-HALE            2           22",
                          "6.   PORT VALE ROVERS            1           20"}));
    // At minute 30 the results box already holds Ash Vale's goal of minute 23; its goal of minute
    // 67 is still to come.
    QCOMPARE(vidi.resultLines(1).first(),
             QString("ASH VALE              1  -  0  HARBOUR CITY        "));
    while (!vidi.tick(nobody).ended) {
    }
    // Every goal shown: the final table is the file's, place by place.
    const VidiTable file = *ReadVidiLeagueTable(dataLines("ENGTABS.TXT"));
    const QStringList final = *vidi.tableLines(1);
    QCOMPARE(final.size(), 21);
    for (int r = 1; r <= 20; ++r) {
        const VidiRow& row = file.Rows[static_cast<size_t>(r)];
        QVERIFY2(
            final[r].contains(row.Name) && final[r].endsWith(QStringLiteral(" %1").arg(row.Points)),
            qPrintable(final[r]));
    }
    // Two places also have their goal difference checked, since the loop above looks only at names
    // and points.
    QCOMPARE(final[4], QString("4.   RIVERSIDE ATHLETIC          3           22"));
    QCOMPARE(final[10], QString("10.  EASTGATE TOWN               -3          15"));
}

// A league of 18 clubs with a footnote below its table, and one whose table writes the names in
// mixed case, against results that name the clubs in capitals: a title with a bracket, a club
// of 20 letters before a crowd under 1,000, a name with a blank before a hyphen, eight goals.
void TestVidiFiles::shortAndMixedCaseLeagues_data() {
    // Both rows use the same results file, SHORT_LEAGUE.txt, stored as Eng1.txt beside the table
    // stored as ENG1TABS.TXT. load offers them as variant 2.
    QTest::addColumn<QString>("tableFile");
    QTest::newRow("18 clubs, a blank line and a footnote") << "SHORT_LEAGUE_TABS.TXT";
    QTest::newRow("names in mixed case, the footnote right below") << "MIXED_CASE_TABS.TXT";
}

void TestVidiFiles::shortAndMixedCaseLeagues() {
    QFETCH(QString, tableFile);
    ProgramFolderFixture folder;
    placeFixtures(folder.path(), {{"ENG1TABS.TXT", tableFile}, {"Eng1.txt", "SHORT_LEAGUE.txt"}});
    Vidiprinter vidi;
    QCOMPARE(vidi.load(folder.path(), demo::demoSettings()).size(), 1);
    // The table's names as written, compared in capitals: both fixtures give the same places.
    const auto shown = [&vidi] {
        QStringList lines = *vidi.tableLines(2);
        for (QString& line : lines) {
            line = line.toUpper();
        }
        return lines;
    };
    // The results box keeps the file's order of matches and starts every score at 0.
    QCOMPARE(vidi.resultLines(2),
             QStringList({"OLD TOWN-ON-SEA       0  -  0  KINGSBRIDGE ATHLETIC",
                          "HARBOUR TOWN          0  -  0  FOXLEY ALBION       ",
                          "GLENFORD RANGERS      0  -  0  BRAMLEY UNITED      "}));
    // Kick-off: the week's matches taken out, their clubs level.
    QStringList table = shown();
    // The 19 lines are the heading and 18 places; the blank line and the footnote below the table
    // give no place.
    QCOMPARE(table.size(), 19);
    QCOMPARE(table.mid(1, 5), QStringList({"1.   HARBOUR TOWN                5           11",
                                           "2.   OLD TOWN-ON-SEA             4           11",
                                           "3.   ASHFORD PARK                3           10",
                                           "4.   FOXLEY ALBION               2           9",
                                           "5.   BRAMLEY UNITED              2           8"}));
    QCOMPARE(table.last(), QString("18.  NETHERBY                    -6          2"));
    VidiWatchers nobody;
    while (vidi.CurMinute < 30) {
        vidi.tick(nobody);
    }
    table = shown();
    QCOMPARE(table.size(), 19);
    QCOMPARE(table.mid(1, 3), QStringList({"1.   OLD TOWN-ON-SEA             7           13",
                                           "2.   FOXLEY ALBION               3           11",
                                           "3.   HARBOUR TOWN                4           10"}));
    QCOMPARE(table.last(), QString("18.  KINGSBRIDGE ATHLETIC        -5          1"));
    while (!vidi.tick(nobody).ended) {
    }
    // All eight goals of the first match replayed: the final table is the file's.
    QCOMPARE(vidi.resultLines(2).first(),
             QString("OLD TOWN-ON-SEA       8  -  0  KINGSBRIDGE ATHLETIC"));
    // Each expected line below is built by hand: the position and a dot padded to 5, the file's
    // 20-character name, 8 blanks, the goal difference padded to 12, and the points. The names are
    // compared here in the file's own case.
    const VidiTable file = *ReadVidiLeagueTable(dataLines(tableFile));
    QCOMPARE(file.RowCount, 18);
    table = *vidi.tableLines(2);
    QCOMPARE(table.size(), 19);
    for (int r = 1; r <= 18; ++r) {
        const VidiRow& row = file.Rows[static_cast<size_t>(r)];
        QCOMPARE(table[r], QStringLiteral("%1.").arg(r).leftJustified(5) + row.Name +
                               QString(8, u' ') + QString::number(row.GD).leftJustified(12) +
                               QString::number(row.Points));
    }
}

// Every shape a results line may take after its away club, each in a file of its own beside a
// league table of 24 clubs: the match read, its goals replayed and its clubs' places live.
void TestVidiFiles::resultsLineShapes_data() {
    // number is the variant the file feeds. Eng2.txt gives 3, beside ENG2TABS.TXT; its League Cup
    // file Eng2LC.txt gives 46 (3 plus 43); FR.txt gives 15. Places are written the way clubPlaces
    // gives them, name, goal difference and points, and are left empty for cup ties and
    // friendlies, which are checked against no table.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("homeGoals");
    QTest::addColumn<int>("awayGoals");
    QTest::addColumn<QString>("kickOff");  // the results box
    QTest::addColumn<QString>("final");
    QTest::addColumn<QStringList>("places");  // the two clubs at kick-off; none without a table
    QTest::newRow("the results files' layout: an attendance in brackets in the last 8")
        << "Eng2.txt" << 3 << "RIVERSIDE ATHLETIC   1 - 0  (0-0)  EASTBROOK            (12,040)"
        << 1 << 0 << resultLine("RIVERSIDE ATHLETIC", 0, 0, "EASTBROOK")
        << resultLine("RIVERSIDE ATHLETIC", 1, 0, "EASTBROOK")
        << QStringList{"RIVERSIDE ATHLETIC|3|27", "EASTBROOK|4|29"};
    QTest::newRow("the same layout, its attendance without brackets")
        << "Eng2.txt" << 3 << "ASH VALE             2 - 1  (1-0)  HARBOUR CITY             8,250"
        << 2 << 1 << resultLine("ASH VALE", 0, 0, "HARBOUR CITY")
        << resultLine("ASH VALE", 2, 1, "HARBOUR CITY")
        << QStringList{"ASH VALE|19|38", "HARBOUR CITY|16|39"};
    QTest::newRow("no attendance")
        << "Eng2.txt" << 3 << "PORT VALE ROVERS 2 - 0 (1-0) WORTHINGTON-HALE" << 2 << 0
        << resultLine("PORT VALE ROVERS", 0, 0, "WORTHINGTON-HALE")
        << resultLine("PORT VALE ROVERS", 2, 0, "WORTHINGTON-HALE")
        << QStringList{"PORT VALE ROVERS|0|25", "WORTHINGTON-HALE|3|27"};
    QTest::newRow("a note after the attendance")
        << "Eng2.txt" << 3 << "GLENFORD RANGERS     0 - 2  (0-1)  FOXLEY ALBION       (14,320) aet"
        << 0 << 2 << resultLine("GLENFORD RANGERS", 0, 0, "FOXLEY ALBION")
        << resultLine("GLENFORD RANGERS", 0, 2, "FOXLEY ALBION")
        << QStringList{"GLENFORD RANGERS|1|25", "FOXLEY ALBION|-2|23"};
    QTest::newRow("an attendance in words")
        << "Eng2.txt" << 3 << "BRAMLEY UNITED       1 - 0  (0-0)  COTSWOLD CITY     (closed doors)"
        << 1 << 0 << resultLine("BRAMLEY UNITED", 0, 0, "COTSWOLD CITY")
        << resultLine("BRAMLEY UNITED", 1, 0, "COTSWOLD CITY")
        << QStringList{"BRAMLEY UNITED|-3|21", "COTSWOLD CITY|-2|23"};
    QTest::newRow("an attendance without brackets, then a note")
        << "Eng2.txt" << 3 << "IVYBRIDGE  1 - 0  (0-0)  HARTWELL WANDERERS  9,100 aet" << 1 << 0
        << resultLine("IVYBRIDGE", 0, 0, "HARTWELL WANDERERS")
        << resultLine("IVYBRIDGE", 1, 0, "HARTWELL WANDERERS")
        << QStringList{"IVYBRIDGE|-9|15", "HARTWELL WANDERERS|-6|19"};
    // The line's aggregate, 2 to 3, already counts this 1-0. So the kick-off box shows the tie
    // before the match, 1 to 3, and the final box shows 2 to 3.
    QTest::newRow("an aggregate after the half-time bracket")
        << "Eng2LC.txt" << 46 << "DUNMORE ROVERS  1 - 0  (1-0)  AGG 2 - 3  ELMSWOOD TOWN  (5,000)"
        << 1 << 0 << "DUNMORE ROVERS      (1) 0 - 0 (3) ELMSWOOD TOWN      "
        << "DUNMORE ROVERS      (2) 1 - 0 (3) ELMSWOOD TOWN      " << QStringList{};
    QTest::newRow("a cup tie with a note")
        << "Eng2LC.txt" << 46
        << "FERNHILL PARK        2 - 1  (1-1)  KELSO TOWN          (14,320) aet" << 2 << 1
        << resultLine("FERNHILL PARK", 0, 0, "KELSO TOWN")
        << resultLine("FERNHILL PARK", 2, 1, "KELSO TOWN") << QStringList{};
    QTest::newRow("friendlies without attendances")
        << "FR.txt" << 15 << "ASH VALE 1 - 1 (0-1) EASTBROOK" << 1 << 1
        << resultLine("ASH VALE", 0, 0, "EASTBROOK") << resultLine("ASH VALE", 1, 1, "EASTBROOK")
        << QStringList{};
    // A club no table lists whose name begins with a listed club's is read whole, up to its
    // attendance's bracket.
    QTest::newRow("a friendly against a club whose name begins a listed club's")
        << "FR.txt" << 15 << "ASH VALE 1 - 1 (0-0) EASTBROOK ATHLETIC    (48,650)" << 1 << 1
        << resultLine("ASH VALE", 0, 0, "EASTBROOK ATHLETIC")
        << resultLine("ASH VALE", 1, 1, "EASTBROOK ATHLETIC") << QStringList{};
    QTest::newRow("a cup tie against a club whose name begins with a listed club's")
        << "Eng2LC.txt" << 46 << "HARBOUR CITY  1 - 2  (0-1)  ASH VALE UNITED       (14,320)" << 1
        << 2 << resultLine("HARBOUR CITY", 0, 0, "ASH VALE UNITED")
        << resultLine("HARBOUR CITY", 1, 2, "ASH VALE UNITED") << QStringList{};
    QTest::newRow("a friendly against a club no table lists")
        << "FR.txt" << 15 << "ASH VALE  3 - 0  (2-0)  CORINTHIAN CASUALS  950" << 3 << 0
        << resultLine("ASH VALE", 0, 0, "CORINTHIAN CASUALS")
        << resultLine("ASH VALE", 3, 0, "CORINTHIAN CASUALS") << QStringList{};
}

void TestVidiFiles::resultsLineShapes() {
    QFETCH(QString, file);
    QFETCH(int, number);
    QFETCH(QString, line);
    QFETCH(int, homeGoals);
    QFETCH(int, awayGoals);
    QFETCH(QString, kickOff);
    QFETCH(QString, final);
    QFETCH(QStringList, places);
    ProgramFolderFixture folder;
    placeFixtures(folder.path(), {{"ENG2TABS.TXT", "LARGE_LEAGUE_TABS.TXT"}});
    // A title with a bracket heads the file: no match.
    const QStringList lines = {"League Cup (Round 3)", "", line, goalsOf("H. Hale", homeGoals, 10),
                               goalsOf("A. Abel", awayGoals, 15)};
    // The file has the line under test between a bracketed title and its two goals lines, with
    // home goals from minute 10 and away goals from minute 15, ten minutes apart. It is joined
    // with CRLF and written as Latin-1.
    QVERIFY(writeTestFile(folder.path() + u'/' + file, lines.join("\r\n").toLatin1()));
    Vidiprinter vidi;
    vidi.load(folder.path(), demo::demoSettings());
    // At kick-off the box holds only this match, its score at 0.
    QCOMPARE(vidi.resultLines(number), QStringList{kickOff});
    const QStringList shown = clubPlaces(*vidi.tableLines(3));
    for (const QString& place : places) {
        QVERIFY2(shown.contains(place), qPrintable(shown.join(u',')));
    }
    // Every goal written in the file must be replayed, no more and no fewer, before the final line
    // and the table are compared.
    QCOMPARE(replayAll(vidi), homeGoals + awayGoals);
    QCOMPARE(vidi.resultLines(number), QStringList{final});
    // Every goal replayed: the table is the file's again.
    QCOMPARE(clubPlaces(*vidi.tableLines(3)),
             filePlaces(*ReadVidiLeagueTable(dataLines("LARGE_LEAGUE_TABS.TXT"))));
}

// A league of more than 20 clubs, two of whose names agree in their first 20 characters, two
// that differ only in letter case, and one whose results line writes its "ß" as "SS": each club
// keeps its own row, and every club of the file is listed.
void TestVidiFiles::largeLeagueWithClubsAlike_data() {
    QTest::addColumn<int>("clubs");
    QTest::newRow("24 clubs") << 24;
    QTest::newRow("22 clubs") << 22;
}

void TestVidiFiles::largeLeagueWithClubsAlike() {
    QFETCH(int, clubs);
    ProgramFolderFixture folder;
    QStringList table = dataLines("LARGE_LEAGUE_TABS.TXT");
    table.erase(std::remove_if(table.begin(), table.end(),
                               [clubs](const QString& line) {
                                   // LeagueTableRowPosition gives a line's position when the line
                                   // is a table row. Any other line, such as the header or a
                                   // footnote, gives 0 through value_or and is kept, so only rows
                                   // placed past clubs are dropped.
                                   return LeagueTableRowPosition(line).value_or(0) > clubs;
                               }),
                table.end());
    // Written as Latin-1, so the table's "ß" is a single byte in the file.
    QVERIFY(writeTestFile(folder.path() + "/ENG2TABS.TXT", table.join("\r\n").toLatin1()));
    // The reserves' name begins with a listed club's full 20 characters. "Castle Vale" and "CASTLE
    // VALE" differ only in case and play each other. "OAKHAM STRASSE" stands for the table's
    // "Oakham Straße". The goals come to 3, then 1 and 1, then 2, then 1, eight in all, which
    // replayAll must count.
    const QStringList results = {
        "KINGSBRIDGE ATHLETIC RES  3 - 0  (1-0)  KINGSBRIDGE ATHLETIC  (4,100)",
        goalsOf("K. Rees", 3, 10),
        goalsOf("K. Adams", 0, 15),
        "Castle Vale  1 - 1  (0-0)  CASTLE VALE  (2,000)",
        goalsOf("C. Vane", 1, 30),
        goalsOf("C. Vale", 1, 45),
        "OAKHAM STRASSE  2 - 0  (1-0)  JARROW PARK  (3,300)",
        goalsOf("O. Strauss", 2, 20),
        goalsOf("J. Park", 0, 15),
        "KELSO TOWN  1 - 0  (0-0)  IVYBRIDGE  (800)",
        goalsOf("K. Town", 1, 60),
        goalsOf("I. Bridge", 0, 15),
    };
    QVERIFY(writeTestFile(folder.path() + "/Eng2.txt", results.join("\r\n").toLatin1()));
    Vidiprinter vidi;
    vidi.load(folder.path(), demo::demoSettings());
    // Before any tick, both KINGSBRIDGE ATHLETIC rows and both Castle Vale rows must show figures
    // of their own, and every club left in the file must be shown, so no row is merged with
    // another or lost.
    QStringList places = clubPlaces(*vidi.tableLines(3));
    QCOMPARE(places.size(), clubs);
    for (const char* place :
         {"KINGSBRIDGE ATHLETIC|15|37", "KINGSBRIDGE ATHLETIC|7|33", "Oakham Straße|6|31",
          "Castle Vale|6|31", "CASTLE VALE|5|30", "JARROW PARK|-7|16", "KELSO TOWN|-11|11",
          "IVYBRIDGE|-7|18", "ASH VALE|20|40"}) {
        // QString::fromUtf8 turns the literal's "ß" into one character, so it matches the name
        // read from the Latin-1 table.
        QVERIFY2(places.contains(QString::fromUtf8(place)), qPrintable(places.join(u',')));
    }
    QCOMPARE(replayAll(vidi), 8);
    const QStringList file = filePlaces(*ReadVidiLeagueTable(table));
    QCOMPARE(file.size(), clubs);
    QCOMPARE(clubPlaces(*vidi.tableLines(3)), file);
}

// The hand-written week of clubs alike (the statistics refresh stores the same files): each
// result on its own club's row, tables in capitals with a sharp s cut within their 20 columns; two
// clubs named alike but for case playing each other, whose rows nothing tells apart, on neither;
// clubs no table lists read whole up to their attendance's bracket.
void TestVidiFiles::clubsAlikeInTheWeek() {
    ProgramFolderFixture folder;
    const QString week = QStringLiteral(TEST_SOURCE_DIR "/data/clubs_alike_week/");
    // Every file in data/clubs_alike_week is copied under its own name, so the Vidiprinter sees
    // the whole week the folder holds.
    for (const QString& name : QDir(week).entryList(QDir::Files)) {
        QVERIFY(writeTestFile(folder.file(name), readTestFile(week + name)));
    }
    Vidiprinter vidi;
    vidi.load(folder.path(), demo::demoSettings());
    // The League Cup of variant 44 and the friendlies of variant 15 each show a club that no table
    // lists, its name read whole.
    QCOMPARE(vidi.resultLines(44),
             QStringList{resultLine("HARBOUR TOWN", 0, 0, "ASH VALE UNITED")});
    QCOMPARE(vidi.resultLines(15), QStringList{resultLine("ASH VALE", 0, 0, "EASTBROOK ATHLETIC")});
    // Collects each row's LivePoints for variant number from vidi.tables(), in row order, before
    // any tick.
    const auto livePoints = [&vidi](int number) {
        QList<int> points;
        const VidiTable& table = vidi.tables().at(number);
        for (int r = 1; r <= table.RowCount; ++r) {
            points.append(table.Rows[static_cast<size_t>(r)].LivePoints);
        }
        return points;
    };
    QCOMPARE(livePoints(1), QList<int>({1, 1, 1, 1, 1, 1}));
    // In table 2, rows 1 and 2 stay at 0 while rows 3 and 4 start at 1.
    QCOMPARE(livePoints(2), QList<int>({0, 0, 1, 1}));
    QCOMPARE(clubPlaces(*vidi.tableLines(1)).first(), QStringLiteral("KINGSBRIDGE ATHLETIC|11|22"));

    // The goal line keeps the name to its 20 columns, "ß" written "SS" and all.
    VidiWatchers watchers;
    // Flag 0 watches the first league and its League Cup. The loop stops at the first printed goal
    // by O. Sand, or when the clock ends, and QVERIFY then checks that one was found.
    watchers.flags[0] = 1;
    std::optional<VidiPrintedGoal> sand;
    for (VidiTick tick; !(tick = vidi.tick(watchers)).ended && !sand;) {
        if (tick.printed && tick.printed->line.contains(QStringLiteral("O. Sand"))) {
            sand = tick.printed;
        }
    }
    QVERIFY(sand);
    // A printed line starts with the 10-character short name, followed by the home club in its
    // columns and then the score, so mid(10, 24) holds the name and the figure 1.
    QCOMPARE(sand->line.mid(10, 24), QStringLiteral("OAKHAM STRASSE ATHLE  1 "));
    // After the rest of the clock has run, tables 1 and 2 must again match the folder's own table
    // files.
    replayAll(vidi);
    for (const int number : {1, 2}) {
        const QString file = number == 1 ? "ENGTABS.TXT" : "ENG1TABS.TXT";
        const auto lines = platform::readLines(folder.file(file));
        QVERIFY(lines);
        QCOMPARE(clubPlaces(*vidi.tableLines(number)), filePlaces(*ReadVidiLeagueTable(*lines)));
    }
}

// Two rows whose 20 characters are one name, the club codes listing both clubs and the results
// naming each whole: a result goes on no row rather than on both, where the week cannot tell
// which row is which; without the club codes too.
void TestVidiFiles::twoRowsOfOneName() {
    // The test runs twice, with CODES.TXT and without it, each time in a new folder.
    for (const bool codes : {true, false}) {
        ProgramFolderFixture folder;
        // This header has more titles than the other fixtures and sits below a "Table" line, so a
        // header need not be a file's first line.
        const QString h = QStringLiteral(
            "Pos  Club                     Mgd  Frm    PYD  W  D  L  GF  GA   GD PTS");
        const QStringList table = {
            "Table",
            h,
            QString(71, u'-'),
            "  1. KINGSBRIDGE ATHLETIC     No   WDLWW   9                      12 24",
            "  2. KINGSBRIDGE ATHLETIC     No   WDLWW   9                       8 20",
            "  3. OLD TOWN                 No   WDLWW   9                       5 17",
            "  4. CASTLE VALE              No   WDLWW   9                       2 14"};
        QVERIFY(writeTestFile(folder.file("ENGTABS.TXT"), table.join("\r\n").toLatin1()));
        const QStringList results = {
            "KINGSBRIDGE ATHLETIC RESERVES  3 - 0  (1-0)  OLD TOWN  (4,100)",
            goalsOf("K. Rees", 3, 10),
            goalsOf("O. Town", 0, 15),
            "KINGSBRIDGE ATHLETIC  1 - 1  (0-0)  CASTLE VALE  (2,000)",
            goalsOf("K. Adams", 1, 30),
            goalsOf("C. Vale", 1, 45)};
        QVERIFY(writeTestFile(folder.file("Eng.txt"), results.join("\r\n").toLatin1()));
        if (codes) {
            // Each line of CODES.TXT is a name, " - " and a code, ended by CRLF.
            QVERIFY(writeTestFile(folder.file("CODES.TXT"),
                                  "Kingsbridge Athletic Reserves - KBR\r\nKingsbridge Athletic - "
                                  "KBA\r\nOld Town - OT\r\nCastle Vale - CV\r\n"));
        }
        Vidiprinter vidi;
        vidi.load(folder.path(), demo::demoSettings());
        const VidiTable& live = vidi.tables().at(1);
        // Neither Kingsbridge row starts at 1, while Old Town and Castle Vale start at 1 each. All
        // five goals still replay, and the table ends as the file's.
        QCOMPARE(live.Rows[1].LivePoints + live.Rows[2].LivePoints, 0);
        QCOMPARE(live.Rows[3].LivePoints + live.Rows[4].LivePoints, 2);
        QCOMPARE(replayAll(vidi), 5);
        QCOMPARE(clubPlaces(*vidi.tableLines(1)), filePlaces(*ReadVidiLeagueTable(table)));
    }
}

void TestVidiFiles::goalsOfOneMinuteAndTheLines() {
    ProgramFolderFixture folder;
    placeFixtures(
        folder.path(),
        {{"ENGTABS.TXT", "ENGTABS.TXT"}, {"Eng.txt", "Eng.txt"}, {"EngLC.txt", "EngLC.txt"}});
    Vidiprinter vidi;
    // There are two choices: the league of Eng.txt as variant 1 and its League Cup, EngLC.txt, as
    // variant 44.
    QCOMPARE(vidi.load(folder.path(), demo::demoSettings()).size(), 2);
    QCOMPARE(vidi.resultLines(44),
             QStringList{"HARBOUR TOWN        (2) 0 - 0 (1) FOXLEY ALBION      "});
    VidiWatchers watchers;
    watchers.flags[0] = 1;  // the first league and its League Cup
    watchers.managedClubs = {"Kingsmoor Rovers", "Riverside Athletic"};
    watchers.alertClubs = {"No Club Selected", "", "  brennan  ", "Old Town"};
    // No goal comes before minute 12, so each of ticks 1 to 11 moves on one minute and prints
    // nothing.
    for (int minute = 1; minute < 12; ++minute) {
        const VidiTick tick = vidi.tick(watchers);
        QCOMPARE(tick.minute, minute);
        QVERIFY(!tick.printed);
    }
    // The two league goals of minute 12, one per tick, then the League Cup's.
    VidiTick tick = vidi.tick(watchers);
    QCOMPARE(tick.minute, 12);
    QVERIFY(tick.printed);
    QCOMPARE(tick.printed->number, 1);
    // The printed line holds the short name, the home club and its score, the away club and its
    // score, then the scorer and the minute in brackets. Here Riverside Athletic scored and is
    // written in capitals, and Old Town in lower case; the cup goal below shows the same pattern.
    QCOMPARE(tick.printed->line,
             QString("PREM      old town              0   RIVERSIDE ATHLETIC    1          "
                     "T. Yamada     (12)"));
    // The involving list names, in capitals, the match's clubs that the managed and alert lists
    // hold. Harbour Town and Foxley Albion are in neither list, so the cup goal's list is empty.
    QCOMPARE(tick.printed->involving, QStringList({"RIVERSIDE ATHLETIC", "OLD TOWN"}));
    // After the first goal of minute 12 is printed, CurMinute is still 11, although the tick
    // reported minute 12.
    QCOMPARE(vidi.CurMinute, 11);
    tick = vidi.tick(watchers);
    QCOMPARE(tick.minute, 12);
    QCOMPARE(tick.printed->line,
             QString("PREM      old town              0   RIVERSIDE ATHLETIC    2          "
                     "L. Brennan    (12)"));
    tick = vidi.tick(watchers);
    QCOMPARE(tick.minute, 12);
    // 87 - 43 is 44, the first league's League Cup.
    QCOMPARE(tick.printed->number, 87 - 43);
    QCOMPARE(tick.printed->line,
             QString("Eng L.C.  harbour town          0   FOXLEY ALBION         1          "
                     "S. Achebe     (12)"));
    QVERIFY(tick.printed->involving.isEmpty());
    // The minute is looked at once more, and holds nothing new.
    tick = vidi.tick(watchers);
    QCOMPARE(tick.minute, 12);
    QVERIFY(!tick.printed);
    QCOMPARE(tick.goalsCounted, 0);
    QCOMPARE(vidi.tick(watchers).minute, 13);

    // Unwatched, the same goals count at once and print nothing.
    Vidiprinter quiet;
    quiet.load(folder.path(), demo::demoSettings());
    VidiWatchers none;
    // Twelve ticks reach minute 12. All three of its goals come in the last tick, counted
    // together, and none is printed.
    for (int minute = 1; minute <= 12; ++minute) {
        tick = quiet.tick(none);
    }
    QCOMPARE(tick.goalsCounted, 3);
    QVERIFY(!tick.printed);
    // Index 1 is the second match, Old Town against Riverside Athletic, with both goals of minute
    // 12 already in.
    QCOMPARE(quiet.resultLines(1)[1],
             QString("OLD TOWN              0  -  2  RIVERSIDE ATHLETIC  "));
}

void TestVidiFiles::startForgetsTheLastRun() {
    ProgramFolderFixture folder;
    placeFixtures(
        folder.path(),
        {{"ENGTABS.TXT", "ENGTABS.TXT"}, {"Eng.txt", "Eng.txt"}, {"EngLC.txt", "EngLC.txt"}});
    Vidiprinter vidi;
    vidi.load(folder.path(), demo::demoSettings());
    while (!vidi.tick({}).ended) {
    }
    QVERIFY(QFile::remove(folder.path() + "/EngLC.txt"));
    QVERIFY(QFile::remove(folder.path() + "/ENGTABS.TXT"));
    // Loading again must start over from the folder as it now is: one choice is left, the clock is
    // back at 0, variant 44 has no results, variant 1 has no table, and its scores are back at 0.
    const QList<VidiChoice> again = vidi.load(folder.path(), demo::demoSettings());
    QCOMPARE(again.size(), 1);
    QCOMPARE(vidi.CurMinute, 0);
    QVERIFY(vidi.resultLines(44).isEmpty());
    QVERIFY(!vidi.tableLines(1));  // the table file went: no table
    QCOMPARE(vidi.resultLines(1).first(),
             QString("ASH VALE              0  -  0  HARBOUR CITY        "));
    // Every goal replays from minute 0 again.
    int goals = 0;
    VidiTick tick;
    while (!(tick = vidi.tick({})).ended) {
        goals += tick.goalsCounted;
    }
    QCOMPARE(goals, 8);
}

void TestVidiFiles::anyBytesNeverCrash() {
    ProgramFolderFixture folder;
    // A fixed seed makes every run write the same bytes, so any crash can be repeated.
    std::mt19937 rng(31);
    // The alphabet holds the characters and words the readers look for, so many random lines come
    // close to a valid shape.
    const QByteArray alphabet("()- \\0123456789MOMAGGagg PTS GD Mgd  Frm Group AFR \r\n\x01\xff");
    for (int round = 0; round < 40; ++round) {
        for (const char* name : {"ENGTABS.TXT", "Eng.txt", "EngLC.txt", "CL_TABLE.TXT",
                                 "INT_TABL.TXT", "CL G1.txt", "AFR G1.txt", "WCEC.txt"}) {
            QByteArray bytes;
            // Each file is 0 to 2999 bytes long.
            const int size = static_cast<int>(rng() % 3000);
            for (int i = 0; i < size; ++i) {
                // rng() is called once to choose and again for the byte: about one byte in four
                // takes any value and the rest come from the alphabet.
                bytes += rng() % 4 == 0 ? static_cast<char>(rng() % 256)
                                        : alphabet[static_cast<int>(rng() % alphabet.size())];
            }
            QVERIFY(writeTestFile(folder.path() + u'/' + QString::fromLatin1(name), bytes));
        }
        Vidiprinter vidi;
        vidi.load(folder.path(), demo::demoSettings());
        VidiWatchers all;
        all.flags.fill(1);
        all.managedClubs = {"A"};
        // At most 150 ticks run, with every flag set and a managed club named, so the goals of
        // every variant are watched. After each tick, every variant number from 0 to
        // kVidiVariantCount is asked for its table and results lines, 0 included, which names no
        // variant. Nothing is compared: the test passes when no call crashes.
        for (int n = 1; n <= 150 && !vidi.tick(all).ended; ++n) {
            for (int v = 0; v <= kVidiVariantCount; ++v) {
                (void)vidi.tableLines(v);
                (void)vidi.resultLines(v);
            }
        }
    }
}

// QTEST_MAIN provides main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestVidiFiles)
#include "tst_vidi_files.moc"
