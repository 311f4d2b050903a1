#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// A whole file written through a temporary file beside it, which takes the file's place only
// when every byte has been written and synced to disk; until then, and after any failure, the
// earlier file stays as it was, byte for byte. QSaveFile is not enough: with the Qt of Debian 12
// its commit reports success when the buffered write in it failed on a full disk, and the cut
// file replaces the old one. The writer holds a lock on its temporary file while it writes, so
// that another program's start, clearing the leftovers of cut saves, leaves it alone.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(QString path);
    // Cancels the write unless it was committed.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Makes the temporary file; false when it cannot be made.
    bool open();
    // False when not every byte was written; the write is then cancelled.
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& data) { return write(data.constData(), data.size()); }
    // The file is to carry this last-modified time (seconds since the epoch) rather than the
    // time of the write, as a file unpacked from an archive carries its entry's.
    void setModificationTime(qint64 secondsSinceEpoch) { modified_ = secondsSinceEpoch; }
    // Syncs, closes and renames the temporary file over the file, then syncs the folder so that
    // the rename is on disk too; false when any step fails, in which case the write is cancelled.
    bool commit();
    // The folder is not synced after the rename: a power cut may then leave the earlier file in
    // place of the new one, each whole. For a file whose new content costs nothing but work done
    // again when it is lost (a mark that a later step removes anyway).
    void leaveFolderUnsynced() { syncFolder_ = false; }
    // Removes the temporary file; the file is left as it was.
    void cancel();

    // The system's reason for the last failure.
    QString errorString() const { return error_; }

    // For tests: called with the temporary file's path once it is whole and synced, just before
    // it takes the file's place.
    static std::function<void(const QString& temporary)>& beforeRename();

private:
    bool fail(const QString& reason);
    QString path_;
    QString target_;
    QString temporary_;
    int fd_ = -1;
    QString error_;
    std::optional<qint64> modified_;
    bool syncFolder_ = true;
};

// Writes a whole file through an AtomicFileWriter. On failure `error` says why and the earlier
// file is left as it was.
bool writeFileAtomic(const QString& path, const QByteArray& data, QString* error = nullptr);

// The same, but a file that already holds exactly `data` is left as it is, unsynced and
// untouched: for files saved again and again with what is mostly already in them.
bool writeFileAtomicIfChanged(const QString& path, const QByteArray& data,
                              QString* error = nullptr);

// Makes sure the entries made, renamed or removed in `folder` are on disk, not only its files'
// contents. A file system that cannot sync a folder has already made them as safe as it can, so
// that is no failure.
void syncFolder(const QString& folder);

// For tests: called with each folder syncFolder is about to sync.
std::function<void(const QString& folder)>& folderSynced();

// True when `fileName` is a name an AtomicFileWriter gives its temporary file: a dot, the name of
// the file being written (cut to fit), ".new-" and a random number of at most 32 bits in base 36
// as QString::number writes it (small letters, no leading zero).
bool isAtomicTemporaryName(const QString& fileName);

// True when `fileName` is a name an AtomicFileWriter gives the temporary file of a file named
// `name`, cut as the writer cuts it. Names that share their first 231 bytes share their temporary
// names too.
bool isAtomicTemporaryOf(const QString& fileName, const QString& name);

// Removes from `folder` the temporary files that writes cut short (the program killed, the power
// gone) left there: plain files whose name isAtomicTemporaryName, and nothing else: no folder, no
// link, no file of another name, nothing in a folder below, and no temporary file that a running
// writer still holds, in this program or another. The number removed.
int removeAtomicLeftovers(const QString& folder);

// The same for the temporary files of the file at `path` alone (beside the file a link names,
// where its writer makes them), in a folder that is not the program's own: the temporary files
// of any other file there are left as they are. The number removed.
int removeAtomicLeftoversOf(const QString& path);

}  // namespace platform
