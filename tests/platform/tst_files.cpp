/*
 * Tests the program's file layer: single-byte code pages, path lookup that ignores case, reading
 * and writing lines, fixed-size records, whole-file writes that replace a file only by renaming a
 * finished temporary over it, the clean-up of temporaries left by killed writes, and moves that
 * can be undone. Most tests build a folder with ProgramFolderFixture, which programPath then
 * resolves against. The atomic-write tests watch the writer through the static
 * AtomicFileWriter::beforeRename hook, which runs after the last byte and before the rename. They
 * use fork to leave a temporary behind exactly as a killed process would. The game charset and the
 * rename hook are state shared by every later test, so each test that changes them puts them back
 * before any check can end it early.
 */
#include <QtTest>

#include <memory>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/FileLimits.h"
#include "platform/FileMoves.h"
#include "platform/FixedRecord.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "support/FileFaults.h"
#include "support/FileIdentity.h"
#include "support/TestSupport.h"

// Code pages, case-insensitive paths, text lines, fixed records, whole-file writes and moves.
class TestFiles : public QObject {
    Q_OBJECT
private slots:
    void everyByteRoundTrips_data();
    void everyByteRoundTrips();
    void decodingAgreesWithTheTable_data();
    void decodingAgreesWithTheTable();
    void windows1252Characters();
    void unknownCharacterBecomesQuestionMark();
    void readersFollowTheGameCharset();
    void resolverIgnoresCase();
    void resolverKeepsMissingTail();
    void folderNamesResolveAsTheResolver_data();
    void folderNamesResolveAsTheResolver();
    void listingIsSortedWithoutCase();
    void linesWithEitherEnding();
    void textLinesReadAsReadLines_data();
    void textLinesReadAsReadLines();
    void textLinesFromGivenLinesKeepEachLine();
    void firstLineHoldingAText_data();
    void firstLineHoldingAText();
    void writtenLinesEndInCrLf();
    void recordsPastTheEndReadAsZeros();
    void recordFieldsArePackedLittleEndian();
    void writeRecordGrowsWithZeroRecords();
    void failedAtomicWriteKeepsOldFile_data();
    void failedAtomicWriteKeepsOldFile();
    void atomicWriteKeepsPermissions();
    void unchangedFileIsNotRewritten_data();
    void unchangedFileIsNotRewritten();
    void fileLargerThanAnyGameFileIsNotRead();
    void movesAreTakenBackInReverse();
    void leftoverOfAKilledWriteIsRemoved_data();
    void leftoverOfAKilledWriteIsRemoved();
    void writeUnderWayIsKept();
    void finishedWriteIsKeptUntilRenamed();
    void onlyLeftoversAreRemoved_data();
    void onlyLeftoversAreRemoved();
    void temporaryOfALongNameIsKnown_data();
    void temporaryOfALongNameIsKnown();
};

// Rows are game charset numbers with the page each selects. The row for 128 is named as falling
// back, and whatever page it gets must still pass the same round trip.
void TestFiles::everyByteRoundTrips_data() {
    QTest::addColumn<int>("charset");
    QTest::newRow("western") << 0;
    QTest::newRow("central european") << 238;
    QTest::newRow("cyrillic") << 204;
    QTest::newRow("greek") << 161;
    QTest::newRow("hebrew") << 177;
    QTest::newRow("thai") << 222;
    QTest::newRow("shift-jis falls back") << 128;
}

// All 256 byte values are decoded at once and must give 256 distinct characters. Encoding can only
// restore each byte if no two bytes share a character.
void TestFiles::everyByteRoundTrips() {
    QFETCH(int, charset);
    const platform::CodePage& page = platform::CodePage::forCharset(charset);
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        all.append(static_cast<char>(b));
    }
    const QString text = page.decode(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 256);
    QCOMPARE(page.encode(text), all);
}

void TestFiles::decodingAgreesWithTheTable_data() {
    // The same charset rows, so the table check runs over every page the round trip covers.
    everyByteRoundTrips_data();
}

// Runs of ASCII are decoded by the block and others byte by byte: a code-page byte at any
// place of a text of any length reads as the table says, and so do its neighbours.
void TestFiles::decodingAgreesWithTheTable() {
    QFETCH(int, charset);
    const platform::CodePage& page = platform::CodePage::forCharset(charset);
    // The reference decoder: one toChar lookup per byte, with no blocks or ASCII runs.
    const auto byTable = [&page](const QByteArray& bytes) {
        QString text;
        for (char b : bytes) {
            text.append(page.toChar(static_cast<unsigned char>(b)));
        }
        return text;
    };
    // Lengths from 0 to 40, so a text ends at every offset around the decoder's blocks.
    for (int length = 0; length <= 40; ++length) {
        QByteArray plain;
        for (int i = 0; i < length; ++i) {
            // Printable ASCII only: (i * 7) % 95 stays in 0..94, so the byte lies in 0x20..0x7E.
            // For example, i = 14 gives 98 % 95 = 3, which is the byte 0x23.
            plain.append(static_cast<char>(0x20 + (i * 7) % 95));
        }
        QCOMPARE(page.decode(plain), byTable(plain));
        for (int at = 0; at < length; ++at) {
            QByteArray bytes = plain;
            // One byte from 0x80..0xFF is set at each place in turn, varied with the length. For
            // length 10 and place 2: (74 + 10) % 128 = 84, which gives 0xD4.
            bytes[at] = static_cast<char>(0x80 + (at * 37 + length) % 128);
            QCOMPARE(page.decode(bytes), byTable(bytes));
        }
    }
    QByteArray high;
    // Every byte in descending order, so high bytes and ASCII stand next to each other within one
    // text.
    for (int b = 255; b >= 0; --b) {
        high.append(static_cast<char>(b));
    }
    QCOMPARE(page.decode(high), byTable(high));
}

void TestFiles::windows1252Characters() {
    const platform::CodePage& page = platform::CodePage::windows1252();
    // Under this page a byte above 0x7F may decode outside Latin-1, and encoding the result must
    // give the same byte back.
    QCOMPARE(page.decode("\x80"), QString(QChar(0x20AC)));
    QCOMPARE(page.decode("\xE9"), QString(QChar(0xE9)));
    QCOMPARE(page.decode("\x81"), QString(QChar(0x81)));  // undefined: its own control character
    QCOMPARE(page.encode(QString(QChar(0x20AC))), QByteArray("\x80"));
}

void TestFiles::unknownCharacterBecomesQuestionMark() {
    // A character the page cannot hold is written as a single '?' byte.
    QCOMPARE(platform::CodePage::windows1252().encode(QString(QChar(0x4E2D))), QByteArray("?"));
}

// Readers take the game's page for every field: a change of the game's character set holds from
// the next field on, and going back gives the first page again.
void TestFiles::readersFollowTheGameCharset() {
    // Each call builds a new reader and reads one byte with no page given. The result therefore
    // shows which game page is current at the time of the call.
    const auto field = [] { return platform::RecordReader(QByteArray("\xE1")).text(1); };
    QCOMPARE(field(), QString(QChar(0xE1)));
    // setGameCharset changes global state. The test sets 0 again before it ends, so later readers
    // get the western page.
    platform::setGameCharset(161);
    QCOMPARE(field(), QString(QChar(0x3B1)));
    // gameCodePage gives the same object forCharset holds, not a copy, which the address
    // comparison proves.
    QCOMPARE(&platform::gameCodePage(), &platform::CodePage::forCharset(161));
    platform::setGameCharset(0);
    QCOMPARE(field(), QString(QChar(0xE1)));
    QCOMPARE(&platform::gameCodePage(), &platform::CodePage::windows1252());
}

void TestFiles::resolverIgnoresCase() {
    ProgramFolderFixture folder;
    QVERIFY(writeTestFile(folder.file("Weekly/CLUBSQUA.TXT"), "x"));
    // Each path component is matched without regard to case, and the result uses the spelling
    // found on disk.
    QCOMPARE(platform::resolvePath(folder.path(), "weekly/clubsqua.txt"),
             folder.file("Weekly/CLUBSQUA.TXT"));
    // programPath works from the fixture's folder and treats a backslash as a separator.
    QCOMPARE(platform::programPath("WEEKLY\\ClubSqua.txt"), folder.file("Weekly/CLUBSQUA.TXT"));
}

void TestFiles::folderNamesResolveAsTheResolver_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("names");
    // The names differ in case, include a missing file, a backslash path into a subfolder, a
    // folder's own name, and "." and "..". Both ABC.TXT and abc.txt exist on disk, so the listing
    // must pick the same one the resolver picks.
    const QStringList names{"C01SQUAD.TXT",  "c02squad.txt", "Abc.txt", "abc.TXT", "none.txt",
                            "sub\\deep.txt", "SUB",          "..",      "."};
    QTest::newRow("the folder") << "Squadsheets" << names;
    QTest::newRow("the folder in other case") << "SQUADSHEETS" << names;
    QTest::newRow("a missing folder") << "Missing" << names;
}

// The names of one folder listed once are found as the resolver finds them one by one.
void TestFiles::folderNamesResolveAsTheResolver() {
    QFETCH(QString, folder);
    QFETCH(QStringList, names);
    ProgramFolderFixture fixture;
    for (const char* file :
         {"Squadsheets/C01squad.txt", "Squadsheets/C02SQUAD.TXT", "Squadsheets/ABC.TXT",
          "Squadsheets/abc.txt", "Squadsheets/Sub/Deep.txt"}) {
        QVERIFY(writeTestFile(fixture.file(file), "x"));
    }
    // The folder is listed once here; each resolve call below answers from that listing.
    platform::FolderNames listed(platform::programPath(folder));
    for (const QString& name : names) {
        // The expected path always comes from programPath, including the row whose folder is
        // missing and has nothing to list.
        QCOMPARE(listed.resolve(name), platform::programPath(folder + u'/' + name));
    }
}

void TestFiles::resolverKeepsMissingTail() {
    ProgramFolderFixture folder;
    // Orderform exists but NEW.TXT does not: the existing part is matched without case and the
    // missing tail keeps the spelling it was given.
    QDir().mkpath(folder.file("Orderform"));
    QCOMPARE(platform::programPath("orderform/NEW.TXT"), folder.file("Orderform/NEW.TXT"));
    // When no part of the path exists, the whole path is kept as given.
    QCOMPARE(platform::programPath("Missing/sub/a.txt"), folder.file("Missing/sub/a.txt"));
}

void TestFiles::listingIsSortedWithoutCase() {
    ProgramFolderFixture folder;
    for (const char* name : {"b_squ.txt", "A_SQU.TXT", "c_Squ.Txt", "notes.doc"}) {
        QVERIFY(writeTestFile(folder.file(QString("Squadsheets/") + name), "x"));
    }
    QStringList names;
    // The pattern matches without regard to case, so the .TXT and .Txt names are kept and
    // notes.doc is left out. baseName drops the folder part.
    for (const QString& path : platform::listFiles(folder.file("Squadsheets"), "*sq*.txt")) {
        names.append(platform::baseName(path));
    }
    QCOMPARE(names, QStringList({"A_SQU.TXT", "b_squ.txt", "c_Squ.Txt"}));
}

void TestFiles::linesWithEitherEnding() {
    // Both CRLF and LF end a line. A final line end does not start an extra empty line, so
    // "a\r\n\r\n" gives "a" and "", and empty input gives no lines at all.
    QCOMPARE(platform::splitLines("a\r\nb\nc"), QStringList({"a", "b", "c"}));
    QCOMPARE(platform::splitLines("a\r\n\r\n"), QStringList({"a", ""}));
    QCOMPARE(platform::splitLines(""), QStringList());
}

void TestFiles::textLinesReadAsReadLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf and lf") << QByteArray("a\r\nb\nc") << QStringList{"a", "b", "c"};
    QTest::newRow("blank lines") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // A lone LF is one empty line.
    QTest::newRow("lone line end") << QByteArray("\n") << QStringList{""};
    // Only a CR directly before the LF is part of the line end. The first CR and the one before it
    // stay in the line.
    QTest::newRow("cr inside a line") << QByteArray("a\rb\r\r\n") << QStringList{"a\rb\r"};
    // The bytes are decoded through the game page, which the charset test leaves at the western
    // page.
    QTest::newRow("code page") << QByteArray("caf\xE9 \x80\r\nx")
                               << QStringList{"caf\u00e9 \u20ac", "x"};
    // Lines longer than the blocks the decoder widens at once, with a code-page byte and a line
    // end on either side of a block's edge.
    QTest::newRow("long lines") << QByteArray(
                                       "0123456789abcde\xE9"
                                       "fghijklmnopqrstu\r\n0123456789abcdef\nz\x80")
                                << QStringList{"0123456789abcde\u00e9fghijklmnopqrstu",
                                               "0123456789abcdef", "z\u20ac"};
    // The first CR is at byte 15 and its LF at 16. The second line starts at byte 17, has CRs at
    // bytes 31 and 32 and an LF at 33, so only the CR at 32 belongs to the line end.
    QTest::newRow("cr at a block edge") << QByteArray("0123456789abcde\r\n0123456789abcd\r\r\n")
                                        << QStringList{"0123456789abcde", "0123456789abcd\r"};
}

// The lines kept as one text read as readLines reads the same bytes, each a view of its own.
void TestFiles::textLinesReadAsReadLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    ProgramFolderFixture folder;
    QVERIFY(writeTestFile(folder.file("in.txt"), bytes));
    // readLines gives an optional, which is dereferenced only because the file was just written.
    QCOMPARE(*platform::readLines(folder.file("in.txt")), lines);
    const std::optional<platform::TextLines> text = platform::readTextLines(folder.file("in.txt"));
    QVERIFY(text);
    QCOMPARE(text->size(), lines.size());
    for (qsizetype n = 0; n < lines.size(); ++n) {
        // Each line is a view into one shared text, turned into a string for comparison.
        QCOMPARE((*text)[n].toString(), lines[n]);
    }
    QCOMPARE(text->toStringList(), lines);
    // A copy views its own text.
    std::optional<platform::TextLines> copy = text;
    QCOMPARE(copy->toStringList(), lines);
}

void TestFiles::textLinesFromGivenLinesKeepEachLine() {
    // A line may hold what would end a line in a file: it stays one line.
    const QStringList lines{"a\r\nb", "", "c\n"};
    // Built from given lines, each element stays one line even when it holds CR or LF.
    const platform::TextLines text(lines);
    QCOMPARE(text.size(), 3);
    QCOMPARE(text[0], QStringView(u"a\r\nb"));
    QCOMPARE(text[2], QStringView(u"c\n"));
    QCOMPARE(text.toStringList(), lines);
    // An empty list gives an empty TextLines.
    QVERIFY(platform::TextLines(QStringList()).isEmpty());
}

// The first line holding a text, found in the whole text at once: never across a line end,
// nor across two lines given one by one, which stand side by side in the text.
void TestFiles::firstLineHoldingAText_data() {
    QTest::addColumn<QByteArray>("bytes");  // a file's bytes, or its lines joined by "|"
    QTest::addColumn<bool>("givenLines");
    QTest::addColumn<int>("line");  // -1: none
    QTest::newRow("first line") << QByteArray("Orderform processed for the week\r\nx") << false
                                << 0;
    QTest::newRow("the line's end")
        << QByteArray("a\r\nb\r\nsee Orderform processed\r\nc") << false << 2;
    QTest::newRow("last line, no line end") << QByteArray("a\nOrderform processed") << false << 1;
    QTest::newRow("the first of two")
        << QByteArray("a\nOrderform processed\nOrderform processed\n") << false << 1;
    // A cut-short text does not match, and neither does one differing only in the case of its
    // first letter, so the search is by exact units.
    QTest::newRow("none") << QByteArray("a\r\nOrderform process\r\nedorderform processed\r\n")
                          << false << -1;
    // A match may not cross a line end.
    QTest::newRow("cut by a line end") << QByteArray("Orderform\r\nprocessed\r\n") << false << -1;
    QTest::newRow("given lines: cut across two, then whole")
        << QByteArray("x Orderform |processed|Orderform processed") << true << 2;
    QTest::newRow("given lines: cut across two only")
        << QByteArray("Orderform pro|cessed|") << true << -1;
    QTest::newRow("given lines: after empty lines")
        << QByteArray("||Orderform processed|") << true << 2;
}

void TestFiles::firstLineHoldingAText() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, givenLines);
    QFETCH(int, line);
    platform::TextLines text;
    if (givenLines) {
        // Splitting on '|' gives the given lines. A trailing '|' adds an empty last line.
        text = platform::TextLines(QString::fromLatin1(bytes).split(u'|'));
    } else {
        // Built from file bytes, with the page given explicitly rather than taken from the game.
        text = platform::TextLines(bytes, platform::CodePage::windows1252());
    }
    // When no line holds the text, firstLineHolding gives size() rather than -1, so -1 in the rows
    // is mapped to size() here.
    QCOMPARE(text.firstLineHolding(u"Orderform processed"), line < 0 ? text.size() : line);
}

void TestFiles::writtenLinesEndInCrLf() {
    ProgramFolderFixture folder;
    // writeLines puts CRLF after every line, the last one included, and encodes é as the single
    // byte 0xE9.
    QVERIFY(platform::writeLines(folder.file("out.txt"), {" 10 ", "", "caf\u00e9"}));
    QCOMPARE(readTestFile(folder.file("out.txt")), QByteArray(" 10 \r\n\r\ncaf\xE9\r\n"));
    QCOMPARE(*platform::readLines(folder.file("out.txt")), QStringList({" 10 ", "", "caf\u00e9"}));
    // A missing file gives an empty optional, not an empty list.
    QVERIFY(!platform::readLines(folder.file("absent.txt")));
}

void TestFiles::recordsPastTheEndReadAsZeros() {
    ProgramFolderFixture folder;
    QVERIFY(writeTestFile(folder.file("h.dat"), QByteArray("abcdef")));
    // Record numbers start at 1 here. Record 2 of size 4 covers bytes 4..7, so "ef" is followed by
    // two zero bytes.
    QCOMPARE(*platform::readRecord(folder.file("h.dat"), 4, 2), QByteArray("ef\0\0", 4));
    // A record wholly past the end reads as all zeros, not as a missing value.
    QCOMPARE(*platform::readRecord(folder.file("h.dat"), 4, 9), QByteArray(4, '\0'));
    // Six bytes hold one whole record of four bytes and a partial one, and the partial one is
    // counted, giving 2.
    QCOMPARE(platform::recordCount(folder.file("h.dat"), 4), 2);
    // A missing file gives no value at all, unlike a record past the end of an existing file.
    QVERIFY(!platform::readRecord(folder.file("none.dat"), 4, 1));
    platform::RecordReader reader(QByteArray("\x01\x00", 2));
    // The bytes 0x01, 0x00 read little-endian as 1. Nothing is left, so the int32 that follows
    // reads 0.
    QCOMPARE(reader.int16(), 1);
    QCOMPARE(reader.int32(), 0);  // past the end
}

void TestFiles::recordFieldsArePackedLittleEndian() {
    platform::RecordWriter w;
    // The expected bytes are traced field by field. "AB" is padded with spaces to 4. -2 is FE FF.
    // 0x01020304 is stored lowest byte first. 1.5 as a double ends in F8 3F. "TOOLONG" is cut to 3
    // bytes. That gives 4 + 2 + 4 + 8 + 3 = 21 bytes.
    w.text("AB", 4);
    w.int16(-2);
    w.int32(0x01020304);
    w.float64(1.5);
    w.text("TOOLONG", 3);
    const QByteArray expected("AB  \xFE\xFF\x04\x03\x02\x01\x00\x00\x00\x00\x00\x00\xF8\x3FTOO",
                              21);
    QCOMPARE(w.data(), expected);
    platform::RecordReader r(w.data());
    // The reader returns the padding spaces as they are, without trimming.
    QCOMPARE(r.text(4), QString("AB  "));
    QCOMPARE(r.int16(), -2);
    QCOMPARE(r.int32(), 0x01020304);
    QCOMPARE(r.float64(), 1.5);
    QCOMPARE(r.text(3), QString("TOO"));
}

void TestFiles::writeRecordGrowsWithZeroRecords() {
    ProgramFolderFixture folder;
    // Writing record 3 of size 3 to an absent file first fills records 1 and 2 with zeros, giving
    // 6 zero bytes and then "xyz".
    QVERIFY(platform::writeRecord(folder.file("adm.vlm"), 3, 3, "xyz"));
    QCOMPARE(readTestFile(folder.file("adm.vlm")), QByteArray("\0\0\0\0\0\0xyz", 9));
    // "ab" is padded with a zero to the record size, and the other records are left as they were.
    QVERIFY(platform::writeRecord(folder.file("adm.vlm"), 3, 1, "ab"));
    QCOMPARE(readTestFile(folder.file("adm.vlm")), QByteArray("ab\0\0\0\0xyz", 9));
    // appendRecords pads "4" to "4\0\0", so the file grows from 9 to 15 bytes.
    QVERIFY(platform::appendRecords(folder.file("adm.vlm"), 3, {"123", "4"}));
    QCOMPARE(readTestFile(folder.file("adm.vlm")), QByteArray("ab\0\0\0\0xyz1234\0\0", 15));
    // Four bytes are one record of 3 and one torn byte. The append starts at the record boundary,
    // byte 3, so the torn "d" is overwritten.
    QVERIFY(writeTestFile(folder.file("part.dat"), "abcd"));  // one record and a torn one
    QVERIFY(platform::appendRecords(folder.file("part.dat"), 3, {"xyz"}));
    QCOMPARE(readTestFile(folder.file("part.dat")), QByteArray("abcxyz"));
}

void TestFiles::failedAtomicWriteKeepsOldFile_data() {
    // Each way of failing holds for every user, root included: a read-only folder would not.
    QTest::addColumn<QString>("target");   // the path written, under the test folder
    QTest::addColumn<QString>("kept");     // a file that must keep "old", "" for none
    QTest::addColumn<QString>("folder");   // a folder that must stay one, "" for none
    QTest::addColumn<QString>("limited");  // "handles", "size", "full" or ""
    QTest::newRow("no new file can be made") << "keep/keep.txt"
                                             << "keep/keep.txt"
                                             << ""
                                             << "handles";
    QTest::newRow("disk full halfway") << "keep/keep.txt"
                                       << "keep/keep.txt"
                                       << ""
                                       << "size";
    QTest::newRow("disk full") << "keep/keep.txt"
                               << "keep/keep.txt"
                               << ""
                               << "full";
    // A folder already stands at the target path, so no file can be renamed over it.
    QTest::newRow("folder in the file's place") << "taken"
                                                << ""
                                                << "taken"
                                                << "";
    // "plain" is made as a file, so the target's parent is not a folder and no temporary can be
    // made in it.
    QTest::newRow("file in the folder's place") << "plain/keep.txt"
                                                << "plain"
                                                << ""
                                                << "";
}

void TestFiles::failedAtomicWriteKeepsOldFile() {
    QFETCH(QString, target);
    QFETCH(QString, kept);
    QFETCH(QString, folder);
    QFETCH(QString, limited);
    ProgramFolderFixture dir;
    std::unique_ptr<FullDisk> disk;
    if (limited == u"full") {
        // The full disk is set up on the keep folder before the old file is written; it is filled
        // only once the old file exists.
        disk = std::make_unique<FullDisk>(dir.file("keep"));
    }
    if (!kept.isEmpty()) {
        QVERIFY(writeTestFile(dir.file(kept), "old"));
    }
    if (!folder.isEmpty()) {
        QVERIFY(QDir().mkpath(dir.file(folder)));
    }
    const QDir parent = QFileInfo(dir.file(target)).dir();
    // Hidden files are listed as well, because temporary names start with a dot, as the leftover
    // tests below show.
    const QStringList before = parent.entryList(QDir::Files | QDir::Hidden);
    // More than the size limit lets through, so that part of it reaches the disk.
    const QByteArray data = QByteArray("new ").repeated(64);
    QString error;
    bool written = false;
    {
        // The limit lives only inside this block, so the checks below read files without it.
        std::unique_ptr<ResourceLimit> limit;
        if (limited == u"handles") {
            limit = ResourceLimit::noFreeFileHandles();
        } else if (limited == u"size") {
            limit = ResourceLimit::fileSize(16);
        } else if (limited == u"full") {
            QVERIFY(disk->fill());
        }
        // A limit that did not take effect would let the write succeed, so it is checked first.
        QVERIFY(!limit || limit->active());
        written = platform::writeFileAtomic(dir.file(target), data, &error);
    }
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    if (limited == u"full") {
        QCOMPARE(error, disk->reason());  // the system's own words, for the caller's message
        // The disk is released before the old file is read back.
        disk->release();
    } else if (limited == u"size") {
        // The size limit is reported through the system's own error text for EFBIG.
        QCOMPARE(error, qt_error_string(EFBIG));
    }
    if (!kept.isEmpty()) {
        QCOMPARE(readTestFile(dir.file(kept)), QByteArray("old"));
    }
    if (!folder.isEmpty()) {
        QVERIFY(QFileInfo(dir.file(folder)).isDir());
    }
    // No part-written file is left beside it, not even a hidden one.
    QCOMPARE(parent.entryList(QDir::Files | QDir::Hidden), before);
}

void TestFiles::atomicWriteKeepsPermissions() {
    ProgramFolderFixture dir;
    QVERIFY(writeTestFile(dir.file("a.txt"), "old"));
    // Read and write for the owner and read for the group, a mode the write must carry over to the
    // new file.
    const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(dir.file("a.txt"), mode));
    QVERIFY(platform::writeFileAtomic(dir.file("a.txt"), "new"));
    QCOMPARE(readTestFile(dir.file("a.txt")), QByteArray("new"));
    // ReadUser and WriteUser describe the running user rather than the file's mode bits, so they
    // are masked out before the comparison.
    QCOMPARE(QFile::permissions(dir.file("a.txt")) & ~(QFile::ReadUser | QFile::WriteUser), mode);
    // Through a link the file it names is replaced, and the link stays a link.
    QVERIFY(QFile::link(dir.file("a.txt"), dir.file("link.txt")));
    QVERIFY(platform::writeFileAtomic(dir.file("link.txt"), "through"));
    // The link itself is not replaced by a plain file.
    QVERIFY(QFileInfo(dir.file("link.txt")).isSymLink());
    QCOMPARE(readTestFile(dir.file("a.txt")), QByteArray("through"));
}

void TestFiles::unchangedFileIsNotRewritten_data() {
    QTest::addColumn<QByteArray>("old");  // the file before, a null array for none
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("rewritten");
    QTest::newRow("same bytes") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n") << false;
    QTest::newRow("same size, other bytes")
        << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nc\r\n") << true;
    QTest::newRow("longer") << QByteArray("a\r\n") << QByteArray("a\r\nb\r\n") << true;
    QTest::newRow("shorter") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\n") << true;
    // An existing empty file differs from data "a\r\n", so it is rewritten.
    QTest::newRow("empty, now written") << QByteArray("") << QByteArray("a\r\n") << true;
    QTest::newRow("no file") << QByteArray() << QByteArray("a\r\n") << true;
    // With no file there, even empty data is written, which creates the file.
    QTest::newRow("no file, nothing to write") << QByteArray() << QByteArray("") << true;
}

void TestFiles::unchangedFileIsNotRewritten() {
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, data);
    QFETCH(bool, rewritten);
    ProgramFolderFixture dir;
    const QString path = dir.file("valmora.ini");
    if (!old.isNull()) {
        QVERIFY(writeTestFile(path, old));
    }
    // The inode before the write. A rename over the file changes it, while an untouched file keeps
    // it.
    const ino_t before = fileIdentity(path);
    QString error;
    QVERIFY(platform::writeFileAtomicIfChanged(path, data, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(readTestFile(path), data);
    // A write goes through a new file renamed over the old one, which gives a new inode.
    QCOMPARE(fileIdentity(path) != before, rewritten);
    // Only the target remains afterwards, with no temporary left, hidden or not.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"valmora.ini"});
}

void TestFiles::fileLargerThanAnyGameFileIsNotRead() {
    ProgramFolderFixture dir;
    QFile big(dir.file("CLUBSQUA.TXT"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.write("line\r\n") == 6);
    // The file is only one byte past the limit, so readLines must refuse it by its size rather
    // than by reading it.
    QVERIFY(big.resize(platform::kMaxGameFileBytes + 1));  // sparse: no disk is filled
    big.close();
    QString error;
    QVERIFY(!platform::readLines(dir.file("CLUBSQUA.TXT"), &error));
    QCOMPARE(error, QString("the file is larger than 64 MiB, far more than any game file"));
    QVERIFY(!platform::readLines(dir.file("absent.txt"), &error));
    QCOMPARE(error, QString("the file is missing or cannot be opened"));
    QVERIFY(writeTestFile(dir.file("small.txt"), "a\r\nb"));
    // A file within the limit is read normally, even with an error pointer passed.
    QCOMPARE(*platform::readLines(dir.file("small.txt"), &error), QStringList({"a", "b"}));
    // The lines kept as one text refuse the same files for the same reasons.
    QVERIFY(!platform::readTextLines(dir.file("CLUBSQUA.TXT"), &error));
    QCOMPARE(error, QString("the file is larger than 64 MiB, far more than any game file"));
    QVERIFY(!platform::readTextLines(dir.file("absent.txt"), &error));
    QCOMPARE(error, QString("the file is missing or cannot be opened"));
}

void TestFiles::movesAreTakenBackInReverse() {
    ProgramFolderFixture dir;
    for (const char* name : {"a/1.txt", "a/2.txt", "a/3.txt"}) {
        QVERIFY(writeTestFile(dir.file(name), name));
    }
    QVERIFY(QDir().mkpath(dir.file("b")));
    QString error;
    // Never over another file.
    QVERIFY(writeTestFile(dir.file("b/taken.txt"), "taken"));
    // moveFile never replaces an existing file and reports EEXIST in the system's words.
    QVERIFY(!platform::moveFile(dir.file("a/1.txt"), dir.file("b/taken.txt"), &error));
    QCOMPARE(error, qt_error_string(EEXIST));
    QVERIFY(QFile::remove(dir.file("b/taken.txt")));

    // The journal keeps each successful move so that undo can take them back in reverse order.
    // b/1.txt is moved on to b/one.txt, so undo must first bring it back to b/1.txt and only then
    // to a/1.txt.
    platform::MoveJournal moves;
    QVERIFY(moves.move(dir.file("a/1.txt"), dir.file("b/1.txt")));
    QVERIFY(moves.move(dir.file("a/2.txt"), dir.file("b/2.txt")));
    QVERIFY(moves.move(dir.file("b/1.txt"), dir.file("b/one.txt")));  // moved on again
    {
        // While pinned, a/3.txt cannot be moved, and the failed move is left out of the journal;
        // a/3.txt is found in place after undo.
        PinnedFile pinned(dir.file("a/3.txt"));
        QVERIFY(pinned.active());
        QVERIFY(!moves.move(dir.file("a/3.txt"), dir.file("b/3.txt"), &error));
        QCOMPARE(error, pinned.reason());
    }
    // undo gives an empty result here, with every move taken back.
    QVERIFY(moves.undo().isEmpty());
    QCOMPARE(QDir(dir.file("a")).entryList(QDir::Files), QStringList({"1.txt", "2.txt", "3.txt"}));
    QCOMPARE(readTestFile(dir.file("a/1.txt")), QByteArray("a/1.txt"));
    QVERIFY(QDir(dir.file("b")).isEmpty());
    // A second undo has nothing left to take back.
    QVERIFY(moves.undo().isEmpty());  // nothing twice
}

void TestFiles::leftoverOfAKilledWriteIsRemoved_data() {
    QTest::addColumn<QString>("written");  // the path the writer was given: the file or a link
    QTest::addColumn<bool>("ofTheFile");   // cleared as that file's leftovers, else the folder's
    QTest::newRow("the folder's leftovers") << "ASHV.txt" << false;
    QTest::newRow("the file's leftovers") << "ASHV.txt" << true;
    QTest::newRow("the file's leftovers, through a link") << "link.txt" << true;
}

// A write killed midway leaves its temporary file beside the file; the next start removes it
// and the file keeps its last whole content.
void TestFiles::leftoverOfAKilledWriteIsRemoved() {
    QFETCH(QString, written);
    QFETCH(bool, ofTheFile);
    // A plain temporary folder is used, not the program fixture, so only files written here are
    // listed.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("links")));
    const QString path = dir.filePath(QStringLiteral("ASHV.txt"));
    QVERIFY(writeTestFile(path, "whole\r\n"));
    // The link stands in a folder of its own: its file's temporary is made beside the file.
    QVERIFY(QFile::link(path, dir.filePath(QStringLiteral("links/link.txt"))));
    const QString writtenPath =
        dir.filePath(written == u"link.txt" ? QStringLiteral("links/link.txt") : written);
    // The child opens a writer, writes part of the data and leaves through _exit. It never
    // commits, and the writer made with new is never destroyed, so the temporary stays behind as
    // after a kill.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        auto* cut = new platform::AtomicFileWriter(writtenPath);
        const bool whole = cut->open() && cut->write(QByteArray("half"));
        ::_exit(whole ? 0 : 1);  // gone before the commit, as a kill would leave it
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The link lies in links/, so only ASHV.txt and the one temporary are here. The temporary for
    // a write through the link is made beside the file the link names.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left.size(), 2);
    const QString temporary = left[0] == u"ASHV.txt" ? left[1] : left[0];
    QVERIFY2(platform::isAtomicTemporaryName(temporary), qPrintable(temporary));

    // Clearing by the file or by the whole folder must remove exactly that one temporary.
    QCOMPARE(ofTheFile ? platform::removeAtomicLeftoversOf(writtenPath)
                       : platform::removeAtomicLeftovers(dir.path()),
             1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("ASHV.txt")});
    QCOMPARE(readTestFile(path), QByteArray("whole\r\n"));
}

// Another program's write under way is no leftover: its temporary file stays while the writer
// holds it, and the write ends whole; once a writer is killed, its file goes.
void TestFiles::writeUnderWayIsKept() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pack.tvp"));
    // ready tells the parent that the child has opened the file and written the first part; go
    // lets the child go on.
    int ready[2];
    int go[2];
    QVERIFY(::pipe(ready) == 0 && ::pipe(go) == 0);
    const auto startWriter = [&] {
        const pid_t child = ::fork();
        if (child == 0) {
            platform::AtomicFileWriter file(path);
            // 'y' is reported only if opening and the first write both succeeded.
            char c = file.open() && file.write(QByteArray("first;")) ? 'y' : 'n';
            (void)!::write(ready[1], &c, 1);
            (void)!::read(go[0], &c, 1);
            ::_exit(file.write(QByteArray("second")) && file.commit() ? 0 : 1);
        }
        char c = 'n';
        // The result is -1 if the fork failed or the child reported 'n', and the caller checks for
        // that.
        return child > 0 && ::read(ready[0], &c, 1) == 1 && c == 'y' ? child : pid_t(-1);
    };
    const auto temporaries = [&] {
        return QDir(dir.path())
            .entryList({QStringLiteral(".Pack.tvp.new-*")}, QDir::Files | QDir::Hidden);
    };

    pid_t writer = startWriter();
    QVERIFY(writer > 0);
    QCOMPARE(temporaries().size(), 1);
    // While the writer is alive and holds its temporary, neither clean-up counts it as a leftover.
    QCOMPARE(platform::removeAtomicLeftovers(dir.path()), 0);
    QCOMPARE(platform::removeAtomicLeftoversOf(path), 0);
    QCOMPARE(temporaries().size(), 1);
    char c = 'g';
    QCOMPARE(::write(go[1], &c, 1), ssize_t(1));
    int status = 0;
    QCOMPARE(::waitpid(writer, &status, 0), writer);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The held write finishes with both parts, so the clean-up did not disturb it.
    QCOMPARE(readTestFile(path), QByteArray("first;second"));

    writer = startWriter();
    QVERIFY(writer > 0);
    // The second writer is killed while it holds its temporary. Once waitpid returns, the
    // temporary is a leftover.
    QCOMPARE(::kill(writer, SIGKILL), 0);
    QCOMPARE(::waitpid(writer, &status, 0), writer);
    QCOMPARE(platform::removeAtomicLeftovers(dir.path()), 1);
    QVERIFY(temporaries().isEmpty());
    // The file keeps its last whole content from the first writer.
    QCOMPARE(readTestFile(path), QByteArray("first;second"));
}

// A start's clean-up that runs between the last byte and the rename finds the finished file
// still held: it stays, and the save ends whole.
void TestFiles::finishedWriteIsKeptUntilRenamed() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pack.tvp"));
    QVERIFY(writeTestFile(path, "old"));
    int removed = -1;
    bool whole = false;
    // The hook is called with the temporary's path after the last byte is written and before the
    // rename.
    platform::AtomicFileWriter::beforeRename() = [&](const QString& temporary) {
        whole = readTestFile(temporary) == "new";
        // The clean-up runs at the moment between the last byte and the rename.
        removed = platform::removeAtomicLeftovers(dir.path());
    };
    QString error;
    const bool saved = platform::writeFileAtomic(path, "new", &error);
    // The hook is static and shared by every later write, so it is cleared before any check that
    // could end the test early.
    platform::AtomicFileWriter::beforeRename() = nullptr;
    QVERIFY(whole);
    QCOMPARE(removed, 0);
    QVERIFY2(saved, qPrintable(error));
    QCOMPARE(readTestFile(path), QByteArray("new"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Pack.tvp"});
}

void TestFiles::onlyLeftoversAreRemoved_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");  // "file", "folder" or "link"
    QTest::addColumn<bool>("removed");
    QTest::addColumn<bool>("ofTheFile");  // removed as a leftover of ASHV.txt's writes too
    // The endings are lowercase base-36 numbers. "0" is the smallest, 1z141z3 is 4294967295, the
    // largest unsigned 32-bit value, and 1z141z4 is one past it.
    QTest::newRow("a leftover") << ".ASHV.txt.new-1x3k9z"
                                << "file" << true << true;
    // This is a leftover of ASHV.txt.bak. The folder clean-up removes it, but the clean-up for
    // ASHV.txt does not.
    QTest::newRow("another file's leftover") << ".ASHV.txt.bak.new-1x3k9z"
                                             << "file" << true << false;
    QTest::newRow("a shorter name's leftover") << ".ASHV.tx.new-1x3k9z"
                                               << "file" << true << false;
    // Names are matched by exact case, so only the folder-wide clean-up takes this one.
    QTest::newRow("a leftover of the name in other case") << ".ashv.txt.new-1x3k9z"
                                                          << "file" << true << false;
    // A folder is never removed, even with a leftover's name.
    QTest::newRow("a folder of the file's") << ".ASHV.txt.new-1a2b"
                                            << "folder" << false << false;
    QTest::newRow("the smallest ending") << ".valmora.ini.new-0"
                                         << "file" << true << false;
    QTest::newRow("the largest ending") << ".notepad.vlm.new-1z141z3"
                                        << "file" << true << false;
    // The leftover of a file named .hidden, which starts with its own dot.
    QTest::newRow("a hidden file's") << "..hidden.new-9"
                                     << "file" << true << false;
    QTest::newRow("an ending past 32 bits") << ".ASHV.txt.new-1z141z4"
                                            << "file" << false << false;
    QTest::newRow("capital letters") << ".ASHV.txt.new-1X3K9Z"
                                     << "file" << false << false;
    QTest::newRow("a leading zero") << ".ASHV.txt.new-01a"
                                    << "file" << false << false;
    QTest::newRow("no ending") << ".ASHV.txt.new-"
                               << "file" << false << false;
    QTest::newRow("no mark") << ".ASHV.txt.new"
                             << "file" << false << false;
    QTest::newRow("another mark") << ".ASHV.txt.old-1a2b"
                                  << "file" << false << false;
    QTest::newRow("an extension after") << ".ASHV.txt.new-1a2b.txt"
                                        << "file" << false << false;
    QTest::newRow("no leading dot") << "ASHV.txt.new-1a2b"
                                    << "file" << false << false;
    QTest::newRow("no file's name") << ".new-1a2b"
                                    << "file" << false << false;
    QTest::newRow("a folder") << ".Profiles.new-1a2b"
                              << "folder" << false << false;
    // A link is kept even with a leftover's name.
    QTest::newRow("a link") << ".ASHV.txt.new-1a2b"
                            << "link" << false << false;
}

void TestFiles::onlyLeftoversAreRemoved() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    QFETCH(bool, ofTheFile);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QString target = dir.filePath(QStringLiteral("ASHV.txt"));
    QVERIFY(writeTestFile(target, "orders\r\n"));
    if (kind == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == u"link") {
        QVERIFY(QFile::link(target, path));
    } else {
        QVERIFY(writeTestFile(path, "half"));
    }
    // A folder that is not the program's own loses only the leftovers of the file written there.
    QCOMPARE(platform::removeAtomicLeftoversOf(target), ofTheFile ? 1 : 0);
    // A link is also checked with isSymLink, because exists follows the link.
    QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !ofTheFile);
    // The folder clean-up counts only what the per-file clean-up left behind.
    QCOMPARE(platform::removeAtomicLeftovers(dir.path()), removed && !ofTheFile ? 1 : 0);
    QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !removed);
    QCOMPARE(readTestFile(target), QByteArray("orders\r\n"));
}

void TestFiles::temporaryOfALongNameIsKnown_data() {
    QTest::addColumn<QString>("name");   // the file written
    QTest::addColumn<int>("kept");       // the bytes of it that its temporary file's name keeps
    QTest::addColumn<QString>("other");  // another file's name
    QTest::addColumn<bool>("shared");    // whose temporary files are named as this one's
    // 227 'a's; the rows add letters to reach the byte lengths their names give.
    const QString a(227, u'a');
    const QString grin = QStringLiteral(u"\U0001F600");  // four bytes, two UTF-16 units
    QTest::newRow("230 bytes") << a + "bbb" << 230 << a + "bbbb" << false;
    QTest::newRow("231 bytes") << a + "bbbb" << 231 << a + "bbb" << false;
    // Names longer than 231 bytes are cut to 231, so this name and the 231-byte one share a
    // temporary stem.
    QTest::newRow("232 bytes") << a + "bbbbb" << 231 << a + "bbbb" << true;
    // The names differ at byte 230, inside the part kept, so their temporaries differ.
    QTest::newRow("232 bytes, another name of 232") << a + "bbbbb" << 231 << a + "bbbcb" << false;
    QTest::newRow("255 bytes") << a + QString(28, u'b') << 231 << a + QString(29, u'b') << true;
    // é takes bytes 230 and 231 and would cross the cut. The stem keeps 230 bytes, the same as the
    // other name.
    QTest::newRow("two-byte character across the cut")
        << a + QStringLiteral(u"bbb\u00e9") << 230 << a + "bbb" << true;
    // € takes bytes 229..231, so the stem keeps 229 bytes, "a…bb". The other name differs at byte
    // 228.
    QTest::newRow("three-byte character across the cut")
        << a + QStringLiteral(u"bb\u20ac") << 229 << a + QStringLiteral(u"bc\u20ac") << false;
    // The emoji takes bytes 228..231, so the stem keeps 228 bytes, which is exactly the other
    // name.
    QTest::newRow("four-byte character across the cut") << a + "b" + grin << 228 << a + "b" << true;
    // Half of the character would fit: the name keeps none of it.
    QTest::newRow("four-byte character across the cut, more after")
        << a + "b" + grin + "c" << 228 << a + "b" + grin << true;
    // The emoji takes bytes 227..230 and fits whole, so 231 bytes are kept. The other name's extra
    // "x" falls past the cut.
    QTest::newRow("four-byte character at the cut") << a + grin << 231 << a + grin + "x" << true;
    // 127 é take 254 bytes, plus "a". A cut at 231 would split an é, so 230 bytes are kept: 115 é,
    // which is the other name.
    QTest::newRow("two-byte characters only")
        << QString(127, QChar(0xe9)) + "a" << 230 << QString(115, QChar(0xe9)) << true;
    // Short names are kept whole, so a name and its prefix never share a temporary.
    QTest::newRow("a prefix of the other") << "ASHV.tx" << 7 << "ASHV.txt" << false;
    QTest::newRow("the other a prefix of it") << "ASHV.txt" << 8 << "ASHV.tx" << false;
    QTest::newRow("a name ending as a temporary one")
        << "ASHV.txt.new-1" << 14 << "ASHV.txt" << false;
}

// The temporary file of a write, as the folder lists it, is known as that file's whatever the
// length of the file's name: cut to whole characters within the room a folder gives it.
void TestFiles::temporaryOfALongNameIsKnown() {
    QFETCH(QString, name);
    QFETCH(int, kept);
    QFETCH(QString, other);
    QFETCH(bool, shared);
    QTemporaryDir dir;
    QStringList listed;
    // At this moment the target does not exist yet, so the listing holds only the temporary.
    platform::AtomicFileWriter::beforeRename() = [&](const QString&) {
        listed = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    };
    QString error;
    const bool written = platform::writeFileAtomic(dir.filePath(name), "whole", &error);
    platform::AtomicFileWriter::beforeRename() = nullptr;
    QVERIFY2(written, qPrintable(error));
    QCOMPARE(listed.size(), 1);
    const QString temporary = listed.first();
    // The stem is the first kept UTF-8 bytes of the name, decoded back.
    const QString stem = QString::fromUtf8(name.toUtf8().first(kept));
    // lastIndexOf is used because the stem itself may hold ".new-", as in the row whose name ends
    // like a temporary.
    QCOMPARE(temporary.left(temporary.lastIndexOf(".new-")), u'.' + stem);
    // The temporary's encoded name must fit within 255 bytes.
    QVERIFY(QFile::encodeName(temporary).size() <= 255);
    QVERIFY(platform::isAtomicTemporaryOf(temporary, name));
    QCOMPARE(platform::isAtomicTemporaryOf(temporary, other), shared);
}

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
