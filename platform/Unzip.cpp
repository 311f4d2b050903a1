#include "platform/Unzip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "platform/AtomicFile.h"
#include "platform/FileLimits.h"
#include "platform/Modules.h"
#include "platform/Paths.h"
#include "platform/zip/ZipModule.h"

#include <sys/stat.h>
#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

using platform::zip::ZipFunctions;

struct ZipLibrary {
    const ZipFunctions* functions = nullptr;
    QString failure;
};

// The zip library, loaded with the first archive opened.
const ZipLibrary& zipLibrary() {
    static const ZipLibrary library = [] {
        const auto get = platform::loadModuleFunction<platform::zip::FunctionsGetter>(
            VALMORA_ZIP_MODULE_NAME, VALMORA_ZIP_MODULE_BUILD_PATH,
            platform::zip::kFunctionsSymbol);
        return ZipLibrary{get.function ? get.function() : nullptr, get.failure};
    }();
    return library;
}

// Only called once an archive is open, so the library is there.
const ZipFunctions& zipApi() {
    return *zipLibrary().functions;
}

struct ZipCloser {
    void operator()(zip_t* z) const { zipApi().discard(z); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

// An archive the zip library cannot be loaded for is one that cannot be opened, with the reason.
ZipHandle openArchive(const QString& path, int flags, QString* error) {
    const ZipLibrary& library = zipLibrary();
    if (!library.functions) {
        if (error) {
            *error = library.failure;
        }
        return ZipHandle();
    }
    const ZipFunctions& zip = *library.functions;
    int code = 0;
    zip_t* z = zip.open(QFile::encodeName(path).constData(), flags | ZIP_RDONLY, &code);
    if (!z && error) {
        zip_error_t err;
        zip.errorInit(&err, code);
        *error = QString::fromLocal8Bit(zip.errorText(&err));
        zip.errorFini(&err);
    }
    return ZipHandle(z);
}

// Raw entry names are taken byte for byte: archives made on Windows hold the game's code page.
QString entryPath(zip_t* z, zip_uint64_t index) {
    const char* raw = zipApi().name(z, index, ZIP_FL_ENC_RAW);
    return raw ? QString::fromLatin1(raw) : QString();
}

// False for links, devices, pipes and the like, as far as the archive records a file type.
bool isRegularFile(zip_t* z, zip_uint64_t index) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zipApi().externalAttributes(z, index, 0, &opsys, &attributes) != 0) {
        return false;
    }
    if (opsys != ZIP_OPSYS_UNIX) {
        return true;  // DOS attributes know no links or devices
    }
    const mode_t mode = attributes >> 16;
    return (mode & S_IFMT) == 0 || S_ISREG(mode);
}

enum class EntryRead { Whole, Unreadable, TooLarge, SinkFailed };

// Inflates entry `index` piece by piece into `sink`, counting what actually comes out: the sizes
// an archive declares may lie. Refuses an entry, before its first byte when its declared size
// says so, as soon as it passes the size of any game file or brings `total`, what the archive
// has unpacked so far, past the limit of a whole archive.
template <typename Sink>
EntryRead readEntry(zip_t* z, zip_uint64_t index, qint64& total, QString& reason, Sink sink) {
    const QString name = entryPath(z, index);
    const auto tooLarge = [&](qint64 size) {
        if (size > platform::kMaxGameFileBytes) {
            reason = QStringLiteral("%1 unpacks to more than %2, far more than any game file")
                         .arg(name, platform::limitText(platform::kMaxGameFileBytes));
            return true;
        }
        if (total + size > platform::kMaxArchiveBytes) {
            reason = QStringLiteral(
                         "%1 brings the archive past %2 unpacked, far more than all "
                         "of a week's files")
                         .arg(name, platform::limitText(platform::kMaxArchiveBytes));
            return true;
        }
        return false;
    };
    zip_stat_t st;
    if (zipApi().stat(z, index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) &&
        tooLarge(static_cast<qint64>(std::min<zip_uint64_t>(st.size, INT64_MAX / 2)))) {
        return EntryRead::TooLarge;
    }
    zip_file_t* file = zipApi().openEntry(z, index, 0);
    if (!file) {
        reason = QString::fromLocal8Bit(zipApi().archiveError(z));
        return EntryRead::Unreadable;
    }
    char buffer[65536];
    qint64 size = 0;
    EntryRead result = EntryRead::Whole;
    for (;;) {
        const zip_int64_t n = zipApi().read(file, buffer, sizeof buffer);
        if (n < 0) {
            reason = QString::fromLocal8Bit(zipApi().entryError(file));
            result = EntryRead::Unreadable;
            break;
        }
        if (n == 0) {
            break;
        }
        size += n;
        if (tooLarge(size)) {
            result = EntryRead::TooLarge;
            break;
        }
        if (!sink(buffer, n)) {
            result = EntryRead::SinkFailed;
            break;
        }
    }
    zipApi().closeEntry(file);
    if (result == EntryRead::Whole) {
        total += size;
    }
    return result;
}

}  // namespace

void cUnzip::setZipFile(const QString& path) {
    zipFile_ = path;
    entries_.clear();
}

void cUnzip::SplitEntryPath(const QString& path, QString& folder, QString& name) {
    QString p = path;
    if (const qsizetype nul = p.indexOf(QChar(0)); nul >= 0) {
        p.truncate(nul);
    }
    p.replace(u'/', u'\\');
    const qsizetype cut = p.lastIndexOf(u'\\');
    folder = cut > 0 ? p.left(cut) : QString();
    name = p.mid(cut + 1);
}

void cUnzip::Directory() {
    ZipHandle z = openArchive(zipFile_, 0, nullptr);
    if (!z) {
        return;
    }
    const zip_int64_t count = zipApi().entryCount(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        Entry entry;
        SplitEntryPath(entryPath(z.get(), i), entry.folder, entry.name);
        if (!entry.name.isEmpty()) {
            entries_.append(entry);
        }
    }
}

bool cUnzip::Test(QString* error, QString* tooLarge) const {
    ZipHandle z = openArchive(zipFile_, 0, error);
    if (!z) {
        return false;
    }
    qint64 total = 0;
    const zip_int64_t count = zipApi().entryCount(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zipApi().stat(z.get(), i, 0, &st) != 0) {
            continue;
        }
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            continue;  // never unpacked: nothing to test
        }
        QString reason;
        const EntryRead read =
            readEntry(z.get(), i, total, reason, [](const char*, qint64) { return true; });
        if (read != EntryRead::Whole) {
            if (error) {
                *error = reason;
            }
            if (tooLarge && read == EntryRead::TooLarge) {
                *tooLarge = entryPath(z.get(), i);
            }
            return false;
        }
    }
    return true;
}

int cUnzip::Unzip() {
    skipped_.clear();
    failed_.clear();
    if (zipFile_.isEmpty()) {
        return 0;
    }
    QStringList include;
    bool all = true;
    for (const Entry& e : entries_) {
        if (e.selected) {
            include.append(e.folder.isEmpty()
                               ? e.name
                               : QString(e.folder).replace(u'\\', u'/') + u'/' + e.name);
        } else {
            all = false;
        }
    }
    if (all) {
        include.clear();
    }
    QString error;
    ZipHandle z = openArchive(zipFile_, 0, &error);
    if (!z) {
        failed_.append(zipFile_ + QStringLiteral(": ") + error);
        return 0;
    }
    if (!QDir().mkpath(unzipFolder_)) {
        failed_.append(unzipFolder_ + QStringLiteral(": the folder could not be made"));
        return 0;
    }
    const QDir target(unzipFolder_);
    const auto fail = [this](const QString& line) {
        skipped_.append(line);
        failed_.append(line);
    };
    int written = 0;
    qint64 total = 0;
    const zip_int64_t count = zipApi().entryCount(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString path = entryPath(z.get(), i);
        QString folder;
        QString name;
        SplitEntryPath(path, folder, name);
        if (name.isEmpty()) {
            continue;  // a folder entry
        }
        const QString includeName =
            folder.isEmpty() ? name : QString(folder).replace(u'\\', u'/') + u'/' + name;
        if (!include.isEmpty() && !include.contains(includeName, Qt::CaseInsensitive)) {
            continue;
        }
        if (name == u"." || name == u".." || name.contains(QChar(0)) || name.contains(u':')) {
            skipped_.append(path + QStringLiteral(": not a file name"));
            continue;
        }
        if (!isRegularFile(z.get(), i)) {
            skipped_.append(path + QStringLiteral(": not a regular file"));
            continue;
        }
        zip_stat_t st;
        if (zipApi().stat(z.get(), i, 0, &st) == 0 && (st.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
            st.encryption_method != ZIP_EM_NONE) {
            skipped_.append(path + QStringLiteral(": encrypted"));
            continue;
        }
        // The game's files come from Windows, where CLUBSQUA.TXT and clubsqua.txt are one file.
        const QString out = target.filePath(name);
        const QString taken = platform::resolvePath(unzipFolder_, name);
        if (QFileInfo::exists(taken) || QFileInfo(taken).isSymLink() || QFileInfo::exists(out) ||
            QFileInfo(out).isSymLink()) {
            skipped_.append(path + QStringLiteral(": a file of that name is already there"));
            continue;
        }
        platform::AtomicFileWriter save(out);
        if (!save.open()) {
            fail(path + QStringLiteral(": could not be written: ") + save.errorString());
            continue;
        }
        QString reason;
        const EntryRead read =
            readEntry(z.get(), i, total, reason,
                      [&save](const char* data, qint64 size) { return save.write(data, size); });
        if (read == EntryRead::SinkFailed || (read == EntryRead::Whole && !save.commit())) {
            fail(path + QStringLiteral(": could not be written: ") + save.errorString());
        } else if (read == EntryRead::TooLarge) {
            fail(reason);
        } else if (read == EntryRead::Unreadable) {
            fail(path + QStringLiteral(": ") + reason);
        } else {
            ++written;
        }
    }
    return written;
}
