/*
 * Copies the demo game and statistics history built for the tests into a case's folder, and moves
 * squad sheets on to a later turn by rewriting their bytes.
 */
#include "support/DemoGameFolder.h"

#include <QDir>
#include <QFile>

#include "support/TestSupport.h"

bool placeDemoGame(const QString& folder) {
    // The statistics refresh dates the week by a file's time: the copy keeps it.
    return copyFolderAsItIs(QStringLiteral(TEST_DATA_DIR "/demo-game"), folder);
}

bool placeDemoStatsHistory(const QString& path, QString* error) {
    QFile made(QStringLiteral(TEST_DATA_DIR "/demo-stats-history.mdb"));
    // QFile::copy fails when the target already exists; the error then names both files and Qt's
    // reason.
    if (made.copy(path)) {
        return true;
    }
    *error = QStringLiteral("%1 could not be copied to %2: %3")
                 .arg(made.fileName(), path, made.errorString());
    return false;
}

bool moveSquadSheetsTurn(const QString& folder, const QByteArray& from, const QByteArray& to) {
    const QDir sheets(folder + QStringLiteral("/Squadsheets"));
    bool moved = false;
    // Only files named like *sq*.txt are read, and each one holding from has every occurrence
    // replaced.
    for (const QString& name : sheets.entryList({QStringLiteral("*sq*.txt")}, QDir::Files)) {
        QByteArray bytes = readTestFile(sheets.filePath(name));
        if (!bytes.contains(from)) {
            continue;  // a weekly file beside the sheets
        }
        if (!writeTestFile(sheets.filePath(name), bytes.replace(from, to))) {
            return false;
        }
        moved = true;
    }
    // True only when at least one sheet held from and every file that held it was written.
    return moved;
}
