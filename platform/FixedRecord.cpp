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
    return gameCodePage().decode(bytes(width));
}

std::int16_t RecordReader::int16() {
    return qFromLittleEndian<qint16>(take(2));
}

std::int32_t RecordReader::int32() {
    return qFromLittleEndian<qint32>(take(4));
}

double RecordReader::float64() {
    const quint64 bits = qFromLittleEndian<quint64>(take(8));
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void RecordWriter::bytes(const QByteArray& value, int width) {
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
        return QByteArray(std::max(length, 0), '\0');
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray record;
    if (file.seek(static_cast<qint64>(number - 1) * length)) {
        record = file.read(length);
    }
    record.append(QByteArray(length - record.size(), '\0'));
    return record;
}

int recordCount(const QString& path, int length) {
    const qint64 size = QFileInfo(path).size();
    return static_cast<int>((size + length - 1) / length);
}

bool writeRecord(const QString& path, int length, int number, const QByteArray& record,
                 QString* error) {
    QByteArray content;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            if (error) {
                *error = file.errorString();
            }
            return false;
        }
        content = file.readAll();
        file.close();
    }
    const qint64 offset = static_cast<qint64>(number - 1) * length;
    if (content.size() < offset + length) {
        content.append(QByteArray(offset + length - content.size(), '\0'));
    }
    QByteArray field = record.left(length);
    field.append(QByteArray(length - field.size(), '\0'));
    content.replace(offset, length, field);
    return writeFileAtomic(path, content, error);
}

bool appendRecords(const QString& path, int length, const QList<QByteArray>& records,
                   QString* error) {
    QByteArray content;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            if (error) {
                *error = file.errorString();
            }
            return false;
        }
        content = file.readAll();
        file.close();
    }
    // A partial last record is completed so that the new ones start on a record boundary.
    if (content.size() % length != 0) {
        content.append(QByteArray(length - content.size() % length, '\0'));
    }
    for (const QByteArray& record : records) {
        QByteArray field = record.left(length);
        field.append(QByteArray(length - field.size(), '\0'));
        content.append(field);
    }
    return writeFileAtomic(path, content, error);
}

}  // namespace platform
