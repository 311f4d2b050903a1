#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "client/files/WeekSwapJournal.h"

// What the start found of a new week's Load Turn that a crash cut short, and what it did about
// it.
struct CutWeekSwapRepair {
    enum class Kind {
        None,        // no swap was cut short
        TakenBack,   // last week's files are back in their places
        Finished,    // every new file was in its place: the new week stays; its last steps are owed
        Unreadable,  // the journal cannot be read, is not of the turn in the folder, or would
                     // take the new week out with no last week to put back: nothing was touched
        Outlived,    // the journal of a turn whose last steps were all made: only it went
        Orphaned,    // no journal, but hidden folders of a swap that are not empty: nothing
                     // in them was touched
    };
    // What a take-back could not move: where it stands now, and why (a sentence of the
    // program's, naming outside paths quoted).
    struct StuckEntry {
        QString path;
        QString why;
    };
    Kind kind = Kind::None;
    int movedBack = 0;           // TakenBack: last week's files put back where they were
    int movedBackBefore = 0;     // TakenBack: those that starts before this one put back
    bool unpackingOnly = false;  // TakenBack: cut while the archives were unpacked, nothing moved
    int deleted = 0;             // Finished: the folders of last week's files deleted
    // Finished: Load Turn took the archives in as the week loaded, sent again; its last steps
    // keep the week's orders and take nothing of its reports in again.
    bool weekAgain = false;
    // Finished, weekAgain: the orders of matches the sheets sent again no longer list, which the
    // swap's orderforms written again do not keep, one line each.
    QStringList ordersNotKept;
    // Finished: the journal as read, for the load to mark once it has made the last steps; where
    // weekAgain, its formsWrittenAnew are the orderforms its swap wrote anew.
    WeekSwapRecord journal;
    QList<StuckEntry> stuck;  // TakenBack: what could not be put back
    bool inTheWay = false;    // TakenBack: something not of the swap's stood where it moved
    // TakenBack, Finished, Outlived: what the swap's hidden folders hold that the swap did not
    // put there, and that stays there with them.
    QStringList leftBehind;
    QString problem;                // why the journal cannot be read
    QStringList orphans;            // Orphaned: the hidden folders found
    QStringList orphansLeftBehind;  // Orphaned: those of them that hold nothing of a swap's
    bool turnNotSeen = false;       // Orphaned: the squad sheets' turn is not the one seen
    // Orphaned: some of the folders hold files of a swap that may be part of either week (last
    // week's files aside, or the new turn's unpacked beside a turn not yet seen).
    bool orphansHoldWeek = false;

    // The week the folders hold is not taken in while this start leaves a journal it could not
    // act on whole (refused, or a take-back that could not bring all of last week back), or
    // hidden folders of a swap whose journal is gone that hold part of a week: until it is dealt
    // with, the folders may hold part of either week.
    bool holdsWeekBack() const {
        return kind == Kind::Unreadable || (kind == Kind::Orphaned && orphansHoldWeek) ||
               (kind == Kind::TakenBack && !stuck.isEmpty());
    }
};

// What a load made of a new turn's last steps, once its swap was whole.
struct NewTurnSteps {
    bool clubs = false;           // there were managed clubs to make them for
    bool orderformsKept = false;  // the orderforms written again, else removed
    bool newWeek = false;         // the week's reports taken into the histories, the refresh run
    bool statsStored = false;     // the refresh stored the week
};

// Puts right a swap of Load Turn that a crash cut short, from its journal in the game folder.
// When the journal says every move was made, or every new file stands where its move put it (a
// crash before the journal said so, or a journal edited since), the swap is finished: its hidden
// folders go and the journal stays, for the load to make the new turn's last steps (EndNewTurn).
// A finished swap's journal is first held against the game folder: one whose turn is not the
// turn of the squad sheets is refused, touching nothing; one whose turn the preferences already
// record as seen had its last steps made (a journal found again, or one that could not be
// removed): only the journal goes. `ownJournal`, for the load right after Load Turn's own swap,
// takes the journal as that swap's, whatever turn was seen before. Otherwise every move made is
// taken back, and the hidden folders and the journal go once last week is whole again: a journal
// whose last week's files are no longer all in one of their two places is refused, touching
// nothing, and one whose take-back left a file where it was keeps the unpacked folders and
// itself for the next start to try again. Before the first file goes back the journal records
// how many of last week's files are aside, so that every later start can say how many went back
// before it, and once every move is taken back it says so before the clean-up: a start after a
// crash in the clean-up only ends it. Only plain files the journal names are moved back: anything
// else where a moved file should be (a folder, a link, a device) stays where it is and stops the
// take-back short of whole, as does anything else where a new file goes back into its unpacked
// folder, the new file staying where the swap moved it. A journal written before the unpacking,
// with no move in it, is a crash in the middle of the unpacking: what was unpacked goes without a
// word. The swap's folders are removed only with the files the swap made in them (its moves and
// what it unpacked); anything else stays, named, in a folder marked as left behind. Once a swap is
// whole (finished or outlived), the hidden folders of any other swap, which no journal names, go
// when they are empty; the others stay, named and marked.
//
// Without a journal nothing that may be somebody's is removed: an empty hidden folder goes, and
// so does one that holds only its left-behind mark. The others are named. Those holding plain
// files are part of a swap whose journal is gone: last week's files aside, or unpacked files
// beside a turn not yet seen, hold the week back (nothing of it is taken in). Those left behind,
// or holding only what no swap makes (a folder, a link), never do.
CutWeekSwapRepair RepairCutWeekSwap(bool ownJournal = false);

// For tests: called after each step of a take-back that changes the game folder: the journal's
// count of last week's files aside, each file put back, the journal's mark that every move is
// taken back, each file of the swap's that the clean-up removes, and the journal's removal. A test
// that ends the process there leaves the take-back as a crash would.
std::function<void()>& TakeBackStepHook();

// Once the last steps of the week loaded, sent again, are made (the turn recorded as seen may be
// the one it carried before): its journal, finished by `repair`, says so before it goes, so that
// a journal left (one that could not be removed) is not taken for a load cut short.
void NoteWeekAgainStepsMade(const CutWeekSwapRepair& repair);

// Once the new turn's last steps are made: its journal goes. One that cannot be removed is told,
// though the next start, finding its turn seen, only tries again to remove it.
void EndNewTurn();

// The message box that tells the manager what the repair did, and for a finished swap what the
// load then made of the new turn; none when nothing was cut short.
void TellOfCutWeekSwap(const CutWeekSwapRepair& repair, const NewTurnSteps& steps = {});
