/*
 * Tests cUnzip on archives built here, either through libzip or byte by byte with chosen DOS
 * times, extra fields and end records. A cUnzip is pointed at an archive with setZipFile, lists it
 * with Directory, has entries marked by setFileSelected with a 1-based index, and with
 * setUnzipFolder and Unzip writes files flat under their base names, returning how many it wrote
 * and keeping lists of skipped and failed entries. When no listing was made, Unzip takes every
 * entry. The tests cover listing, selection, refusing to overwrite in any case of letters, entries
 * that reach outside the folder, damage found by Test, size limits per entry and per archive, and
 * which entry times the written files carry.
 */
#include <QtTest>

#include <zip.h>
#include <zlib.h>

#include <sys/stat.h>

#include "platform/FileLimits.h"
#include "platform/Unzip.h"
#include "support/TestSupport.h"

// Builds archives with the zip library itself, including the hostile entries an archive from
// outside may hold.
namespace {
// One entry for makeZip: a folder, a file, a file marked as a symbolic link whose content is its
// target, or a file to be encrypted.
struct Entry {
    QByteArray path;
    QByteArray content;
    bool directory = false;
    bool symlink = false;
    bool encrypted = false;
};

// Writes a new archive, replacing any file at that path, with the entries in the order given;
// false when libzip refuses the file, an entry or the close.
bool makeZip(const QString& file, const QList<Entry>& entries) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) {
        return false;
    }
    for (const Entry& e : entries) {
        zip_int64_t idx;
        if (e.directory) {
            // ZIP_FL_ENC_RAW keeps the name's bytes as given, so names such as ../escape.txt reach
            // the archive unchanged.
            idx = zip_dir_add(z, e.path.constData(), ZIP_FL_ENC_RAW);
        } else {
            // libzip reads the data at close, long after this Entry is gone: the buffer is a copy
            // from malloc, one byte larger so that an empty content still gets one.
            char* copy = static_cast<char*>(malloc(e.content.size() + 1));
            memcpy(copy, e.content.constData(), e.content.size());
            // The last argument, 1, hands the freeing of the copy to the source.
            zip_source_t* src = zip_source_buffer(z, copy, e.content.size(), 1);
            // ZIP_FL_OVERWRITE replaces an entry already added under the same name.
            idx = zip_file_add(z, e.path.constData(), src, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
        }
        if (idx < 0) {
            // zip_discard drops the archive without writing it.
            zip_discard(z);
            return false;
        }
        if (e.symlink) {
            // The Unix mode sits in the upper 16 bits of the external attributes; S_IFLNK makes
            // the entry a symbolic link.
            zip_file_set_external_attributes(z, idx, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
        }
        if (e.encrypted) {
            // AES-256 needs a libzip that can write it; the caller checks that first.
            zip_file_set_encryption(z, idx, ZIP_EM_AES_256, "secret");
        }
    }
    // Nothing is written before zip_close, which also reports any write error.
    return zip_close(z) == 0;
}

// Sets the uncompressed size that the archive's only entry declares, in its local header and in
// the central directory, whatever its data inflates to.
bool declareSize(const QString& file, quint32 size) {
    // The archive must begin with a local header signature, as makeZip writes it, and hold a
    // central directory; the first central record is that of the only entry.
    QByteArray bytes = readTestFile(file);
    const qsizetype local = bytes.indexOf("PK\x03\x04");
    const qsizetype central = bytes.indexOf("PK\x01\x02");
    if (local != 0 || central < 0) {
        return false;
    }
    // Little-endian: byte i takes bits 8i to 8i+7, so 1000 (0x3E8) becomes E8 03 00 00.
    for (int i = 0; i < 4; ++i) {
        const char b = static_cast<char>((size >> (8 * i)) & 0xFF);
        // The uncompressed size lies at offset 22 of a local header and at offset 24 of a central
        // record.
        bytes[local + 22 + i] = b;
        bytes[central + 24 + i] = b;
    }
    return writeTestFile(file, bytes);
}

// An archive written byte by byte, its entries stored as they are, each with the DOS time and
// date fields given here: what a Windows zip tool records as an entry's last change.
struct DatedEntry {
    QByteArray name;
    QByteArray content;
    quint16 dosTime;        // hours << 11 | minutes << 5 | seconds / 2
    quint16 dosDate;        // (year - 1980) << 9 | month << 5 | day
    QByteArray extra = {};  // extra fields, in the local header and the directory alike
};

// Low byte first, as every number in a zip file is stored.
void put16(QByteArray& b, quint16 v) {
    b.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8));
}

// Low half first, each half through put16.
void put32(QByteArray& b, quint32 v) {
    put16(b, static_cast<quint16>(v & 0xFFFF));
    put16(b, static_cast<quint16>(v >> 16));
}

// An end-of-central-directory record: `count` entries in the `size` bytes of directory at
// `offset`, then a comment of `commentSize` bytes.
QByteArray endRecord(quint16 count, quint32 size, quint32 offset, quint16 commentSize) {
    QByteArray end("PK\x05\x06", 4);
    // Number of this disk and of the disk holding the directory, both 0: an archive of one disk.
    put16(end, 0);
    put16(end, 0);
    // Entries on this disk, then entries in all; the same count in a one-disk archive.
    put16(end, count);
    put16(end, count);
    put32(end, size);
    put32(end, offset);
    put16(end, commentSize);
    return end;
}

// The entries' local headers with their data, and the central directory that lists them.
struct DatedParts {
    QByteArray local;
    QByteArray central;
};

// Builds each entry's local header followed by its stored data, and a central record pointing back
// at that header.
DatedParts datedParts(const QList<DatedEntry>& entries) {
    DatedParts parts;
    for (const DatedEntry& e : entries) {
        // zlib's CRC-32 of the content, which for a stored entry is also its data.
        const quint32 crc = static_cast<quint32>(
            crc32(0, reinterpret_cast<const Bytef*>(e.content.constData()), e.content.size()));
        // Where this local header will begin: after the local bytes made so far, as the archive
        // starts with them.
        const quint32 offset = static_cast<quint32>(parts.local.size());
        // The fields a local header and a central record share, from version needed to extra
        // length, in the same order in both.
        const auto common = [&](QByteArray& b) {
            put16(b, 20);  // version needed
            put16(b, 0);   // flags
            put16(b, 0);   // stored
            put16(b, e.dosTime);
            put16(b, e.dosDate);
            put32(b, crc);
            // Compressed and uncompressed sizes are equal for a stored entry.
            put32(b, static_cast<quint32>(e.content.size()));
            put32(b, static_cast<quint32>(e.content.size()));
            put16(b, static_cast<quint16>(e.name.size()));
            put16(b, static_cast<quint16>(e.extra.size()));
        };
        parts.local.append("PK\x03\x04", 4);
        common(parts.local);
        parts.local.append(e.name).append(e.extra).append(e.content);
        parts.central.append("PK\x01\x02", 4);
        put16(parts.central, 20);  // made by DOS
        common(parts.central);
        put16(parts.central, 0);  // no comment
        put16(parts.central, 0);  // disk
        put16(parts.central, 0);  // internal attributes
        put32(parts.central, 0);  // external attributes
        // Offset of this entry's local header from the start of the archive.
        put32(parts.central, offset);
        parts.central.append(e.name).append(e.extra);
    }
    return parts;
}

// The directory follows the local part, so its offset is the local part's size; the archive has no
// comment.
QByteArray datedZip(const QList<DatedEntry>& entries) {
    const DatedParts parts = datedParts(entries);
    return parts.local + parts.central +
           endRecord(static_cast<quint16>(entries.size()),
                     static_cast<quint32>(parts.central.size()),
                     static_cast<quint32>(parts.local.size()), 0);
}

// An Info-ZIP Unicode path field: the entry's name in UTF-8, standing for the raw name whose
// checksum it carries.
QByteArray unicodePathField(const QByteArray& raw, const QByteArray& utf8) {
    QByteArray field;
    // Header id of the Info-ZIP Unicode path field, then the size of its data: a version byte, a
    // CRC and the name.
    put16(field, 0x7075);
    put16(field, static_cast<quint16>(1 + 4 + utf8.size()));
    // Version 1 of the field.
    field.append('\1');
    // CRC-32 of the raw name: a reader takes the UTF-8 name only when this matches the name in the
    // header.
    put32(field, static_cast<quint32>(
                     crc32(0, reinterpret_cast<const Bytef*>(raw.constData()), raw.size())));
    return field + utf8;
}
}  // namespace

class TestUnzip : public QObject {
    Q_OBJECT
private slots:
    void splitEntryPath_data();
    void splitEntryPath();
    void listsFilesOnceAndAppendsOnSecondListing();
    void notAZipListsNothing();
    void unpacksFlatWithoutOverwriting();
    void selectedEntriesOnly();
    void hostileEntriesStayOutside();
    void testFindsDamage();
    void emptyZipFileDoesNothing();
    void namesTakenInAnyCaseAreKept();
    void selectionIgnoresCase();
    void failuresAreTold_data();
    void failuresAreTold();
    void entryPastTheSizeLimitIsRefused_data();
    void entryPastTheSizeLimitIsRefused();
    void archivePastItsLimitIsRefused();
    void filesCarryTheirEntriesTimes();
    void timesOutOfReasonAreNotKept_data();
    void timesOutOfReasonAreNotKept();
    void timesOfAnotherDirectoryAreNotKept_data();
    void timesOfAnotherDirectoryAreNotKept();
};

// The folder comes back with backslashes between its parts and no trailing separator; a leading
// slash leaves it empty, and a folder entry leaves the name empty.
void TestUnzip::splitEntryPath_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::newRow("nested") << "a/b/c.txt"
                            << "a\\b"
                            << "c.txt";
    QTest::newRow("leading slash") << "/x.txt"
                                   << ""
                                   << "x.txt";
    QTest::newRow("top level") << "x.txt"
                               << ""
                               << "x.txt";
    QTest::newRow("folder entry") << "weekly/"
                                  << "weekly"
                                  << "";
    QTest::newRow("backslashes") << "a\\b.txt"
                                 << "a"
                                 << "b.txt";
}

void TestUnzip::splitEntryPath() {
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QString f, n;
    // Both results come back through the reference arguments.
    cUnzip::SplitEntryPath(path, f, n);
    QCOMPARE(f, folder);
    QCOMPARE(n, name);
}

void TestUnzip::listsFilesOnceAndAppendsOnSecondListing() {
    ProgramFolderFixture folder;
    // A folder entry and a file inside it; the listing holds the file alone.
    QVERIFY(makeZip(folder.file("w.zip"), {{"weekly/", {}, true}, {"weekly/CLUBSQUA.TXT", "x"}}));
    cUnzip zip;
    zip.setZipFile(folder.file("w.zip"));
    zip.Directory();
    QCOMPARE(zip.FileCount(), 1);
    // Indexes start at 1, and the name comes without its folder.
    QCOMPARE(zip.Filename(1), QString("CLUBSQUA.TXT"));
    QCOMPARE(zip.FileDirectory(1), QString("weekly"));
    // A second Directory appends the same entry again rather than starting anew.
    zip.Directory();
    QCOMPARE(zip.FileCount(), 2);
    // setZipFile empties the listing, even when the file is the same.
    zip.setZipFile(folder.file("w.zip"));
    QCOMPARE(zip.FileCount(), 0);
}

void TestUnzip::notAZipListsNothing() {
    ProgramFolderFixture folder;
    QVERIFY(writeTestFile(folder.file("bad.zip"), "this is no archive"));
    cUnzip zip;
    zip.setZipFile(folder.file("bad.zip"));
    zip.Directory();
    QCOMPARE(zip.FileCount(), 0);
    QString error;
    // Test fails with a message for junk, and below for a missing file.
    QVERIFY(!zip.Test(&error));
    QVERIFY(!error.isEmpty());
    zip.setZipFile(folder.file("missing.zip"));
    QVERIFY(!zip.Test(&error));
}

void TestUnzip::unpacksFlatWithoutOverwriting() {
    ProgramFolderFixture folder;
    QVERIFY(makeZip(folder.file("s.zip"), {{"a/b/c.txt", "new c"}, {"d.txt", "new d"}}));
    QDir().mkpath(folder.file("out"));
    // out/d.txt is there before unpacking: Unzip must leave it, and count and report only c.txt.
    QVERIFY(writeTestFile(folder.file("out/d.txt"), "old d"));
    cUnzip zip;
    zip.setZipFile(folder.file("s.zip"));
    zip.Directory();
    for (int i = 1; i <= zip.FileCount(); ++i) {
        zip.setFileSelected(i, true);
    }
    zip.setUnzipFolder(folder.file("out"));
    // Each file written is told once it stands whole in its place; one not written is not.
    QStringList written;
    // The callback receives the written file's path; reading the file inside it shows the file
    // complete by the time of the call.
    zip.setFileWritten([&written](const QString& file) {
        written << QFileInfo(file).fileName() + "=" + QString::fromLatin1(readTestFile(file));
    });
    QCOMPARE(zip.Unzip(), 1);
    QCOMPARE(written, QStringList{"c.txt=new c"});
    QCOMPARE(readTestFile(folder.file("out/c.txt")), QByteArray("new c"));
    QCOMPARE(readTestFile(folder.file("out/d.txt")), QByteArray("old d"));
    // Written flat: no a/b folders under out.
    QVERIFY(!QFileInfo::exists(folder.file("out/a")));
}

void TestUnzip::selectedEntriesOnly() {
    ProgramFolderFixture folder;
    QVERIFY(makeZip(folder.file("s.zip"), {{"a/b/c.txt", "c"}, {"d.txt", "d"}, {"e.txt", "e"}}));
    QDir().mkpath(folder.file("out"));
    cUnzip zip;
    zip.setZipFile(folder.file("s.zip"));
    zip.Directory();
    // Only entry 1, a/b/c.txt, the first in listing order.
    zip.setFileSelected(1, true);
    zip.setUnzipFolder(folder.file("out"));
    QCOMPARE(zip.Unzip(), 1);
    QVERIFY(QFileInfo::exists(folder.file("out/c.txt")));
    QVERIFY(!QFileInfo::exists(folder.file("out/d.txt")));
}

void TestUnzip::hostileEntriesStayOutside() {
    ProgramFolderFixture folder;
    // The encrypted entry is added only when this libzip can write AES-256.
    const bool aes = zip_encryption_method_supported(ZIP_EM_AES_256, 1);
    // Names that climb out, an absolute name, a bare "..", a symbolic link, a plain file and, when
    // possible, an encrypted file.
    QList<Entry> entries = {{"../escape.txt", "e"},
                            {"/abs.txt", "a"},
                            {"..", "dots"},
                            {"link", "/etc/passwd", false, true},
                            {"good.txt", "g"}};
    if (aes) {
        entries.append({"secret.txt", "s", false, false, true});
    }
    QVERIFY(makeZip(folder.file("h.zip"), entries));
    QDir().mkpath(folder.file("in/out"));
    cUnzip zip;
    zip.setZipFile(folder.file("h.zip"));
    zip.Directory();
    for (int i = 1; i <= zip.FileCount(); ++i) {
        zip.setFileSelected(i, true);
    }
    zip.setUnzipFolder(folder.file("in/out"));
    // The count is not checked; what stands on disk is.
    zip.Unzip();
    // Entries land under their base names inside the folder, or not at all.
    QVERIFY(!QFileInfo::exists(folder.file("in/escape.txt")));
    QVERIFY(!QFileInfo::exists(folder.file("escape.txt")));
    QVERIFY(!QFileInfo::exists("/abs.txt"));
    QCOMPARE(readTestFile(folder.file("in/out/escape.txt")), QByteArray("e"));
    QCOMPARE(readTestFile(folder.file("in/out/abs.txt")), QByteArray("a"));
    QCOMPARE(readTestFile(folder.file("in/out/good.txt")), QByteArray("g"));
    QFileInfo link(folder.file("in/out/link"));
    // The link entry is written neither as a link nor as a plain file.
    QVERIFY(!link.exists() && !link.isSymLink());
    QVERIFY(!QFileInfo::exists(folder.file("in/out/secret.txt")));
    // The entries left out are reported in skipped, two of them at least.
    QVERIFY(zip.skipped().size() >= 2);
}

void TestUnzip::testFindsDamage() {
    ProgramFolderFixture folder;
    QByteArray big;
    // Some 40 KB of numbers that do not repeat, so the compressed data runs well past byte 60 of
    // the archive.
    for (int i = 0; i < 5000; ++i) {
        big += QByteArray::number(i * 7919) + ' ';
    }
    QVERIFY(makeZip(folder.file("ok.zip"), {{"a.txt", big}}));
    cUnzip zip;
    zip.setZipFile(folder.file("ok.zip"));
    QString error;
    QVERIFY2(zip.Test(&error), qPrintable(error));
    QByteArray bytes = readTestFile(folder.file("ok.zip"));
    bytes[60] = static_cast<char>(bytes[60] ^ 0x5A);  // inside the compressed data
    QVERIFY(writeTestFile(folder.file("bad.zip"), bytes));
    zip.setZipFile(folder.file("bad.zip"));
    QVERIFY(!zip.Test(&error));
    // The first 100 bytes alone: no central directory is left.
    QVERIFY(writeTestFile(folder.file("cut.zip"), readTestFile(folder.file("ok.zip")).left(100)));
    zip.setZipFile(folder.file("cut.zip"));
    QVERIFY(!zip.Test(&error));
}

// With no archive set, Unzip writes nothing and returns 0.
void TestUnzip::emptyZipFileDoesNothing() {
    cUnzip zip;
    QCOMPARE(zip.Unzip(), 0);
}

void TestUnzip::namesTakenInAnyCaseAreKept() {
    // Windows knows one file where Linux would make two: the one already there stays.
    ProgramFolderFixture folder;
    QVERIFY(makeZip(folder.file("w.zip"), {{"CLUBSQUA.TXT", "new"}, {"b/clubsqua.txt", "second"}}));
    QVERIFY(writeTestFile(folder.file("out/ClubSqua.txt"), "old"));
    cUnzip zip;
    zip.setZipFile(folder.file("w.zip"));
    zip.setUnzipFolder(folder.file("out"));
    // Neither entry is written: both match the file there when case is ignored, and they count as
    // skipped, not failed.
    QCOMPARE(zip.Unzip(), 0);
    QCOMPARE(QDir(folder.file("out")).entryList(QDir::Files), QStringList{"ClubSqua.txt"});
    QCOMPARE(readTestFile(folder.file("out/ClubSqua.txt")), QByteArray("old"));
    QCOMPARE(zip.skipped().size(), 2);
    QVERIFY(zip.failed().isEmpty());

    // Two entries of one name in different folders: the first one wins.
    zip.setUnzipFolder(folder.file("fresh"));
    // Into a new folder: CLUBSQUA.TXT is written first, and b/clubsqua.txt then meets it by name
    // and is skipped.
    QCOMPARE(zip.Unzip(), 1);
    QCOMPARE(readTestFile(folder.file("fresh/CLUBSQUA.TXT")), QByteArray("new"));
}

void TestUnzip::selectionIgnoresCase() {
    ProgramFolderFixture folder;
    QVERIFY(makeZip(folder.file("s.zip"), {{"a/B/c.txt", "c"}, {"d.txt", "d"}}));
    cUnzip zip;
    zip.setZipFile(folder.file("s.zip"));
    zip.Directory();
    // Entry 1 is a/B/c.txt; it is written although a part of its folder is upper-case.
    zip.setFileSelected(1, true);
    zip.setUnzipFolder(folder.file("out"));  // made when missing
    QCOMPARE(zip.Unzip(), 1);
    QVERIFY(QFileInfo::exists(folder.file("out/c.txt")));
}

void TestUnzip::failuresAreTold_data() {
    QTest::addColumn<QString>("case_");
    QTest::newRow("not an archive") << "bad archive";
    QTest::newRow("folder cannot be made") << "folder is a file";
    QTest::newRow("damaged entry") << "damaged";
}

void TestUnzip::failuresAreTold() {
    QFETCH(QString, case_);
    ProgramFolderFixture folder;
    QByteArray big;
    for (int i = 0; i < 5000; ++i) {
        big += QByteArray::number(i * 7919) + ' ';
    }
    QVERIFY(makeZip(folder.file("s.zip"), {{"a.txt", big}}));
    QString out = folder.file("out");
    if (case_ == "bad archive") {
        QVERIFY(writeTestFile(folder.file("s.zip"), "no archive"));
    } else if (case_ == "folder is a file") {
        // A file stands where the folder should be made.
        QVERIFY(writeTestFile(out, "a file"));
    } else {
        QByteArray bytes = readTestFile(folder.file("s.zip"));
        // Flips bits inside the compressed data, as testFindsDamage does.
        bytes[60] = static_cast<char>(bytes[60] ^ 0x5A);
        QVERIFY(writeTestFile(folder.file("s.zip"), bytes));
    }
    cUnzip zip;
    zip.setZipFile(folder.file("s.zip"));
    zip.setUnzipFolder(out);
    // In each case nothing is written, failed holds exactly one message, and no a.txt is left, not
    // even part of one.
    QCOMPARE(zip.Unzip(), 0);
    QCOMPARE(zip.failed().size(), 1);
    QVERIFY(!QFileInfo::exists(out + "/a.txt"));
}

void TestUnzip::entryPastTheSizeLimitIsRefused_data() {
    QTest::addColumn<qint64>("size");      // the bytes the entry inflates to
    QTest::addColumn<qint64>("declared");  // what the archive says it does, -1 the truth
    QTest::addColumn<bool>("refused");
    // The largest size a single game file may unpack to.
    const qint64 limit = platform::kMaxGameFileBytes;
    QTest::newRow("at the limit") << limit << qint64(-1) << false;
    QTest::newRow("one byte past it") << limit + 1 << qint64(-1) << true;
    // The archive claims 1000 bytes, so a limit read only from the headers would let this entry
    // through.
    QTest::newRow("past it, declared small") << limit + 1 << qint64(1000) << true;
}

void TestUnzip::entryPastTheSizeLimitIsRefused() {
    QFETCH(qint64, size);
    QFETCH(qint64, declared);
    QFETCH(bool, refused);
    ProgramFolderFixture folder;
    // Zeros: a few kilobytes in the archive, the way a zip bomb is made.
    QVERIFY(makeZip(folder.file("w.zip"), {{"weekly/HUGE.TXT", QByteArray(size, '\0')}}));
    if (declared >= 0) {
        QVERIFY(declareSize(folder.file("w.zip"), quint32(declared)));
    }
    // Under 1 MiB on disk, so the limit is shown to apply to the inflated bytes, not to the
    // archive's size.
    QVERIFY(QFileInfo(folder.file("w.zip")).size() < 1024 * 1024);
    cUnzip zip;
    zip.setZipFile(folder.file("w.zip"));
    QString error;
    QString tooLarge;
    // When refusing, Test names the entry in tooLarge.
    QCOMPARE(zip.Test(&error, &tooLarge), !refused);
    zip.setUnzipFolder(folder.file("out"));
    QCOMPARE(zip.Unzip(), refused ? 0 : 1);
    if (refused) {
        QCOMPARE(tooLarge, QString("weekly/HUGE.TXT"));
        QCOMPARE(error,
                 QString("\"weekly/HUGE.TXT\" unpacks to more than 64 MiB, far more than any "
                         "game file"));
        // Unzip reports the same message as its only failure.
        QCOMPARE(zip.failed(), QStringList{error});
        // Nothing of it reached the disk, not even a part-written file.
        QVERIFY(QDir(folder.file("out")).isEmpty());
    } else {
        QVERIFY2(error.isEmpty() && tooLarge.isEmpty(), qPrintable(error));
        // At the limit the whole entry is written, not one byte cut off.
        QCOMPARE(QFileInfo(folder.file("out/HUGE.TXT")).size(), size);
    }
}

void TestUnzip::archivePastItsLimitIsRefused() {
    ProgramFolderFixture folder;
    // Four entries at the limit of one file make the limit of an archive; one byte more passes it.
    const QByteArray full(platform::kMaxGameFileBytes, '\0');
    QVERIFY(makeZip(
        folder.file("w.zip"),
        {{"A.TXT", full}, {"B.TXT", full}, {"C.TXT", full}, {"D.TXT", full}, {"E.TXT", "x"}}));
    cUnzip zip;
    zip.setZipFile(folder.file("w.zip"));
    QString error;
    QString tooLarge;
    // The archive's limit is checked on the running total in entry order, so E.TXT, of one byte,
    // is the entry named.
    QVERIFY(!zip.Test(&error, &tooLarge));
    QCOMPARE(tooLarge, QString("E.TXT"));
    QCOMPARE(error,
             QString("\"E.TXT\" brings the archive past 256 MiB unpacked, far more than all of a "
                     "week's files"));
}

// The statistics date a week by its files' times: each unpacked file carries its entry's, read in
// local time as a zip tool writes it; an entry with no time (a zero date) is dated as unpacked.
void TestUnzip::filesCarryTheirEntriesTimes() {
    ProgramFolderFixture folder;
    // CODES is dated 9:30 with no seconds; NEWS has 29 in its seconds field, which counts
    // two-second steps, so its file shows 58 seconds.
    QVERIFY(writeTestFile(folder.file("w.zip"),
                          datedZip({{"weekly/CODES.TXT", "ASHV - Ash Vale\r\n",
                                     (9 << 11) | (30 << 5), ((2026 - 1980) << 9) | (6 << 5) | 19},
                                    {"NEWS.TXT", "news\r\n", (18 << 11) | (45 << 5) | 29,
                                     ((2026 - 1980) << 9) | (6 << 5) | 12},
                                    {"UNDATED.TXT", "x", 0, 0}})));
    cUnzip zip;
    zip.setZipFile(folder.file("w.zip"));
    zip.Directory();
    QCOMPARE(zip.FileCount(), 3);
    for (int i = 1; i <= zip.FileCount(); ++i) {
        zip.setFileSelected(i, true);
    }
    // A window of two seconds either side of unpacking, for the undated entry.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    zip.setUnzipFolder(folder.file("Weekly"));
    QCOMPARE(zip.Unzip(), 3);
    QCOMPARE(readTestFile(folder.file("Weekly/CODES.TXT")), QByteArray("ASHV - Ash Vale\r\n"));
    QCOMPARE(QFileInfo(folder.file("Weekly/CODES.TXT")).lastModified(),
             QDateTime(QDate(2026, 6, 19), QTime(9, 30)));
    QCOMPARE(QFileInfo(folder.file("Weekly/NEWS.TXT")).lastModified(),
             QDateTime(QDate(2026, 6, 12), QTime(18, 45, 58)));
    const QDateTime undated = QFileInfo(folder.file("Weekly/UNDATED.TXT")).lastModified();
    QVERIFY2(undated >= before && undated <= QDateTime::currentDateTime().addSecs(2),
             qPrintable(undated.toString(Qt::ISODate)));
}

namespace {

// Packs a time into DOS form; seconds are halved, so an odd second rounds down, 59 becoming 29 and
// reading back as 58.
quint16 dosTimeOf(const QTime& t) {
    return static_cast<quint16>(t.hour() << 11 | t.minute() << 5 | t.second() / 2);
}

// Packs a date: the year counts from 1980 in seven bits, so only years 1980 to 2107 fit.
quint16 dosDateOf(const QDate& d) {
    return static_cast<quint16>((d.year() - 1980) << 9 | d.month() << 5 | d.day());
}

}  // namespace

void TestUnzip::timesOutOfReasonAreNotKept_data() {
    QTest::addColumn<int>("hoursAhead");  // a time this far from now; else the two fields below
    QTest::addColumn<int>("dosTime");
    QTest::addColumn<int>("dosDate");
    QTest::addColumn<QDateTime>("kept");  // the file's time; none: the time of unpacking
    // Hour 12, minute and seconds 0.
    const int noon = 12 << 11;
    // June of the year with day 0, for the rows below to add their day into.
    const int june2026 = (2026 - 1980) << 9 | 6 << 5;
    QTest::newRow("month 13") << 0 << noon << ((2026 - 1980) << 9 | 13 << 5 | 19) << QDateTime();
    QTest::newRow("month 0") << 0 << noon << ((2026 - 1980) << 9 | 0 << 5 | 19) << QDateTime();
    QTest::newRow("day 0") << 0 << noon << (june2026 | 0) << QDateTime();
    QTest::newRow("31 June") << 0 << noon << (june2026 | 31) << QDateTime();
    QTest::newRow("29 February of no leap year")
        << 0 << noon << ((2026 - 1980) << 9 | 2 << 5 | 29) << QDateTime();
    // A seconds field of 31 stands for 62 seconds.
    QTest::newRow("second 62") << 0 << (noon | 31) << (june2026 | 19) << QDateTime();
    QTest::newRow("minute 60") << 0 << (noon | 60 << 5) << (june2026 | 19) << QDateTime();
    QTest::newRow("hour 24") << 0 << (24 << 11) << (june2026 | 19) << QDateTime();
    // A real date, but far more than a day ahead of now.
    QTest::newRow("2099") << 0 << noon << ((2099 - 1980) << 9 | 6 << 5 | 19) << QDateTime();
    // 127 is the largest year offset: 1980 + 127 = 2107.
    QTest::newRow("the last zip date, 2107")
        << 0 << (23 << 11 | 59 << 5 | 29) << (127 << 9 | 12 << 5 | 31) << QDateTime();
    // Rows with hours ahead take their fields from the clock at run time, in the test below.
    QTest::newRow("two days ahead") << 48 << 0 << 0 << QDateTime();
    QTest::newRow("twelve hours ahead, kept") << 12 << 0 << 0 << QDateTime();
    QTest::newRow("29 February of a leap year, kept")
        << 0 << noon << ((2024 - 1980) << 9 | 2 << 5 | 29)
        << QDateTime(QDate(2024, 2, 29), QTime(12, 0));
    // Month 1, day 1 of year offset 0: midnight of the first day the format can hold.
    QTest::newRow("the first zip date, kept")
        << 0 << 0 << (1 << 5 | 1) << QDateTime(QDate(1980, 1, 1), QTime(0, 0));
}

// A time that names no real moment, or one more than a day ahead, is no time: the file is dated
// as unpacked, as a file of an entry without a time is, rather than as some other day the zip
// library would make of it.
void TestUnzip::timesOutOfReasonAreNotKept() {
    QFETCH(int, hoursAhead);
    QFETCH(int, dosTime);
    QFETCH(int, dosDate);
    QFETCH(QDateTime, kept);
    // The entry is dated that far from now; within 24 hours the file must carry that time, with
    // its seconds rounded down to even as the DOS field keeps them.
    if (hoursAhead != 0) {
        const QDateTime ahead = QDateTime::currentDateTime().addSecs(hoursAhead * 3600);
        dosTime = dosTimeOf(ahead.time());
        dosDate = dosDateOf(ahead.date());
        if (hoursAhead <= 24) {
            kept = QDateTime(ahead.date(), QTime(ahead.time().hour(), ahead.time().minute(),
                                                 ahead.time().second() / 2 * 2));
        }
    }
    ProgramFolderFixture folder;
    QVERIFY(writeTestFile(folder.file("w.zip"),
                          datedZip({{"CODES.TXT", "ASHV - Ash Vale\r\n",
                                     static_cast<quint16>(dosTime), static_cast<quint16>(dosDate)},
                                    {"NEWS.TXT", "news\r\n", dosTimeOf(QTime(9, 30)),
                                     dosDateOf(QDate(2026, 6, 12))}})));
    cUnzip zip;
    zip.setZipFile(folder.file("w.zip"));
    zip.Directory();
    QCOMPARE(zip.FileCount(), 2);
    zip.setFileSelected(1, true);
    zip.setFileSelected(2, true);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    zip.setUnzipFolder(folder.file("Weekly"));
    QCOMPARE(zip.Unzip(), 2);
    const QDateTime time = QFileInfo(folder.file("Weekly/CODES.TXT")).lastModified();
    if (kept.isValid()) {
        QCOMPARE(time, kept);
    } else {
        QVERIFY2(time >= before && time <= QDateTime::currentDateTime().addSecs(2),
                 qPrintable(time.toString(Qt::ISODate)));
    }
    // The entry beside it keeps its own time whatever this one's.
    QCOMPARE(QFileInfo(folder.file("Weekly/NEWS.TXT")).lastModified(),
             QDateTime(QDate(2026, 6, 12), QTime(9, 30)));
}

void TestUnzip::timesOfAnotherDirectoryAreNotKept_data() {
    QTest::addColumn<int>("codesDate");  // the date of CODES.TXT in the archive's directory
    QTest::addColumn<QString>("oddity");
    QTest::addColumn<QDateTime>("codesKept");  // its file's time; none: the time of unpacking
    QTest::addColumn<bool>("newsKept");  // NEWS.TXT, dated 12 June in every directory, keeps it
    // June of the year, for the rows to add their day into.
    const int june = (2026 - 1980) << 9 | 6 << 5;
    const QDateTime june19(QDate(2026, 6, 19), QTime(12, 0));
    QTest::newRow("a plain comment") << (june | 19) << "plain" << june19 << true;
    QTest::newRow("the end record again in the comment, 31 June")
        << (june | 31) << "copy" << QDateTime() << true;
    QTest::newRow("a name the library takes from a Unicode path field")
        << (june | 19) << "unicode name" << june19 << true;
    QTest::newRow("a decoy end record pointing at no directory, 31 June")
        << (june | 31) << "nowhere" << QDateTime() << false;
    QTest::newRow("a decoy end record counting one entry of two, 31 June")
        << (june | 31) << "one of two" << QDateTime() << false;
    QTest::newRow("a decoy end record pointing at the same entries dated 19 June, 31 June")
        << (june | 31) << "other dates" << QDateTime() << true;
    QTest::newRow("a decoy end record pointing at other entries dated 19 June, 31 June")
        << (june | 31) << "other names" << QDateTime() << false;
}

// The fields checked must be the ones the zip library dates the files by. A second end record in
// the archive's comment can make the two readers take different directories: the archive still
// unpacks, and an entry whose time cannot be vouched for is dated as unpacked.
void TestUnzip::timesOfAnotherDirectoryAreNotKept() {
    QFETCH(int, codesDate);
    QFETCH(QString, oddity);
    QFETCH(QDateTime, codesKept);
    QFETCH(bool, newsKept);
    const quint16 june19 = dosDateOf(QDate(2026, 6, 19));
    DatedEntry codes{"CODES.TXT", "ASHV - Ash Vale\r\n", dosTimeOf(QTime(12, 0)),
                     static_cast<quint16>(codesDate)};
    DatedEntry news{"NEWS.TXT", "news\r\n", dosTimeOf(QTime(9, 30)), dosDateOf(QDate(2026, 6, 12))};
    // The raw name is in lower case, with a Unicode path field giving CODES.TXT; the library names
    // the entry by the field, and the file must still carry its time.
    if (oddity == "unicode name") {
        codes.name = "codes.txt";
        codes.extra = unicodePathField(codes.name, "CODES.TXT");
    }
    const DatedParts parts = datedParts({codes, news});
    // The central directory starts where the local part ends.
    const quint32 centralAt = static_cast<quint32>(parts.local.size());
    const quint32 centralSize = static_cast<quint32>(parts.central.size());
    // The comment begins after the real end record's 22 bytes.
    const quint32 commentAt = centralAt + centralSize + 22;
    QByteArray comment = "Valmora week 2 ";
    if (oddity == "copy") {
        // An exact copy of the real end record: both readers find the same directory, and the 31
        // June date is refused as it would be anyway.
        comment += endRecord(2, centralSize, centralAt, 0);
    } else if (oddity == "nowhere") {
        // Offset 0 holds the first local header, not a directory.
        comment += endRecord(2, centralSize, 0, 0);  // the first local header
    } else if (oddity == "one of two") {
        // The directory's first record alone.
        comment += endRecord(1, 46 + static_cast<quint32>(codes.name.size()), centralAt, 0);
    } else if (oddity == "other dates" || oddity == "other names") {
        // The decoy's records give CODES.TXT a valid date while the real directory keeps 31 June.
        codes.dosDate = june19;
        if (oddity == "other names") {
            // Other names, so the decoy lists entries that the real directory lacks.
            codes.name = "CLUBS.TXT";
            news.name = "TABLE.TXT";
        }
        // Only the central records, pointing at the same local headers as the real ones.
        const QByteArray other = datedParts({codes, news}).central;
        // The decoy directory starts right after the comment text so far.
        const quint32 otherAt = commentAt + static_cast<quint32>(comment.size());
        comment += other + endRecord(2, static_cast<quint32>(other.size()), otherAt, 0);
    }
    ProgramFolderFixture folder;
    QVERIFY(writeTestFile(
        folder.file("w.zip"),
        parts.local + parts.central +
            endRecord(2, centralSize, centralAt, static_cast<quint16>(comment.size())) + comment));
    cUnzip zip;
    zip.setZipFile(folder.file("w.zip"));
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    zip.setUnzipFolder(folder.file("Weekly"));
    // Both entries unpack in every case; only their times differ.
    QCOMPARE(zip.Unzip(), 2);
    const auto check = [&](const QString& file, const QDateTime& kept) {
        const QDateTime time = QFileInfo(folder.file("Weekly/" + file)).lastModified();
        if (kept.isValid()) {
            QCOMPARE(time, kept);
        } else {
            QVERIFY2(time >= before && time <= QDateTime::currentDateTime().addSecs(2),
                     qPrintable(file + ": " + time.toString(Qt::ISODate)));
        }
    };
    check("CODES.TXT", codesKept);
    // A failing QCOMPARE returns from the lambda alone, so the failure is checked here before the
    // second file is.
    if (QTest::currentTestFailed()) {
        return;
    }
    check("NEWS.TXT", newsKept ? QDateTime(QDate(2026, 6, 12), QTime(9, 30)) : QDateTime());
}

QTEST_GUILESS_MAIN(TestUnzip)
#include "tst_unzip.moc"
