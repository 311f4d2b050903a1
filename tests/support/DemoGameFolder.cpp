#include "support/DemoGameFolder.h"

#include <QTemporaryDir>

#include <optional>

#include "support/TestSupport.h"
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

}  // namespace

bool placeDemoGame(const QString& folder) {
    // The statistics refresh dates the week by a file's time: the copy keeps it.
    const std::optional<QString> source = templateFolder();
    return source && copyFolderAsItIs(*source, folder);
}
