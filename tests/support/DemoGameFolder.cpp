#include "support/DemoGameFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

#include "tools/demo/DemoGame.h"

namespace {

// The folder the demo game is made in once, removed when the test program ends; nothing when it
// could not be made.
std::optional<QString> templateFolder() {
    static QTemporaryDir dir;
    static const std::optional<QString> folder = []() -> std::optional<QString> {
        const QString game = dir.filePath(QStringLiteral("demo-game"));
        if (!dir.isValid() || !demo::makeDemoGame(game)) {
            return std::nullopt;
        }
        return game;
    }();
    return folder;
}

bool copyFile(const QFileInfo& from, const QString& to) {
    if (QFileInfo::exists(to) && !QFile::remove(to)) {
        return false;
    }
    if (!QFile::copy(from.filePath(), to)) {
        return false;
    }
    // The statistics refresh dates the week by a file's time: the copy keeps it.
    QFile copy(to);
    return copy.open(QIODevice::ReadWrite) &&
           copy.setFileTime(from.lastModified(), QFileDevice::FileModificationTime);
}

}  // namespace

bool placeDemoGame(const QString& folder) {
    const std::optional<QString> source = templateFolder();
    if (!source || !QDir().mkpath(folder)) {
        return false;
    }
    const QDir from(*source);
    QDirIterator it(*source, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString to = folder + u'/' + from.relativeFilePath(entry.filePath());
        const bool copied = entry.isDir() ? QDir().mkpath(to) : copyFile(entry, to);
        if (!copied) {
            return false;
        }
    }
    return true;
}
