#include "support/FileFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <dlfcn.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "support/TestSupport.h"

namespace {

// Mounts made from here on are this test program's alone and go with it, even when it crashes.
bool mayMount() {
    static const bool ready = [] {
        if (qEnvironmentVariableIntValue("VALMORA_TEST_NO_MOUNT") == 1 || ::geteuid() != 0) {
            return false;
        }
        return ::unshare(CLONE_NEWNS) == 0 &&
               ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    return ready;
}

// The files PinnedFile holds where it cannot mount: the rename and unlink below refuse to move
// or remove them. Never destroyed: files are still removed while the program's statics go.
QSet<QString>& pinnedPaths() {
    static auto* paths = new QSet<QString>;
    return *paths;
}

// Room for a game folder of the demo game's size and what a test adds to it.
constexpr const char* kDiskSize = "size=16m";

}  // namespace

// Every rename of the test program, the program's own included, comes here first.
extern "C" int rename(const char* from, const char* to) {
    if (!pinnedPaths().isEmpty() &&
        pinnedPaths().contains(QDir::cleanPath(QFile::decodeName(from)))) {
        errno = EBUSY;
        return -1;
    }
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    return real(from, to);
}

// And every removal of a file.
extern "C" int unlink(const char* path) {
    if (!pinnedPaths().isEmpty() && pinnedPaths().contains(QDir::cleanPath(
                                        QFileInfo(QFile::decodeName(path)).absoluteFilePath()))) {
        errno = EBUSY;
        return -1;
    }
    using Unlink = int (*)(const char*);
    static const auto real = reinterpret_cast<Unlink>(::dlsym(RTLD_NEXT, "unlink"));
    return real(path);
}

FullDisk::FullDisk(const QString& folder) : folder_(QDir::cleanPath(folder)) {
    QDir().mkpath(folder_);
    filler_ = folder_ + QStringLiteral("/.filler");
    if (!mayMount()) {
        return;
    }
    const QByteArray path = QFile::encodeName(folder_);
    mounted_ = ::mount("tmpfs", path.constData(), "tmpfs", 0, kDiskSize) == 0;
    // A working directory in the folder still stands on the disk under the new one.
    if (mounted_ && QDir::cleanPath(QDir::currentPath()) == folder_) {
        QDir::setCurrent(folder_);
    }
}

FullDisk::~FullDisk() {
    release();
    if (mounted_) {
        // Detached: a working directory still in it keeps it until the test moves on.
        ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
}

bool FullDisk::fill(qint64 room) {
    if (!mounted_) {
        limit_ = ResourceLimit::fileSize(0);
        return limit_->active();
    }
    const int fd = ::open(QFile::encodeName(filler_).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    static const char zeros[65536] = {};
    int error = 0;
    for (size_t chunk = sizeof zeros; chunk > 0 && error == 0;) {
        const ssize_t n = ::write(fd, zeros, chunk);
        if (n < 0 && errno == ENOSPC) {
            chunk /= 2;  // the last pages fill with smaller writes
        } else if (n < 0) {
            error = errno;
        }
    }
    if (error == 0 && room > 0) {
        struct stat st {};
        error = ::fstat(fd, &st) == 0 && ::ftruncate(fd, std::max<off_t>(0, st.st_size - room)) == 0
                    ? 0
                    : errno;
    }
    ::close(fd);
    return error == 0;
}

void FullDisk::release() {
    limit_.reset();
    if (mounted_) {
        QFile::remove(filler_);
    }
}

QString FullDisk::reason() const {
    return qt_error_string(mounted_ ? ENOSPC : EFBIG);
}

ReadOnlyFile::ReadOnlyFile(const QString& path) : path_(QFileInfo(path).absoluteFilePath()) {
    const QByteArray p = QFile::encodeName(path_);
    if (mayMount()) {
        mounted_ = ::mount(p.constData(), p.constData(), nullptr, MS_BIND, nullptr) == 0;
        if (mounted_ && ::mount(nullptr, p.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                                nullptr) == 0) {
            active_ = true;
        }
        return;
    }
    struct stat st {};
    if (::geteuid() != 0 && ::stat(p.constData(), &st) == 0 &&
        ::chmod(p.constData(), st.st_mode & 0555) == 0) {
        previousMode_ = static_cast<int>(st.st_mode & 07777);
        active_ = true;
    }
}

ReadOnlyFile::~ReadOnlyFile() {
    const QByteArray p = QFile::encodeName(path_);
    if (mounted_) {
        ::umount2(p.constData(), MNT_DETACH);
    } else if (active_) {
        ::chmod(p.constData(), static_cast<mode_t>(previousMode_));
    }
}

PinnedFile::PinnedFile(const QString& path) : path_(QFileInfo(path).absoluteFilePath()) {
    if (!QFileInfo(path_).isFile()) {
        return;
    }
    if (mayMount()) {
        const QByteArray p = QFile::encodeName(path_);
        mounted_ = ::mount(p.constData(), p.constData(), nullptr, MS_BIND, nullptr) == 0;
        active_ = mounted_;
    }
    if (!active_) {
        pinnedPaths().insert(QDir::cleanPath(path_));
        active_ = true;
    }
}

PinnedFile::~PinnedFile() {
    if (mounted_) {
        ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
    } else {
        pinnedPaths().remove(QDir::cleanPath(path_));
    }
}

QString PinnedFile::reason() const {
    return qt_error_string(EBUSY);
}
