/*
 * Fills the fixture orders the auto turn gives apart from the team sheet. FixtureOrders is the
 * entry point: it writes the line sizes and the fixed style, then calls SetPieceTakers and
 * PlannedSubstitutions, which both read players through the slot table built by PlaceTeamSheet.
 * Last, it sets the first in-match change, whose losing tactic is drawn from LosingTactics with
 * the random source. The formation for that change is read back from the fixture after every
 * earlier field has been written.
 */
#include "client/autoturn/SetPiecesAndTactics.h"

#include <algorithm>

#include "client/model/OrderCodes.h"
#include "platform/Random.h"

namespace {

// The slot table is 0-based, so index 11 is slot 12, the first substitute; slot 13 follows at
// index 12.
constexpr size_t kFirstSubstitute = 11;  // slot 12's place in the slot table

// The fixed style of every fixture.
constexpr Integer kAggression = 3;
constexpr Integer kMediumPace = 3;
constexpr Integer kMediumPass = 1;
constexpr Integer kStandard = 12;        // 0-based in the tactic list
constexpr Integer kStandardChange = 13;  // 1-based in the tactic list
constexpr Integer kChangeMinute = 60;

}  // namespace

void SetPieceTakers(const ClubRec& club, const SlotTable& slotIdx, FixtureRec& fixture) {
    // Defaults first: shirt 7 takes captain and corners, shirt 11 takes penalties and free kicks.
    // The loop below overwrites a role when a starter has the matching special skill.
    fixture.Captain = 7;
    fixture.Penalties = 11;
    fixture.Corners = 7;
    fixture.FreeKicks = 11;
    fixture.CornersAiming = 0;
    const struct {
        const char16_t* skill;
        Integer FixtureRec::*field;
    } roles[] = {{u"CAP", &FixtureRec::Captain},
                 {u"PENS", &FixtureRec::Penalties},
                 {u"DBP", &FixtureRec::Corners},
                 {u"FK", &FixtureRec::FreeKicks}};
    // Only slots 1 to 11 are scanned, so substitutes never take a role. A later shirt with the
    // same skill overwrites an earlier one.
    for (int n = 1; n <= 11; ++n) {
        const QString& skill = SquadPlayer(club, slotIdx[static_cast<size_t>(n - 1)]).SpecialSkill;
        for (const auto& role : roles) {
            if (skill == role.skill) {
                fixture.*role.field = static_cast<Integer>(n);
                // The four skill strings differ, so a skill matches at most one role and the
                // search stops there.
                break;
            }
        }
    }
}

Integer SubstitutionCode(int which, const QString& position) {
    const auto line = PositionLine(position);
    // With no outfield line, or with which other than 1 or 2, the code is 0, which
    // PlannedSubstitutions reads as no change.
    if (!line || (which != 1 && which != 2)) {
        return 0;
    }
    // 3111 "12 for worst defender" to 4113 "13 for worst attacker".
    return static_cast<Integer>((which == 1 ? 3111 : 4111) + *line);
}

void PlannedSubstitutions(const ClubRec& club, const SlotTable& slotIdx, FixtureRec& fixture) {
    const struct {
        Integer FixtureRec::*time;
        std::array<Integer, 3> FixtureRec::*change;
        Integer minute;
    } subs[] = {{&FixtureRec::TimeSubOne, &FixtureRec::SubOne, 50},
                {&FixtureRec::TimeSubTwo, &FixtureRec::SubTwo, 70}};
    for (int which = 1; which <= 2; ++which) {
        // Substitute which sits at index 10 + which, which is slot 11 + which.
        const int player = slotIdx[kFirstSubstitute + static_cast<size_t>(which - 1)];
        const Integer code = SubstitutionCode(which, SquadPlayer(club, player).Position);
        // A code of 0 leaves that substitution's minute and changes exactly as they were.
        if (code == 0) {
            continue;
        }
        const auto& sub = subs[which - 1];
        // The same code applies when losing or drawing. A 0 when winning means no substitution in
        // that case.
        fixture.*sub.time = sub.minute;
        (fixture.*sub.change)[IfLosing] = code;
        (fixture.*sub.change)[IfDrawing] = code;
        (fixture.*sub.change)[IfWinning] = 0;
    }
}

const std::array<Integer, 7>& LosingTactics() {
    // "Pass It", "Centre Stage", "Route One", "Rainy Day", "Support", "Pot Shot", "Bite Back".
    static const std::array<Integer, 7> tactics = {11, 14, 16, 17, 18, 19, 5};
    return tactics;
}

void FixtureOrders(const ClubRec& club, const LineUp& team, const SlotTable& slotIdx,
                   FixtureRec& fixture, platform::RandomSource& random) {
    // The line sizes come from the picked line-up, so the fixture's formation follows the team
    // sheet.
    fixture.Defence = static_cast<Integer>(team.size(Defence));
    fixture.Midfield = static_cast<Integer>(team.size(Midfield));
    fixture.Attack = static_cast<Integer>(team.size(Attack));
    fixture.Revolver = 0;
    fixture.Snappy = 0;
    fixture.DefAgg = fixture.MidAgg = fixture.AttAgg = kAggression;
    SetPieceTakers(club, slotIdx, fixture);
    fixture.Pace = kMediumPace;
    fixture.PassHeight = kMediumPass;
    fixture.PassLength = kMediumPass;
    PlannedSubstitutions(club, slotIdx, fixture);

    fixture.Tactics = kStandard;
    // Winning or drawing turns to the standard change tactic; the losing entry is drawn at the
    // end.
    fixture.ChangeOneTactic[IfWinning] = kStandardChange;
    fixture.ChangeOneTactic[IfDrawing] = kStandardChange;
    fixture.TimeChangeOne = kChangeMinute;
    // The formation stays whatever the score; a line-up of no known formation gives 0.
    const Integer formation = ChoiceNumber(FormationNumber(FormationText(fixture)));
    // One formation for all three score cases.
    fixture.ChangeOneFormation = {formation, formation, formation};
    // The draw is scaled by 7 and the index is capped at 6, so it stays within the seven tactics
    // even if the scaled value reaches 7. For example, 0.5 gives 3.5, so index 3 and tactic 17.
    const auto k = std::min<size_t>(static_cast<size_t>(random.next() * 7), 6);
    fixture.ChangeOneTactic[IfLosing] = LosingTactics()[k];
}
