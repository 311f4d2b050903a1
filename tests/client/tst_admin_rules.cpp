/*
 * Data-driven Qt Test cases for the administration rules: scout-point counting, skill-change
 * verdicts, the skill changes offered for a player, position-move penalties and targets, and the
 * fast-track and physio prices with their affordability check. Qt Test finds each `_data` slot by
 * name and runs it before the slot with the matching name, which then reads one named row at a
 * time through QFETCH. The rules are called directly with the fetched values, and their text or
 * numbers are compared exactly. `positionTargets` is the only slot without a data table.
 */
#include <QtTest>

#include "client/admin/AdminRules.h"

// The checks and prices of the administration entries, apart from the screen: the stored-entry
// modes that the weekly text applies, and the tables behind the screen's labels.
class TestAdminRules : public QObject {
    Q_OBJECT

private slots:
    void scoutPoints_data();
    void scoutPoints();
    void skillChangeVerdict_data();
    void skillChangeVerdict();
    void skillChangesOffered_data();
    void skillChangesOffered();
    void positionPenalty_data();
    void positionPenalty();
    void positionTargets();
    void costs_data();
    void costs();
};

void TestAdminRules::scoutPoints_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("international");
    QTest::addColumn<QString>("signing");
    QTest::addColumn<QStringList>("skills");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("text");

    const QString tooMany =
        "You have used too many Scout Points. Please remove a selection to correct this.";
    // Six "None" columns give the baseline row where no skill criterion is asked for.
    const QStringList none(6, "None");
    const QString nuls(80, QChar(0));

    QTest::newRow("level 0, nothing asked")
        << 0 << "Any"
        << "Any" << none << false << 0 << "You have 0 scout points remaining";
    // Three points are spent, on "Yes", "3" and "Passing", against a level of 2. That leaves 2 - 3
    // = -1, so the over-spend message replaces the count.
    QTest::newRow("level 2, three criteria")
        << 2 << "Yes"
        << "3" << QStringList{"None", "Passing", "None", "None", "None", "None"} << false << -1
        << tooMany;
    // "No" is not "Any", so it costs a point just as "Yes" does: 2 - 1 = 1. The text still says
    // "points".
    QTest::newRow("one point left, still plural")
        << 2 << "No"
        << "Any" << none << false << 1 << "You have 1 scout points remaining";
    QTest::newRow("six skills on level 6")
        << 6 << "Any"
        << "Any" << QStringList{"Passing", "Control", "Tackling", "Running", "Flair", "Creativity"}
        << false << 0 << "You have 0 scout points remaining";
    // Surrounding blanks are trimmed before the match with "Any" and "None", so nothing is spent
    // and the whole level of 1 is left.
    QTest::newRow("blanks around Any cost nothing")
        << 1 << " Any "
        << "Any  " << QStringList{" None", "None ", "None", "None", "None", "None"} << false << 1
        << "You have 1 scout points remaining";
    // The match is case-sensitive: "any" counts as a criterion and uses the single point.
    QTest::newRow("lower-case any costs a point")
        << 1 << "any"
        << "Any" << none << false << 0 << "You have 0 scout points remaining";
    // A negative level is handled differently by mode. On the screen it gives -1 and no text; as a
    // stored entry it gives -1 and the over-spend text.
    QTest::newRow("negative level on the screen: no message") << -1 << "Any"
                                                              << "Any" << none << false << -1 << "";
    QTest::newRow("negative level stored: too many") << -1 << "Any"
                                                     << "Any" << none << true << -1 << tooMany;
    // Stored fields are blank-padded to 80 characters. Level 3 ends at 0 left, so three points are
    // counted here: "Yes", "Shooting" and the all-blank column.
    QTest::newRow("stored fields padded with blanks")
        << 3 << QString("Yes").leftJustified(80) << QString("Any").leftJustified(80)
        << QStringList{QString("Shooting").leftJustified(80),
                       QString("None").leftJustified(80),
                       QString(80, ' '),
                       QString("None").leftJustified(80),
                       QString("None").leftJustified(80),
                       QString("None").leftJustified(80)}
        << true << 0 << "You have 0 scout points remaining";
    // Fields filled with NUL characters count as a record that was never written. Nothing is spent
    // and no text is produced.
    QTest::newRow("record never written: no entry")
        << 3 << nuls << nuls << QStringList(6, nuls) << true << 3 << "";
}

void TestAdminRules::scoutPoints() {
    QFETCH(int, level);
    QFETCH(QString, international);
    QFETCH(QString, signing);
    QFETCH(QStringList, skills);
    QFETCH(bool, stored);
    QFETCH(int, left);
    QFETCH(QString, text);
    // Every row supplies exactly six skills, so the copy fills the fixed array completely.
    std::array<QString, 6> columns;
    std::copy(skills.begin(), skills.end(), columns.begin());
    const ScoutPointsCount count =
        CountScoutPoints(Integer(level), international, signing, columns,
                         stored ? ScoutCriteriaFrom::StoredEntry : ScoutCriteriaFrom::Screen);
    QCOMPARE(count.text, text);
    QCOMPARE(int(count.left), left);
}

void TestAdminRules::skillChangeVerdict_data() {
    QTest::addColumn<QString>("increase");
    QTest::addColumn<QStringList>("decreases");
    // A negative figure is turned into an empty optional before the call, as the test body below
    // shows.
    QTest::addColumn<int>("signing");  // -1: a stored entry, no figure named
    QTest::addColumn<QString>("verdict");

    const QString valid = "This is a valid change.";
    const QString noPenalty = " There is no signing penalty.";
    const QString bid = ". Other managers can bid for him when his signing goes above 3.";
    const QString sameSkill = "This is not valid.  The same skill has been used twice.";
    const QString core =
        "This is not valid.  You can only decrease one skill when you increase a core skill.";
    const QString shooting =
        "This is not valid.  If you decrease shooting, you can't decrease another skill in the "
        "same week.";

    QTest::newRow("core skill for a core skill")
        << "Passing to 7" << QStringList{"Tackling to 6", "None", "None"} << 1 << valid + noPenalty;
    // Tackling gives one point, and the verdict asks for 2 more. Raising shooting therefore needs
    // three decrease points here.
    QTest::newRow("shooting for one point")
        << "Shooting to 7" << QStringList{"Tackling to 6", "None", "None"} << 1
        << "This is not valid.  You need to decrease skills by 2 more point(s).";
    // Raising a core skill allows only one decrease. Two core cuts are rejected with the core
    // message, not accepted as an over-payment.
    QTest::newRow("core skill for two points")
        << "Passing to 7" << QStringList{"Tackling to 6", "Running to 6", "None"} << 1 << core;
    // Cutting creativity to pay for a core skill raises the signing by one, from 2 to 3.
    QTest::newRow("core skill for creativity")
        << "Passing to 7" << QStringList{"None", "Creativity to 6", "None"} << 2
        << valid + " His signing will be raised to 3" + bid;
    // Flair raised against a creativity cut raises the signing by two, from 2 to 4.
    QTest::newRow("flair for creativity")
        << "Flair to 8" << QStringList{"Creativity to 6", "None", "None"} << 2
        << valid + " His signing will be raised to 4" + bid;
    // With no signing known, the message drops the figure but keeps the bid warning.
    QTest::newRow("flair for creativity, stored")
        << "Flair to 8" << QStringList{"Creativity to 6", "None", "None"} << -1
        << valid + " His signing will be raised" + bid;
    QTest::newRow("no increase") << "None"
                                 << QStringList{"Tackling to 6", "Running to 6", "Control to 6"}
                                 << 0 << valid + noPenalty;
    // A shooting decrease must be the only decrease in the week, whatever the increase.
    QTest::newRow("shooting cut with another")
        << "None" << QStringList{"Shooting to 6", "Passing to 6", "None"} << 0 << shooting;
    QTest::newRow("shooting cut pays for creativity")
        << "Creativity to 8" << QStringList{"Shooting to 6", "None", "None"} << 0
        << valid + " His signing will be raised to 1" + bid;
    QTest::newRow("same decrease twice")
        << "None" << QStringList{"Passing to 6", "None", "Passing to 6"} << 0 << sameSkill;
    // The duplicate-skill check comes before the point balance, so only the same-skill message is
    // shown.
    QTest::newRow("same skill up and down, before the balance")
        << "Creativity to 8" << QStringList{"None", "Creativity to 6", "None"} << 0 << sameSkill;
    // "Def Heading" and "Off Heading" count as different skills, so the duplicate check does not
    // fire.
    QTest::newRow("heading skills differ")
        << "Def Heading to 7" << QStringList{"Off Heading to 6", "None", "None"} << 0
        << valid + noPenalty;
    // Tackling, the blank entry and Running give the three points that raising shooting needs, so
    // the blank entry counts as one point.
    QTest::newRow("a blank decrease weighs one point")
        << "Shooting to 7" << QStringList{"Tackling to 6", "", "Running to 6"} << -1
        << valid + noPenalty;
    // Three core cuts for creativity raise the signing by one, from 5 to 6.
    QTest::newRow("creativity raised for three core cuts")
        << "Creativity to 8" << QStringList{"Passing to 6", "Tackling to 6", "Running to 6"} << 5
        << valid + " His signing will be raised to 6" + bid;
}

void TestAdminRules::skillChangeVerdict() {
    QFETCH(QString, increase);
    QFETCH(QStringList, decreases);
    QFETCH(int, signing);
    QFETCH(QString, verdict);
    const std::optional<Integer> sign =
        signing < 0 ? std::nullopt : std::optional<Integer>(Integer(signing));
    QCOMPARE(SkillChangeVerdict(increase, {decreases[0], decreases[1], decreases[2]}, sign),
             verdict);
}

void TestAdminRules::skillChangesOffered_data() {
    // The order of the values here must match the member-pointer table in `skillChangesOffered`.
    QTest::addColumn<QList<int>>("skills");  // PA CO TA RU SH DR DF OF FL ST CR
    QTest::addColumn<QStringList>("increases");
    QTest::addColumn<QStringList>("decreases");
    // Every skill of 6 or below is offered one step up, and no decreases are offered. Def Heading
    // at 0 gives "to 1".
    QTest::newRow("all six or less")
        << QList<int>{6, 5, 4, 3, 2, 1, 0, 6, 6, 6, 6}
        << QStringList{"Passing to 7",  "Control to 6",   "Tackling to 5",    "Running to 4",
                       "Shooting to 3", "Dribbling to 2", "Def Heading to 1", "Off Heading to 7",
                       "Flair to 7",    "Strength to 7",  "Creativity to 7"}
        << QStringList{};
    // A 7 is offered a step down. Flair and creativity can still go up to 8, while passing at 7
    // cannot rise. Shooting at 9 is offered a step down only.
    QTest::newRow("sevens: flair and creativity can still rise")
        << QList<int>{7, 6, 6, 6, 9, 6, 6, 6, 7, 6, 7}
        << QStringList{"Control to 7",   "Tackling to 7",    "Running to 7",
                       "Dribbling to 7", "Def Heading to 7", "Off Heading to 7",
                       "Flair to 8",     "Strength to 7",    "Creativity to 8"}
        << QStringList{"Passing to 6", "Shooting to 8", "Flair to 6", "Creativity to 6"};
    // At 8 nothing can rise, and every skill is offered one step down. The lists keep the column
    // order.
    QTest::newRow("eights") << QList<int>{8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8} << QStringList{}
                            << QStringList{"Passing to 7",     "Control to 7",     "Tackling to 7",
                                           "Running to 7",     "Shooting to 7",    "Dribbling to 7",
                                           "Def Heading to 7", "Off Heading to 7", "Flair to 7",
                                           "Strength to 7",    "Creativity to 7"};
}

void TestAdminRules::skillChangesOffered() {
    QFETCH(QList<int>, skills);
    QFETCH(QStringList, increases);
    QFETCH(QStringList, decreases);
    PlayerRec p;
    // These member pointers map the list positions onto the record fields, so `skills[i]` is
    // written to the matching skill.
    Integer PlayerRec::*fields[] = {&PlayerRec::PA, &PlayerRec::CO, &PlayerRec::TA, &PlayerRec::RU,
                                    &PlayerRec::SH, &PlayerRec::DR, &PlayerRec::DF, &PlayerRec::OF,
                                    &PlayerRec::FL, &PlayerRec::ST, &PlayerRec::CR};
    for (int i = 0; i < 11; ++i) {
        p.*fields[i] = Integer(skills[i]);
    }
    const SkillChangesOffered offered = OfferedSkillChanges(p);
    QCOMPARE(offered.increases, increases);
    QCOMPARE(offered.decreases, decreases);
}

void TestAdminRules::positionPenalty_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("penalty");
    QTest::newRow("same place") << "MIDC"
                                << "MIDC" << 0;
    QTest::newRow("one step across") << "DEFC"
                                     << "DEFL" << 1;
    // The penalty adds 1 for each step across, so left to right costs 2.
    QTest::newRow("across the pitch") << "DEFL"
                                      << "DEFR" << 2;
    // Each line of the pitch moved costs 2, in either direction.
    QTest::newRow("one line up") << "DEFC"
                                 << "MIDC" << 2;
    // One line down (2) plus one step across (1) gives 3.
    QTest::newRow("one line down, one step across") << "STRR"
                                                    << "MIDC" << 3;
    // Two lines (4) plus left to right (2) gives 6, the same as the largest row below.
    QTest::newRow("two lines up, across") << "DEFR"
                                          << "STRL" << 6;
    QTest::newRow("the largest") << "DEFL"
                                 << "STRR" << 6;
    // Left to right is 2 and midfield to attack is 2: 4, not 3.
    QTest::newRow("left midfield to right attack") << "MIDL"
                                                   << "STRR" << 4;
    // A position missing from both tables adds nothing, so the move costs 0 rather than failing.
    QTest::newRow("keeper's letters are in neither table") << "AGKP"
                                                           << "DEFC" << 0;
    QTest::newRow("a position no table knows") << ""
                                               << "STRR" << 0;
}

void TestAdminRules::positionPenalty() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, penalty);
    QCOMPARE(PositionPenalty(from, to), penalty);
}

void TestAdminRules::positionTargets() {
    // Every outfield position except the starting one is listed, ordered defence, midfield,
    // attack, and left, centre, right within each line.
    QCOMPARE(PositionTargets("MIDC"),
             QStringList({"DEFL", "DEFC", "DEFR", "MIDL", "MIDR", "STRL", "STRC", "STRR"}));
    // The keeper is offered all nine outfield positions, and its own position is not among them.
    QCOMPARE(PositionTargets("AGKP").size(), 9);
    QVERIFY(!PositionTargets("AGKP").contains("AGKP"));
}

void TestAdminRules::costs_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("choice");  // the department's level, or the points text
    QTest::addColumn<QString>("cost");
    // Fast track costs 750000 times (level + 1): 0 gives 750000, 2 gives 2250000 and 9 gives
    // 7500000.
    QTest::newRow("fast track from 0") << "fast track"
                                       << "0"
                                       << "750000";
    QTest::newRow("fast track from 2") << "fast track"
                                       << "2"
                                       << "2250000";
    QTest::newRow("fast track from 9") << "fast track"
                                       << "9"
                                       << "7500000";
    // Physio costs 500000 a point, read from text.
    QTest::newRow("physio 1 point") << "physio"
                                    << "1"
                                    << "500000";
    QTest::newRow("physio 3 points") << "physio"
                                     << "3"
                                     << "1500000";
    // A text with no number costs 0.
    QTest::newRow("physio, a text without a number") << "physio"
                                                     << "lots"
                                                     << "0";
    // Leading blanks are skipped, so "  5" reads as 5 and costs 2500000.
    QTest::newRow("physio, blanks first") << "physio"
                                          << "  5"
                                          << "2500000";
}

void TestAdminRules::costs() {
    QFETCH(QString, kind);
    QFETCH(QString, choice);
    QFETCH(QString, cost);
    // Physio takes the text as it is, while fast track takes the text converted to a whole number
    // first.
    const double value =
        kind == u"physio" ? PhysioCost(choice) : FastTrackCost(Integer(choice.toInt()));
    // The money text is the plain whole number, with no separators or decimals.
    QCOMPARE(MoneyText(value), cost);
    // Equal to the balance is enough; a unit less is not.
    QVERIFY(CanAfford(value, Long(cost.toInt())));
    // One unit below the cost must fail, so the comparison includes equality but nothing lower.
    QCOMPARE(CanAfford(value, Long(cost.toInt() - 1)), false);
}

// Creates the application object that Qt Test needs and runs every private slot in the order it is
// declared.
QTEST_MAIN(TestAdminRules)
#include "tst_admin_rules.moc"
