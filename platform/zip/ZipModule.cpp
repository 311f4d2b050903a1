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
#include "platform/QuotedText.h"

#include <sys/stat.h>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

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

// The DOS time and date fields of an entry as its archive holds them.
struct DosStamp {
    quint16 time = 0;
    quint16 date = 0;
};

quint16 u16(QByteArrayView b, qint64 at) {
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

quint32 u32(QByteArrayView b, qint64 at) {
    return quint32(u16(b, at)) | quint32(u16(b, at + 2)) << 16;
}

quint64 u64(QByteArrayView b, qint64 at) {
    return quint64(u32(b, at)) | quint64(u32(b, at + 4)) << 32;
}

QByteArray readAt(QFile& file, qint64 at, qint64 size) {
    if (at < 0 || size < 0 || at > file.size() || size > file.size() - at || !file.seek(at)) {
        return QByteArray();
    }
    QByteArray bytes = file.read(size);
    return bytes.size() == size ? bytes : QByteArray();
}

// An entry of the archive's central directory as it stands there.
struct CentralEntry {
    QByteArray name;
    // The name of the entry's Unicode path field, which the zip library gives in place of the
    // raw one when the field's checksum fits it; empty without one.
    QByteArray unicodeName;
    DosStamp stamp;
};

// The UTF-8 name of the first Info-ZIP Unicode path field (0x7075, version 1) among an entry's
// extra fields, or empty.
QByteArray unicodePathName(QByteArrayView extra) {
    for (qint64 at = 0; at + 4 <= extra.size();) {
        const qint64 size = u16(extra, at + 2);
        if (at + 4 + size > extra.size()) {
            break;
        }
        if (u16(extra, at) == 0x7075) {
            return size > 5 && extra[at + 4] == 1 ? extra.sliced(at + 9, size - 5).toByteArray()
                                                  : QByteArray();
        }
        at += 4 + size;
    }
    return {};
}

// The entries of the archive's central directory, in its order, read where the last end record
// of the archive says it is; empty when there is none there. The zip library takes the fields
// out of range of an entry's time (a month 13, a second 62, a day 0) for other dates without a
// word, so the fields are read as they stand.
std::vector<CentralEntry> centralDirectory(const QString& archive) {
    QFile file(archive);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The end record: 22 bytes, then a comment of at most 65535.
    const qint64 tailSize = std::min<qint64>(file.size(), 22 + 65535);
    const QByteArray tail = readAt(file, file.size() - tailSize, tailSize);
    qint64 end = -1;
    for (qint64 at = tail.size() - 22; at >= 0; --at) {
        if (QByteArrayView(tail).sliced(at, 4) == "PK\x05\x06" &&
            at + 22 + u16(tail, at + 20) <= tail.size()) {
            end = at;
            break;
        }
    }
    if (end < 0) {
        return {};
    }
    quint64 size = u32(tail, end + 12);
    quint64 offset = u32(tail, end + 16);
    if (offset == 0xFFFFFFFFu || size == 0xFFFFFFFFu || u16(tail, end + 10) == 0xFFFF) {
        // A zip64 archive: its locator stands just before the end record.
        const qint64 endAt = file.size() - tailSize + end;
        const QByteArray locator = readAt(file, endAt - 20, 20);
        if (locator.size() != 20 || !locator.startsWith("PK\x06\x07") ||
            u64(locator, 8) > quint64(file.size())) {
            return {};
        }
        const QByteArray end64 = readAt(file, qint64(u64(locator, 8)), 56);
        if (end64.size() != 56 || !end64.startsWith("PK\x06\x06")) {
            return {};
        }
        size = u64(end64, 40);
        offset = u64(end64, 48);
    }
    if (size > quint64(file.size()) || offset > quint64(file.size())) {
        return {};
    }
    const QByteArray directory = readAt(file, qint64(offset), qint64(size));
    const QByteArrayView bytes(directory);
    std::vector<CentralEntry> entries;
    qint64 at = 0;
    while (at + 46 <= bytes.size() && bytes.sliced(at, 4) == "PK\x01\x02") {
        const qint64 nameSize = u16(bytes, at + 28);
        const qint64 extraSize = u16(bytes, at + 30);
        const qint64 next = at + 46 + nameSize + extraSize + u16(bytes, at + 32);
        if (next > bytes.size()) {
            break;
        }
        entries.push_back({bytes.sliced(at + 46, nameSize).toByteArray(),
                           unicodePathName(bytes.sliced(at + 46 + nameSize, extraSize)),
                           {u16(bytes, at + 12), u16(bytes, at + 14)}});
        at = next;
    }
    return entries;
}

// The time and date fields of every entry, in the zip library's order, when the directory read
// here is the one the library reads: as many entries, named alike one by one. Empty otherwise:
// an end record in the archive's comment can lead the two to different directories (the library
// weighs each end record it finds against the entries' own headers), and the fields of another
// directory say nothing of the library's entries.
std::vector<DosStamp> libraryStamps(zip_t* z, const QString& archive, zip_int64_t count) {
    const std::vector<CentralEntry> entries = centralDirectory(archive);
    if (count <= 0 || zip_int64_t(entries.size()) != count) {
        return {};
    }
    std::vector<DosStamp> stamps;
    stamps.reserve(entries.size());
    for (const CentralEntry& entry : entries) {
        const char* name = zip_get_name(z, stamps.size(), ZIP_FL_ENC_RAW);
        if (!name ||
            (entry.name != name && (entry.unicodeName.isEmpty() || entry.unicodeName != name))) {
            return {};
        }
        stamps.push_back(entry.stamp);
    }
    return stamps;
}

// True when the fields of the stamp name a real time (a month of 1 to 12, a day of that month,
// an hour, minute and second of a clock) and that time is the zip library's for the entry, read
// in local time as zip times are. Not so when the library turned fields out of range into another
// day, or read other fields than these (another directory's, even one of the same names).
bool isLibraryTime(const DosStamp& stamp, time_t libraryTime) {
    const QDate date(1980 + (stamp.date >> 9), (stamp.date >> 5) & 15, stamp.date & 31);
    const QTime time(stamp.time >> 11, (stamp.time >> 5) & 63, (stamp.time & 31) * 2);
    const QDateTime library = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(libraryTime));
    return date.isValid() && time.isValid() && library.date() == date && library.time() == time;
}

// A file is dated a day ahead at most: the game master's clock may run in another time zone.
constexpr qint64 kLatestAheadSeconds = 24 * 60 * 60;

// The time an entry was last changed, as unzip tools give it to the file they write: the game's
// week is dated by it. None when the archive records no usable time: none at all, fields out of
// range or not to be found (see libraryStamps), a time before 1980 (no zip time can be older) or
// more than a day ahead of now (a wrong clock, or a date that would stand before every real week
// for good).
std::optional<qint64> entryTime(zip_t* z, zip_uint64_t index, const std::vector<DosStamp>& stamps) {
    zip_stat_t st;
    if (index >= stamps.size() || zip_stat_index(z, index, 0, &st) != 0 ||
        !(st.valid & ZIP_STAT_MTIME) || !isLibraryTime(stamps[index], st.mtime)) {
        return std::nullopt;
    }
    const QDateTime time = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(st.mtime));
    if (!time.isValid() || time.date().year() < 1980 ||
        static_cast<qint64>(st.mtime) > QDateTime::currentSecsSinceEpoch() + kLatestAheadSeconds) {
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
            reason =
                QStringLiteral("%1 unpacks to more than %2, far more than any game file")
                    .arg(platform::quoted(name), platform::limitText(platform::kMaxGameFileBytes));
            return true;
        }
        if (total + size > platform::kMaxArchiveBytes) {
            reason =
                QStringLiteral(
                    "%1 brings the archive past %2 unpacked, far more than all "
                    "of a week's files")
                    .arg(platform::quoted(name), platform::limitText(platform::kMaxArchiveBytes));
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
    const std::vector<DosStamp> stamps = libraryStamps(z.get(), request.archive, count);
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
            outcome.skipped.append(platform::quoted(path) + QStringLiteral(": not a file name"));
            continue;
        }
        if (!isRegularFile(z.get(), i)) {
            outcome.skipped.append(platform::quoted(path) + QStringLiteral(": not a regular file"));
            continue;
        }
        if (isEncrypted(z.get(), i)) {
            outcome.skipped.append(platform::quoted(path) + QStringLiteral(": encrypted"));
            continue;
        }
        // The game's files come from Windows, where CLUBSQUA.TXT and clubsqua.txt are one file.
        const QString out = target.filePath(name);
        const QString taken = platform::resolvePath(request.folder, name);
        if (QFileInfo::exists(taken) || QFileInfo(taken).isSymLink() || QFileInfo::exists(out) ||
            QFileInfo(out).isSymLink()) {
            outcome.skipped.append(platform::quoted(path) +
                                   QStringLiteral(": a file of that name is already there"));
            continue;
        }
        platform::AtomicFileWriter save(out);
        if (!save.open()) {
            fail(platform::quoted(path) + QStringLiteral(": could not be written: ") +
                 save.errorString());
            continue;
        }
        if (const std::optional<qint64> time = entryTime(z.get(), i, stamps)) {
            save.setModificationTime(*time);
        }
        QString reason;
        const EntryRead read =
            readEntry(z.get(), i, total, reason,
                      [&save](const char* data, qint64 size) { return save.write(data, size); });
        if (read == EntryRead::SinkFailed || (read == EntryRead::Whole && !save.commit())) {
            fail(platform::quoted(path) + QStringLiteral(": could not be written: ") +
                 save.errorString());
        } else if (read == EntryRead::TooLarge) {
            fail(reason);
        } else if (read == EntryRead::Unreadable) {
            fail(platform::quoted(path) + QStringLiteral(": ") + reason);
        } else {
            ++outcome.written;
            if (request.written) {
                request.written(out);
            }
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
            platform::AtomicFileWriter::beforeRename() = request.beforeRename;
            unpack(request, outcome);
            platform::AtomicFileWriter::beforeRename() = nullptr;
            break;
    }
    return outcome;
}

static_assert(std::is_same_v<decltype(&valmora_unzip), platform::zip::UnzipFunction>);
