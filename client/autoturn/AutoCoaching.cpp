/*
 * Fills a club's eight coaching orders automatically. ReadPotentialReached turns the coaching
 * history file's "P" records into a player-by-skill table. AutoCoaching then scans the squad in
 * four passes for each empty slot, taking the first player whose coach can still raise a skill
 * whose potential he has not reached. CoachingSlotOf maps a department and age group to its slot.
 * Skills are numbered 1 to 9 in the same order throughout: by the history codes, by skillValue and
 * in an order's Skill.
 */
#include "client/autoturn/AutoCoaching.h"

#include <algorithm>
#include <optional>

#include "client/files/HistoryFiles.h"

namespace {

constexpr int kSkills = 9;
constexpr Integer kLastCoachedAge = 32;
constexpr Integer kFirstSeniorAge = 18;
// A player at level SK with TS points needs (SK + 1) × 11 − TS more to reach the next level, e.g.
// SK 4 and TS 50 need 55 − 50 = 5.
constexpr int kPointsPerLevel = 11;
// Pass 1 takes team sheet players in preferred skills, pass 2 team sheet players in any skill,
// pass 3 anyone in preferred skills, pass 4 anyone in any skill.
constexpr int kPasses = 4;

// The history file's two-letter codes of the skill numbers 1 to 9.
int skillNumberOf(const QString& code) {
    static const char* codes[kSkills] = {"PA", "CO", "TA", "RU", "SH", "DR", "DE", "OF", "ST"};
    for (int k = 0; k < kSkills; ++k) {
        if (code == QLatin1String(codes[k])) {
            return k + 1;
        }
    }
    // 0 for an unknown code, which ReadPotentialReached takes as marking nothing.
    return 0;
}

// Number 7, code "DE", reads the DF field; any number outside 1 to 9 gives 0.
Integer skillValue(const PlayerRec& p, int k) {
    switch (k) {
        case 1:
            return p.PA;
        case 2:
            return p.CO;
        case 3:
            return p.TA;
        case 4:
            return p.RU;
        case 5:
            return p.SH;
        case 6:
            return p.DR;
        case 7:
            return p.DF;
        case 8:
            return p.OF;
        case 9:
            return p.ST;
        default:
            return 0;
    }
}

struct Department {
    CoachDepartment coach;
    Integer level;
    std::vector<int> preferred;
};

std::optional<Department> departmentOf(const ClubRec& club, const QString& position) {
    // The position's first three letters choose the department; any other position has no coach
    // and its player is skipped.
    const QString line = position.left(3);
    if (line == u"AGK") {
        return Department{GkCoach, club.GkCoachLevel, {5, 7, 8, 3, 1, 9}};
    }
    if (line == u"DEF") {
        return Department{DefCoach, club.DefCoachLevel, {3, 7, 9, 4, 2, 1}};
    }
    if (line == u"MID") {
        return Department{MidCoach, club.MidCoachLevel, {1, 2, 4, 9, 6}};
    }
    if (line == u"STR") {
        return Department{AttCoach, club.AttCoachLevel, {5, 8, 9, 4, 2}};
    }
    return std::nullopt;
}

bool onTeamSheet(const SlotTable& sheet, int player) {
    return std::find(sheet.begin(), sheet.end(), player) != sheet.end();
}

bool reachedAt(const PotentialReached& reached, int player, int k) {
    // A player number outside the table counts as not reached.
    return player >= 0 && player < static_cast<int>(reached.size()) &&
           reached[static_cast<size_t>(player)][static_cast<size_t>(k)];
}

}  // namespace

PotentialReached ReadPotentialReached(const ClubRec& club) {
    // One row more than the squad, so player numbers from 1 index directly and row 0 stays unused.
    PotentialReached reached(static_cast<size_t>(club.playerCount()) + 1);
    // The file belongs to the club's code alone: a code naming another folder reads nothing.
    if (club.Code.contains(u'/') || club.Code.contains(u'\\')) {
        return reached;
    }
    for (const HistRec& rec : readCoachingFile(CoachingHistoryPath(club.Code))) {
        if (rec.Result != u"P") {
            continue;
        }
        const int k = skillNumberOf(rec.Skill);
        const QString sought = rec.Player.trimmed();
        // The first player of that name takes the record, and a record with an unknown skill still
        // ends the search without marking anything.
        for (int j = 1; j <= club.playerCount(); ++j) {
            if (club.player(j).Name.trimmed() == sought) {
                if (k > 0) {
                    reached[static_cast<size_t>(j)][static_cast<size_t>(k)] = true;
                }
                break;
            }
        }
    }
    return reached;
}

CoachingSlot CoachingSlotOf(CoachDepartment department, bool youth) {
    // The age group's first slot plus the department, e.g. youth midfield is CoachGkYouth + 2.
    return static_cast<CoachingSlot>(static_cast<int>(youth ? CoachGkYouth : CoachGkSenior) +
                                     static_cast<int>(department));
}

void AutoCoaching(ClubRec& club, const SlotTable& sheet, const PotentialReached& reached) {
    // Every order is cleared first, so a slot no player fits stays empty.
    club.Coaching.fill(CoachingOrder{});
    static const std::vector<int> anySkill = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int pass = 1; pass <= kPasses; ++pass) {
        const bool preferredOnly = pass == 1 || pass == 3;
        const bool teamSheetOnly = pass <= 2;
        // Within a pass the smallest need is tried first, so the player closest to his next level
        // takes a slot before the others; among equal needs the lowest squad number wins.
        for (int need = 1; need <= kPointsPerLevel; ++need) {
            for (int j = 1; j <= club.playerCount(); ++j) {
                const PlayerRec& p = club.player(j);
                if (p.Age > kLastCoachedAge) {
                    continue;
                }
                const auto department = departmentOf(club, p.Position);
                if (!department) {
                    continue;
                }
                CoachingOrder& order = club.Coaching[static_cast<size_t>(
                    CoachingSlotOf(department->coach, p.Age < kFirstSeniorAge))];
                // A filled slot is skipped, so the first player found keeps it through all later
                // passes.
                if (!order.Player.isEmpty()) {
                    continue;
                }
                if (teamSheetOnly && !onTeamSheet(sheet, j)) {
                    continue;
                }
                if ((p.SK + 1) * kPointsPerLevel - p.TS != need) {
                    continue;
                }
                for (int k : preferredOnly ? department->preferred : anySkill) {
                    // Only a skill below the coach's level can be raised; when no skill fits, the
                    // slot stays open for a later player or pass.
                    if (skillValue(p, k) < department->level && !reachedAt(reached, j, k)) {
                        order.Player = p.Name;
                        order.Skill = static_cast<Integer>(k);
                        break;
                    }
                }
            }
        }
    }
}
