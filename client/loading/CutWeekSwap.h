#pragma once

#include <QString>
#include <QStringList>

// What the start found of a new week's swap that a crash cut short, and what it did about it.
struct CutWeekSwapRepair {
    enum class Kind {
        None,        // no swap was cut short
        TakenBack,   // last week's files are back in their places
        Finished,    // every move had been made: the new week stays, its leftovers are gone
        Unreadable,  // the journal cannot be read: nothing was touched
    };
    Kind kind = Kind::None;
    QStringList stuck;  // files that could not be put back, each as "where it is now: why"
    QString problem;    // why the journal cannot be read
};

// Puts right a swap of Load Turn that a crash cut short, from its journal in the game folder:
// finished when the journal says every move was made, otherwise taken back whole; then the
// journal and the swap's hidden folders go. Without a journal, the unpacked folders that a crash
// in the middle of unpacking left go: they hold nothing but copies out of an archive.
CutWeekSwapRepair RepairCutWeekSwap();

// The message box that tells the manager what the repair did; none when nothing was cut short.
void TellOfCutWeekSwap(const CutWeekSwapRepair& repair);
