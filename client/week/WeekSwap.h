// The journaled swap of Load Turn, whole: its run (last week's files aside, the new week's in,
// every move written into the journal before the first is made), its take-back when a move fails,
// and the repair at the next start of a swap that a crash or an end from outside cut short, with
// the journal's end once the new turn's last steps are made. The journal's format is
// client/files/WeekSwapJournal; the archives unpacked aside that the swap moves in, the week's
// judgement and the forms rewritten for moved fixtures stand beside this file; the load that makes
// the new turn's last steps is client/loading/LoadAllTurnData.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "client/files/WeekSwapJournal.h"
#include "platform/FileMoves.h"

struct WeekImportOutcome;

// A free name in `folder` for a hidden folder of the swap: `prefix` and six letters or digits.
QString FreeSwapFolder(const QString& folder, const char* prefix);

// The names of `folder`'s entries that stay when last week's files are put aside: its
// subfolders (and links to folders). A new file of one of these names, in any letter case, cannot
// take its place.
QStringList NamesNotPutAside(const QString& folder);

// The moves that swap last week for the new one in every folder the import changes. They are
// planned whole and written into the journal before the first of them is made, so that a swap
// cut short by a crash is put right at the next start; a failure on the way takes back every
// move made, and the game folder then holds last week whole.
class WeekSwap {
public:
    explicit WeekSwap(WeekImportOutcome& out) : out_(out) {}

    // The new turn's identifier, for a start after the swap to tell its journal from one of
    // another turn or of a turn already finished, and whether it is the week loaded, sent again.
    void setTurn(const QString& turn, bool weekAgain);

    // Last week's files of `folder` are to go into the backup folder `backupName` when it is
    // given, otherwise into a hidden folder that is deleted once the whole import is in.
    void putAside(const QString& folder, const QString& backupName);

    // The files `files` of `folder` are to be put aside, to be deleted once the whole import is
    // in.
    void putAsideFiles(const QString& folder, const QStringList& files);

    // For the journal, and the start that finishes the swap: the orders its orderforms written
    // again do not keep.
    void setOrdersNotKept(const QStringList& lines) { record_.ordersNotKept = lines; }

    // For the offer of orders held aside while the swap ran: the forms it writes anew.
    void setFormsWrittenAnew(const QList<WeekSwapRecord::FormWrittenAnew>& forms);

    // The archive is to be unpacked into the hidden folder `staging`, as the files `unpacked`.
    void unpackInto(const QString& staging, const QStringList& unpacked);

    // Writes the journal before the unpacked folders are made, so that no hidden folder of the
    // swap is ever without a journal that names it, and a crash in the middle of the unpacking
    // leaves what it made for the next start to remove, and nothing else. False, with nothing
    // left of the journal, when it cannot be written.
    bool beginUnpacking() { return writeJournal(); }

    // The unpacking failed: its folders go with what it made, then the journal.
    void abandonUnpacking();

    // The unpacked files of `staging` are to take their places in `folder`, emptied by
    // putAside; a name that something left in the folder holds is passed over.
    void moveIn(const QString& staging, const QString& folder);

    // Writes the journal, makes the folders and makes every move; false when any of it fails,
    // with everything made taken back.
    bool run();

    // The import is whole: once the journal says so, last week's files that were not backed up
    // go, and so do the unpacked folders. The journal stays until the load has made the new
    // turn's last steps. False, with everything taken back, when the journal cannot say so: the
    // deletion could not be put right after a crash.
    bool finish();

private:
    void step(int done) const;

    // What a move is, for the message that tells of its failure.
    struct MoveOf {
        bool lastWeek;  // last week's file put aside, else a new file put in
        QString name;
        QString folder;  // the folder it leaves or enters
    };

    // The journal says the swap is whole only once its renames are on disk: a file system that
    // does not keep them in order with the journal's own write could otherwise lose some to a
    // power cut and leave a whole journal over a half swap.
    void syncFoldersMovedIn() const;

    // Only a journal of this swap's own goes: one the start refused and left for the manager
    // stays when this swap could not write its own over it.
    void removeJournal();

    // The unpacked folders go with the files the unpacking made there.
    void removeStaging();

    void plan(const QString& from, const QString& to, MoveOf of);

    // The names that stay in `folder` once last week's files are aside: those putAside left, and
    // the folders made in it for the swap.
    QStringList namesStaying(const QString& folder) const;

    // Writes the journal as the record stands; false, with everything made taken back, when it
    // cannot be written.
    bool writeJournal();

    void fail(const QString& text);

    // Everything moved goes back; the folders made for it go again, and so does the journal.
    void takeBack();

    WeekImportOutcome& out_;
    WeekSwapRecord record_;
    QList<MoveOf> movesOf_;  // beside each move of the record
    platform::MoveJournal moves_;
    QStringList made_;
    bool journalWritten_ = false;
};

// For tests: called after each step of the swap with the steps done and the last step's number:
// 0 once its folders are made, n once n files are moved, and one past the last move once its
// journal says it is whole. A test that ends the process there leaves the swap as a crash would.
std::function<void(int done, int last)>& WeekSwapMoveHook();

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
    // Finished: the journal as read; where weekAgain, its formsWrittenAnew are the orderforms its
    // swap wrote anew.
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

// Once the load has made the last steps of the swap `repair` finished, and a start has told the
// manager what it finished: the journal says so where it must (NoteWeekAgainStepsMade) and goes
// (EndNewTurn). Right after Load Turn's own swap (`loadTurnBoxFollows`), the journal of the week
// loaded, sent again, that names orders of matches no longer listed waits instead for Load Turn's
// closing box, which names them after the load (ProgramState::JournalWaitsForLoadTurnBox).
void EndFinishedSwapJournal(const CutWeekSwapRepair& repair, bool loadTurnBoxFollows);

// Load Turn's closing box has named the orders not kept: the journal its load left waiting for the
// box says that the last steps are made, and goes. Nothing when none waits.
void EndJournalWaitingForLoadTurnBox();

// The message box that tells the manager what the repair did, and for a finished swap what the
// load then made of the new turn; none when nothing was cut short.
void TellOfCutWeekSwap(const CutWeekSwapRepair& repair, const NewTurnSteps& steps = {});
