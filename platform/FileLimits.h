#pragma once

#include <QString>
#include <QtGlobal>

// How large a file from the game master may be. The largest game files (a large game's squad
// sheets and club squads) are a few megabytes at most; anything far beyond that is a damaged or
// hostile file, which is refused instead of filling the disk or the memory.
namespace platform {

inline constexpr qint64 kMaxGameFileBytes = qint64(64) * 1024 * 1024;
// All the entries of one archive together, unpacked.
inline constexpr qint64 kMaxArchiveBytes = 4 * kMaxGameFileBytes;

// A limit as the messages give it: "64 MiB".
inline QString limitText(qint64 bytes) {
    return QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024));
}

}  // namespace platform
