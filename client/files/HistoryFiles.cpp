#include "client/files/HistoryFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <concepts>
#include <cstring>
#include <type_traits>

#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/CodePageSpans.h"
#include "platform/FixedRecord.h"
#include "platform/Paths.h"
#include "platform/text/KnownTexts.h"

namespace {

// Both directions walk a record's fields in file order through one visitor, so that the reader
// and the writer cannot come to disagree: `text` takes a field and its width.
template <typename Rec, typename Text, typename Int>
requires std::same_as<std::remove_const_t<Rec>, HistRec>
void visitFields(Rec& r, Text text, Int int16) {
    text(r.Date, 8);
    text(r.Player, 30);
    text(r.Position, 4);
    text(r.Result, 1);
    text(r.Skill, 2);
    int16(r.NewValue);
}

template <typename Rec, typename Text, typename Int, typename Real>
requires std::same_as<std::remove_const_t<Rec>, ScoutRec>
void visitFields(Rec& r, Text text, Int int16, Real float64) {
    text(r.Date, 8);
    text(r.Name, 30);
    text(r.Position, 4);
    text(r.Club, 20);
    for (auto& skill : r.Skills) {
        int16(skill);
    }
    for (auto* f : {&r.TS, &r.TL, &r.Goals, &r.Age, &r.Potential, &r.Perf, &r.Sign}) {
        int16(*f);
    }
    float64(r.Value);
    text(r.International, 1);
    text(r.Retiring, 1);
    text(r.Flinging, 1);
}

}  // namespace

QByteArray encodeHistRec(const HistRec& rec) {
    platform::RecordWriter w;
    visitFields(
        rec, [&w](const QString& t, int width) { w.text(t, width); },
        [&w](Integer v) { w.int16(v); });
    return w.data();
}

HistRec decodeHistRec(const QByteArray& record) {
    platform::RecordReader r(record);
    HistRec rec;
    visitFields(
        rec, [&r](QString& t, int width) { t = r.text(width); },
        [&r](Integer& v) { v = r.int16(); });
    return rec;
}

QByteArray encodeScoutRec(const ScoutRec& rec) {
    platform::RecordWriter w;
    visitFields(
        rec, [&w](const QString& t, int width) { w.text(t, width); },
        [&w](Integer v) { w.int16(v); }, [&w](double v) { w.float64(v); });
    return w.data();
}

ScoutRec decodeScoutRec(const QByteArray& record) {
    platform::RecordReader r(record);
    ScoutRec rec;
    visitFields(
        rec, [&r](QString& t, int width) { t = r.text(width); },
        [&r](Integer& v) { v = r.int16(); }, [&r](double& v) { v = r.float64(); });
    return rec;
}

QString CoachingHistoryPath(const QString& clubCode) {
    return platform::programPath(clubCode + QStringLiteral("HST.TXT"));
}

QString CoachingHistoryPath(const QString& clubCode, platform::FolderNames& programFolder) {
    return programFolder.resolve(clubCode + QStringLiteral("HST.TXT"));
}

CoachingHistoryFound FindCoachingHistory(const QString& clubCode,
                                         platform::FolderNames& programFolder) {
    const QString name = clubCode + QStringLiteral("HST.TXT");
    // A file there as spelt is what the listing would give first; a name with a separator is
    // a path of folders, which only the listing resolves.
    if (!name.contains(u'/') && !name.contains(u'\\')) {
        QString spelt = programFolder.folder() + u'/' + name;
        if (QFileInfo(spelt).isFile()) {
            return {std::move(spelt), true};
        }
    }
    QString path = CoachingHistoryPath(clubCode, programFolder);
    const bool isFile = QFileInfo(path).isFile();
    return {std::move(path), isFile};
}

int wholeRecordCount(const QString& path, int length) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        return 0;
    }
    return static_cast<int>(info.size() / length);
}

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

bool appendHistoryRecordsOnce(const QString& path, int length, const QList<QByteArray>& records,
                              bool* alreadyThere, QString* error) {
    return platform::appendRecordsOnce(path, length, records, alreadyThere, error);
}

std::vector<HistRec> readCoachingFile(const QString& path) {
    std::vector<HistRec> records;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return records;
    }
    const QByteArray content = file.readAll();
    const int length = HistoryFile::kCoachingRecordLength;
    const qsizetype count = content.size() / length;
    records.reserve(static_cast<size_t>(count));
    for (qsizetype n = 0; n < count; ++n) {
        records.push_back(
            decodeHistRec(QByteArray::fromRawData(content.constData() + n * length, length)));
    }
    return records;
}

std::vector<ScoutRec> readScoutFile(const QString& path) {
    std::vector<ScoutRec> records;
    readScoutFile(path, records);
    return records;
}

void readScoutFile(const QString& path, std::vector<ScoutRec>& records) {
    records.clear();
    QFile file(path);
    // Read whole, straight into the bytes kept: the device's own buffer would be one more copy.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return;
    }
    const QByteArray content = file.readAll();
    const int length = HistoryFile::kScoutRecordLength;
    const qsizetype count = content.size() / length;
    // Each record is made where it stays, once: records made empty first and filled after
    // would be written twice, and a new vector's pages met fresh at every load.
    records.reserve(static_cast<size_t>(count));
    // Dates, positions, clubs and the one-letter marks repeat from record to record.
    const platform::CodePage& page = platform::gameCodePage();
    const platform::fieldtext::Bytes decode{&page};
    platform::fieldtext::KnownTexts<char, platform::fieldtext::Bytes> known(decode);
    for (qsizetype n = 0; n < count; ++n) {
        // Decoded where it lies in the file's bytes, not copied first.
        const char* at = content.constData() + n * length;
        ScoutRec& rec = records.emplace_back();
        visitFields(
            rec,
            [&](QString& t, int width) {
                const platform::fieldtext::Span<char> field{at, width};
                // A name seldom repeats: it is made rather than looked up.
                t = &t == &rec.Name ? decode.text(field) : known.text(field);
                at += width;
            },
            [&at](Integer& v) {
                v = qFromLittleEndian<qint16>(at);
                at += 2;
            },
            [&at](double& v) {
                const quint64 bits = qFromLittleEndian<quint64>(at);
                std::memcpy(&v, &bits, sizeof v);
                at += 8;
            });
    }
}

ScoutBlanking blankScoutName(const QString& path, int number, const QString& name, QString* error) {
    QFile file(path);
    // A missing file is not made here: writing would create it with this one record.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = path.isEmpty() ? QStringLiteral("no file name") : file.errorString();
        }
        return ScoutBlanking::Failed;
    }
    QByteArray content = file.readAll();
    file.close();
    const int length = HistoryFile::kScoutRecordLength;
    if (number < 1 || number > content.size() / length) {
        return ScoutBlanking::NotThere;
    }
    const qsizetype offset = qsizetype(number - 1) * length;
    const ScoutRec rec = decodeScoutRec(content.mid(offset, length));
    if (rec.Name.trimmed() != name) {
        return ScoutBlanking::NotThere;
    }
    constexpr int kNameOffset = 8;  // after the date
    constexpr int kNameWidth = 30;
    content.replace(offset + kNameOffset, kNameWidth, QByteArray(kNameWidth, ' '));
    return platform::writeFileAtomic(path, content, error) ? ScoutBlanking::Blanked
                                                           : ScoutBlanking::Failed;
}
