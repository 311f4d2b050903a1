/*
 * Serialises two fixed-layout binary records, coaching history and scout reports, and reads whole
 * files of them back. Each encoder writes its fields in a set order and width, and its decoder
 * reads them in that same order, so the two must change together. The file helpers count whole
 * records, create an empty file when there is none, append records, and decode a scout file into a
 * vector.
 */
#include "client/loading/HistoryFiles.h"

#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/FixedRecord.h"
#include "platform/Paths.h"

// Widths 8, 30, 4, 1 and 2 for the text fields, then one 16-bit value; decodeHistRec reads the
// same sequence.
QByteArray encodeHistRec(const HistRec& rec) {
    platform::RecordWriter w;
    w.text(rec.Date, 8);
    w.text(rec.Player, 30);
    w.text(rec.Position, 4);
    w.text(rec.Result, 1);
    w.text(rec.Skill, 2);
    w.int16(rec.NewValue);
    return w.data();
}

HistRec decodeHistRec(const QByteArray& record) {
    platform::RecordReader r(record);
    HistRec rec;
    rec.Date = r.text(8);
    rec.Player = r.text(30);
    rec.Position = r.text(4);
    rec.Result = r.text(1);
    rec.Skill = r.text(2);
    rec.NewValue = r.int16();
    return rec;
}

// The skills go in the order of rec.Skills, ahead of the seven 16-bit statistics, the 64-bit value
// and the three one-character flags; decodeScoutRec mirrors this exactly.
QByteArray encodeScoutRec(const ScoutRec& rec) {
    platform::RecordWriter w;
    w.text(rec.Date, 8);
    w.text(rec.Name, 30);
    w.text(rec.Position, 4);
    w.text(rec.Club, 20);
    for (Integer skill : rec.Skills) {
        w.int16(skill);
    }
    w.int16(rec.TS);
    w.int16(rec.TL);
    w.int16(rec.Goals);
    w.int16(rec.Age);
    w.int16(rec.Potential);
    w.int16(rec.Perf);
    w.int16(rec.Sign);
    w.float64(rec.Value);
    w.text(rec.International, 1);
    w.text(rec.Retiring, 1);
    w.text(rec.Flinging, 1);
    return w.data();
}

ScoutRec decodeScoutRec(const QByteArray& record) {
    platform::RecordReader r(record);
    ScoutRec rec;
    rec.Date = r.text(8);
    rec.Name = r.text(30);
    rec.Position = r.text(4);
    rec.Club = r.text(20);
    for (Integer& skill : rec.Skills) {
        skill = r.int16();
    }
    rec.TS = r.int16();
    rec.TL = r.int16();
    rec.Goals = r.int16();
    rec.Age = r.int16();
    rec.Potential = r.int16();
    rec.Perf = r.int16();
    rec.Sign = r.int16();
    rec.Value = r.float64();
    rec.International = r.text(1);
    rec.Retiring = r.text(1);
    rec.Flinging = r.text(1);
    return rec;
}

QString CoachingHistoryPath(const QString& clubCode) {
    return platform::programPath(clubCode + QStringLiteral("HST.TXT"));
}

// Integer division drops a partial trailing record: a file of 100 bytes with length 48 counts 2. A
// missing path or a folder counts 0.
int wholeRecordCount(const QString& path, int length) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        return 0;
    }
    return static_cast<int>(info.size() / length);
}

// An empty path fails and sets the error. An existing file is left untouched, and a missing one is
// created empty through an atomic write.
bool ensureFileExists(const QString& path, QString* error) {
    if (path.isEmpty()) {
        if (error) {
            *error = QStringLiteral("no file name");
        }
        return false;
    }
    if (QFileInfo(path).isFile()) {
        return true;
    }
    return platform::writeFileAtomic(path, QByteArray(), error);
}

bool appendHistoryRecords(const QString& path, int length, const QList<QByteArray>& records,
                          QString* error) {
    return platform::appendRecords(path, length, records, error);
}

// An empty path or a file that cannot be opened gives an empty vector.
std::vector<ScoutRec> readScoutFile(const QString& path) {
    std::vector<ScoutRec> records;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return records;
    }
    const QByteArray content = file.readAll();
    const int length = HistoryFile::kScoutRecordLength;
    // Bytes past the last whole record are ignored, so a cut-short write loses only its partial
    // record.
    const qsizetype count = content.size() / length;
    records.reserve(static_cast<size_t>(count));
    for (qsizetype n = 0; n < count; ++n) {
        records.push_back(decodeScoutRec(content.mid(n * length, length)));
    }
    return records;
}
