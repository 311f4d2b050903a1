#pragma once

#include <QString>

namespace platform {

// Keeps a second copy of a program from working in a folder where one already works: two copies
// would each take the other's saves in progress for leftovers of a crash, and overwrite each
// other's files. The lock lives as long as the process holds it; the system drops it when the
// process ends, however it ends, so a copy that was killed never keeps the next one out.
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock() { release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of `folder`, letting go of one held on another folder; true when this
    // process holds it (already, or now). False only when another process holds it: a folder
    // that cannot be locked (a file system without locks) is worked in without one, as before.
    bool claim(const QString& folder);
    void release();

private:
    int fd_ = -1;
    QString folder_;
};

}  // namespace platform
