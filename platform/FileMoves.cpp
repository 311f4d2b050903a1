#include "platform/FileMoves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

bool entryExists(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

std::optional<QByteArray> plainFileBytes(const QString& path, qint64 maxBytes,
                                         const QString& tooLarge, QString* why) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *why = errno == ELOOP ? QStringLiteral("it is a link, not a file") : qt_error_string(errno);
        return std::nullopt;
    }
    QFile file;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *why = QStringLiteral("it is not a plain file");
        return std::nullopt;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *why = file.errorString();
        return std::nullopt;
    }
    if (st.st_size > maxBytes) {
        *why = QStringLiteral("it holds %1 bytes, more than ").arg(st.st_size) + tooLarge;
        return std::nullopt;
    }
    return file.read(maxBytes);
}

QStringList filesDirectlyIn(const QString& folder) {
    QStringList files;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : entries) {
        if (!info.isDir()) {
            files.append(info.absoluteFilePath());
        }
    }
    return files;
}

bool moveFile(const QString& from, const QString& to, QString* error) {
    const QByteArray target = QFile::encodeName(to);
    int code = 0;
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
