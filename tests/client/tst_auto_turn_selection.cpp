/*
 * Tests how the auto turn chooses a team, from availability and player ratings through to the
 * ranking, the line-up, its completion and its place on the team sheet, and how a run guards
 * against re-entry and database failures. Squads are built from compact text, and players are
 * named in the checks by their 1-based squad numbers, with 0 meaning an empty place. The
 * ClientModel singleton holds the managed clubs, the auto turn settings and the shared random
 * source. It is reset after every test function, so nothing from runGuardsAndDatabaseFailures
 * carries over. Two fake AutoTurnStatistics objects stand in for the database so that a run can be
 * steered into nested starts, refused opens or refused queries.
 */
#include <QtTest>

#include "client/autoturn/AutoTurnRun.h"
#include "client/autoturn/LineUp.h"
#include "client/autoturn/PlayerRanking.h"
#include "client/autoturn/TeamSheetPlacement.h"
#include "client/files/FieldArea.h"
#include "client/model/ClientModel.h"

namespace {

// A squad written as "name:POSITION:total skill", with ":i<injury points>" or ":s<suspension
// points>" after it where needed; players apart by blanks, in squad order.
ClubRec squad(const QString& text) {
    ClubRec club;
    for (const QString& entry : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList f = entry.split(u':');
        PlayerRec p;
        p.Name = f.value(0);
        p.Position = f.value(1);
        // Missing fields come back as empty strings and toInt turns them into 0, so an entry such
        // as "a" is a player with no position and a total skill of 0.
        p.TS = static_cast<Integer>(f.value(2).toInt());
        // Only fields after the third are extras. A prefix other than i or s is skipped, and a
        // non-numeric number after the letter reads as 0.
        for (const QString& extra : f.mid(3)) {
            const auto n = static_cast<Integer>(extra.mid(1).toInt());
            if (extra.startsWith(u'i')) {
                p.INJ = n;
            } else if (extra.startsWith(u's')) {
                p.SU = n;
            }
        }
        club.Players.push_back(p);
    }
    return club;
}

// Turns squad numbers back into names, writing 0 as "-" without looking the player up. An empty
// list gives an empty string, which is why an empty attack line shows nothing after the last bar.
QString names(const ClubRec& club, const std::vector<int>& players) {
    QStringList list;
    for (int p : players) {
        list << (p == 0 ? QStringLiteral("-") : SquadPlayer(club, p).Name);
    }
    return list.join(u' ');
}

// "keeper|defenders|midfielders|attackers", each line in pick order, "-" for an empty place.
QString shown(const ClubRec& club, const LineUp& team) {
    // The keeper is held as a name and not as a number, so a line-up without a keeper starts with
    // a bare "|".
    return team.Keeper + u'|' + names(club, team.Lines[Defence]) + u'|' +
           names(club, team.Lines[Midfield]) + u'|' + names(club, team.Lines[Attack]);
}

int numberOf(const ClubRec& club, const QString& name) {
    // Searches 1-based from the front, so with duplicate names the earlier player wins. An unknown
    // name gives 0, which reads the same as an empty place.
    for (int p = 1; p <= club.playerCount(); ++p) {
        if (club.player(p).Name == name) {
            return p;
        }
    }
    return 0;
}

// The inverse of names(): "-" becomes 0, and so does any name not found in the squad.
std::vector<int> numbers(const ClubRec& club, const QString& list) {
    std::vector<int> out;
    for (const QString& name : list.split(u' ', Qt::SkipEmptyParts)) {
        out.push_back(name == u"-" ? 0 : numberOf(club, name));
    }
    return out;
}

// Statistics whose opening starts the run a second time.
class ReenteringStats : public AutoTurnStatistics {
public:
    bool available() const override { return true; }
    // Starts a second run while the outer run is still opening its statistics, and keeps the inner
    // outcome for the test to read. Returning true lets the outer run go on and complete.
    bool open(QString*) override {
        platform::HeadlessPrompter prompter;
        platform::RandomSource random;
        inner = RunAutoTurn({}, {*this, prompter, random}).kind;
        return true;
    }
    // Counts the closes so the test can check that the connection opened by the outer run is
    // closed exactly once.
    void close() override { ++closes; }
    Blend bestBlend(const ClubRec&, const Ranking&, const QString&, LineUp&, QString*) override {
        return Blend::Picked;
    }
    AutoTurnOutcome::Kind inner = AutoTurnOutcome::Completed;
    int closes = 0;
};

// Statistics that refuse to open, or a query, or know no past match.
class FailingStats : public AutoTurnStatistics {
public:
    bool available() const override { return true; }
    bool open(QString* error) override {
        // The error text is written only on a refused open. A successful open leaves the caller's
        // string as it is.
        if (failOpen) {
            *error = QStringLiteral("file is not a database");
        }
        return !failOpen;
    }
    void close() override { ++closes; }
    Blend bestBlend(const ClubRec&, const Ranking&, const QString&, LineUp&,
                    QString* error) override {
        // Each call counts as one query and always writes the error text, even when answer is not
        // Failed. This lets the tests check that only a Failed answer ends the run with that text.
        ++queries;
        *error = QStringLiteral("no such table: MatchMain");
        return answer;
    }
    bool failOpen = false;
    // Failed is the default so that, once opening succeeds, the first best-blend query stops the
    // run.
    Blend answer = Blend::Failed;
    int closes = 0;
    int queries = 0;
};

}  // namespace

// The auto turn's choice of players: who may play, how they rank, the line-up and its place on
// the team sheet.
class TestAutoTurnSelection : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function, so club lists, settings and the random seed never leak from
    // one test into the next.
    void cleanup() { ClientModel::instance().reset(); }
    void availability_data();
    void availability();
    void ratings_data();
    void ratings();
    void ranking_data();
    void ranking();
    void lineUp_data();
    void lineUp();
    void bestBlendCompletion_data();
    void bestBlendCompletion();
    void placement_data();
    void placement();
    void substitutesAndKeeperSlot_data();
    void substitutesAndKeeperSlot();
    void teamSheetLeftAloneWithoutPickTeam();
    void runGuardsAndDatabaseFailures();
    void randomSourceRepeatsWithItsSeed();
};

void TestAutoTurnSelection::availability_data() {
    QTest::addColumn<int>("injury");
    QTest::addColumn<int>("suspension");
    QTest::addColumn<bool>("available");
    // Brackets the injury limit at 9 and 10 points, and shows that a single suspension point is
    // enough to rule a player out.
    QTest::newRow("fit") << 0 << 0 << true;
    QTest::newRow("9 injury points still play") << 9 << 0 << true;
    QTest::newRow("10 injury points do not") << 10 << 0 << false;
    QTest::newRow("one suspension point") << 0 << 1 << false;
    QTest::newRow("both") << 12 << 2 << false;
}

void TestAutoTurnSelection::availability() {
    QFETCH(int, injury);
    QFETCH(int, suspension);
    QFETCH(bool, available);
    PlayerRec p;
    p.INJ = static_cast<Integer>(injury);
    p.SU = static_cast<Integer>(suspension);
    QCOMPARE(IsAvailable(p), available);
    // An unavailable player is neither picked nor ranked.
    ClubRec club;
    p.Name = QStringLiteral("Solo");
    p.Position = QStringLiteral("DEFC");
    club.Players = {p};
    // The same player, alone in a squad, checks that RankPlayers drops exactly the players
    // IsAvailable refuses: the sort count is 1 when he may play and 0 otherwise.
    QCOMPARE(RankPlayers(club, ByTotalSkill).SortCount(), available ? 1 : 0);
}

void TestAutoTurnSelection::ratings_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("apps");
    QTest::addColumn<int>("perf");
    QTest::addColumn<double>("rating");  // -1: none of its own
    // Skills PA 1, CO 2, TA 3, RU 4, SH 5, DR 6, DF 7, OF 8, FL 9, ST 10, CR 11; TS 70, value 9000.
    QTest::newRow("total skill") << 0 << "MIDC" << 0 << 0 << 70.0;
    QTest::newRow("performance") << 1 << "MIDC" << 120 << 7 << 840.0;
    QTest::newRow("performance, 600 games count 500") << 1 << "MIDC" << 600 << 7 << 3500.0;
    QTest::newRow("performance, 500 games") << 1 << "MIDC" << 500 << 7 << 3500.0;
    QTest::newRow("performance, no games") << 1 << "MIDC" << 0 << 7 << 0.0;
    QTest::newRow("core, keeper by PA TA SH") << 2 << "AGKP" << 0 << 0 << 9.0;
    QTest::newRow("core, defender by TA DF ST") << 2 << "DEFL" << 0 << 0 << 20.0;
    QTest::newRow("core, centre midfielder by PA CO CR") << 2 << "MIDC" << 0 << 0 << 14.0;
    QTest::newRow("core, wide midfielder by CO DR FL") << 2 << "MIDR" << 0 << 0 << 17.0;
    QTest::newRow("core, striker by SH OF FL") << 2 << "STRC" << 0 << 0 << 22.0;
    // A position code outside the known families has no core rating, so PlayerRating returns an
    // empty optional, and the test reads that as -1.
    QTest::newRow("core, unknown code") << 2 << "WING" << 0 << 0 << -1.0;
    QTest::newRow("value") << 3 << "STRL" << 0 << 0 << 9000.0;
}

void TestAutoTurnSelection::ratings() {
    QFETCH(int, method);
    QFETCH(QString, position);
    QFETCH(int, apps);
    QFETCH(int, perf);
    QFETCH(double, rating);
    PlayerRec p;
    p.Position = position;
    // The member pointers follow the same order as the comment on the data, so skill s gets the
    // value s + 1 and each expected core sum can be checked by hand.
    const std::array<Integer PlayerRec::*, 11> skills = {
        &PlayerRec::PA, &PlayerRec::CO, &PlayerRec::TA, &PlayerRec::RU,
        &PlayerRec::SH, &PlayerRec::DR, &PlayerRec::DF, &PlayerRec::OF,
        &PlayerRec::FL, &PlayerRec::ST, &PlayerRec::CR};
    for (size_t s = 0; s < skills.size(); ++s) {
        p.*skills[s] = static_cast<Integer>(s + 1);
    }
    p.TS = 70;
    p.Value = 9000;
    p.CareerApps = static_cast<Integer>(apps);
    p.CareerPerf = static_cast<Integer>(perf);
    const auto got = PlayerRating(p, method);
    // Every expected rating is a whole number, so the doubles can be compared exactly.
    QCOMPARE(got.value_or(-1.0), rating);
}

void TestAutoTurnSelection::ranking_data() {
    QTest::addColumn<QString>("players");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("ranked");
    QTest::newRow("highest first") << "a:DEFC:50 b:DEFC:70 c:MIDC:60" << 0 << "b c a";
    // b, c and d tie on 60 and a and e tie on 50. The expected order shows that the sort is stable
    // and keeps squad order within each tie.
    QTest::newRow("equal ratings keep squad order")
        << "a:DEFC:50 b:MIDC:60 c:STRC:60 d:DEFL:60 e:AGKP:50" << 0 << "b c d a e";
    // b is out with 10 injury points and c with one suspension point, while d stays in with 9
    // injury points below the limit.
    QTest::newRow("the injured and suspended are left out")
        << "a:DEFC:50 b:DEFC:70:i10 c:MIDC:60:s1 d:MIDC:40:i9" << 0 << "a d";
    // The second "a" has 12 injury points, yet the test expects two entries, because a player who
    // shares a name with an available player is ranked as well.
    QTest::newRow("a namesake of an available player is ranked too")
        << "a:DEFC:50 a:DEFC:70:i12" << 0 << "a a";
    // Core skills of "x" are unknown: it takes the rating of the player rated before it.
    QTest::newRow("unknown code rated as the one before")
        << "a:DEFC:0 x:XXXX:0 b:STRC:0" << 2 << "b a x";
    QTest::newRow("no player available") << "a:DEFC:50:s1 b:AGKP:40:i11" << 0 << "";
    QTest::newRow("empty squad") << "" << 0 << "";
}

void TestAutoTurnSelection::ranking() {
    QFETCH(QString, players);
    QFETCH(int, method);
    QFETCH(QString, ranked);
    ClubRec club = squad(players);
    // Only the row with the unknown code uses core skills. In that row player 1 is a and player 3
    // is b, so these lines give a and b the ratings 6 and 10.
    if (method == ByCoreSkills) {
        // a: 3 + 2 + 1 = 6 as a defender, b: 10 as a striker.
        club.player(1).TA = 3;
        club.player(1).DF = 2;
        club.player(1).ST = 1;
        club.player(3).SH = 4;
        club.player(3).OF = 3;
        club.player(3).FL = 3;
    }
    const Ranking r = RankPlayers(club, method);
    QCOMPARE(names(club, r.SortedIdx), ranked);
    // There is one rating for each ranked player, kept in ranked order.
    QCOMPARE(r.Ratings.size(), r.SortedIdx.size());
    // Reading one place past the sort count gives 0 and does not fail, even for an empty ranking,
    // where at(1) is 0.
    QCOMPARE(r.at(r.SortCount() + 1), 0);
    if (method == ByCoreSkills) {
        QCOMPARE(r.Ratings, (std::vector<double>{10, 6, 6}));
    }
}

void TestAutoTurnSelection::lineUp_data() {
    QTest::addColumn<QString>("players");
    QTest::addColumn<QString>("formation");
    QTest::addColumn<QString>("expected");  // keeper|defence|midfield|attack

    // Ranks by total skill; "k" keepers, "d" defenders, "m" midfielders, "s" strikers.
    QTest::newRow("auto pick: the ten best outfield make a 4-4-2")
        << "k1:AGKP:50 d1:DEFC:99 d2:DEFL:98 m1:MIDC:97 m2:MIDL:96 s1:STRC:95 d3:DEFR:94 "
           "m3:MIDR:93 s2:STRL:92 d4:DEFC:91 m4:MIDC:90 s3:STRC:10 d5:DEFC:9"
        << "Auto Pick"
        << "k1|d1 d2 d3 d4|m1 m2 m3 m4|s1 s2";
    // The ten best would be six midfielders, three defenders and s1. Midfield stops at five, so m6
    // (94) gives way to the next non-midfielder, s2, even though s2 has only 20.
    QTest::newRow("auto pick: a sixth midfielder is passed over")
        << "k1:AGKP:50 m1:MIDC:99 m2:MIDC:98 m3:MIDC:97 m4:MIDC:96 m5:MIDC:95 m6:MIDC:94 "
           "d1:DEFC:93 d2:DEFC:92 d3:DEFC:91 s1:STRC:90 s2:STRC:20"
        << "Auto Pick"
        << "k1|d1 d2 d3|m1 m2 m3 m4 m5|s1 s2";
    // The ten best give a back two (d1 d2) with m5 and s3. A back two pulls in the next available
    // defender, d3 at 30, and the lower of the fifth midfielder (60) and the third striker (55)
    // leaves, which here is s3.
    QTest::newRow("auto pick: a back two brings the next defender, the attacker leaves")
        << "k1:AGKP:50 m1:MIDC:99 m2:MIDC:98 m3:MIDC:97 m4:MIDC:96 s1:STRC:95 s2:STRC:94 "
           "d1:DEFC:93 d2:DEFC:92 m5:MIDC:60 s3:STRC:55 d3:DEFC:30"
        << "Auto Pick"
        << "k1|d1 d2 d3|m1 m2 m3 m4 m5|s1 s2";
    // The same case with m5 and s3 both at 55. On a tie the midfielder leaves, so the result is
    // three, four and three.
    QTest::newRow("auto pick: a back two, equal skills, the midfielder leaves")
        << "k1:AGKP:50 m1:MIDC:99 m2:MIDC:98 m3:MIDC:97 m4:MIDC:96 s1:STRC:95 s2:STRC:94 "
           "d1:DEFC:93 d2:DEFC:92 m5:MIDC:55 s3:STRC:55 d3:DEFC:30"
        << "Auto Pick"
        << "k1|d1 d2 d3|m1 m2 m3 m4|s1 s2 s3";
    // d3 is suspended, so there is no defender to bring in, and the back two stays with five
    // midfielders and three strikers.
    QTest::newRow("auto pick: a back two without another defender stays")
        << "k1:AGKP:50 m1:MIDC:99 m2:MIDC:98 m3:MIDC:97 m4:MIDC:96 s1:STRC:95 s2:STRC:94 "
           "d1:DEFC:93 d2:DEFC:92 m5:MIDC:60 s3:STRC:55 d3:DEFC:30:s1"
        << "Auto Pick"
        << "k1|d1 d2|m1 m2 m3 m4 m5|s1 s2 s3";
    // k1 has the best skill but is injured, so the keeper is k3 (60) ahead of k2 (40).
    QTest::newRow("the best available keeper, the injured one passed over")
        << "k1:AGKP:90:i10 k2:AGKP:40 k3:AGKP:60 d1:DEFC:50 d2:DEFC:50 d3:DEFC:50 d4:DEFC:50 "
           "m1:MIDC:50 m2:MIDC:50 m3:MIDC:50 m4:MIDC:50 s1:STRC:50 s2:STRC:50"
        << "4 - 4 - 2"
        << "k3|d1 d2 d3 d4|m1 m2 m3 m4|s1 s2";
    // With d4 injured, only three defenders are available. The fourth place at the back goes to
    // s9, the first unused player in squad order, ahead of m5, who has far more skill.
    QTest::newRow("4-4-2 with three defenders: the next in squad order plays at the back")
        << "k1:AGKP:50 s9:STRC:1 d1:DEFC:99 d2:DEFC:98 d3:DEFC:97 m1:MIDC:96 m2:MIDC:95 "
           "m3:MIDC:94 m4:MIDC:93 m5:MIDC:92 s1:STRC:91 s2:STRC:90 d4:DEFC:80:i15"
        << "4 - 4 - 2"
        << "k1|d1 d2 d3 s9|m1 m2 m3 m4|s1 s2";
    QTest::newRow("5-3-2 takes each line to its figures")
        << "k1:AGKP:50 d1:DEFC:90 d2:DEFC:89 d3:DEFC:88 d4:DEFC:87 d5:DEFC:86 d6:DEFC:85 "
           "m1:MIDC:84 m2:MIDC:83 m3:MIDC:82 m4:MIDC:81 s1:STRC:80 s2:STRC:79 s3:STRC:78"
        << "5 - 3 - 2"
        << "k1|d1 d2 d3 d4 d5|m1 m2 m3|s1 s2";
    QTest::newRow("no keeper at all")
        << "d1:DEFC:90 d2:DEFC:89 d3:DEFC:88 d4:DEFC:87 m1:MIDC:84 m2:MIDC:83 m3:MIDC:82 "
           "m4:MIDC:81 s1:STRC:80 s2:STRC:79 s3:STRC:78"
        << "4 - 4 - 2"
        << "|d1 d2 d3 d4|m1 m2 m3 m4|s1 s2";
    QTest::newRow("no available keeper, the suspended one stays out")
        << "k1:AGKP:50:s2 d1:DEFC:90 d2:DEFC:89 d3:DEFC:88 d4:DEFC:87 m1:MIDC:84 m2:MIDC:83 "
           "m3:MIDC:82 m4:MIDC:81 s1:STRC:80 s2:STRC:79"
        << "4 - 4 - 2"
        << "|d1 d2 d3 d4|m1 m2 m3 m4|s1 s2";
    // With nine outfield players, Auto Pick fills four defenders and five midfielders, and the
    // test expects the attack to hold a single empty place.
    QTest::newRow("auto pick without strikers: the attack takes what is left")
        << "k1:AGKP:50 d1:DEFC:90 d2:DEFC:89 d3:DEFC:88 d4:DEFC:87 m1:MIDC:84 m2:MIDC:83 "
           "m3:MIDC:82 m4:MIDC:81 m5:MIDC:80"
        << "Auto Pick"
        << "k1|d1 d2 d3 d4|m1 m2 m3 m4 m5|-";
    // Only seven outfield players are available because d3 and m3 are out. The attack takes s1 and
    // s2, the leftover s3 joins the defence, and the defence and midfield stay shorter than four.
    QTest::newRow("seven available outfield players: short lines keep empty places")
        << "k1:AGKP:50 d1:DEFC:90 d2:DEFC:89 m1:MIDC:84 m2:MIDC:83 s1:STRC:80 s2:STRC:79 "
           "s3:STRC:78 d3:DEFC:70:i10 m3:MIDC:70:s1"
        << "4 - 4 - 2"
        << "k1|d1 d2 s3|m1 m2|s1 s2";
    // x1 and x2 carry the top skills but have unknown codes. Only x1 is used, to fill midfield's
    // fourth place, which the three midfielders leave short, and x2 stays out.
    QTest::newRow("unknown position codes play only where lines are short")
        << "k1:AGKP:50 x1:WING:99 x2:????:98 d1:DEFC:90 d2:DEFC:89 d3:DEFC:88 d4:DEFC:87 "
           "m1:MIDC:84 m2:MIDC:83 m3:MIDC:82 s1:STRC:80 s2:STRC:79"
        << "4 - 4 - 2"
        << "k1|d1 d2 d3 d4|m1 m2 m3 x1|s1 s2";
    // With no players at all, Auto Pick still gives five empty places in defence and five in
    // midfield, an empty attack and no keeper.
    QTest::newRow("an empty squad: lines of empty places") << ""
                                                           << "Auto Pick"
                                                           << "|- - - - -|- - - - -|";
}

void TestAutoTurnSelection::lineUp() {
    QFETCH(QString, players);
    QFETCH(QString, formation);
    QFETCH(QString, expected);
    const ClubRec club = squad(players);
    const Ranking ranking = RankPlayers(club, ByTotalSkill);
    const LineUp team = PickLineUp(club, ranking, formation);
    QCOMPARE(shown(club, team), expected);
    // The team sheet takes any of these without an index past a list.
    FixtureRec fixture;
    // Placing each of these line-ups must not index past a list. The first entry of the slot table
    // is set exactly when a keeper is named.
    const SlotTable slotIdx = PlaceTeamSheet(club, ranking, team, fixture, true);
    QCOMPARE(slotIdx[0] != 0, !team.Keeper.isEmpty());
}

void TestAutoTurnSelection::bestBlendCompletion_data() {
    QTest::addColumn<QString>("formation");
    QTest::addColumn<QString>("defence");  // the lines the best blend found
    QTest::addColumn<QString>("midfield");
    QTest::addColumn<QString>("attack");
    QTest::addColumn<QString>("expected");
    // By value: k2 before k1, then d1 d2 d3 d4 d5 m1 m2 m3 m4 m5 s1 s2 s3.
    QTest::newRow("no defence found: the formation's four from the ranking")
        << "4 - 4 - 2"
        << ""
        << "m2 m1 m3 m4"
        << "s2 s3"
        << "k2|d1 d2 d3 d4|m2 m1 m3 m4|s2 s3";
    // For Auto Pick an empty defence gets ten minus the four midfielders and three strikers found,
    // so three defenders.
    QTest::newRow("no defence found, auto pick: ten less the others")
        << "Auto Pick"
        << ""
        << "m1 m2 m3 m4"
        << "s1 s2 s3"
        << "k2|d1 d2 d3|m1 m2 m3 m4|s1 s2 s3";
    // With no lines found at all, Auto Pick falls back to five defenders, five midfielders and no
    // attack.
    QTest::newRow("nothing found, auto pick: five, five and none")
        << "Auto Pick"
        << ""
        << ""
        << ""
        << "k2|d1 d2 d3 d4 d5|m1 m2 m3 m4 m5|";
    QTest::newRow("a short defence is topped up in squad order")
        << "3 - 5 - 2"
        << "d5 d4"
        << "m1 m2 m3 m4 m5"
        << "s1 s2"
        << "k2|d5 d4 d1|m1 m2 m3 m4 m5|s1 s2";
}

void TestAutoTurnSelection::bestBlendCompletion() {
    QFETCH(QString, formation);
    QFETCH(QString, defence);
    QFETCH(QString, midfield);
    QFETCH(QString, attack);
    QFETCH(QString, expected);
    ClubRec club = squad(
        "k1:AGKP:0 d1:DEFC:0 d2:DEFC:0 d3:DEFC:0 d4:DEFC:0 d5:DEFC:0 m1:MIDC:0 m2:MIDC:0 "
        "m3:MIDC:0 m4:MIDC:0 m5:MIDC:0 s1:STRC:0 s2:STRC:0 s3:STRC:0 k2:AGKP:0");
    // Values fall from 999 to 985 in squad order, so the ranking by value follows squad order. k2,
    // player 15, is then lifted to 5000 so that it ranks first.
    for (int p = 1; p <= club.playerCount(); ++p) {
        club.player(p).Value = 1000 - p;
    }
    club.player(15).Value = 5000;
    const Ranking ranking = RankPlayers(club, ByBestBlend);
    LineUp team;
    team.Lines = {numbers(club, defence), numbers(club, midfield), numbers(club, attack)};
    // CompleteLineUp starts from an empty keeper and the given lines, fills in the top-ranked
    // keeper, and tops up or fills each line toward the figures of the formation.
    CompleteLineUp(team, club, ranking, TargetsOf(formation));
    QCOMPARE(shown(club, team), expected);
}

void TestAutoTurnSelection::placement_data() {
    QTest::addColumn<QString>("players");
    QTest::addColumn<QString>("defence");  // picked, in pick order
    QTest::addColumn<QString>("midfield");
    QTest::addColumn<QString>("attack");
    QTest::addColumn<QString>("expected");  // slotIdx 2 to 11, name@area; "@F1" where none placed

    const QString everyone =
        "k:AGKP:1 dc1:DEFC:1 dr:DEFR:1 dl:DEFL:1 dc2:DEFC:1 dr2:DEFR:1 ml:MIDL:1 mc:MIDC:1 "
        "mr:MIDR:1 mc2:MIDC:1 mr2:MIDR:1 sl:STRL:1 sc:STRC:1 sr:STRR:1 sc2:STRC:1 sr2:STRR:1";
    // Players in a line are laid out left, then centre, then right, and players on the same side
    // keep their pick order. Four in a line use areas 1, 2, 4 and 5, and two use areas 2 and 4.
    QTest::newRow("4-4-2, each line left, centre, right")
        << everyone << "dc1 dr dl dc2"
        << "mr mc ml mc2"
        << "sr sl"
        << "dl@A1 dc1@A2 dc2@A4 dr@A5 ml@C1 mc@C2 mc2@C4 mr@C5 sl@E2 sr@E4";
    // The centre player goes first, and the right-sided players follow in pick order: dr2 before
    // dr and mr2 before mr, although their positions are the same.
    QTest::newRow("a line all on the right keeps its pick order")
        << everyone << "dr2 dr dc1"
        << "mr2 mr mc mc2"
        << "sc sc2 sr"
        << "dc1@A2 dr2@A3 dr@A4 mc@C1 mc2@C2 mr2@C4 mr@C5 sc@E2 sc2@E3 sr@E4";
    // Three in a line use areas 2 to 4, and five use all of areas 1 to 5. sc2 comes before sc
    // because it was picked first.
    QTest::newRow("3-2-5") << everyone << "dl dc1 dr"
                           << "ml mr"
                           << "sr sc2 sl sr2 sc"
                           << "dl@A2 dc1@A3 dr@A4 ml@C2 mr@C4 sl@E1 sc2@E2 sc@E3 sr@E4 sr2@E5";
    QTest::newRow("5-4-1") << everyone << "dl dc1 dc2 dr dr2"
                           << "ml mc mc2 mr"
                           << "sc"
                           << "dl@A1 dc1@A2 dc2@A3 dr@A4 dr2@A5 ml@C1 mc@C2 mc2@C4 mr@C5 sc@E3";
    // An empty place sorts after every player, so it takes the rightmost area with an empty
    // caption.
    QTest::newRow("a back four with an empty place: the empty place last")
        << everyone << "dl - dc1 dr"
        << "ml mc mc2 mr"
        << "sl sr"
        << "dl@A1 dc1@A2 dr@A4 @A5 ml@C1 mc@C2 mc2@C4 mr@C5 sl@E2 sr@E4";
    // Lines of a size no formation has (fewer than 3 defenders or 2 midfielders) get their
    // names but keep the places their markers had; the other lines are placed by their own
    // sizes.
    QTest::newRow("a back two keeps its places")
        << everyone << "dc1 dl"
        << "ml mc mc2 mr mr2"
        << "sl sc sr"
        << "dl@F1 dc1@F1 ml@C1 mc@C2 mc2@C3 mr@C4 mr2@C5 sl@E2 sc@E3 sr@E4";
    // The lone defender keeps his slot's old place, F1. The four attackers are spread over areas
    // 1, 2, 4 and 5.
    QTest::newRow("a lone defender keeps his place")
        << everyone << "dr"
        << "ml mc mc2 mr mr2"
        << "sl sc sr sc2"
        << "dr@F1 ml@C1 mc@C2 mc2@C3 mr@C4 mr2@C5 sl@E1 sc@E2 sc2@E4 sr@E5";
    // Only five players are picked, so slots 7 to 11 keep their old captions. The lone midfielder
    // keeps his old place, while the defence and attack are still placed by their own sizes.
    QTest::newRow("a lone midfielder keeps his place, the slots past the line-up too")
        << everyone << "dl dr dc1"
        << "mc"
        << "sc"
        << "dl@A2 dc1@A3 dr@A4 mc@F1 sc@E3 old@F1 old@F1 old@F1 old@F1 old@F1";
}

void TestAutoTurnSelection::placement() {
    QFETCH(QString, players);
    QFETCH(QString, defence);
    QFETCH(QString, midfield);
    QFETCH(QString, attack);
    QFETCH(QString, expected);
    const ClubRec club = squad(players);
    LineUp team;
    team.Keeper = QStringLiteral("k");
    team.Lines = {numbers(club, defence), numbers(club, midfield), numbers(club, attack)};
    FixtureRec fixture;
    // Every slot starts with the caption "old", its corner at 0,0 and an arrow end at 3000,1680.
    // Any caption or place the placement does not touch is therefore easy to see in the result.
    for (PitchSlot& slot : fixture.Slots) {
        slot = {QStringLiteral("old"), 0, 0, 3000, 1680};
    }
    PlaceTeamSheet(club, RankPlayers(club, ByTotalSkill), team, fixture, true);
    QStringList got;
    for (int n = 2; n <= 11; ++n) {
        // The area is read from each slot's top-left corner. The untouched corner at 0,0 is the
        // one the expected strings write as F1.
        got << fixture.slot(n).Label + u'@' + FieldAreaText(fixture.slot(n).X1, fixture.slot(n).Y1);
    }
    QCOMPARE(got.join(u' '), expected);
    // No arrows anywhere; the keeper's marker keeps its place.
    for (const PitchSlot& slot : fixture.Slots) {
        QCOMPARE(slot.X2, 0);
        QCOMPARE(slot.Y2, 0);
    }
    QCOMPARE(fixture.slot(1).Label, QStringLiteral("k"));
    QCOMPARE(fixture.slot(1).X1, 0);
}

void TestAutoTurnSelection::substitutesAndKeeperSlot_data() {
    QTest::addColumn<QString>("players");
    QTest::addColumn<QString>("expected");  // slot table: numbers of slotIdx 1 to 13 by name

    // Ranked by total skill; the line-up is the ten best outfield players as a 4-4-2.
    QTest::newRow("the two best left out, keepers never")
        << "k:AGKP:10 k2:AGKP:99 d1:DEFC:90 d2:DEFC:89 d3:DEFC:88 d4:DEFC:87 m1:MIDC:86 "
           "m2:MIDC:85 m3:MIDC:84 m4:MIDC:83 s1:STRC:82 s2:STRC:81 x:DEFC:50 y:MIDC:60 "
           "z:STRC:55"
        << "k2 d1 d2 d3 d4 m1 m2 m3 m4 s1 s2 y z";
    // y is injured, so only x is left over, and the second substitute place stays empty.
    QTest::newRow("eleven available outfield players: one substitute")
        << "k:AGKP:10 d1:DEFC:90 d2:DEFC:89 d3:DEFC:88 d4:DEFC:87 m1:MIDC:86 m2:MIDC:85 "
           "m3:MIDC:84 m4:MIDC:83 s1:STRC:82 s2:STRC:81 x:DEFC:50 y:MIDC:60:i10"
        << "k d1 d2 d3 d4 m1 m2 m3 m4 s1 s2 x -";
    // The keeper's name matches both player 2, who is suspended, and player 12. The table takes
    // the first of them by squad order. No substitute is named, because player 12 is a keeper and
    // no outfield player is left.
    QTest::newRow("two with the keeper's name: the first of them")
        << "d1:DEFC:90 k:AGKP:10:s1 d2:DEFC:89 d3:DEFC:88 d4:DEFC:87 m1:MIDC:86 m2:MIDC:85 "
           "m3:MIDC:84 m4:MIDC:83 s1:STRC:82 s2:STRC:81 k:AGKP:20"
        << "k d1 d2 d3 d4 m1 m2 m3 m4 s1 s2 - -";
}

void TestAutoTurnSelection::substitutesAndKeeperSlot() {
    QFETCH(QString, players);
    QFETCH(QString, expected);
    const ClubRec club = squad(players);
    const Ranking ranking = RankPlayers(club, ByTotalSkill);
    const LineUp team = PickLineUp(club, ranking, QStringLiteral("4 - 4 - 2"));
    FixtureRec fixture;
    const SlotTable slotIdx = PlaceTeamSheet(club, ranking, team, fixture, true);
    QCOMPARE(names(club, std::vector<int>(slotIdx.begin(), slotIdx.end())), expected);
    // Names alone cannot tell the two players called k apart, so this row also checks the keeper's
    // squad number.
    if (QTest::currentDataTag() == QByteArray("two with the keeper's name: the first of them")) {
        QCOMPARE(slotIdx[0], 2);
    }
    // The captions are the names of the table's players.
    for (int n = 1; n <= 13; ++n) {
        QCOMPARE(fixture.slot(n).Label,
                 SquadPlayer(club, slotIdx[static_cast<size_t>(n - 1)]).Name);
    }
}

void TestAutoTurnSelection::teamSheetLeftAloneWithoutPickTeam() {
    const ClubRec club = squad(
        "k:AGKP:10 d1:DEFL:90 d2:DEFC:89 d3:DEFR:88 m1:MIDC:86 m2:MIDC:85 m3:MIDC:84 "
        "m4:MIDC:83 s1:STRC:82 s2:STRC:81 s3:STRC:80 x:DEFC:50");
    const Ranking ranking = RankPlayers(club, ByTotalSkill);
    const LineUp team = PickLineUp(club, ranking, QStringLiteral("Auto Pick"));
    FixtureRec fixture;
    for (PitchSlot& slot : fixture.Slots) {
        slot = {QStringLiteral("as ordered"), 600, 600, 2400, 1680};
    }
    const FixtureRec before = fixture;
    // Passing false leaves every caption, corner and arrow untouched, yet the slot table is still
    // worked out. Auto Pick makes a three, four and three line-up, with x as the one substitute.
    const SlotTable slotIdx = PlaceTeamSheet(club, ranking, team, fixture, false);
    for (int n = 1; n <= 13; ++n) {
        const PitchSlot& a = fixture.slot(n);
        const PitchSlot& b = before.slot(n);
        QVERIFY(a.Label == b.Label && a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2);
    }
    QCOMPARE(names(club, std::vector<int>(slotIdx.begin(), slotIdx.end())),
             QStringLiteral("k d1 d2 d3 m1 m2 m3 m4 s1 s2 s3 x -"));
}

void TestAutoTurnSelection::runGuardsAndDatabaseFailures() {
    ClientModel::instance().reset();
    ClubRec club = squad(
        "k:AGKP:10 d1:DEFL:90 d2:DEFC:89 d3:DEFR:88 m1:MIDC:86 m2:MIDC:85 m3:MIDC:84 "
        "m4:MIDC:83 s1:STRC:82 s2:STRC:81 s3:STRC:80");
    // The club gets two empty fixtures for the run to fill.
    club.Fixtures.resize(2);
    club.FixtureCount = 2;
    ClubRec noFixtures = club;
    noFixtures.Fixtures.clear();
    // This club claims three fixtures but holds none, so a run must not index past its list.
    noFixtures.FixtureCount = 3;  // more than it holds
    state().ManagedClubs = {noFixtures, club};
    autoTurnSettings().reset(2);
    platform::HeadlessPrompter prompter;
    platform::RandomSource random;

    // A run cannot start inside another.
    ReenteringStats reentering;
    // The outer run completes while the inner start, made from inside open(), is refused as
    // AlreadyRunning. The statistics are closed only once.
    QCOMPARE(RunAutoTurn({}, {reentering, prompter, random}).kind, AutoTurnOutcome::Completed);
    QCOMPARE(reentering.inner, AutoTurnOutcome::AlreadyRunning);
    QCOMPARE(reentering.closes, 1);
    // Once the run is over, an end from outside holds the clubs as they are, not as it found them.
    QVERIFY(!autoTurnSettings().Running);
    QVERIFY(!autoTurnSettings().RunStart);
    // The outer run placed the team on the second club's second fixture, so d1 is the caption of
    // that fixture's first outfield slot.
    QCOMPARE(state().ManagedClubs[1].fixture(2).slot(2).Label, QStringLiteral("d1"));

    // A database that cannot be opened ends the run before any club.
    state().ManagedClubs[1].Fixtures = club.Fixtures;
    FailingStats failing;
    failing.failOpen = true;
    // When opening fails, the run ends with the statistics' own error text and leaves the fixtures
    // and both run flags as they were.
    AutoTurnOutcome outcome = RunAutoTurn({}, {failing, prompter, random});
    QCOMPARE(outcome.kind, AutoTurnOutcome::DatabaseFailed);
    QCOMPARE(outcome.error, QStringLiteral("file is not a database"));
    QVERIFY(state().ManagedClubs[1].fixture(1).slot(2).Label.isEmpty());
    QVERIFY(!autoTurnSettings().Running);
    QVERIFY(!autoTurnSettings().RunStart);

    // A query refused during the best blend closes the connection and stops there.
    failing.failOpen = false;
    // With method 3 in every entry the run asks bestBlend. The Failed answer stops it after one
    // query.
    autoTurnSettings().AutoPickMethod = {3, 3, 3};
    outcome = RunAutoTurn({}, {failing, prompter, random});
    QCOMPARE(outcome.kind, AutoTurnOutcome::DatabaseFailed);
    QCOMPARE(outcome.error, QStringLiteral("no such table: MatchMain"));
    QCOMPARE(failing.queries, 1);
    // Closes are counted over both runs that used this object.
    QCOMPARE(failing.closes, 2);
    QVERIFY(!autoTurnSettings().RunStart);

    // No past match abandons the club after its first fixture; the run still completes.
    failing.answer = AutoTurnStatistics::Blend::NoPastMatch;
    // NoPastMatch is not an error. The test expects only one more query, made for the first
    // fixture, after which the club is left and the run still completes.
    outcome = RunAutoTurn({}, {failing, prompter, random});
    QCOMPARE(outcome.kind, AutoTurnOutcome::Completed);
    QCOMPARE(failing.queries, 2);

    // Only the chosen row's club is handled.
    autoTurnSettings().AutoPickMethod = {0, 0, 0};
    state().ManagedClubs[1].Fixtures = club.Fixtures;
    AutoTurnOptions options;
    // With row 1 chosen, the second managed club's first fixture stays empty, so row 1 does not
    // select that club.
    options.SelectedRow = [] { return 1; };
    QCOMPARE(RunAutoTurn(options, {failing, prompter, random}).kind, AutoTurnOutcome::Completed);
    QVERIFY(state().ManagedClubs[1].fixture(1).slot(2).Label.isEmpty());
}

void TestAutoTurnSelection::randomSourceRepeatsWithItsSeed() {
    platform::RandomSource a;
    platform::RandomSource b;
    a.seed(1234);
    b.seed(1234);
    // Two sources with equal seeds give equal sequences, and each value falls in [0, 1).
    for (int i = 0; i < 100; ++i) {
        const double x = a.next();
        QCOMPARE(x, b.next());
        QVERIFY(x >= 0.0 && x < 1.0);
    }
    ClientModel::instance().Random.seed(7);
    // Rnd draws from the model's shared random source, so reseeding that source repeats the draw.
    const double first = Rnd();
    ClientModel::instance().Random.seed(7);
    QCOMPARE(Rnd(), first);
}

// The tests need no GUI, so a plain core application runs them.
QTEST_GUILESS_MAIN(TestAutoTurnSelection)
#include "tst_auto_turn_selection.moc"
