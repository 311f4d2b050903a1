/*
 * Builds statistics packs byte by byte for the viewer tests. Table names and compressed values go
 * into 35-byte, space-padded records, followed by a "Summary" marker record. Then come zero bytes
 * up to the first summary slot, and 5000-byte summary records, each led by a ten-digit match code.
 * A compressed text is its declared length in decimal, a colon, then a zlib stream. noRepeats,
 * zerosWith and firstDifference help tests build input and report a mismatch by record.
 */
#include "pack_fixture.h"

#include <zlib.h>

#include "platform/CodePage.h"

namespace {

// Text too long for its record ends the test program instead of being cut, so a fixture can never
// build a pack silently different from the one intended.
QByteArray padded(const QByteArray& text, qsizetype length) {
    if (text.size() > length) {
        qFatal("a fixture record of %lld bytes does not fit %lld", qlonglong(text.size()),
               qlonglong(length));
    }
    return text + QByteArray(length - text.size(), ' ');
}

}  // namespace

QByteArray zlibCompressed(const QString& text) {
    // The declared length is the QString's length, counted before encoding to windows-1252.
    return zlibDeclaring(text.size(), platform::CodePage::windows1252().encode(text));
}

QByteArray zlibDeclaring(qint64 length, const QByteArray& plain) {
    // compressBound gives zlib's worst-case output size, so compress cannot run out of room; the
    // buffer is cut to the real size afterwards.
    QByteArray out(static_cast<qsizetype>(compressBound(static_cast<uLong>(plain.size()))), '\0');
    uLongf size = static_cast<uLongf>(out.size());
    if (compress(reinterpret_cast<Bytef*>(out.data()), &size,
                 reinterpret_cast<const Bytef*>(plain.constData()),
                 static_cast<uLong>(plain.size())) != Z_OK) {
        qFatal("zlib failed");
    }
    out.truncate(static_cast<qsizetype>(size));
    // For example, a four-character text gives "4:" followed by its zlib stream.
    return QByteArray::number(length) + ':' + out;
}

QString noRepeats(int length) {
    QString text;
    quint32 seed = 7;
    while (text.size() < length) {
        // A linear congruential step from a fixed seed, so every call returns the same text. Bits
        // 16 and up, taken modulo 94, pick a character from '!' to '~'.
        seed = seed * 1103515245u + 12345u;
        text.append(QChar(u'!' + static_cast<char16_t>((seed >> 16) % 94)));
    }
    return text;
}

QStringList zerosWith(int count, const QList<std::pair<int, QString>>& set) {
    QStringList row(count, QStringLiteral("0"));
    for (const auto& [column, text] : set) {
        row[column] = text;
    }
    return row;
}

PackBuilder& PackBuilder::block(const QString& table, const QList<QStringList>& rows) {
    // The table name takes one record, then every value of every row follows flat, row by row and
    // column by column, with no row separator.
    table_ += padded(table.toLatin1(), 35);
    for (const QStringList& row : rows) {
        for (const QString& value : row) {
            table_ += padded(zlibCompressed(value), 35);
        }
    }
    return *this;
}

PackBuilder& PackBuilder::summary(qint64 matchCode, const QString& stored) {
    return rawSummary(matchCode, zlibCompressed(stored));
}

PackBuilder& PackBuilder::rawBlock(const QString& table, const QList<QByteArray>& values) {
    table_ += padded(table.toLatin1(), 35);
    for (const QByteArray& value : values) {
        table_ += padded(value, 35);
    }
    return *this;
}

PackBuilder& PackBuilder::rawSummary(qint64 matchCode, const QByteArray& compressed) {
    // The code is zero-padded to ten digits, so 42 becomes "0000000042"; right(10) keeps only the
    // last ten digits of a longer code. The whole record is padded to 5000 bytes.
    summaries_.append(padded(
        (QByteArray("0000000000") + QByteArray::number(matchCode)).right(10) + compressed, 5000));
    return *this;
}

QByteArray PackBuilder::bytes() const {
    // The marker record is always written, even when no summary follows.
    QByteArray out = table_ + padded("Summary", 35);
    if (summaries_.isEmpty()) {
        return out;
    }
    // marker counts the 35-byte records up to and including the marker. For two table records plus
    // the marker, marker is 3 and first is (4 * 35) / 5000 + 3 = 3, so zeros fill the pack to
    // 10000 bytes and summaries start at the third 5000-byte record.
    const qint64 marker = out.size() / 35;
    const qint64 first = ((marker + 1) * 35) / 5000 + 3;
    out += QByteArray((first - 1) * 5000 - out.size(), '\0');
    for (const QByteArray& record : summaries_) {
        out += record;
    }
    return out;
}

QString firstDifference(const QByteArray& actual, const QByteArray& expected) {
    if (actual == expected) {
        return QString();
    }
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) {
        ++at;
    }
    // The difference is reported by the 35-byte record holding it, numbered from 1. When one pack
    // is a prefix of the other, at is the shorter one's size.
    const qsizetype start = at - at % 35;
    return QStringLiteral(
               "%1 bytes against %2; first difference at byte %3, record %4: %5 "
               "against %6")
        .arg(actual.size())
        .arg(expected.size())
        .arg(at)
        .arg(start / 35 + 1)
        .arg(QString::fromLatin1(actual.mid(start, 35).toHex(' ')),
             QString::fromLatin1(expected.mid(start, 35).toHex(' ')));
}
