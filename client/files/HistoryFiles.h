#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <vector>

#include "client/model/HistoryRecords.h"
#include "platform/Paths.h"

// The coaching history file (one per club, "<code>HST.TXT") and the scout history file (one for
// all clubs): fixed records, numbered from 1, only ever appended to by the weekly report scan.
namespace HistoryFile {
inline constexpr int kCoachingRecordLength = 47;
inline constexpr int kScoutRecordLength = 109;
}  // namespace HistoryFile

QByteArray encodeHistRec(const HistRec& rec);
HistRec decodeHistRec(const QByteArray& record);
QByteArray encodeScoutRec(const ScoutRec& rec);
ScoutRec decodeScoutRec(const QByteArray& record);

// The coaching history file of the club with this code, in the program folder.
QString CoachingHistoryPath(const QString& clubCode);
// The same, found among the names of the program folder listed once for many clubs.
QString CoachingHistoryPath(const QString& clubCode, platform::FolderNames& programFolder);

// The coaching history as the path above finds it, and whether that path is a file.
struct CoachingHistoryFound {
    QString path;
    bool isFile = false;
};
// A history spelt as the program spells it is found with one look at it in the program folder
// `programFolder` lists; any other is found as the path above finds it.
CoachingHistoryFound FindCoachingHistory(const QString& clubCode,
                                         platform::FolderNames& programFolder);

// The number of whole records in the file; 0 when it is missing. A partial last record does not
// count: it is not read, and the next record appended takes its place.
int wholeRecordCount(const QString& path, int length);

// Creates the file empty when it does not exist. False when it cannot be made.
bool ensureFileExists(const QString& path, QString* error = nullptr);

// Writes `records` as records wholeRecordCount + 1 onwards, in one whole-file write.
bool appendHistoryRecords(const QString& path, int length, const QList<QByteArray>& records,
                          QString* error = nullptr);

// The same, but a file that already ends with exactly these records is left as it is, and
// `alreadyThere` says so: each record carries its week's date, so they are the week's, added by a
// load that a crash cut short before it recorded the turn as seen.
bool appendHistoryRecordsOnce(const QString& path, int length, const QList<QByteArray>& records,
                              bool* alreadyThere, QString* error = nullptr);

// Every whole record of the coaching history file, in file order; empty when it cannot be read.
std::vector<HistRec> readCoachingFile(const QString& path);

// Every whole record of the scout history file, in file order; empty when it cannot be read.
std::vector<ScoutRec> readScoutFile(const QString& path);
// The same into `records`, which it replaces; their room is kept and filled again.
void readScoutFile(const QString& path, std::vector<ScoutRec>& records);

enum class ScoutBlanking {
    Blanked,   // the record named the player; its name is now blanks
    NotThere,  // the file has no such record, or it names someone else: nothing changed
    Failed,    // the file could not be read or written: nothing changed
};

// Removes a report from the scout history file where it lies: the name of record `number`
// (from 1) becomes 30 blanks when, trimmed, it is `name`; every other byte of the file stays as
// it was, and so does its length.
ScoutBlanking blankScoutName(const QString& path, int number, const QString& name,
                             QString* error = nullptr);
