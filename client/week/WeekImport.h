// The week's import as Load Turn's window runs it, step by step: the archives checked and
// unpacked aside (WeekArchives.h), the week judged (WeekJudgement.h), the forms of moved fixtures
// written anew (FormsForMovedFixtures.h), the backups named and the journaled swap made
// (WeekSwap.h); what came of it, in its outcome (LoadTurnOutcome.h). The load that follows makes
// the new turn's last steps (client/loading/LoadAllTurnData), and the window shows the boxes.
#pragma once

#include "client/week/LoadTurnOutcome.h"
#include "client/week/LoadTurnRequest.h"

// Unpacks the new week into Squadsheets and Weekly. Both archives are read through and both are
// unpacked aside (into a hidden folder inside their target) before any of last week's files is
// moved, so a missing, damaged, oversized or unwritable archive, a squad sheet in it that the
// load would not load (or that a folder in Squadsheets keeps from its place), or squad sheets of
// more than one week, stop the import with every folder as it was. Then last week's files of both
// folders go into their backup folders (or aside, to be deleted at the end), the orderforms too
// when they are not kept, and the new files take their places; when any of these moves fails, every
// move made is taken back, so that the game folder holds either last week or the new week, whole.
// The moves are written into the swap's journal before the first of them, for a start after a crash
// to put them right; once they are all made the journal is marked whole and stays, for the load
// that follows to make the new turn's last steps. The week loaded, sent again, whose sheets list
// other fixtures than those in place has each such club's saved orderform written anew, each
// fixture's orders on its match, and swapped in with the sheets.
WeekImportOutcome UnpackNewWeek(const WeekImportRequest& request);

// What Load Turn's window does once the manager's OK is checked: the import run aside from the
// windows' thread, which keeps painting meanwhile while no other command starts, with the forms
// orders held aside meanwhile are held against (FormsAsLoadTurnFoundThem).
WeekImportOutcome ImportWeek(const WeekImportRequest& request);

// While it lives, orders held aside at an end from outside are held against each managed club's
// orderform as it stands when it is made (ProgramState::FormsAtLoadTurn): made on the windows'
// thread before Load Turn's swap starts, and ended once the swap is over. The forms are read only
// where an end from outside would hold orders: with every order saved, none is.
class FormsAsLoadTurnFoundThem {
public:
    FormsAsLoadTurnFoundThem();
    ~FormsAsLoadTurnFoundThem();
    FormsAsLoadTurnFoundThem(const FormsAsLoadTurnFoundThem&) = delete;
    FormsAsLoadTurnFoundThem& operator=(const FormsAsLoadTurnFoundThem&) = delete;
};
