#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

namespace {

// Of the 255 bytes a file name may have, what is left for the file's own name once the dot and
// the random ending of the temporary name are added.
constexpr qsizetype kTemporaryNameRoom = 255 - 24;

constexpr QLatin1StringView kTemporaryMark(".new-");

// What a temporary file's name keeps of the name `name` of the file being written: all of it, or
// as many whole characters from its start as fit the room in UTF-8, the encoding of file names
// here. Half of a character past the BMP would be written as a replacement character, and the
// temporary file would then be known by no name that the writer could give.
QString temporaryStem(const QString& name) {
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < name.size();) {
        const bool pair =
            name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate();
        const char16_t unit = name[i].unicode();
        const qsizetype width = pair ? 4 : unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
        if (bytes + width > kTemporaryNameRoom) {
            return name.first(i);
        }
        bytes += width;
        i += pair ? 2 : 1;
    }
    return name;
}

// The name of the temporary file for a file of name `name`, with the random ending `number`.
QString temporaryName(const QString& name, quint32 number) {
    return u'.' + temporaryStem(name) + kTemporaryMark + QString::number(number, 36);
}

// The file an AtomicFileWriter of `path` replaces, beside which it makes its temporary file: a
// link keeps pointing where it did, so the file it names is the one replaced.
QFileInfo writtenFile(const QString& path) {
    const QFileInfo info(path);
    return QFileInfo(info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath());
}

QString systemReason(int code) {
    return qt_error_string(code);
}

// Locks a temporary file just made for as long as it stays open, so that the clean-up of cut
// saves leaves it alone; true when the file is still there once locked. A file system that
// cannot lock writes unprotected, as it did before locks.
bool holdsLinkedFile(int fd) {
    if (::flock(fd, LOCK_EX) != 0) {
        return true;
    }
    struct stat st {};
    return ::fstat(fd, &st) != 0 || st.st_nlink > 0;
}

// Removes the file at `path` when it is a plain file that no writer holds: the lock is taken
// without waiting, and the name must still be the file that was locked.
bool removeUnheldFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool removed = false;
    struct stat held {};
    struct stat named {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
        ::lstat(name.constData(), &named) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino) {
        removed = ::unlink(name.constData()) == 0;
    }
    ::close(fd);
    return removed;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(QString path) : path_(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter() {
    cancel();
}

bool AtomicFileWriter::fail(const QString& reason) {
    error_ = reason;
    cancel();
    return false;
}

bool AtomicFileWriter::open() {
    cancel();
    error_.clear();
    const QFileInfo targetInfo = writtenFile(path_);
    target_ = targetInfo.absoluteFilePath();
    const QByteArray target = QFile::encodeName(target_);
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) {
        return fail(systemReason(EISDIR));
    }
    // Named after the file, so that one left by a crash says whose it was; cut so that the name
    // stays within what a folder can hold even beside a file of the longest name.
    const QString name = targetInfo.fileName();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = targetInfo.absolutePath() + u'/' +
                                  temporaryName(name, QRandomGenerator::global()->generate());
        fd_ = ::open(QFile::encodeName(candidate).constData(),
                     O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0) {
            if (errno != EEXIST) {
                return fail(systemReason(errno));
            }
            continue;
        }
        if (holdsLinkedFile(fd_)) {
            temporary_ = candidate;
            break;
        }
        // Another program's clean-up took the new file for a leftover between its making and
        // its lock: it is gone, so another name is tried.
        ::close(fd_);
        fd_ = -1;
    }
    if (fd_ < 0) {
        return fail(systemReason(EEXIST));
    }
    if (exists) {
        // The new file keeps the old one's permissions, as an overwrite in place would.
        ::fchmod(fd_, old.st_mode & 07777);
    }
    return true;
}

bool AtomicFileWriter::write(const char* data, qint64 size) {
    if (fd_ < 0) {
        return fail(error_.isEmpty() ? systemReason(EBADF) : error_);
    }
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(systemReason(errno));
        }
        if (n == 0) {
            return fail(systemReason(ENOSPC));
        }
        data += n;
        size -= n;
    }
    return true;
}

bool AtomicFileWriter::commit() {
    if (fd_ < 0) {
        return fail(error_.isEmpty() ? systemReason(EBADF) : error_);
    }
    if (modified_) {
        const timespec times[2] = {{static_cast<time_t>(*modified_), 0},
                                   {static_cast<time_t>(*modified_), 0}};
        if (::futimens(fd_, times) != 0) {
            return fail(systemReason(errno));
        }
    }
    if (::fsync(fd_) != 0) {
        return fail(systemReason(errno));
    }
    if (beforeRename()) {
        beforeRename()(temporary_);
    }
    // Renamed while still open: closing lets go of the lock, and a start clearing leftovers in
    // between would take the finished file for one.
    if (::rename(QFile::encodeName(temporary_).constData(),
                 QFile::encodeName(target_).constData()) != 0) {
        return fail(systemReason(errno));
    }
    temporary_.clear();
    if (syncFolder_) {
        syncFolder(QFileInfo(target_).absolutePath());
    }
    // Every byte is synced and in its place: a late error of the close changes nothing of that.
    ::close(fd_);
    fd_ = -1;
    return true;
}

void syncFolder(const QString& folder) {
    if (folderSynced()) {
        folderSynced()(folder);
    }
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::function<void(const QString&)>& folderSynced() {
    static std::function<void(const QString&)> observer;
    return observer;
}

std::function<void(const QString&)>& AtomicFileWriter::beforeRename() {
    static std::function<void(const QString&)> observer;
    return observer;
}

void AtomicFileWriter::cancel() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.isEmpty()) {
        ::unlink(QFile::encodeName(temporary_).constData());
        temporary_.clear();
    }
}

bool isAtomicTemporaryName(const QString& fileName) {
    const qsizetype mark = fileName.lastIndexOf(kTemporaryMark);
    // A dot, a name of at least one character, the mark and the number.
    if (!fileName.startsWith(u'.') || mark < 2) {
        return false;
    }
    const QStringView number = QStringView(fileName).mid(mark + kTemporaryMark.size());
    bool ok = false;
    const qulonglong value = number.toULongLong(&ok, 36);
    // Written back the same way: small letters, no sign, no leading zero, no blank.
    return ok && value <= 0xFFFFFFFFull &&
           number == QString::number(static_cast<quint32>(value), 36);
}

bool isAtomicTemporaryOf(const QString& fileName, const QString& name) {
    const QString stem = temporaryStem(name);
    // The quick test first: a clean-up asks this of every name a folder holds.
    return fileName.startsWith(u'.') && QStringView(fileName).sliced(1).startsWith(stem) &&
           fileName.lastIndexOf(kTemporaryMark) == 1 + stem.size() &&
           isAtomicTemporaryName(fileName);
}

namespace {

// Removes from `folder` the plain files, not held by a running writer, whose names `isLeftover`
// takes; the number removed.
int removeUnheldFiles(const QString& folder,
                      const std::function<bool(const QString&)>& isLeftover) {
    int removed = 0;
    const QDir dir(folder);
    // Hidden names included; a link is not listed, so neither it nor what it names goes.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (entry.isFile() && !entry.isSymLink() && isLeftover(entry.fileName()) &&
            removeUnheldFile(entry.filePath())) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace

int removeAtomicLeftovers(const QString& folder) {
    return removeUnheldFiles(folder, isAtomicTemporaryName);
}

int removeAtomicLeftoversOf(const QString& path) {
    const QFileInfo file = writtenFile(path);
    return removeUnheldFiles(file.absolutePath(), [name = file.fileName()](const QString& entry) {
        return isAtomicTemporaryOf(entry, name);
    });
}

bool writeFileAtomic(const QString& path, const QByteArray& data, QString* error) {
    AtomicFileWriter file(path);
    if (!file.open() || !file.write(data) || !file.commit()) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    return true;
}

bool writeFileAtomicIfChanged(const QString& path, const QByteArray& data, QString* error) {
    QFile old(path);
    // The size first: a file that differs in it is not read at all.
    if (old.size() == data.size() && old.open(QIODevice::ReadOnly) && old.readAll() == data) {
        return true;
    }
    return writeFileAtomic(path, data, error);
}

}  // namespace platform
