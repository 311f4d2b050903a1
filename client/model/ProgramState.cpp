/*
 * Finds the current fixture: null when no club is current or CurFixture lies outside 1 to the
 * fixture count.
 */
#include "client/model/ProgramState.h"

FixtureRec* ProgramState::currentFixture() {
    if (!hasCurrentClub()) {
        return nullptr;
    }
    ClubRec& club = currentClub();
    if (CurFixture < 1 || CurFixture > static_cast<int>(club.Fixtures.size())) {
        return nullptr;
    }
    return &club.fixture(CurFixture);
}
