/*
 * Lists, tests and unpacks one zip archive by sending UnzipRequests to a separately loaded module
 * and reading back its UnzipOutcome. setZipFile names the archive and empties the entry list,
 * Directory fills that list from the module's listing, and Unzip sends the names of the selected
 * entries. Without the module, Directory adds nothing while Test and Unzip report the module's
 * failure text.
 */
#include "platform/Unzip.h"

#include "platform/AtomicFile.h"
#include "platform/Modules.h"

namespace {

using platform::zip::UnzipOutcome;
using platform::zip::UnzipRequest;
using platform::zip::UnzipStep;

// The module that reads the archives, loaded with the first archive opened. Without it every
// archive is one that cannot be opened, for the reason it could not be had.
const platform::ModuleFunction<platform::zip::UnzipFunction>& zipModule() {
    // A function-local static: the module is looked up once, on the first call, and kept, failure
    // included.
    static const auto module = platform::loadModuleFunction<platform::zip::UnzipFunction>(
        VALMORA_ZIP_MODULE_NAME, VALMORA_ZIP_MODULE_BUILD_PATH, platform::zip::kUnzipSymbol);
    return module;
}

}  // namespace

void cUnzip::setZipFile(const QString& path) {
    zipFile_ = path;
    entries_.clear();
}

void cUnzip::SplitEntryPath(const QString& path, QString& folder, QString& name) {
    platform::zip::splitEntryPath(path, folder, name);
}

void cUnzip::Directory() {
    const auto& zip = zipModule();
    if (!zip.function) {
        return;
    }
    const UnzipOutcome listed =
        zip.function(UnzipRequest{UnzipStep::List, zipFile_, {}, {}, {}, {}});
    for (const QString& path : listed.paths) {
        Entry entry;
        SplitEntryPath(path, entry.folder, entry.name);
        // Paths that split into an empty name are not kept as entries.
        if (!entry.name.isEmpty()) {
            entries_.append(entry);
        }
    }
}

bool cUnzip::Test(QString* error, QString* tooLarge) const {
    const auto& zip = zipModule();
    if (!zip.function) {
        if (error) {
            *error = zip.failure;
        }
        return false;
    }
    const UnzipOutcome tested =
        zip.function(UnzipRequest{UnzipStep::Test, zipFile_, {}, {}, {}, {}});
    if (!tested.passed) {
        if (error) {
            *error = tested.error;
        }
        if (tooLarge && tested.tooLarge) {
            *tooLarge = *tested.tooLarge;
        }
    }
    return tested.passed;
}

int cUnzip::Unzip() {
    // Cleared first so that the skipped and failed lists report only this run; an unnamed archive
    // returns 0 and leaves both empty.
    skipped_.clear();
    failed_.clear();
    if (zipFile_.isEmpty()) {
        return 0;
    }
    QStringList include;
    bool all = true;
    for (const Entry& e : entries_) {
        if (e.selected) {
            include.append(platform::zip::includeName(e.folder, e.name));
        } else {
            all = false;
        }
    }
    // When every entry is selected, or none is listed, the request names no entries at all.
    if (all) {
        include.clear();
    }
    const auto& zip = zipModule();
    if (!zip.function) {
        failed_.append(zipFile_ + QStringLiteral(": ") + zip.failure);
        return 0;
    }
    const UnzipOutcome unpacked =
        zip.function(UnzipRequest{UnzipStep::Unpack, zipFile_, unzipFolder_, include,
                                  platform::AtomicFileWriter::beforeRename(), written_});
    skipped_ = unpacked.skipped;
    failed_ = unpacked.failed;
    return unpacked.written;
}
