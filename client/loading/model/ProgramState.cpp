/*
 * Holds one ProgramState, built on first use, that state() hands out and resetState() replaces
 * with defaults.
 */
#include "client/loading/model/ProgramState.h"

namespace {
ProgramState& instance() {
    static ProgramState s;
    return s;
}
}  // namespace

FixtureRec* ProgramState::currentFixture() {
    if (!hasCurrentClub()) {
        return nullptr;
    }
    ClubRec& club = currentClub();
    // Fixture numbers start at 1, so with three fixtures only 1 to 3 pass.
    if (CurFixture < 1 || CurFixture > static_cast<int>(club.Fixtures.size())) {
        return nullptr;
    }
    return &club.fixture(CurFixture);
}

ProgramState& state() {
    return instance();
}

void resetState() {
    instance() = ProgramState{};
}
