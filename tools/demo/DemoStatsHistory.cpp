/*
 * Builds a made-up record of past seasons and writes it into an empty statistics database. History
 * creates the clubs and twenty-man squads, then plays each season in turn: two friendly weeks,
 * double round-robin leagues with a cup round after every fourth league week, the rest of the cup
 * and a shield match. endSeason then ages, refills and reshuffles the clubs. playMatch draws
 * line-ups, goals and bookings and hands each match to storeMatch, while tables and weekly rows
 * are stored once per week. fillStatsHistory refuses a database that already holds rows and runs
 * History inside one transaction, and makeStatsHistoryDatabase does the same for a database file
 * at a path.
 */
#include "tools/demo/DemoStatsHistory.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <vector>

#include "shared/CompressedText.h"
#include "shared/StatsCodeTables.h"
#include "tools/demo/DemoMatchReports.h"
#include "tools/demo/DemoStatsSeasons.h"
#include "tools/demo/DemoStatsWeeks.h"
#include "tools/demo/StatsDatabaseFile.h"

namespace demo {
namespace seasons {
namespace {

// Short parts, so that every name fits the 19 characters a match row holds.
constexpr std::array<const char*, 40> kFirstNames = {
    "Adam", "Ben",  "Carl", "Dan",  "Ed",   "Finn", "Gary", "Hugo", "Ian",  "Jack",
    "Kai",  "Leo",  "Matt", "Neil", "Olly", "Paul", "Quin", "Rob",  "Sam",  "Tom",
    "Umar", "Vic",  "Will", "Xavi", "Yann", "Zac",  "Aldo", "Bram", "Cris", "Dev",
    "Emil", "Fred", "Gus",  "Hal",  "Ivo",  "Joel", "Kit",  "Luca", "Mo",   "Nico"};
// With 40 first names and 60 surnames there are 2400 pairs before newPlayerName has to add an
// initial.
constexpr std::array<const char*, 60> kSurnames = {
    "Abbott",  "Barker", "Cooper", "Dawson",  "Ellis", "Fowler",  "Gibson", "Hughes",  "Irwin",
    "Jarvis",  "Keane",  "Lowry",  "Mason",   "Nolan", "O'Neill", "Parry",  "Quigley", "Rhodes",
    "Sutton",  "Turner", "Upton",  "Vaughan", "Walsh", "Yates",   "Zola",   "Archer",  "Blake",
    "Carver",  "Doyle",  "Evans",  "Finch",   "Grant", "Hayes",   "Ingram", "Jonas",   "Kirby",
    "Lambert", "Moody",  "Nash",   "O'Hara",  "Pryce", "Quinn",   "Reeve",  "Stokes",  "Tate",
    "Varga",   "Webb",   "Young",  "D'Arcy",  "Ashby", "Brooks",  "Crane",  "Dunne",   "Ennis",
    "Flynn",   "Gale",   "Hurst",  "Innes",   "Judd",  "Kemp"};
constexpr std::array<const char*, 12> kManagerNames = {
    "Sean O'Hara", "Ann Hale",    "Bo Strand",   "Cy Dene",       "Dee Marsh", "Eli Rourke",
    "Fay Linden",  "Gil D'Souza", "Hana Okafor", "Ira Whitcombe", "Jo Pryor",  "Kim Tanaka"};

// The managed clubs of the demo game: the clubs whose squad sheets the client reads every week,
// and so the only ones with weekly skills.
bool isManagedClub(const QString& name) {
    return name == u"Ash Vale" || name == u"Kingsmoor Rovers" || name == u"Oakham Celtic";
}

// Competitions of the code tables: the league of each league table 1 to 9, the cup, the shield
// and the friendlies.
constexpr std::array<int, 10> kLeagueCompetition = {0, 2, 11, 14, 15, 7, 4, 3, 6, 1};
constexpr int kLeagueCup = 13;
constexpr int kCharityShield = 19;
constexpr int kFriendly = 16;
// Friendlies carry kNoRound, and league weeks are numbered from one past it, 51 for the first
// round. Cup rounds count down from kFinalRound in steps of three.
constexpr int kNoRound = 50;
constexpr int kFinalRound = 27;
constexpr int kFormationUnknown = 16;
constexpr int kNoTactic = 23;

}  // namespace

// The n-th name takes its first name from n modulo 40 and its surname from n / 40 modulo 60, so n
// = 0 gives "Adam Abbott" and n = 41 "Ben Barker". From n = 2400 an initial goes between them, so
// n = 2400 gives "Adam A. Abbott", and each later block of 2400 takes the next letter, wrapping
// after Z.
QString History::newPlayerName() {
    const int n = nextName_++;
    const int combos = static_cast<int>(kFirstNames.size() * kSurnames.size());
    QString name = QString::fromLatin1(kFirstNames[static_cast<size_t>(n) % kFirstNames.size()]);
    if (n >= combos) {
        name += u' ' + QChar(u'A' + (n / combos - 1) % 26) + u'.';
    }
    return name + u' ' +
           QString::fromLatin1(
               kSurnames[static_cast<size_t>(n / static_cast<int>(kFirstNames.size())) %
                         kSurnames.size()]);
}

// Skills 1 to 11 are drawn and element 0 of the array is left as it was. The player is appended to
// players_ and its index to the club's squad, so club must already be a valid index into clubs_.
int History::newPlayer(int club, Line line, int age, const QString& name) {
    Player p;
    p.name = name.isEmpty() ? newPlayerName() : name;
    p.line = line;
    p.age = age;
    for (int s = 1; s <= 11; ++s) {
        p.skills[static_cast<size_t>(s)] = 3 + pick(12);
    }
    p.club = club;
    players_.push_back(p);
    const int index = static_cast<int>(players_.size()) - 1;
    clubs_[static_cast<size_t>(club)].squad.push_back(index);
    return index;
}

// Clubs are numbered in order and fill the leagues first: with 9 leagues of 20, club 39 gets
// league 39 / 20 + 1 = 2, and any club from 180 on gets league 0. Leagues are held to 9 because
// kLeagueCompetition has codes only for leagues 1 to 9, and each league gets at least two clubs so
// it can play.
void History::makeClubs() {
    const int leagues = std::clamp(shape_.leagues, 0, 9);
    const int perLeague = std::max(2, shape_.clubsPerLeague);
    const int count = leagues * perLeague + std::max(0, shape_.otherClubs);
    const QStringList names = statsClubNames(count);
    const QStringList codes = statsClubCodes(count);
    for (int i = 0; i < count; ++i) {
        Club club;
        club.name = names[i];
        club.code = codes[i];
        club.league = i < leagues * perLeague ? i / perLeague + 1 : 0;
        club.strength = pick(4);
        club.managed = isManagedClub(club.name);
        // Most clubs have a manager; the managed clubs always.
        if (club.managed || !chance(25)) {
            club.manager =
                QString::fromLatin1(kManagerNames[static_cast<size_t>(i) % kManagerNames.size()]);
        }
        clubs_.push_back(club);
        // Each club also gets its code-table row, keyed by its code, with the name cut to 15
        // characters as its short name.
        tables_.run(tables_.clubs, {club.code, club.name, club.name.left(15)});
    }
    // The club the weekly files name for clubs they cannot place.
    tables_.run(tables_.clubs,
                {QStringLiteral("9999"), QStringLiteral("Unknown"), QStringLiteral("Unknown")});
    // The count includes the "Unknown" club row, which has no entry in clubs_.
    counts_.clubs = count + 1;
}

void History::makeSquads() {
    // A squad of twenty: the match sheet's thirteen in the order of the demo reports' teams,
    // then the reserves.
    constexpr std::array<Line, 20> lines = {Keeper,   Defence,  Defence,  Defence,  Defence,
                                            Midfield, Midfield, Midfield, Midfield, Attack,
                                            Attack,   Midfield, Attack,   Keeper,   Defence,
                                            Defence,  Midfield, Midfield, Attack,   Defence};
    for (int c = 0; c < static_cast<int>(clubs_.size()); ++c) {
        // Clubs the demo reports name keep the reports' players in their first slots, with the
        // lines above. The rest, and every player of other clubs, get generated names.
        const QStringList known = demoMatchTeam(clubs_[static_cast<size_t>(c)].name);
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            newPlayer(c, lines[static_cast<size_t>(i)], 18 + pick(15),
                      i < known.size() ? known[i] : QString());
        }
    }
}

// A season starts this many weeks before the demo's first week: with three seasons, season 0
// starts 156 weeks before and season 2 starts 52 weeks before. A season must therefore use fewer
// than 52 weeks or its dates run into the next season's; largeStatsHistory's shape plays its
// shield in week 49.
int History::weeksBefore(int season) const {
    return 52 * (std::max(1, shape_.seasons) - season);
}

QDate History::weekDate(int season, int week) const {
    // The last season ends before the demo game's first week.
    return statsWeekDate(1).addDays(7 * (week - weeksBefore(season)));
}

// Example with clubs a, b, c: a bye makes the ring a, b, c, bye, and each of three rounds pairs
// ring[0] with ring[3] and ring[1] with ring[2]. The pair holding the bye is dropped, and the
// mirrored copy adds three more rounds, so each club plays four matches over six rounds.
std::vector<std::vector<Fixture>> History::leagueRounds(const std::vector<int>& clubs) {
    // The circle method: every club meets every other once at home and once away.
    std::vector<int> ring = clubs;
    if (ring.size() % 2 == 1) {
        ring.push_back(-1);  // a bye
    }
    const int n = static_cast<int>(ring.size());
    std::vector<std::vector<Fixture>> first;
    for (int r = 0; r < n - 1; ++r) {
        std::vector<Fixture> round;
        for (int i = 0; i < n / 2; ++i) {
            const int a = ring[static_cast<size_t>(i)];
            const int b = ring[static_cast<size_t>(n - 1 - i)];
            if (a >= 0 && b >= 0) {
                // Swapping home and away on odd rounds spreads the home games of ring[0], which
                // never moves.
                round.push_back(r % 2 == 0 ? Fixture{a, b} : Fixture{b, a});
            }
        }
        first.push_back(round);
        // Keeps ring[0] in place and moves the last club to position 1, shifting the rest one on,
        // so after n - 1 turns every pair has met once.
        std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
    }
    // The second half repeats the first in the same order with home and away swapped.
    std::vector<std::vector<Fixture>> rounds = first;
    for (const auto& round : first) {
        std::vector<Fixture> back;
        for (const Fixture& f : round) {
            back.push_back({f.away, f.home});
        }
        rounds.push_back(back);
    }
    return rounds;
}

// Fills entries 1 to 13 of side.players and side.positions from the club's squad: eleven starters
// shaped by the formation, then two substitutes.
void History::lineUp(Side& side) {
    Club& club = clubs_[static_cast<size_t>(side.club)];
    QString text = codes_.FormationNames[static_cast<size_t>(side.formation)];
    if (side.formation == kFormationUnknown) {
        text = QStringLiteral("4 - 4 - 2");  // the report named no formation the game knows
    }
    // The line sizes are read from characters 0, 4 and 8 of the formation's name, so the code
    // relies on names written like "4 - 4 - 2".
    const std::array<int, 3> sizes = {text.mid(0, 1).toInt(), text.mid(4, 1).toInt(),
                                      text.mid(8, 1).toInt()};
    std::vector<Line> slotLines = {Keeper};
    for (int i = 0; i < sizes[0]; ++i)
        slotLines.push_back(Defence);
    for (int i = 0; i < sizes[1]; ++i)
        slotLines.push_back(Midfield);
    for (int i = 0; i < sizes[2]; ++i)
        slotLines.push_back(Attack);
    // Eleven take the field whatever the formation says: "3 - 3 - 3" names only nine outfield
    // players, and the two it leaves out play in midfield.
    slotLines.resize(11, Midfield);
    slotLines.push_back(Midfield);  // the two substitutes
    slotLines.push_back(Attack);
    // Position numbers: the line's left, centre and right.
    auto positionOf = [&](size_t slot) {
        const Line line = slotLines[slot];
        if (line == Keeper) {
            return 1;
        }
        // Positions run 1 for the keeper, 2 to 4 for defence, 5 to 7 for midfield and 8 to 10 for
        // attack. sizes is read at line - 1, so Defence, Midfield and Attack must follow Keeper as
        // 1 to 3 in Line.
        const int first = line == Defence ? 2 : line == Midfield ? 5 : 8;
        if (slot >= 12) {
            return first + 1;
        }
        const int size = sizes[static_cast<size_t>(line - 1)];
        int place = 0;
        // place counts the earlier slots of the same line, with slot 0 being the keeper. In "4 - 4
        // - 2" the first midfielder, slot 5, has place 0 and gets 5; the middle two get 6; the
        // fourth has place 3 = size - 1 and gets 7.
        for (size_t s = 1; s < slot; ++s) {
            place += slotLines[s] == line ? 1 : 0;
        }
        if (size == 1 || (place > 0 && place < size - 1)) {
            return first + 1;
        }
        return place == 0 ? first : first + 2;
    };
    std::vector<bool> used(club.squad.size(), false);
    for (size_t slot = 0; slot < 13; ++slot) {
        // A player of the slot's line when one is left, else anyone; now and then the reserve.
        int chosen = -1;
        // Starting the search at a random squad member and wrapping round varies who is picked,
        // which is how reserves sometimes start.
        const int start = pick(static_cast<int>(club.squad.size()));
        // The first pass takes only an unused player of the slot's line and the second takes
        // anyone unused. With thirteen slots the squad needs at least thirteen players or chosen
        // stays -1; makeSquads and endSeason fill squads to twenty, and the weekly transfers only
        // take from squads above eighteen.
        for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
            for (size_t k = 0; k < club.squad.size(); ++k) {
                const size_t i = (static_cast<size_t>(start) + k) % club.squad.size();
                const Player& p = players_[static_cast<size_t>(club.squad[i])];
                if (!used[i] && (pass == 1 || p.line == slotLines[slot])) {
                    chosen = static_cast<int>(i);
                    break;
                }
            }
        }
        used[static_cast<size_t>(chosen)] = true;
        // Side arrays are used from index 1, so slot 0 goes into index 1 and the substitutes into
        // 12 and 13.
        side.players[slot + 1] = club.squad[static_cast<size_t>(chosen)];
        side.positions[slot + 1] = positionOf(slot);
    }
}

MatchResult History::playMatch(const QDate& date, int competition, int round,
                               const Fixture& fixture, bool neutral) {
    Side home;
    home.club = fixture.home;
    home.venue = u'H';
    Side away;
    away.club = fixture.away;
    away.venue = u'A';

    for (Side* side : {&home, &away}) {
        Club& club = clubs_[static_cast<size_t>(side->club)];
        // Now and then a side's report names no known formation or tactic, and some sides change
        // them during the match.
        side->formation = chance(3) ? kFormationUnknown : club.formation;
        side->endFormation = chance(20) ? 1 + pick(16) : side->formation;
        side->tactic = chance(2) ? kNoTactic : club.tactic;
        side->endTactic = chance(25) ? 1 + pick(22) : side->tactic;
        lineUp(*side);
    }
    // The strength difference moves each side's chance per attempt by five points. With edge 2 at
    // the home ground, the home side scores on 36 percent of its six chances and the away side on
    // 9 percent; a neutral ground drops the home side's extra 4.
    const int edge = clubs_[static_cast<size_t>(home.club)].strength -
                     clubs_[static_cast<size_t>(away.club)].strength;
    // Goals from six chances a side, the stronger side's more often taken.
    auto goals = [this](int chancePercent) {
        int g = 0;
        for (int i = 0; i < 6; ++i) {
            g += chance(std::clamp(chancePercent, 4, 60)) ? 1 : 0;
        }
        return g;
    };
    home.goals = goals(22 + 5 * edge + (neutral ? 0 : 4));
    away.goals = goals(19 - 5 * edge);
    for (Side* side : {&home, &away}) {
        const bool won = (side == &home ? home.goals > away.goals : away.goals > home.goals);
        for (int slot = 1; slot <= 13; ++slot) {
            // Ratings are 3 plus a draw, with one more for each player of the winning side.
            side->perf[static_cast<size_t>(slot)] = 3 + pick(6) + (won ? 1 : 0);
            side->timeSub[static_cast<size_t>(slot)] = 0;
            side->booked[static_cast<size_t>(slot)] = chance(9) ? 1 + pick(90) : 0;
            side->sentOff[static_cast<size_t>(slot)] = chance(1) ? 46 + pick(44) : 0;
        }
        // The substitutes come on for a midfielder and a forward.
        if (chance(80)) {
            const int minute = 55 + pick(30);
            side->timeSub[12] = minute;
            // Slot 12 replaces slot 7 or 8, and slot 13 replaces slot 10 or 11; each player leaves
            // at the minute his substitute comes on.
            side->timeSub[static_cast<size_t>(7 + pick(2))] = minute;
        }
        if (chance(50)) {
            const int minute = 60 + pick(28);
            side->timeSub[13] = minute;
            side->timeSub[static_cast<size_t>(10 + pick(2))] = minute;
        }
        side->goalList.clear();
        for (int g = 0; g < side->goals; ++g) {
            Side::Goal goal;
            goal.minute = 1 + pick(90);
            goal.type = chance(2) ? 21 : 1 + pick(20);
            // Seventy percent of goals go to slots 8 to 11 and the rest to any outfield starter.
            // An assist drawn for the scorer himself is dropped.
            goal.scorer = chance(70) ? 8 + pick(4) : 2 + pick(10);
            goal.assist = chance(35) ? 0 : 2 + pick(10);
            if (goal.assist == goal.scorer) {
                goal.assist = 0;
            }
            side->goalList.push_back(goal);
        }
        // Goals are stored in minute order.
        std::sort(side->goalList.begin(), side->goalList.end(),
                  [](const Side::Goal& a, const Side::Goal& b) { return a.minute < b.minute; });
    }
    storeMatch(date, competition, round, home, away, 4000 + pick(30000), neutral);
    MatchResult result;
    result.homeGoals = home.goals;
    result.awayGoals = away.goals;
    // A draw still names a winner by a coin toss, which the cup rounds need in order to move on.
    // League weeks use only the goals.
    result.winner = home.goals > away.goals   ? home.club
                    : away.goals > home.goals ? away.club
                                              : (chance(50) ? home.club : away.club);
    return result;
}

// Gives three points for a win and one for a draw; endSeason clears these running totals.
void History::addLeagueResult(int club, int scored, int conceded) {
    Club& c = clubs_[static_cast<size_t>(club)];
    ++c.played;
    c.goalsFor += scored;
    c.goalDifference += scored - conceded;
    c.points += scored > conceded ? 3 : scored == conceded ? 1 : 0;
}

// All matches of the week share the week's date, and neutralFinal marks each of them as played on
// neutral ground.
void History::playWeek(int season, int week, const std::vector<Fixture>& fixtures, int competition,
                       int round, bool neutralFinal) {
    const QDate date = weekDate(season, week);
    for (const Fixture& f : fixtures) {
        playMatch(date, competition, round, f, neutralFinal);
    }
}

void History::endSeason() {
    // Loans end, the old retire, the young come in, and the clubs pick their ways anew.
    for (size_t i = 0; i < players_.size(); ++i) {
        Player& p = players_[i];
        // Loans are undone first so that a loaned player ages, and may retire, with his own club.
        if (p.club >= 0 && p.loanedFrom >= 0) {
            Club& at = clubs_[static_cast<size_t>(p.club)];
            at.squad.erase(std::find(at.squad.begin(), at.squad.end(), static_cast<int>(i)));
            p.club = p.loanedFrom;
            p.loanedFrom = -1;
            clubs_[static_cast<size_t>(p.club)].squad.push_back(static_cast<int>(i));
        }
    }
    for (int c = 0; c < static_cast<int>(clubs_.size()); ++c) {
        Club& club = clubs_[static_cast<size_t>(c)];
        std::vector<int> keep;
        for (int index : club.squad) {
            Player& p = players_[static_cast<size_t>(index)];
            ++p.age;
            // The size test reads the squad as it stood before this pass, so in a squad of
            // seventeen or more every player past 34 retires at once. Retired players stay in
            // players_ with club -1.
            if (p.age > 34 && club.squad.size() > 16) {
                p.club = -1;
            } else {
                keep.push_back(index);
            }
        }
        club.squad = keep;
        // The squad is then refilled to twenty with young players of random lines.
        while (club.squad.size() < 20) {
            const Line line = static_cast<Line>(pick(4));
            newPlayer(c, line, 17 + pick(3));
        }
        club.formation = 1 + pick(15);
        club.tactic = 1 + pick(22);
        // The clamp keeps strength within 0 to 3.
        club.strength = std::clamp(club.strength + pick(3) - 1, 0, 3);
        club.played = club.points = club.goalDifference = club.goalsFor = 0;
        // Only unmanaged clubs ever lose or change their manager.
        if (!club.managed && chance(10)) {
            club.manager = chance(30)
                               ? QString()
                               : QString::fromLatin1(kManagerNames[static_cast<size_t>(pick(12))]);
        }
    }
}

void History::playSeason(int season) {
    // The leagues' rounds, with a cup round after every fourth week and two weeks of friendlies
    // before the season; the clubs of no league play each other on every league week.
    std::vector<std::vector<std::vector<Fixture>>> leagues(10);
    std::vector<int> others;
    size_t leagueWeeks = 0;
    // Leagues are stored by number, so index 0 stays empty. leagueWeeks is the longest league's
    // round count, which sets how many league weeks the season has.
    for (int league = 1; league <= 9; ++league) {
        std::vector<int> members;
        for (int c = 0; c < static_cast<int>(clubs_.size()); ++c) {
            if (clubs_[static_cast<size_t>(c)].league == league) {
                members.push_back(c);
            }
        }
        if (!members.empty()) {
            leagues[static_cast<size_t>(league)] = leagueRounds(members);
            leagueWeeks = std::max(leagueWeeks, leagues[static_cast<size_t>(league)].size());
        }
    }
    for (int c = 0; c < static_cast<int>(clubs_.size()); ++c) {
        if (clubs_[static_cast<size_t>(c)].league == 0) {
            others.push_back(c);
        }
    }
    // Clubs of no league play a round-robin of their own as friendlies, which starts again from
    // the top once its rounds run out.
    const std::vector<std::vector<Fixture>> otherRounds =
        others.size() >= 2 ? leagueRounds(others) : std::vector<std::vector<Fixture>>{};

    int week = 0;
    for (int f = 0; f < 2; ++f, ++week) {
        std::vector<int> order(clubs_.size());
        for (size_t i = 0; i < order.size(); ++i) {
            order[i] = static_cast<int>(i);
        }
        // Each friendly week pairs off the shuffled clubs; with an odd count, the last club sits
        // out.
        std::shuffle(order.begin(), order.end(), rng_);
        std::vector<Fixture> friendlies;
        for (size_t i = 0; i + 1 < order.size(); i += 2) {
            friendlies.push_back({order[i], order[i + 1]});
        }
        playWeek(season, week, friendlies, kFriendly, kNoRound, false);
        storeWeeklyRows(weekDate(season, week));
    }

    std::vector<int> cupClubs(clubs_.size());
    for (size_t i = 0; i < cupClubs.size(); ++i) {
        cupClubs[i] = static_cast<int>(i);
    }
    std::optional<int> cupWinner;
    auto playCupRound = [&]() {
        if (cupClubs.size() < 2) {
            return;
        }
        std::shuffle(cupClubs.begin(), cupClubs.end(), rng_);
        // The round's name by the clubs left: the last 256 to the final.
        size_t field = 2;
        int round = kFinalRound;
        while (field < cupClubs.size()) {
            field *= 2;
            round -= 3;
        }
        round = std::max(round, 6);
        const QDate date = weekDate(season, week);
        std::vector<int> through;
        // With an odd count, the club shuffled last goes through without a match.
        if (cupClubs.size() % 2 == 1) {
            through.push_back(cupClubs.back());  // a bye
        }
        for (size_t i = 0; i + 1 < cupClubs.size(); i += 2) {
            through.push_back(playMatch(date, kLeagueCup, round, {cupClubs[i], cupClubs[i + 1]},
                                        cupClubs.size() == 2)
                                  .winner);
        }
        cupClubs = through;
        // cupWinner is set only when a round leaves one club; later calls return at once.
        if (cupClubs.size() == 1) {
            cupWinner = cupClubs.front();
        }
    };

    for (size_t r = 0; r < leagueWeeks; ++r) {
        const QDate date = weekDate(season, week);
        for (int league = 1; league <= 9; ++league) {
            const auto& rounds = leagues[static_cast<size_t>(league)];
            if (r >= rounds.size()) {
                continue;
            }
            for (const Fixture& f : rounds[r]) {
                // League round r is stored as round 51 + r, above kNoRound.
                const MatchResult result =
                    playMatch(date, kLeagueCompetition[static_cast<size_t>(league)],
                              50 + static_cast<int>(r) + 1, f, false);
                addLeagueResult(f.home, result.homeGoals, result.awayGoals);
                addLeagueResult(f.away, result.awayGoals, result.homeGoals);
            }
        }
        if (!otherRounds.empty()) {
            playWeek(season, week, otherRounds[r % otherRounds.size()], kFriendly, kNoRound, false);
        }
        storeTables(date);
        storeWeeklyRows(date);
        // Now and then a player changes clubs.
        for (size_t n = 0; n < clubs_.size() / 8 + 1; ++n) {
            const int from = pick(static_cast<int>(clubs_.size()));
            const int to = pick(static_cast<int>(clubs_.size()));
            Club& club = clubs_[static_cast<size_t>(from)];
            if (from != to && club.squad.size() > 18 && chance(40)) {
                const int player =
                    club.squad[static_cast<size_t>(pick(static_cast<int>(club.squad.size())))];
                move(player, to, date, chance(25) ? 2 : chance(15) ? 3 : 1);
            }
        }
        ++week;
        // After league weeks r = 3, 7, 11 and so on, a cup round takes the next week of its own. A
        // call after the cup is decided still uses up that week.
        if (r % 4 == 3) {
            playCupRound();
            ++week;
        }
    }
    // Any cup rounds the league weeks did not reach are played in the weeks that follow.
    while (cupClubs.size() > 1) {
        playCupRound();
        ++week;
    }
    // The season ends with the first league's champion against the cup winner.
    int champion = -1;
    // Ties on points go to the club listed first. When the champion also won the cup, no shield is
    // played.
    for (int c = 0; c < static_cast<int>(clubs_.size()); ++c) {
        const Club& club = clubs_[static_cast<size_t>(c)];
        if (club.league == 1 &&
            (champion < 0 || club.points > clubs_[static_cast<size_t>(champion)].points)) {
            champion = c;
        }
    }
    if (champion >= 0 && cupWinner && *cupWinner != champion) {
        playWeek(season, week, {{champion, *cupWinner}}, kCharityShield, kFinalRound, true);
    }
    endSeason();
}

// Stops after the first season that leaves an error in tables_; counts_.players is set even then.
bool History::run(QString* error) {
    if (!tables_.prepared()) {
        if (error) {
            *error = tables_.error;
        }
        return false;
    }
    makeClubs();
    makeSquads();
    for (int season = 0; season < shape_.seasons && tables_.error.isEmpty(); ++season) {
        playSeason(season);
    }
    counts_.players = static_cast<qint64>(players_.size());
    if (!tables_.error.isEmpty()) {
        if (error) {
            *error = tables_.error;
        }
        return false;
    }
    return true;
}

}  // namespace seasons

namespace {

// Sets the message when the caller asked for one and returns false, so callers can return its
// result directly.
bool fail(QString* error, const QString& message) {
    if (error) {
        *error = message;
    }
    return false;
}

}  // namespace

// Nine leagues of twenty clubs, 180 in all, with no clubs outside the leagues.
StatsHistoryShape largeStatsHistory(int seasons) {
    StatsHistoryShape shape;
    shape.seasons = seasons;
    shape.leagues = 9;
    shape.clubsPerLeague = 20;
    shape.otherClubs = 0;
    return shape;
}

bool fillStatsHistory(platform::SqlDatabase& db, const StatsHistoryShape& shape, QString* error,
                      StatsHistoryCounts* counts) {
    // A row in any of these four tables stops the fill before anything is written, so the made-up
    // history is never mixed with rows already there.
    for (const char* table : {"Clubs", "MatchMain", "MatchTeam", "Tables"}) {
        platform::SqlStatement rows =
            db.run(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(QLatin1String(table)));
        if (!rows.ok()) {
            return fail(error, rows.error());
        }
        if (rows.next()) {
            return fail(error,
                        QStringLiteral("The statistics database already holds rows; the demo "
                                       "seasons go only into an empty one."));
        }
    }
    platform::SqlTransaction transaction(db);
    if (!transaction.isActive()) {
        return fail(error, db.lastError());
    }
    StatsHistoryCounts made;
    // The history's rows go in while the transaction is open and are committed only when every
    // season is played; on failure the function returns before the commit.
    if (!seasons::History(db, shape, made).run(error)) {
        return false;
    }
    if (!transaction.commit()) {
        return fail(error, db.lastError());
    }
    // The counts reach the caller only after a successful commit.
    if (counts) {
        *counts = made;
    }
    return true;
}

bool makeStatsHistoryDatabase(const QString& path, const StatsHistoryShape& shape, QString* error,
                              StatsHistoryCounts* counts) {
    // The database at path is filled through fillStatsHistory, whose check refuses one that
    // already holds rows.
    return makeStatsDatabase(path, ExistingDatabase::Keep, error,
                             [&](platform::SqlDatabase& db, QString* problem) {
                                 return fillStatsHistory(db, shape, problem, counts);
                             });
}

}  // namespace demo
