/*
 * Resolves game.ini in the folder, reads its record, and returns the character set that the record
 * names, or no value when there is no record.
 */
#include "viewer/packs/GameCharset.h"

#include "platform/Paths.h"
#include "shared/GameIniRecord.h"

std::optional<int> ReadGameCharset(const QString& folder) {
    const std::optional<QByteArray> record =
        ReadGameIniRecord(platform::resolvePath(folder, QString::fromLatin1(GameIni::kFileName)));
    if (!record) {
        return std::nullopt;
    }
    return GameIniCharset(*record);
}
