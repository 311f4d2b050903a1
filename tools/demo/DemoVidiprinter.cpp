/*
 * Writes the demo's vidiprinter source files into Weekly for a first and a second week: results
 * files for leagues, cups, friendlies and group matches, and the Champions League and World Cup
 * group tables. Each result is a Match value. Some are fixed, some come from the week's match
 * reports through reportedIn, and the rest are drawn by goals() from a fixed-seed mt19937, so
 * every run writes the same files; resultsFile prints all of them in one layout. The second week
 * also moves the league tables and the group tables on by its own results, through LeagueRow::add
 * and movedOn. In each writer no file is written after the first write that fails.
 */
#include "tools/demo/DemoVidiprinter.h"

#include <QStringList>

#include <array>
#include <random>
#include <tuple>

#include "platform/TextFile.h"
#include "shared/StatsCodeTables.h"
#include "tools/demo/DemoSecondWeekMatches.h"
#include "tools/demo/DemoSquadSheets.h"
#include "tools/demo/DemoStatsWeeks.h"

namespace demo {
namespace {

// The size of a full league. The header's note says the vidiprinter reads only full league tables.
// `names` is indexed in blocks of this size: league 0 takes 0 to 19, league 1 takes 20 to 39 and
// league 2 takes 40 to 59.
constexpr int kClubsPerLeague = 20;
// Scorers for drawn goals, picked by rng() modulo the ten entries.
constexpr std::array<const char*, 10> kScorers = {
    "J. Smith",  "K. Okafor", "P. Novak",    "T. Yamada",  "L. Brennan",
    "A. Duarte", "B. Petrov", "R. Castillo", "D. O'Neill", "S. Achebe"};

struct Goal {
    QString scorer;
    int minute;
};

struct Match {
    QString home;
    QString away;
    QList<Goal> homeGoals;
    QList<Goal> awayGoals;
    int aggHome = -1;  // the aggregate after this match, when it is a second leg
    int aggAway = -1;
    QString mom;         // by the first home scorer when empty
    int attendance = 0;  // made up when 0
};

// Draws `count` goals, each with a scorer from kScorers and a minute from 1 to 95, so some fall in
// injury time, then sorts them by minute. The same rng state always gives the same list, and count
// 0 gives an empty list.
QList<Goal> goals(std::mt19937& rng, int count) {
    QList<Goal> list;
    for (int i = 0; i < count; ++i) {
        list.append({QString::fromLatin1(kScorers[rng() % kScorers.size()]),
                     1 + static_cast<int>(rng() % 95)});
    }
    std::sort(list.begin(), list.end(),
              [](const Goal& a, const Goal& b) { return a.minute < b.minute; });
    return list;
}

// Goals up to and including minute 45 count as first half, so a goal at 45 is in the half-time
// score and one at 46 is not.
int firstHalf(const QList<Goal>& list) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const Goal& g) { return g.minute <= 45; }));
}

// The goals line of one side: "Goals: \scorer mm \scorer mm  MOM name".
QString goalsLine(const QList<Goal>& list, const QString& manOfTheMatch) {
    // For J. Smith at 3 and 93 with man of the match K. Okafor this gives "Goals: \J. Smith 03 \J.
    // Smith 93  MOM K. Okafor". Minutes pad to two digits and each goal ends in a blank, so MOM
    // follows two blanks. A side with no goals gives "Goals:  MOM K. Okafor".
    QString line = QStringLiteral("Goals: ");
    for (const Goal& g : list) {
        line += u'\\' + g.scorer + u' ' +
                QStringLiteral("%1").arg(g.minute, 2, 10, QLatin1Char('0')) + u' ';
    }
    return line + QStringLiteral(" MOM ") + manOfTheMatch;
}

// Prints the title and a blank line, then four lines per match: the score line, the home goals
// line, the away goals line and a blank. The score line holds the home name in capitals padded to
// 21, "h - a  ", the bracket, two blanks, the away name padded the same way, then the crowd.
// leftJustified does not cut, so a name over 21 characters pushes the rest of the line right.
QStringList resultsFile(const QString& title, const QList<Match>& matches) {
    QStringList lines = {title, QString()};
    // Made-up crowds grow by 737 per match from this base, so the first match reads 4,937 and the
    // second 5,674. The counter also moves on for matches with their own crowd, so a made-up
    // figure depends only on the match's place in the list.
    int attendance = 4200;
    for (const Match& m : matches) {
        const auto h = m.homeGoals.size();
        const auto a = m.awayGoals.size();
        // The half-time score, with the aggregate after it on second legs: first half 1-0 and
        // aggregate 3 - 2 give "(1-0, agg 3 - 2)". Only aggHome is checked, so a second leg needs
        // both aggregate fields set.
        QString bracket =
            QStringLiteral("(%1-%2").arg(firstHalf(m.homeGoals)).arg(firstHalf(m.awayGoals));
        if (m.aggHome >= 0) {
            bracket += QStringLiteral(", agg %1 - %2").arg(m.aggHome).arg(m.aggAway);
        }
        bracket += u')';
        attendance += 737;
        const int crowd = m.attendance > 0 ? m.attendance : attendance;
        // The crowd prints as thousands, a comma and three padded digits, so 5004 gives "(5,004)".
        lines.append(m.home.toUpper().leftJustified(21, u' ') +
                     QStringLiteral("%1 - %2  ").arg(h).arg(a) + bracket + QStringLiteral("  ") +
                     m.away.toUpper().leftJustified(21, u' ') +
                     QStringLiteral(" (%1,%2)")
                         .arg(crowd / 1000)
                         .arg(crowd % 1000, 3, 10, QLatin1Char('0')));
        // Takes the given man of the match, else the first home scorer in list order, else a fixed
        // name when the home side did not score. The same name ends both goals lines.
        const QString mom = !m.mom.isEmpty()        ? m.mom
                            : m.homeGoals.isEmpty() ? QStringLiteral("A. Moreau")
                                                    : m.homeGoals[0].scorer;
        lines.append(goalsLine(m.homeGoals, mom));
        lines.append(goalsLine(m.awayGoals, mom));
        lines.append(QString());
    }
    return lines;
}

// First-week results of league `league`, counted from 0: ten matches pairing clubs 2k and 2k+1 of
// its block, with the home side on 0 to 3 goals and the away side on 0 to 2. The seed 1000 +
// league keeps each league's results the same from run to run. `names` needs (league + 1) * 20
// entries.
QList<Match> leagueMatches(const QStringList& names, int league) {
    QList<Match> matches;
    std::mt19937 rng(static_cast<unsigned>(1000 + league));
    for (int i = 0; i < kClubsPerLeague; i += 2) {
        Match m;
        m.home = names[league * kClubsPerLeague + i];
        m.away = names[league * kClubsPerLeague + i + 1];
        m.homeGoals = goals(rng, static_cast<int>(rng() % 4));
        m.awayGoals = goals(rng, static_cast<int>(rng() % 3));
        matches.append(m);
    }
    // The fixed third match is set after the loop has drawn every match's goals, so only its own
    // goals are replaced and the other matches keep theirs.
    if (league == 0) {
        // Ash Vale, at home in the third match, scores twice in minute 3 and once in injury time.
        std::swap(matches[2].home, matches[2].away);
        matches[2].homeGoals = {{QStringLiteral("J. Smith"), 3},
                                {QStringLiteral("K. Okafor"), 3},
                                {QStringLiteral("J. Smith"), 93}};
        matches[2].awayGoals = {{QStringLiteral("R. Castillo"), 17}};
    }
    return matches;
}

// A group table in the layout of CL_TABLE.TXT and INT_TABL.TXT: name in the first 25
// characters, then each figure under its title. The vidiprinter reads the goal difference from
// the four characters that start at the blank before "GD" and the points from the three that
// start at the "P" of "PTS".
const QString kGroupHeader = QStringLiteral("Team                     Mgd  PYD   GD  PTS");
// The demo's managed clubs are marked "Y" under "Mgd", as in the league tables.
QString groupRow(const QString& name, int goalDifference, int points, int played = 3) {
    // The row lines up with kGroupHeader. Y or N sits at column 25 under "Mgd", played at 31, goal
    // difference right-aligned in 35 to 38 and points in 40 to 42. This holds only while played
    // stays one digit and goal difference fits four characters; -5 prints as "  -5". The managed
    // check ignores case, since group names here are in capitals.
    const bool managed = demoManagedClubNames().contains(name, Qt::CaseInsensitive);
    return name.leftJustified(25, u' ') + (managed ? u'Y' : u'N') + QStringLiteral("     ") +
           QString::number(played) + QStringLiteral("   ") +
           QStringLiteral("%1").arg(goalDifference, 4) + u' ' + QStringLiteral("%1").arg(points, 3);
}

// A club (or country) of a group table, and its group: four in table order.
struct GroupRow {
    QString name;
    int goalDifference = 0;
    int points = 0;
    // Group lists give only name, goal difference and points, so every club starts on three games
    // played and movedOn counts on from there.
    int played = 3;
};
using Group = QList<GroupRow>;

// The groups as the first week left them.
QList<Group> clubGroups() {
    // Club names here are in capitals. movedOn and groupRow compare names ignoring case, so the
    // mixed-case names in matches still find their rows.
    return {{{QStringLiteral("ASH VALE"), 4, 9},
             {QStringLiteral("REAL CLUB"), 2, 6},
             {QStringLiteral("ST. MARY'S"), -1, 3},
             {QStringLiteral("NORTHBRIDGE UNITED"), -5, 0}},
            {{QStringLiteral("HARBOUR CITY"), 3, 7},
             {QStringLiteral("OAKHAM CELTIC"), 1, 5},
             {QStringLiteral("EASTBROOK"), 0, 4},
             {QStringLiteral("FERNHILL PARK"), -4, 0}}};
}
QList<Group> africanGroups() {
    return {{{QStringLiteral("Nigeria"), 5, 9},
             {QStringLiteral("Ghana"), 2, 6},
             {QStringLiteral("Mali"), -3, 3},
             {QStringLiteral("Togo"), -4, 0}},
            {{QStringLiteral("Senegal"), 4, 7},
             {QStringLiteral("Cameroon"), 1, 7},
             {QStringLiteral("Egypt"), 0, 4},
             {QStringLiteral("Benin"), -5, 1}}};
}

// A group's title, its rule and its four rows.
QStringList groupLines(const QString& title, const Group& group) {
    // The rule under the title is 25 dashes, the width of the name column.
    QStringList lines = {title, QString(25, u'-')};
    for (const GroupRow& row : group) {
        lines << groupRow(row.name, row.goalDifference, row.points, row.played);
    }
    return lines;
}

// Only the first two groups are printed, with a blank line between them, so `groups` needs at
// least two.
QStringList clubGroupsFile(const QList<Group>& groups) {
    return QStringList{QStringLiteral("Champions League - group tables"), kGroupHeader} +
           groupLines(QStringLiteral("Group 1"), groups[0]) + QStringList{QString()} +
           groupLines(QStringLiteral("Group 2"), groups[1]);
}

// Here the two groups follow each other with no blank between them. A blank, the top scorers'
// title and one scorer line carrying `topScorerGoals` come after.
QStringList africanGroupsFile(const QList<Group>& groups, int topScorerGoals) {
    return QStringList{QStringLiteral("World Cup qualifying tables"), kGroupHeader} +
           groupLines(QStringLiteral("AFR Group 1"), groups[0]) +
           groupLines(QStringLiteral("AFR Group 2"), groups[1]) +
           QStringList{QString(), QStringLiteral("WORLD CUP TOP GOALSCORERS"),
                       QStringLiteral("  J. Okocha        Nigeria      %1").arg(topScorerGoals)};
}

// A match of the week's reports as its results file lists it: the home side's man of the
// match, the report's crowd.
Match reported(const DemoMatch& m) {
    // Scorer and man of the match are 1-based player numbers into their side's players, so 1 names
    // players[0]. Goals go to each side in the order of the report's goal list and are not sorted
    // here.
    Match r;
    r.home = m.home.team.name;
    r.away = m.away.team.name;
    for (const DemoGoal& g : m.goals) {
        const DemoSide& side = g.home ? m.home : m.away;
        (g.home ? r.homeGoals : r.awayGoals)
            .append({side.team.players[static_cast<size_t>(g.scorer - 1)].name, g.minute});
    }
    r.mom = m.home.team.players[static_cast<size_t>(m.home.manOfTheMatch - 1)].name;
    r.attendance = m.attendance;
    return r;
}

// Collects the second-week matches whose results file code equals `resultsFile` exactly, such as
// "Eng" or "EngLC", in their listed order. An unknown code gives an empty list.
QList<Match> reportedIn(const QString& resultsFile) {
    QList<Match> matches;
    for (const DemoPlayedMatch& played : demoSecondWeekMatches()) {
        if (played.resultsFile == resultsFile) {
            matches << reported(played.match);
        }
    }
    return matches;
}

Match match(const QString& home, const QString& away, const QList<Goal>& homeGoals,
            const QList<Goal>& awayGoals) {
    // Sets no aggregate, no man of the match and crowd 0, so resultsFile makes up both the man of
    // the match and the crowd.
    return {home, away, homeGoals, awayGoals, -1, -1, {}, 0};
}

// Home goals are drawn before away goals, so with a shared rng the results depend on the order in
// which matches are made.
Match made(const QString& home, const QString& away, std::mt19937& rng) {
    Match m = match(home, away, {}, {});
    m.homeGoals = goals(rng, static_cast<int>(rng() % 4));
    m.awayGoals = goals(rng, static_cast<int>(rng() % 3));
    return m;
}

// The second week of league `league` (0 to 2): every club plays once, the matches of the
// week's reports as they tell them, the other clubs against the club half the rest further on.
QList<Match> secondWeekLeague(const QStringList& names, int league) {
    // These codes name the results files written for leagues 0 to 2: Eng.txt, Eng1.txt and
    // Eng2.txt.
    static const char* const codes[] = {"Eng", "Eng1", "Eng2"};
    QList<Match> matches = reportedIn(QLatin1String(codes[league]));
    QStringList rest = names.mid(league * kClubsPerLeague, kClubsPerLeague);
    for (const Match& m : matches) {
        // Clubs in reported matches drop out by exact, case-sensitive name. A report name spelled
        // otherwise than statsClubNames leaves that club in `rest` to play again.
        rest.removeAll(m.home);
        rest.removeAll(m.away);
    }
    std::mt19937 rng(static_cast<unsigned>(2000 + league));
    // The remaining clubs pair first half with second half. With two reported matches, 16 clubs
    // remain and club i meets club i + 8; an odd count leaves the last club out.
    const qsizetype half = rest.size() / 2;
    for (qsizetype i = 0; i < half; ++i) {
        matches << made(rest[i], rest[i + half], rng);
    }
    return matches;
}

// A group table moved on by its matches: each club's games, goal difference and points, the
// rows sorted again (level clubs keep their order).
Group movedOn(Group group, const QList<Match>& matches) {
    // Finds a row by name ignoring case. A club not in the group gives nullptr, and that side of
    // the match is skipped.
    const auto row = [&group](const QString& name) -> GroupRow* {
        for (GroupRow& r : group) {
            if (r.name.compare(name, Qt::CaseInsensitive) == 0) {
                return &r;
            }
        }
        return nullptr;
    };
    for (const Match& m : matches) {
        const int h = static_cast<int>(m.homeGoals.size());
        const int a = static_cast<int>(m.awayGoals.size());
        for (auto [club, scored, conceded] :
             {std::tuple{row(m.home), h, a}, std::tuple{row(m.away), a, h}}) {
            if (club) {
                ++club->played;
                club->goalDifference += scored - conceded;
                // Win 3, draw 1, loss 0; played and goal difference move on the same way.
                club->points += scored > conceded ? 3 : scored == conceded ? 1 : 0;
            }
        }
    }
    // Real Club 2-1 St. Mary's takes Real Club to 9 points and goal difference 3, level on points
    // with Ash Vale on 9 and 4, so Ash Vale stays first on goal difference. stable_sort keeps
    // clubs level on both in their old order.
    std::stable_sort(group.begin(), group.end(), [](const GroupRow& a, const GroupRow& b) {
        return a.points != b.points ? a.points > b.points : a.goalDifference > b.goalDifference;
    });
    return group;
}

}  // namespace

// First week: results for the first two leagues, the League Cup second legs, the Elite Cup and
// Champions League Group 1, then both group tables as clubGroups and africanGroups give them.
bool writeDemoVidiprinter(const QString& folder) {
    const QString weekly = folder + QStringLiteral("/Weekly/");
    const QStringList names = statsClubNames(3 * kClubsPerLeague);
    auto write = [&weekly](const QString& name, const QStringList& lines) {
        return platform::writeLines(weekly + name, lines);
    };
    bool ok =
        write(QStringLiteral("Eng.txt"),
              resultsFile(QStringLiteral("Premier Division - results"), leagueMatches(names, 0)));
    ok = ok &&
         write(QStringLiteral("Eng1.txt"),
               resultsFile(QStringLiteral("First Division - results"), leagueMatches(names, 1)));

    // One seed serves the cup and then the Elite Cup, so changing the cup's draws also changes the
    // Elite Cup results.
    std::mt19937 rng(77);
    QList<Match> cup;
    for (int i = 0; i < 4; ++i) {
        Match m;
        // Home sides are clubs 40, 42, 44 and 46, from the third block of names; away sides are
        // clubs 7 to 10 of the first block.
        m.home = names[40 + 2 * i];
        m.away = names[7 + i];
        m.homeGoals = goals(rng, static_cast<int>(rng() % 3));
        m.awayGoals = goals(rng, static_cast<int>(rng() % 3));
        // The home aggregate adds i % 3 to this leg's home goals, and the away aggregate adds one
        // to its away goals. With i = 1, two home goals and none away, the bracket ends "agg 3 -
        // 1".
        m.aggHome = static_cast<int>(m.homeGoals.size()) + i % 3;
        m.aggAway = static_cast<int>(m.awayGoals.size()) + 1;
        cup.append(m);
    }
    cup[0].home = QStringLiteral("Kingsmoor Rovers");
    ok = ok && write(QStringLiteral("EngLC.txt"),
                     resultsFile(QStringLiteral("Premier Division League Cup - second legs"), cup));

    QList<Match> elite = {
        {QStringLiteral("Harbour City"), names[25], goals(rng, 2), goals(rng, 2), -1, -1, {}, 0},
        {names[30], QStringLiteral("Old Town"), goals(rng, 1), {}, -1, -1, {}, 0},
    };
    ok = ok && write(QStringLiteral("EngEC.txt"),
                     resultsFile(QStringLiteral("Premier Elite Cup"), elite));

    // Goals at the same minute keep their given order, and the second match's half-time bracket
    // reads (1-1).
    QList<Match> group = {
        {QStringLiteral("Real Club"),
         QStringLiteral("Northbridge United"),
         {{QStringLiteral("P. Novak"), 55}},
         {},
         -1,
         -1,
         {},
         0},
        {QStringLiteral("St. Mary's"),
         QStringLiteral("Ash Vale"),
         {{QStringLiteral("L. Brennan"), 8}},
         {{QStringLiteral("K. Okafor"), 8}, {QStringLiteral("J. Smith"), 71}},
         -1,
         -1,
         {},
         0},
    };
    ok = ok && write(QStringLiteral("CL G1.txt"),
                     resultsFile(QStringLiteral("Champions League - Group 1"), group));
    ok = ok && write(QStringLiteral("CL_TABLE.TXT"), clubGroupsFile(clubGroups()));
    ok = ok && write(QStringLiteral("INT_TABL.TXT"), africanGroupsFile(africanGroups(), 6));
    return ok;
}

// Second week: three league results files and each league's table moved on by them, the cups and
// friendlies, both Champions League groups and both African groups, and the two group tables moved
// on by those groups' matches.
bool writeDemoSecondWeekVidiprinter(const QString& folder) {
    const QString weekly = folder + QStringLiteral("/Weekly/");
    const QStringList names = statsClubNames(3 * kClubsPerLeague);
    auto write = [&weekly](const QString& name, const QStringList& lines) {
        return platform::writeLines(weekly + name, lines);
    };
    bool ok = true;
    static const char* const titles[] = {"Premier Division - results", "First Division - results",
                                         "Second Division - results"};
    for (int league = 0; league < 3; ++league) {
        const QList<Match> matches = secondWeekLeague(names, league);
        ok = ok &&
             write((league == 0 ? QStringLiteral("Eng") : QStringLiteral("Eng%1").arg(league)) +
                       QStringLiteral(".txt"),
                   resultsFile(QLatin1String(titles[league]), matches));
        // The table of the first week with this week's results counted in.
        QList<LeagueRow> rows =
            statsLeagueRows(league + 1, 3, names, league * kClubsPerLeague, kClubsPerLeague);
        // Each side is found by exact name among the rows and credited with its own goals first; a
        // name not among the rows changes nothing.
        for (const Match& m : matches) {
            const int h = static_cast<int>(m.homeGoals.size());
            const int a = static_cast<int>(m.awayGoals.size());
            for (LeagueRow& row : rows) {
                if (row.name == m.home) {
                    row.add(h, a);
                } else if (row.name == m.away) {
                    row.add(a, h);
                }
            }
        }
        // Rows taken after week 3 with this week's results added are printed as week 4. The index
        // league + 1 is the same league number that statsLeagueTable gets.
        ok = ok && write(LeagueTableFiles()[static_cast<size_t>(league + 1)],
                         statsLeagueTable(league + 1, 4, rows));
    }

    // Seed 3000 is drawn from in order by the cup, the Elite Cup and the friendlies.
    std::mt19937 rng(3000);
    QList<Match> cup = reportedIn(QStringLiteral("EngLC"));
    cup << made(names[0], names[11], rng) << made(names[1], names[9], rng);
    ok = ok &&
         write(QStringLiteral("EngLC.txt"),
               resultsFile(QStringLiteral("Premier Division League Cup - quarter finals"), cup));
    const QList<Match> elite = {made(names[22], names[31], rng), made(names[44], names[57], rng)};
    ok = ok && write(QStringLiteral("EngEC.txt"),
                     resultsFile(QStringLiteral("Premier Elite Cup"), elite));
    QList<Match> friendlies = reportedIn(QStringLiteral("FR"));
    friendlies << made(names[40], names[42], rng);
    ok = ok && write(QStringLiteral("FR.txt"),
                     resultsFile(QStringLiteral("Friendlies and the Charity Shield"), friendlies));

    // Ash Vale and Oakham Celtic had no group match this week.
    const QList<QList<Match>> clubGroupMatches = {
        {match(QStringLiteral("Real Club"), QStringLiteral("St. Mary's"),
               {{QStringLiteral("P. Novak"), 30}, {QStringLiteral("J. Smith"), 77}},
               {{QStringLiteral("L. Brennan"), 64}})},
        {match(QStringLiteral("Fernhill Park"), QStringLiteral("Harbour City"),
               {{QStringLiteral("D. O'Neill"), 12}}, {{QStringLiteral("S. Achebe"), 58}})},
    };
    const QList<QList<Match>> africanMatches = {
        {match(QStringLiteral("Nigeria"), QStringLiteral("Mali"),
               {{QStringLiteral("J. Okocha"), 23}, {QStringLiteral("J. Okocha"), 81}}, {}),
         match(QStringLiteral("Togo"), QStringLiteral("Ghana"), {{QStringLiteral("K. Agbo"), 40}},
               {{QStringLiteral("K. Mensah"), 66}})},
        {match(QStringLiteral("Cameroon"), QStringLiteral("Senegal"),
               {{QStringLiteral("P. Mbarga"), 54}}, {}),
         match(QStringLiteral("Benin"), QStringLiteral("Egypt"), {},
               {{QStringLiteral("Y. Hassan"), 17}, {QStringLiteral("Y. Hassan"), 72}})},
    };
    // The first-week tables move on group by group as each group's results file is written.
    // Cameroon's 1-0 over Senegal takes it to 10 points and to the top of African Group 2.
    QList<Group> groups = clubGroups();
    QList<Group> african = africanGroups();
    for (int g = 0; g < 2; ++g) {
        ok = ok && write(QStringLiteral("CL G%1.txt").arg(g + 1),
                         resultsFile(QStringLiteral("Champions League - Group %1").arg(g + 1),
                                     clubGroupMatches[g]));
        groups[g] = movedOn(groups[g], clubGroupMatches[g]);
        ok = ok &&
             write(QStringLiteral("AFR G%1.txt").arg(g + 1),
                   resultsFile(QStringLiteral("World Cup qualifying - Africa Group %1").arg(g + 1),
                               africanMatches[g]));
        african[g] = movedOn(african[g], africanMatches[g]);
    }
    ok = ok && write(QStringLiteral("CL_TABLE.TXT"), clubGroupsFile(groups));
    // The top scorer goes from 6 goals to 8, counting J. Okocha's two goals against Mali.
    ok = ok && write(QStringLiteral("INT_TABL.TXT"), africanGroupsFile(african, 8));
    return ok;
}

}  // namespace demo
