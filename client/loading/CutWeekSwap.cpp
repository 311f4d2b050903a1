#include "client/loading/CutWeekSwap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "client/files/WeekSwapJournal.h"
#include "client/model/ClientModel.h"
#include "platform/FileMoves.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A crash while the archives were unpacked, before the swap began, leaves their unpacked copies
// in the two folders Load Turn unpacks into.
void removeCutUnpacking() {
    const QString prefix = QString::fromLatin1(WeekSwapJournal::kStagingPrefix);
    const QRegularExpression staging(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(prefix) + QStringLiteral("[A-Za-z0-9]{6}")));
    for (const char* name : {"Squadsheets", "Weekly"}) {
        const QFileInfoList entries =
            QDir(platform::programPath(QString::fromLatin1(name)))
                .entryInfoList({prefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries) {
            if (!entry.isSymLink() && staging.match(entry.fileName()).hasMatch()) {
                QDir(entry.filePath()).removeRecursively();
            }
        }
    }
}

// Each move that was made goes back, the last one first: a move was made when its file is at
// its new place and no longer at its old one.
QStringList takeBack(const WeekSwapRecord& record) {
    QStringList stuck;
    for (auto it = record.moves.crbegin(); it != record.moves.crend(); ++it) {
        const auto& [from, to] = *it;
        if (platform::entryExists(from) || !platform::entryExists(to)) {
            continue;
        }
        if (QString error; !platform::moveFile(to, from, &error)) {
            stuck.append(to + QStringLiteral(": ") + error);
        }
    }
    for (auto it = record.folders.crbegin(); it != record.folders.crend(); ++it) {
        QDir().rmdir(*it);  // only when empty: a file that could not go back stays in it
    }
    return stuck;
}

}  // namespace

CutWeekSwapRepair RepairCutWeekSwap() {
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
    if (record->whole) {
        repair.kind = CutWeekSwapRepair::Kind::Finished;
        for (const QString& folder : record->dropped) {
            QDir(folder).removeRecursively();
        }
    } else {
        repair.kind = CutWeekSwapRepair::Kind::TakenBack;
        repair.stuck = takeBack(*record);
    }
    for (const QString& folder : record->staging) {
        QDir(folder).removeRecursively();
    }
    QFile::remove(journal);
    return repair;
}

void TellOfCutWeekSwap(const CutWeekSwapRepair& repair) {
    QString text;
    platform::Icon icon = platform::Icon::Warning;
    QString title;
    switch (repair.kind) {
        case CutWeekSwapRepair::Kind::None:
            return;
        case CutWeekSwapRepair::Kind::TakenBack:
            title = QStringLiteral("New turn not loaded");
            text = QStringLiteral(
                "Last week's files have been put back where they were: the new turn is not "
                "loaded. Load it again with \"Load Turn\" on the main menu.");
            if (!repair.stuck.isEmpty()) {
                text += kCrLf + kCrLf +
                        QStringLiteral("These files could not be put back where they were:") +
                        kCrLf + repair.stuck.join(kCrLf);
            }
            break;
        case CutWeekSwapRepair::Kind::Finished:
            title = QStringLiteral("New turn loaded");
            icon = platform::Icon::Information;
            text = QStringLiteral(
                "Every file of the new turn was already in its place, so the new turn is kept; "
                "last week's files that were not backed up have been deleted.");
            break;
        case CutWeekSwapRepair::Kind::Unreadable:
            title = QStringLiteral("New turn not repaired");
            text = QStringLiteral(
                       "Its journal %1 cannot be read (%2), so nothing has been put right: the "
                       "folders Squadsheets and Weekly may hold part of last week and part of the "
                       "new turn, and last week's files may wait in hidden folders within them. "
                       "Once they are put right, delete the journal.")
                       .arg(QDir::toNativeSeparators(WeekSwapJournalPath()), repair.problem);
            break;
    }
    clientModel().prompter().ask(
        QStringLiteral("Loading the new turn was cut short: the program ended in the middle of "
                       "it.") +
            kCrLf + kCrLf + text,
        platform::Buttons::Ok, icon, title);
}
