#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// The journal of a new week's Load Turn, `.load-turn-journal` in the game folder. Load Turn writes
// it before it moves the first file, so that a swap cut short (the program killed, the power
// gone) can be put right at the next start: taken back, or finished once every move was made.
// Once the swap is whole the journal stays, marked whole, until the new turn's last steps are
// made (last week's orders cleared, the week's reports and statistics taken in, the turn recorded
// as seen): a start that finds it whole makes them, unless its turn is already recorded as seen.
// It holds a JSON object; every path in it is relative to the game folder, so that it still names
// the right files in a copy of the folder.
namespace WeekSwapJournal {
inline constexpr const char* kFileName = ".load-turn-journal";
// The hidden folders of a swap: where the new week is unpacked, and where last week's files that
// are not backed up wait until the new week is in. Each is the prefix and six letters or digits.
inline constexpr const char* kStagingPrefix = ".new-week-";
inline constexpr const char* kDroppedPrefix = ".last-week-";

// True when `name` is one of the hidden folders a swap makes with `prefix` (one of the two above):
// the prefix and six letters or digits.
bool IsSwapFolderName(const QString& name, const char* prefix);

// The most moves one swap makes: last week's files of the three folders it changes and the new
// week's files, each moved once, and a large game's week is a few hundred of them. A swap that
// would make more is refused before it moves anything, and a journal that lists more was not
// written by a swap.
inline constexpr qsizetype kMostMoves = 5000;

// The hidden folders of swaps (unpacked and aside) that stand directly in Squadsheets, Weekly and
// Orderform, links aside, in that order and by name.
QStringList SwapFoldersInGame();

// The mark a swap's clean-up leaves in one of its hidden folders that still holds what the swap
// did not make: what else the folder holds is somebody else's, and no later clean-up removes it.
inline constexpr const char* kLeftBehindMark = ".left-behind";

// Removes from a hidden folder of a swap what the swap made there, and nothing else: the entries
// `madeThere` names (unpacked there, or put aside there; a folder among them stays) and the
// temporary files that a cut unpacking of one of them left; then the folder itself once it is
// empty. Whatever else stands in it (a file, a folder, a link of somebody else's) stays, with the
// folder, which gets the left-behind mark. What stays, full paths by name; none when the folder
// is gone or was never there. `removed`, when given, is called after each entry removed (for
// tests that cut the clean-up there).
QStringList RemoveSwapFolder(const QString& folder, const QStringList& madeThere,
                             const std::function<void()>& removed = {});

// True when `folder` bears the left-behind mark: a plain file of the mark's name (a folder or a
// link of that name is somebody's, and no mark).
bool HoldsLeftBehindMark(const QString& folder);

// What a hidden folder of a swap holds when no journal says what the swap made in it.
enum class FolderHolds {
    Nothing,     // it is empty
    SwapFiles,   // plain files, as a swap unpacks or puts aside: part of a week
    LeftBehind,  // only what no swap makes (folders, links...), or it bears the left-behind mark
};
FolderHolds WhatSwapFolderHolds(const QString& folder);
}  // namespace WeekSwapJournal

struct WeekSwapRecord {
    QStringList folders;  // made for the swap before its first move, in order
    QStringList dropped;  // of those, the ones deleted with all they hold once the swap is whole
    QStringList staging;  // the unpacked new week's folders, removed once the swap is over
    QList<std::pair<QString, QString>> moves;  // from, to: in the order they are made
    // The files each unpacked folder was to hold, as the archives list them: written into the
    // journal before the unpacking, so that a clean-up removes only what the swap made.
    QStringList unpacked;
    bool whole = false;  // every move made: from here on the swap is finished, not taken back
    // Last week's files that starts before this one put back, as a journal of an earlier version
    // counted them when a take-back stopped short; no longer written.
    int takenBack = 0;
    // How many of last week's files stood aside when the first take-back began, written before it
    // moved anything back, so that every later start can tell how many were put back before it,
    // whether the starts before it stopped short or were killed; -1 before a take-back.
    int asideAtTakeBack = -1;
    // Every move is taken back, last week whole again: only the take-back's clean-up is left.
    bool undone = false;
    // The new turn's identifier, as its squad sheets carry it; empty in a journal of an earlier
    // version, which did not write it.
    QString turn;
    // Load Turn judged the archives to be of the week loaded, sent again: the turn's last steps
    // keep its orders and take none of its reports in again, whatever the turn recorded as seen
    // says. Written only when true; a journal of an earlier version says a new week.
    bool weekAgain = false;
    // The week loaded, sent again, whose squad sheets list other fixtures: the orders of matches
    // they no longer list, which the orderforms written again for them do not keep, one line each
    // as a box names them. Written only when there are any.
    QStringList ordersNotKept;
    // The orderforms the swap writes anew, each with the SHA-256 of the form it replaces (empty
    // when that could not be read) and of the form it writes: orders held aside at an end from
    // outside while the swap ran were held against the form replaced, and the form written anew
    // from it is the program's own, not a form saved since. Written only when there are any.
    struct FormWrittenAnew {
        QString path;  // the form in Orderform
        QByteArray before;
        QByteArray after;
    };
    QList<FormWrittenAnew> formsWrittenAnew;
    // The week loaded, sent again: whether the load after the swap has made its last steps. The
    // turn recorded as seen cannot tell, where the sheets sent again carry the turn line already
    // recorded. None in a journal of an earlier version, which did not write it.
    std::optional<bool> lastStepsMade;
};

namespace WeekSwapJournal {
// Everything the swap of `record` made in its hidden folders: the two places of each move and
// the files it unpacked.
QStringList MadeBySwap(const WeekSwapRecord& record);

// Once the swap of `record` is whole: its hidden folders go with what it made in them (each as
// RemoveSwapFolder removes one). The hidden folders of any other swap, which no journal names,
// go only when they are empty (or hold only their mark): what they hold stays, and they get the
// left-behind mark. What stays, full paths.
QStringList RemoveWholeSwapsFolders(const WeekSwapRecord& record);
}  // namespace WeekSwapJournal

// The path of the journal in the program folder.
QString WeekSwapJournalPath();

// Writes the journal whole or not at all; the paths must lie in the game folder `base`. False
// with the system's reason.
bool WriteWeekSwapJournal(const QString& base, const WeekSwapRecord& record,
                          QString* error = nullptr);

// Marks the journal in the program folder as one whose load has made its last steps
// (WeekSwapRecord::lastStepsMade), without writing it anew from a record: the mark is the one
// value of a journal that changes once its swap is whole, and where it stands as
// WriteWeekSwapJournal writes it (a line of its own, four blanks in) only its word changes, every
// other byte staying as it was. A journal that holds it otherwise, or not at all (one of a release
// that wrote no mark), is read and written again with it, as any JSON object. Whole or not at all,
// as every journal; its folder is not synced after, since a mark lost to a power cut leaves the
// journal as it was before it, whose load the next start makes again. False with the reason.
bool MarkWeekSwapJournalLastStepsMade(QString* error = nullptr);

// The journal at `path` with its paths made absolute under `base`. A start acts on what it says,
// so only what a swap itself writes is taken: the journal a plain file; folders only the swap's
// hidden and dated backup folders, each directly in Squadsheets, Weekly or Orderform (the
// unpacked ones and the backups not in Orderform); moves only of one name between such a folder
// and the folder it stands in; no folder below Squadsheets, Weekly or Orderform a link (they
// themselves may be: a manager may keep them on another disk, and the swap works through the
// link); a turn no longer than a turn identifier could be with blanks around it; and a count of
// last week's files aside at a take-back no more than the swap put aside; a hidden folder of
// Orderform for forms written anew only where the journal says that the week is the week loaded,
// sent again, or moves nothing yet (a release before said so only later); forms written anew only
// directly in Orderform, each with its digests. Anything else: none, with what is wrong in
// `error`.
std::optional<WeekSwapRecord> ReadWeekSwapJournal(const QString& path, const QString& base,
                                                  QString* error = nullptr);
