#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Writes a whole file through a temporary file that replaces the old one only when every byte
// is on disk, so that a crash never leaves half a file. On failure `error` says why and the
// earlier file is left as it was.
bool writeFileAtomic(const QString& path, const QByteArray& data, QString* error = nullptr);

}  // namespace platform
