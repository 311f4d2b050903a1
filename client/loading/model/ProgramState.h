#pragma once

#include <QString>

#include <vector>

#include "client/loading/model/ClubRecords.h"

// The state every client screen shares. It is rebuilt on each load of the week's files; the
// screens edit the current club's record in place.
struct ProgramState {
    std::vector<ClubRec> ManagedClubs;  // row i of every screen's club list
    int CurClub = 0;
    int CurFixture = 1;
    int LastClub = -1;  // -1 makes the next selection refresh everything
    bool SameClub = false;
    bool Filling = false;
    bool OrdersChanged = false;
    bool SaveAsked = false;
    bool SameTurn = true;
    QString TurnId;
    Integer InjuryLimit = 10;
    Integer SuspLimit = 1;
    QString TickerText;
    int TickerPos = 0;
    QString TodayDate;
    bool Closing = false;  // set by the first run of the exit routine, never cleared

    int ClubCount() const { return static_cast<int>(ManagedClubs.size()); }
    bool hasCurrentClub() const { return CurClub >= 0 && CurClub < ClubCount(); }
    ClubRec& currentClub() { return ManagedClubs.at(CurClub); }
    // The current fixture of the current club, or nothing when the club has no such fixture.
    FixtureRec* currentFixture();
};

ProgramState& state();

// Back to a fresh program's state (tests start every case from it).
void resetState();
