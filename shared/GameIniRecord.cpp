/*
 * Reads the fixed-length game.ini record and scrambles or unscrambles its fields. Each non-blank
 * byte is shifted by kScrambleOffset plus its 1-based position, and the char cast wraps the result
 * modulo 256. The charset field is cut out of the raw record, unscrambled and parsed as a leading
 * number.
 */
#include "shared/GameIniRecord.h"

#include <QFile>

#include <cstdint>

#include "platform/Numbers.h"

QByteArray UnscrambleField(const QByteArray& field) {
    QByteArray plain = field;
    // Position is 1-based: 'A' (65) at position 2 is stored as 65 + 23 + 2 = 90.
    for (qsizetype p = 1; p <= plain.size(); ++p) {
        if (plain[p - 1] != ' ') {
            plain[p - 1] = static_cast<char>(static_cast<unsigned char>(plain[p - 1]) -
                                             GameIni::kScrambleOffset - p);
        }
    }
    return plain;
}

QByteArray ScrambleField(const QByteArray& field) {
    QByteArray stored = field;
    for (qsizetype p = 1; p <= stored.size(); ++p) {
        if (stored[p - 1] != ' ') {
            stored[p - 1] = static_cast<char>(static_cast<unsigned char>(stored[p - 1]) +
                                              GameIni::kScrambleOffset + p);
        }
    }
    return stored;
}

std::optional<QByteArray> ReadGameIniRecord(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Only the first kRecordLength bytes are read, so a longer file is still accepted.
    QByteArray record = file.read(GameIni::kRecordLength);
    if (record.size() < GameIni::kRecordLength) {
        return std::nullopt;
    }
    return record;
}

int GameIniCharset(const QByteArray& record) {
    // The charset field follows the game name field, at offset 40 and 3 characters wide.
    const QByteArray field =
        UnscrambleField(record.mid(GameIni::kGameNameWidth, GameIni::kCharsetWidth));
    return platform::leadingNumber<std::int16_t>(QString::fromLatin1(field).trimmed()).value_or(0);
}
