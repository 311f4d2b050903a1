#pragma once

#include <QString>
#include <QStringList>

// What the start found of a new week's Load Turn that a crash cut short, and what it did about
// it.
struct CutWeekSwapRepair {
    enum class Kind {
        None,        // no swap was cut short
        TakenBack,   // last week's files are back in their places
        Finished,    // every move had been made: the new week stays; its last steps are owed
        Unreadable,  // the journal cannot be read: nothing was touched
    };
    Kind kind = Kind::None;
    int movedBack = 0;  // TakenBack: the files put back where they were
    int deleted = 0;    // Finished: the folders of last week's files deleted
    QStringList stuck;  // files that could not be put back, each as "where it is now: why"
    QString problem;    // why the journal cannot be read
};

// What a load made of a new turn's last steps, once its swap was whole.
struct NewTurnSteps {
    bool clubs = false;           // there were managed clubs to make them for
    bool orderformsKept = false;  // the orderforms written again, else removed
    bool newWeek = false;         // the week's reports taken into the histories, the refresh run
    bool statsStored = false;     // the refresh stored the week
};

// Puts right a swap of Load Turn that a crash cut short, from its journal in the game folder:
// when the journal says every move was made, the swap's hidden folders go and the journal stays,
// for the load to make the new turn's last steps (EndNewTurn); otherwise every move made is taken
// back, and the hidden folders and the journal go. Without a journal, the unpacked folders that a
// crash in the middle of unpacking left go: they hold nothing but copies out of an archive.
CutWeekSwapRepair RepairCutWeekSwap();

// Once the new turn's last steps are made: its journal goes. One that cannot be removed would
// have the next start clear the week's orders again, so the manager is told.
void EndNewTurn();

// The message box that tells the manager what the repair did, and for a finished swap what the
// load then made of the new turn; none when nothing was cut short.
void TellOfCutWeekSwap(const CutWeekSwapRepair& repair, const NewTurnSteps& steps = {});
