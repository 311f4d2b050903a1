// The module the unzip layer loads on first use (see platform/Unzip.h).
#include "platform/Unzip.h"

#include <zip.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "platform/AtomicFile.h"
#include "platform/FileLimits.h"
#include "platform/Paths.h"

#include <sys/stat.h>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>

namespace {

using platform::zip::UnzipOutcome;
using platform::zip::UnzipRequest;

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

ZipHandle openArchive(const QString& path, QString* error) {
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!z && error) {
        zip_error_t err;
        zip_error_init_with_code(&err, code);
        *error = QString::fromLocal8Bit(zip_error_strerror(&err));
        zip_error_fini(&err);
    }
    return ZipHandle(z);
}

// Raw entry names are taken byte for byte: archives made on Windows hold the game's code page.
QString entryPath(zip_t* z, zip_uint64_t index) {
    const char* raw = zip_get_name(z, index, ZIP_FL_ENC_RAW);
    return raw ? QString::fromLatin1(raw) : QString();
}

// False for links, devices, pipes and the like, as far as the archive records a file type.
bool isRegularFile(zip_t* z, zip_uint64_t index) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(z, index, 0, &opsys, &attributes) != 0) {
        return false;
    }
    if (opsys != ZIP_OPSYS_UNIX) {
        return true;  // DOS attributes know no links or devices
    }
    const mode_t mode = attributes >> 16;
    return (mode & S_IFMT) == 0 || S_ISREG(mode);
}

bool isEncrypted(zip_t* z, zip_uint64_t index) {
    zip_stat_t st;
    return zip_stat_index(z, index, 0, &st) == 0 && (st.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
           st.encryption_method != ZIP_EM_NONE;
}

// The time an entry was last changed, as unzip tools give it to the file they write: the game's
// week is dated by it. None when the archive records no usable time (a zip time cannot be older
// than 1980; an entry that claims so carries no time at all).
std::optional<qint64> entryTime(zip_t* z, zip_uint64_t index) {
    zip_stat_t st;
    if (zip_stat_index(z, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_MTIME)) {
        return std::nullopt;
    }
    const QDateTime time = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(st.mtime));
    if (!time.isValid() || time.date().year() < 1980) {
        return std::nullopt;
    }
    return static_cast<qint64>(st.mtime);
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
    if (zip_stat_index(z, index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) &&
        tooLarge(static_cast<qint64>(std::min<zip_uint64_t>(st.size, INT64_MAX / 2)))) {
        return EntryRead::TooLarge;
    }
    zip_file_t* file = zip_fopen_index(z, index, 0);
    if (!file) {
        reason = QString::fromLocal8Bit(zip_strerror(z));
        return EntryRead::Unreadable;
    }
    char buffer[65536];
    qint64 size = 0;
    EntryRead result = EntryRead::Whole;
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
        if (n < 0) {
            reason = QString::fromLocal8Bit(zip_file_strerror(file));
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
    zip_fclose(file);
    if (result == EntryRead::Whole) {
        total += size;
    }
    return result;
}

void list(const UnzipRequest& request, UnzipOutcome& outcome) {
    ZipHandle z = openArchive(request.archive, nullptr);
    if (!z) {
        return;
    }
    const zip_int64_t count = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        outcome.paths.append(entryPath(z.get(), i));
    }
}

void test(const UnzipRequest& request, UnzipOutcome& outcome) {
    ZipHandle z = openArchive(request.archive, &outcome.error);
    if (!z) {
        return;
    }
    qint64 total = 0;
    const zip_int64_t count = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(z.get(), i, 0, &st) != 0) {
            continue;
        }
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            continue;  // never unpacked: nothing to test
        }
        QString reason;
        const EntryRead read =
            readEntry(z.get(), i, total, reason, [](const char*, qint64) { return true; });
        if (read != EntryRead::Whole) {
            outcome.error = reason;
            if (read == EntryRead::TooLarge) {
                outcome.tooLarge = entryPath(z.get(), i);
            }
            return;
        }
    }
    outcome.passed = true;
}

void unpack(const UnzipRequest& request, UnzipOutcome& outcome) {
    QString error;
    ZipHandle z = openArchive(request.archive, &error);
    if (!z) {
        outcome.failed.append(request.archive + QStringLiteral(": ") + error);
        return;
    }
    if (!QDir().mkpath(request.folder)) {
        outcome.failed.append(request.folder + QStringLiteral(": the folder could not be made"));
        return;
    }
    const QDir target(request.folder);
    const auto fail = [&outcome](const QString& line) {
        outcome.skipped.append(line);
        outcome.failed.append(line);
    };
    qint64 total = 0;
    const zip_int64_t count = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString path = entryPath(z.get(), i);
        QString folder;
        QString name;
        platform::zip::splitEntryPath(path, folder, name);
        if (name.isEmpty()) {
            continue;  // a folder entry
        }
        if (!request.include.isEmpty() &&
            !request.include.contains(platform::zip::includeName(folder, name),
                                      Qt::CaseInsensitive)) {
            continue;
        }
        if (name == u"." || name == u".." || name.contains(QChar(0)) || name.contains(u':')) {
            outcome.skipped.append(path + QStringLiteral(": not a file name"));
            continue;
        }
        if (!isRegularFile(z.get(), i)) {
            outcome.skipped.append(path + QStringLiteral(": not a regular file"));
            continue;
        }
        if (isEncrypted(z.get(), i)) {
            outcome.skipped.append(path + QStringLiteral(": encrypted"));
            continue;
        }
        // The game's files come from Windows, where CLUBSQUA.TXT and clubsqua.txt are one file.
        const QString out = target.filePath(name);
        const QString taken = platform::resolvePath(request.folder, name);
        if (QFileInfo::exists(taken) || QFileInfo(taken).isSymLink() || QFileInfo::exists(out) ||
            QFileInfo(out).isSymLink()) {
            outcome.skipped.append(path + QStringLiteral(": a file of that name is already there"));
            continue;
        }
        platform::AtomicFileWriter save(out);
        if (!save.open()) {
            fail(path + QStringLiteral(": could not be written: ") + save.errorString());
            continue;
        }
        if (const std::optional<qint64> time = entryTime(z.get(), i)) {
            save.setModificationTime(*time);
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
            ++outcome.written;
        }
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) UnzipOutcome valmora_unzip(
    const UnzipRequest& request) {
    UnzipOutcome outcome;
    switch (request.step) {
        case platform::zip::UnzipStep::List:
            list(request, outcome);
            break;
        case platform::zip::UnzipStep::Test:
            test(request, outcome);
            break;
        case platform::zip::UnzipStep::Unpack:
            unpack(request, outcome);
            break;
    }
    return outcome;
}

static_assert(std::is_same_v<decltype(&valmora_unzip), platform::zip::UnzipFunction>);
