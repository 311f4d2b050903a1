#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace platform {

// What a JSON file the program wrote for itself, and reads back as outside input (Load Turn's
// journal, the orders held aside), must be to be read at all.
struct OwnJsonKind {
    QString kindKey;  // the member that names the kind of file
    QString kind;     // its value
    int version = 1;  // the member "version"
    qint64 maxBytes = 0;
    QString tooLarge;  // "it holds N bytes, more than " and this
    QString notOurs;   // what is wrong with a file of another kind, or not JSON at all
};

// The object of such a file when it is a plain file of at most its size, of its kind and version:
// a link could name anything, and a pipe would wait for a writer that never comes. None
// otherwise, with what is wrong in `why`.
std::optional<QJsonObject> readOwnJsonFile(const QString& path, const OwnJsonKind& kind,
                                           QString* why);

// The same for a kind whose earlier versions, from `oldestVersion` to its own, are still read:
// the reader tells them apart by the member "version".
std::optional<QJsonObject> readOwnJsonFile(const QString& path, const OwnJsonKind& kind,
                                           int oldestVersion, QString* why);

}  // namespace platform
