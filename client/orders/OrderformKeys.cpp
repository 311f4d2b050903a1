/*
 * Holds one fixed table pairing each orderform number key with an accessor that returns a
 * reference to the matching integer field of a FixtureRec, so the same entry serves both reading
 * and writing. The FIELD macro makes each accessor a captureless lambda, which converts to the
 * plain function pointer FixtureNumberKey stores. Entries run in file order and end with
 * kLastFixtureKey. IsChangeTacticKey picks six entries out by substring.
 */
#include "client/orders/OrderformKeys.h"

#include <cstring>

namespace {

// A captureless lambda converts to Integer& (*)(FixtureRec&), so `expr` may be any lvalue path,
// including an array element such as ChangeOneFormation[IfLosing].
#define FIELD(expr) [](FixtureRec& f) -> Integer& { return f.expr; }

// The 39 in the type must equal the number of entries; a shorter list would leave trailing entries
// with a null key and a null accessor.
const std::array<FixtureNumberKey, 39> kKeys = {{
    {"Tactics:", FIELD(Tactics)},
    {"Captain:", FIELD(Captain)},
    {"Penalties:", FIELD(Penalties)},
    {"Corners:", FIELD(Corners)},
    {"FreeKicks:", FIELD(FreeKicks)},
    {"Corners Aiming:", FIELD(CornersAiming)},
    {"Defence:", FIELD(Defence)},
    {"Midfield:", FIELD(Midfield)},
    {"Attack:", FIELD(Attack)},
    {"DefAgg:", FIELD(DefAgg)},
    {"MidAgg:", FIELD(MidAgg)},
    {"AttAgg:", FIELD(AttAgg)},
    {"Revolver:", FIELD(Revolver)},
    {"Snappy:", FIELD(Snappy)},
    {"Pace:", FIELD(Pace)},
    {"PassLength:", FIELD(PassLength)},
    {"PassHeight:", FIELD(PassHeight)},
    {"Time To Change One:", FIELD(TimeChangeOne)},
    {"Time To Change One Formation If Losing:", FIELD(ChangeOneFormation[IfLosing])},
    {"Time To Change One Formation If Drawing:", FIELD(ChangeOneFormation[IfDrawing])},
    {"Time To Change One Formation If Winning:", FIELD(ChangeOneFormation[IfWinning])},
    {"Time To Change One Tactic If Losing:", FIELD(ChangeOneTactic[IfLosing])},
    {"Time To Change One Tactic If Drawing:", FIELD(ChangeOneTactic[IfDrawing])},
    {"Time To Change One Tactic If Winning:", FIELD(ChangeOneTactic[IfWinning])},
    {"Time To Change Two:", FIELD(TimeChangeTwo)},
    {"Time To Change Two Formation If Losing:", FIELD(ChangeTwoFormation[IfLosing])},
    {"Time To Change Two Formation If Drawing:", FIELD(ChangeTwoFormation[IfDrawing])},
    {"Time To Change Two Formation If Winning:", FIELD(ChangeTwoFormation[IfWinning])},
    {"Time To Change Two Tactic If Losing:", FIELD(ChangeTwoTactic[IfLosing])},
    {"Time To Change Two Tactic If Drawing:", FIELD(ChangeTwoTactic[IfDrawing])},
    {"Time To Change Two Tactic If Winning:", FIELD(ChangeTwoTactic[IfWinning])},
    {"Time For Substitution One:", FIELD(TimeSubOne)},
    {"What To Do If Losing:", FIELD(SubOne[IfLosing])},
    {"What To Do If Drawing:", FIELD(SubOne[IfDrawing])},
    {"What To Do If Winning:", FIELD(SubOne[IfWinning])},
    {"Time For Substitution Two:", FIELD(TimeSubTwo)},
    {"What To Do If Losing2:", FIELD(SubTwo[IfLosing])},
    {"What To Do If Drawing2:", FIELD(SubTwo[IfDrawing])},
    {"What To Do If Winning2:", FIELD(SubTwo[IfWinning])},
}};

#undef FIELD

}  // namespace

// Returns the static table by reference, so callers walk it without a copy.
const std::array<FixtureNumberKey, 39>& FixtureNumberKeys() {
    return kKeys;
}

bool IsChangeTacticKey(const FixtureNumberKey& key) {
    // The blanks around the text keep "Tactics:" and the formation keys out: "Time To Change Two
    // Tactic If Drawing:" matches, "Time To Change Two Formation If Drawing:" does not.
    return std::strstr(key.key, " Tactic If ") != nullptr;
}
