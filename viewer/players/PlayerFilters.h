#pragma once

#include <QString>
#include <QStringList>

#include "viewer/players/PlayerRecords.h"

// The result filters of the "Players" tab: the boxes' texts tested against each game, the
// entries the boxes are filled with from a run's values, and the run's summary of wins.

// The texts of the result filter boxes as they stand; an empty text, or a box's first entry,
// sets no filter.
struct PlayerResultFilters {
    QString opponent;   // plyOpponent
    QString team;       // plyTeam
    QString league;     // plyLeague
    QString tactic;     // plyTactic
    QString oppTactic;  // plyOppTactic
    QString form;       // plyForm
    QString oppForm;    // plyOppForm
    QString perf;       // plyPerf
    QString venue;      // plyVenue
    QString goals;      // plyGoals
};

// True when `game` is kept by every box.
bool PassesResultFilters(const PlayerResultFilters& filters, const PlayerGame& game);

// The entries of each box: the first stands for no choice. A sorted box has its further entries
// sorted as its list shows them, the no-choice entry always above them.
struct PlayerFilterEntries {
    QStringList opponent, team, league, tactic, oppTactic, form, oppForm, perf, oppPlay, venue,
        goals, play;
};
PlayerFilterEntries PlayerFilterEntriesOf(const PlayerValueLists& lists);

// "5 wins ( 50.00 % ) 3 losses ( 30.00 % ) 2 Draws ( 20.00 % )": a count that no shown game
// made is written as nothing.
QString WinsCaption(int wins, int losses, int draws);
