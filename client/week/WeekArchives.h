// The archives of Load Turn: which archive is which kind, the check that they are still there,
// whole and of their kind, their unpacking into a hidden folder beside the folder they refill,
// and the names of the dated backup folders. What the unpacked week is judged to be
// (WeekJudgement.h) and how it takes last week's place (WeekSwap.h) stand beside this file.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/Unzip.h"

struct WeekImportOutcome;

enum class ZipKind { Squad, Weekly };

// A squad zip holds a squad sheet: a name containing "SQUAD.TXT" or "SQUA.TXT" (compared with
// case) that is not CLUBSQUA.TXT. A weekly zip holds CLUBSQUA.TXT in any letter case.
bool IsSquadEntryName(const QString& name);
bool IsWeeklyEntryName(const QString& name);
// True when one of the listed entries of `zip` makes it an archive of `kind`.
bool ZipHoldsKind(const cUnzip& zip, ZipKind kind);

// The name of a backup folder made on `day`: two-digit day, month and four-digit year run
// together (DDMMYYYY), whatever the desktop's short date looks like.
QString BackupFolderBase(const QDate& day);
// `base` when nothing of that name is in `folder`, otherwise base_1, base_2 ... the first free.
QString NextBackupFolderName(const QString& folder, const QString& base);

// One of the two folders the import refreshes, with the archive that refills it.
struct ArchiveSide {
    ZipKind kind;
    QString zip;
    QString folder;
    bool backup = false;
    // The archive's entries, as they were listed once it was checked.
    cUnzip archive{};
    // The hidden folder the archive is unpacked into, once a free name is found for it.
    QString staging{};
    // The files the unpacking may write into `staging`: one per entry the archive lists.
    QStringList unpacked{};
};

// The archive must still be there, whole, and of its kind: it may have changed since it was
// chosen, possibly weeks ago. False, with the box in `out`, when it is not.
bool CheckArchive(ArchiveSide& side, WeekImportOutcome& out);

// The folder the archive refills, made when it is missing; false, with the box in `out`, when it
// cannot be.
bool PrepareFolder(ArchiveSide& side, WeekImportOutcome& out);

// Names the hidden folder inside the archive's target, on the same disk, that the archive is to
// be unpacked into, so that the new files can later take their places by a rename; and lists the
// files the unpacking may write there. The folder is made once the journal names it.
void PlanStaging(ArchiveSide& side);

// Makes the hidden folder PlanStaging named; false, with the box in `out`, when it cannot.
bool MakeStaging(const ArchiveSide& side, WeekImportOutcome& out);

// Unpacks the archive into its hidden folder; false, with the box in `out`, when an entry could
// not be written or none of the archive's kind was.
bool UnpackAside(ArchiveSide& side, WeekImportOutcome& out);

// A file unpacked from the archive as the manager knows it: its entry's path in the archive, the
// first entry that gives the name (the unpacking writes no later one of it).
QString EntryPath(const ArchiveSide& side, const QString& file);
