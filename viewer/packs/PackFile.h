#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

#include "shared/CompressedText.h"

namespace platform {
class SqlDatabase;
}

// The statistics pack Pack.tvp, in which managers pass statistics rows from one viewer's
// database to another's. It has no header: fixed-length records, 35 bytes in its table part and
// 5000 bytes in its summary part, numbered from 1 from the start of the file, each a text padded
// with spaces. The table part holds, per table, a record with the table's name and then one
// record per column value of each row (the compressed text of the value), and ends with the
// marker record "Summary". The summary part starts at record firstSummaryRecord(N), N being the
// marker's number, and holds one record per match summary: the match code in ten digits, then
// the compressed text of the stored summary (itself a compressed text). Values travel by column
// position: a reader splits a block into rows by the number of columns of its own table.
namespace pack {

inline constexpr qint64 kTableRecordLength = 35;
inline constexpr qint64 kSummaryRecordLength = 5000;
inline constexpr qint64 kMatchCodeDigits = 10;
// Room for the compressed summary after the match code.
inline constexpr qint64 kSummaryRoom = kSummaryRecordLength - kMatchCodeDigits;

inline const QString kMarker = QStringLiteral("Summary");
inline const QString kFileName = QStringLiteral("Pack.tvp");

// The ten tables a pack can carry, the only texts a name record may hold.
const QStringList& tableNames();

// The record number of the first summary record when the marker stands at record `marker`.
qint64 firstSummaryRecord(qint64 marker);

// How a column's values are written as text and read back. Both ends must agree: dates as
// dd/MM/yyyy, numbers in plain decimal with "." and no exponent, a Null as the empty text.
enum class ColumnKind { Text, Whole, Real, Date };

struct Column {
    QString name;
    ColumnKind kind = ColumnKind::Text;
};

// The columns of a table of the database in their stored order. No value when the table is not
// there (`error` says why).
std::optional<QList<Column>> tableColumns(platform::SqlDatabase& db, const QString& table,
                                          QString* error = nullptr);

// A value as the database hands it, as the pack's text.
QString valueText(const QVariant& value, ColumnKind kind);
// A pack's text as the value to store: a number or a date where the text is one, a Null for the
// empty text of a column that is not text, and the text itself otherwise (which the database
// then takes or refuses).
QVariant valueFromText(const QString& text, ColumnKind kind);

// What Writer::addValue throws for a text with letters that the game's code page cannot hold:
// written, they would come back as "?", and two names that differ only in them as one.
struct TextNotHeld {
    QString text;
    QStringList letters;  // each letter not held, once, in the order met
};

// Writes a pack from start to end into `sink`, in order: the table blocks, the marker, the
// summaries. Every text is written in the game's code page (platform::gameCodePage()), which
// must hold all of it. Nothing is ever cut: a text too long for its record is shortened to the
// longest beginning that fits, any other value that does not fit is written as the empty text,
// and a summary that does not fit is left out; the counters say how many.
class Writer {
public:
    // Takes the file's bytes in order; false when they could not be written.
    using Sink = std::function<bool(const QByteArray&)>;
    explicit Writer(Sink sink);

    bool beginTable(const QString& table);
    // Throws TextNotHeld, having written nothing, when the game's code page cannot hold the
    // value's text.
    bool addValue(const QVariant& value, ColumnKind kind);
    bool endTables();
    // `summary` is the stored summary's bytes: a compressed text travels as the bytes it is
    // made of, whatever the game's character set.
    bool addSummary(qint64 matchCode, const QByteArray& summary);
    // Hands the last bytes to the sink.
    bool finish();

    int shortenedValues() const { return shortened_; }
    int leftOutSummaries() const { return leftOut_; }
    // The number of the last record written.
    qint64 records() const { return record_; }

private:
    bool addTableRecord(const QByteArray& text);
    bool flushIfFull();
    Sink sink_;
    Compressor compressor_;
    QByteArray buffer_;
    qint64 record_ = 0;
    qint64 marker_ = 0;
    int shortened_ = 0;
    int leftOut_ = 0;
};

// The record map of a pack's bytes: its table blocks, its marker and its summary records, read
// as a viewer reads them. Any bytes make a map; a value or summary is checked only when it is
// decoded.
class Reader {
public:
    explicit Reader(QByteArray bytes);
    // The pack at `path`; no value when it cannot be read (`error` says why).
    static std::optional<Reader> fromFile(const QString& path, QString* error = nullptr);

    struct Block {
        QString table;
        qint64 nameRecord = 0;  // the table-name record; its values follow it
        qint64 valueCount = 0;  // the value records up to the next name or the marker
        qint64 firstValueRecord() const { return nameRecord + 1; }
    };
    const QList<Block>& blocks() const { return blocks_; }
    // Value records before the first table name: no table claims them.
    qint64 strayValues() const { return stray_; }
    // The marker's record number; 0 when the file has none (then it has no summary part).
    qint64 markerRecord() const { return marker_; }
    qint64 firstSummary() const { return marker_ ? firstSummaryRecord(marker_) : 0; }
    qint64 summaryCount() const { return summaryCount_; }

    // The 35 bytes of a table record, the 5000 of a summary record (numbered from the file's
    // start); empty past the end.
    QByteArray tableRecord(qint64 record) const;
    QByteArray summaryRecord(qint64 record) const;

    // The text of the value at `index` (from 0) of a block. Throws CompressedTextError when the
    // record holds no compressed text.
    QString value(const Block& block, qint64 index) const;

    struct Summary {
        std::optional<qint64> matchCode;  // none when the ten characters are not a number
        QString summary;  // the stored summary: a compressed text, one character per byte
    };
    // Summary record `index` (from 0). Throws CompressedTextError as value() does.
    Summary summary(qint64 index) const;

private:
    QByteArray bytes_;
    QList<Block> blocks_;
    qint64 stray_ = 0;
    qint64 marker_ = 0;
    qint64 summaryCount_ = 0;
};

}  // namespace pack
