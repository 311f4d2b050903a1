/*
 * Moves files by plain rename and never overwrites a target. MoveJournal keeps each successful
 * move so that a change that fails partway can be rolled back in reverse order.
 */
#include "platform/FileMoves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace platform {

bool entryExists(const QString& path) {
    struct stat st {};
    // lstat does not follow links, so a link that leads nowhere still counts as an entry and
    // blocks a move onto it.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QStringList filesDirectlyIn(const QString& folder) {
    QStringList files;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : entries) {
        // isDir follows links, so a link to a folder is not returned as a file.
        if (!info.isDir()) {
            files.append(info.absoluteFilePath());
        }
    }
    return files;
}

bool moveFile(const QString& from, const QString& to, QString* error) {
    const QByteArray target = QFile::encodeName(to);
    int code = 0;
    // rename on its own would replace a file already at `to`, so an existing entry is refused
    // first with EEXIST.
    if (entryExists(to)) {
        code = EEXIST;
    } else if (::rename(QFile::encodeName(from).constData(), target.constData()) != 0) {
        code = errno;
    }
    if (code != 0 && error) {
        *error = qt_error_string(code);
    }
    return code == 0;
}

bool MoveJournal::move(const QString& from, const QString& to, QString* error) {
    if (!moveFile(from, to, error)) {
        return false;
    }
    moves_.append({from, to});
    return true;
}

QList<StuckMove> MoveJournal::undo() {
    QList<StuckMove> stuck;
    // Going from the last move back undoes chained moves in the right order: after A to B and then
    // B to C, C returns to B before B returns to A.
    for (qsizetype i = moves_.size() - 1; i >= 0; --i) {
        QString error;
        if (!moveFile(moves_[i].to, moves_[i].from, &error)) {
            stuck.append({moves_[i].to, error});
        }
    }
    moves_.clear();
    return stuck;
}

}  // namespace platform
