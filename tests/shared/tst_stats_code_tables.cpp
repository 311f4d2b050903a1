/*
 * Qt Test cases for the shared stats lookups: GetBetween's text slicing, the index lookups for
 * skills, competitions, rounds, goal types, tactics, formations and positions, the per-program
 * name tables, and the club table that turns club names into codes. Most checks come in pairs: a
 * _data slot adds named rows, and the test slot of the same name reads them with QFETCH. The club
 * table is global state, so init clears it before every test function. Club tests fill it with
 * AddStatsClub and then check the code returned, the hit row StatsClubHit reports, and the list
 * TakeClubNamesNotToldApart drains. The table-row and trade-line tests use a local ClubNames list
 * and a GivenWeek that answers which clubs play and which squads hold a player.
 */
#include <QtTest>

#include "shared/StatsClubTable.h"
#include "shared/StatsCodeTables.h"

// The lookups that turn the texts of the weekly files and match reports into stored numbers;
// their first-match order and their answers for unknown texts are what the stored rows hold.
class TestStatsCodeTables : public QObject {
    Q_OBJECT
private slots:
    void init();
    void getBetween_data();
    void getBetween();
    void getBetweenLongText();
    void lookups_data();
    void lookups();
    void roundAfterCompetition_data();
    void roundAfterCompetition();
    void formationsAndPositions_data();
    void formationsAndPositions();
    void leagueTableNumber();
    void viewerTexts_data();
    void viewerTexts();
    void viewerTextsChangeTheLookups();
    void clubCodeLookup();
    void clubNamesLongOrInOtherCase_data();
    void clubNamesLongOrInOtherCase();
    void clubNameFitsSeveral_data();
    void clubNameFitsSeveral();
    void tableRowClubs_data();
    void tableRowClubs();
    void tradeLineClubs_data();
    void tradeLineClubs();
    void clubCodeCachedRowAfterRefill();
    void clubTableFull();
};

// Runs before each test function, so every test starts with an empty club table and, as
// clubNameFitsSeveral shows, an empty list of names not told apart.
void TestStatsCodeTables::init() {
    ClearStatsClubTable();
}

void TestStatsCodeTables::getBetween_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("result");
    // The markers are found without regard to case. An empty start means "from the beginning" and
    // an empty end means "to the end of the text".
    QTest::newRow("before the end marker") << "Arsenal - ARS"
                                           << ""
                                           << " - "
                                           << "Arsenal";
    QTest::newRow("after the start marker") << "Arsenal - ARS"
                                            << " - "
                                            << ""
                                            << "ARS";
    QTest::newRow("markers in other case") << "Club: Rovers TEAM: x"
                                           << "club: "
                                           << " team:"
                                           << "Rovers";
    // With the start marker missing, the result begins at the 1-based position equal to the
    // marker's length. " (" has length 2, so "abcdef" gives "bcdef".
    QTest::newRow("start marker missing starts at its length") << "abcdef"
                                                               << " ("
                                                               << ")"
                                                               << "bcdef";
    // The end marker is looked for only after the start marker. The ")" before " (" is passed
    // over, so the slice runs to the end of the text.
    QTest::newRow("end marker only before the start") << "x) abc (def"
                                                      << " ("
                                                      << ")"
                                                      << "def";
    // Only this exact capitalised sentence gives an empty answer with empty markers. The next row
    // shows that the lower-case sentence is sliced like any other text.
    QTest::newRow("no scheduled matches") << "No scheduled matches for next week"
                                          << ""
                                          << ""
                                          << "";
    QTest::newRow("no scheduled matches, other case is a text")
        << "no scheduled matches for next week"
        << "no "
        << " for"
        << "scheduled matches";
    // Here the start marker is missing and its length (4) is past the end of a 2-character text,
    // so nothing is left to return.
    QTest::newRow("missing start marker longer than the text") << "ab"
                                                               << "xyzw"
                                                               << ""
                                                               << "";
    QTest::newRow("start marker at the very end") << "name - "
                                                  << " - "
                                                  << "x"
                                                  << "";
    QTest::newRow("empty text") << ""
                                << "a"
                                << "b"
                                << "";
}

void TestStatsCodeTables::getBetween() {
    QFETCH(QString, text);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, result);
    QCOMPARE(GetBetween(text, start, end), result);
}

void TestStatsCodeTables::getBetweenLongText() {
    // Positions are 16-bit: past 32,767 the answer is empty, never a crash.
    const QString head = QStringLiteral("Name - ABC");
    QString longText = head + QString(40000, u'x');
    // The end marker lies within the first few characters, so the cut-off does not reach it and
    // the head before " - " comes back.
    QCOMPARE(GetBetween(longText, QString(), QStringLiteral(" - ")), QStringLiteral("Name"));
    // The start marker is found, but the rest of the text runs far past 32,767 characters, so the
    // answer is empty instead of 40,003 characters.
    QCOMPARE(GetBetween(longText, QStringLiteral(" - "), QString()), QString());
    // Both markers lie only after 40,000 characters, beyond the reach of a 16-bit position, so
    // nothing is found.
    QCOMPARE(GetBetween(QString(40000, u'x') + QStringLiteral("[a]"), QStringLiteral("["),
                        QStringLiteral("]")),
             QString());
}

// One row per lookup call: the function, its argument and what it must give.
void TestStatsCodeTables::lookups_data() {
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("result");
    // A skill code must match a table entry exactly: two letters, in capitals, with no blanks.
    // Anything else, the empty text included, gives 11.
    QTest::newRow("skill code") << "SkillIndex"
                                << "PA" << 1;
    QTest::newRow("skill DE is defensive heading") << "SkillIndex"
                                                   << "DE" << 7;
    QTest::newRow("skill code in lower case") << "SkillIndex"
                                              << "pa" << 11;
    QTest::newRow("squad-sheet DF is no skill code") << "SkillIndex"
                                                     << "DF" << 11;
    QTest::newRow("skill code with a blank") << "SkillIndex"
                                             << "PA " << 11;
    // Checks the whole skill table in order: codes[i - 1] must give i. For example, codes[6] is
    // "DE" and must give 7, which agrees with the row above.
    const QStringList codes = {"PA", "CO", "TA", "RU", "SH", "DR", "DE", "OF", "ST", "CR"};
    for (int i = 1; i <= 10; ++i) {
        QTest::addRow("skill code %d", i) << "SkillIndex" << codes[i - 1] << i;
    }
    QTest::newRow("skill code's letters swapped") << "SkillIndex"
                                                  << "AP" << 11;
    QTest::newRow("skill code's first letter alone") << "SkillIndex"
                                                     << "P" << 11;
    QTest::newRow("no skill code") << "SkillIndex"
                                   << "" << 11;
    // The second letter is a full-width A (U+FF21), not ASCII "A". A lookup that folded character
    // widths would wrongly match "PA".
    QTest::newRow("skill code with a wide letter")
        << "SkillIndex" << QStringLiteral("P\uFF21") << 11;
    // Prefix lookups ignore case and take the first competition name the text starts with. Texts
    // that start with no name give 50. So do texts shorter than every name, and the text "Unknown"
    // itself.
    QTest::newRow("prefix: European Cup before European Cup KO") << "CompetitionFromPrefix"
                                                                 << "European Cup KO Last 16" << 22;
    QTest::newRow("prefix ignores case") << "CompetitionFromPrefix"
                                         << "english premier 12" << 2;
    QTest::newRow("prefix: World Cup Finals") << "CompetitionFromPrefix"
                                              << "World Cup Finals SF" << 36;
    QTest::newRow("prefix: unknown") << "CompetitionFromPrefix"
                                     << "Village Shield" << 50;
    QTest::newRow("prefix: text shorter than a name") << "CompetitionFromPrefix"
                                                      << "Engl" << 50;
    QTest::newRow("prefix: Unknown is never matched") << "CompetitionFromPrefix"
                                                      << "Unknown" << 50;
    // In-text lookups find a name anywhere in the text, but only in its exact case. Where both
    // "World Cup Finals" and "World Cup" occur, the longer name wins: 36, not 37.
    QTest::newRow("in text: European Cup KO") << "CompetitionInText"
                                              << "the European Cup KO Final" << 22;
    QTest::newRow("in text: World Cup Finals") << "CompetitionInText"
                                               << "a World Cup Finals game" << 36;
    QTest::newRow("in text: World Cup") << "CompetitionInText"
                                        << "a World Cup game" << 37;
    QTest::newRow("in text is case-sensitive") << "CompetitionInText"
                                               << "english premier" << 50;
    // Round lookups ignore case, and a longer round name wins over one it contains, as "QF 1st
    // Leg" does over "QF". A bare match number n gives 50 + n: "Match 7" gives 57, and "MATCH 12"
    // and " 12" both give 62.
    QTest::newRow("round in text") << "RoundInText"
                                   << "Last 16 2nd Leg" << 17;
    QTest::newRow("round: Final") << "RoundInText"
                                  << "Final" << 27;
    QTest::newRow("round: QF 1st Leg before QF") << "RoundInText"
                                                 << " qf 1st leg" << 19;
    QTest::newRow("round: No Round") << "RoundInText"
                                     << "No Round" << 28;
    QTest::newRow("round: match number") << "RoundInText"
                                         << "Match 7" << 57;
    QTest::newRow("round: match number in capitals") << "RoundInText"
                                                     << "MATCH 12" << 62;
    QTest::newRow("round: leading number") << "RoundInText"
                                           << " 12" << 62;
    QTest::newRow("round: nothing") << "RoundInText"
                                    << "friendly" << 50;
    // 99999 does not fit in 16 bits, so it is treated as no number and the result is the no-round
    // value 50, not 50 + 99999.
    QTest::newRow("round: number too large for 16 bits") << "RoundInText"
                                                         << "99999" << 50;
    // Goal types ignore case. "half volley" must be tried before "volley", or the text would give
    // 16. Texts with no known type, "Unknown" included, give 21.
    QTest::newRow("goal: low shot is always 8") << "GoalTypeIndex"
                                                << "a low shot" << 8;
    QTest::newRow("goal: half volley before volley") << "GoalTypeIndex"
                                                     << "a half volley" << 13;
    QTest::newRow("goal: volley") << "GoalTypeIndex"
                                  << "a crashing VOLLEY" << 16;
    QTest::newRow("goal: unknown") << "GoalTypeIndex"
                                   << "a tap in" << 21;
    QTest::newRow("goal: Unknown text is not a type") << "GoalTypeIndex"
                                                      << "Unknown" << 21;
    // A tactic must be the whole text, in any case; a trailing blank is enough to miss. Entry 0's
    // name is never matched, so it gives 23 like "No Tactic".
    QTest::newRow("tactic ignores case") << "TacticIndex"
                                         << "route one" << 15;
    QTest::newRow("tactic must be the whole text") << "TacticIndex"
                                                   << "Route One " << 23;
    QTest::newRow("tactic 0 is never matched") << "TacticIndex"
                                               << "No Specific Tactic Employed" << 23;
    QTest::newRow("tactic No Tactic") << "TacticIndex"
                                      << "No Tactic" << 23;
    QTest::newRow("tactic Sardines") << "TacticIndex"
                                     << "Sardines" << 22;
}

void TestStatsCodeTables::lookups() {
    QFETCH(QString, function);
    QFETCH(QString, argument);
    QFETCH(int, result);
    // The result starts at -1, a value no lookup is expected to return, so a row whose function
    // name fits no branch fails instead of passing by chance.
    int got = -1;
    if (function == u"SkillIndex") {
        got = SkillIndex(argument);
    } else if (function == u"CompetitionFromPrefix") {
        got = CompetitionFromPrefix(argument);
    } else if (function == u"CompetitionInText") {
        got = CompetitionInText(argument);
    } else if (function == u"RoundInText") {
        got = RoundInText(argument);
    } else if (function == u"GoalTypeIndex") {
        got = GoalTypeIndex(argument);
    } else if (function == u"TacticIndex") {
        got = TacticIndex(argument);
    }
    QCOMPARE(got, result);
}

void TestStatsCodeTables::roundAfterCompetition_data() {
    QTest::addColumn<int>("competition");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    // The competition index comes first, and only the text after that competition's name is read
    // for the round. "English Premier 12" with competition 2 gives 62, the same as " 12" alone.
    QTest::newRow("league match number") << 2 << "English Premier 12" << 62;
    QTest::newRow("round name") << 13 << "League Cup Last 16 2nd Leg" << 17;
    QTest::newRow("round name in other case") << 13 << "League Cup last 64" << 12;
    QTest::newRow("final") << 22 << "European Cup Final" << 27;
    QTest::newRow("no number") << 16 << "Friendly Match" << 50;
    // Unlike RoundInText, which gives 28 for "No Round", a round that follows a competition never
    // matches that name and falls back to 50.
    QTest::newRow("No Round is never matched") << 13 << "League Cup No Round" << 50;
    // Competition 99 is outside the table, so no name is taken off and " 5" is read whole, giving
    // 50 + 5 = 55.
    QTest::newRow("competition out of range") << 99 << " 5" << 55;
}

void TestStatsCodeTables::roundAfterCompetition() {
    QFETCH(int, competition);
    QFETCH(QString, text);
    QFETCH(int, result);
    QCOMPARE(RoundAfterCompetition(competition, text), result);
}

void TestStatsCodeTables::formationsAndPositions_data() {
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("result");
    // Report formations need exactly two blanks between the numbers; blanks around them are
    // dropped. One blank or an unknown layout gives code "16". "  2  4  4 " gives "15", whose
    // name, below, is "2 - 4 - 4".
    QTest::newRow("report formation") << "ReportFormationCode"
                                      << "4  4  2"
                                      << "2";
    QTest::newRow("report formation with blanks around") << "ReportFormationCode"
                                                         << "  2  4  4 "
                                                         << "15";
    QTest::newRow("report formation with one blank") << "ReportFormationCode"
                                                     << "4 4 2"
                                                     << "16";
    QTest::newRow("report formation unknown") << "ReportFormationCode"
                                              << "1  1  8"
                                              << "16";
    // Formation names are looked up from text with blanks trimmed. Codes 0 and 16, and anything
    // past 16, give the empty text in the default tables.
    QTest::newRow("formation name") << "StatsFormationName"
                                    << "5"
                                    << "5 - 4 - 1";
    QTest::newRow("formation name with blanks") << "StatsFormationName"
                                                << " 15 "
                                                << "2 - 4 - 4";
    QTest::newRow("formation 0") << "StatsFormationName"
                                 << "0"
                                 << "";
    QTest::newRow("formation 16") << "StatsFormationName"
                                  << "16"
                                  << "";
    QTest::newRow("formation out of range") << "StatsFormationName"
                                            << "17"
                                            << "";
    // Position codes are trimmed but compared in exact case. Lower case or empty input gives "0".
    QTest::newRow("position") << "PositionIndex"
                              << "AGKP"
                              << "1";
    QTest::newRow("position STRR") << "PositionIndex"
                                   << " STRR "
                                   << "10";
    QTest::newRow("position is case-sensitive") << "PositionIndex"
                                                << "midc"
                                                << "0";
    QTest::newRow("position unknown") << "PositionIndex"
                                      << ""
                                      << "0";
}

void TestStatsCodeTables::formationsAndPositions() {
    QFETCH(QString, function);
    QFETCH(QString, argument);
    QFETCH(QString, result);
    if (function == u"ReportFormationCode") {
        QCOMPARE(ReportFormationCode(argument), result);
    } else if (function == u"StatsFormationName") {
        QCOMPARE(StatsFormationName(argument), result);
    } else {
        QCOMPARE(PositionIndex(argument), result);
    }
}

void TestStatsCodeTables::leagueTableNumber() {
    // League table files are matched by file name without regard to case and give a number. A file
    // name the table lacks, such as "ENG4TABS.TXT", gives no value instead of a number.
    QCOMPARE(LeagueTableNumber(QStringLiteral("EngTabs.txt")), std::optional<int>(1));
    QCOMPARE(LeagueTableNumber(QStringLiteral("SPATABS.TXT")), std::optional<int>(9));
    QCOMPARE(LeagueTableNumber(QStringLiteral("ENG4TABS.TXT")), std::nullopt);
    // The int overload of StatsFormationName gives the same text as the string overload given "5".
    QCOMPARE(StatsFormationName(5), QStringLiteral("5 - 4 - 1"));
    QCOMPARE(StatsTables().LeagueTableNames[9], QStringLiteral("Spanish Premier"));
    // Index 10 exists in LeagueTableNames but holds the empty text, while 9 is the last named
    // league.
    QCOMPARE(StatsTables().LeagueTableNames[10], QString());
}

// The viewer's four texts, and that everything else stays as the client has it.
void TestStatsCodeTables::viewerTexts_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("orderform");
    QTest::addColumn<QString>("tallyview");
    // Competition 1 is the one entry named differently by the two programs. Tallyview also shows
    // "All" for tactic and formation 0, and "? - ? - ?" for formation 16, where Orderform has no
    // name.
    QTest::newRow("competition 1") << "competition" << 1 << "Iberian Premier"
                                   << "Spanish Premier";
    QTest::newRow("competition 2") << "competition" << 2 << "English Premier"
                                   << "English Premier";
    QTest::newRow("tactic 0") << "tactic" << 0 << "No Specific Tactic Employed"
                              << "All";
    QTest::newRow("tactic 23") << "tactic" << 23 << "No Tactic"
                               << "No Tactic";
    QTest::newRow("formation 0") << "formation" << 0 << ""
                                 << "All";
    QTest::newRow("formation 16") << "formation" << 16 << ""
                                  << "? - ? - ?";
    QTest::newRow("formation 1") << "formation" << 1 << "4 - 3 - 3"
                                 << "4 - 3 - 3";
    QTest::newRow("round 29") << "round" << 29 << "Unknown"
                              << "Unknown";
}

void TestStatsCodeTables::viewerTexts() {
    QFETCH(QString, table);
    QFETCH(int, index);
    QFETCH(QString, orderform);
    QFETCH(QString, tallyview);
    // Builds the same lookup for either program: the three name tables are read from that
    // program's StatsCodeTables, and formations go through the program-aware StatsFormationName.
    const auto text = [&](StatsProgram program) {
        const StatsCodeTables& t = StatsTables(program);
        if (table == u"competition") {
            return t.CompetitionNames[index];
        }
        if (table == u"tactic") {
            return t.TacticNames[index];
        }
        if (table == u"round") {
            return t.RoundNames[index];
        }
        return StatsFormationName(index, program);
    };
    // Orderform is read before and after Tallyview. Building or reading the Tallyview tables must
    // not overwrite the Orderform tables they are shared with.
    QCOMPARE(text(StatsProgram::Orderform), orderform);
    QCOMPARE(text(StatsProgram::Tallyview), tallyview);
    // The viewer's tables leave the client's as they were.
    QCOMPARE(text(StatsProgram::Orderform), orderform);
}

void TestStatsCodeTables::viewerTextsChangeTheLookups() {
    // Without a program argument, "Spanish Premier" matches no competition. With Tallyview it is
    // competition 1, and the trailing 3 then gives round 50 + 3 = 53.
    QCOMPARE(CompetitionFromPrefix(QStringLiteral("Spanish Premier 3")), 50);
    QCOMPARE(CompetitionFromPrefix(QStringLiteral("Spanish Premier 3"), StatsProgram::Tallyview),
             1);
    QCOMPARE(RoundAfterCompetition(1, QStringLiteral("Spanish Premier 3"), StatsProgram::Tallyview),
             53);
}

void TestStatsCodeTables::clubCodeLookup() {
    // AddStatsClub takes the code, the full name and the truncated name, and returns whether the
    // row was stored.
    QVERIFY(
        AddStatsClub(QStringLiteral("ARS"), QStringLiteral("Arsenal"), QStringLiteral("Arsenal")));
    QVERIFY(AddStatsClub(QStringLiteral("RCL"), QStringLiteral("Real Club de Lagos Norte"),
                         QStringLiteral("Real Club de Lagos Norte").left(15)));
    QVERIFY(
        AddStatsClub(QStringLiteral("ARS2"), QStringLiteral("Arsenal"), QStringLiteral("Arsenal")));
    QCOMPARE(StatsClubCount(), 3);
    // Rows are numbered from 1, so row 2 is the second club added. The stored name is cut to 20
    // characters, while the truncated name was cut to 15 by the caller.
    QCOMPARE(StatsClub(2).Name, QStringLiteral("Real Club de Lagos N"));

    // A short code comes back padded to five characters.
    QCOMPARE(LookupClubCode(QStringLiteral("Real Club de Lagos Norte")), QStringLiteral("RCL  "));
    // The hit row is the row of the last club found: here row 2.
    QCOMPARE(StatsClubHit(), 2);
    // The name of two clubs, in any case, finds neither of them, and says which it fits.
    QCOMPARE(LookupClubCode(QStringLiteral("  Arsenal ")), QStringLiteral("9999"));
    QCOMPARE(StatsClubHit(), 4);
    QCOMPARE(LookupClubCode(QStringLiteral("arsenal")), QStringLiteral("9999"));
    QCOMPARE(StatsClubHit(), 4);
    // Each ambiguous lookup adds one entry, even for the same name in another case. The name is
    // kept trimmed, and the fitting codes are listed in table order.
    const QList<ClubNameNotToldApart> notTold = TakeClubNamesNotToldApart();
    QCOMPARE(notTold.size(), 2);
    QCOMPARE(notTold[0].name, QStringLiteral("Arsenal"));
    QCOMPARE(notTold[0].codes, QStringList({"ARS", "ARS2"}));
    QCOMPARE(notTold[1].name, QStringLiteral("arsenal"));
    // Taking the list empties it, so a second call returns nothing.
    QVERIFY(TakeClubNamesNotToldApart().isEmpty());
    // The full name is longer than the 20 characters the table keeps: cut, it finds the club by
    // them.
    QCOMPARE(LookupClubCode(QStringLiteral("Real Club de Lagos N")), QStringLiteral("RCL  "));
    // The truncated lookup finds the club by its 15-character truncated name and also by the
    // 20-character stored name.
    QCOMPARE(LookupClubCodeTruncated(QStringLiteral("Real Club de La")), QStringLiteral("RCL  "));
    QCOMPARE(LookupClubCodeTruncated(QStringLiteral("Real Club de Lagos N")),
             QStringLiteral("RCL  "));
}

namespace {

// Clubs as the club codes loader adds them; some names longer than the 20 characters kept.
void addClubs() {
    // Each entry is "code|full name". The set is chosen so that clubs collide: HAC and HAR share
    // their first 20 characters, RCL and RCL2 differ only in case, "Old Town" and "Old Town
    // Rovers" begin longer names, and Peñarol has a letter beyond ASCII.
    const QStringList clubs = {"KAF|Kingsbridge Athletic Football Club",
                               "CAR|Club Atletico Rosal Norte",
                               "HAC|Harbourside Athletic Club",
                               "HAR|Harbourside Athletic Reserves",
                               "OT|Old Town",
                               "RCL|Real Club",
                               "RCL2|Real club",
                               QStringLiteral(u"PEN|Pe\u00f1arol"),
                               "OTA|Old Town Rovers Athletic Club",
                               "OTR|Old Town Rovers"};
    for (const QString& club : clubs) {
        const QString name = club.section(u'|', 1);
        // A failing QVERIFY returns only from this helper. The failure is recorded, but the
        // calling test carries on with the clubs added so far.
        QVERIFY(AddStatsClub(club.section(u'|', 0, 0), name, name.left(kStatsClubTruncatedWidth)));
    }
}

// "t:" before a name asks the truncated names.
QString lookUpEntry(const QString& entry) {
    // Strips the two-character "t:" before asking the truncated lookup. Names without it go to the
    // full-name lookup.
    return entry.startsWith(u"t:") ? LookupClubCodeTruncated(entry.mid(2)) : LookupClubCode(entry);
}

}  // namespace

void TestStatsCodeTables::clubNamesLongOrInOtherCase_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("longer than kept, in capitals, with blanks around")
        << QStringList{"Kingsbridge Athletic Football Club", "KINGSBRIDGE ATHLETIC FOOTBALL CLUB",
                       "  Kingsbridge Athletic Football Club  "}
        << QStringList{"KAF  ", "KAF  ", "KAF  "};
    // "Kingsbridge Athletic" is exactly the 20 characters stored. A longer text that starts with
    // those 20 characters, such as "…Athletic F", also finds the club.
    QTest::newRow("cut where a column ends")
        << QStringList{"Kingsbridge Athletic", "KINGSBRIDGE ATHLETIC", "Kingsbridge Athletic F"}
        << QStringList{"KAF  ", "KAF  ", "KAF  "};
    // A name shorter than the 20 stored characters must be the club's whole name. "Kingsbridge
    // Athleti", at 19 characters, is neither the whole name nor the stored cut, so no club.
    QTest::newRow("shorter than kept is no club")
        << QStringList{"Kingsbridge Athleti", "Kingsbridge", "KINGSBRIDGE ATHLETI"}
        << QStringList{"9999", "9999", "9999"};
    // The first 20 characters of "Club Atletico Rosal Norte" end with a blank. The 19-character
    // "CLUB ATLETICO ROSAL" still matches, so the trailing blank does not count.
    QTest::newRow("kept name ends at a blank")
        << QStringList{"Club Atletico Rosal Norte", "CLUB ATLETICO ROSAL", "club atletico rosal "}
        << QStringList{"CAR  ", "CAR  ", "CAR  "};
    QTest::newRow("other case") << QStringList{"OLD TOWN", "old town", "Old Town", "oLD tOWN"}
                                << QStringList{"OT   ", "OT   ", "OT   ", "OT   "};
    QTest::newRow("other case beyond ASCII")
        << QStringList{QStringLiteral(u"PE\u00d1AROL"), QStringLiteral(u"pe\u00f1arol")}
        << QStringList{"PEN  ", "PEN  "};
    // Two clubs whose first 20 characters are equal: each whole name finds its club; the name
    // as kept, in any case, could be either.
    QTest::newRow("two clubs alike in their first 20 characters")
        << QStringList{"Harbourside Athletic Club", "HARBOURSIDE ATHLETIC RESERVES",
                       "Harbourside Athletic", "HARBOURSIDE ATHLETIC", "Harbourside Athletic FC"}
        << QStringList{"HAC  ", "HAR  ", "9999", "9999", "9999"};
    // A club whose whole name begins another's: that name, in any case, is its own; cut, it
    // could be either. The transfer and loan lists' 15 characters hold "Old Town Rovers" for
    // both: there it could be either too.
    QTest::newRow("a whole name that begins another")
        << QStringList{"Old Town Rovers",
                       "OLD TOWN ROVERS",
                       "Old Town Rovers Athletic Club",
                       "OLD TOWN ROVERS ATHLETIC",
                       "t:OLD TOWN ROVERS",
                       "t:Old Town Rovers",
                       "t:Old Town Rovers At"}
        << QStringList{"OTR  ", "OTR  ", "OTA  ", "OTA  ", "9999", "9999", "9999"};
    // When two names differ only in case, the exact case picks one club, and any other case fits
    // both and gives no code.
    QTest::newRow("two clubs alike but for case")
        << QStringList{"Real Club", "Real club", "REAL CLUB", "real club"}
        << QStringList{"RCL  ", "RCL2 ", "9999", "9999"};
    // "Kingsbridge Ath" is 15 characters, the truncated width. HAC and HAR share their truncated
    // name, and RCL's "Real Club" matches only in exact case because RCL2's "Real club" fits in
    // any other case.
    QTest::newRow("truncated names")
        << QStringList{"t:Kingsbridge Ath",
                       "t:KINGSBRIDGE ATH",
                       "t:Kingsbridge Athletic Football Club",
                       "t:Harbourside Ath",
                       "t:HARBOURSIDE ATH",
                       "t:Real Club",
                       "t:REAL CLUB"}
        << QStringList{"KAF  ", "KAF  ", "KAF  ", "9999", "9999", "RCL  ", "9999"};
    QTest::newRow("unknown and empty") << QStringList{"Far Away FC", "", "   ", "t:Far Away"}
                                       << QStringList{"9999", "9999", "9999", "9999"};
    // The last name looked up answers only for itself, in the field it was looked up in.
    QTest::newRow("one after another") << QStringList{"Old Town",
                                                      "OLD TOWN",
                                                      "Old Town",
                                                      "Old Town Rovers Athl",
                                                      "t:Old Town Rovers Athl",
                                                      "Old Town Rovers Athl",
                                                      "HARBOURSIDE ATHLETIC",
                                                      "Harbourside Athletic Club",
                                                      "t:Harbourside Ath"}
                                       << QStringList{"OT   ", "OT   ", "OT   ", "OTA  ", "9999",
                                                      "OTA  ", "9999",  "HAC  ", "9999"};
}

// Each name gives the same club one after another as on its own, and the hit row is the row of
// that club, or the one after the last when there is none.
void TestStatsCodeTables::clubNamesLongOrInOtherCase() {
    // Each name is looked up in turn against one fill of the table. Then each is looked up again
    // on a freshly refilled table, so the answers cannot depend on the lookups that came before.
    QFETCH(QStringList, names);
    QFETCH(QStringList, codes);
    addClubs();
    QStringList inTurn;
    for (const QString& name : names) {
        inTurn << lookUpEntry(name);
        const int hit = StatsClubHit();
        // A hit row of count + 1 stands for no club, shown as "9999". Any other hit row must hold
        // exactly the code just returned.
        QCOMPARE(hit == StatsClubCount() + 1 ? QStringLiteral("9999") : StatsClub(hit).Code,
                 inTurn.last());
    }
    QCOMPARE(inTurn, codes);
    // Clearing and refilling before each name resets the hit row, so this loop checks every name
    // as a first lookup.
    for (qsizetype i = 0; i < names.size(); ++i) {
        ClearStatsClubTable();
        addClubs();
        QCOMPARE(lookUpEntry(names[i]), codes[i]);
    }
}

void TestStatsCodeTables::clubNameFitsSeveral_data() {
    QTest::addColumn<QStringList>("clubs");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("notToldApart");
    // The club whose whole name a file gives is that club, whichever club the codes file lists
    // first with the same 20 characters kept.
    QTest::newRow("a whole name that another begins with, listed after it")
        << QStringList{"KAR|Kingsbridge Athletic Reserves", "KA|Kingsbridge Athletic"}
        << QStringList{"Kingsbridge Athletic", "KINGSBRIDGE ATHLETIC",
                       "Kingsbridge Athletic Reserves", "t:Kingsbridge Athletic",
                       "t:Kingsbridge Ath"}
        << QStringList{"KA   ", "KA   ", "KAR  ", "KA   ", "9999"}
        << QStringList{"Kingsbridge Ath: KAR KA"};
    // Whole names in capitals still find their own club. Only the 20-character text, in either
    // case, fits both clubs, and each case is recorded as a separate entry.
    QTest::newRow("two clubs alike in their first 20 characters, cut in either case")
        << QStringList{"HAC|Harbourside Athletic Club", "HAR|Harbourside Athletic Reserves"}
        << QStringList{"Harbourside Athletic", "HARBOURSIDE ATHLETIC", "HARBOURSIDE ATHLETIC CLUB"}
        << QStringList{"9999", "9999", "HAC  "}
        << QStringList{"Harbourside Athletic: HAC HAR", "HARBOURSIDE ATHLETIC: HAC HAR"};
    // The key of names typed by hand: a letter that is two in capitals, an accent written apart.
    QTest::newRow("SS for sharp s, accents however written")
        << QStringList{QStringLiteral(u"OS|Oakham Stra\u00dfe"), "OT|Oakham Town",
                       QStringLiteral(u"PEN|Pe\u00f1arol")}
        << QStringList{"OAKHAM STRASSE", "Oakham Strasse", QStringLiteral(u"oakham  stra\u00dfe"),
                       QStringLiteral(u"PEN\u0303AROL"), "t:OAKHAM STRASSE"}
        << QStringList{"OS   ", "OS   ", "OS   ", "PEN  ", "OS   "} << QStringList{};
    // Exact case picks OT or OT2, lower case fits both, and "OAKHAM TOWN" in the truncated field
    // matches OT2 exactly.
    QTest::newRow("two clubs whose names differ only in case")
        << QStringList{"OT|Oakham Town", "OT2|OAKHAM TOWN"}
        << QStringList{"Oakham Town", "OAKHAM TOWN", "oakham town", "t:OAKHAM TOWN"}
        << QStringList{"OT   ", "OT2  ", "9999", "OT2  "} << QStringList{"oakham town: OT OT2"};
    // Each lookup of the doubled name is recorded, so the same entry appears twice. The Old Town
    // lookup in between adds nothing.
    QTest::newRow("two clubs of one name")
        << QStringList{"ARS|Arsenal", "ARS2|Arsenal", "OT|Old Town"}
        << QStringList{"Arsenal", "Old Town", "Arsenal"} << QStringList{"9999", "OT   ", "9999"}
        << QStringList{"Arsenal: ARS ARS2", "Arsenal: ARS ARS2"};
    // Both names in capitals become "GROSSE STADT", so that form fits both clubs, while each name
    // as written finds its own club.
    QTest::newRow("capitals of two names")
        << QStringList{QStringLiteral(u"GS|Gro\u00dfe Stadt"), "GS2|Grosse Stadt"}
        << QStringList{"GROSSE STADT", QStringLiteral(u"Gro\u00dfe Stadt"), "Grosse Stadt"}
        << QStringList{"9999", "GS   ", "GS2  "} << QStringList{"GROSSE STADT: GS GS2"};
}

// The lookups answer for each name, and list every lookup of a name that fit several clubs.
void TestStatsCodeTables::clubNameFitsSeveral() {
    QFETCH(QStringList, clubs);
    QFETCH(QStringList, names);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, notToldApart);
    // Same parsing as addClubs: the code before the bar, the full name after it, and a truncated
    // name cut to kStatsClubTruncatedWidth.
    for (const QString& club : clubs) {
        const QString name = club.section(u'|', 1);
        QVERIFY(AddStatsClub(club.section(u'|', 0, 0), name, name.left(kStatsClubTruncatedWidth)));
    }
    QStringList found;
    for (const QString& name : names) {
        found << lookUpEntry(name);
    }
    QCOMPARE(found, codes);
    QStringList told;
    // Turns each entry into "name: code code" so the list can be compared in one QCOMPARE with the
    // expected text.
    for (const ClubNameNotToldApart& entry : TakeClubNamesNotToldApart()) {
        told << entry.name + QStringLiteral(": ") + entry.codes.join(u' ');
    }
    QCOMPARE(told, notToldApart);
    // Emptied with the table.
    LookupClubCode(names.first());
    ClearStatsClubTable();
    QVERIFY(TakeClubNamesNotToldApart().isEmpty());
}

namespace {

// A week whose league 1 matches name the clubs of `playing` and whose squad lists hold each player
// of `held` ("player|club index").
class GivenWeek : public ClubWeek {
public:
    // Overrides ClubWeek's two questions: playingIn gives the given clubs only for league 1, and
    // holding gives the clubs listed for a player.
    GivenWeek(QList<int> playing, QStringList held)
        : playing_(std::move(playing)), held_(std::move(held)) {}
    QList<int> playingIn(int league) const override {
        return league == 1 ? playing_ : QList<int>{};
    }
    QList<int> holding(const QString& player) const override {
        QList<int> clubs;
        for (const QString& entry : held_) {
            // Entries are "player|club index". The part before the bar must equal the player's
            // name exactly, and the rest is read as the club index.
            if (entry.section(u'|', 0, 0) == player) {
                clubs.append(entry.section(u'|', 1).toInt());
            }
        }
        return clubs;
    }

private:
    QList<int> playing_;
    QStringList held_;
};

// Each club's code is the number of clubs already in the list, so the first gets "0". A found
// index can then be shown as the code.
void addNames(ClubNames& clubs, const QStringList& names) {
    for (const QString& name : names) {
        clubs.add(QString::number(clubs.size()), name);
    }
}

// A club found as its index, or "?" and the clubs it could be.
QString foundText(const ClubFound& found) {
    // A found club prints as its index. Otherwise "?" is followed by the candidates, so a name
    // that fits no club prints as a bare "?".
    if (found.found()) {
        return QString::number(found.club);
    }
    QStringList could;
    for (const int club : found.several) {
        could.append(QString::number(club));
    }
    return u'?' + could.join(u',');
}

}  // namespace

void TestStatsCodeTables::tableRowClubs_data() {
    QTest::addColumn<QStringList>("clubs");
    QTest::addColumn<QStringList>("rows");  // as a league table writes them, 20 columns
    QTest::addColumn<QList<int>>("playing");
    QTest::addColumn<QStringList>("found");
    const QStringList alike = {"Ash Vale", "ASH VALE", "Harbour City"};
    QTest::newRow("each fits one club")
        << alike << QStringList{"HARBOUR CITY"} << QList<int>{} << QStringList{"2"};
    QTest::newRow("alike but for case, nothing tells")
        << alike << QStringList{"ASH VALE", "HARBOUR CITY"} << QList<int>{}
        << QStringList{"?0,1", "2"};
    // "ASH VALE" fits clubs 0 and 1. The week has only club 1 playing among them, so the row is
    // club 1.
    QTest::newRow("the one that plays this week")
        << alike << QStringList{"ASH VALE", "HARBOUR CITY"} << QList<int>{1, 2}
        << QStringList{"1", "2"};
    QTest::newRow("both play: two rows nothing tells apart")
        << alike << QStringList{"ASH VALE", "ASH VALE"} << QList<int>{0, 1}
        << QStringList{"?0,1", "?0,1"};
    // Only club 1 plays, but two rows cannot both be club 1, so neither row is settled.
    QTest::newRow("two rows the week leaves one club are neither")
        << alike << QStringList{"ASH VALE", "ASH VALE"} << QList<int>{1}
        << QStringList{"?0,1", "?0,1"};
    QTest::newRow("a club on one row is on no other")
        << alike << QStringList{"Ash Vale", "ASH VALE"} << QList<int>{} << QStringList{"0", "1"};
    // The stored cut of club 0's name equals club 1's whole name, so the row fits both. Only club
    // 1 plays in league 1, which settles it.
    QTest::newRow("a name cut where it begins another's, the other in another league")
        << QStringList{"Kingsbridge Athletic Reserves", "Kingsbridge Athletic"}
        << QStringList{"KINGSBRIDGE ATHLETIC"} << QList<int>{1} << QStringList{"1"};
    // With only one club the name can fit, two rows of that name both stay that club. The rule
    // that a club sits on one row only does not split them.
    QTest::newRow("one club's name on two rows stays that club's")
        << QStringList{"Arsenal"} << QStringList{"ARSENAL", "ARSENAL"} << QList<int>{}
        << QStringList{"0", "0"};
    // The table column is 20 characters. Club 0's name fits whether ß is written as "SS" or kept
    // as one letter, cut at 20 either way, while "OAKHAM ROVERS" fits no club.
    QTest::newRow("a sharp s as SS within the column, a name no club has")
        << QStringList{QStringLiteral(u"Oakham Stra\u00dfe Athletic"), "Oakham Celtic"}
        << QStringList{"OAKHAM STRASSE ATHLE", QStringLiteral(u"OAKHAM STRA\u00dfE ATHLET"),
                       "OAKHAM ROVERS"}
        << QList<int>{} << QStringList{"0", "0", "?"};
}

// The clubs of a table's rows, from their names, the other rows and the week.
void TestStatsCodeTables::tableRowClubs() {
    QFETCH(QStringList, clubs);
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, playing);
    ClubNames names;
    addNames(names, clubs);
    QList<TableRowName> written;
    for (const QString& row : rows) {
        // Each row name is paired with ClubNameWriting built from true and kStatsClubNameWidth,
        // the column width of a league table row.
        written.append({row, ClubNameWriting{true, kStatsClubNameWidth}});
    }
    // The week holds no players, so only the clubs playing in league 1, the league passed below,
    // can settle a row.
    const GivenWeek week(playing, {});
    QStringList found;
    for (const ClubFound& club : TableRowClubs(names, written, 1, &week)) {
        found.append(foundText(club));
    }
    // QTEST compares against the "found" column of the current row without a separate QFETCH.
    QTEST(found, "found");
}

void TestStatsCodeTables::tradeLineClubs_data() {
    QTest::addColumn<QStringList>("clubs");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QString>("found");  // to / from
    const QStringList reserves = {"Kingsbridge Athletic Reserves", "Kingsbridge Athletic",
                                  "King's Lynn Rovers"};
    // "King's Lynn Rov" is the 15-character cut of club 2's name, and it fits no other club. "Far
    // Away" fits none, so the from side prints a bare "?".
    QTest::newRow("one club each") << reserves << "King's Lynn Rov"
                                   << "Far Away" << QStringList{} << "2 / ?";
    // "Kingsbridge Ath" fits clubs 0 and 1. The player is listed at club 1 and the from name
    // cannot be club 1, so the destination is club 1.
    QTest::newRow("the club the player is at, after the move")
        << reserves << "Kingsbridge Ath"
        << "King's Lynn Rov" << QStringList{"J. Smith|1"} << "1 / 2";
    QTest::newRow("the club the player is at, before the move")
        << reserves << "King's Lynn Rov"
        << "Kingsbridge Ath" << QStringList{"J. Smith|0"} << "2 / 0";
    // Both names fit both clubs, so knowing which squad holds the player cannot say which side is
    // which.
    QTest::newRow("a move between two clubs the name fits")
        << reserves << "Kingsbridge Ath"
        << "Kingsbridge Ath" << QStringList{"J. Smith|1"} << "?0,1 / ?0,1";
    // The player is held by both clubs the name fits, so the squad lists cannot choose between
    // them.
    QTest::newRow("the player in two clubs' lists")
        << reserves << "Kingsbridge Ath"
        << "King's Lynn Rov" << QStringList{"J. Smith|0", "J. Smith|1"} << "?0,1 / 2";
    QTest::newRow("the player in no list") << reserves << "Kingsbridge Ath"
                                           << "King's Lynn Rov" << QStringList{} << "?0,1 / 2";
}

// The clubs of a trade line: among several its name fits, the one whose squad list holds the
// player where the other name cannot be that club.
void TestStatsCodeTables::tradeLineClubs() {
    QFETCH(QStringList, clubs);
    QFETCH(QString, to);
    QFETCH(QString, from);
    QFETCH(QStringList, held);
    ClubNames names;
    addNames(names, clubs);
    const GivenWeek week({}, held);
    // The player name must equal the text before the bar in the held entries for holding() to
    // return any clubs.
    const TradeClubs found =
        TradeLineClubs(names, QStringLiteral("J. Smith"), to, from, kTradeListWriting, &week);
    QTEST(foundText(found.to) + QStringLiteral(" / ") + foundText(found.from), "found");
}

void TestStatsCodeTables::clubCodeCachedRowAfterRefill() {
    for (int i = 1; i <= 5; ++i) {
        AddStatsClub(QStringLiteral("C%1").arg(i), QStringLiteral("Club %1").arg(i),
                     QStringLiteral("Club %1").arg(i));
    }
    // This lookup leaves the hit row at 5, the last of the five clubs.
    QCOMPARE(LookupClubCode(QStringLiteral("Club 5")), QStringLiteral("C5   "));
    // A smaller table next week: the old hit row is gone and must not answer.
    ClearStatsClubTable();
    AddStatsClub(QStringLiteral("N1"), QStringLiteral("New 1"), QStringLiteral("New 1"));
    // After the refill only row 1 exists. The stored hit row 5 must be ignored rather than read
    // past the table's one club.
    QCOMPARE(LookupClubCode(QStringLiteral("Club 5")), QStringLiteral("9999"));
    QCOMPARE(LookupClubCode(QStringLiteral("New 1")), QStringLiteral("N1   "));
}

void TestStatsCodeTables::clubTableFull() {
    // Fills every row: each code is the row number as text and each truncated name is empty.
    for (int i = 1; i <= kStatsClubRows; ++i) {
        QVERIFY(AddStatsClub(QString::number(i), QStringLiteral("Club %1").arg(i), QString()));
    }
    // A full table rejects the next club, and the count stays at kStatsClubRows.
    QVERIFY(!AddStatsClub(QStringLiteral("X"), QStringLiteral("One too many"), QString()));
    QCOMPARE(StatsClubCount(), kStatsClubRows);
    // Codes of five characters come back unpadded. This also shows that row 20000 exists in a full
    // table.
    QCOMPARE(LookupClubCode(QStringLiteral("Club 20000")), QStringLiteral("20000"));
    QCOMPARE(LookupClubCode(QStringLiteral("One too many")), QStringLiteral("9999"));
    // The same miss twice: the first miss leaves the hit row one past the full table, and the
    // second lookup must still give no club.
    QCOMPARE(LookupClubCode(QStringLiteral("One too many")), QStringLiteral("9999"));
}

// Builds main with a QCoreApplication and runs every private slot as a test. The moc include after
// it gives the Q_OBJECT class in this .cpp the meta-object code those slots need.
QTEST_GUILESS_MAIN(TestStatsCodeTables)
#include "tst_stats_code_tables.moc"
