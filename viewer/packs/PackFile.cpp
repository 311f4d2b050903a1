/*
 * Writes and reads the statistics pack. Free functions map a database column to a kind and a value
 * to and from the pack's text. Writer appends fixed-length records to a buffer that goes to the
 * sink in pieces of about a megabyte. Reader maps a byte array into table blocks, the marker and
 * summary records, decoding a value only when asked. Writer's calls must come in this order:
 * beginTable then addValue for each table, endTables once, addSummary for each summary, and finish
 * last to hand over the remaining bytes.
 */
#include "viewer/packs/PackFile.h"

#include <QDate>
#include <QFile>
#include <QLocale>

#include <algorithm>

#include "platform/CodePage.h"
#include "platform/SqlDatabase.h"

namespace pack {

namespace {

// Both valueText and valueFromText use this form, so it is the one form a pack's dates travel in.
const QString kDateForm = QStringLiteral("dd/MM/yyyy");

// Bytes are handed to the sink in pieces of about this size, not record by record.
constexpr qsizetype kSinkChunk = 1 << 20;

// INT is tested first, so "INTEGER" is Whole even for a column named Date; "FLOAT" and "DOUBLE"
// match by their first four letters; a Date-named column of any other type is Date.
ColumnKind kindOf(const QString& name, const QString& type) {
    const QString t = type.toUpper();
    if (t.contains(u"INT")) {
        return ColumnKind::Whole;
    }
    if (t.contains(u"REAL") || t.contains(u"FLOA") || t.contains(u"DOUB")) {
        return ColumnKind::Real;
    }
    // Every date column of the statistics database is called Date and stored as ISO text.
    if (name.compare(u"Date", Qt::CaseInsensitive) == 0) {
        return ColumnKind::Date;
    }
    return ColumnKind::Text;
}

bool isWholeNumber(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
            return true;
        default:
            return false;
    }
}

// Filler that pads a record to its fixed length.
QByteArray spaces(qint64 count) {
    return QByteArray(static_cast<qsizetype>(count), ' ');
}

// Only spaces count as filler, as a reader of the format strips them.
QByteArray trimSpaces(const QByteArray& bytes) {
    qsizetype from = 0;
    qsizetype to = bytes.size();
    while (from < to && bytes[from] == ' ') {
        ++from;
    }
    while (to > from && bytes[to - 1] == ' ') {
        --to;
    }
    return bytes.mid(from, to - from);
}

// The reverse of addValue: uncompress first, then decode the bytes in the game's code page.
QString uncompressRecord(const QByteArray& bytes) {
    return platform::gameCodePage().decode(UncompressBytes(bytes));
}

}  // namespace

// Built once, on first call, and shared by every caller.
const QStringList& tableNames() {
    static const QStringList names = {QStringLiteral("Clubs"),     QStringLiteral("Coaching"),
                                      QStringLiteral("Managers"),  QStringLiteral("MatchGoal"),
                                      QStringLiteral("MatchMain"), QStringLiteral("MatchPlayer"),
                                      QStringLiteral("MatchTeam"), QStringLiteral("Skills"),
                                      QStringLiteral("Tables"),    QStringLiteral("Trades")};
    return names;
}

// Example: with the marker at record 200, 201*35 = 7035 bytes, 7035/5000 = 1, plus 3 gives record
// 4, which starts at byte 15000, past the table part.
qint64 firstSummaryRecord(qint64 marker) {
    return ((marker + 1) * kTableRecordLength) / kSummaryRecordLength + 3;
}

std::optional<QList<Column>> tableColumns(platform::SqlDatabase& db, const QString& table,
                                          QString* error) {
    QString quoted = table;
    quoted.replace(u'"', QStringLiteral("\"\""));
    platform::SqlStatement info = db.run(QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted));
    if (!info.ok()) {
        if (error) {
            *error = info.error();
        }
        return std::nullopt;
    }
    QList<Column> columns;
    while (info.next()) {
        // In table_info's result, field 1 is the column name and field 2 its declared type.
        const QString name = info.value(1).toString();
        columns.append(Column{name, kindOf(name, info.value(2).toString())});
    }
    // table_info gives no rows, not an error, for a table that is not there, so an empty list
    // stands for a missing table.
    if (columns.isEmpty()) {
        if (error) {
            *error = QStringLiteral("The statistics database has no table %1").arg(table);
        }
        return std::nullopt;
    }
    return columns;
}

QString valueText(const QVariant& value, ColumnKind kind) {
    if (value.isNull()) {
        return QString();
    }
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        // Shortest digits that read back exactly, with no exponent and always "." as the decimal
        // point: 1e20 is written as "100000000000000000000".
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    }
    if (isWholeNumber(value)) {
        return QString::number(value.toLongLong());
    }
    if (value.typeId() == QMetaType::QDate) {
        return value.toDate().toString(kDateForm);
    }
    // An ISO text in a Date column, such as "2026-08-05", becomes "05/08/2026"; any other text
    // goes as it stands.
    const QString text = value.toString();
    if (kind == ColumnKind::Date) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid()) {
            return date.toString(kDateForm);
        }
    }
    return text;
}

QVariant valueFromText(const QString& text, ColumnKind kind) {
    // The empty text of a Text column stays an empty string; only the other kinds turn it into a
    // Null.
    if (kind == ColumnKind::Text) {
        return text;
    }
    if (text.isEmpty()) {
        return QVariant();
    }
    bool ok = false;
    switch (kind) {
        case ColumnKind::Whole: {
            const qlonglong whole = text.toLongLong(&ok);
            if (ok) {
                return whole;
            }
            // A Whole column may receive "3.5", which is stored as the double 3.5 rather than
            // refused.
            const double real = text.toDouble(&ok);
            return ok ? QVariant(real) : QVariant(text);
        }
        case ColumnKind::Real: {
            const double real = text.toDouble(&ok);
            return ok ? QVariant(real) : QVariant(text);
        }
        case ColumnKind::Date: {
            const QDate date = QDate::fromString(text, kDateForm);
            return date.isValid() ? QVariant(date) : QVariant(text);
        }
        case ColumnKind::Text:
            break;
    }
    return text;
}

Writer::Writer(Sink sink) : sink_(std::move(sink)) {}

// The buffer goes to the sink only once it reaches kSinkChunk. It is cleared even when the sink
// fails, and the sink's answer is returned.
bool Writer::flushIfFull() {
    if (buffer_.size() < kSinkChunk) {
        return true;
    }
    const bool written = sink_(buffer_);
    buffer_.clear();
    return written;
}

bool Writer::addTableRecord(const QByteArray& text) {
    buffer_.append(text);
    buffer_.append(spaces(kTableRecordLength - text.size()));
    // Counts 35-byte records, so record_ is the number of the record just written.
    ++record_;
    return flushIfFull();
}

bool Writer::beginTable(const QString& table) {
    return addTableRecord(table.toLatin1());
}

bool Writer::addValue(const QVariant& value, ColumnKind kind) {
    const QString text = valueText(value, kind);
    const platform::CodePage& page = platform::gameCodePage();
    QStringList notHeld;
    // Collects each letter the code page lacks, once. The throw comes before anything is
    // compressed or appended.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (page.holds(text[i])) {
            continue;
        }
        // A letter beyond the first 65536 is two halves, named together.
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        const QString letter = text.mid(i, length);
        if (!notHeld.contains(letter)) {
            notHeld.append(letter);
        }
        // Steps past the second half of a surrogate pair.
        i += length - 1;
    }
    if (!notHeld.isEmpty()) {
        throw TextNotHeld{text, notHeld};
    }
    QByteArray packed = compressor_.compress(text);
    if (packed.size() > kTableRecordLength) {
        ++shortened_;
        // Texts of up to 24 plain characters always fit, so the search ends soon. A number or
        // a date cut short would be another value: it goes as the empty text.
        qsizetype keep = kind == ColumnKind::Text ? text.size() - 1 : 0;
        // Each pass drops one more character. At keep 0 the compressed empty text is taken
        // whatever its size.
        for (;; --keep) {
            packed = compressor_.compress(text.left(keep));
            if (packed.size() <= kTableRecordLength || keep == 0) {
                break;
            }
        }
    }
    return addTableRecord(packed);
}

bool Writer::endTables() {
    if (!addTableRecord(kMarker.toLatin1())) {
        return false;
    }
    // addSummary sees record_ == marker_ only before the first summary, and uses this to pad up to
    // the summary part.
    marker_ = record_;
    return true;
}

bool Writer::addSummary(qint64 matchCode, const QByteArray& summary) {
    const QByteArray packed = compressor_.compressBytes(summary);
    if (packed.size() > kSummaryRoom) {
        // A summary that does not fit is only counted; true lets writing go on.
        ++leftOut_;
        return true;
    }
    if (record_ == marker_) {
        // Nothing reads the bytes between the marker and the first summary record.
        const qint64 first = firstSummaryRecord(marker_);
        // Example: with the marker at record 10, first is 3, and 2*5000 - 10*35 = 9650 zero bytes
        // bring the buffer to byte 10000. From here on, record_ counts 5000-byte records.
        buffer_.append(QByteArray(static_cast<qsizetype>((first - 1) * kSummaryRecordLength -
                                                         marker_ * kTableRecordLength),
                                  '\0'));
        record_ = first - 1;
    }
    // Ten leading zeros, then the last ten characters: 42 becomes "0000000042".
    const QByteArray code = QByteArray("0000000000") + QByteArray::number(matchCode);
    buffer_.append(code.right(kMatchCodeDigits));
    buffer_.append(packed);
    buffer_.append(spaces(kSummaryRoom - packed.size()));
    ++record_;
    return flushIfFull();
}

bool Writer::finish() {
    // Hands over whatever is left, however small.
    if (buffer_.isEmpty()) {
        return true;
    }
    const bool written = sink_(buffer_);
    buffer_.clear();
    return written;
}

Reader::Reader(QByteArray bytes) : bytes_(std::move(bytes)) {
    const qint64 records = bytes_.size() / kTableRecordLength;
    Block* block = nullptr;
    // Only whole 35-byte records are scanned, and only up to the marker; the summary part is never
    // read as table records.
    for (qint64 r = 1; r <= records; ++r) {
        const QByteArray text = trimSpaces(tableRecord(r));
        if (text == kMarker.toLatin1()) {
            marker_ = r;
            break;
        }
        const QString name = QString::fromLatin1(text);
        if (tableNames().contains(name)) {
            blocks_.append(Block{name, r, 0});
            // Points at the last block, and is reset after every append, so it always names the
            // block now being counted.
            block = &blocks_.last();
        } else if (block) {
            ++block->valueCount;
        } else {
            ++stray_;
        }
    }
    if (marker_) {
        // Example: 20000 bytes with the marker at 10 gives first record 3, and 20000/5000 - 3 + 1
        // = 2 summaries. A file that ends before record 3 gives 0.
        summaryCount_ =
            std::max<qint64>(0, bytes_.size() / kSummaryRecordLength - firstSummary() + 1);
    }
}

std::optional<Reader> Reader::fromFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = file.errorString();
        }
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error) {
            *error = file.errorString();
        }
        return std::nullopt;
    }
    return Reader(std::move(bytes));
}

QByteArray Reader::tableRecord(qint64 record) const {
    // Record 1 needs at least 35 bytes; a record that would run past the end gives the empty
    // array.
    if (record < 1 || record * kTableRecordLength > bytes_.size()) {
        return QByteArray();
    }
    return bytes_.mid(static_cast<qsizetype>((record - 1) * kTableRecordLength),
                      static_cast<qsizetype>(kTableRecordLength));
}

QByteArray Reader::summaryRecord(qint64 record) const {
    if (record < 1 || record * kSummaryRecordLength > bytes_.size()) {
        return QByteArray();
    }
    return bytes_.mid(static_cast<qsizetype>((record - 1) * kSummaryRecordLength),
                      static_cast<qsizetype>(kSummaryRecordLength));
}

QString Reader::value(const Block& block, qint64 index) const {
    // The index is counted from the record just after the block's name.
    return uncompressRecord(tableRecord(block.firstValueRecord() + index));
}

Reader::Summary Reader::summary(qint64 index) const {
    const QByteArray record = summaryRecord(firstSummary() + index);
    Summary out;
    bool ok = false;
    const qint64 code = record.left(kMatchCodeDigits).toLongLong(&ok);
    if (ok) {
        out.matchCode = code;
    }
    // Decoded in compressedTextCodePage, not the game's, so that each byte stays one character of
    // the stored compressed text.
    out.summary = compressedTextCodePage().decode(UncompressBytes(record.mid(kMatchCodeDigits)));
    return out;
}

}  // namespace pack
