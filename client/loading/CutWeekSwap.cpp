#include "client/loading/CutWeekSwap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

#include "client/files/GameSettings.h"
#include "client/files/PreferencesFile.h"
#include "client/files/SquadSheet.h"
#include "client/files/WeekSwapJournal.h"
#include "client/model/ClientModel.h"
#include "platform/FileMoves.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/QuotedText.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A crash while the archives were unpacked, before the swap began, leaves their unpacked copies
// in the two folders Load Turn unpacks into.
void removeCutUnpacking() {
    const char* prefix = WeekSwapJournal::kStagingPrefix;
    for (const char* name : {"Squadsheets", "Weekly"}) {
        const QFileInfoList entries =
            QDir(platform::programPath(QString::fromLatin1(name)))
                .entryInfoList({QString::fromLatin1(prefix) + u'*'},
                               QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries) {
            if (!entry.isSymLink() && WeekSwapJournal::IsSwapFolderName(entry.fileName(), prefix)) {
                QDir(entry.filePath()).removeRecursively();
            }
        }
    }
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
            platform::entryExists(move.second)) {
            newFilesIn.insert(move.second);
        }
    }
    QStringList gone;
    for (const auto& move : record.moves) {
        const auto& [from, to] = move;
        if (putsAside(record, move) && !platform::entryExists(to) &&
            (!platform::entryExists(from) || newFilesIn.contains(from))) {
            gone.append(from);
        }
    }
    return gone;
}

// Each move that was made goes back, the last one first: a move was made when its file is at
// its new place and no longer at its old one. Last week's files are counted as they come back.
void takeBack(const WeekSwapRecord& record, CutWeekSwapRepair& repair) {
    QSet<QString> stuckAt;
    for (auto it = record.moves.crbegin(); it != record.moves.crend(); ++it) {
        const auto& [from, to] = *it;
        if (platform::entryExists(from) || !platform::entryExists(to)) {
            continue;
        }
        if (QString error; !platform::moveFile(to, from, &error)) {
            repair.stuck.append(to + QStringLiteral(": ") + error);
            stuckAt.insert(to);
        } else if (putsAside(record, *it)) {
            ++repair.movedBack;
        }
    }
    // A file of last week whose place a new file that could not go back still holds stays aside.
    for (const auto& move : record.moves) {
        const auto& [from, to] = move;
        if (putsAside(record, move) && !stuckAt.contains(to) && platform::entryExists(to)) {
            repair.stuck.append(to + QStringLiteral(": %1 is taken").arg(from));
        }
    }
    for (auto it = record.folders.crbegin(); it != record.folders.crend(); ++it) {
        QDir().rmdir(*it);  // only when empty: a file that could not go back stays in it
    }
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
        if (platform::entryExists(from) || !platform::entryExists(to)) {
            return false;
        }
        anyNew = true;
    }
    return anyNew;
}

// What the preferences hold as the turn last seen, read before the load reads them.
QString turnSeen() {
    PrefsRec stored;
    ReadPreferencesFile(stored);
    return stored.LastTurnId;
}

// The last week's files that were not backed up and the unpacked folders of a finished swap go.
void endFinishedSwap(const WeekSwapRecord& record, CutWeekSwapRepair& repair) {
    repair.kind = CutWeekSwapRepair::Kind::Finished;
    for (const QString& folder : record.dropped) {
        if (platform::entryExists(folder)) {
            QDir(folder).removeRecursively();
            ++repair.deleted;
        }
    }
}

// A few of `paths` (of the game folder) by name for a message, and how many more there are.
QString namedFiles(const QStringList& paths) {
    constexpr qsizetype kNamed = 3;
    QStringList names;
    for (const QString& path : paths.first(std::min(kNamed, paths.size()))) {
        names.append(platform::quoted(platform::relativeBelow(platform::programFolder(), path)));
    }
    QString text = names.join(QStringLiteral(", "));
    if (paths.size() > kNamed) {
        text += QStringLiteral(" and %1 more").arg(paths.size() - kNamed);
    }
    return text;
}

QString notLoadedText(const CutWeekSwapRepair& repair) {
    QString text;
    if (!repair.stuck.isEmpty()) {
        text = (repair.movedBack > 0
                    ? QStringLiteral("Not all of last week's files could be put back where they "
                                     "were")
                    : QStringLiteral("No file could be put back where it was")) +
               QStringLiteral(
                   ", so the folders Squadsheets and Weekly may hold part of last week and part "
                   "of the new turn. The new turn's files that went back wait in hidden folders "
                   "within them, and the journal %1 stays: the next start tries again, and until "
                   "then takes nothing of the new turn in.")
                   .arg(QDir::toNativeSeparators(WeekSwapJournalPath()));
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
        text += kCrLf + kCrLf +
                QStringLiteral("These files could not be put back where they were:") + kCrLf +
                repair.stuck.join(kCrLf);
    }
    return text;
}

QString loadedText(const CutWeekSwapRepair& repair, const NewTurnSteps& steps) {
    QString text = QStringLiteral(
        "Every file of the new turn was already in its place, so the new turn is kept");
    text += repair.deleted > 0 ? QStringLiteral(
                                     "; last week's files that were not backed up "
                                     "have been deleted.")
                               : QStringLiteral(".");
    if (!steps.clubs) {
        return text + kCrLf + kCrLf + QStringLiteral("Nothing else was left to do.");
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
        removeCutUnpacking();
        return repair;
    }
    const std::optional<WeekSwapRecord> record =
        ReadWeekSwapJournal(journal, platform::programFolder(), &repair.problem);
    if (!record) {
        repair.kind = CutWeekSwapRepair::Kind::Unreadable;
        return repair;
    }
    const bool finished = record->whole || everyNewFileInPlace(*record);
    if (finished && !ownJournal) {
        // The sheets are read as the load reads them, in the game's code page.
        EnsureGameSettings();
        const QString folderTurn =
            SquadSheetsTurnId(platform::programPath(QStringLiteral("Squadsheets")));
        // Compared as the box would name them: blanks around a turn make no other turn.
        const QString journalTurn = record->turn.trimmed();
        const QString sheetsTurn = folderTurn.trimmed();
        if (!journalTurn.isEmpty() && !sheetsTurn.isEmpty() && journalTurn != sheetsTurn) {
            repair.kind = CutWeekSwapRepair::Kind::Unreadable;
            repair.problem = QStringLiteral(
                                 "it is the journal of the turn %1, but the squad sheets in "
                                 "Squadsheets are of the turn %2")
                                 .arg(platform::quoted(journalTurn), platform::quoted(sheetsTurn));
            return repair;
        }
        if (!folderTurn.isEmpty() && folderTurn == turnSeen()) {
            repair.kind = CutWeekSwapRepair::Kind::Outlived;
            EndNewTurn();
            return repair;
        }
    }
    if (finished) {
        endFinishedSwap(*record, repair);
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
        takeBack(*record, repair);
        if (!repair.stuck.isEmpty()) {
            // Last week is not whole again: the new files that went back into the unpacked
            // folders may be the only ones in their place. They and the journal stay, for the
            // next start to try again.
            return repair;
        }
    }
    for (const QString& folder : record->staging) {
        QDir(folder).removeRecursively();
    }
    if (!finished) {
        QFile::remove(journal);
    }
    return repair;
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
        case CutWeekSwapRepair::Kind::Outlived:
            return;
        case CutWeekSwapRepair::Kind::TakenBack:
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
                       "turn does, and puts a journal of its own in this one's place. Or put the "
                       "folders right by hand and delete the journal: the next start then takes "
                       "in the turn the folders hold, but leaves last week's orders in the "
                       "orderforms.");
            break;
    }
    clientModel().prompter().ask(
        QStringLiteral("Loading the new turn was cut short: the program ended in the middle of "
                       "it.") +
            kCrLf + kCrLf + text,
        platform::Buttons::Ok, icon, title);
}
