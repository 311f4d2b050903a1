#include "viewer/packs/GameCharset.h"

#include <QFile>

#include <cstdint>

#include "platform/Numbers.h"
#include "platform/Paths.h"

namespace {

// game.ini is one record of fixed-width fields that the game master's tool writes scrambled: the
// game's name in 40 bytes, then its character set in 3. Each byte but a blank is stored raised
// by 23 and by its position in its field, counted from 1.
constexpr qint64 kRecordLength = 436;
constexpr qsizetype kCharsetAt = 40;
constexpr qsizetype kCharsetWidth = 3;
constexpr int kScrambleOffset = 23;

}  // namespace

std::optional<int> ReadGameCharset(const QString& folder) {
    QFile file(platform::resolvePath(folder, QStringLiteral("game.ini")));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray record = file.read(kRecordLength);
    if (record.size() < kRecordLength) {
        return std::nullopt;
    }
    QByteArray field = record.mid(kCharsetAt, kCharsetWidth);
    for (qsizetype p = 1; p <= field.size(); ++p) {
        if (field[p - 1] != ' ') {
            field[p - 1] =
                static_cast<char>(static_cast<unsigned char>(field[p - 1]) - kScrambleOffset - p);
        }
    }
    // A 16-bit number, as the client keeps it; one past that is no character set.
    return platform::leadingNumber<std::int16_t>(QString::fromLatin1(field).trimmed()).value_or(0);
}
