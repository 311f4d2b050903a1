// The repair at the next start of a swap cut short, the box that tells of it, and the journal's
// end once the new turn's last steps are made. The swap's run is WeekSwap.cpp; the load that makes
// the last steps, client/loading/LoadAllTurnData.
#include "client/week/WeekSwap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include "client/files/GameSettings.h"
#include "client/files/PreferencesFile.h"
#include "client/files/SquadSheet.h"
#include "client/files/SquadSheetFolder.h"
#include "client/files/WeekSwapJournal.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "platform/FileMoves.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/QuotedText.h"
#include "platform/StepHook.h"

namespace {

void takeBackStep() {
    if (TakeBackStepHook()) {
        TakeBackStepHook()();
    }
}

const QString kCrLf = QStringLiteral("\r\n");
const QString kLeftBehindTitle = QStringLiteral("Hidden folders left by Load Turn");

// What stands at a path. Only a plain file is ever moved back: the swap moved nothing else in
// and unpacks nothing else, so anything else there is somebody's own.
enum class Entry { None, PlainFile, Folder, Link, Other };

Entry entryAt(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        return Entry::None;
    }
    if (S_ISREG(st.st_mode)) {
        return Entry::PlainFile;
    }
    if (S_ISDIR(st.st_mode)) {
        return Entry::Folder;
    }
    return S_ISLNK(st.st_mode) ? Entry::Link : Entry::Other;
}

// Last week's file may be anything but a folder: the swap put aside whatever was not a folder.
bool holdsAFile(const QString& path) {
    const Entry entry = entryAt(path);
    return entry != Entry::None && entry != Entry::Folder;
}

QString whatStands(Entry entry) {
    switch (entry) {
        case Entry::Folder:
            return QStringLiteral("a folder stands there, not the file the new turn moved");
        case Entry::Link:
            return QStringLiteral("a link stands there, not the file the new turn moved");
        default:
            return QStringLiteral("something other than a file (a device or a pipe) stands there");
    }
}

// A path of the game folder as a message names it.
QString shownPath(const QString& path) {
    const QString relative = platform::relativeBelow(platform::programFolder(), path);
    return platform::quoted(relative.isEmpty() ? path : relative);
}

// Why a new file stays where the swap moved it: `entry` stands at `from`, where it goes back.
QString wayBackTakenBy(Entry entry, const QString& from) {
    const QString what = entry == Entry::Folder ? QStringLiteral("a folder")
                         : entry == Entry::Link ? QStringLiteral("a link")
                                                : QStringLiteral("something other than a file");
    return QStringLiteral("its way back %1 is taken by %2").arg(shownPath(from), what);
}

// The turn of the squad sheets, as the load will read them, in the game's code page.
SquadSheetTurn squadSheetsTurn() {
    EnsureGameSettings();
    return SquadSheetsTurn(platform::programPath(QStringLiteral("Squadsheets")));
}

// Whether the new turn of the whole swap `record` (none without a journal) was taken in, as the
// preferences record the turn seen: its week that of the squad sheets' turn. The week loaded, sent
// again, was seen before its swap: it was taken in once the turn recorded is the one it carries,
// spelt and read as it is.
bool turnSeen(const WeekSwapRecord* record, const SquadSheetTurn& sheets) {
    const RecordedTurn seen = RecordedTurnInPreferencesFile();
    if (record && record->weekAgain) {
        return seen.id.trimmed() == sheets.turnId.trimmed() &&
               (!seen.weekKept || seen.week == sheets.week);
    }
    return RecordedTurnIsWeek(seen, sheets.turn());
}

// A start without a journal. Load Turn writes its journal before it unpacks anything, so hidden
// folders of a swap without one are those of a swap whose journal is gone (deleted by hand), or
// folders a swap's clean-up left with what was not its own. Nothing that may be somebody's is
// removed here: an empty folder goes, and so does one that holds only the left-behind mark. The
// others are named. Those that hold plain files may hold part of either week, and nothing can say
// which moves were made: last week's files aside, or unpacked files beside a turn not yet seen,
// hold the week back.
void checkForOrphans(CutWeekSwapRepair& repair) {
    QStringList orphans;
    QStringList leftBehind;
    bool lastWeekAside = false;
    bool swapFiles = false;
    for (const QString& folder : WeekSwapJournal::SwapFoldersInGame()) {
        switch (WeekSwapJournal::WhatSwapFolderHolds(folder)) {
            case WeekSwapJournal::FolderHolds::Nothing:
                QDir().rmdir(folder);
                continue;
            case WeekSwapJournal::FolderHolds::LeftBehind:
                if (WeekSwapJournal::RemoveSwapFolder(folder, {}).isEmpty()) {
                    continue;  // it held only the mark
                }
                leftBehind.append(folder);
                break;
            case WeekSwapJournal::FolderHolds::SwapFiles:
                swapFiles = true;
                lastWeekAside = lastWeekAside ||
                                WeekSwapJournal::IsSwapFolderName(QFileInfo(folder).fileName(),
                                                                  WeekSwapJournal::kDroppedPrefix);
                break;
        }
        orphans.append(folder);
    }
    if (orphans.isEmpty()) {
        return;
    }
    repair.kind = CutWeekSwapRepair::Kind::Orphaned;
    repair.orphans = orphans;
    repair.orphansLeftBehind = leftBehind;
    repair.turnNotSeen = !turnSeen(nullptr, squadSheetsTurn());
    repair.orphansHoldWeek = lastWeekAside || (swapFiles && repair.turnNotSeen);
}

// True for a move of last week's file out of its folder, false for a new file's move in.
bool putsAside(const WeekSwapRecord& record, const std::pair<QString, QString>& move) {
    return !record.staging.contains(QFileInfo(move.first).path());
}

// Last week's files that are in neither of their two places, where the swap found them and where
// it put them (a new file in the first is not last week's): hand-tidied folders, or a journal
// edited or restored from elsewhere. Taking the swap back would then take this week's files out
// with nothing to put in their place.
QStringList lastWeekGone(const WeekSwapRecord& record) {
    QSet<QString> newFilesIn;
    for (const auto& move : record.moves) {
        if (!putsAside(record, move) && !platform::entryExists(move.first) &&
            entryAt(move.second) == Entry::PlainFile) {
            newFilesIn.insert(move.second);
        }
    }
    QStringList gone;
    for (const auto& move : record.moves) {
        const auto& [from, to] = move;
        if (putsAside(record, move) && !holdsAFile(to) &&
            (!holdsAFile(from) || newFilesIn.contains(from))) {
            gone.append(from);
        }
    }
    return gone;
}

// Last week's files of a swap's journal: how many it put aside, and how many of them stand aside
// now, whatever stands in their places (moved, and not yet taken back).
struct LastWeekAside {
    int total = 0;
    int now = 0;
};

LastWeekAside lastWeekAside(const WeekSwapRecord& record) {
    LastWeekAside aside;
    for (const auto& move : record.moves) {
        if (putsAside(record, move)) {
            ++aside.total;
            if (platform::entryExists(move.second)) {
                ++aside.now;
            }
        }
    }
    return aside;
}

// True when every file of last week is back where the swap found it and none is aside.
bool everyMoveOfLastWeekUndone(const WeekSwapRecord& record) {
    return std::all_of(record.moves.begin(), record.moves.end(), [&](const auto& move) {
        return !putsAside(record, move) || (holdsAFile(move.first) && !holdsAFile(move.second));
    });
}

// The folders made for the swap, the last made first, each only when empty: a file that could not
// go back stays in its folder.
void removeFoldersMadeForSwap(const WeekSwapRecord& record) {
    for (auto it = record.folders.crbegin(); it != record.folders.crend(); ++it) {
        QDir().rmdir(*it);
    }
}

// Each move that was made goes back, the last one first: a move was made when its file is at
// its new place and no longer at its old one. Only a plain file goes back; anything else at a
// moved file's place stays there, and so does a new file whose way back into its unpacked folder
// something else takes. Last week's files are counted as they come back.
// `beforeFirstMove` runs once, before the first file goes back, when one does.
void takeBack(const WeekSwapRecord& record, CutWeekSwapRepair& repair,
              const std::function<void()>& beforeFirstMove) {
    QSet<QString> stuckAt;
    const auto inTheWay = [&](const QString& at, const QString& why) {
        repair.stuck.append({at, why});
        repair.inTheWay = true;
        stuckAt.insert(at);
    };
    bool moving = false;
    for (auto it = record.moves.crbegin(); it != record.moves.crend(); ++it) {
        const auto& [from, to] = *it;
        const Entry back = entryAt(from);
        const Entry there = entryAt(to);
        // The swap unpacks only plain files: anything else where a new file came from was put
        // there once the file had gone, so its move was made and the way back is taken.
        if (back != Entry::None && back != Entry::PlainFile && there == Entry::PlainFile &&
            !putsAside(record, *it)) {
            inTheWay(to, wayBackTakenBy(back, from));
            continue;
        }
        if (back != Entry::None || there == Entry::None) {
            continue;
        }
        if (there == Entry::PlainFile && !moving) {
            moving = true;
            beforeFirstMove();
        }
        if (there != Entry::PlainFile) {
            inTheWay(to, whatStands(there));
        } else if (QString error; !platform::moveFile(to, from, &error)) {
            repair.stuck.append({to, error});
            stuckAt.insert(to);
        } else {
            takeBackStep();
            if (putsAside(record, *it)) {
                ++repair.movedBack;
            }
        }
    }
    // A file of last week whose place a new file that could not go back still holds stays aside.
    for (const auto& move : record.moves) {
        const auto& [from, to] = move;
        if (putsAside(record, move) && !stuckAt.contains(to) && platform::entryExists(to)) {
            repair.stuck.append({to, QStringLiteral("its place %1 is taken").arg(shownPath(from))});
        }
    }
    removeFoldersMadeForSwap(record);
}

// True when every new file of the swap stands where its move put it and is no longer in the
// folder it was unpacked into: the moves of the new files come last, so the swap went through
// to its end, whatever the journal's mark says.
bool everyNewFileInPlace(const WeekSwapRecord& record) {
    bool anyNew = false;
    for (const auto& [from, to] : record.moves) {
        if (!record.staging.contains(QFileInfo(from).path())) {
            continue;  // last week's file put aside
        }
        if (platform::entryExists(from) || entryAt(to) != Entry::PlainFile) {
            return false;
        }
        anyNew = true;
    }
    return anyNew;
}

// The journal's lines naming orders not kept, as a box shows them. A line as Load Turn writes one
// (FixtureOrdersNotKeptLine) names the club and the match, each quoted: a journal edited since may
// hold anything there, so each is quoted again from what it holds. Any other line is quoted whole,
// as every text of a journal is.
QStringList shownLines(const QStringList& lines) {
    static const QRegularExpression written(QRegularExpression::anchoredPattern(
        QStringLiteral("- \"((?:[^\"]|\"\")*)\": \"((?:[^\"]|\"\")*)\"")));
    const auto unquoted = [](QString text) { return text.replace(QStringLiteral("\"\""), "\""); };
    QStringList shown;
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = written.match(line);
        shown.append(match.hasMatch()
                         ? QStringLiteral("- ") + platform::quoted(unquoted(match.captured(1))) +
                               QStringLiteral(": ") + platform::quoted(unquoted(match.captured(2)))
                         : QStringLiteral("- ") + platform::quoted(line));
    }
    return shown;
}

// The last week's files that were not backed up and the unpacked folders of a finished swap go,
// and the hidden folders of any swap cut short before it; the folders of last week's files that
// went are counted.
void endFinishedSwap(const WeekSwapRecord& record, CutWeekSwapRepair& repair) {
    repair.kind = CutWeekSwapRepair::Kind::Finished;
    repair.weekAgain = record.weekAgain;
    repair.ordersNotKept = shownLines(record.ordersNotKept);
    repair.journal = record;
    QStringList there;
    for (const QString& folder : record.dropped) {
        if (platform::entryExists(folder)) {
            there.append(folder);
        }
    }
    repair.leftBehind = WeekSwapJournal::RemoveWholeSwapsFolders(record);
    repair.deleted = int(std::count_if(there.begin(), there.end(), [](const QString& folder) {
        return !platform::entryExists(folder);
    }));
}

// A few of `paths` (of the game folder) by name for a message, and how many more there are.
QString namedFiles(const QStringList& paths) {
    constexpr qsizetype kNamed = 3;
    QStringList names;
    for (const QString& path : paths.first(std::min(kNamed, paths.size()))) {
        names.append(shownPath(path));
    }
    QString text = names.join(QStringLiteral(", "));
    if (paths.size() > kNamed) {
        text += QStringLiteral(" and %1 more").arg(paths.size() - kNamed);
    }
    return text;
}

// The first few of what a take-back could not move, one a line, and how many more there are.
QString stuckLines(const QList<CutWeekSwapRepair::StuckEntry>& stuck) {
    constexpr qsizetype kNamed = 5;
    QStringList lines;
    for (const CutWeekSwapRepair::StuckEntry& entry : stuck.first(std::min(kNamed, stuck.size()))) {
        lines.append(shownPath(entry.path) + QStringLiteral(": ") + entry.why);
    }
    if (stuck.size() > kNamed) {
        lines.append(QStringLiteral("and %1 more").arg(stuck.size() - kNamed));
    }
    return lines.join(kCrLf);
}

// What a swap's clean-up left in its hidden folders, for the box that tells of it.
QString leftBehindLines(const QStringList& paths) {
    return QStringLiteral(
               "What its hidden folders hold that Load Turn did not put there stays where it "
               "is:") +
           kCrLf + namedFiles(paths);
}

QString notLoadedText(const CutWeekSwapRepair& repair) {
    QString text;
    if (!repair.stuck.isEmpty()) {
        text = (repair.movedBack > 0 || repair.movedBackBefore > 0
                    ? QStringLiteral("Not all of the new turn's moves could be taken back")
                    : QStringLiteral("No file could be put back where it was")) +
               QStringLiteral(
                   ", so the folders Squadsheets and Weekly may hold part of last week and part "
                   "of the new turn. The new turn's files that went back wait in hidden folders "
                   "within them, and the journal %1 stays: the next start tries again, and until "
                   "then takes nothing of the new turn in.")
                   .arg(QDir::toNativeSeparators(WeekSwapJournalPath()));
        if (repair.inTheWay) {
            text += QStringLiteral(
                " What is not a file of the new turn's (a folder, a link) is never moved: put it "
                "elsewhere, and the next start puts the rest back.");
        }
    } else if (repair.movedBackBefore > 0 && repair.movedBack > 0) {
        text = QStringLiteral(
                   "Last week's files have been put back where they were: a start before this "
                   "one put back %1 of them, and this start the other %2. The new turn is not "
                   "loaded.")
                   .arg(repair.movedBackBefore)
                   .arg(repair.movedBack);
    } else if (repair.movedBackBefore > 0) {
        text = QStringLiteral(
                   "A start before this one put back %1 of last week's files; this start found "
                   "nothing more in the way and none left to put back, so every file of last "
                   "week is where it was again, and it removed what was left of the new turn. "
                   "The new turn is not loaded.")
                   .arg(repair.movedBackBefore);
    } else if (repair.movedBack > 0) {
        text = QStringLiteral(
            "Last week's files have been put back where they were: the new turn is not loaded.");
    } else {
        text = QStringLiteral(
            "No file had been moved yet, so every folder is as it was: the new turn is not "
            "loaded.");
    }
    text += QStringLiteral(" Load it again with \"Load Turn\" on the main menu.");
    if (!repair.stuck.isEmpty()) {
        text += kCrLf + kCrLf + QStringLiteral("These could not be put back where they were:") +
                kCrLf + stuckLines(repair.stuck);
    }
    if (!repair.leftBehind.isEmpty()) {
        text += kCrLf + kCrLf + leftBehindLines(repair.leftBehind);
    }
    return text;
}

// One line for each of the first few hidden folders found without a journal: what it is and
// what it holds.
QString orphanLines(const CutWeekSwapRepair& repair) {
    const QStringList& orphans = repair.orphans;
    constexpr qsizetype kFolders = 6;
    constexpr qsizetype kNamed = 3;
    QStringList lines;
    for (const QString& folder : orphans.first(std::min(kFolders, orphans.size()))) {
        const bool aside = WeekSwapJournal::IsSwapFolderName(QFileInfo(folder).fileName(),
                                                             WeekSwapJournal::kDroppedPrefix);
        const bool leftBehind = repair.orphansLeftBehind.contains(folder);
        QStringList held = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        if (WeekSwapJournal::HoldsLeftBehindMark(folder)) {
            held.removeAll(QLatin1StringView(WeekSwapJournal::kLeftBehindMark));
        }
        QStringList names;
        for (const QString& name : held.first(std::min(kNamed, held.size()))) {
            names.append(platform::quoted(name));
        }
        QString what = held.size() == 1 ? QStringLiteral("1 entry, ")
                                        : QStringLiteral("%1 entries, ").arg(held.size());
        what += names.join(QStringLiteral(", "));
        if (held.size() > kNamed) {
            what += QStringLiteral(" and %1 more").arg(held.size() - kNamed);
        }
        lines.append(QStringLiteral("- ") + shownPath(folder) +
                     (leftBehind
                          ? QStringLiteral(", left behind with nothing Load Turn put there: ")
                      : aside ? QStringLiteral(", where last week's files were put aside: ")
                              : QStringLiteral(", where the new turn's files were unpacked: ")) +
                     (held.isEmpty() ? QStringLiteral("empty") : what));
    }
    if (orphans.size() > kFolders) {
        lines.append(QStringLiteral("- and %1 more folders of the same kind")
                         .arg(orphans.size() - kFolders));
    }
    return lines.join(kCrLf);
}

// What Load Turn does with the hidden folders found without a journal: no journal says what in
// them is a swap's, so it removes nothing from them.
QString whatLoadTurnDoes() {
    return QStringLiteral(
        "leaves these hidden folders where they are, with all they hold, and marks them as left "
        "behind: move out what you want to keep, then delete them.");
}

QString leftBehindFoldersText(const CutWeekSwapRepair& repair) {
    return QStringLiteral(
               "These hidden folders that Load Turn made for a new week still hold what Load "
               "Turn did not put there:") +
           kCrLf + orphanLines(repair) + kCrLf + kCrLf +
           QStringLiteral(
               "Nothing in them is part of a week, so the week in the folders is loaded as it "
               "is. Load Turn leaves these folders and what they hold as they are: move out "
               "what you want to keep, then delete the folders.");
}

QString orphansText(const CutWeekSwapRepair& repair) {
    QString text = QStringLiteral(
                       "Its journal %1, which says what was moved, is gone, and these "
                       "hidden folders of it are still there:")
                       .arg(QDir::toNativeSeparators(WeekSwapJournalPath())) +
                   kCrLf + orphanLines(repair) + kCrLf + kCrLf;
    if (!repair.turnNotSeen) {
        return text +
               QStringLiteral(
                   "Nothing has been moved or deleted. The squad sheets still hold the "
                   "turn already loaded; the next \"Load Turn\" ") +
               whatLoadTurnDoes();
    }
    return text +
           QStringLiteral(
               "So the folders Squadsheets, Weekly and Orderform may hold part of last week and "
               "part of the new turn. Nothing has been moved or deleted, and nothing of the turn "
               "they hold has been taken in: no report added to the history files, no statistics "
               "stored, no order cleared, and the turn not recorded as loaded.") +
           kCrLf + kCrLf +
           QStringLiteral(
               "To load the new turn, choose its archives again in \"Load Turn\" on the main "
               "menu: that takes it in whole, clears last week's orders as a new turn does (or, "
               "where the archives are of the turn loaded now sent again, keeps them), and ") +
           whatLoadTurnDoes();
}

QString loadedText(const CutWeekSwapRepair& repair, const NewTurnSteps& steps) {
    QString text = repair.weekAgain ? QStringLiteral(
                                          "The archives were of the turn already loaded, sent "
                                          "again. Every file of them was already in its place, "
                                          "so they are kept")
                                    : QStringLiteral(
                                          "Every file of the new turn was already in its place, "
                                          "so the new turn is kept");
    text += repair.deleted > 0 ? QStringLiteral(
                                     "; last week's files that were not backed up "
                                     "have been deleted.")
                               : QStringLiteral(".");
    if (!repair.leftBehind.isEmpty()) {
        text += kCrLf + kCrLf + leftBehindLines(repair.leftBehind);
    }
    if (!steps.clubs) {
        return text + kCrLf + kCrLf + QStringLiteral("Nothing else was left to do.");
    }
    if (repair.weekAgain) {
        text += kCrLf + kCrLf +
                QStringLiteral(
                    "What was left of loading it has now been done: the turn is recorded as "
                    "loaded. The orders given for it are as they were saved, and none of its "
                    "reports has been added to the history files a second time.");
        if (!repair.ordersNotKept.isEmpty()) {
            text += kCrLf + kCrLf + FixtureOrdersNotKeptText(repair.ordersNotKept);
        }
        return text;
    }
    text += kCrLf + kCrLf + QStringLiteral("What was left of loading it has now been done:");
    text += kCrLf +
            QStringLiteral(
                "- last week's scouting, transfer and administration orders "
                "cleared, ") +
            (steps.orderformsKept ? QStringLiteral("and the orderforms written again")
                                  : QStringLiteral("and the orderforms not kept, as the "
                                                   "preferences say"));
    if (steps.newWeek) {
        text += kCrLf + QStringLiteral(
                            "- this week's coaching results and scout reports in their "
                            "history files");
        text += kCrLf + (steps.statsStored
                             ? QStringLiteral("- this week's statistics stored in the statistics "
                                              "database")
                             : QStringLiteral("- this week's statistics not stored: a message "
                                              "before this one said why"));
    }
    return text;
}

}  // namespace

CutWeekSwapRepair RepairCutWeekSwap(bool ownJournal) {
    CutWeekSwapRepair repair;
    const QString journal = WeekSwapJournalPath();
    if (!platform::entryExists(journal)) {
        checkForOrphans(repair);
        return repair;
    }
    const std::optional<WeekSwapRecord> record =
        ReadWeekSwapJournal(journal, platform::programFolder(), &repair.problem);
    if (!record) {
        repair.kind = CutWeekSwapRepair::Kind::Unreadable;
        return repair;
    }
    // A take-back's clean-up cut short leaves last week in place and new files gone from where
    // they were put back: neither a swap to finish nor one to take back.
    const bool cleanUpLeft = record->undone && everyMoveOfLastWeekUndone(*record);
    const bool finished = !cleanUpLeft && (record->whole || everyNewFileInPlace(*record));
    if (finished && !ownJournal) {
        const SquadSheetTurn folderTurn = squadSheetsTurn();
        // Compared as the box would name them: blanks around a turn make no other turn.
        const QString journalTurn = record->turn.trimmed();
        const QString sheetsTurn = folderTurn.turnId.trimmed();
        if (!journalTurn.isEmpty() && !sheetsTurn.isEmpty() && journalTurn != sheetsTurn) {
            repair.kind = CutWeekSwapRepair::Kind::Unreadable;
            repair.problem = QStringLiteral(
                                 "it is the journal of the turn %1, but the squad sheets in "
                                 "Squadsheets are of the turn %2")
                                 .arg(platform::quoted(journalTurn), platform::quoted(sheetsTurn));
            return repair;
        }
        // The week loaded, sent again, may carry the turn recorded before it: its journal says
        // whether its last steps were made. A journal of an earlier version does not.
        if (!sheetsTurn.isEmpty() &&
            record->lastStepsMade.value_or(turnSeen(&*record, folderTurn))) {
            // Its new turn was taken in whole: what its hidden folders still hold, a crash on the
            // way out left.
            repair.kind = CutWeekSwapRepair::Kind::Outlived;
            repair.leftBehind = WeekSwapJournal::RemoveWholeSwapsFolders(*record);
            EndNewTurn();
            return repair;
        }
    }
    if (finished) {
        endFinishedSwap(*record, repair);
    } else if (cleanUpLeft) {
        // A start before this one took every move back and was cut in its clean-up: what is left
        // of it is done now.
        repair.kind = CutWeekSwapRepair::Kind::TakenBack;
        repair.movedBackBefore = std::max(0, record->asideAtTakeBack);
        removeFoldersMadeForSwap(*record);
    } else if (const QStringList gone = lastWeekGone(*record); !gone.isEmpty()) {
        repair.kind = CutWeekSwapRepair::Kind::Unreadable;
        repair.problem =
            QStringLiteral(
                "last week's files it would put back are neither where they were nor where it "
                "put them, so taking the new turn out would leave no week in their place: %1")
                .arg(namedFiles(gone));
        return repair;
    } else {
        repair.kind = CutWeekSwapRepair::Kind::TakenBack;
        repair.unpackingOnly = record->moves.isEmpty();
        WeekSwapRecord taking = *record;
        taking.undone = false;  // a mark the files in place do not bear out
        const LastWeekAside aside = lastWeekAside(taking);
        if (taking.asideAtTakeBack < 0) {
            // A count of an earlier version's journal is carried over, never past the files the
            // swap put aside.
            taking.asideAtTakeBack =
                aside.now + std::min(taking.takenBack, aside.total - aside.now);
            taking.takenBack = 0;
        }
        repair.movedBackBefore = std::max(0, taking.asideAtTakeBack - aside.now);
        takeBack(taking, repair, [&] {
            // Before the first file goes back, the journal says how many are aside: a start
            // after this one, whether this one stops short or is killed, can then tell how many
            // went back before it.
            if (record->asideAtTakeBack >= 0) {
                return;
            }
            if (!WriteWeekSwapJournal(platform::programFolder(), taking)) {
                taking.asideAtTakeBack = -1;  // no count can be said true after this start
            }
            takeBackStep();
        });
        if (!repair.stuck.isEmpty()) {
            // Last week is not whole again: the new files that went back into the unpacked
            // folders may be the only ones in their place. They and the journal stay, for the
            // next start to try again.
            return repair;
        }
        if (!repair.unpackingOnly) {
            // The clean-up removes the new files put back aside: once it has begun, a new file
            // gone from there no longer says that it was in its place, so a start after a crash
            // in the clean-up must know that every move was taken back.
            taking.undone = true;
            WriteWeekSwapJournal(platform::programFolder(), taking);
            takeBackStep();
        }
    }
    if (!finished) {
        const QStringList made = WeekSwapJournal::MadeBySwap(*record);
        for (const QString& folder : record->dropped + record->staging) {
            repair.leftBehind += WeekSwapJournal::RemoveSwapFolder(folder, made, takeBackStep);
        }
        if (QFile::remove(journal)) {
            takeBackStep();
        }
    }
    return repair;
}

std::function<void()>& TakeBackStepHook() {
    static std::function<void()> hook;
    return hook;
}

namespace {

// The journal of the week loaded, sent again, says that its load has made the last steps.
void noteLastStepsMade() {
    // One that cannot say so goes all the same, as EndNewTurn removes it next.
    if (MarkWeekSwapJournalLastStepsMade()) {
        platform::stepDone(QStringLiteral("journal says the week again is loaded"));
    }
}

void endJournal() {
    EndNewTurn();
    platform::stepDone(QStringLiteral("journal removed"));
}

}  // namespace

void NoteWeekAgainStepsMade(const CutWeekSwapRepair& repair) {
    if (repair.kind != CutWeekSwapRepair::Kind::Finished || !repair.weekAgain) {
        return;
    }
    noteLastStepsMade();
}

void EndFinishedSwapJournal(const CutWeekSwapRepair& repair, bool loadTurnBoxFollows) {
    if (loadTurnBoxFollows && repair.kind == CutWeekSwapRepair::Kind::Finished &&
        repair.weekAgain && !repair.ordersNotKept.isEmpty()) {
        state().JournalWaitsForLoadTurnBox = true;
        return;
    }
    NoteWeekAgainStepsMade(repair);
    endJournal();
}

void EndJournalWaitingForLoadTurnBox() {
    if (!std::exchange(state().JournalWaitsForLoadTurnBox, false)) {
        return;
    }
    noteLastStepsMade();
    endJournal();
}

void EndNewTurn() {
    QFile journal(WeekSwapJournalPath());
    if (!platform::entryExists(journal.fileName()) || journal.remove()) {
        return;
    }
    clientModel().prompter().ask(
        QStringLiteral("The new turn is loaded, but its journal %1 could not be removed: %2")
                .arg(QDir::toNativeSeparators(journal.fileName()), journal.errorString()) +
            kCrLf + kCrLf +
            QStringLiteral("It does no harm: the turn is recorded as loaded, so the next start "
                           "only tries again to remove the journal and clears none of this "
                           "week's orders."),
        platform::Buttons::Ok, platform::Icon::Warning, QStringLiteral("Journal not removed"));
}

void TellOfCutWeekSwap(const CutWeekSwapRepair& repair, const NewTurnSteps& steps) {
    QString text;
    platform::Icon icon = platform::Icon::Warning;
    QString title;
    switch (repair.kind) {
        case CutWeekSwapRepair::Kind::None:
            return;
        case CutWeekSwapRepair::Kind::Outlived:
            if (repair.leftBehind.isEmpty()) {
                return;
            }
            clientModel().prompter().ask(
                leftBehindLines(repair.leftBehind) + kCrLf + kCrLf +
                    QStringLiteral("Load Turn leaves it as it is: move out what you want to "
                                   "keep, then delete the hidden folders."),
                platform::Buttons::Ok, platform::Icon::Information, kLeftBehindTitle);
            return;
        case CutWeekSwapRepair::Kind::TakenBack:
            if (repair.unpackingOnly && repair.leftBehind.isEmpty()) {
                return;  // cut while unpacking: nothing had changed, and nothing is left of it
            }
            title = QStringLiteral("New turn not loaded");
            text = notLoadedText(repair);
            break;
        case CutWeekSwapRepair::Kind::Finished:
            title = QStringLiteral("New turn loaded");
            icon = platform::Icon::Information;
            text = loadedText(repair, steps);
            break;
        case CutWeekSwapRepair::Kind::Unreadable:
            title = QStringLiteral("New turn not repaired");
            text = QStringLiteral(
                       "Its journal %1 is not one this start can act on (%2), so nothing has been "
                       "put right and nothing of the new turn has been taken in: no report added "
                       "to the history files, no statistics stored, no order cleared, and the "
                       "turn not recorded as loaded. The folders Squadsheets and Weekly may hold "
                       "part of last week and part of the new turn, last week's files may wait "
                       "in hidden folders within them, and the orderforms that are there still "
                       "hold last week's orders.")
                       .arg(QDir::toNativeSeparators(WeekSwapJournalPath()), repair.problem) +
                   kCrLf + kCrLf +
                   QStringLiteral(
                       "To load the new turn, choose its archives again in \"Load Turn\" on the "
                       "main menu: that takes it in whole, clears last week's orders as a new "
                       "turn does (or, where the archives are of the turn loaded now sent again, "
                       "keeps them), puts a journal of its own in this one's place, and leaves the "
                       "hidden folders of the turn cut short where they are, with all they hold, "
                       "marked as left behind: move out what you want to keep, then delete "
                       "them.");
            break;
        case CutWeekSwapRepair::Kind::Orphaned:
            // Only folders that hold nothing of a swap's: nothing of a week is in them.
            if (repair.orphansLeftBehind.size() == repair.orphans.size()) {
                clientModel().prompter().ask(leftBehindFoldersText(repair), platform::Buttons::Ok,
                                             platform::Icon::Information, kLeftBehindTitle);
                return;
            }
            title = QStringLiteral("New turn not repaired");
            text = orphansText(repair);
            break;
    }
    clientModel().prompter().ask(
        QStringLiteral("Loading the new turn was cut short: the program ended in the middle of "
                       "it.") +
            kCrLf + kCrLf + text,
        platform::Buttons::Ok, icon, title);
}
