// The swap's run: planned, journaled, made, finished whole or taken back. Its repair at the next
// start is WeekSwapRepair.cpp; the journal's format, client/files/WeekSwapJournal.
#include "client/week/WeekSwap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <sys/stat.h>

#include <cerrno>

#include "client/week/LoadTurnOutcome.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/QuotedText.h"

// Loops without a limit, drawing six of the 62 letters until the path is free; the name is only
// checked here, not reserved, so if something takes it before run() makes the folder, the mkdir
// there fails instead of sharing the folder.
QString FreeSwapFolder(const QString& folder, const char* prefix) {
    static const QLatin1StringView letters(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    for (;;) {
        QString name = QString::fromLatin1(prefix);
        for (int i = 0; i < 6; ++i) {
            name += letters.at(QRandomGenerator::global()->bounded(int(letters.size())));
        }
        if (!platform::entryExists(folder + u'/' + name)) {
            return folder + u'/' + name;
        }
    }
}

// Compares absolute paths: every entry, hidden or system ones included, that filesDirectlyIn did
// not return is kept by name.
QStringList NamesNotPutAside(const QString& folder) {
    const QStringList files = platform::filesDirectlyIn(folder);
    const QSet<QString> putAside(files.begin(), files.end());
    QStringList names;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (!putAside.contains(entry.absoluteFilePath())) {
            names.append(entry.fileName());
        }
    }
    return names;
}

void WeekSwap::setTurn(const QString& turn, bool weekAgain) {
    record_.turn = turn;
    record_.weekAgain = weekAgain;
    // The turn recorded as seen may be the one the week sent again carries: the journal
    // itself says once the load after the swap has made its last steps.
    if (weekAgain) {
        record_.lastStepsMade = false;
    }
}

// Only the hidden folder goes into `dropped`; a backup folder is listed in `folders` alone.
// Neither is made here: run() makes every folder listed, and a failure message there tells the two
// kinds apart by `dropped`.
void WeekSwap::putAside(const QString& folder, const QString& backupName) {
    QString aside;
    if (!backupName.isEmpty()) {
        aside = folder + u'/' + backupName;
    } else {
        aside = FreeSwapFolder(folder, WeekSwapJournal::kDroppedPrefix);
        record_.dropped.append(aside);
    }
    record_.folders.append(aside);
    for (const QString& file : platform::filesDirectlyIn(folder)) {
        const QString name = QFileInfo(file).fileName();
        plan(file, aside + u'/' + name, {true, name, folder});
    }
}

// Always a hidden, dropped folder, even when `files` is empty.
void WeekSwap::putAsideFiles(const QString& folder, const QStringList& files) {
    const QString aside = FreeSwapFolder(folder, WeekSwapJournal::kDroppedPrefix);
    record_.dropped.append(aside);
    record_.folders.append(aside);
    for (const QString& file : files) {
        const QString name = QFileInfo(file).fileName();
        plan(file, aside + u'/' + name, {true, name, folder});
    }
}

void WeekSwap::setFormsWrittenAnew(const QList<WeekSwapRecord::FormWrittenAnew>& forms) {
    record_.formsWrittenAnew = forms;
}

// Called once per archive, so `staging` and `unpacked` accumulate across archives.
void WeekSwap::unpackInto(const QString& staging, const QStringList& unpacked) {
    record_.staging.append(staging);
    record_.unpacked += unpacked;
}

// Staging goes before the journal, so a crash between the two still leaves a journal naming the
// folders that remain.
void WeekSwap::abandonUnpacking() {
    removeStaging();
    removeJournal();
}

// Has to follow putAside for `folder`: namesStaying counts the aside folders already recorded in
// it, so a new file named like one of them is passed over (in any letter case) instead of planned
// onto it.
void WeekSwap::moveIn(const QString& staging, const QString& folder) {
    const QStringList staying = namesStaying(folder);
    const QSet<QString> unpacked(record_.unpacked.begin(), record_.unpacked.end());
    for (const QString& found : platform::filesDirectlyIn(staging)) {
        const QString name = QFileInfo(found).fileName();
        const QString file = staging + u'/' + name;
        if (!unpacked.contains(file)) {
            continue;  // not the archive's
        }
        if (staying.contains(name, Qt::CaseInsensitive)) {
            out_.skipped.append(platform::quoted(name) +
                                QStringLiteral(": a folder of that name is already there"));
            continue;
        }
        plan(file, folder + u'/' + name, {false, name, folder});
    }
}

// Order: size check, journal, folders, then each move in plan order, so the journal names every
// folder and move before any is made.
bool WeekSwap::run() {
    if (record_.moves.size() > WeekSwapJournal::kMostMoves) {
        // A journal of more moves would be refused at the start after a crash.
        fail(QStringLiteral("The new turn would move %1 files, more than a week's files ever "
                            "are (%2): the archives or the folders hold far more than a "
                            "game's week.")
                 .arg(record_.moves.size())
                 .arg(WeekSwapJournal::kMostMoves));
        // Appended after fail() has set the text.
        out_.text += QStringLiteral("\r\n\r\n") + NothingChangedText();
        // Nothing is made yet, so only the staging and any journal written by beginUnpacking go.
        abandonUnpacking();
        return false;
    }
    if (!writeJournal()) {
        return false;
    }
    for (const QString& folder : record_.folders) {
        // mkdir fails on an existing path, so a folder never merges into something already there.
        if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0) {
            const QString why = qt_error_string(errno);
            const QFileInfo made(folder);
            // A dropped folder's failure is told as the parent folder refusing writes; a backup
            // folder's names the backup itself.
            fail(record_.dropped.contains(folder)
                     ? QStringLiteral("Nothing can be written into the folder %1: %2.")
                           .arg(made.absolutePath(), why)
                     : QStringLiteral("The backup folder %1 cannot be made.").arg(folder));
            takeBack();
            return false;
        }
        // Only folders actually made are listed, so takeBack removes none it did not make.
        made_.append(folder);
    }
    step(0);
    for (qsizetype i = 0; i < record_.moves.size(); ++i) {
        const auto& [from, to] = record_.moves[i];
        if (QString error; !moves_.move(from, to, &error)) {
            const MoveOf& of = movesOf_[i];
            fail((of.lastWeek
                      ? QStringLiteral("The file %1 of last week in %2 could not be moved: %3.")
                      : QStringLiteral("The new file %1 could not be put into %2: %3."))
                     .arg(of.name, of.folder, error));
            takeBack();
            return false;
        }
        // With 3 moves the hook sees 0, 1, 2, 3, and finish() then reports 4, which equals `last`.
        step(int(i + 1));
    }
    return true;
}

// The renames are synced before the journal says whole, and the journal says whole before anything
// is deleted, so a crash at any point leaves a journal that matches the disk.
bool WeekSwap::finish() {
    syncFoldersMovedIn();
    record_.whole = true;
    if (!writeJournal()) {
        return false;
    }
    step(int(record_.moves.size() + 1));
    // Last week's files not backed up go with their folders: the new week is whole.
    WeekSwapJournal::RemoveWholeSwapsFolders(record_);
    return true;
}

// `last` is one past the final move, the step finish() reports.
void WeekSwap::step(int done) const {
    if (WeekSwapMoveHook()) {
        WeekSwapMoveHook()(done, int(record_.moves.size() + 1));
    }
}

// Both ends' parents count: a move from `a/x` to `a/.h/x` syncs `a` and `a/.h`, each once.
void WeekSwap::syncFoldersMovedIn() const {
    QStringList folders;
    for (const auto& [from, to] : record_.moves) {
        for (const QString& path : {from, to}) {
            const QString folder = QFileInfo(path).path();
            if (!folders.contains(folder)) {
                folders.append(folder);
            }
        }
    }
    for (const QString& folder : folders) {
        platform::syncFolder(folder);
    }
}

void WeekSwap::removeJournal() {
    if (journalWritten_) {
        QFile::remove(WeekSwapJournalPath());
    }
}

// Passing `unpacked` limits the removal to the files the unpacking made.
void WeekSwap::removeStaging() {
    for (const QString& folder : record_.staging) {
        WeekSwapJournal::RemoveSwapFolder(folder, record_.unpacked);
    }
}

// Keeps `movesOf_` parallel to `record_.moves`, so run() can read `movesOf_[i]` for a failed move
// `i`.
void WeekSwap::plan(const QString& from, const QString& to, MoveOf of) {
    record_.moves.append({from, to});
    movesOf_.append(std::move(of));
}

// A made folder counts only when its parent is `folder` itself, compared as absolute paths.
QStringList WeekSwap::namesStaying(const QString& folder) const {
    QStringList names = NamesNotPutAside(folder);
    for (const QString& made : record_.folders) {
        if (QFileInfo(made).absolutePath() == QFileInfo(folder).absoluteFilePath()) {
            names.append(QFileInfo(made).fileName());
        }
    }
    return names;
}

// Also the journal of beginUnpacking: a failure there goes through takeBack too, which, with
// nothing moved, removes the staging and reports nothing changed.
bool WeekSwap::writeJournal() {
    QString error;
    if (WriteWeekSwapJournal(platform::programFolder(), record_, &error)) {
        journalWritten_ = true;
        return true;
    }
    fail(QStringLiteral("The journal of the new turn could not be written into %1: %2.")
             .arg(WeekSwapJournalPath(), error));
    takeBack();
    return false;
}

// Replaces any earlier text; run() and takeBack() append after it.
void WeekSwap::fail(const QString& text) {
    out_.ok = false;
    out_.title = QStringLiteral("New turn not loaded");
    out_.text = text;
}

// Stuck paths are shown relative to the program folder when below it, otherwise whole.
void WeekSwap::takeBack() {
    QStringList stuck;
    for (const platform::StuckMove& move : moves_.undo()) {
        const QString relative = platform::relativeBelow(platform::programFolder(), move.path);
        stuck.append(platform::quoted(relative.isEmpty() ? move.path : relative) +
                     QStringLiteral(": ") + move.why);
    }
    // Reverse order of making.
    for (auto it = made_.crbegin(); it != made_.crend(); ++it) {
        QDir().rmdir(*it);  // only when empty: a file that could not go back stays in it
    }
    removeStaging();
    removeJournal();
    // Cleared so the outcome names no backup after a take-back.
    out_.squadBackup.clear();
    out_.weeklyBackup.clear();
    out_.text +=
        QStringLiteral("\r\n\r\n") +
        (stuck.isEmpty() ? NothingChangedText()
                         : QStringLiteral("These files could not be put back where they were:"
                                          "\r\n%1")
                               .arg(ListedInAMessage(stuck)));
}

// A function-local static, empty until a test sets it, so step() calls nothing by default.
std::function<void(int, int)>& WeekSwapMoveHook() {
    static std::function<void(int, int)> hook;
    return hook;
}
