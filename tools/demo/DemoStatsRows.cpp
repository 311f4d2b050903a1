/*
 * Writes the rows that the played demo seasons leave in the statistics tables, using the prepared
 * inserts that Tables holds: History's match, league-table, weekly and move steps turn the
 * in-memory clubs, players and sides into rows and raise the shared counts as they go. Every
 * insert passes through Tables::run. That call keeps the first error and then refuses every later
 * row, so the calls here ignore most results and one check of `error` at the end covers the whole
 * fill. Every pick here draws from the one generator that History owns. Adding, removing or
 * reordering a pick therefore changes every later row for the same seed.
 */
#include <algorithm>

#include "shared/CompressedText.h"
#include "tools/demo/DemoStatsSeasons.h"

// The rows the demo seasons leave in the statistics tables, written as the client's weekly
// refresh writes them.
namespace demo::seasons {

// Prepares one insert for each of the eleven tables. A statement the database refuses is not
// reported here; prepared() finds it afterwards, so prepared() must be checked before the first
// run().
Tables::Tables(platform::SqlDatabase& db)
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
      summary(db.prepare(QStringLiteral("INSERT INTO Summary (MatchCode, Summary) VALUES (?, ?)"))),
      table(db.prepare(
          QStringLiteral("INSERT INTO Tables (Date, League, Position, Club, Played, GD, Points) "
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

bool Tables::run(platform::SqlStatement& statement, const QVariantList& values) {
    // After the first failure every row is dropped, so the error kept is the first one and nothing
    // after it is written.
    if (!error.isEmpty()) {
        return false;
    }
    // Texts are stored without their trailing blanks, as the client's refresh stores them; a
    // summary is compressed bytes held as text, stored as they are.
    QVariantList stored = values;
    // The summary statement is told apart by its address, so only the summary member keeps its
    // values untouched and its compressed text keeps any trailing blanks that belong to its bytes.
    if (&statement != &summary) {
        for (QVariant& value : stored) {
            // Only string values are trimmed; dates and numbers pass through unchanged.
            if (value.typeId() == QMetaType::QString) {
                value = TrimTrailingBlanks(value.toString());
            }
        }
    }
    if (!statement.exec(stored)) {
        // The statement's own error becomes the error kept for the whole fill.
        error = statement.error();
        return false;
    }
    return true;
}
bool Tables::prepared() {
    // Checks the statements in the order of this list and reports only the first one refused.
    for (platform::SqlStatement* s : {&clubs, &main, &team, &player, &goal, &summary, &table,
                                      &managers, &skills, &coaching, &trades}) {
        if (!s->ok()) {
            error = s->error();
            return false;
        }
    }
    return true;
}

// Builds a match summary. It starts with a heading of the two clubs and the competition, then
// lists the goals, bookings and substitutions in minute order, and ends with the final score.
// Every line ends with CR LF.
QString History::summaryText(const Side& home, const Side& away, int competition, int round) const {
    const auto name = [this](const Side& s) { return clubs_[static_cast<size_t>(s.club)].name; };
    QString text = name(home) + QStringLiteral(" v ") + name(away) + QStringLiteral("\r\n") +
                   codes_.CompetitionNames[static_cast<size_t>(competition)];
    // A round above 50 is shown as a match number counted from 51, so round 53 gives " Match 3".
    // Rounds 1 to 29 take their name from the code table, and any other round adds nothing to the
    // heading.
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
    // The home side's events are collected before the away side's. Within a side, the goals come
    // first, then each slot's booking and substitution.
    for (const Side* side : {&home, &away}) {
        for (const Side::Goal& g : side->goalList) {
            // A goal's scorer is a slot, so it goes through the side's players array to find the
            // player's index.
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
            // A booked minute of 0 means the player was not booked, so no line is added.
            if (const int m = side->booked[static_cast<size_t>(slot)]) {
                events.push_back({m, QStringLiteral("%1 mins - %2 (%3) is booked")
                                         .arg(m)
                                         .arg(p.name, name(*side))});
            }
            // Only slots 12 and 13 can come on, and a substitution time of 0 means the player
            // stayed on the bench.
            if (slot >= 12 && side->timeSub[static_cast<size_t>(slot)] > 0) {
                const int m = side->timeSub[static_cast<size_t>(slot)];
                events.push_back({m, QStringLiteral("%1 mins - %2 comes on for %3")
                                         .arg(m)
                                         .arg(p.name, name(*side))});
            }
        }
    }
    // The sort is stable, so events of the same minute keep the collection order: home before
    // away, goals before bookings.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.minute < b.minute; });
    for (const Event& e : events) {
        text += e.line + QStringLiteral("\r\n");
    }
    // The score line repeats the club names around the goals, for example "Ash Vale 2 - 1 Old
    // Town".
    text += QStringLiteral("REFEREE BLOWS\r\n%1 %2 - %3 %4\r\n")
                .arg(name(home))
                .arg(home.goals)
                .arg(away.goals)
                .arg(name(away));
    return text;
}

void History::storeMatch(const QDate& date, int competition, int round, const Side& home,
                         const Side& away, int attendance, bool neutral) {
    // The MatchMain row goes first because its new row id is the code that ties the team, player,
    // goal and summary rows to the match. If this insert fails, nothing else of the match is
    // written.
    if (!tables_.run(tables_.main, {date, attendance, competition, round,
                                    clubs_[static_cast<size_t>(home.club)].code,
                                    clubs_[static_cast<size_t>(away.club)].code})) {
        return;
    }
    const qint64 code = tables_.main.lastInsertId().toLongLong();
    ++counts_.matches;
    // The home side gets 40 to 60 percent possession and the away side the rest, so the two always
    // add up to 100.
    const int possession = 40 + pick(21);
    for (const Side* side : {&home, &away}) {
        const Side& other = side == &home ? away : home;
        const QString club = clubs_[static_cast<size_t>(side->club)].code;
        // The man of the match is the slot with the highest performance. The strict comparison
        // keeps the lowest slot on a tie, so the keeper wins when all slots are equal.
        int best = 1;
        for (int slot = 2; slot <= 13; ++slot) {
            if (side->perf[static_cast<size_t>(slot)] > side->perf[static_cast<size_t>(best)]) {
                best = slot;
            }
        }
        // For example, a 3-1 win with a pick of 10 gives 45 + 8 + 10 = 63. A heavy loss can go
        // below 0, which the clamp below lifts back to 0.
        const double performance = 45 + 4 * (side->goals - other.goals) + pick(30);
        // At a neutral ground only the home side's venue is stored as N. The last value splits the
        // attendance: the home side gets 70 percent rounded down and the away side the remainder,
        // so 1001 gives 700 and 301.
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
            // The Skill column holds the sum of the player's eleven skills, numbers 1 to 11.
            int total = 0;
            for (int s = 1; s <= 11; ++s) {
                total += p.skills[static_cast<size_t>(s)];
            }
            // The keeper, slot 1, gets no crosses, dribbles or headers and gets 2 to 9 shots.
            // Outfield players get 0 to 4 shots.
            const bool keeper = slot == 1;
            const int passes = 10 + pick(30);
            const int crosses = keeper ? 0 : pick(8);
            const int tackles = keeper ? pick(3) : pick(12);
            const int dribbles = keeper ? 0 : pick(8);
            const int shots = keeper ? 2 + pick(8) : pick(5);
            const int headers = keeper ? 0 : pick(6);
            const int controls = pick(10);
            // Each success count is its attempts minus a pick up to the attempts, so it lies
            // between 0 and the attempts. Passes are at least half successful: 20 passes give 10
            // to 20 successes. ControlSuccess comes before ControlAttempts, matching the insert's
            // column order.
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
            // The goal row stores the scorer and assist as slots, not as player indexes.
            tables_.run(tables_.goal,
                        {code, club, g.minute, g.type, g.scorer, g.assist, 1 + pick(10)});
            ++counts_.goals;
        }
    }
    tables_.run(tables_.summary,
                {code, CompressString(summaryText(home, away, competition, round))});
}

void History::storeTables(const QDate& date) {
    // Leagues are numbered 1 to 9. A number that no club has writes no rows.
    for (int league = 1; league <= 9; ++league) {
        std::vector<int> members;
        for (int c = 0; c < static_cast<int>(clubs_.size()); ++c) {
            if (clubs_[static_cast<size_t>(c)].league == league) {
                members.push_back(c);
            }
        }
        // Ranks by points, then goal difference, then goals for. The stable sort leaves fully tied
        // clubs in their clubs_ order.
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
            // Position is the rank counted from 1.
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
        // Every club with a manager gets a manager row, whether it is managed or not.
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
                // The name is cut to 15 characters. Type 1 marks a coaching result.
                tables_.run(tables_.coaching, {date, p.name.left(15), club.code, skill,
                                               p.skills[static_cast<size_t>(skill)], 1});
                ++counts_.coachingRows;
            }
        }
        // The skill rows are written after the coaching above, so they already hold this call's
        // increases.
        for (int index : club.squad) {
            const Player& p = players_[static_cast<size_t>(index)];
            // The position number is 1 for a keeper, 3 for a defender, 6 for a midfielder and 9
            // for anyone else.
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
        // Type 2, 3 or 4; only type 3 lowers the skill.
        const int type = 2 + pick(3);
        Player& p = players_[static_cast<size_t>(pick(static_cast<int>(players_.size())))];
        // A player with no club is skipped, but the try still counts towards the week's tries.
        if (p.club < 0) {
            continue;
        }
        const int skill = 1 + pick(11);
        int& value = p.skills[static_cast<size_t>(skill)];
        // The value stays within 1 to 20. At a bound the row is still written, with the value
        // unchanged.
        value = std::clamp(value + (type == 3 ? -1 : 1), 1, 20);
        tables_.run(
            tables_.coaching,
            {date, p.name.left(15), clubs_[static_cast<size_t>(p.club)].code, skill, value, type});
        ++counts_.coachingRows;
    }
}

// The player must belong to a club: his index is removed from that club's squad and pushed onto
// the new club's squad.
void History::move(int player, int toClub, const QDate& date, int type) {
    Player& p = players_[static_cast<size_t>(player)];
    Club& from = clubs_[static_cast<size_t>(p.club)];
    from.squad.erase(std::find(from.squad.begin(), from.squad.end(), player));
    const bool moveFromReport = type == 3;
    // A squad-report move, type 3, stores zeros and draws no random numbers, because only the
    // chosen branch of each conditional is evaluated. A loan's contract is 4 to 15 and a
    // transfer's is 12 to 47. The fee is 10000 times 5 to 204, and the incentive is 1000 times 0
    // to 19.
    tables_.run(tables_.trades,
                {date, p.name.left(15), from.code, clubs_[static_cast<size_t>(toClub)].code,
                 moveFromReport ? 0 : (type == 2 ? 4 + pick(12) : 12 + pick(36)),
                 moveFromReport ? 0.0 : double(10000 * (5 + pick(200))),
                 moveFromReport ? 0 : 1000 * pick(20), type});
    ++counts_.trades;
    if (type == 2) {
        // A loan remembers the old club before the player's club is changed below.
        p.loanedFrom = p.club;
    }
    p.club = toClub;
    clubs_[static_cast<size_t>(toClub)].squad.push_back(player);
}

}  // namespace demo::seasons
