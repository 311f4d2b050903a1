/*
 * Checks the readers that turn single lines of the weekly statistics files into database rows.
 * Each `_data` slot fills a Qt Test table of input lines and expected results, and its paired slot
 * fetches one row and compares. `describe` flattens each read line into a plain string: the values
 * of a row joined by "|", or the name of its kind. `init` refills the shared club table before
 * every test, and the readers look club names up in that table. `clubOfEveryLoader` instead loads
 * its own clubs, and may point the table at a week of files through `SetStatsClubWeek`. It unsets
 * that week before returning and then compares the names the readers could not tell apart.
 */
#include <QtTest>

#include "client/files/LeagueTableFile.h"
#include "client/files/MatchReport.h"
#include "client/files/WeekClubs.h"
#include "client/stats/ClubCodesLoader.h"
#include "client/stats/CoachingLoader.h"
#include "client/stats/LeagueTableLoader.h"
#include "client/stats/SkillNewsLoader.h"
#include "client/stats/SquadReportLoader.h"
#include "client/stats/TradesLoader.h"
#include "shared/StatsClubTable.h"
#include "stats_week_fixture.h"

// Registers the enum with Qt's meta-type system so that a `QVariant` can hold it, as Qt Test data
// columns and comparisons may need.
Q_DECLARE_METATYPE(StatsLine::Kind)

// The line readers of the weekly statistics files: what each kind of line gives.
class TestStatsLoaders : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function, so every test starts from the same six clubs.
    void init();
    void clubCodeLine_data();
    void clubCodeLine();
    void coachingLine_data();
    void coachingLine();
    void coachingLinesOneAfterAnother_data();
    void coachingLinesOneAfterAnother();
    void skillNewsLine_data();
    void skillNewsLine();
    // Has no data table; it checks the file-name mapping of both the skill news and the trade
    // files directly.
    void skillNewsTypeByName();
    void leagueTable_data();
    void leagueTable();
    void leagueTableRowPosition_data();
    void leagueTableRowPosition();
    void tradeLine_data();
    void tradeLine();
    void squadReportLine_data();
    void squadReportLine();
    void matchReportTitle_data();
    void matchReportTitle();
    void clubOfEveryLoader_data();
    void clubOfEveryLoader();
    void leadingValuesFirst_data();
    void leadingValuesFirst();
    void nameNullOrEmpty_data();
    void nameNullOrEmpty();
};

namespace {

// The values of a row joined by "|", or the kind of a line that is no row.
QString describe(const StatsLine& line) {
    // Returns early for the three kinds that carry no values; only `Row` falls through to the join
    // below.
    switch (line.kind) {
        case StatsLine::Kind::Skip:
            return QStringLiteral("skip");
        case StatsLine::Kind::Refused:
            return QStringLiteral("refused");
        case StatsLine::Kind::Stop:
            return QStringLiteral("stop");
        case StatsLine::Kind::Row:
            break;
    }
    QStringList values;
    // Each value goes through `QVariant::toString`, so a null value and an empty text both come
    // out as "". `nameNullOrEmpty` therefore checks nullness on the value itself rather than
    // through this function.
    for (const QVariant& v : line.values) {
        values.append(v.toString());
    }
    // For example, the values {"J. Smith", "RCL  ", 5, 12, 1} give "J. Smith|RCL  |5|12|1".
    return values.join(u'|');
}

// A whole match report of one match, as "file=line" entries of the week's files.
QStringList matchReportLines(const QString& file, const QString& title,
                             const QString& competition) {
    // A report needs the title, the competition line, four fixed header lines and the final
    // whistle. That makes seven lines in file order.
    QStringList lines;
    for (const QString& line :
         {title, competition, QStringLiteral("The attendance was 12500 with"),
          QStringLiteral("the formations"), QStringLiteral("the tactics"),
          QStringLiteral("the blends"), QStringLiteral("REFEREE BLOWS FOR FULL TIME")}) {
        // Prefixes the file name with "=", which `clubOfEveryLoader` splits on to group lines into
        // files.
        lines.append(file + u'=' + line);
    }
    return lines;
}

}  // namespace

// Clears first, so that clubs added by an earlier test (for example `clubOfEveryLoader`) cannot
// leak into this one.
void TestStatsLoaders::init() {
    ClearStatsClubTable();
    // The arguments are the code, the full name and the short form of the name.
    AddStatsClub("RCL", "Real Club", "Real Club");
    AddStatsClub("OT", "Old Town", "Old Town");
    AddStatsClub("KBA", "Kingsbridge Athletic", "Kingsbridge Ath");
    AddStatsClub("STM", "St. Mary's", "St. Mary's");
    // A name that begins with figures checks that a league table row's position is not confused
    // with the name.
    AddStatsClub("M60", "1860 Munich", "1860 Munich");
    // Longer than the 20 characters the club table keeps of a name.
    AddStatsClub("HAC", "Harbourside Athletic Club", "Harbourside Ath");
}

// Each club codes line has the form "name - code". A row reads code|name|short name.
void TestStatsLoaders::clubCodeLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("result");
    // Trace: "Real Club - RCL" is split at " - ", trimmed, and gives the code RCL with both names
    // "Real Club".
    QTest::newRow("club line") << "Real Club - RCL"
                               << "RCL|Real Club|Real Club";
    QTest::newRow("blanks around") << "  Real Club   -   RCL  "
                                   << "RCL|Real Club|Real Club";
    // A club missing from the table still gives a row; its short form is cut to 15 characters, so
    // "King's Lynn Rovers" (18) becomes "King's Lynn Rov".
    QTest::newRow("long name truncated") << "King's Lynn Rovers - KLR"
                                         << "KLR|King's Lynn Rovers|King's Lynn Rov";
    QTest::newRow("title") << "Club codes for week 3"
                           << "skip";
    QTest::newRow("blank") << ""
                           << "skip";
    // "#NULL#" on either side of the separator skips the line rather than refusing it.
    QTest::newRow("null name") << "#NULL# - ABC"
                               << "skip";
    QTest::newRow("null code") << "Real Club - #NULL#"
                               << "skip";
    // Cut at the first separator: the rest is too long for a code.
    QTest::newRow("separator in name") << "Old - Town - OTN"
                                       << "refused";
    // An empty name before the separator is refused, not skipped.
    QTest::newRow("no name") << " - ABC"
                             << "refused";
}

// Reads each line on its own; no state is carried between rows.
void TestStatsLoaders::clubCodeLine() {
    QFETCH(QString, line);
    QFETCH(QString, result);
    QCOMPARE(describe(readClubCodeLine(line)), result);
}

// A coaching line holds the player's name in its first 15 columns, then the club's name, a
// two-letter skill code and a value. A row reads name|club code|skill number|value|1.
void TestStatsLoaders::coachingLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("result");
    // Trace: "J. Smith" fills columns 1–15 with blanks, "Real Club" maps to RCL padded to "RCL  ",
    // SH gives 5 and the value is 12.
    QTest::newRow("club with blanks") << "J. Smith       Real Club SH 12"
                                      << "J. Smith|RCL  |5|12|1";
    QTest::newRow("short code padded club") << "B. Jones       Old Town DE 3"
                                            << "B. Jones|OT   |7|3|1";
    // FL and the lower-case "pa" both give 11, while "PA" gives 1, so the skill code is matched
    // with case.
    QTest::newRow("flair has no code") << "J. Smith       Real Club FL 12"
                                       << "J. Smith|RCL  |11|12|1";
    QTest::newRow("lower-case code") << "J. Smith       Real Club pa 12"
                                     << "J. Smith|RCL  |11|12|1";
    // A club not in the table gets the code 9999, unpadded, and the line is still a row.
    QTest::newRow("unknown club") << "J. Smith       Far Away FC DR 0"
                                  << "J. Smith|9999|6|0|1";
    QTest::newRow("blanks after value") << "J. Smith       Real Club SH 12   "
                                        << "J. Smith|RCL  |5|12|1";
    // The name takes exactly 15 characters with no blank after it: "A. Worthington-" is the name
    // and "Kingsbridge Athletic" begins at column 16.
    QTest::newRow("name of 15") << "A. Worthington-Kingsbridge Athletic PA 9"
                                << "A. Worthington-|KBA  |1|9|1";
    // The full name matches HAC although the club table keeps only 20 characters of it.
    QTest::newRow("club named over 20 characters")
        << "J. Smith       Harbourside Athletic Club SH 12"
        << "J. Smith|HAC  |5|12|1";
    QTest::newRow("club in capitals") << "J. Smith       HARBOURSIDE ATHLETIC CLUB SH 12"
                                      << "J. Smith|HAC  |5|12|1";
    // Only some legend lines are skipped: PA and DR here are skipped, but the SH legend below is
    // refused.
    QTest::newRow("legend PA") << "PA = Passing"
                               << "skip";
    QTest::newRow("legend DR") << "DR = Dribbling"
                               << "skip";
    QTest::newRow("heading") << "Player name    Club Skill Value"
                             << "skip";
    QTest::newRow("note") << "Please note: figures after training"
                          << "skip";
    QTest::newRow("blank") << "    "
                           << "skip";
    QTest::newRow("other legend") << "SH = Shooting"
                                  << "refused";
    // A value beyond the range the reader accepts refuses the whole line, as does a value that is
    // not a number.
    QTest::newRow("value too big") << "J. Smith       Real Club SH 300"
                                   << "refused";
    QTest::newRow("value not a number") << "J. Smith       Real Club SH x"
                                        << "refused";
    // Without a club name and skill code between the name and the value, the line is refused.
    QTest::newRow("value only") << "J. Smith       12"
                                << "refused";
}

void TestStatsLoaders::coachingLine() {
    QFETCH(QString, line);
    QFETCH(QString, result);
    // Club codes come as the club table holds them, padded to 5 characters.
    QCOMPARE(describe(readCoachingLine(line)), result);
}

// Each row's expected results are the `describe` outputs of its lines, joined by " / " in order.
void TestStatsLoaders::coachingLinesOneAfterAnother_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("results");
    QTest::newRow("one club's players")
        << QStringList{"J. Smith       Real Club SH 12", "B. Jones       Real Club DE 3"}
        << "J. Smith|RCL  |5|12|1 / B. Jones|RCL  |7|3|1";
    QTest::newRow("a club, another, the first again")
        << QStringList{"J. Smith       Real Club SH 12", "B. Jones       Old Town DE 3",
                       "C. Hill        Real Club PA 4"}
        << "J. Smith|RCL  |5|12|1 / B. Jones|OT   |7|3|1 / C. Hill|RCL  |1|4|1";
    QTest::newRow("an unknown club twice, then a known one")
        << QStringList{"J. Smith       Far Away FC DR 0", "B. Jones       Far Away FC DR 1",
                       "C. Hill        Old Town PA 4"}
        << "J. Smith|9999|6|0|1 / B. Jones|9999|6|1|1 / C. Hill|OT   |1|4|1";
    // "Real club" and "Real Club" give the same code, so a change of case alone does not start a
    // new club.
    QTest::newRow("the same name in other case is the same club")
        << QStringList{"J. Smith       Real Club SH 12", "B. Jones       Real club DE 3"}
        << "J. Smith|RCL  |5|12|1 / B. Jones|RCL  |7|3|1";
    QTest::newRow("a long name in full, in capitals, then cut")
        << QStringList{"J. Smith       Harbourside Athletic Club SH 12",
                       "B. Jones       HARBOURSIDE ATHLETIC CLUB DE 3",
                       "C. Hill        Harbourside Athletic PA 4"}
        << "J. Smith|HAC  |5|12|1 / B. Jones|HAC  |7|3|1 / C. Hill|HAC  |1|4|1";
    QTest::newRow("the same name after more blanks")
        << QStringList{"J. Smith       Real Club SH 12", "B. Jones          Real Club DE 3"}
        << "J. Smith|RCL  |5|12|1 / B. Jones|RCL  |7|3|1";
    // Lines that give no row between two rows must not disturb the club carried in `last`.
    QTest::newRow("a refused and a skipped line between")
        << QStringList{"J. Smith       Real Club SH 12", "J. Smith       12", "PA = Passing",
                       "B. Jones       Real Club DE 3"}
        << "J. Smith|RCL  |5|12|1 / refused / skip / B. Jones|RCL  |7|3|1";
}

// A loader hands each line the club of the line before: the rows and the club table's state
// are those of reading each line on its own.
void TestStatsLoaders::coachingLinesOneAfterAnother() {
    QFETCH(QStringList, lines);
    QFETCH(QString, results);
    // Carries the club of one line to the next, as a loader does. It is passed by pointer with no
    // leading values.
    LastClubCode last;
    QStringList read;
    for (const QString& line : lines) {
        read << describe(readCoachingLine(line, {}, &last));
    }
    QCOMPARE(read.join(QStringLiteral(" / ")), results);
    // Records the club table's state after the chained pass, to compare after the same lines are
    // read without `last`.
    const int hit = StatsClubHit();
    QStringList alone;
    for (const QString& line : lines) {
        alone << describe(readCoachingLine(line));
    }
    QCOMPARE(alone.join(QStringLiteral(" / ")), results);
    // An equal value shows that carrying the last club left the table's state where reading each
    // line alone leaves it.
    QCOMPARE(StatsClubHit(), hit);
}

// A skill news line has the form "club - name (position) has ... in skill, new value is N". The
// type column is passed in and comes back as the last value.
void TestStatsLoaders::skillNewsLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("result");
    const QString dec =
        "St. Mary's - Tom Hardy-Wellington (DEFC) has gone down by one point in "
        "Defensive heading, new value is 11.";
    // The name is cut to 15 characters: "Tom Hardy-Wellington" becomes "Tom Hardy-Welli".
    // "Defensive heading" gives 7, the same number as DE in coaching lines.
    QTest::newRow("decrease, name cut") << dec << 3 << "Tom Hardy-Welli|STM  |7|11|3";
    // The same decrease line read with type 2 gives type 2, so the reader takes the type from its
    // caller, not from the line's wording.
    QTest::newRow("same line as increase") << dec << 2 << "Tom Hardy-Welli|STM  |7|11|2";
    QTest::newRow("passing") << "Real Club - J. Smith (STRC) has improved by one point in "
                                "Passing, new value is 13"
                             << 4 << "J. Smith|RCL  |1|13|4";
    // The fixed phrases are matched without case, and "stamina" gives 9.
    QTest::newRow("markers in other case") << "Real Club - J. Smith (STRC) has improved BY ONE "
                                              "POINT IN stamina, NEW VALUE IS 8."
                                           << 2 << "J. Smith|RCL  |9|8|2";
    QTest::newRow("flair") << "Old Town - B. Jones (MIDC) has improved by one point in Flair, "
                              "new value is 4."
                           << 2 << "B. Jones|OT   |11|4|2";
    // A value that is not a number gives 0 and still a row, unlike coaching lines, where it
    // refuses the line; only an out-of-range number refuses.
    QTest::newRow("no value") << "Old Town - B. Jones (MIDC) has improved by one point in Flair, "
                                 "new value is unknown"
                              << 2 << "B. Jones|OT   |11|0|2";
    QTest::newRow("club named over 20 characters")
        << "Harbourside Athletic Club - Tom Hardy (DEFC) has gone down by one point in Tackling, "
           "new value is 9."
        << 3 << "Tom Hardy|HAC  |3|9|3";
    QTest::newRow("club in capitals")
        << "HARBOURSIDE ATHLETIC CLUB - Tom Hardy (DEFC) has improved by one point in Tackling, "
           "new value is 10."
        << 2 << "Tom Hardy|HAC  |3|10|2";
    QTest::newRow("title") << "News - skill increases" << 2 << "skip";
    QTest::newRow("blank") << "" << 2 << "skip";
    QTest::newRow("value too big") << "Old Town - B. Jones (MIDC) has improved by one point in "
                                      "Flair, new value is 999."
                                   << 2 << "refused";
}

// The type is the last value of every row this reader gives.
void TestStatsLoaders::skillNewsLine() {
    QFETCH(QString, line);
    QFETCH(int, type);
    QFETCH(QString, result);
    QCOMPARE(describe(readSkillNewsLine(line, type)), result);
}

void TestStatsLoaders::skillNewsTypeByName() {
    // File names are matched without case: INC gives 2, DEC gives 3, INT gives 4, and any other
    // name gives no type.
    QCOMPARE(SkillNewsType("NEWSINC.TXT"), std::optional<int>(2));
    QCOMPARE(SkillNewsType("newsdec.txt"), std::optional<int>(3));
    QCOMPARE(SkillNewsType("NewsInt.Txt"), std::optional<int>(4));
    QCOMPARE(SkillNewsType("NEWS.TXT"), std::nullopt);
    // Trade files map transfers to 1 and loans to 2, again without case.
    QCOMPARE(TradeType("transfer.txt"), 1);
    QCOMPARE(TradeType("LOANS.TXT"), 2);
}

// One `LeagueTableReader` reads each list in order, so results depend on what came before: lines
// before and including the heading are skipped. A row reads table number|position|club code|three
// figures.
void TestStatsLoaders::leagueTable_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("endProblem");
    // The rows are built to the columns of this heading, so a heading's case or content decides
    // how later rows are read.
    const QString h = kLeagueHeading;
    // Position "2" without a point reads like "1.". The third figure -3 comes out as 0 while the
    // second, -12, stays. The unknown "Nowhere" gives 9999.
    QTest::newRow("table") << QStringList{"English Premier",
                                          h,
                                          QString(72, u'-'),
                                          leagueTableRow(h, "1.", "Real Club", 5, 10, 15),
                                          leagueTableRow(h, "2", "Old Town", 5, -12, -3),
                                          leagueTableRow(h, "3.", "Nowhere", 38, 0, 120),
                                          "",
                                          "Mgd = managed"}
                           << QStringList{"skip",
                                          "skip",
                                          "skip",
                                          "1|1|RCL  |5|10|15",
                                          "1|2|OT   |5|-12|0",
                                          "1|3|9999|38|0|120",
                                          "skip",
                                          "skip"}
                           << QString();
    // The name one blank after the position, the figures in their columns: the row of the club
    // 1860 Munich, 23rd.
    QString early = leagueTableRow(h, "", "", 5, 10, 15);
    // "23 1860 Munich" is exactly 14 characters. It overwrites the position and name area, leaving
    // the figures in their columns.
    early.replace(0, 14, QStringLiteral("23 1860 Munich"));
    // Column 5 is not read, whatever stands there.
    QString marked = leagueTableRow(h, "1.", "Real Club", 5, 10, 15);
    // Index 4 is the fifth column; a mark there must not change the row.
    marked[4] = u'*';
    QString leftMarked = leagueTableRow(h, "", "Real Club", 5, 10, 15);
    // A left-aligned position "1" followed by "*" in column 5 reads as position 1.
    leftMarked.replace(0, 5, QStringLiteral("1   *"));
    QTest::newRow("something in column 5")
        << QStringList{h, marked, leftMarked}
        << QStringList{"skip", "1|1|RCL  |5|10|15", "1|1|RCL  |5|10|15"} << QString();
    QTest::newRow("a name beginning with a figure one blank after the position")
        << QStringList{h, early, leagueTableRow(h, "24", "1860 Munich", 5, 2, 9)}
        << QStringList{"skip", "1|23|M60  |5|10|15", "1|24|M60  |5|2|9"} << QString();
    QTest::newRow("heading in lower case")
        << QStringList{h.toLower(), leagueTableRow(h, "1.", "Real Club", 5, 10, 15)}
        << QStringList{"skip", "1|1|RCL  |5|10|15"} << QString();
    // A heading without the points column gives `Stop`, and the test loop breaks there; no end
    // problem is reported.
    QTest::newRow("no points heading")
        << QStringList{"Pos  Club                 Mgd  Frm    PYD  W   D   L   GF  GA   GD"}
        << QStringList{"stop"} << QString();
    // With no heading seen, every line is skipped, and the reader reports "no table heading" at
    // the end.
    QTest::newRow("no heading") << QStringList{"English Premier", "  1. Real Club"}
                                << QStringList{"skip", "skip"} << "no table heading";
    // The column is 20 characters wide: a longer name is cut where it ends.
    QTest::newRow("long name in capitals, cut to the column")
        << QStringList{h, leagueTableRow(h, "1.", "HARBOURSIDE ATHLETIC CLUB", 5, 10, 15)}
        << QStringList{"skip", "1|1|HAC  |5|10|15"} << QString();
    // Overwrites the two characters at index 38, where this row's first figure (5) stands, with
    // "-1". The row is refused.
    QTest::newRow("played out of range")
        << QStringList{h, leagueTableRow(h, "1.", "Real Club", 5, 10, 15).replace(38, 2, "-1")}
        << QStringList{"skip", "refused"} << QString();
}

void TestStatsLoaders::leagueTable() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, results);
    QFETCH(QString, endProblem);
    // The 1 passed in is the table number, which comes back as each row's first value.
    LeagueTableReader reader(1);
    QStringList got;
    for (const QString& line : lines) {
        const StatsLine read = reader.read(line);
        got.append(describe(read));
        if (read.kind == StatsLine::Kind::Stop) {
            break;
        }
    }
    QCOMPARE(got, results);
    // An empty expected text is contained in any string, so this check only bites when a problem
    // is expected.
    QVERIFY2(reader.endProblem().contains(endProblem), qPrintable(reader.endProblem()));
    // Also requires no problem text at all when none is expected, which the check above cannot
    // catch.
    QCOMPARE(reader.endProblem().isEmpty(), endProblem.isEmpty());
}

void TestStatsLoaders::leagueTableRowPosition_data() {
    QTest::addColumn<QString>("line");
    // The value 0 stands for no position, because the test compares `value_or(0)`.
    QTest::addColumn<int>("position");  // 0: no club's row
    QTest::newRow("right-aligned") << "  23 1860 Munich" << 23;
    QTest::newRow("a name beginning with a figure one blank after") << "23 1860 Munich" << 23;
    // The position ends at the first blank, so "1 1860" gives 1, not 11860.
    QTest::newRow("one figure, then the name's") << "1 1860 Munich" << 1;
    QTest::newRow("with a point") << "  1. Real Club" << 1;
    QTest::newRow("with a point and a figure after") << "23. 1860 Munich" << 23;
    // Four figures are still read as a position.
    QTest::newRow("four figures") << "1234 Real Club" << 1234;
    QTest::newRow("rule") << "------------" << 0;
    QTest::newRow("blank") << "    " << 0;
    QTest::newRow("footnote") << "Mgd = managed" << 0;
    // Nought and negative numbers give no position, so such lines are no club's row.
    QTest::newRow("nought") << "  0 Real Club" << 0;
    QTest::newRow("negative") << " -3 Real Club" << 0;
}

void TestStatsLoaders::leagueTableRowPosition() {
    QFETCH(QString, line);
    QFETCH(int, position);
    QCOMPARE(LeagueTableRowPosition(line).value_or(0), position);
}

// Trade rows read name|club|club|age|fee|incentive|type. The two clubs given to `tradeFileLine`
// come out in swapped order: its third argument first.
void TestStatsLoaders::tradeLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("result");
    // Trace: "Real Club" gives "RCL  " first, "Kingsbridge Ath" gives "KBA  ", "900 + 100" splits
    // into 900 and 100, and the type is 1.
    QTest::newRow("transfer") << tradeFileLine("J. Smith", "Kingsbridge Ath", "Real Club", "24",
                                               "900 + 100")
                              << 1 << "J. Smith|RCL  |KBA  |24|900|100|1";
    QTest::newRow("loan") << tradeFileLine("J. Smith", "Kingsbridge Ath", "Real Club", "24",
                                           "900 + 100")
                          << 2 << "J. Smith|RCL  |KBA  |24|900|100|2";
    // " 6" is read as 6. The 15-wide column leaves "Kingsbridge Ath" of the full name, which still
    // maps to KBA.
    QTest::newRow("full name is no truncated name")
        << tradeFileLine("B. Jones", "Kingsbridge Athletic", "Old Town", " 6", "0 + 0") << 1
        << "B. Jones|OT   |KBA  |6|0|0|1";
    // The columns are 15 characters wide: a longer name is cut where they end.
    QTest::newRow("long names, in capitals")
        << tradeFileLine("J. Smith", "HARBOURSIDE ATHLETIC CLUB", "OLD TOWN", "24", "900 + 100")
        << 1 << "J. Smith|OT   |HAC  |24|900|100|1";
    // Commas grouping thousands are dropped: "1,000" reads as 1000.
    QTest::newRow("unknown clubs")
        << tradeFileLine("B. Jones", "Far Away", "Nowhere", "6", "1,000 + 5") << 1
        << "B. Jones|9999|9999|6|1000|5|1";
    QTest::newRow("grouped fee and incentive")
        << tradeFileLine("J. Smith", "Kingsbridge Ath", "Real Club", "24", "95,000 + 4,700") << 1
        << "J. Smith|RCL  |KBA  |24|95000|4700|1";
    // Both titles are skipped, with or without leading blanks.
    QTest::newRow("transfer title") << "Transfers - players transfered this week" << 1 << "skip";
    QTest::newRow("loan title") << "  Loan deals organised this week" << 2 << "skip";
    QTest::newRow("blank") << "   " << 1 << "skip";
    // A fee without "+ incentive" is refused.
    QTest::newRow("no incentive") << tradeFileLine("B. Jones", "Old Town", "Real Club", "6", "900")
                                  << 1 << "refused";
    QTest::newRow("short line") << "End of list" << 1 << "refused";
    // An incentive too large for 32 bits refuses the line rather than giving a wrapped number.
    QTest::newRow("incentive over 32 bits")
        << tradeFileLine("B. Jones", "Old Town", "Real Club", "6", "9 + 99999999999") << 1
        << "refused";
}

void TestStatsLoaders::tradeLine() {
    QFETCH(QString, line);
    QFETCH(int, type);
    QFETCH(QString, result);
    QCOMPARE(describe(readTradeLine(line, type)), result);
}

// A squad report line has the form "name joins club from club because ...". A row reads name|from
// club|to club|0|0|0|3.
void TestStatsLoaders::squadReportLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("result");
    // Trace: "J. Smith" joins Real Club from Old Town, so OT comes before RCL.
    QTest::newRow("move") << "J. Smith        joins Real Club from Old Town because of a dispute."
                          << "J. Smith|OT   |RCL  |0|0|0|3";
    QTest::newRow("apostrophe") << "B. Jones        joins St. Mary's from Kingsbridge Athletic "
                                   "because he asked"
                                << "B. Jones|KBA  |STM  |0|0|0|3";
    QTest::newRow("club named over 20 characters, in capitals")
        << "J. Smith        joins HARBOURSIDE ATHLETIC CLUB from Harbourside Athletic Club "
           "because of a dispute."
        << "J. Smith|HAC  |HAC  |0|0|0|3";
    // A line without the markers is still a row: the name is cut to 15 characters ("Some other
    // sent") and both clubs are 9999.
    QTest::newRow("no markers") << "Some other sentence"
                                << "Some other sent|9999|9999|0|0|0|3";
    QTest::newRow("title") << "Transfers - squad report"
                           << "skip";
    QTest::newRow("blank") << ""
                           << "skip";
}

void TestStatsLoaders::squadReportLine() {
    QFETCH(QString, line);
    QFETCH(QString, result);
    // Every row this reader gives ends in 3, with no type passed in.
    QCOMPARE(describe(readSquadReportLine(line)), result);
}

// The "codes" column holds the two padded club codes of the title, first club then second.
void TestStatsLoaders::matchReportTitle_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("codes");
    QTest::newRow("club named over 20 characters") << "Harbourside Athletic Club v Old Town"
                                                   << "HAC  |OT   ";
    QTest::newRow("both clubs in capitals") << "REAL CLUB v HARBOURSIDE ATHLETIC CLUB"
                                            << "RCL  |HAC  ";
    QTest::newRow("an unknown club") << "Harbourside Athletic Club v Far Away FC"
                                     << "HAC  |9999";
}

// The club codes a match takes from its title line, for every row of the match.
void TestStatsLoaders::matchReportTitle() {
    QFETCH(QString, title);
    QFETCH(QString, codes);
    // The five header lines after the title are taken without a test of what they hold; no two
    // alike, as a file is read from the line before its second line's next copy. A match ends
    // complete at the end of the file once its final whistle is read.
    const stats::MatchReport report = stats::parseMatchReport(
        {title, "English Premier Match 7 played at Harbour Park", "The attendance was 12500 with",
         "the formations", "the tactics", "the blends", "REFEREE BLOWS FOR FULL TIME"});
    // The seven lines must make exactly one complete match, or the index below would be out of
    // range.
    QCOMPARE(report.matches.size(), size_t(1));
    const stats::ParsedMatch& match = report.matches[0];
    // Sides 1 and 2 hold the clubs before and after " v " in the title.
    QCOMPARE(match.sides[1].code + u'|' + match.sides[2].code, codes);
}

// Each data row sets its own club table, picks one reader, and expects both the read results and
// the "name: codes" entries for names left ambiguous.
void TestStatsLoaders::clubOfEveryLoader_data() {
    QTest::addColumn<QStringList>("clubs");  // as the club codes file lists them
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QStringList>("notToldApart");
    // The week's other files, each entry one line "file=line" in file order: what tells apart
    // the clubs a name fits. None in the rows that have no week.
    QTest::addColumn<QStringList>("week");
    // "Kingsbridge Athletic" is exactly 20 characters, so the listed Reserves name begins with the
    // other club's whole name.
    const QStringList reserves = {"KBR|Kingsbridge Athletic Reserves", "KBA|Kingsbridge Athletic"};
    // Both names share their first 20 characters, "Harbourside Athletic".
    const QStringList alike = {"HAC|Harbourside Athletic Club",
                               "HAR|Harbourside Athletic Reserves"};
    const QStringList butForCase = {"OKT|Oakham Town", "OKU|OAKHAM TOWN"};
    // The sharp s lets the readers be checked matching a capitalised "SS" to it.
    const QString strasse = QStringLiteral(u"OS|Oakham Stra\u00dfe");
    const QString h = kLeagueHeading;
    // The whole name "Kingsbridge Athletic" gives KBA, not the earlier-listed Reserves club whose
    // name it begins; the capitalised form does too.
    QTest::newRow("coaching: a whole name, listed after a club whose name begins with it")
        << reserves << "coaching"
        << QStringList{"J. Smith       Kingsbridge Athletic SH 12",
                       "B. Jones       Kingsbridge Athletic Reserves DE 3",
                       "C. Hill        KINGSBRIDGE ATHLETIC PA 4"}
        << "J. Smith|KBA  |5|12|1 / B. Jones|KBR  |7|3|1 / C. Hill|KBA  |1|4|1" << QStringList{}
        << QStringList{};
    // Both names are cut to the same 20 characters, so both rows give 9999. Each row adds its own
    // entry, so the same entry appears twice, with codes in listing order.
    QTest::newRow("league table: two clubs alike in their first 20 characters")
        << alike << "table"
        << QStringList{h, leagueTableRow(h, "1.", "Harbourside Athletic Club", 5, 10, 15),
                       leagueTableRow(h, "2.", "Harbourside Athletic Reserves", 5, 2, 9)}
        << "skip / 1|1|9999|5|10|15 / 1|2|9999|5|2|9"
        << QStringList{"Harbourside Athletic: HAC HAR", "Harbourside Athletic: HAC HAR"}
        << QStringList{};
    // The Reserves name, cut to 20 characters, equals KBA's whole name, so neither row can tell
    // the two clubs apart.
    QTest::newRow("league table: a whole name as wide as the column that begins another's")
        << reserves << "table"
        << QStringList{h, leagueTableRow(h, "1.", "Kingsbridge Athletic Reserves", 5, 10, 15),
                       leagueTableRow(h, "2.", "Kingsbridge Athletic", 5, 2, 9)}
        << "skip / 1|1|9999|5|10|15 / 1|2|9999|5|2|9"
        << QStringList{"Kingsbridge Athletic: KBR KBA", "Kingsbridge Athletic: KBR KBA"}
        << QStringList{};
    // With no other club beginning with that name, the whole name of exactly 20 characters
    // resolves to KBA.
    QTest::newRow("league table: a whole name as wide as the column, no other beginning with it")
        << QStringList{"KBA|Kingsbridge Athletic", "HAC|Harbourside Athletic Club"} << "table"
        << QStringList{h, leagueTableRow(h, "1.", "Kingsbridge Athletic", 5, 10, 15)}
        << "skip / 1|1|KBA  |5|10|15" << QStringList{} << QStringList{};
    QTest::newRow("league table: the same in capitals")
        << alike << "table"
        << QStringList{h, leagueTableRow(h, "1.", "HARBOURSIDE ATHLETIC CLUB", 5, 10, 15),
                       leagueTableRow(h, "2.", "HARBOURSIDE ATHLETIC RESERVES", 5, 2, 9)}
        << "skip / 1|1|9999|5|10|15 / 1|2|9999|5|2|9"
        << QStringList{"HARBOURSIDE ATHLETIC: HAC HAR", "HARBOURSIDE ATHLETIC: HAC HAR"}
        << QStringList{};
    // "OAKHAM STRASSE" matches "Oakham Straße", with SS standing for the sharp s.
    QTest::newRow("league table: SS for sharp s")
        << QStringList{strasse, "OKT|Oakham Town"} << "table"
        << QStringList{h, leagueTableRow(h, "1.", "OAKHAM STRASSE", 5, 10, 15)}
        << "skip / 1|1|OS   |5|10|15" << QStringList{} << QStringList{};
    // An exact-case match picks each club; the all-lower "oakham town" fits both without matching
    // either exactly, giving 9999 and one entry.
    QTest::newRow("skill news: two clubs whose names differ only in case")
        << butForCase << "news"
        << QStringList{"Oakham Town - Al Brown (DEFC) has improved by one point in Passing, new "
                       "value is 9.",
                       "OAKHAM TOWN - Bo Kent (STRC) has improved by one point in Passing, new "
                       "value is 8.",
                       "oakham town - Cy Dean (DEFC) has improved by one point in Passing, new "
                       "value is 7."}
        << "Al Brown|OKT  |1|9|2 / Bo Kent|OKU  |1|8|2 / Cy Dean|9999|1|7|2"
        << QStringList{"oakham town: OKT OKU"} << QStringList{};
    // The 15-wide trade column cuts "Kingsbridge Athletic" to "Kingsbridge Ath", which fits both
    // KBR and KBA. "OAKHAM STRASSE" is not cut and gives OS.
    QTest::newRow("trade: SS for sharp s, a cut name of two clubs")
        << reserves + QStringList{strasse} << "trade"
        << QStringList{tradeFileLine("J. Smith", "OAKHAM STRASSE", "Kingsbridge Athletic", "24",
                                     "900 + 100")}
        << "J. Smith|9999|OS   |24|900|100|1" << QStringList{"Kingsbridge Ath: KBR KBA"}
        << QStringList{};
    // Squad reports are not cut to a column, so each whole name resolves to its own club and no
    // entry is added.
    QTest::newRow("squad report: whole names, each its own club")
        << reserves << "report"
        << QStringList{"J. Smith        joins Kingsbridge Athletic from Kingsbridge Athletic "
                       "Reserves because of a dispute."}
        << "J. Smith|KBR  |KBA  |0|0|0|3" << QStringList{} << QStringList{};
    // Match titles carry whole names too; the capitalised Reserves name still gives KBR.
    QTest::newRow("match report: whole names, each its own club")
        << reserves << "match"
        << QStringList{"Kingsbridge Athletic v KINGSBRIDGE ATHLETIC RESERVES"} << "KBA  |KBR  "
        << QStringList{} << QStringList{};
    // Where two clubs differ only in case, the exact case in the title decides.
    QTest::newRow("match report: two clubs whose names differ only in case")
        << butForCase << "match" << QStringList{"Oakham Town v OAKHAM TOWN"} << "OKT  |OKU  "
        << QStringList{} << QStringList{};

    // Names a file writes its own way fit every club written alike; the week's own files tell
    // them apart where they can.
    const QStringList renamed = {"ASHV|Ash Vale", "KMR|ASH VALE", "HBC|Harbour City"};
    // The week's only match line names "ASH VALE" in capitals for both sides, so it tells the two
    // clubs apart no more than the table does.
    QTest::newRow("league table in capitals: two clubs alike but for case, both playing")
        << renamed << "table"
        << QStringList{h, leagueTableRow(h, "1.", "ASH VALE", 5, 10, 15),
                       leagueTableRow(h, "2.", "ASH VALE", 5, 2, 9)}
        << "skip / 1|1|9999|5|10|15 / 1|2|9999|5|2|9"
        << QStringList{"ASH VALE: ASHV KMR", "ASH VALE: ASHV KMR"}
        << QStringList{"Eng.txt=ASH VALE  2 - 1  (1-0)  ASH VALE  (9,000)"};
    // The file name holds "#", so the report goes to Squadsheets. Its title names "Ash Vale" in
    // that club's own case, and with it in the week the rows resolve to ASHV and HBC.
    QTest::newRow("league table in capitals: the week's match report tells the club")
        << renamed << "table"
        << QStringList{h, leagueTableRow(h, "1.", "ASH VALE", 5, 10, 15),
                       leagueTableRow(h, "2.", "HARBOUR CITY", 5, 2, 9)}
        << "skip / 1|1|ASHV |5|10|15 / 1|2|HBC  |5|2|9" << QStringList{}
        << matchReportLines("ASHV#LEAGUE.TXT", "Ash Vale v Harbour City",
                            "English Premier Match 7 played at Vale Park");
    // "Weiß Rovers" with SS for the sharp s and "WEISS ROVERS" read the same in capitals, so both
    // rows stay 9999.
    QTest::newRow("league table in capitals: SS for sharp s of two clubs")
        << QStringList{QStringLiteral(u"WR|Wei\u00df Rovers"), "WR2|WEISS ROVERS"} << "table"
        << QStringList{h, leagueTableRow(h, "1.", "WEISS ROVERS", 5, 10, 15),
                       leagueTableRow(h, "2.", "WEISS ROVERS", 5, 2, 9)}
        << "skip / 1|1|9999|5|10|15 / 1|2|9999|5|2|9"
        << QStringList{"WEISS ROVERS: WR WR2", "WEISS ROVERS: WR WR2"} << QStringList{};
    // The 20-column cut falls after the sharp s is spelt as SS: "OAKHAM CELTIC STRASS" ends inside
    // it yet still fits only OCS, and "OAKHAM CELTIC" in full fits only OKC.
    QTest::newRow("league table in capitals: a sharp s within the 20 columns")
        << QStringList{QStringLiteral(u"OSA|Oakham Stra\u00dfe Athletic"),
                       QStringLiteral(u"OCS|Oakham Celtic Stra\u00dfe"), "OKC|Oakham Celtic"}
        << "table"
        << QStringList{h, leagueTableRow(h, "1.", "OAKHAM STRASSE ATHLE", 5, 10, 15),
                       leagueTableRow(h, "2.", "OAKHAM CELTIC STRASS", 5, 2, 9),
                       leagueTableRow(h, "3.", "OAKHAM CELTIC", 5, 1, 8)}
        << "skip / 1|1|OSA  |5|10|15 / 1|2|OCS  |5|2|9 / 1|3|OKC  |5|1|8" << QStringList{}
        << QStringList{};
    // The file name has no "#", so the results go to Weekly. With "KINGSBRIDGE ATHLETIC" playing
    // in the week, the row resolves to KBA and adds no entry, unlike the same table without a
    // week.
    QTest::newRow("league table: a whole name as wide as the column, the week's results tell")
        << reserves << "table"
        << QStringList{h, leagueTableRow(h, "1.", "KINGSBRIDGE ATHLETIC", 5, 10, 15)}
        << "skip / 1|1|KBA  |5|10|15" << QStringList{}
        << QStringList{"ENG.TXT=Title",
                       "ENG.TXT=KINGSBRIDGE ATHLETIC  1 - 0  (0-0)  OLD TOWN  "
                       "(5,000)"};
    // "CASTLE VALE" in capitals fits both clubs, but "Castle Vale" on row 2 takes CV, so row 1
    // resolves to CVC.
    QTest::newRow("league table: a club on one row is on no other")
        << QStringList{"CV|Castle Vale", "CVC|CASTLE VALE"} << "table"
        << QStringList{h, leagueTableRow(h, "1.", "CASTLE VALE", 5, 10, 15),
                       leagueTableRow(h, "2.", "Castle Vale", 5, 2, 9)}
        << "skip / 1|1|CVC  |5|10|15 / 1|2|CV   |5|2|9" << QStringList{} << QStringList{};
    // Squad lists in which J. Smith and C. Hill are under Kingsbridge Athletic and B. Jones is
    // under the Reserves.
    const QStringList squads = {
        "CLUBSQUA.TXT=EXPORT FOR Kingsbridge Athletic",
        "CLUBSQUA.TXT=Name                 - Age Pos  TotSk Sign Pld Perf Gls MinValue MaxValue",
        "CLUBSQUA.TXT=J. Smith             - 28 DEFC 70 1 14 50 0 200000 250000 6023 7062 3006 "
        "8001 0 11002 2056 0 N Navy",
        "CLUBSQUA.TXT=C. Hill              - 24 MIDC 60 1 14 50 0 200000 250000 6023 7062 3006 "
        "8001 0 11002 2056 0 N Navy",
        "CLUBSQUA.TXT=EXPORT FOR Kingsbridge Athletic Reserves",
        "CLUBSQUA.TXT=Name                 - Age Pos  TotSk Sign Pld Perf Gls MinValue MaxValue",
        "CLUBSQUA.TXT=B. Jones             - 19 STRC 50 1 14 50 0 200000 250000 6023 7062 3006 "
        "8001 0 11002 2056 0 N Navy"};
    // The squad lists resolve J. Smith's cut name to KBA and B. Jones's to KBR. C. Hill's row has
    // the cut name on both sides; neither is told apart, giving the two entries.
    QTest::newRow("trade: a cut name of two clubs, the squad lists tell")
        << reserves + QStringList{"OT|Old Town"} << "trade"
        << QStringList{tradeFileLine("J. Smith", "Kingsbridge Ath", "Far Away", "24", "900 + 100"),
                       tradeFileLine("B. Jones", "Old Town", "Kingsbridge Ath", "12", "500 + 0"),
                       tradeFileLine("C. Hill", "Kingsbridge Ath", "Kingsbridge Ath", "6",
                                     "100 + 0")}
        << "J. Smith|9999|KBA  |24|900|100|1 / B. Jones|KBR  |OT   |12|500|0|1 / "
           "C. Hill|9999|9999|6|100|0|1"
        << QStringList{"Kingsbridge Ath: KBR KBA", "Kingsbridge Ath: KBR KBA"} << squads;
}

// The clubs each loader's lines name, and the names that fit more than one club, which every
// loader leaves under 9999 for the refresh to tell.
void TestStatsLoaders::clubOfEveryLoader() {
    QFETCH(QStringList, clubs);
    QFETCH(QString, reader);
    QFETCH(QStringList, lines);
    QFETCH(QString, results);
    QFETCH(QStringList, notToldApart);
    QFETCH(QStringList, week);
    // Replaces the clubs `init` added with this row's own list.
    ClearStatsClubTable();
    for (const QString& club : clubs) {
        // `section(u'|', 1)` takes everything after the first "|", and the short form is cut to
        // `kStatsClubTruncatedWidth` characters.
        const QString name = club.section(u'|', 1);
        QVERIFY(AddStatsClub(club.section(u'|', 0, 0), name, name.left(kStatsClubTruncatedWidth)));
    }
    // The week's files: match reports in Squadsheets, the rest in Weekly.
    ProgramFolderFixture folder;
    QMap<QString, QStringList> files;
    for (const QString& entry : week) {
        const QString file = entry.section(u'=', 0, 0);
        // Groups lines by file, keeping their order. A "#" in the file name marks a match report.
        files[(file.contains(u'#') ? QStringLiteral("Squadsheets/") : QStringLiteral("Weekly/")) +
              file]
            .append(entry.section(u'=', 1));
    }
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // Writes each file's lines joined by CRLF, as UTF-8. A row with no week writes no files,
        // but `WeekClubs` is still built on the folders.
        QVERIFY(writeTestFile(folder.file(it.key()), it->join(QStringLiteral("\r\n")).toUtf8()));
    }
    // Built after the files are written and after the club table is filled, from the table's names
    // and the two folders.
    const WeekClubs weekClubs(StatsClubNames(), folder.file(QStringLiteral("Weekly")),
                              folder.file(QStringLiteral("Squadsheets")));
    // Makes the readers consult this week while resolving names. The pointer refers to a local
    // object, so it is unset again at the end of the function.
    SetStatsClubWeek(&weekClubs);
    QStringList read;
    // Only the title line is parsed, framed by fixed header lines. The loop below reads nothing
    // for "match".
    if (reader == u"match") {
        // The five header lines after the title are taken as they come.
        const stats::MatchReport report =
            stats::parseMatchReport({lines.first(), "English Premier Match 7 played at the park",
                                     "The attendance was 12500 with", "the formations",
                                     "the tactics", "the blends", "REFEREE BLOWS FOR FULL TIME"});
        QCOMPARE(report.matches.size(), size_t(1));
        read << report.matches[0].sides[1].code + u'|' + report.matches[0].sides[2].code;
    }
    // Unlike the `leagueTable` test, the reader is given every line up front, which lets it weigh
    // one row's club against the others.
    LeagueTableReader table(1, lines);
    // Used only by the coaching reader, which carries the last club from line to line.
    LastClubCode last;
    for (const QString& line : lines) {
        if (reader == u"coaching") {
            read << describe(readCoachingLine(line, {}, &last));
        } else if (reader == u"news") {
            read << describe(readSkillNewsLine(line, 2));
        } else if (reader == u"table") {
            read << describe(table.read(line));
        } else if (reader == u"trade") {
            read << describe(readTradeLine(line, 1));
        } else if (reader == u"report") {
            read << describe(readSquadReportLine(line));
        }
    }
    QCOMPARE(read.join(QStringLiteral(" / ")), results);
    QStringList told;
    // Turns each entry recorded while the lines were read into "name: codes", in recorded order.
    for (const ClubNameNotToldApart& entry : TakeClubNamesNotToldApart()) {
        told << entry.name + QStringLiteral(": ") + entry.codes.join(u' ');
    }
    QCOMPARE(told, notToldApart);
    // Leaves no pointer to the destroyed `weekClubs` for later tests.
    SetStatsClubWeek(nullptr);
}

// The expected rows start with the week value as `describe` renders a `QDate`, followed by each
// reader's own values.
void TestStatsLoaders::leadingValuesFirst_data() {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("result");
    QTest::newRow("coaching") << "coaching"
                              << "J. Smith       Real Club SH 12"
                              << "2026-01-05|J. Smith|RCL  |5|12|1";
    QTest::newRow("skill news") << "news"
                                << "Real Club - J. Smith (STRC) has improved by one point in "
                                   "Passing, new value is 13"
                                << "2026-01-05|J. Smith|RCL  |1|13|2";
    QTest::newRow("trade") << "trade"
                           << tradeFileLine("J. Smith", "Kingsbridge Ath", "Real Club", "24",
                                            "900 + 100")
                           << "2026-01-05|J. Smith|RCL  |KBA  |24|900|100|1";
    QTest::newRow("squad report")
        << "report"
        << "J. Smith        joins Real Club from Old Town because of a dispute."
        << "2026-01-05|J. Smith|OT   |RCL  |0|0|0|3";
    // A line that gives no row gives no values, leading or not.
    QTest::newRow("coaching title") << "coaching"
                                    << "Coaching results for week 3"
                                    << "skip";
    // A refused line stays refused with leading values given.
    QTest::newRow("trade without figures") << "trade"
                                           << "End of list"
                                           << "refused";
}

// The loaders hand each reader the week, which the row's values start with.
void TestStatsLoaders::leadingValuesFirst() {
    QFETCH(QString, reader);
    QFETCH(QString, line);
    QFETCH(QString, result);
    // A single leading value; `QVariant::toString` renders a `QDate` in ISO form, which the
    // expected results use.
    const QVariantList week = {QDate(2026, 1, 5)};
    // Any reader name other than these three falls through to the squad report reader.
    const StatsLine read = reader == u"coaching" ? readCoachingLine(line, week)
                           : reader == u"news"   ? readSkillNewsLine(line, 2, week)
                           : reader == u"trade"  ? readTradeLine(line, 1, week)
                                                 : readSquadReportLine(line, week);
    QCOMPARE(describe(read), result);
}

void TestStatsLoaders::nameNullOrEmpty_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("isNull");
    QTest::addColumn<bool>("isEmpty");
    // The game's text for a week without matches cuts to no text at all: stored as NULL.
    QTest::newRow("no scheduled matches") << "No scheduled matches for next week" << true << true;
    // Nothing between the markers is an empty name, stored as an empty text.
    QTest::newRow("nothing between the markers")
        << "Real Club -  (STRC) has improved by one point in Passing, new value is 13" << false
        << true;
    QTest::newRow("a name") << "Real Club - J. Smith (STRC) has improved by one point in "
                               "Passing, new value is 13"
                            << false << false;
}

// A name the database stores as NULL stays apart from an empty one, as the reader cuts it.
void TestStatsLoaders::nameNullOrEmpty() {
    QFETCH(QString, line);
    QFETCH(bool, isNull);
    QFETCH(bool, isEmpty);
    // Reads as a skill news line of type 2. Even the line without the markers must give a row.
    const StatsLine read = readSkillNewsLine(line, 2);
    QCOMPARE(read.kind, StatsLine::Kind::Row);
    // `QVariantList::value` returns an invalid `QVariant` for a missing index, whose text is null.
    const QString name = read.values.value(0).toString();
    // Checked on the value itself, since `describe` renders null and empty names alike as "".
    QCOMPARE(name.isNull(), isNull);
    QCOMPARE(name.isEmpty(), isEmpty);
}

// Runs the slots with a `QCoreApplication` and no GUI. The meta-object code for this `Q_OBJECT`
// class, defined in a .cpp, is included just below.
QTEST_GUILESS_MAIN(TestStatsLoaders)
#include "tst_stats_loaders.moc"
