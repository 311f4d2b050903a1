/*
 * Picks a fixture's keeper and outfield lines from a ranking of the squad. TargetsOf turns the
 * formation choice into per-line limits. RankedFill takes the best available players in ranking
 * order up to those limits. CompleteLineUp then repairs what is left: a missing keeper, empty
 * lines, too few players and 0 places. PickLineUp runs these in that order, and a best-blend
 * line-up can be passed to CompleteLineUp as well.
 */
#include "client/autoturn/LineUp.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace {

constexpr int kOutfield = 10;
constexpr int kLongestLine = 5;

bool keeperChosen(const LineUp& lineUp) {
    // A name made only of whitespace counts as no keeper.
    return !lineUp.Keeper.trimmed().isEmpty();
}

// A formation's figure at `index` of its text ("5 - 3 - 2"), 0 when it is no digit.
int figureAt(const QString& text, qsizetype index) {
    if (index < 0 || index >= text.size() || !text.at(index).isDigit()) {
        return 0;
    }
    return text.at(index).digitValue();
}

}  // namespace

std::optional<Line> PositionLine(const QString& position) {
    // Only the first three characters decide, so the keeper code "AGKP" and any other code give no
    // line.
    const QString line = position.left(3);
    if (line == u"DEF") {
        return Defence;
    }
    if (line == u"MID") {
        return Midfield;
    }
    if (line == u"STR") {
        return Attack;
    }
    return std::nullopt;
}

LineTargets TargetsOf(const QString& formationChoice) {
    LineTargets t;
    // A choice whose leading number is above 0 is read as a formation text. Example: "4 - 4 - 2"
    // gives targets 4, 4 and 2, with the last figure taken from the final character rather than a
    // fixed place.
    if (platform::leadingNumber<int>(formationChoice).value_or(0) > 0) {
        t.AutoPick = false;
        t.Target = {figureAt(formationChoice, 0), figureAt(formationChoice, 4),
                    figureAt(formationChoice, formationChoice.size() - 1)};
    }
    return t;
}

bool LineUp::holds(Line line, int player) const {
    const auto& list = Lines[line];
    return std::find(list.begin(), list.end(), player) != list.end();
}

bool LineUp::holdsAnywhere(int player) const {
    return holds(Defence, player) || holds(Midfield, player) || holds(Attack, player);
}

LineUp RankedFill(const ClubRec& club, const Ranking& ranking, const LineTargets& targets) {
    LineUp team;
    int stoppedAt = 0;
    for (int s = 1; s <= club.playerCount(); ++s) {
        // Ranking slot s names squad player p; p = 0 never counts as available.
        const int p = ranking.at(s);
        const PlayerRec& player = SquadPlayer(club, p);
        const bool available = p != 0 && IsAvailable(player);
        if (team.Keeper.trimmed().isEmpty() && player.Position == u"AGKP" && available) {
            team.Keeper = player.Name;
        }
        // Outfield picks stop at ten, and a player whose line is full is passed over, so a
        // lower-ranked player of another line can still come in.
        if (team.outfield() < kOutfield && available) {
            const auto line = PositionLine(player.Position);
            if (line && team.size(*line) < targets.Target[*line]) {
                team.Lines[*line].push_back(p);
            }
        }
        // stoppedAt stays 0 when the ranking runs out first, and then the back-two change below is
        // skipped.
        if (keeperChosen(team) && team.outfield() == kOutfield) {
            stoppedAt = s;
            break;
        }
    }

    // Two at the back is too few: the next-ranked defender comes in, and the weaker by total
    // skill of the last midfielder and the last attacker makes way.
    if (stoppedAt > 0 && team.size(Defence) < 3) {
        // Only the defence size is tested, not AutoPick. The search runs from the slot after the
        // stop up to SortCount and takes the first defender it finds.
        for (int s = stoppedAt + 1; s <= ranking.SortCount(); ++s) {
            const int p = ranking.at(s);
            if (PositionLine(SquadPlayer(club, p).Position) != Defence) {
                continue;
            }
            team.Lines[Defence].push_back(p);
            auto& mid = team.Lines[Midfield];
            auto& att = team.Lines[Attack];
            const int midSkill = mid.empty() ? 0 : SquadPlayer(club, mid.back()).TS;
            const int attSkill = att.empty() ? 0 : SquadPlayer(club, att.back()).TS;
            // On equal skill the midfielder leaves. Example: last midfielder TS 60, last attacker
            // TS 55, so the attacker leaves.
            auto& leaving = midSkill > attSkill ? att : mid;
            if (!leaving.empty()) {
                leaving.pop_back();
            }
            break;
        }
    }
    return team;
}

void CompleteLineUp(LineUp& team, const ClubRec& club, const Ranking& ranking,
                    const LineTargets& targets) {
    if (!keeperChosen(team)) {
        // The first keeper in ranking order is taken, with no availability test.
        for (int p : ranking.SortedIdx) {
            if (SquadPlayer(club, p).Position == u"AGKP") {
                team.Keeper = SquadPlayer(club, p).Name;
                break;
            }
        }
    }

    // An empty line takes its size now; its places are filled last.
    for (Line line : {Defence, Midfield, Attack}) {
        if (!team.Lines[line].empty()) {
            continue;
        }
        const int others = team.outfield();
        // Lines are sized in order, so a later empty line sees the places just added. Example with
        // Auto Pick and all three lines empty: defence gets 10 clamped to 5, midfield 5, attack 0.
        // The 0 places count as outfield players, so the top-up below may not run.
        const int size = targets.AutoPick ? kOutfield - others : targets.Target[line];
        team.Lines[line].assign(static_cast<size_t>(std::clamp(size, 0, kLongestLine)), 0);
    }

    // Too few: the squad in its own order fills the lines still below their targets, whatever
    // the players' positions.
    if (team.outfield() != kOutfield) {
        // Goes in squad order, not ranking order. Keepers, unavailable players and players already
        // picked are skipped, and each player joins the first line still under its target.
        for (int p = 1; p <= club.playerCount() && team.outfield() != kOutfield; ++p) {
            const PlayerRec& player = club.player(p);
            if (player.Position == u"AGKP" || !IsAvailable(player) || team.holdsAnywhere(p)) {
                continue;
            }
            for (Line line : {Defence, Midfield, Attack}) {
                if (team.size(line) < targets.Target[line]) {
                    team.Lines[line].push_back(p);
                    break;
                }
            }
        }
    }

    for (Line line : {Defence, Midfield, Attack}) {
        for (int& entry : team.Lines[line]) {
            if (entry != 0) {
                continue;
            }
            // Each place counts as soon as it is filled, so two empty defence places get two
            // different defenders. Only this line is checked for repeats.
            for (int p : ranking.SortedIdx) {
                if (PositionLine(SquadPlayer(club, p).Position) == line && !team.holds(line, p)) {
                    entry = p;
                    break;
                }
            }
        }
    }
}

LineUp PickLineUp(const ClubRec& club, const Ranking& ranking, const QString& formationChoice) {
    const LineTargets targets = TargetsOf(formationChoice);
    LineUp team = RankedFill(club, ranking, targets);
    CompleteLineUp(team, club, ranking, targets);
    return team;
}
