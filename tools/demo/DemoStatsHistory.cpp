#include "tools/demo/DemoStatsHistory.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <vector>

#include "shared/CompressedText.h"
#include "shared/StatsCodeTables.h"
#include "tools/demo/DemoMatchReports.h"
#include "tools/demo/DemoStatsWeeks.h"
#include "tools/demo/StatsDatabaseFile.h"

namespace demo {
namespace {

// Short parts, so that every name fits the 19 characters a match row holds.
constexpr std::array<const char*, 40> kFirstNames = {
    "Adam", "Ben",  "Carl", "Dan",  "Ed",   "Finn", "Gary", "Hugo", "Ian",  "Jack",
    "Kai",  "Leo",  "Matt", "Neil", "Olly", "Paul", "Quin", "Rob",  "Sam",  "Tom",
    "Umar", "Vic",  "Will", "Xavi", "Yann", "Zac",  "Aldo", "Bram", "Cris", "Dev",
    "Emil", "Fred", "Gus",  "Hal",  "Ivo",  "Joel", "Kit",  "Luca", "Mo",   "Nico"};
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

enum Line { Keeper, Defence, Midfield, Attack };

// The managed clubs of the demo game: the clubs whose squad sheets the client reads every week,
// and so the only ones with weekly skills.
bool isManagedClub(const QString& name) {
    return name == u"Ash Vale" || name == u"Kingsmoor Rovers";
}

// Competitions of the code tables: the league of each league table 1 to 9, the cup, the shield
// and the friendlies.
constexpr std::array<int, 10> kLeagueCompetition = {0, 2, 11, 14, 15, 7, 4, 3, 6, 1};
constexpr int kLeagueCup = 13;
constexpr int kCharityShield = 19;
constexpr int kFriendly = 16;
constexpr int kNoRound = 50;
constexpr int kFinalRound = 27;
constexpr int kFormationUnknown = 16;
constexpr int kNoTactic = 23;

struct Player {
    QString name;
    Line line = Midfield;
    int age = 24;
    std::array<int, 12> skills{};  // 1 to 11 by skill number; 0 unused
    int club = -1;
    int loanedFrom = -1;  // the club he goes back to at the season's end
};

struct Club {
    QString name;
    QString code;
    int league = 0;  // 1 to 9; 0 none
    int strength = 0;
    QString manager;  // empty: nobody manages the club
    std::vector<int> squad;
    int formation = 2;
    int tactic = 12;
    bool managed = false;
    // This season's league figures.
    int played = 0, points = 0, goalDifference = 0, goalsFor = 0;
};

struct Fixture {
    int home;
    int away;
};

// Prepared inserts of every table the history fills.
class Tables {
public:
    explicit Tables(platform::SqlDatabase& db)
        : clubs(db.prepare(
              QStringLiteral("INSERT INTO Clubs (Club, ClubName, Truncated) VALUES (?, ?, ?)"))),
          main(db.prepare(QStringLiteral(
              "INSERT INTO MatchMain (Date, Attendance, GameType, RoundType, HomeSide, AwaySide) "
              "VALUES (?, ?, ?, ?, ?, ?)"))),
          team(db.prepare(QStringLiteral(
              "INSERT INTO MatchTeam (MatchCode, Club, Venue, StartTactic, EndTactic, "
              "Performance, ShotsOn, ShotsOff, Movement, Style, StartFormation, EndFormation, "
              "StartDefBlend, StartMidBlend, StartAttBlend, EndDefBlend, EndMidBlend, "
              "EndAttBlend, MOM, Score, Possession, Cap, Pens, Corners, FreeKicks, Support) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
              "?)"))),
          player(db.prepare(QStringLiteral(
              "INSERT INTO MatchPlayer (MatchCode, Club, PlayerName, Position, Number, Skill, "
              "Perf, PassAttempts, PassSuccess, CrossAttempts, CrossSuccess, TackleAttempts, "
              "TackleSuccess, DribbleAttempts, DribbleSuccess, ShotAttempts, ShotSuccess, "
              "HeaderAttempts, HeaderSuccess, TimeSub, BookedTime, SentOffTime, ControlSuccess, "
              "ControlAttempts) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))),
          goal(db.prepare(QStringLiteral(
              "INSERT INTO MatchGoal (MatchCode, Club, Time, Type, Scorer, Assist, Value) "
              "VALUES (?, ?, ?, ?, ?, ?, ?)"))),
          summary(
              db.prepare(QStringLiteral("INSERT INTO Summary (MatchCode, Summary) VALUES (?, ?)"))),
          table(db.prepare(QStringLiteral(
              "INSERT INTO Tables (Date, League, Position, Club, Played, GD, Points) "
              "VALUES (?, ?, ?, ?, ?, ?, ?)"))),
          managers(db.prepare(
              QStringLiteral("INSERT INTO Managers (Club, Manager, Date) VALUES (?, ?, ?)"))),
          skills(db.prepare(QStringLiteral(
              "INSERT INTO Skills (PlayerName, Date, Club, Position, Age, PA, CO, TA, RU, SH, "
              "DR, DF, OF, FL, ST, CR) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))),
          coaching(db.prepare(
              QStringLiteral("INSERT INTO Coaching (Date, TruncatedName, Club, Skill, Value, Type) "
                             "VALUES (?, ?, ?, ?, ?, ?)"))),
          trades(db.prepare(QStringLiteral(
              "INSERT INTO Trades (Date, TruncPlayer, FromClub, ToClub, Contract, Value, "
              "Incentive, Type) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"))) {}

    // Runs `statement` with `values`; after the first failure every later call does nothing.
    bool run(platform::SqlStatement& statement, const QVariantList& values) {
        if (!error.isEmpty()) {
            return false;
        }
        if (!statement.exec(values)) {
            error = statement.error();
            return false;
        }
        return true;
    }
    bool prepared() {
        for (platform::SqlStatement* s : {&clubs, &main, &team, &player, &goal, &summary, &table,
                                          &managers, &skills, &coaching, &trades}) {
            if (!s->ok()) {
                error = s->error();
                return false;
            }
        }
        return true;
    }

    platform::SqlStatement clubs, main, team, player, goal, summary, table, managers, skills,
        coaching, trades;
    QString error;
};

// One side of a match as it is played.
struct Side {
    int club = 0;
    QChar venue;
    int goals = 0;
    int formation = 2;
    int endFormation = 2;
    int tactic = 12;
    int endTactic = 12;
    std::array<int, 14> players{};    // slot 1 to 13: the player's index
    std::array<int, 14> positions{};  // slot 1 to 13: position number 1 to 10
    std::array<int, 14> perf{};
    std::array<int, 14> timeSub{};
    std::array<int, 14> booked{};
    std::array<int, 14> sentOff{};
    struct Goal {
        int minute;
        int type;
        int scorer;  // slot
        int assist;  // slot, 0 none
    };
    std::vector<Goal> goalList;
};

class History {
public:
    History(platform::SqlDatabase& db, const StatsHistoryShape& shape, StatsHistoryCounts& counts)
        : shape_(shape), counts_(counts), tables_(db), rng_(shape.seed) {}

    bool run(QString* error);

private:
    int pick(int n) { return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    QString newPlayerName() {
        const int n = nextName_++;
        const int combos = static_cast<int>(kFirstNames.size() * kSurnames.size());
        QString name =
            QString::fromLatin1(kFirstNames[static_cast<size_t>(n) % kFirstNames.size()]);
        if (n >= combos) {
            name += u' ' + QChar(u'A' + (n / combos - 1) % 26) + u'.';
        }
        return name + u' ' +
               QString::fromLatin1(
                   kSurnames[static_cast<size_t>(n / static_cast<int>(kFirstNames.size())) %
                             kSurnames.size()]);
    }
    int newPlayer(int club, Line line, int age, const QString& name = {});
    void makeClubs();
    void makeSquads();

    QDate weekDate(int season, int week) const;
    int weeksBefore(int season) const;
    void playSeason(int season);
    void playWeek(int season, int week, const std::vector<Fixture>& fixtures, int competition,
                  int round, bool neutralFinal);
    std::vector<std::vector<Fixture>> leagueRounds(const std::vector<int>& clubs);
    void lineUp(Side& side);
    void playMatch(const QDate& date, int competition, int round, Side& home, Side& away,
                   bool neutral, std::optional<int>* winner);
    void storeMatch(const QDate& date, int competition, int round, const Side& home,
                    const Side& away, int attendance, bool neutral);
    QString summaryText(const Side& home, const Side& away, int competition, int round) const;
    void storeTables(const QDate& date);
    void storeWeeklyRows(const QDate& date);
    void endSeason();
    void move(int player, int toClub, const QDate& date, int type);

    const StatsHistoryShape& shape_;
    StatsHistoryCounts& counts_;
    Tables tables_;
    std::mt19937 rng_;
    std::vector<Club> clubs_;
    std::vector<Player> players_;
    int nextName_ = 0;
    const StatsCodeTables& codes_ = StatsTables(StatsProgram::Tallyview);
};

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
        tables_.run(tables_.clubs, {club.code, club.name, club.name.left(15)});
    }
    // The club the weekly files name for clubs they cannot place.
    tables_.run(tables_.clubs,
                {QStringLiteral("9999"), QStringLiteral("Unknown"), QStringLiteral("Unknown")});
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
        const QStringList known = demoMatchTeam(clubs_[static_cast<size_t>(c)].name);
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            newPlayer(c, lines[static_cast<size_t>(i)], 18 + pick(15),
                      i < known.size() ? known[i] : QString());
        }
    }
}

int History::weeksBefore(int season) const {
    return 52 * (std::max(1, shape_.seasons) - season);
}

QDate History::weekDate(int season, int week) const {
    // The last season ends before the demo game's first week.
    return statsWeekDate(1).addDays(7 * (week - weeksBefore(season)));
}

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
                round.push_back(r % 2 == 0 ? Fixture{a, b} : Fixture{b, a});
            }
        }
        first.push_back(round);
        std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
    }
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

void History::lineUp(Side& side) {
    Club& club = clubs_[static_cast<size_t>(side.club)];
    QString text = codes_.FormationNames[static_cast<size_t>(side.formation)];
    if (side.formation == kFormationUnknown) {
        text = QStringLiteral("4 - 4 - 2");  // the report named no formation the game knows
    }
    const std::array<int, 3> sizes = {text.mid(0, 1).toInt(), text.mid(4, 1).toInt(),
                                      text.mid(8, 1).toInt()};
    std::vector<Line> slotLines = {Keeper};
    for (int i = 0; i < sizes[0]; ++i)
        slotLines.push_back(Defence);
    for (int i = 0; i < sizes[1]; ++i)
        slotLines.push_back(Midfield);
    for (int i = 0; i < sizes[2]; ++i)
        slotLines.push_back(Attack);
    slotLines.push_back(Midfield);  // the two substitutes
    slotLines.push_back(Attack);
    // Position numbers: the line's left, centre and right.
    auto positionOf = [&](size_t slot) {
        const Line line = slotLines[slot];
        if (line == Keeper) {
            return 1;
        }
        const int first = line == Defence ? 2 : line == Midfield ? 5 : 8;
        if (slot >= 12) {
            return first + 1;
        }
        const int size = sizes[static_cast<size_t>(line - 1)];
        int place = 0;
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
        const int start = pick(static_cast<int>(club.squad.size()));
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
        side.players[slot + 1] = club.squad[static_cast<size_t>(chosen)];
        side.positions[slot + 1] = positionOf(slot);
    }
}

void History::playMatch(const QDate& date, int competition, int round, Side& home, Side& away,
                        bool neutral, std::optional<int>* winner) {
    for (Side* side : {&home, &away}) {
        Club& club = clubs_[static_cast<size_t>(side->club)];
        side->formation = chance(3) ? kFormationUnknown : club.formation;
        side->endFormation = chance(20) ? 1 + pick(16) : side->formation;
        side->tactic = chance(2) ? kNoTactic : club.tactic;
        side->endTactic = chance(25) ? 1 + pick(22) : side->tactic;
        lineUp(*side);
    }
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
            side->perf[static_cast<size_t>(slot)] = 3 + pick(6) + (won ? 1 : 0);
            side->timeSub[static_cast<size_t>(slot)] = 0;
            side->booked[static_cast<size_t>(slot)] = chance(9) ? 1 + pick(90) : 0;
            side->sentOff[static_cast<size_t>(slot)] = chance(1) ? 46 + pick(44) : 0;
        }
        // The substitutes come on for a midfielder and a forward.
        if (chance(80)) {
            const int minute = 55 + pick(30);
            side->timeSub[12] = minute;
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
            goal.scorer = chance(70) ? 8 + pick(4) : 2 + pick(10);
            goal.assist = chance(35) ? 0 : 2 + pick(10);
            if (goal.assist == goal.scorer) {
                goal.assist = 0;
            }
            side->goalList.push_back(goal);
        }
        std::sort(side->goalList.begin(), side->goalList.end(),
                  [](const Side::Goal& a, const Side::Goal& b) { return a.minute < b.minute; });
    }
    if (winner) {
        *winner = home.goals > away.goals   ? home.club
                  : away.goals > home.goals ? away.club
                                            : (chance(50) ? home.club : away.club);  // penalties
    }
    storeMatch(date, competition, round, home, away, 4000 + pick(30000), neutral);
}

QString History::summaryText(const Side& home, const Side& away, int competition, int round) const {
    const auto name = [this](const Side& s) { return clubs_[static_cast<size_t>(s.club)].name; };
    QString text = name(home) + QStringLiteral(" v ") + name(away) + QStringLiteral("\r\n") +
                   codes_.CompetitionNames[static_cast<size_t>(competition)];
    if (round > 50) {
        text += QStringLiteral(" Match %1").arg(round - 50);
    } else if (round >= 1 && round <= 29) {
        text += u' ' + codes_.RoundNames[static_cast<size_t>(round)];
    }
    text += QStringLiteral("\r\n\r\n");
    struct Event {
        int minute;
        QString line;
    };
    std::vector<Event> events;
    for (const Side* side : {&home, &away}) {
        for (const Side::Goal& g : side->goalList) {
            const Player& scorer =
                players_[static_cast<size_t>(side->players[static_cast<size_t>(g.scorer)])];
            events.push_back(
                {g.minute, QStringLiteral("%1 mins - GOAL! %2 for %3, a %4")
                               .arg(g.minute)
                               .arg(scorer.name, name(*side),
                                    codes_.GoalTypeNames[static_cast<size_t>(g.type)])});
        }
        for (int slot = 1; slot <= 13; ++slot) {
            const Player& p =
                players_[static_cast<size_t>(side->players[static_cast<size_t>(slot)])];
            if (const int m = side->booked[static_cast<size_t>(slot)]) {
                events.push_back({m, QStringLiteral("%1 mins - %2 (%3) is booked")
                                         .arg(m)
                                         .arg(p.name, name(*side))});
            }
            if (slot >= 12 && side->timeSub[static_cast<size_t>(slot)] > 0) {
                const int m = side->timeSub[static_cast<size_t>(slot)];
                events.push_back({m, QStringLiteral("%1 mins - %2 comes on for %3")
                                         .arg(m)
                                         .arg(p.name, name(*side))});
            }
        }
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.minute < b.minute; });
    for (const Event& e : events) {
        text += e.line + QStringLiteral("\r\n");
    }
    text += QStringLiteral("REFEREE BLOWS\r\n%1 %2 - %3 %4\r\n")
                .arg(name(home))
                .arg(home.goals)
                .arg(away.goals)
                .arg(name(away));
    return text;
}

void History::storeMatch(const QDate& date, int competition, int round, const Side& home,
                         const Side& away, int attendance, bool neutral) {
    if (!tables_.run(tables_.main, {date, attendance, competition, round,
                                    clubs_[static_cast<size_t>(home.club)].code,
                                    clubs_[static_cast<size_t>(away.club)].code})) {
        return;
    }
    const qint64 code = tables_.main.lastInsertId().toLongLong();
    ++counts_.matches;
    const int possession = 40 + pick(21);
    for (const Side* side : {&home, &away}) {
        const Side& other = side == &home ? away : home;
        const QString club = clubs_[static_cast<size_t>(side->club)].code;
        int best = 1;
        for (int slot = 2; slot <= 13; ++slot) {
            if (side->perf[static_cast<size_t>(slot)] > side->perf[static_cast<size_t>(best)]) {
                best = slot;
            }
        }
        const double performance = 45 + 4 * (side->goals - other.goals) + pick(30);
        tables_.run(tables_.team,
                    {code,
                     club,
                     QString(neutral && side == &home ? QChar(u'N') : side->venue),
                     side->tactic,
                     side->endTactic,
                     std::clamp(performance, 0.0, 255.0),
                     double(side->goals + pick(6)),
                     double(pick(8)),
                     double(40 + pick(40)),
                     double(40 + pick(40)),
                     side->formation,
                     side->endFormation,
                     30 + pick(60),
                     30 + pick(60),
                     30 + pick(60),
                     30 + pick(60),
                     30 + pick(60),
                     30 + pick(60),
                     best,
                     double(side->goals),
                     double(side == &home ? possession : 100 - possession),
                     double(2 + pick(9)),
                     8 + pick(4),
                     double(6 + pick(6)),
                     double(5 + pick(6)),
                     side == &home ? attendance * 7 / 10 : attendance - attendance * 7 / 10});
        for (int slot = 1; slot <= 13; ++slot) {
            const Player& p =
                players_[static_cast<size_t>(side->players[static_cast<size_t>(slot)])];
            int total = 0;
            for (int s = 1; s <= 11; ++s) {
                total += p.skills[static_cast<size_t>(s)];
            }
            const bool keeper = slot == 1;
            const int passes = 10 + pick(30);
            const int crosses = keeper ? 0 : pick(8);
            const int tackles = keeper ? pick(3) : pick(12);
            const int dribbles = keeper ? 0 : pick(8);
            const int shots = keeper ? 2 + pick(8) : pick(5);
            const int headers = keeper ? 0 : pick(6);
            const int controls = pick(10);
            tables_.run(tables_.player, {code,
                                         club,
                                         p.name,
                                         double(side->positions[static_cast<size_t>(slot)]),
                                         slot,
                                         double(total),
                                         double(side->perf[static_cast<size_t>(slot)]),
                                         double(passes),
                                         double(passes - pick(passes / 2 + 1)),
                                         double(crosses),
                                         double(crosses - pick(crosses + 1)),
                                         double(tackles),
                                         double(tackles - pick(tackles + 1)),
                                         double(dribbles),
                                         double(dribbles - pick(dribbles + 1)),
                                         double(shots),
                                         double(shots - pick(shots + 1)),
                                         double(headers),
                                         double(headers - pick(headers + 1)),
                                         double(side->timeSub[static_cast<size_t>(slot)]),
                                         side->booked[static_cast<size_t>(slot)],
                                         side->sentOff[static_cast<size_t>(slot)],
                                         controls - pick(controls + 1),
                                         controls});
            ++counts_.matchPlayers;
        }
        for (const Side::Goal& g : side->goalList) {
            tables_.run(tables_.goal,
                        {code, club, g.minute, g.type, g.scorer, g.assist, 1 + pick(10)});
            ++counts_.goals;
        }
    }
    tables_.run(tables_.summary,
                {code, CompressString(summaryText(home, away, competition, round))});
}

void History::storeTables(const QDate& date) {
    for (int league = 1; league <= 9; ++league) {
        std::vector<int> members;
        for (int c = 0; c < static_cast<int>(clubs_.size()); ++c) {
            if (clubs_[static_cast<size_t>(c)].league == league) {
                members.push_back(c);
            }
        }
        std::stable_sort(members.begin(), members.end(), [this](int a, int b) {
            const Club& x = clubs_[static_cast<size_t>(a)];
            const Club& y = clubs_[static_cast<size_t>(b)];
            if (x.points != y.points) {
                return x.points > y.points;
            }
            if (x.goalDifference != y.goalDifference) {
                return x.goalDifference > y.goalDifference;
            }
            return x.goalsFor > y.goalsFor;
        });
        for (size_t i = 0; i < members.size(); ++i) {
            const Club& club = clubs_[static_cast<size_t>(members[i])];
            tables_.run(tables_.table, {date, league, double(i + 1), club.code, club.played,
                                        club.goalDifference, double(club.points)});
            ++counts_.tableRows;
        }
    }
}

void History::storeWeeklyRows(const QDate& date) {
    // The table's skill columns PA CO TA RU SH DR DF OF FL ST CR by skill number: FL is
    // number 11 in the code tables.
    const std::array<int, 11> columnSkill = {1, 2, 3, 4, 5, 6, 7, 8, 11, 9, 10};
    for (Club& club : clubs_) {
        if (!club.manager.isEmpty()) {
            tables_.run(tables_.managers, {club.code, club.manager, date});
            ++counts_.managerRows;
        }
        if (!club.managed) {
            continue;
        }
        // The managed clubs' coaches work on two players a week; the results are the coaching
        // file's lines, and a success shows in the next week's skills.
        for (int n = 0; n < 2 && !club.squad.empty(); ++n) {
            Player& p = players_[static_cast<size_t>(
                club.squad[static_cast<size_t>(pick(static_cast<int>(club.squad.size())))])];
            const int skill = 1 + pick(11);
            if (chance(60) && p.skills[static_cast<size_t>(skill)] < 20) {
                ++p.skills[static_cast<size_t>(skill)];
                tables_.run(tables_.coaching, {date, p.name.left(15), club.code, skill,
                                               p.skills[static_cast<size_t>(skill)], 1});
                ++counts_.coachingRows;
            }
        }
        for (int index : club.squad) {
            const Player& p = players_[static_cast<size_t>(index)];
            QVariantList row = {p.name, date, club.code,
                                double(p.line == Keeper     ? 1
                                       : p.line == Defence  ? 3
                                       : p.line == Midfield ? 6
                                                            : 9),
                                p.age};
            for (int column = 0; column < 11; ++column) {
                row.append(p.skills[static_cast<size_t>(columnSkill[static_cast<size_t>(column)])]);
            }
            tables_.run(tables_.skills, row);
            ++counts_.skillRows;
        }
    }
    // The skill news of the week: a few players of any club go up, down or are trained up
    // with their country.
    for (int n = 0; n < 1 + static_cast<int>(clubs_.size()) / 20; ++n) {
        const int type = 2 + pick(3);
        Player& p = players_[static_cast<size_t>(pick(static_cast<int>(players_.size())))];
        if (p.club < 0) {
            continue;
        }
        const int skill = 1 + pick(11);
        int& value = p.skills[static_cast<size_t>(skill)];
        value = std::clamp(value + (type == 3 ? -1 : 1), 1, 20);
        tables_.run(
            tables_.coaching,
            {date, p.name.left(15), clubs_[static_cast<size_t>(p.club)].code, skill, value, type});
        ++counts_.coachingRows;
    }
}

void History::move(int player, int toClub, const QDate& date, int type) {
    Player& p = players_[static_cast<size_t>(player)];
    Club& from = clubs_[static_cast<size_t>(p.club)];
    from.squad.erase(std::find(from.squad.begin(), from.squad.end(), player));
    const bool moveFromReport = type == 3;
    tables_.run(tables_.trades,
                {date, p.name.left(15), from.code, clubs_[static_cast<size_t>(toClub)].code,
                 moveFromReport ? 0 : (type == 2 ? 4 + pick(12) : 12 + pick(36)),
                 moveFromReport ? 0.0 : double(10000 * (5 + pick(200))),
                 moveFromReport ? 0 : 1000 * pick(20), type});
    ++counts_.trades;
    if (type == 2) {
        p.loanedFrom = p.club;
    }
    p.club = toClub;
    clubs_[static_cast<size_t>(toClub)].squad.push_back(player);
}

void History::playWeek(int season, int week, const std::vector<Fixture>& fixtures, int competition,
                       int round, bool neutralFinal) {
    const QDate date = weekDate(season, week);
    for (const Fixture& f : fixtures) {
        Side home;
        home.club = f.home;
        home.venue = u'H';
        Side away;
        away.club = f.away;
        away.venue = u'A';
        playMatch(date, competition, round, home, away, neutralFinal, nullptr);
    }
}

void History::endSeason() {
    // Loans end, the old retire, the young come in, and the clubs pick their ways anew.
    for (size_t i = 0; i < players_.size(); ++i) {
        Player& p = players_[i];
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
            if (p.age > 34 && club.squad.size() > 16) {
                p.club = -1;
            } else {
                keep.push_back(index);
            }
        }
        club.squad = keep;
        while (club.squad.size() < 20) {
            const Line line = static_cast<Line>(pick(4));
            newPlayer(c, line, 17 + pick(3));
        }
        club.formation = 1 + pick(15);
        club.tactic = 1 + pick(22);
        club.strength = std::clamp(club.strength + pick(3) - 1, 0, 3);
        club.played = club.points = club.goalDifference = club.goalsFor = 0;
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
    const std::vector<std::vector<Fixture>> otherRounds =
        others.size() >= 2 ? leagueRounds(others) : std::vector<std::vector<Fixture>>{};

    int week = 0;
    for (int f = 0; f < 2; ++f, ++week) {
        std::vector<int> order(clubs_.size());
        for (size_t i = 0; i < order.size(); ++i) {
            order[i] = static_cast<int>(i);
        }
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
        if (cupClubs.size() % 2 == 1) {
            through.push_back(cupClubs.back());  // a bye
        }
        for (size_t i = 0; i + 1 < cupClubs.size(); i += 2) {
            Side home;
            home.club = cupClubs[i];
            home.venue = u'H';
            Side away;
            away.club = cupClubs[i + 1];
            away.venue = u'A';
            std::optional<int> winner;
            playMatch(date, kLeagueCup, round, home, away, cupClubs.size() == 2, &winner);
            through.push_back(*winner);
        }
        cupClubs = through;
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
                Side home;
                home.club = f.home;
                home.venue = u'H';
                Side away;
                away.club = f.away;
                away.venue = u'A';
                playMatch(date, kLeagueCompetition[static_cast<size_t>(league)],
                          50 + static_cast<int>(r) + 1, home, away, false, nullptr);
                for (const Side* s : {&home, &away}) {
                    const Side& o = s == &home ? away : home;
                    Club& club = clubs_[static_cast<size_t>(s->club)];
                    ++club.played;
                    club.goalsFor += s->goals;
                    club.goalDifference += s->goals - o.goals;
                    club.points += s->goals > o.goals ? 3 : s->goals == o.goals ? 1 : 0;
                }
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
        if (r % 4 == 3) {
            playCupRound();
            ++week;
        }
    }
    while (cupClubs.size() > 1) {
        playCupRound();
        ++week;
    }
    // The season ends with the first league's champion against the cup winner.
    int champion = -1;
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

bool fail(QString* error, const QString& message) {
    if (error) {
        *error = message;
    }
    return false;
}

}  // namespace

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
    if (!History(db, shape, made).run(error)) {
        return false;
    }
    if (!transaction.commit()) {
        return fail(error, db.lastError());
    }
    if (counts) {
        *counts = made;
    }
    return true;
}

bool makeStatsHistoryDatabase(const QString& path, const StatsHistoryShape& shape, QString* error,
                              StatsHistoryCounts* counts) {
    const QFileInfo target(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (target.exists()) {
        return fail(error, QStringLiteral("%1 already exists; it is left as it is.").arg(shown));
    }
    QTemporaryFile temporary(target.absolutePath() + u'/' + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        return fail(error, QStringLiteral("Cannot write into %1: %2")
                               .arg(QDir::toNativeSeparators(target.absolutePath()),
                                    temporary.errorString()));
    }
    temporary.close();
    if (!makeStatsDatabase(temporary.fileName(), ExistingDatabase::Replace, error)) {
        return false;
    }
    {
        const auto db = platform::SqlDatabase::openExisting(temporary.fileName(), error);
        if (!db || !fillStatsHistory(*db, shape, error, counts)) {
            return false;
        }
    }
    // Never replaces a file that appeared meanwhile.
    if (!QFile::rename(temporary.fileName(), target.absoluteFilePath())) {
        return fail(error, QStringLiteral("Cannot create %1.").arg(shown));
    }
    temporary.setAutoRemove(false);
    return true;
}

}  // namespace demo
