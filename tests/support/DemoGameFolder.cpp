#include "support/DemoGameFolder.h"

#include <QFile>

#include "support/TestSupport.h"

bool placeDemoGame(const QString& folder) {
    // The statistics refresh dates the week by a file's time: the copy keeps it.
    return copyFolderAsItIs(QStringLiteral(TEST_DATA_DIR "/demo-game"), folder);
}

bool placeDemoStatsHistory(const QString& path, QString* error) {
    QFile made(QStringLiteral(TEST_DATA_DIR "/demo-stats-history.mdb"));
    if (made.copy(path)) {
        return true;
    }
    *error = QStringLiteral("%1 could not be copied to %2: %3")
                 .arg(made.fileName(), path, made.errorString());
    return false;
}
