#pragma once

#include <QString>

#include <memory>

class ResourceLimit;

// Faults of the file system, made as real as the test program may make them. As root (and where
// the system lets it), in a mount namespace of the test program's own, so that nothing is seen
// or left outside it: a small file system that fills up, a file held by a mount so that it
// cannot be moved. Otherwise the nearest a user can make: the program's file size limit, and a
// rename refused for the one file. VALMORA_TEST_NO_MOUNT=1 chooses the second way as root too.

// A disk that fills up under `folder`.
class FullDisk {
public:
    // Mounts a small file system of its own on `folder` (an empty folder, made when missing)
    // when it can; the test then puts its files there and calls fill().
    explicit FullDisk(const QString& folder);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Uses up the room that is left: from now on no write adds a byte to a file. False when the
    // disk could not be filled. With `room`, that much is left free on a mounted disk (in whole
    // pages, at least as many bytes), for a first small write to go through.
    bool fill(qint64 room = 0);
    // Gives the room back (the test's own writes afterwards need it).
    void release();
    // The system's reason for a failed write, as the program's messages give it.
    QString reason() const;
    // True when this is a real file system that filled up.
    bool mounted() const { return mounted_; }

private:
    QString folder_;
    QString filler_;
    bool mounted_ = false;
    std::unique_ptr<ResourceLimit> limit_;
};

// One file that can be read but not written while the object lives.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    // False when the file could not be made read-only: as root without mounts nothing can.
    bool active() const { return active_; }

private:
    QString path_;
    bool mounted_ = false;
    bool active_ = false;
    int previousMode_ = 0;
};

// One file that cannot be moved, renamed or deleted while the object lives.
class PinnedFile {
public:
    explicit PinnedFile(const QString& path);
    ~PinnedFile();
    PinnedFile(const PinnedFile&) = delete;
    PinnedFile& operator=(const PinnedFile&) = delete;
    bool active() const { return active_; }
    // The system's reason for the failed move, as the program's messages give it.
    QString reason() const;

private:
    QString path_;
    bool mounted_ = false;
    bool active_ = false;
};
