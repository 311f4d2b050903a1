#pragma once

#include <QString>
#include <QStringList>

#include <optional>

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
