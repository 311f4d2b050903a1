#pragma once

#include <QString>
#include <QStringList>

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
        Orphaned,    // no journal, but a swap's hidden folders holding part of a week: nothing
                     // was touched
    };
    // What a take-back could not move: where it stands now, and why (a sentence of the
    // program's, naming outside paths quoted).
    struct StuckEntry {
        QString path;
        QString why;
    };
    Kind kind = Kind::None;
    int movedBack = 0;         // TakenBack: last week's files put back where they were
    int deleted = 0;           // Finished: the folders of last week's files deleted
    QList<StuckEntry> stuck;   // TakenBack: what could not be put back
    bool inTheWay = false;     // TakenBack: something not of the swap's stood where it moved
    QString problem;           // why the journal cannot be read
    QStringList orphans;       // Orphaned: the hidden folders found
    bool turnNotSeen = false;  // Orphaned: the squad sheets' turn is not the one seen

    // The week the folders hold is not taken in while this start leaves a journal it could not
    // act on whole (refused, or a take-back that could not bring all of last week back): until
    // it is dealt with, the folders may hold part of either week.
    bool holdsWeekBack() const {
        return kind == Kind::Unreadable || kind == Kind::Orphaned ||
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
// itself, for the next start to try again. Only plain files the journal names are moved back:
// anything else where a moved file should be (a folder, a link, a device) stays where it is and
// stops the take-back short of whole. The swap's folders are removed only with the files the swap
// made in them; once a swap is whole (finished or outlived), so are the hidden folders of any
// earlier swap cut short.
//
// Without a journal, the unpacked folders that a crash in the middle of unpacking left go (they
// hold nothing but copies out of an archive, and the folders still hold the week seen). Any other
// hidden folder of a swap (last week's files aside, or the unpacked folders beside a turn not yet
// seen) means a swap cut short whose journal is gone: nothing is touched, and the week the
// folders hold is not taken in.
CutWeekSwapRepair RepairCutWeekSwap(bool ownJournal = false);

// Once the new turn's last steps are made: its journal goes. One that cannot be removed is told,
// though the next start, finding its turn seen, only tries again to remove it.
void EndNewTurn();

// The message box that tells the manager what the repair did, and for a finished swap what the
// load then made of the new turn; none when nothing was cut short.
void TellOfCutWeekSwap(const CutWeekSwapRepair& repair, const NewTurnSteps& steps = {});
