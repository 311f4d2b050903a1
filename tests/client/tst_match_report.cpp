/*
 * Tests the match report parser by feeding it report lines and comparing what it returns. The
 * lines come from data files, from the demo report generators, or from a synthetic match built by
 * the helpers below. Each result from parseMatchReport, and the rows matchRows derives from it, is
 * turned into one-line text so a whole record is compared at once. The helpers build a match as a
 * six-line header, a commentary body, the full-time line and two statistics blocks of 13 player
 * lines each, so each data-driven test varies only the part it is about. Tests that fill the
 * global club table clear it before and after use, so no other test sees their clubs.
 */
#include <QtTest>

#include <QRandomGenerator>

#include "client/files/MatchReport.h"
#include "platform/TextFile.h"
#include "shared/StatsClubTable.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoMatchReports.h"

using namespace stats;

namespace {

// Line ending used in the parser's header and summary texts; joinCrLf builds expected texts with
// it and section() splits the header on it to get the title.
const QString kCrLf = QStringLiteral("\r\n");

// Club-code callback handed to parseMatchReport. Codes are blank-padded to five characters because
// the team, player and goal rows are expected to hold the padded form ("NFD  "), while
// main.homeSide and awaySide are expected without the blanks ("NFD").
QString clubCode(const QString& name) {
    // Built once, on the first call, and shared by every test after that.
    static const QHash<QString, QString> codes = {
        {QStringLiteral("Northfield"), QStringLiteral("NFD  ")},
        {QStringLiteral("Southgate"), QStringLiteral("SGATE")},
        {QStringLiteral("Westbury"), QStringLiteral("WB   ")},
        {QStringLiteral("Redport Athletic"), QStringLiteral("RDA  ")},
        {QStringLiteral("Ashby Town"), QStringLiteral("ASH  ")},
    };
    // The name is trimmed, so a club title with trailing blanks still resolves, but the lookup is
    // case-sensitive: "ASHBY TOWN" and any name not listed (such as "Kelso Rovers") get "9999".
    return codes.value(name.trimmed(), QStringLiteral("9999"));
}

// An unset optional is printed as "-", so a value the parser never filled in can be told apart
// from a zero in the row texts.
QString opt(const std::optional<double>& v) {
    return v ? QString::number(*v) : QStringLiteral("-");
}
// Template for the other optional number types (the int16 tactic, for one); for optional<double>
// the plain overload above is the exact match and is chosen first.
template <typename T>
QString opt(const std::optional<T>& v) {
    return v ? QString::number(*v) : QStringLiteral("-");
}
// Prints the three blend values with single spaces, as "12 14 9", so they differ from the
// double-spaced header text they were read from.
QString blends(const Blends& b) {
    return QStringLiteral("%1 %2 %3").arg(b[0]).arg(b[1]).arg(b[2]);
}
// Form for start and end blends that may be unset; an unset value prints as one "-" rather than
// three.
QString blends(const std::optional<Blends>& b) {
    return b ? blends(*b) : QStringLiteral("-");
}

// Every column of a row in one line, so that a table of expected rows reads like the tables.
QString playerText(const MatchPlayerRow& r) {
    // QString::arg with several string arguments fills %1..%n in one pass, and each later single
    // arg fills the lowest marker still left, which is why the text is built as two literals each
    // with its own %1. Most pairs print attempts/success, but the control pair passes
    // controlSuccess before controlAttempts, so "control 1/2" means one success in two attempts.
    return QStringLiteral("%1|%2|pos %3|#%4|sk %5|perf %6|pass %7/%8|cross %9/%10|tackle %11/%12|")
               .arg(r.club, r.playerName)
               .arg(r.position)
               .arg(r.number)
               .arg(r.skill)
               .arg(r.perf)
               .arg(r.passAttempts)
               .arg(r.passSuccess)
               .arg(r.crossAttempts)
               .arg(r.crossSuccess)
               .arg(r.tackleAttempts)
               .arg(r.tackleSuccess) +
           QStringLiteral(
               "dribble %1/%2|shot %3/%4|header %5/%6|sub %7|booked %8|off %9|"
               "control %10/%11")
               .arg(opt(r.dribbleAttempts), opt(r.dribbleSuccess))
               .arg(r.shotAttempts)
               .arg(r.shotSuccess)
               .arg(opt(r.headerAttempts), opt(r.headerSuccess), opt(r.timeSub), opt(r.bookedTime),
                    opt(r.sentOffTime), opt(r.controlSuccess), opt(r.controlAttempts));
}

// Tactic, formation and blends print as start-end pairs, so "tactic 1-1" means the side started
// and ended with tactic 1; fields the parser may leave unset print "-".
QString teamText(const MatchTeamRow& r) {
    return QStringLiteral("%1|%2|tactic %3-%4|perf %5|on %6|off %7|move %8|style %9|")
               .arg(r.club, r.venue)
               .arg(r.startTactic)
               .arg(opt(r.endTactic), opt(r.performance), opt(r.shotsOn), opt(r.shotsOff),
                    opt(r.movement), opt(r.style)) +
           QStringLiteral("formation %1-%2|blends %3 / %4|mom %5|score %6")
               .arg(r.startFormation, r.endFormation, blends(r.startBlends), blends(r.endBlends))
               .arg(r.mom)
               .arg(r.score);
}

// Scorer and assist are optional numbers, not names: in the two-match file, "scorer 3|assist 2"
// goes with Bo Kent (#3) scoring and Al Brown being #2.
QString goalText(const MatchGoalRow& r) {
    return QStringLiteral("%1|%2|type %3|scorer %4|assist %5")
        .arg(r.club)
        .arg(r.time)
        .arg(r.type)
        .arg(opt(r.scorer), opt(r.assist));
}

// Every line gets CRLF, the last one too, so an empty list gives an empty string and a trailing ""
// adds a blank line. This matches the exact texts the parser is expected to store.
QString joinCrLf(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line + kCrLf;
    }
    return text;
}

// The underline has as many dashes as the title has characters, counted in UTF-16 units.
QStringList dashed(const QString& title) {
    return {title, QString(title.size(), u'-')};
}

// An event block: the title, its dashes, an empty line, the buffered lines, three empty lines.
QStringList block(const QString& title, const QStringList& buffered) {
    // For example, block("T", {"a"}) gives "T", "-", "", "a", "", "", "", which is seven lines.
    // TACTIC CHANGE and SUBSTITUTION blocks have a different shape and are built from dashed()
    // directly.
    return dashed(title) + QStringList{QString()} + buffered +
           QStringList{QString(), QString(), QString()};
}

// TEST_SOURCE_DIR is joined to the literal at compile time. If the file cannot be read, the result
// is an empty list rather than an error, so callers check isEmpty to catch a missing data file.
QStringList fixtureLines(const QString& name) {
    const auto lines = platform::readLines(QStringLiteral(TEST_SOURCE_DIR "/data/") + name);
    return lines.value_or(QStringList{});
}

// A match between Redport Athletic and Ashby Town with the given commentary and blocks.
const QString kHome = QStringLiteral("Redport Athletic");
// Paired with kHome; the two are the default clubs of matchHeader, match and the statistics
// blocks.
const QString kAway = QStringLiteral("Ashby Town");

// The six lines are in a fixed order: title, competition and ground, attendance, formations,
// tactics, blends. headerValues overwrites them by index, so the order matters. With the defaults
// they parse to game type 2, round 53, attendance 20000; home gets formation 2, tactic 1
// (Pressure), blends 12 14 9; away gets formation 1, tactic 2 (Blanket).
QStringList matchHeader(const QString& home = kHome, const QString& away = kAway) {
    return {home + QStringLiteral(" v ") + away,
            QStringLiteral("English Premier Match 3 played at the ground of ") + home,
            QStringLiteral("The attendance was 20000 with sunshine"),
            home + QStringLiteral(" started with a formation of 4  4  2 and ") + away +
                QStringLiteral(" with a formation of 4  3  3"),
            home + QStringLiteral(" used the tactic Pressure and ") + away +
                QStringLiteral(" used the tactic Blanket"),
            home + QStringLiteral(" started the game with a blend of 12  14  9 and ") + away +
                QStringLiteral(" started the game with a blend of 10  11  13")};
}

// Each name is padded to 16 columns and followed by a four-letter position, AGKP for the first
// player and MIDC for the rest, then the same figures for everyone. leftJustified does not cut
// long names, so a longer name pushes the figures to the right.
QStringList playerLines(const QStringList& names) {
    QStringList out;
    for (int i = 0; i < names.size(); ++i) {
        out << names[i].leftJustified(16, u' ') +
                   (i == 0 ? QStringLiteral("AGKP") : QStringLiteral("MIDC")) +
                   QStringLiteral("/ 12  10 / 8  1 / 1  2 / 1  3 / 2  1 / 0  2 / 1  6");
    }
    return out;
}

// The lines are the block title naming the club, a heading, the values line, and the player title
// naming the man of the match, followed by one line per player. The default "Nobody" matches no
// squad name.
QStringList statsBlock(const QString& club, const QString& values, const QStringList& players,
                       const QString& mom = QStringLiteral("Nobody")) {
    return QStringList{QStringLiteral("Finishing Club statistics for ") + club,
                       QStringLiteral("Style   Start Blends"), values,
                       QStringLiteral("Player statistics for ") + club +
                           QStringLiteral(" - MAN OF THE MATCH - ") + mom +
                           QStringLiteral(" (X)")} +
           playerLines(players);
}

// Thirteen names in shirt order: the position in the list is the number the parser assigns, so
// Pete Marsh is #1 (the keeper), Paul Kerr #2, Jack Moss #6 and Tom Baxter #10.
QStringList homePlayers() {
    return {"Pete Marsh", "Paul Kerr",  "Owen Hart",  "Gary Lund", "Mick Rowe",
            "Jack Moss",  "Andy Pryce", "Phil Stone", "Carl Weir", "Tom Baxter",
            "Dean Fox",   "Ian Hobbs",  "Rob Finch"};
}

// Thirteen away names, keeper first; Jon Webb is #1 and Lee Park #10, which is why naming Lee Park
// as man of the match in playerStatistics gives mom 10.
QStringList awayPlayers() {
    return {"Jon Webb", "Sam Hale", "Kev Mills", "Rory Bain", "Luke Shaw", "Ray Dunn", "Matt Cole",
            "Ben Ford", "Nick Ash", "Lee Park",  "Gus Venn",  "Neil Wade", "Alf Ross"};
}

// The default values line, read as the valuesLine rows show: style 60, movement 50, three ignored
// fields, end blends 13 14 10, tactic Pressure, shots on 5, shots off 4, performance 70.
const QString kValues = QStringLiteral("60   50   1   2   3   13  14  10   Pressure   5   4   70");

// A whole match whose commentary is `body`.
QStringList match(const QStringList& body, const QString& home = kHome,
                  const QString& away = kAway) {
    // With an empty body the match is 6 + 1 + 17 + 17 = 41 lines. matchBoundaries and
    // truncatedReports use these counts to find offsets, so a change in any block's length shifts
    // their positions.
    return matchHeader(home, away) + body +
           QStringList{QStringLiteral("REFEREE BLOWS FOR FULL TIME")} +
           statsBlock(home, kValues, homePlayers()) + statsBlock(away, kValues, awayPlayers());
}

// The values of the commentary that a test of one event kind looks at, in one line.
QString eventsText(const ParsedMatch& m) {
    QStringList parts;
    parts << QStringLiteral("score %1-%2").arg(m.homeScore).arg(m.awayScore);
    // All three entries of sides are read, side 0 included, because unassigned bookings and goals
    // only show up there.
    for (int s = 0; s <= 2; ++s) {
        const ReportSide& side = m.sides[s];
        QStringList bits;
        // The five counters print in the order near misses, shots saved, other shots, bookings,
        // sent off, and only when one is non-zero. This keeps the expected strings short for quiet
        // sides.
        if (side.nearMisses || side.shotsSaved || side.otherShots || side.bookingTally ||
            side.sentOffTally) {
            bits << QStringLiteral("tally %1/%2/%3/%4/%5")
                        .arg(side.nearMisses)
                        .arg(side.shotsSaved)
                        .arg(side.otherShots)
                        .arg(side.bookingTally)
                        .arg(side.sentOffTally);
        }
        // Goal text is scorer@minute, type and assist name in brackets; "a[]" means no assist was
        // attached.
        for (const ReportGoal& g : side.goals) {
            bits << QStringLiteral("goal %1@%2 t%3 a[%4]")
                        .arg(g.scorer)
                        .arg(g.minute)
                        .arg(g.type)
                        .arg(g.assist);
        }
        for (const ReportCaution& c : side.bookings) {
            bits << QStringLiteral("booked %1@%2").arg(c.name).arg(c.minute);
        }
        for (const ReportCaution& c : side.sendingsOff) {
            bits << QStringLiteral("off %1@%2").arg(c.name).arg(c.minute);
        }
        // Control entries print attempts before successes, the reverse of playerText's control
        // pair.
        for (const ReportControl& c : side.controls) {
            bits << QStringLiteral("control %1 %2/%3").arg(c.name).arg(c.attempts).arg(c.successes);
        }
        // An end formation is only set after a formation-change line, so it shows only in the rows
        // that contain one.
        if (!side.endFormation.isEmpty()) {
            bits << QStringLiteral("formation %1").arg(side.endFormation);
        }
        if (!bits.isEmpty()) {
            parts << QStringLiteral("side %1: ").arg(s) + bits.join(QStringLiteral(", "));
        }
    }
    return parts.join(QStringLiteral("; "));
}

}  // namespace

// Each slot named with _data fills the table of rows that QtTest feeds, one row at a time, to the
// slot of the same name without the suffix.
class TestMatchReport : public QObject {
    Q_OBJECT
private slots:
    void twoMatchesParseToEveryValue();
    void startRule_data();
    void startRule();
    void matchBoundaries_data();
    void matchBoundaries();
    void notPlayedMatches_data();
    void notPlayedMatches();
    void commentaryEvents_data();
    void commentaryEvents();
    void sendingOffBeforeAnyFoul_data();
    void sendingOffBeforeAnyFoul();
    void headerValues_data();
    void headerValues();
    void valuesLine_data();
    void valuesLine();
    void clubStatisticsSide_data();
    void clubStatisticsSide();
    void playerStatistics();
    void summaryBlocks_data();
    void summaryBlocks();
    void matchStateStartsEmpty();
    void listsAreBounded();
    void truncatedReports_data();
    void truncatedReports();
    void demoReports();
    void readsFromSquadSheetsFolder();
    void clubCodesFromTheClubTable();
    void clubsAlikeButForCase();
    void garbledReportsNeverCrash_data();
    void garbledReportsNeverCrash();
};

// Checks every value of a data file with two complete matches, a league match and a cup final: the
// main, team, goal and player rows, and the exact stored header and summary texts. firstLine
// counts from 1, so the first match begins on the file's first line.
void TestMatchReport::twoMatchesParseToEveryValue() {
    SKIP_UNLESS_IN_THIS_PART();
    const QStringList lines = fixtureLines(QStringLiteral("match_report_two_matches.txt"));
    QVERIFY(!lines.isEmpty());
    const MatchReport report = parseMatchReport(lines, clubCode);
    QCOMPARE(report.matches.size(), size_t(2));
    QCOMPARE(report.unfinished.size(), size_t(0));
    QCOMPARE(report.droppedMatches, 0);

    // ---- The league match ----
    const ParsedMatch& m1 = report.matches[0];
    QVERIFY(m1.complete);
    QCOMPARE(m1.firstLine, 1);
    const MatchRows r1 = matchRows(m1);
    QCOMPARE(r1.main.attendance, 12500);
    QCOMPARE(r1.main.gameType, 2);
    QCOMPARE(r1.main.roundType, 57);
    QCOMPARE(r1.main.homeSide, QStringLiteral("NFD"));
    QCOMPARE(r1.main.awaySide, QStringLiteral("SGATE"));
    QCOMPARE(teamText(r1.teams[0]),
             QStringLiteral("NFD  |H|tactic 1-1|perf 70.5|on 5|off 4|move 50|style 60|"
                            "formation 2-2|blends 12 14 9 / 13 14 10|mom 3|score 1"));
    QCOMPARE(teamText(r1.teams[1]),
             QStringLiteral("SGATE|A|tactic 2-23|perf 62|on 0|off 3|move 45|style 55|"
                            "formation 1-1|blends 10 11 13 / 11 12 12|mom 1|score 0"));
    QCOMPARE(r1.goals.size(), size_t(1));
    QCOMPARE(goalText(r1.goals[0]), QStringLiteral("NFD  |20|type 8|scorer 3|assist 2"));

    // There are 13 rows per side, home first: indices 0 to 12 are home and 13 to 25 are away.
    QCOMPARE(r1.players.size(), size_t(26));
    // The shared tail of the uniform home rows after "#n"; awayFiller below does the same for the
    // away rows.
    const QString filler = QStringLiteral(
        "|sk 11|perf 6|pass 12/10|cross 1/1|tackle 3/2|dribble 2/1|shot 1/0|"
        "header 2/1|sub 0|booked -|off -|control -/-");
    const QString awayFiller = QStringLiteral(
        "|sk 10|perf 5|pass 10/8|cross 1/0|tackle 2/1|dribble 1/0|shot 0/0|"
        "header 1/1|sub 0|booked -|off -|control -/-");
    const QStringList expected1 = {
        "NFD  |Gus Hill|pos 1|#1|sk 15|perf 7|pass 20/15|cross 1/0|tackle 4/3|dribble -/-|"
        "shot 6/5|header -/-|sub -|booked -|off -|control -/-",
        "NFD  |Al Brown|pos 3|#2|sk 12|perf 6|pass 30/25|cross 2/1|tackle 8/6|dribble 1/1|"
        "shot 0/0|header 5/4|sub 0|booked 12|off -|control -/-",
        "NFD  |Bo Kent|pos 9|#3|sk 17|perf 8|pass 18/12|cross 0/0|tackle 1/0|dribble 6/4|"
        "shot 5/3|header 3/2|sub 75|booked -|off -|control 1/1",
        "NFD  |Ed Ames|pos 2|#4" + filler,
        "NFD  |Fin Bell|pos 4|#5" + filler,
        "NFD  |Gil Cox|pos 3|#6" + filler,
        "NFD  |Hal Day|pos 5|#7" + filler,
        "NFD  |Ike Eve|pos 6|#8" + filler,
        "NFD  |Jo Fry|pos 7|#9" + filler,
        "NFD  |Kit Gale|pos 8|#10" + filler,
        "NFD  |Lou Hay|pos 10|#11" + filler,
        "NFD  |Mo Ince|pos 6|#12" + filler,
        "NFD  |Ned Jay|pos 0|#13|sk 9|perf 5|pass 4/3|cross 0/0|tackle 1/1|dribble 0/0|"
        "shot 1/1|header 0/0|sub 75|booked -|off -|control -/-",
        "SGATE|Pat Quin|pos 1|#1|sk 14|perf 6|pass 18/12|cross 0/0|tackle 2/2|dribble -/-|"
        "shot 5/4|header -/-|sub -|booked -|off -|control -/-",
        "SGATE|Cy Dean|pos 9|#2|sk 16|perf 5|pass 15/11|cross 1/0|tackle 2/1|dribble 4/2|"
        "shot 3/1|header 2/0|sub 0|booked -|off -|control 0/1",
        "SGATE|Maximilian Oberstra|pos 6|#3|sk 13|perf 7|pass 25/20|cross 2/2|tackle 4/3|"
        "dribble 1/1|shot 1/0|header 1/1|sub 0|booked -|off -|control -/-",
        "SGATE|Ola Kerr|pos 2|#4" + awayFiller,
        "SGATE|Pip Lamb|pos 4|#5" + awayFiller,
        "SGATE|Quin Moss|pos 3|#6" + awayFiller,
        "SGATE|Rik Nunn|pos 3|#7" + awayFiller,
        "SGATE|Stu Oak|pos 5|#8" + awayFiller,
        "SGATE|Tod Pell|pos 7|#9" + awayFiller,
        "SGATE|Uli Quay|pos 8|#10" + awayFiller,
        "SGATE|Vin Rudd|pos 10|#11" + awayFiller,
        "SGATE|Wes Sale|pos 6|#12" + awayFiller,
        // "Finishing player strength" used up the last slot.
        "SGATE|Unknown|pos 0|#13|sk 0|perf 0|pass 0/0|cross 0/0|tackle 0/0|dribble 0/0|"
        "shot 0/0|header 0/0|sub 0|booked -|off -|control -/-",
    };
    // Comparing row by row makes a failure name the first row that differs, instead of one long
    // mismatch.
    for (int i = 0; i < 26; ++i) {
        QCOMPARE(playerText(r1.players[i]), expected1[i]);
    }

    // The expected header text is the six header lines, four blank lines, six tally lines (Score,
    // Near Misses, Shots Saved, Other Shots, Bookings, Sent Off) and two blank lines: 18 lines in
    // all, each ending in CRLF. summaryBlocks relies on that count.
    const QString header1 = joinCrLf({
        "Northfield v Southgate",
        "English Premier Match 7 played at North Park",
        "The attendance was 12500 with rain falling",
        "Northfield started with a formation of 4  4  2 and Southgate with a formation of 4  3  3",
        "Northfield used the tactic Pressure and Southgate used the tactic Blanket",
        "Northfield started the game with a blend of 12  14  9 and Southgate started the game "
        "with a blend of 10  11  13",
        "",
        "",
        "",
        "",
        "Score           : Northfield 1    Southgate 0",
        "Near Misses     : Northfield 0    Southgate 1",
        "Shots Saved     : Northfield 0    Southgate 0",
        "Other Shots     : Northfield 0    Southgate 0",
        "Bookings        : Northfield 1    Southgate 0",
        "Sent Off        : Northfield 0    Southgate 0",
        "",
        "",
    });
    QCOMPARE(m1.headerText, header1);
    // Each event becomes a block titled "<minute> Minutes: <KIND> (<club>)" with the running
    // score, here 0-0 for the booking and then 1-0 from the goal on. The block holds the
    // commentary lines that led up to it; the closing result line follows the last block without
    // dashes or blanks.
    const QString summary1 =
        joinCrLf(block("12 Minutes: BOOKING (Northfield)     Northfield 0  Southgate 0",
                       {"Al Brown (H DEFC) fouls Cy Dean (A STRC)", "Al Brown has been booked",
                        "The crowd whistles."}) +
                 block("20 Minutes: GOAL (Northfield)     Northfield 1  Southgate 0",
                       {"Bo Kent (H STRC) dummies Cy Dean (A STRC)",
                        "Bo Kent (H STRC) SCORED with a low shot for Northfield with ease after 20 "
                        "minutes"}) +
                 block("33 Minutes: NEAR MISS (Southgate)     Northfield 1  Southgate 0",
                       {"Cy Dean (A STRC) HIT THE POST"}) +
                 QStringList{"Northfield 1 - 0 Southgate"});
    QCOMPARE(m1.summaryText, summary1);
    // The stored summary is the header text followed directly by the summary text, with no
    // separator added.
    QCOMPARE(m1.storedSummary(), header1 + summary1);

    // ---- The cup final ----
    const ParsedMatch& m2 = report.matches[1];
    QVERIFY(m2.complete);
    const MatchRows r2 = matchRows(m2);
    QCOMPARE(r2.main.attendance, 50000);
    QCOMPARE(r2.main.gameType, 13);
    QCOMPARE(r2.main.roundType, 27);
    QCOMPARE(r2.main.homeSide, QStringLiteral("WB"));
    QCOMPARE(r2.main.awaySide, QStringLiteral("SGATE"));
    QCOMPARE(teamText(r2.teams[0]),
             QStringLiteral("WB   |N|tactic 15-15|perf 64|on 3|off 5|move 52|style 58|"
                            "formation 6-6|blends 8 9 10 / 9 9 10|mom 1|score 0"));
    QCOMPARE(teamText(r2.teams[1]),
             QStringLiteral("SGATE|N|tactic 10-2|perf 69|on 4|off 2|move 57|style 61|"
                            "formation 4-2|blends 11 12 12 / 12 12 13|mom 3|score 1"));
    QCOMPARE(r2.goals.size(), size_t(1));
    QCOMPARE(goalText(r2.goals[0]), QStringLiteral("SGATE|60|type 13|scorer 3|assist 2"));
    // Index 11 is the home #12, Tim Vale, with sub 60 to match the substitution at 60 minutes in
    // the summary. Index 12, #13, came on at 0 with perf 0.
    QCOMPARE(playerText(r2.players[11]),
             QStringLiteral("WB   |Tim Vale|pos 9|#12|sk 11|perf 6|pass 6/4|cross 0/0|tackle 1/0|"
                            "dribble 1/1|shot 2/0|header 1/1|sub 60|booked -|off -|control -/-"));
    QCOMPARE(playerText(r2.players[12]),
             QStringLiteral("WB   |Eli Jory|pos 6|#13|sk 10|perf 0|pass 0/0|cross 0/0|tackle 0/0|"
                            "dribble 0/0|shot 0/0|header 0/0|sub 0|booked -|off -|control -/-"));
    // Index 14 is away #2, Cy Dean, with off 70 from the SENDING OFF block at 70 minutes.
    QCOMPARE(playerText(r2.players[14]),
             QStringLiteral("SGATE|Cy Dean|pos 9|#2|sk 16|perf 5|pass 15/11|cross 1/0|tackle 2/1|"
                            "dribble 4/2|shot 3/1|header 2/0|sub 0|booked -|off 70|control -/-"));
    QCOMPARE(playerText(r2.players[15]),
             QStringLiteral("SGATE|Dee Ray|pos 6|#3|sk 18|perf 9|pass 30/26|cross 3/2|tackle 5/4|"
                            "dribble 4/3|shot 3/2|header 1/1|sub 0|booked -|off -|control 1/1"));
    // section over fields 0 to 3 keeps only club, name, position and number of the last away row.
    QCOMPARE(playerText(r2.players[25]).section(u'|', 0, 3),
             QStringLiteral("SGATE|Xav Toll|pos 6|#13"));

    QCOMPARE(m2.headerText,
             joinCrLf({
                 "Westbury v Southgate",
                 "League Cup Final played at Wembley",
                 "The attendance was 50000 with a full house",
                 "Westbury started with a formation of 5  3  2 and Southgate started with a "
                 "formation of 4  5  1",
                 "Westbury used the tactic ROUTE ONE and Southgate used the tactic Pass It",
                 "Westbury started the game with a blend of 8  9  10 and Southgate started the "
                 "game with a blend of 11  12  12",
                 "",
                 "",
                 "",
                 "",
                 "Score           : Westbury 0    Southgate 1",
                 "Near Misses     : Westbury 0    Southgate 0",
                 "Shots Saved     : Westbury 0    Southgate 1",
                 "Other Shots     : Westbury 0    Southgate 1",
                 "Bookings        : Westbury 0    Southgate 0",
                 "Sent Off        : Westbury 0    Southgate 1",
                 "",
                 "",
             }));
    // The TACTIC CHANGE and SUBSTITUTION entries are built from dashed() rather than block(). The
    // tactic change has no blank line after its dashes but keeps the three trailing blanks; the
    // substitution has neither.
    QCOMPARE(
        m2.summaryText,
        joinCrLf(
            block("5 Minutes: SHOT (Southgate)     Westbury 0  Southgate 0",
                  {"Dee Ray (A MIDC) checks back inside and shoots",
                   "Dee Ray (A MIDC) shot goes wide of the post"}) +
            block("40 Minutes: SHOT SAVED (Southgate)     Westbury 0  Southgate 0",
                  {"Ray Orr (H AGKP) saves from Dee Ray"}) +
            dashed("40 Minutes: TACTIC CHANGE (Southgate)     Westbury 0  Southgate 0") +
            QStringList{"Southgate adjusted themselves and are now playing a 4  4  2 formation "
                        "and the tactic Blanket",
                        "The fans approve.",
                        "Westbury's current blends are 9  9  10 and Southgate's current blends "
                        "are 12  12  13",
                        "", "", ""} +
            block("60 Minutes: GOAL (Southgate)     Westbury 0  Southgate 1",
                  {"Dee Ray (A MIDC) SCORED with a half volley for Southgate with style after 60 "
                   "minutes"}) +
            dashed("60 Minutes: SUBSTITUTION (Westbury)     Westbury 0  Southgate 1") +
            QStringList{"Westbury SUBSTITUTION. Tim Vale replaces Uri Wren",
                        "Tim Vale goes up front"} +
            block("70 Minutes: SENDING OFF (Southgate)     Westbury 0  Southgate 1",
                  {"Cy Dean (A STRC) fouls Ray Orr (H AGKP)", "Cy Dean has been SENT OFF",
                   "Southgate protest in vain."}) +
            QStringList{"Southgate win the cup!"}));
}

// firstLine is the 1-based report line where the first match found begins, or the first unfinished
// one if no match is complete, and 0 when there is neither. The rows tie the start to the file's
// second line: if that line appears again later, the match begins on the line just before that
// later copy.
void TestMatchReport::startRule_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("titles");  // the complete matches' titles
    QTest::addColumn<int>("firstLine");

    // A complete match with no commentary, used as the base for every row here.
    const QStringList full = match({});
    QTest::newRow("second line occurs nowhere else: from line 1")
        << full << QStringList{full[0]} << 1;
    QTest::newRow("second line recurs as line 6: from line 5")
        << QStringList{"Preview", full[1], "Result 2 - 1", "notes"} + full << QStringList{full[0]}
        << 5;
    QStringList emptySecond = {"Reports", "", "x"};
    QTest::newRow("empty second line: before the next empty line")
        << emptySecond + full.mid(0, 1) + QStringList{""} + full.mid(1) << QStringList{full[0]}
        << 4;
    QTest::newRow("one line only") << QStringList{full[0]} << QStringList{} << 1;
    // With no lines at all, neither list has an entry and the expected firstLine falls back to 0.
    QTest::newRow("no line") << QStringList{} << QStringList{} << 0;
}

void TestMatchReport::startRule() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(QStringList, lines);
    QFETCH(QStringList, titles);
    QFETCH(int, firstLine);
    const MatchReport report = parseMatchReport(lines, clubCode);
    QStringList got;
    for (const ParsedMatch& m : report.matches) {
        // The first CRLF-separated section of the header text is the match title.
        got << m.headerText.section(kCrLf, 0, 0);
    }
    QCOMPARE(got, titles);
    // Complete matches come first, then unfinished ones, so one check covers both kinds of start.
    const ParsedMatch* first = !report.matches.empty()      ? &report.matches.front()
                               : !report.unfinished.empty() ? &report.unfinished.front()
                                                            : nullptr;
    QCOMPARE(first ? first->firstLine : 0, firstLine);
}

// Decides which "X v Y" lines open a new match. lastTitle is the expected title of the last
// complete match, or empty when none is expected.
void TestMatchReport::matchBoundaries_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("complete");
    QTest::addColumn<int>("dropped");
    QTest::addColumn<QString>("lastTitle");

    const QStringList one = match({});
    // A second complete match between an unlisted club and Redport Athletic, so its title differs
    // from the first match's.
    const QStringList other = match({}, QStringLiteral("Kelso Rovers"), kHome);
    QTest::newRow("two matches, text between skipped")
        << one + QStringList{"That was the match.", "V for victory"} + other << 2 << 0 << other[0];
    // A new title inside a match that has not reached full time is expected to drop the earlier
    // match (counted in droppedMatches) and start the new one. other.mid(1) continues with the new
    // match's lines after its title.
    QTest::newRow("title among the commentary drops the match")
        << matchHeader() + QStringList{"Dull stuff", "Kelso Rovers v Redport Athletic"} +
               other.mid(1)
        << 1 << 1 << other[0];
    QStringList betweenBlocks = one;
    // The offset 6 + 1 + 4 + 13 = 24 is the header, the full-time line and the home statistics
    // block (four lines plus 13 players). That puts the title between the two statistics blocks,
    // and the match with it is expected to be dropped.
    betweenBlocks.insert(6 + 1 + 4 + 13, QStringLiteral("Kelso Rovers v Redport Athletic"));
    QTest::newRow("title between the statistics blocks drops the match")
        << betweenBlocks + QStringList{"x"} << 0 << 1 << QString();
    // A lower-case letter right after " v " means the line is commentary, not a title.
    QTest::newRow("lower-case letter after v is commentary")
        << match({"Baxter v a wall of defenders"}) << 1 << 0 << one[0];
    // A bracket in the line marks it as commentary, as in the player tags "(H STRC)".
    QTest::newRow("v with a bracket is commentary")
        << match({"Baxter (H STRC) v Webb (A AGKP)"}) << 1 << 0 << one[0];
    // Once a match is complete, the lower-case and bracket tests no longer apply: "a v b (x)" is
    // taken as the next title, and a header built for those names with the full-time line
    // completes a second match.
    QTest::newRow("after a complete match any v line is a title")
        << one + QStringList{"a v b (x)"} + matchHeader("a", "b (x)").mid(1) +
               QStringList{"REFEREE BLOWS FOR FULL TIME"}
        << 2 << 0 << QStringLiteral("a v b (x)");
}

void TestMatchReport::matchBoundaries() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(QStringList, lines);
    QFETCH(int, complete);
    QFETCH(int, dropped);
    QFETCH(QString, lastTitle);
    const MatchReport report = parseMatchReport(lines, clubCode);
    QCOMPARE(int(report.matches.size()), complete);
    QCOMPARE(report.droppedMatches, dropped);
    // No last title is checked when none is expected, which also keeps back() from being called on
    // an empty list when no match is complete.
    if (!lastTitle.isEmpty()) {
        QCOMPARE(report.matches.back().headerText.section(kCrLf, 0, 0), lastTitle);
    }
}

// A match that was not played (postponed or walked over) must be told apart from one that was cut
// short. Each notPlayed entry is written as "<firstLine> <word>", such as "1 postponed".
void TestMatchReport::notPlayedMatches_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("complete");
    QTest::addColumn<QStringList>("notPlayed");  // the first line and the word of each
    QTest::addColumn<int>("unfinished");
    QTest::addColumn<int>("dropped");
    const QStringList one = match({});
    const QStringList other = match({}, QStringLiteral("Dunmore United"), kHome);
    const QStringList header = matchHeader(QStringLiteral("Kelso Rovers"), kAway);
    // Only three lines: the title, the ground line and the postponement, which is shorter than a
    // full six-line header.
    const QStringList postponed = {header[0], header[1], "MATCH POSTPONED - FROZEN PITCH"};
    QTest::newRow("postponed, shorter than a header, before a match")
        << postponed + other << 1 << QStringList{"1 postponed"} << 0 << 0;
    QTest::newRow("postponed after a whole header, before a match")
        << header + QStringList{"The match was postponed: waterlogged pitch"} + other << 1
        << QStringList{"1 postponed"} << 0 << 0;
    // The postponed title is the line right after the complete match, so its 1-based firstLine is
    // one.size() + 1.
    QTest::newRow("postponed in its title, at the end of the file")
        << one + QStringList{header[0] + " - POSTPONED"} << 1
        << QStringList{QStringLiteral("%1 postponed").arg(one.size() + 1)} << 0 << 0;
    QTest::newRow("walked over, at the end of the file")
        << one + QStringList{header[0], header[1], "Ashby Town failed to raise a team: walkover"}
        << 1 << QStringList{QStringLiteral("%1 walked over").arg(one.size() + 1)} << 0 << 0;
    QTest::newRow("walk over between two matches")
        << one + QStringList{header[0], "Kelso Rovers win on a walk over"} + other << 2
        << QStringList{QStringLiteral("%1 walked over").arg(one.size() + 1)} << 0 << 0;
    // Words of a match that was played change nothing; a match cut short without them is
    // still cut short.
    QTest::newRow("a played match speaks of a walk over")
        << match({"Baxter (H STRC) walked over to the bench"}) << 1 << QStringList{} << 0 << 0;
    // Two header lines and then the end of the file, with no postponed or walkover word, count as
    // one unfinished match rather than a not-played one.
    QTest::newRow("cut short, without a word")
        << postponed.mid(0, 2) << 0 << QStringList{} << 1 << 0;
    // A full header, some commentary and then another title, again with no word, drop the first
    // match instead of listing it as not played.
    QTest::newRow("given up for the next title, without a word")
        << header + QStringList{"Dull stuff"} + other << 1 << QStringList{} << 0 << 1;
    // A walkover told without the word, by a side that failed to raise a team or the match
    // awarded to the other; once the match has kicked off, the same words end a match that was
    // played, and it is reported as before.
    const QString noTeam = QStringLiteral(
        "Kelso Rovers failed to raise a team. Ashby Town are awarded the match 3 - 0.");
    QTest::newRow("failed to raise a team, shorter than a header, before a match")
        << QStringList{header[0], header[1], noTeam} + other << 1 << QStringList{"1 walked over"}
        << 0 << 0;
    QTest::newRow("awarded the match in capitals after a whole header, at the end of the file")
        << one + header + QStringList{"ASHBY TOWN ARE AWARDED THE MATCH 3 - 0"} << 1
        << QStringList{QStringLiteral("%1 walked over").arg(one.size() + 1)} << 0 << 0;
    // The minute line marks kick-off. After it the walkover sentence no longer marks the match as
    // not played, so the file's end leaves it unfinished, and the title that follows in the next
    // row drops it.
    QTest::newRow("the same words after kick-off, at the end of the file: cut short")
        << header + QStringList{"30 mins - Kelso Rovers 0 - 0 Ashby Town", noTeam} << 0
        << QStringList{} << 1 << 0;
    QTest::newRow("the same words after kick-off, before a match: given up")
        << header + QStringList{"30 mins - Kelso Rovers 0 - 0 Ashby Town", noTeam} + other << 1
        << QStringList{} << 0 << 1;
}

// A match postponed or walked over is told apart from one cut short, and the next match is
// read whole however short its report is.
void TestMatchReport::notPlayedMatches() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(QStringList, lines);
    QFETCH(int, complete);
    QFETCH(QStringList, notPlayed);
    QFETCH(int, unfinished);
    QFETCH(int, dropped);
    const MatchReport report = parseMatchReport(lines, clubCode);
    QCOMPARE(int(report.matches.size()), complete);
    QStringList got;
    for (const ParsedMatch& m : report.notPlayed) {
        got << QStringLiteral("%1 %2").arg(m.firstLine).arg(m.notPlayed);
    }
    QCOMPARE(got, notPlayed);
    QCOMPARE(int(report.unfinished.size()), unfinished);
    QCOMPARE(report.droppedMatches, dropped);
    // Each complete match has no not-played word and keeps its own tactics line. Its home start
    // tactic is 1, Pressure as parsed in headerValues, which shows its own header was read after
    // the short report before it.
    for (const ParsedMatch& m : report.matches) {
        QVERIFY(m.notPlayed.isEmpty());
        // The match after a short report keeps its own header.
        QVERIFY2(m.headerText.contains(QStringLiteral(" used the tactic ")),
                 qPrintable(m.headerText));
        QCOMPARE(m.sides[1].startTactic, std::int16_t(1));
    }
}

// Each body is placed between the standard header and the full-time line, and the parsed events
// are compared as eventsText.
void TestMatchReport::commentaryEvents_data() {
    QTest::addColumn<QStringList>("body");
    QTest::addColumn<QString>("events");

    // The keeper's side letter picks the side that shot: a save by the home keeper "(H AGKP)" is
    // an away shot saved.
    QTest::newRow("home keeper saves: away shot saved")
        << QStringList{"Jon Webb shoots but Pete Marsh (H AGKP) saves well"}
        << "score 0-0; side 2: tally 0/1/0/0/0";
    QTest::newRow("away keeper saves: home shot saved")
        << QStringList{"Jon Webb (A AGKP) saves from Baxter"}
        << "score 0-0; side 1: tally 0/1/0/0/0";
    // A line with both "saves" and "wide of" counts once, as a shot saved.
    QTest::newRow("saves and wide of: shot saved only")
        << QStringList{"Jon Webb (A AGKP) saves it wide of the post"}
        << "score 0-0; side 1: tally 0/1/0/0/0";
    QTest::newRow("away player wide: other shot away")
        << QStringList{"Lee Park (A STRC) drags it wide of the post"}
        << "score 0-0; side 2: tally 0/0/1/0/0";
    // The "(H" here comes after the line's first 25 characters, so it does not decide the
    // shooter's side; the shot is expected as an away other shot.
    QTest::newRow("(H after 25 characters: other shot away")
        << QStringList{"A very long introduction for Tom Baxter (H STRC) shot over the bar"}
        << "score 0-0; side 2: tally 0/0/1/0/0";
    // A deflection and a charged-down shot each count once per line, so two lines give an
    // other-shots count of 2.
    QTest::newRow("home deflection and charged down count per line")
        << QStringList{"Tom Baxter (H STRC) deflected off a defender",
                       "Dean Fox (H STRC) is charged down "}
        << "score 0-0; side 1: tally 0/0/2/0/0";
    QTest::newRow("near miss by (H rule")
        << QStringList{"Tom Baxter (H STRC) HIT THE POST", "Lee Park (A STRC) HIT THE BAR"}
        << "score 0-0; side 1: tally 1/0/0/0/0; side 2: tally 1/0/0/0/0";
    // The booking takes its side from the foul before it, "(A MIDC)", and its minute from the
    // latest minute line, 7. That holds even though the minute line comes between the foul and the
    // booking.
    QTest::newRow("booking after a foul by an away player")
        << QStringList{"Ray Dunn (A MIDC) fouls Tom Baxter (H STRC)", "7 mins - x",
                       "Ray Dunn has been booked", "next"}
        << "score 0-0; side 2: tally 0/0/0/1/0, booked Ray Dunn@7";
    // In "is fouled by", the fouler is named after the phrase, so the away letter there gives the
    // side. With no minute line yet, the minute is 0.
    QTest::newRow("is fouled by: fouler after the phrase")
        << QStringList{"Tom Baxter (H STRC) is fouled by Ray Dunn (A MIDC)",
                       "Ray Dunn has been booked", "next"}
        << "score 0-0; side 2: tally 0/0/0/1/0, booked Ray Dunn@0";
    QTest::newRow("is fouled by at the start of the line")
        << QStringList{"is fouled by Ray Dunn (A MIDC)", "Ray Dunn has been booked", "next"}
        << "score 0-0; side 2: tally 0/0/0/1/0, booked Ray Dunn@0";
    // The foul with no letter before "fouls" and only "(H" after it is expected on the away side.
    QTest::newRow("fouls without a letter, (H only: away")
        << QStringList{"Someone fouls Tom Baxter (H STRC)", "Someone has been booked", "next"}
        << "score 0-0; side 2: tally 0/0/0/1/0, booked Someone@0";
    // With "foul by", the side comes from the part before the phrase. Here that part has no
    // letter, so the side is away even though "(H" follows the phrase.
    QTest::newRow("foul by, home letter")
        << QStringList{"A late foul by Paul Kerr (H DEFC) on Park", "x",
                       "Paul Kerr has been SENT OFF", "next"}
        << "score 0-0; side 2: tally 0/0/0/0/1, off Paul Kerr@0";
    // The same rule as above: the "(H" before "foul by" gives the home side.
    QTest::newRow("foul by form: letter of the part before the phrase")
        << QStringList{"Paul Kerr (H DEFC) committed a foul by the line",
                       "Paul Kerr has been SENT OFF", "next"}
        << "score 0-0; side 1: tally 0/0/0/0/1, off Paul Kerr@0";
    // Minutes are kept in a byte, so a minute line of 300 is held at 255.
    QTest::newRow("minutes beyond a byte are held at 255")
        << QStringList{"300 mins - x", "Ray Dunn (A MIDC) fouls Baxter", "Ray Dunn has been booked",
                       "next"}
        << "score 0-0; side 2: tally 0/0/0/1/0, booked Ray Dunn@255";
    // A booking with no earlier foul in the match is listed on side 0, while its tally is expected
    // to go to the away side.
    QTest::newRow("booking before any foul of the match: side 0")
        << QStringList{"Ray Dunn has been booked", "next"}
        << "score 0-0; side 0: booked Ray Dunn@0; side 2: tally 0/0/0/1/0";
    // The line after a booking is still scanned for events, so the goal there is counted.
    QTest::newRow("line after a booking that is a goal counts too")
        << QStringList{"Ray Dunn (A MIDC) fouls Baxter", "Ray Dunn has been booked",
                       "Tom Baxter (H STRC) SCORED with a volley for Redport Athletic with a "
                       "free kick after 9 minutes"}
        << "score 1-0; side 1: goal Tom Baxter@9 t16 a[]; side 2: tally 0/0/0/1/0, booked Ray "
           "Dunn@0";
    // A club name is matched case-insensitively ("redport athletic"). An assist line attaches only
    // to the latest goal, so the first goal keeps "a[]".
    QTest::newRow("two goals by one player, assist on the last only")
        << QStringList{"Tom Baxter (H STRC) SCORED a power header for Redport Athletic with "
                       "power after 3 minutes",
                       "Tom Baxter (H STRC) SCORED a low shot for redport athletic with ease "
                       "after 44 minutes",
                       "And set up by Jack Moss which was neat"}
        << "score 2-0; side 1: goal Tom Baxter@3 t1 a[], goal Tom Baxter@44 t8 a[Jack Moss]";
    // An assist phrase on the goal line itself attaches to that goal.
    QTest::newRow("assist on the goal line itself")
        << QStringList{"Lee Park (A STRC) SCORED a lob over for Ashby Town with a lob after 12 "
                       "minutes And set up by Ray Dunn which was sublime"}
        << "score 0-1; side 2: goal Lee Park@12 t15 a[Ray Dunn]";
    // A scoring club that matches neither name takes the side of the previous goal, here the away
    // side.
    QTest::newRow("unknown scoring club: side of the previous goal")
        << QStringList{"Lee Park (A STRC) SCORED a volley for Ashby Town with ease after 5 "
                       "minutes",
                       "Gus Venn (A STRL) SCORED a volley for The Visitors with ease after 8 "
                       "minutes"}
        << "score 0-2; side 2: goal Lee Park@5 t16 a[], goal Gus Venn@8 t16 a[]";
    // With no earlier goal to follow, the goal is listed on side 0, but the expected score still
    // rises to 0-1.
    QTest::newRow("unknown scoring club first: side 0")
        << QStringList{"Gus Venn (A STRL) SCORED a shot for Nobody with ease after 8 minutes"}
        << "score 0-1; side 0: goal Gus Venn@8 t21 a[]";
    // Control phrases match in any case, and each phrase counts at most once per line. So "LOSES
    // CONTROL and then loses control" is one failed attempt, and Nick Ash ends at 2 attempts with
    // 1 success. "dummies and nutmegs" are two phrases, both successes.
    QTest::newRow("control phrases, any case, once per phrase per line")
        << QStringList{"Nick Ash (A MIDR) does a Bo'Ky!....what an entertainer!!",
                       "Nick Ash (A MIDR) LOSES CONTROL and then loses control ",
                       "Jack Moss (H MIDC) dummies and nutmegs Park (A STRC)"}
        << "score 0-0; side 1: control Jack Moss 2/2; side 2: control Nick Ash 2/1";
    // U+212A, the Kelvin sign, case-folds to "k", so the phrase written with it is still found. Of
    // the two Jack Moss lines, only one attempt, a success, is expected.
    QTest::newRow("control phrases at the end of the line, cut short, folded from outside ASCII")
        << QStringList{"Jack Moss (H MIDC) accelerates forward",
                       "Jack Moss (H MIDC) controls the bal",
                       QString::fromUtf16(
                           u"Nick Ash (A MIDR) does a Bo'\u212Ay!....what an entertainer!!")}
        << "score 0-0; side 1: control Jack Moss 1/1; side 2: control Nick Ash 1/1";
    // "flicks" appears twice and counts twice, "forced back after great pressure" is a failed
    // attempt, and "f " with its blank ending the line counts nothing.
    QTest::newRow("control phrases alike in their first letters, a blank ending the line")
        << QStringList{"Jack Moss (H MIDC) flicks the ball a little way forward, then flicks the "
                       "ball up and juggles with it!",
                       "Nick Ash (A MIDR) forced back after great pressure from ",
                       "Nick Ash (A MIDR) f "}
        << "score 0-0; side 1: control Jack Moss 2/2; side 2: control Nick Ash 1/0";
    // The entry goes to the name before the first bracket, and the line is credited to the home
    // side, matching the "(H" that follows.
    QTest::newRow("control side: letter after the first bracket")
        << QStringList{"Jack Moss (X) dummies Park (H STRC)"}
        << "score 0-0; side 1: control Jack Moss 1/1";
    // The formation change of the away club sets its end formation; "4  5  1" is expected to read
    // as 4.
    QTest::newRow("formation change of the away club")
        << QStringList{"Ashby Town adjusted themselves and are now playing a 4  5  1 formation "
                       "and the tactic Bite Back",
                       "read with the change"}
        << "score 0-0; side 2: formation 4";
}

// Each row must still give exactly one complete match, so an event line that breaks match
// detection fails here too.
void TestMatchReport::commentaryEvents() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(QStringList, body);
    QFETCH(QString, events);
    const MatchReport report = parseMatchReport(match(body), clubCode);
    QCOMPARE(report.matches.size(), size_t(1));
    QCOMPARE(eventsText(report.matches[0]), events);
}

// sentOffRows lists the player rows with a sending-off time as club|name|#number|off minute.
// tallyLine is the Sent Off line expected in the header text.
void TestMatchReport::sendingOffBeforeAnyFoul_data() {
    QTest::addColumn<QStringList>("body");
    QTest::addColumn<QStringList>("awaySquad");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QStringList>("sentOffRows");  // the player rows with a sending off
    QTest::addColumn<QString>("tallyLine");

    const QStringList away = awayPlayers();
    // With no foul earlier in the match, the sent-off name is looked up in the two squads: Pete
    // Marsh is home #1, so the home side gets the tally and his row gets off 12.
    QTest::newRow("home keeper, no foul before: the home side")
        << QStringList{"12 mins - Redport Athletic 0 - 0 Ashby Town",
                       "Pete Marsh (H AGKP) races out and handles the ball outside his area",
                       "Pete Marsh has been SENT OFF", "Redport Athletic are down to ten men."}
        << away << "score 0-0; side 1: tally 0/0/0/0/1, off Pete Marsh@12"
        << QStringList{"RDA  |Pete Marsh|#1|off 12"}
        << "Sent Off        : Redport Athletic 1    Ashby Town 0";
    QTest::newRow("away keeper, no foul before: the away side")
        << QStringList{"Jon Webb (A AGKP) handles outside the box", "Jon Webb has been SENT OFF",
                       "next"}
        << away << "score 0-0; side 2: tally 0/0/0/0/1, off Jon Webb@0"
        << QStringList{"ASH  |Jon Webb|#1|off 0"}
        << "Sent Off        : Redport Athletic 0    Ashby Town 1";
    // Each keeper goes to his own side. Jon Webb is sent off before any minute line (0), and Pete
    // Marsh after the 40-minute line.
    QTest::newRow("both keepers, no foul before: each his own side")
        << QStringList{"Jon Webb has been SENT OFF", "x", "40 mins - x",
                       "Pete Marsh has been SENT OFF", "y"}
        << away
        << "score 0-0; side 1: tally 0/0/0/0/1, off Pete Marsh@40; side 2: tally 0/0/0/0/1, "
           "off Jon Webb@0"
        << QStringList{"RDA  |Pete Marsh|#1|off 40", "ASH  |Jon Webb|#1|off 0"}
        << "Sent Off        : Redport Athletic 1    Ashby Town 1";
    // A name in neither squad is listed on side 0 and marks no player row, though the tally is
    // expected on the away side.
    QTest::newRow("a name neither side has: no side")
        << QStringList{"Ned Nobody has been SENT OFF", "next"} << away
        << "score 0-0; side 0: off Ned Nobody@0; side 2: tally 0/0/0/0/1" << QStringList{}
        << "Sent Off        : Redport Athletic 0    Ashby Town 1";
    // The last away name is replaced so both squads have a Pete Marsh; a name that fits both sides
    // is treated like an unknown one.
    QStringList awayWithMarsh = away;
    awayWithMarsh[12] = QStringLiteral("Pete Marsh");
    QTest::newRow("a name both sides have: no side")
        << QStringList{"Pete Marsh has been SENT OFF", "next"} << awayWithMarsh
        << "score 0-0; side 0: off Pete Marsh@0; side 2: tally 0/0/0/0/1" << QStringList{}
        << "Sent Off        : Redport Athletic 0    Ashby Town 1";
    // After a foul line, the foul's away letter decides the side, even though Pete Marsh is only
    // in the home squad. No row is marked because the away squad has no player by that name.
    QTest::newRow("after a foul line the foul gives the side")
        << QStringList{"Ray Dunn (A MIDC) fouls Tom Baxter (H STRC)",
                       "Pete Marsh has been SENT OFF", "next"}
        << away << "score 0-0; side 2: tally 0/0/0/0/1, off Pete Marsh@0" << QStringList{}
        << "Sent Off        : Redport Athletic 0    Ashby Town 1";
}

// A sending off before any foul of the match (a keeper's for handling outside his area) goes to
// the side whose player the name is, with its tally, where the two sides' players tell.
void TestMatchReport::sendingOffBeforeAnyFoul() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(QStringList, body);
    QFETCH(QStringList, awaySquad);
    QFETCH(QString, events);
    QFETCH(QStringList, sentOffRows);
    QFETCH(QString, tallyLine);
    // The match is built by hand here rather than with match(), so the away squad can vary from
    // row to row.
    const QStringList lines =
        matchHeader() + body + QStringList{QStringLiteral("REFEREE BLOWS FOR FULL TIME")} +
        statsBlock(kHome, kValues, homePlayers()) + statsBlock(kAway, kValues, awaySquad);
    const MatchReport report = parseMatchReport(lines, clubCode);
    QCOMPARE(report.matches.size(), size_t(1));
    const ParsedMatch& m = report.matches[0];
    QCOMPARE(eventsText(m), events);
    QStringList got;
    for (const MatchPlayerRow& row : matchRows(m).players) {
        if (row.sentOffTime) {
            got << QStringLiteral("%1|%2|#%3|off %4")
                       .arg(row.club, row.playerName)
                       .arg(row.number)
                       .arg(*row.sentOffTime);
        }
    }
    QCOMPARE(got, sentOffRows);
    // CRLF is added so the tally line must match a whole line, not just its beginning.
    QVERIFY2(m.headerText.contains(tallyLine + kCrLf), qPrintable(m.headerText));
}

// values is "game round attendance", then for home and away: start formation, start tactic, start
// blends and venue.
void TestMatchReport::headerValues_data() {
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QString>(
        "values");  // game, round, attendance, per side: formation tactic blends

    // Copies the standard header and replaces the line at one index, so each row changes a single
    // header line.
    auto with = [](int index, const QString& line) {
        QStringList h = matchHeader();
        h[index] = line;
        return h;
    };
    QTest::newRow("plain") << matchHeader() << "2 53 20000 | 2 1 12 14 9 H | 1 2 10 11 13 A";
    // The away formation is still found when written with "started with"; 3 4 3 is expected as 8
    // and 5 4 1 as 5.
    QTest::newRow("away formation written started with")
        << with(3,
                "Redport Athletic started with a formation of 3  4  3 and Ashby Town started "
                "with a formation of 5  4  1")
        << "2 53 20000 | 8 1 12 14 9 H | 5 2 10 11 13 A";
    // Formations written with single spaces ("4 4 2") or not known (9 9 9) are both expected as
    // 16.
    QTest::newRow("unknown formation text")
        << with(3,
                "Redport Athletic started with a formation of 4 4 2 and Ashby Town with a "
                "formation of 9  9  9")
        << "2 53 20000 | 16 1 12 14 9 H | 16 2 10 11 13 A";
    // Tactic names match in any case ("ROUTE ONE" is 15). A trailing blank makes the name unknown,
    // 23, where "Blanket" alone is 2.
    QTest::newRow("tactic in capitals is found, trailing blank is not")
        << with(4,
                "Redport Athletic used the tactic ROUTE ONE and Ashby Town used the tactic "
                "Blanket ")
        << "2 53 20000 | 2 15 12 14 9 H | 1 23 10 11 13 A";
    // A competition that is not recognised gives game type 50. The word "Final" gives round 27 and
    // makes both venues "N".
    QTest::newRow("unknown competition, final round")
        << with(1, "Village Shield Final played at the green")
        << "50 27 20000 | 2 1 12 14 9 N | 1 2 10 11 13 N";
    QTest::newRow("cup round") << with(1, "EC Winners Cup Last 16 2nd Leg played at Rome")
                               << "23 17 20000 | 2 1 12 14 9 H | 1 2 10 11 13 A";
    // Digit-grouping commas are dropped, so "21,480" reads as 21480.
    QTest::newRow("attendance with digit grouping")
        << with(2, "The attendance was 21,480 with sunshine")
        << "2 53 21480 | 2 1 12 14 9 H | 1 2 10 11 13 A";
    // No number in the line gives attendance 0. Blends are clamped to a byte, so 300 becomes 255
    // and -2 becomes 0. replaceInStrings edits the list in place and returns it, which is why it
    // can be chained on the temporary.
    QTest::newRow("attendance without a number, blends out of range")
        << with(2, "The attendance was not counted with care")
               .replaceInStrings("blend of 12  14  9", "blend of 300  14  -2")
        << "2 53 0 | 2 1 255 14 0 H | 1 2 10 11 13 A";
}

void TestMatchReport::headerValues() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(QStringList, header);
    QFETCH(QString, values);
    QStringList lines = match({});
    // Only the six header lines are replaced; the body, full-time line and blocks stay standard.
    for (int i = 0; i < 6; ++i) {
        lines[i] = header[i];
    }
    const MatchReport report = parseMatchReport(lines, clubCode);
    QCOMPARE(report.matches.size(), size_t(1));
    const ParsedMatch& m = report.matches[0];
    QString got = QStringLiteral("%1 %2 %3").arg(m.gameType).arg(m.roundType).arg(m.attendance);
    for (int s : {1, 2}) {
        const ReportSide& side = m.sides[s];
        got += QStringLiteral(" | %1 %2 %3 %4")
                   .arg(side.startFormation)
                   .arg(side.startTactic)
                   .arg(blends(side.startBlends), side.venue);
    }
    QCOMPARE(got, values);
}

// values is style, movement, end blends, end tactic, shots on, shots off, performance, all taken
// from the home team row.
void TestMatchReport::valuesLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("values");  // style movement blends tactic on off perf

    // The rows fit fields split on runs of two or more blanks: "Pass It" stays one field, while
    // each blend value is its own field.
    QTest::newRow("with a tactic: ten fields")
        << "64   58   71   43   52   12  14  9   Pass It   7   5   72.5"
        << "64 58 12 14 9 10 7 5 72.5";
    // With no tactic field, the tactic is 23 and the last three fields are still read as shots on,
    // shots off and performance.
    QTest::newRow("no tactic, shots on target") << "64   58   71   43   52   12  14  9   7   5   72"
                                                << "64 58 12 14 9 23 7 5 72";
    // A zero shots-on count is kept as a field of its own, so shots off and performance stay in
    // their places.
    QTest::newRow("no tactic, no shots on target keeps its columns")
        << "64   58   71   43   52   12  14  9   0   5   72"
        << "64 58 12 14 9 23 0 5 72";
    QTest::newRow("unknown tactic name")
        << "64   58   71   43   52   12  14  9   Hoofball   7   5   72"
        << "64 58 12 14 9 23 7 5 72";
    // Leading blanks make an empty first field, and the fields after it no longer land in their
    // usual slots, as the expected values show.
    QTest::newRow("three leading spaces: empty first field")
        << "   64   58   71   43   52   12  14  9   Pass It   7   5"
        << "0 64 52 0 0 23 12 0 7";
    // Fields 3 to 5 are skipped without being read, so text there changes nothing.
    QTest::newRow("fields 3 to 5 change nothing")
        << "64   58   x   y   z   12  14  9   Pass It   7   5   72"
        << "64 58 12 14 9 10 7 5 72";
    QTest::newRow("long runs of spaces")
        << "64      58     71   43   52          12  14  9   Pass It   7   5   72"
        << "64 58 12 14 9 10 7 5 72";
    // A line that runs out early leaves the later values at 0 and the tactic at 23.
    QTest::newRow("line used up early") << "64   58"
                                        << "64 58 0 0 0 23 0 0 0";
}

void TestMatchReport::valuesLine() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(QString, line);
    QFETCH(QString, values);
    QStringList lines = matchHeader() + QStringList{"REFEREE BLOWS FOR FULL TIME"} +
                        statsBlock(kHome, line, homePlayers()) +
                        statsBlock(kAway, kValues, awayPlayers());
    const MatchReport report = parseMatchReport(lines, clubCode);
    QCOMPARE(report.matches.size(), size_t(1));
    // teams[0] is the home team row, filled from the first statistics block here.
    const MatchTeamRow team = matchRows(report.matches[0]).teams[0];
    QCOMPARE(
        QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
            .arg(opt(team.style), opt(team.movement), blends(team.endBlends), opt(team.endTactic),
                 opt(team.shotsOn), opt(team.shotsOff), opt(team.performance)),
        values);
}

// performances are the home and away performance values, taken from the last field of each values
// line: 70 in the first block and 71 in the second.
void TestMatchReport::clubStatisticsSide_data() {
    QTest::addColumn<QString>("firstTitle");
    QTest::addColumn<QString>("secondTitle");
    QTest::addColumn<int>("complete");
    QTest::addColumn<QString>("performances");  // home, away

    QTest::newRow("home then away") << kHome << kAway << 1 << "70 71";
    // When the away block comes first, the away side gets 70. The later block titled with the home
    // name is expected to leave home unset ("-"), yet the match is still complete.
    QTest::newRow("away block first completes the match") << kAway << kHome << 1 << "- 70";
    QTest::newRow("trailing blanks after the name still find the side")
        << kHome + "   " << kAway + "  " << 1 << "70 71";
    // An upper-case away name is not matched exactly. Its block is read as home, overwriting home
    // with 71, and the away side is never filled.
    QTest::newRow("other case reads as home: away never read, ends with the file")
        << kHome << kAway.toUpper() << 1 << "71 -";
}

void TestMatchReport::clubStatisticsSide() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(QString, firstTitle);
    QFETCH(QString, secondTitle);
    QFETCH(int, complete);
    QFETCH(QString, performances);
    const QString v1 = QStringLiteral("60   50   1   2   3   13  14  10   Pressure   5   4   70");
    const QString v2 = QStringLiteral("60   50   1   2   3   13  14  10   Pressure   5   4   71");
    const QStringList lines = matchHeader() + QStringList{"REFEREE BLOWS FOR FULL TIME"} +
                              statsBlock(firstTitle, v1, homePlayers()) +
                              statsBlock(secondTitle, v2, awayPlayers());
    const MatchReport report = parseMatchReport(lines, clubCode);
    QCOMPARE(int(report.matches.size()), complete);
    const MatchRows rows = matchRows(report.matches[0]);
    QCOMPARE(opt(rows.teams[0].performance) + u' ' + opt(rows.teams[1].performance), performances);
}

void TestMatchReport::playerStatistics() {
    SKIP_UNLESS_IN_THIS_PART();
    // Blank and heading lines between the player lines are not counted; twelve players and a
    // strength line leave the last slot empty; a name is cut to 19 and matched in full.
    QStringList players = playerLines(homePlayers().mid(0, 12));
    // The 11th line gets a 29-character name, which the row is expected to cut to 19 characters
    // ("Bartholomew Feather"), and an extra trailing field, 81, which becomes sub 81.
    players[10] = QStringLiteral(
        "Bartholomew Featherstonehaugh   MIDC/ 12  10 / 8  1 / 1  2 / 1  3 / "
        "2  1 / 0  2 / 1  6  81");
    // The blank, heading and blanks-only lines are inserted among the player lines to show they do
    // not use up a shirt number.
    players.insert(3, QString());
    players.insert(5, QStringLiteral("Name   Pos/Skill"));
    players.insert(7, QStringLiteral("     "));
    // The strength line ends the players, so the 13th row is expected as "Unknown" with zeros.
    players << QStringLiteral("Finishing player strength 140");
    // Paul Kerr is booked twice, and his row keeps the later minute, 61. Bartholomew's "dummies"
    // and "loses control" give his row control 1/2 (successes/attempts). "PAUL KERR" in capitals
    // is not matched to Paul Kerr's row, and Jim Nobody is in neither squad.
    const QStringList body = {
        "Paul Kerr (H DEFC) fouls Park (A STRC)",
        "Paul Kerr has been booked",
        "x",
        "Paul Kerr (H DEFC) fouls Park (A STRC)",
        "61 mins - a",
        "Paul Kerr has been booked",
        "x",
        "Bartholomew Featherstonehaugh (H MIDC) dummies Park",
        "Bartholomew Featherstonehaugh (H MIDC) loses control ",
        "PAUL KERR (H DEFC) dummies Park",
        "Jim Nobody (X) SCORED a volley for Redport Athletic with ease after 3 minutes"};
    // The home block is written by hand: a heading without "Style", a player title naming club
    // "x", and Bartholomew as man of the match, which gives mom 11, his shirt number.
    const QStringList lines =
        matchHeader() + body +
        QStringList{"REFEREE BLOWS FOR FULL TIME", "Finishing Club statistics for " + kHome,
                    "Start Blends", kValues,
                    "Player statistics for x - MAN OF THE MATCH - "
                    "Bartholomew Featherstonehaugh (MIDC)"} +
        players + statsBlock(kAway, kValues, awayPlayers(), "Lee Park");
    const MatchReport report = parseMatchReport(lines, clubCode);
    QCOMPARE(report.matches.size(), size_t(1));
    const MatchRows rows = matchRows(report.matches[0]);
    QCOMPARE(rows.teams[0].mom, 11);
    QCOMPARE(rows.teams[1].mom, 10);
    // section 0 to 1 and section 13 onward keep club and name plus the booked, off and control
    // fields of Paul Kerr's row.
    QCOMPARE(playerText(rows.players[1]).section(u'|', 0, 1) + u'|' +
                 playerText(rows.players[1]).section(u'|', 13),
             QStringLiteral("RDA  |Paul Kerr|booked 61|off -|control -/-"));
    QCOMPARE(playerText(rows.players[10]),
             QStringLiteral("RDA  |Bartholomew Feather|pos 6|#11|sk 12|perf 6|pass 10/8|cross 1/1|"
                            "tackle 2/1|dribble 3/2|shot 1/0|header 2/1|sub 81|booked -|off -|"
                            "control 1/2"));
    QCOMPARE(playerText(rows.players[12]),
             QStringLiteral("RDA  |Unknown|pos 0|#13|sk 0|perf 0|pass 0/0|cross 0/0|tackle 0/0|"
                            "dribble 0/0|shot 0/0|header 0/0|sub 0|booked -|off -|control -/-"));
    // The scorer's name is not among the 13 names: no scorer.
    QCOMPARE(rows.goals.size(), size_t(1));
    QCOMPARE(goalText(rows.goals[0]), QStringLiteral("RDA  |3|type 16|scorer -|assist -"));
}

// summary is the list of lines expected in the summary text, before joinCrLf adds the CRLFs.
void TestMatchReport::summaryBlocks_data() {
    QTest::addColumn<QStringList>("body");
    QTest::addColumn<QStringList>("summary");

    // The block holds only the event line: the chatter and the minute line before it are not kept.
    QTest::newRow("event right after a minute line")
        << QStringList{"Earlier chatter", "90 mins - x", "Tom Baxter (H STRC) HIT THE BAR"}
        << block("90 Minutes: NEAR MISS (Redport Athletic)     Redport Athletic 0  Ashby Town 0",
                 {"Tom Baxter (H STRC) HIT THE BAR"});
    // A goal "after 93 minutes" following a 0-minute line is expected to be titled "Injury time"
    // instead of a minute count.
    QTest::newRow("injury time goal")
        << QStringList{"0 mins - x",
                       "Tom Baxter (H STRC) SCORED a volley for Redport Athletic with ease after "
                       "93 minutes"}
        << block("Injury time: GOAL (Redport Athletic)     Redport Athletic 1  Ashby Town 0",
                 {"Tom Baxter (H STRC) SCORED a volley for Redport Athletic with ease after 93 "
                  "minutes"});
    // The lines kept out are a three-character line, one starting with "&", a dashes line, one
    // starting with the home name and a comma, "Last ten minutes" and "Broken down as". Only "kept
    // line" is buffered with the event.
    QTest::newRow("filter keeps out short, marked and home-comma lines")
        << QStringList{"5 mins - x",
                       "abc",
                       "&note",
                       "-----",
                       "Redport Athletic, on the attack",
                       "Last ten minutes",
                       "Broken down as",
                       "kept line",
                       "Lee Park (A STRC) HIT THE BAR"}
        << block("5 Minutes: NEAR MISS (Ashby Town)     Redport Athletic 0  Ashby Town 0",
                 {"kept line", "Lee Park (A STRC) HIT THE BAR"});
    // The buffer is cleared after each block, so the second near miss holds only its own line.
    QTest::newRow("two events in a row: the second block holds its own line")
        << QStringList{"1 mins - x", "Tom Baxter (H STRC) HIT THE BAR",
                       "Lee Park (A STRC) HIT THE POST"}
        << block("1 Minutes: NEAR MISS (Redport Athletic)     Redport Athletic 0  Ashby Town 0",
                 {"Tom Baxter (H STRC) HIT THE BAR"}) +
               block("1 Minutes: NEAR MISS (Ashby Town)     Redport Athletic 0  Ashby Town 0",
                     {"Lee Park (A STRC) HIT THE POST"});
    // With no event line, the summary is empty.
    QTest::newRow("no events: empty summary")
        << QStringList{"1 mins - x", "nothing"} << QStringList{};
}

void TestMatchReport::summaryBlocks() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(QStringList, body);
    QFETCH(QStringList, summary);
    const MatchReport report = parseMatchReport(match(body), clubCode);
    QCOMPARE(report.matches.size(), size_t(1));
    QCOMPARE(report.matches[0].summaryText, joinCrLf(summary));
    if (summary.isEmpty()) {
        // 18 CRLFs are the six header lines, four blanks, six tally lines and two blanks, as in
        // the two-match header.
        QCOMPARE(report.matches[0].headerText.count(kCrLf), 18);
    }
}

void TestMatchReport::matchStateStartsEmpty() {
    SKIP_UNLESS_IN_THIS_PART();
    // The first match ends with a foul, a minute and buffered lines; nothing of it may show in
    // the second match's first booking.
    const QStringList first = match({"33 mins - x", "Ray Dunn (A MIDC) fouls Tom Baxter (H STRC)",
                                     "Left over from the first match"});
    const QStringList second =
        match({"Rob Finch has been booked", "next line"}, QStringLiteral("Kelso Rovers"), kHome);
    const MatchReport report = parseMatchReport(first + second, clubCode);
    QCOMPARE(report.matches.size(), size_t(2));
    const ParsedMatch& m = report.matches[1];
    QCOMPARE(eventsText(m), QStringLiteral("score 0-0; side 0: booked Rob Finch@0; side 2: tally "
                                           "0/0/0/1/0"));
    // The title has no minute and no club, ": BOOKING ()". This shows that neither the first
    // match's 33-minute line nor its away foul carried over.
    QCOMPARE(m.summaryText, joinCrLf(block(": BOOKING ()     Kelso Rovers 0  Redport Athletic 0",
                                           {"Rob Finch has been booked", "next line"})));
}

// Pushes every bounded list past its limit in one match. 22 goals with 2 over leave 20 kept, and
// 16 bookings with 3 over leave 13 kept.
void TestMatchReport::listsAreBounded() {
    SKIP_UNLESS_IN_THIS_PART();
    QStringList body;
    for (int i = 1; i <= 22; ++i) {
        body << QStringLiteral(
                    "Tom Baxter (H STRC) SCORED a volley for Redport Athletic with "
                    "ease after %1 minutes")
                    .arg(i);
    }
    // This assist follows the 22nd goal, which is not kept, so the last kept goal must not get it.
    body << QStringLiteral("And set up by Jack Moss which was the last");
    for (int i = 1; i <= 15; ++i) {
        // Each round is a foul, a booking, a filler line, a sending off and another filler line,
        // 15 times. Ray Dunn's away lists get 15 entries each, 2 beyond the limit.
        body << QStringLiteral("Ray Dunn (A MIDC) fouls Tom Baxter (H STRC)")
             << QStringLiteral("Ray Dunn has been booked") << QStringLiteral("again")
             << QStringLiteral("Ray Dunn has been SENT OFF") << QStringLiteral("again");
    }
    for (int i = 1; i <= 15; ++i) {
        // Fifteen different players with one control each, so 2 do not fit in the list.
        body << QStringLiteral("Player %1 (H MIDC) dummies Park").arg(i);
    }
    // Three hundred more controls by Player 1 push his counts past a byte, and both are expected
    // to stop at 255.
    for (int i = 1; i <= 300; ++i) {
        body << QStringLiteral("Player 1 (H MIDC) dummies Park");
    }
    // A 16th booking after a 1000-minute line. The booking tally reaches 16 while the list stays
    // at its limit.
    body << QStringLiteral("1000 mins - long game") << QStringLiteral("Ray Dunn (A MIDC) fouls x")
         << QStringLiteral("Ray Dunn has been booked") << QStringLiteral("x");
    const MatchReport report = parseMatchReport(match(body), clubCode);
    QCOMPARE(report.matches.size(), size_t(1));
    const ParsedMatch& m = report.matches[0];
    QCOMPARE(m.homeScore, 22);
    QCOMPARE(m.sides[1].goals.size(), size_t(kMaxGoals));
    QVERIFY(m.sides[1].goals.back().assist.isEmpty());  // the dropped goal's assist goes too
    QCOMPARE(m.sides[2].bookings.size(), size_t(kMaxListEntries));
    QCOMPARE(m.sides[2].sendingsOff.size(), size_t(kMaxListEntries));
    QCOMPARE(m.sides[2].bookingTally, 16);
    QCOMPARE(m.sides[1].controls.size(), size_t(kMaxListEntries));
    QCOMPARE(m.sides[1].controls[0].attempts, 255);
    QCOMPARE(m.sides[1].controls[0].successes, 255);
    QCOMPARE(m.overflow.goals, 2);
    QCOMPARE(m.overflow.bookings, 3);
    QCOMPARE(m.overflow.sendingsOff, 2);
    QCOMPARE(m.overflow.controlPlayers, 2);
    // 15 + 300 control lines since the last block: the buffer started again three times.
    QCOMPARE(m.overflow.eventLines, 300);
    QCOMPARE(matchRows(m).goals.size(), size_t(kMaxGoals));
    // The score counts every goal, also the two the goal rows leave out.
    QCOMPARE(m.sides[1].goalsLeftOut, 2);
    // The team row's score is 22, the full count, while matchRows gives only the kept goals.
    QCOMPARE(matchRows(m).teams[0].score, 22.0);
}

void TestMatchReport::truncatedReports_data() {
    QTest::addColumn<int>("keep");  // lines of the full match kept
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<bool>("complete");

    const QStringList full =
        match({"1 mins - x", "Ray Dunn (A MIDC) fouls Baxter", "Ray Dunn has been booked"});
    // The index of the full-time line. Keeping that many lines ends the report just before the
    // whistle, right after the booking line.
    const int whistle = int(full.indexOf("REFEREE BLOWS FOR FULL TIME"));
    // Four lines stop inside the header; six stop right after it. Neither gives a complete match.
    QTest::newRow("ends inside the header") << 4 << QStringList{} << false;
    QTest::newRow("ends after the header") << 6 << QStringList{} << false;
    QTest::newRow("ends right after a booking line") << whistle << QStringList{} << false;
    // The extra line after the header is a substitution or tactic change cut off at the end of the
    // file, leaving the match unfinished.
    QTest::newRow("ends right after a substitution line")
        << 6 << QStringList{"Ashby Town SUBSTITUTION. x"} << false;
    QTest::newRow("ends right after a tactic change")
        << 6 << QStringList{"Ashby Town adjusted themselves"} << false;
    // Keeping the whistle itself is enough for a complete match, even with no statistics. The
    // later offsets count into the home block: +2 keeps its title, +4 its values line, +8 four
    // players, and +18 the whole block.
    QTest::newRow("ends right after the final whistle") << whistle + 1 << QStringList{} << true;
    QTest::newRow("ends before Start Blends") << whistle + 2 << QStringList{} << true;
    QTest::newRow("ends before the values line") << whistle + 3 << QStringList{} << true;
    QTest::newRow("ends before the player title") << whistle + 4 << QStringList{} << true;
    QTest::newRow("ends among the player lines") << whistle + 8 << QStringList{} << true;
    QTest::newRow("ends between the blocks") << whistle + 18 << QStringList{} << true;
    // Both statistics blocks without the full-time line leave the match unfinished.
    QTest::newRow("both blocks without a whistle")
        << 0
        << matchHeader() + statsBlock(kHome, kValues, homePlayers()) +
               statsBlock(kAway, kValues, awayPlayers())
        << false;
}

void TestMatchReport::truncatedReports() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(int, keep);
    QFETCH(QStringList, extra);
    QFETCH(bool, complete);
    const QStringList full =
        match({"1 mins - x", "Ray Dunn (A MIDC) fouls Baxter", "Ray Dunn has been booked"});
    const MatchReport report = parseMatchReport(full.mid(0, keep) + extra, clubCode);
    QCOMPARE(int(report.matches.size()), complete ? 1 : 0);
    QCOMPARE(int(report.unfinished.size()), complete ? 0 : 1);
    const ParsedMatch& m = complete ? report.matches[0] : report.unfinished[0];
    QCOMPARE(m.complete, complete);
    // matchRows gives 26 player rows whether the match is complete or unfinished.
    QCOMPARE(matchRows(m).players.size(), size_t(26));
}

void TestMatchReport::demoReports() {
    SKIP_UNLESS_IN_THIS_PART();
    const MatchReport league = parseMatchReport(demo::demoLeagueReport(), clubCode);
    QCOMPARE(league.matches.size(), size_t(2));
    QCOMPARE(league.unfinished.size(), size_t(0));
    const ParsedMatch& m = league.matches[0];
    // The 1-based report line where the league match begins, past the preview lines.
    QCOMPARE(m.firstLine, 5);  // after the preview
    QCOMPARE(eventsText(m),
             QStringLiteral(
                 "score 3-2; side 1: tally 0/0/1/0/1, goal Colm Deasy@23 t8 a[Karl Jensen], goal "
                 "Sam Hale@55 t10 a[], goal Iwan Pugh@88 t13 a[], off Marco Vitti@71, control Colm "
                 "Deasy 1/1, control Karl Jensen 1/1; side 2: tally 1/1/0/1/0, goal Lee Park@38 "
                 "t6 a[Nick Ash], goal Lee Park@78 t17 a[], booked Ray Dunn@9, control Lee Park "
                 "1/0, formation 4"));
    const MatchRows rows = matchRows(m);
    QCOMPARE(rows.goals.size(), size_t(5));
    // The goal row is expected to have no scorer, and the scorer is also absent from the goal's
    // side.
    QVERIFY(!rows.goals[1].scorer);  // the own goal's scorer plays for the other side
    QCOMPARE(rows.teams[1].endTactic, std::optional<std::int16_t>(23));
    QCOMPARE(rows.teams[1].shotsOn, std::optional<double>(4));
    // Index 13 + 11 is the away #12, expected to come on at 67.
    QCOMPARE(rows.players[13 + 11].timeSub, std::optional<double>(67));

    const ParsedMatch& friendly = league.matches[1];
    QCOMPARE(matchRows(friendly).teams[0].shotsOn, std::optional<double>(0));
    QCOMPARE(matchRows(friendly).teams[0].shotsOff, std::optional<double>(3));

    const MatchReport cup = parseMatchReport(demo::demoCupFinalReport(), clubCode);
    QCOMPARE(cup.matches.size(), size_t(1));
    // The cup final gives round 27, neutral venues, four goal rows with one at 118, and a summary
    // that mentions penalties.
    const MatchRows final = matchRows(cup.matches[0]);
    QCOMPARE(final.main.roundType, 27);
    QCOMPARE(final.teams[0].venue, QStringLiteral("N"));
    QCOMPARE(final.goals.size(), size_t(4));
    QCOMPARE(final.goals[1].time, 118.0);
    QCOMPARE(final.goals[3].type, 19.0);
    QVERIFY(cup.matches[0].summaryText.contains("on penalties."));
}

void TestMatchReport::readsFromSquadSheetsFolder() {
    SKIP_UNLESS_IN_THIS_PART();
    // The fixture provides a program folder for this test, and the demo reports are written into
    // it before reading by name.
    ProgramFolderFixture folder;
    QVERIFY(demo::writeDemoMatchReports(folder.path()));
    QString error;
    const auto report = readMatchReport(QStringLiteral("ashv#league.txt"), clubCode, &error);
    QVERIFY2(report, qPrintable(error));
    QCOMPARE(report->matches.size(), size_t(2));

    // A missing report fails, and the error names the file.
    QVERIFY(!readMatchReport(QStringLiteral("missing#.txt"), clubCode, &error));
    QVERIFY(error.contains("missing#.txt"));
    QVERIFY(writeTestFile(folder.file("secret#.txt"), "x v y\r\n"));
    // A name that climbs out with ".." is refused even though a file with that name exists in the
    // program folder. ".." alone is refused too.
    QVERIFY(!readMatchReport(QStringLiteral("../secret#.txt"), clubCode, &error));
    QVERIFY(!readMatchReport(QStringLiteral(".."), clubCode, &error));
}

// With no callback given, codes come from the club table. Only Ash Vale is added, so the home club
// gets "9999". The away code is "ASHV" in the main row and "ASHV " in the team, player and goal
// rows.
void TestMatchReport::clubCodesFromTheClubTable() {
    SKIP_UNLESS_IN_THIS_PART();
    ClearStatsClubTable();
    QVERIFY(AddStatsClub(QStringLiteral("ASHV"), QStringLiteral("Ash Vale"),
                         QStringLiteral("Ash Vale")));
    const MatchReport report = parseMatchReport(demo::demoCupFinalReport());
    ClearStatsClubTable();
    QCOMPARE(report.matches.size(), size_t(1));
    const MatchRows rows = matchRows(report.matches[0]);
    QCOMPARE(rows.main.homeSide, QStringLiteral("9999"));
    QCOMPARE(rows.main.awaySide, QStringLiteral("ASHV"));
    QCOMPARE(rows.teams[1].club, QStringLiteral("ASHV "));
    QCOMPARE(rows.players[13].club, QStringLiteral("ASHV "));
    QCOMPARE(rows.goals[2].club, QStringLiteral("ASHV "));
}

// Two clubs whose names differ only in letter case: every line that spells one side's name as the
// title does is that side's, though the other's name is the same text in any case.
void TestMatchReport::clubsAlikeButForCase() {
    SKIP_UNLESS_IN_THIS_PART();
    ClearStatsClubTable();
    QVERIFY(AddStatsClub(QStringLiteral("OKT"), QStringLiteral("Oakham Town"),
                         QStringLiteral("Oakham Town")));
    QVERIFY(AddStatsClub(QStringLiteral("OKU"), QStringLiteral("OAKHAM TOWN"),
                         QStringLiteral("OAKHAM TOWN")));
    const MatchReport report =
        parseMatchReport(fixtureLines(QStringLiteral("match_report_clubs_alike_but_for_case.txt")));
    ClearStatsClubTable();
    QCOMPARE(report.matches.size(), size_t(1));
    const ParsedMatch& m = report.matches[0];
    QStringList header;
    for (int s : {1, 2}) {
        const ReportSide& side = m.sides[s];
        header << QStringLiteral("%1 %2 %3 %4")
                      .arg(side.code, side.startFormation)
                      .arg(side.startTactic)
                      .arg(blends(side.startBlends));
    }
    // The padded code "OKT  " followed by one space is why three blanks come before the formation.
    // Each side keeps its own header values.
    QCOMPARE(header, QStringList({"OKT   2 1 12 14 9", "OKU   1 2 10 11 13"}));
    QCOMPARE(QStringLiteral("%1-%2").arg(m.homeScore).arg(m.awayScore), QStringLiteral("1-1"));
    QVERIFY2(m.summaryText.contains(
                 QStringLiteral("60 Minutes: GOAL (OAKHAM TOWN)     Oakham Town 1  OAKHAM TOWN 1")),
             qPrintable(m.summaryText));
    const MatchRows rows = matchRows(m);
    QStringList goals;
    for (const MatchGoalRow& goal : rows.goals) {
        goals << goalText(goal);
    }
    // Each goal goes to the club whose name is spelled exactly as the title spells it, so the
    // scores come out 1-1 and not 2-0.
    QCOMPARE(goals, QStringList({"OKT  |20|type 8|scorer 3|assist 2",
                                 "OKU  |60|type 13|scorer 3|assist 2"}));
    QCOMPARE(rows.teams[0].score, 1.0);
    QCOMPARE(rows.teams[1].score, 1.0);
}

void TestMatchReport::garbledReportsNeverCrash_data() {
    // The rounds parsed, of the one sequence of garbled reports: each run of them a row of its
    // own, so that the program's parts share them out.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // 1500 rounds over 6 rows gives 250 per row: row r runs from r*250 to (r+1)*250 - 1, so row 1
    // covers rounds 250 to 499. Integer division keeps the rows contiguous even when the counts do
    // not divide evenly.
    constexpr int kRounds = 1500;
    constexpr int kRows = 6;
    for (int row = 0; row < kRows; ++row) {
        const int first = row * kRounds / kRows;
        const int last = (row + 1) * kRounds / kRows - 1;
        QTest::addRow("rounds %d to %d", first, last) << first << last;
    }
}

void TestMatchReport::garbledReportsNeverCrash() {
    SKIP_UNLESS_IN_THIS_PART();
    QFETCH(int, first);
    QFETCH(int, last);
    // Rounds cycle through the three sources by round % 3.
    const QList<QStringList> sources = {
        demo::demoLeagueReport(), demo::demoCupFinalReport(),
        fixtureLines(QStringLiteral("match_report_two_matches.txt"))};
    // Fragments the parser looks for. They are inserted at random places so the garbled lines
    // reach its branches rather than only being skipped as commentary.
    const QStringList markers = {" v ",
                                 " mins - ",
                                 " saves ",
                                 " has been booked",
                                 " SCORED ",
                                 "Finishing Club statistics for",
                                 "Start Blends",
                                 "Player statistics for",
                                 "/ ",
                                 "   ",
                                 "  ",
                                 "(",
                                 "(H",
                                 "(A",
                                 "REFEREE BLOWS FOR FULL TIME",
                                 " for ",
                                 " with",
                                 "adjusted themselves",
                                 " SUBSTITUTION.",
                                 "current blends are",
                                 "Pos/Skill"};
    // A fixed seed makes the sequence the same on every run, so a failing round can be found
    // again.
    QRandomGenerator random(20240612);
    // The rounds before `first` are garbled again, unparsed, for the generator to reach the
    // same state.
    for (int round = 0; round <= last; ++round) {
        QStringList lines = sources[round % sources.size()];
        // Each round makes 1 to 12 edits. The loop stops early once the list is empty, because
        // bounded(0) cannot pick a line.
        const int edits = 1 + int(random.bounded(12));
        for (int e = 0; e < edits && !lines.isEmpty(); ++e) {
            const int at = int(random.bounded(int(lines.size())));
            QString& line = lines[at];
            switch (random.bounded(8)) {
                case 0:
                    lines.remove(at);
                    break;
                case 1:
                    // Cuts the line to a random length from 0 to its full size.
                    line.truncate(int(random.bounded(int(line.size()) + 1)));
                    break;
                case 2:
                    line.insert(int(random.bounded(int(line.size()) + 1)),
                                markers[int(random.bounded(int(markers.size())))]);
                    break;
                case 3:
                    for (int i = 0; i < line.size(); ++i) {
                        if (random.bounded(6) == 0) {
                            // About one character in six is replaced with a random code from 0 to
                            // 255, control characters and NUL included.
                            line[i] = QChar(ushort(random.bounded(256)));
                        }
                    }
                    break;
                case 4:
                    // Duplicates a random line in front of the chosen one.
                    lines.insert(at, lines[int(random.bounded(int(lines.size())))]);
                    break;
                case 5:
                    lines.swapItemsAt(at, int(random.bounded(int(lines.size()))));
                    break;
                case 6:
                    // A run of up to 39999 nines, for number fields far larger than any integer
                    // type.
                    line = QString(int(random.bounded(40000)), QChar(u'9'));
                    break;
                default:
                    // Drops the chosen line and everything after it.
                    lines = lines.mid(0, at);  // the file ends early
                    break;
            }
        }
        // The skip comes after the edits, so the earlier rounds still use up the same random
        // numbers.
        if (round < first) {
            continue;
        }
        const MatchReport report = parseMatchReport(lines, clubCode);
        // Complete and unfinished matches are both checked against the list limits and the fixed
        // 26 player rows.
        for (const auto* list : {&report.matches, &report.unfinished}) {
            for (const ParsedMatch& m : *list) {
                for (const ReportSide& side : m.sides) {
                    QVERIFY(side.goals.size() <= size_t(kMaxGoals));
                    QVERIFY(side.bookings.size() <= size_t(kMaxListEntries));
                    QVERIFY(side.sendingsOff.size() <= size_t(kMaxListEntries));
                    QVERIFY(side.controls.size() <= size_t(kMaxListEntries));
                }
                const MatchRows rows = matchRows(m);
                QCOMPARE(rows.players.size(), size_t(26));
            }
        }
    }
}

// Runs the test class without a GUI application. The moc include is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(TestMatchReport)
#include "tst_match_report.moc"
