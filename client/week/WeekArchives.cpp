// The archives checked, unpacked aside and named for their backups; the week they hold is judged
// in WeekJudgement.cpp and moved in by the swap (WeekSwap.cpp).
#include "client/week/WeekArchives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>

#include "client/files/GameSettings.h"
#include "client/files/WeekSwapJournal.h"
#include "client/week/LoadTurnOutcome.h"
#include "client/week/WeekSwap.h"
#include "platform/Paths.h"

// The markers are matched with case, but CLUBSQUA.TXT is excluded in any case: "CLUBSQUA.TXT"
// contains "SQUA.TXT", so without the exclusion the weekly file would count as a squad sheet.
bool IsSquadEntryName(const QString& name) {
    return (name.contains(QLatin1String("SQUAD.TXT")) ||
            name.contains(QLatin1String("SQUA.TXT"))) &&
           name.toUpper() != u"CLUBSQUA.TXT";
}

// The whole name is compared, ignoring case, so "clubsqua.txt" counts but a longer name that ends
// in it does not.
bool IsWeeklyEntryName(const QString& name) {
    return name.toUpper() == u"CLUBSQUA.TXT";
}

namespace {

bool isKind(const QString& name, ZipKind kind) {
    return kind == ZipKind::Squad ? IsSquadEntryName(name) : IsWeeklyEntryName(name);
}

QString archiveWord(ZipKind kind) {
    return kind == ZipKind::Squad ? QStringLiteral("Squadsheet") : QStringLiteral("Weekly");
}

}  // namespace

// Entries are numbered from 1 to FileCount. The loop stops at the first entry of the kind, and an
// archive listing no entries gives false.
bool ZipHoldsKind(const cUnzip& zip, ZipKind kind) {
    for (int i = 1; i <= zip.FileCount(); ++i) {
        if (isKind(zip.Filename(i), kind)) {
            return true;
        }
    }
    return false;
}

// Day 5 and month 3 give "0503", then the year padded to four digits, for example year 987 as
// "0987".
QString BackupFolderBase(const QDate& day) {
    return QStringLiteral("%1%2%3")
        .arg(day.day(), 2, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.year(), 4, 10, QLatin1Char('0'));
}

// A dangling symbolic link counts as taken because exists() follows the link and reports false.
// With base and base_1 present, the loop tries base_1, then returns base_2.
QString NextBackupFolderName(const QString& folder, const QString& base) {
    const auto taken = [&folder](const QString& name) {
        const QFileInfo info(platform::resolvePath(folder, name));
        return info.exists() || info.isSymLink();
    };
    QString candidate = base;
    for (int n = 1; taken(candidate); ++n) {
        candidate = base + u'_' + QString::number(n);
    }
    return candidate;
}

// Order matters: a missing file skips the zip test, and the oversized report is checked before
// readability, so an archive that is both unreadable and too large gets the "refused" box.
// Directory() lists the entries that ZipHoldsKind, PlanStaging and EntryPath read afterwards.
bool CheckArchive(ArchiveSide& side, WeekImportOutcome& out) {
    const bool squad = side.kind == ZipKind::Squad;
    cUnzip& zip = side.archive;
    zip.setZipFile(side.zip);
    QString error;
    QString tooLarge;
    bool readable = QFileInfo(side.zip).isFile();
    if (!readable) {
        error = QStringLiteral("there is no file at that path");
    } else {
        readable = zip.Test(&error, &tooLarge);
    }
    if (!tooLarge.isEmpty()) {
        return FailWeekImport(
            out,
            squad ? QStringLiteral("Cannot use the squad zip file")
                  : QStringLiteral("Cannot use the weekly zip file"),
            QStringLiteral("The %1 file %2 is refused: %3.\r\n\r\n%4\r\n\r\n"
                           "Please ask the game master to send the archive again")
                .arg(archiveWord(side.kind), side.zip, error, NothingChangedText()));
    }
    // A readable archive is only known to be whole here; whether it holds the right kind waits for
    // its listing.
    if (!readable) {
        return FailWeekImport(
            out,
            squad ? QStringLiteral("Cannot read the squad zip file")
                  : QStringLiteral("Cannot read the weekly zip file"),
            QStringLiteral("The %1 file %2 cannot be read: %3.\r\n\r\n%4\r\n\r\n"
                           "Please re-select by clicking the browse button")
                .arg(archiveWord(side.kind), side.zip, error, NothingChangedText()));
    }
    zip.Directory();
    if (!ZipHoldsKind(zip, side.kind)) {
        return FailWeekImport(
            out,
            squad ? QStringLiteral("No squad found in that file")
                  : QStringLiteral("No ") + gameSettings().ShortGameName +
                        QStringLiteral(" weekly files found in that file"),
            (squad ? QStringLiteral("That is not a valid squadsheet file. Please re-select")
                   : QStringLiteral("That is not a valid weekly file. Please re-select")) +
                QStringLiteral("\r\n\r\n") + side.zip + QStringLiteral("\r\n\r\n") +
                NothingChangedText());
    }
    return true;
}

bool PrepareFolder(ArchiveSide& side, WeekImportOutcome& out) {
    // mkpath also succeeds on a folder already there. The isDir check still refuses a target path
    // that turns out not to be a folder.
    if (!QDir().mkpath(side.folder) || !QFileInfo(side.folder).isDir()) {
        return FailWeekImport(out, QStringLiteral("New turn not loaded"),
                              QStringLiteral("The folder %1 cannot be made.\r\n\r\n%2")
                                  .arg(side.folder, NothingChangedText()));
    }
    return true;
}

// Only the name is chosen here; MakeStaging makes the folder later. The list built here is what
// the swap is told the unpacking may write, so it must be complete before unpackInto receives it.
void PlanStaging(ArchiveSide& side) {
    side.staging = FreeSwapFolder(side.folder, WeekSwapJournal::kStagingPrefix);
    const cUnzip& zip = side.archive;
    for (int i = 1; i <= zip.FileCount(); ++i) {
        // As the unpacking names the files it writes; it writes none of a name like these.
        const QString name = zip.Filename(i);
        if (name != u"." && name != u".." && !name.contains(u':')) {
            side.unpacked.append(side.staging + u'/' + name);
        }
    }
}

bool MakeStaging(const ArchiveSide& side, WeekImportOutcome& out) {
    // A plain mkdir fails when the name already exists, so the staging folder is never a folder
    // already present. errno supplies the reason shown in the box.
    if (::mkdir(QFile::encodeName(side.staging).constData(), 0777) != 0) {
        return FailWeekImport(
            out, QStringLiteral("New turn not loaded"),
            QStringLiteral("Nothing can be written into the folder %1: %2.\r\n\r\n%3")
                .arg(side.folder, qt_error_string(errno), NothingChangedText()));
    }
    return true;
}

// Every entry is selected before unpacking. Skipped entries are added to out.skipped even when the
// step then fails.
bool UnpackAside(ArchiveSide& side, WeekImportOutcome& out) {
    cUnzip& zip = side.archive;
    for (int i = 1; i <= zip.FileCount(); ++i) {
        zip.setFileSelected(i, true);
    }
    zip.setUnzipFolder(side.staging);
    zip.Unzip();
    out.skipped += zip.skipped();
    if (!zip.failed().isEmpty()) {
        return FailWeekImport(
            out, QStringLiteral("New turn not loaded"),
            QStringLiteral("The %1 file %2 could not be unpacked:\r\n%3\r\n\r\n%4")
                .arg(archiveWord(side.kind), side.zip, ListedInAMessage(zip.failed()),
                     NothingChangedText()));
    }
    // The files actually written into the staging folder are checked, not the listing: every entry
    // of the kind may have been skipped, and the box then names the skipped entries.
    bool holdsKind = false;
    for (const QString& file : platform::filesDirectlyIn(side.staging)) {
        holdsKind = holdsKind || isKind(QFileInfo(file).fileName(), side.kind);
    }
    if (!holdsKind) {
        return FailWeekImport(
            out, QStringLiteral("New turn not loaded"),
            QStringLiteral("The %1 file %2 holds no %3 that can be unpacked:\r\n%4"
                           "\r\n\r\n%5")
                .arg(archiveWord(side.kind), side.zip,
                     side.kind == ZipKind::Squad ? QStringLiteral("squad sheet")
                                                 : QStringLiteral("CLUBSQUA.TXT"),
                     ListedInAMessage(zip.skipped()), NothingChangedText()));
    }
    return true;
}

// Names match in any letter case, and the first match wins. Backslashes in the stored folder
// become slashes. A name matching no entry is returned as given.
QString EntryPath(const ArchiveSide& side, const QString& file) {
    const cUnzip& zip = side.archive;
    for (int i = 1; i <= zip.FileCount(); ++i) {
        if (zip.Filename(i).compare(file, Qt::CaseInsensitive) == 0) {
            QString folder = zip.FileDirectory(i);
            folder.replace(u'\\', u'/');
            return folder.isEmpty() ? file : folder + u'/' + file;
        }
    }
    return file;
}
