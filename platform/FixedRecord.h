#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// Fixed-record files: records numbered from 1, fields packed in declaration order with nothing
// between them, little-endian numbers, texts of single-byte characters cut at the field width
// and padded with blanks. A record never written, or past the end of the file, reads as zeros.
namespace platform {

class CodePage;

class RecordReader {
public:
    explicit RecordReader(QByteArray record) : data_(std::move(record)) {}
    // The field's characters as stored, blanks included.
    QString text(int width);
    QByteArray bytes(int width);
    std::int16_t int16();
    std::int32_t int32();
    double float64();
    void skip(int width) { pos_ += width; }
    int position() const { return pos_; }

private:
    const char* take(int width);
    QByteArray data_;
    int pos_ = 0;
    QByteArray zeros_;
};

class RecordWriter {
public:
    void text(const QString& value, int width);
    void bytes(const QByteArray& value, int width);
    void int16(std::int16_t value);
    void int32(std::int32_t value);
    void float64(double value);
    const QByteArray& data() const { return data_; }

private:
    QByteArray data_;
};

// Record `number` (from 1) of `length` bytes; zeros when it lies past the end of the file, no
// value when the file cannot be read.
std::optional<QByteArray> readRecord(const QString& path, int length, int number);

// The number of whole or partial records in the file; 0 when it is missing.
int recordCount(const QString& path, int length);

// Writes record `number` (from 1), the file growing with zero records when needed. The whole
// file is rewritten at once so that a crash loses nothing that was there before.
bool writeRecord(const QString& path, int length, int number, const QByteArray& record,
                 QString* error = nullptr);

// Appends records after the last whole one (over a partial record at the end) in a single
// whole-file write.
bool appendRecords(const QString& path, int length, const QList<QByteArray>& records,
                   QString* error = nullptr);

// The same, unless the whole records of the file already end with exactly these: then the file is
// left as it is, and `alreadyThere` (when given) says so. For a batch that a run cut short may
// already have added.
bool appendRecordsOnce(const QString& path, int length, const QList<QByteArray>& records,
                       bool* alreadyThere = nullptr, QString* error = nullptr);

}  // namespace platform
