#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Lists and unpacks the game master's zip archives. Options are fixed: entries are written flat
// (folder names inside the archive are dropped), an existing file is never replaced, and no
// password is ever given. Archives come from outside, so an entry is written only as a regular
// file inside the extraction folder under its own base name: links, devices, encrypted entries
// and names that are empty, "." or ".." are never written.
class cUnzip {
public:
    // Setting the archive empties the entry list.
    void setZipFile(const QString& path);
    QString ZipFile() const { return zipFile_; }

    void setUnzipFolder(const QString& folder) { unzipFolder_ = folder; }
    QString UnzipFolder() const { return unzipFolder_; }

    // Appends one entry per file of the archive, in the archive's order, with its name apart
    // from its folder; folder entries leave none. An unreadable archive lists nothing. The list
    // is not emptied first.
    void Directory();

    int FileCount() const { return static_cast<int>(entries_.size()); }
    // Entries are numbered from 1.
    QString Filename(int i) const { return entries_.at(i - 1).name; }
    QString FileDirectory(int i) const { return entries_.at(i - 1).folder; }
    bool FileSelected(int i) const { return entries_.at(i - 1).selected; }
    void setFileSelected(int i, bool selected) { entries_[i - 1].selected = selected; }

    // Unpacks the selected entries (all of the archive when every entry is selected) into
    // UnzipFolder, which is created when missing. Selection names match without regard to case.
    // An entry whose name is already taken in the folder, in any letter case, is not written;
    // nor is one that passes the size limits Test checks. Each file is written whole or not at
    // all, and carries its entry's last-modified time (the time of unpacking when the entry has
    // none). Returns the number of files written.
    int Unzip();

    // Called by the next Unzip with each file once it is written whole in its place, on the
    // thread that unpacks: a caller that reads the files can begin while the rest unpack.
    void setFileWritten(std::function<void(const QString& file)> written) {
        written_ = std::move(written);
    }

    // Opens the archive as Unzip does and reads every entry through (each one's checksum is
    // checked at its end), so that a missing, truncated or damaged archive is found before
    // anything depends on it. False with a reason otherwise. An entry that unpacks to more than
    // any game file (platform/FileLimits.h), or that brings the archive past its limit, is found
    // the same way, by what it declares and by what actually comes out of it; `tooLarge` then
    // names it. Stricter checks of the archive's own bookkeeping are left out: an archive Unzip
    // can read whole passes.
    bool Test(QString* error, QString* tooLarge = nullptr) const;

    // Why entries were not written by the last Unzip (one line per entry), for a caller that
    // wants to tell the manager.
    const QStringList& skipped() const { return skipped_; }
    // The entries among them that should have been written but could not be: the archive could
    // not be read there, or the file not written. Refused and already present entries are not
    // failures.
    const QStringList& failed() const { return failed_; }

    // Splits an entry path at its last separator ("/" or "\"): a/b/c.txt gives the folder a\b
    // and the name c.txt; /x.txt an empty folder and the name x.txt.
    static void SplitEntryPath(const QString& path, QString& folder, QString& name);

private:
    struct Entry {
        QString name;
        QString folder;  // "\" as separator, empty at the archive's top level
        bool selected = false;
    };
    QString zipFile_;
    QString unzipFolder_;
    QList<Entry> entries_;
    QStringList skipped_;
    QStringList failed_;
    std::function<void(const QString& file)> written_;
};

// The unzip layer reads archives through a module of its own, loaded when the first archive is
// opened: the zip library and the compression and crypto libraries it brings along would otherwise
// be loaded and relocated at every start of the client, which opens an archive only when a week
// is imported. The module does the reading and the unpacking; the unzip layer keeps the entry
// list and the selection.
namespace platform::zip {

enum class UnzipStep {
    List,    // the archive's entries
    Test,    // every entry read through, as Unpack would read it, nothing written
    Unpack,  // the entries written into a folder
};

struct UnzipRequest {
    UnzipStep step = UnzipStep::List;
    QString archive;
    // Unpack: the folder the files go into, made when missing.
    QString folder;
    // Unpack: the entries to take, each as its folder and name joined by "/" (see
    // splitEntryPath), matched without regard to case; every entry when empty.
    QStringList include;
    // Unpack, for tests: called with each file's temporary file once it is whole, just before it
    // takes the file's place, as platform::AtomicFileWriter::beforeRename is for the program's
    // own writes (the module has a writer of its own).
    std::function<void(const QString& temporary)> beforeRename;
    // Unpack: called with each file once it is written whole in its place, on the unpacking's
    // thread.
    std::function<void(const QString& file)> written;
};

struct UnzipOutcome {
    // List: the path of every entry, folder entries included, in the archive's order; none when
    // the archive cannot be read.
    QStringList paths;
    // Test: true when every entry reads through within the size limits; else `error` says why,
    // and `tooLarge` names the entry when that entry was past a limit.
    bool passed = false;
    QString error;
    std::optional<QString> tooLarge;
    // Unpack: the files written, the entries not written (one line each, with the reason) and,
    // among those, the ones that should have been written but could not be.
    int written = 0;
    QStringList skipped;
    QStringList failed;
};

// The module's one entry.
using UnzipFunction = UnzipOutcome (*)(const UnzipRequest& request);
inline constexpr char kUnzipSymbol[] = "valmora_unzip";

// Splits an entry path at its last separator ("/" or "\"), everything from a NUL character on
// dropped: a/b/c.txt gives the folder a\b and the name c.txt; /x.txt an empty folder and the
// name x.txt.
inline void splitEntryPath(const QString& path, QString& folder, QString& name) {
    QString p = path;
    if (const qsizetype nul = p.indexOf(QChar(0)); nul >= 0) {
        p.truncate(nul);
    }
    p.replace(u'/', u'\\');
    const qsizetype cut = p.lastIndexOf(u'\\');
    folder = cut > 0 ? p.left(cut) : QString();
    name = p.mid(cut + 1);
}

// The form an entry takes in UnzipRequest::include: its folder and name joined by "/".
inline QString includeName(const QString& folder, const QString& name) {
    return folder.isEmpty() ? name : QString(folder).replace(u'\\', u'/') + u'/' + name;
}

}  // namespace platform::zip
