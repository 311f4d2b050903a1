#include "platform/FolderLock.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

bool FolderLock::claim(const QString& folder) {
    const QString path = QFileInfo(folder).canonicalFilePath();
    if (fd_ >= 0 && path == folder_) {
        return true;
    }
    release();
    // The folder itself is locked: nothing is written into it, and nothing is left behind.
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(fd);
        return reason != EWOULDBLOCK;
    }
    fd_ = fd;
    folder_ = path;
    return true;
}

void FolderLock::release() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    folder_.clear();
}

}  // namespace platform
