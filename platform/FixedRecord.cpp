/*
 * Reads and writes fixed-length numbered records. RecordReader walks a record field by field and
 * RecordWriter builds one, both with little-endian numbers and the game code page for text.
 * readRecord and recordCount look at the file directly. writeRecord and the append functions load
 * the whole file, splice or add records in memory and hand the result to writeFileAtomic.
 */
#include "platform/FixedRecord.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstring>

#include "platform/AtomicFile.h"
#include "platform/CodePage.h"

namespace platform {

const char* RecordReader::take(int width) {
    const int start = pos_;
    // The position advances even past the end, so later fields keep their offsets and position()
    // counts the full width read.
    pos_ += width;
    if (start + width <= data_.size()) {
        return data_.constData() + start;
    }
    // Past the end the record reads as zeros.
    zeros_ = data_.mid(start, width);
    zeros_.append(QByteArray(width - zeros_.size(), '\0'));
    return zeros_.constData();
}

QByteArray RecordReader::bytes(int width) {
    return QByteArray(take(width), width);
}

QString RecordReader::text(int width) {
    // Decoded where it lies: no copy of the field's bytes first.
    return gameCodePage().decode(QByteArrayView(take(width), width));
}

std::int16_t RecordReader::int16() {
    return qFromLittleEndian<qint16>(take(2));
}

std::int32_t RecordReader::int32() {
    return qFromLittleEndian<qint32>(take(4));
}

double RecordReader::float64() {
    // The eight bytes are read as an integer and copied bit for bit into the double.
    const quint64 bits = qFromLittleEndian<quint64>(take(8));
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void RecordWriter::bytes(const QByteArray& value, int width) {
    // Every field takes exactly `width` bytes: a 5-byte value in a width of 8 gets three blanks,
    // and a 10-byte value loses its last 2.
    QByteArray field = value.left(width);
    field.append(QByteArray(width - field.size(), ' '));
    data_.append(field);
}

void RecordWriter::text(const QString& value, int width) {
    bytes(gameCodePage().encode(value), width);
}

void RecordWriter::int16(std::int16_t value) {
    char buf[2];
    qToLittleEndian<qint16>(value, buf);
    data_.append(buf, 2);
}

void RecordWriter::int32(std::int32_t value) {
    char buf[4];
    qToLittleEndian<qint32>(value, buf);
    data_.append(buf, 4);
}

void RecordWriter::float64(double value) {
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    char buf[8];
    qToLittleEndian<quint64>(bits, buf);
    data_.append(buf, 8);
}

std::optional<QByteArray> readRecord(const QString& path, int length, int number) {
    if (number < 1 || length < 1) {
        // A number below 1 or a length below 1 gives an all-zero record without opening the file;
        // a negative length gives an empty record.
        return QByteArray(std::max(length, 0), '\0');
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray record;
    // A seek that fails leaves the record empty, so it becomes all zeros. A file that ends inside
    // the record gives a short read, padded with zeros in the same way.
    if (file.seek(static_cast<qint64>(number - 1) * length)) {
        record = file.read(length);
    }
    record.append(QByteArray(length - record.size(), '\0'));
    return record;
}

int recordCount(const QString& path, int length) {
    const qint64 size = QFileInfo(path).size();
    // Rounds up so that a partial record at the end counts: 25 bytes with length 10 gives (25 + 9)
    // / 10 = 3. A missing file has size 0 and gives 0.
    return static_cast<int>((size + length - 1) / length);
}

namespace {

// The whole file, empty when it does not exist yet; no value when it cannot be read.
std::optional<QByteArray> readWholeFile(const QString& path, QString* error) {
    QFile file(path);
    // A missing file reads as empty, so writing or appending creates it.
    if (!file.exists()) {
        return QByteArray();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = file.errorString();
        }
        return std::nullopt;
    }
    return file.readAll();
}

QByteArray fitted(const QByteArray& record, int length) {
    QByteArray field = record.left(length);
    field.append(QByteArray(length - field.size(), '\0'));
    return field;
}

}  // namespace

bool writeRecord(const QString& path, int length, int number, const QByteArray& record,
                 QString* error) {
    std::optional<QByteArray> content = readWholeFile(path, error);
    if (!content) {
        return false;
    }
    // Record 3 of length 10 starts at byte 20; a 15-byte file is first padded with zeros to 30
    // bytes.
    const qint64 offset = static_cast<qint64>(number - 1) * length;
    if (content->size() < offset + length) {
        content->append(QByteArray(offset + length - content->size(), '\0'));
    }
    // fitted cuts or zero-pads the record to exactly `length`, so replace never shifts the bytes
    // that follow it.
    content->replace(offset, length, fitted(record, length));
    return writeFileAtomic(path, *content, error);
}

namespace {

// With `alreadyThere`, a file whose whole records already end with `records` is left as it is,
// and `alreadyThere` says so.
bool append(const QString& path, int length, const QList<QByteArray>& records, bool* alreadyThere,
            QString* error) {
    std::optional<QByteArray> content = readWholeFile(path, error);
    if (!content) {
        return false;
    }
    // The next record goes after the last whole one, over any partial record at the end.
    content->truncate(content->size() / length * length);
    QByteArray added;
    for (const QByteArray& record : records) {
        added.append(fitted(record, length));
    }
    if (alreadyThere) {
        *alreadyThere = !added.isEmpty() && content->endsWith(added);
        if (*alreadyThere) {
            return true;
        }
    }
    content->append(added);
    return writeFileAtomic(path, *content, error);
}

}  // namespace

bool appendRecords(const QString& path, int length, const QList<QByteArray>& records,
                   QString* error) {
    return append(path, length, records, nullptr, error);
}

bool appendRecordsOnce(const QString& path, int length, const QList<QByteArray>& records,
                       bool* alreadyThere, QString* error) {
    // A local flag is passed even when the caller gave none, because append only checks for the
    // batch when it gets a flag; appendRecords passes none and always writes.
    bool there = false;
    const bool written = append(path, length, records, &there, error);
    if (alreadyThere) {
        *alreadyThere = there;
    }
    return written;
}

}  // namespace platform
