#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Statistics packs assembled by the tests from the pack's layout with zlib itself, never by
// the viewer's writer: 35-byte table records, the marker, then the summary records of 5000
// bytes from record ((N + 1) * 35) / 5000 + 3.
class PackBuilder {
public:
    // A table-name record and then one value record per text.
    PackBuilder& block(const QString& table, const QList<QStringList>& rows);
    PackBuilder& summary(qint64 matchCode, const QString& stored);
    // The same with each value's or summary's compressed text as given, declared length and all.
    PackBuilder& rawBlock(const QString& table, const QList<QByteArray>& values);
    PackBuilder& rawSummary(qint64 matchCode, const QByteArray& compressed);
    QByteArray bytes() const;

private:
    QByteArray table_;
    QList<QByteArray> summaries_;
};

// A text's length, ":" and zlib's compress() of its windows-1252 bytes.
QByteArray zlibCompressed(const QString& text);
// `length`, ":" and zlib's compress() of `plain`: a compressed text that may declare another
// length than its text's.
QByteArray zlibDeclaring(qint64 length, const QByteArray& plain);

// Printable text without repeated letter groups, which zlib cannot shorten.
QString noRepeats(int length);

// `count` texts "0" with some replaced: a row of a table whose unset columns read as 0.
QStringList zerosWith(int count, const QList<std::pair<int, QString>>& set);

// Empty when the two packs are the same; else which 35-byte record differs first, and how.
QString firstDifference(const QByteArray& actual, const QByteArray& expected);
