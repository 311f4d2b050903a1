/*
 * Checks the pack format from both ends: the Writer's bytes are compared with committed fixture
 * files, and the Reader's record map is built from those fixtures, from cut, broken or random
 * bytes, and from bytes written here. Records in the table part are 35 bytes and summary records
 * are 5000 bytes, so several checks work out offsets from those two sizes. The helper written()
 * drives a Writer in a fixed order: each table's name and values, endTables, the summaries, then
 * finish. The remaining slots cover the shared text form of values, column kinds read from a
 * fixture database, and the character set read from a game.ini.
 */
#include <QtTest>

#include "pack_fixture.h"
#include "platform/CodePage.h"
#include "platform/SqlDatabase.h"
#include "shared/CompressedText.h"
#include "stats_db_fixture.h"
#include "viewer/packs/GameCharset.h"
#include "viewer/packs/PackFile.h"

// The pack file: its records checked against committed bytes made from the layout alone, the
// record map a reader builds from any bytes, and the text forms of values both ends share.
class TestPackFile : public QObject {
    Q_OBJECT
private slots:
    void firstSummaryRecord_data();
    void firstSummaryRecord();
    void compressorMatchesCompress_data();
    void compressorMatchesCompress();
    void writerMatchesCommittedBytes_data();
    void writerMatchesCommittedBytes();
    void readerMapsCommittedBytes();
    void readerTakesBrokenBytes();
    void gapBeforeSummaries();
    void tooLongValuesShortened_data();
    void tooLongValuesShortened();
    void tooLongSummaryLeftOut();
    void valueTexts_data();
    void valueTexts();
    void columnKindsFromDatabase();
    void gameCharsetOfGameIni_data();
    void gameCharsetOfGameIni();
};

namespace {

using pack::ColumnKind;

// A missing fixture ends the whole run through qFatal instead of failing one test, because every
// later comparison would be against empty bytes.
QByteArray fixture(const QString& name) {
    QFile file(QStringLiteral(TEST_SOURCE_DIR "/data/packs/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("missing fixture %s", qPrintable(name));
    }
    return file.readAll();
}

// One value for the Writer, with the column kind that decides its text form.
struct Value {
    QVariant value;
    ColumnKind kind;
};

// Returns every byte the Writer emits, since its sink appends each chunk and reports success. When
// keep is given, it is set to this call's Writer so its counters can be read afterwards.
QByteArray written(const QList<std::pair<QString, QList<Value>>>& blocks,
                   const QList<std::pair<qint64, QString>>& summaries = {},
                   pack::Writer** keep = nullptr) {
    QByteArray bytes;
    // Static, so the Writer handed out through keep outlives the call. Each call replaces it, so a
    // kept pointer is good only until the next call of written().
    static std::unique_ptr<pack::Writer> writer;
    writer = std::make_unique<pack::Writer>([&](const QByteArray& b) {
        bytes += b;
        return true;
    });
    for (const auto& [table, values] : blocks) {
        writer->beginTable(table);
        for (const Value& v : values) {
            writer->addValue(v.value, v.kind);
        }
    }
    writer->endTables();
    for (const auto& [code, text] : summaries) {
        // The summary text goes in as the compressed-text code page's bytes, the same form
        // CompressString's result takes in compressorMatchesCompress.
        writer->addSummary(code, compressedTextCodePage().encode(text));
    }
    writer->finish();
    if (keep) {
        *keep = writer.get();
    }
    return bytes;
}

}  // namespace

// Maps a marker record number to the first summary record. A marker at 141 leaves the table part
// ending at 141 × 35 = 4935 bytes with summaries still starting at record 3. A marker at 142 is
// the first here to push them to record 4.
void TestPackFile::firstSummaryRecord_data() {
    QTest::addColumn<qint64>("marker");
    QTest::addColumn<qint64>("first");
    QTest::newRow("marker alone") << qint64(1) << qint64(3);
    QTest::newRow("table part ends at 4935") << qint64(141) << qint64(3);
    QTest::newRow("one more record") << qint64(142) << qint64(4);
    QTest::newRow("a thousand records") << qint64(1000) << qint64(10);
}

void TestPackFile::firstSummaryRecord() {
    QFETCH(qint64, marker);
    QFETCH(qint64, first);
    QCOMPARE(pack::firstSummaryRecord(marker), first);
}

// The 24-character row without repeats is the longest such text that fits one value record, as
// tooLongValuesShortened shows.
void TestPackFile::compressorMatchesCompress_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("name") << QString("O'Hara Rovers");
    QTest::newRow("accents") << QString("Jos\u00e9 M\u00fcller \u00a3");
    QTest::newRow("24 without repeats") << noRepeats(24);
    QTest::newRow("repeats") << QString("abcabcabc").repeated(300);
    QTest::newRow("long without repeats") << noRepeats(6000);
}

// Each text must give zlibCompressed's bytes both through the reused Compressor and through
// CompressString encoded by the code page.
void TestPackFile::compressorMatchesCompress() {
    QFETCH(QString, text);
    Compressor compressor;
    // The stream is reused: every text after the first goes through a reset one.
    for (const QString& t : {QString("warm-up text"), text, text.left(10), text}) {
        const QByteArray expected = zlibCompressed(t);
        QCOMPARE(compressor.compress(t), expected);
        QCOMPARE(compressedTextCodePage().encode(CompressString(t)), expected);
    }
}

// The bytes are written when the data rows are built, so a Writer failure shows up before any
// comparison runs.
void TestPackFile::writerMatchesCommittedBytes_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("marker alone") << "empty.tvp" << written({});
    QTest::newRow("exact fit and empty text")
        << "fits_exactly.tvp"
        << written({{"Clubs",
                     {{QString("ABCDEFGHIJKLMNOPQRSTUVWX"), ColumnKind::Text},
                      {QVariant(), ColumnKind::Text},
                      {"Z", ColumnKind::Text}}}});
    // The last three Coaching values give a whole number as qlonglong, int and the double 1.0, and
    // all three must be written alike.
    QTest::newRow("clubs, coaching and summaries")
        << "clubs_and_summaries.tvp"
        << written({{"Clubs",
                     {{"ASH", ColumnKind::Text},
                      {"Ash Vale", ColumnKind::Text},
                      {"Ash Vale", ColumnKind::Text},
                      {"BRK", ColumnKind::Text},
                      {"Brook Town", ColumnKind::Text},
                      {"Brook Town", ColumnKind::Text}}},
                    {"Coaching",
                     {{"2025-08-02", ColumnKind::Date},
                      {"Abel Fairweathe", ColumnKind::Text},
                      {"ASH", ColumnKind::Text},
                      {qlonglong(3), ColumnKind::Whole},
                      {2, ColumnKind::Whole},
                      {1.0, ColumnKind::Whole}}}},
                   {{1234, "17:a stored summary"}, {56, ""}});
}

// Compared byte for byte against the committed fixture, so any change to the layout shows here.
void TestPackFile::writerMatchesCommittedBytes() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QCOMPARE(bytes, fixture(file));
}

void TestPackFile::readerMapsCommittedBytes() {
    const pack::Reader empty(fixture("empty.tvp"));
    QVERIFY(empty.blocks().isEmpty());
    QCOMPARE(empty.markerRecord(), 1);
    QCOMPARE(empty.firstSummary(), 3);
    QCOMPARE(empty.summaryCount(), 0);

    // The name takes record 1 and the three values take records 2 to 4, so the marker lands at
    // record 5.
    const pack::Reader exact(fixture("fits_exactly.tvp"));
    QCOMPARE(exact.blocks().size(), 1);
    const pack::Reader::Block clubs = exact.blocks()[0];
    QCOMPARE(clubs.table, QString("Clubs"));
    QCOMPARE(clubs.valueCount, 3);
    QVERIFY(!exact.tableRecord(2).contains(' '));  // no filler after the 35 bytes of text
    QCOMPARE(exact.value(clubs, 0), QString("ABCDEFGHIJKLMNOPQRSTUVWX"));
    QCOMPARE(exact.value(clubs, 1), QString(""));
    QCOMPARE(exact.tableRecord(3).left(10), QByteArray::fromHex("303a789c030000000001"));
    QCOMPARE(exact.value(clubs, 2), QString("Z"));
    QCOMPARE(exact.markerRecord(), 5);

    const pack::Reader full(fixture("clubs_and_summaries.tvp"));
    QCOMPARE(full.blocks().size(), 2);
    QCOMPARE(full.blocks()[1].table, QString("Coaching"));
    // Clubs' name is record 1 and its six values are records 2 to 7, putting Coaching's name at 8.
    // Its six values are records 9 to 14, leaving the marker at 15.
    QCOMPARE(full.blocks()[1].nameRecord, 8);
    QCOMPARE(full.blocks()[1].valueCount, 6);
    // A Date value is stored day first, so 2025-08-02 reads back as 02/08/2025.
    QCOMPARE(full.value(full.blocks()[1], 0), QString("02/08/2025"));
    QCOMPARE(full.value(full.blocks()[0], 4), QString("Brook Town"));
    QCOMPARE(full.markerRecord(), 15);
    QCOMPARE(full.firstSummary(), 3);
    QCOMPARE(full.summaryCount(), 2);
    // A summary record begins with its match code written as ten zero-padded digits.
    QCOMPARE(full.summaryRecord(3).left(10), QByteArray("0000001234"));
    QCOMPARE(full.summary(0).matchCode, 1234);
    QCOMPARE(full.summary(0).summary, QString("17:a stored summary"));
    QCOMPARE(full.summary(1).matchCode, 56);
    QCOMPARE(full.summary(1).summary, QString());
}

void TestPackFile::readerTakesBrokenBytes() {
    // A partial record at the end is not read: here that is the marker.
    const pack::Reader cut(fixture("cut_short.tvp"));
    QCOMPARE(cut.markerRecord(), 0);
    QCOMPARE(cut.summaryCount(), 0);
    QCOMPARE(cut.blocks().size(), 1);
    QCOMPARE(cut.blocks()[0].valueCount, 3);

    // Names compare exactly, after the spaces around them; a broken stream fails as corrupt
    // data when decoded, never before.
    const pack::Reader broken(fixture("broken.tvp"));
    QCOMPARE(broken.strayValues(), 1);
    QCOMPARE(broken.markerRecord(), 6);
    QCOMPARE(broken.blocks().size(), 1);
    QCOMPARE(broken.blocks()[0].valueCount, 3);  // "Players" and "summary" are values to it
    try {
        broken.value(broken.blocks()[0], 0);
        QFAIL("a broken stream decoded");
    } catch (const CompressedTextError& e) {
        QCOMPARE(e.source(), QString("UncompressString"));
    }
    QVERIFY_THROWS_EXCEPTION(CompressedTextError, broken.value(broken.blocks()[0], 5));

    // Any bytes at all make a map.
    QByteArray junk;
    for (int i = 0; i < 20000; ++i) {
        junk.append(char((i * 7919) % 251));
    }
    // The sizes sit on both sides of one 35-byte record and of one 5000-byte record.
    for (qsizetype size : {0, 1, 34, 35, 36, 4999, 5000, 20000}) {
        const pack::Reader reader(junk.left(size));
        for (const pack::Reader::Block& b : reader.blocks()) {
            QVERIFY(b.valueCount >= 0);
        }
    }
    const pack::Reader markerOnly(fixture("empty.tvp") + junk);
    // 35 + 20000 bytes hold 20035 / 5000 = 4 whole 5000-byte records, so summary records 3 and 4
    // make a count of 2.
    QCOMPARE(markerOnly.summaryCount(), (35 + 20000) / 5000 - 3 + 1);
    // The random bytes give a summary record but no valid stream, so decoding it throws.
    QVERIFY_THROWS_EXCEPTION(CompressedTextError, markerOnly.summary(0));
}

void TestPackFile::gapBeforeSummaries() {
    // 141 values after a name put the marker at record 143... one fewer puts it at 142.
    QList<Value> values(140, Value{"1", ColumnKind::Text});
    const QByteArray bytes = written({{"Clubs", values}}, {{7, "x"}});
    const pack::Reader reader(bytes);
    QCOMPARE(reader.markerRecord(), 142);
    QCOMPARE(reader.firstSummary(), 4);
    // The first summary record is number 4, spanning bytes 15000 to 20000, and the file ends with
    // it.
    QCOMPARE(bytes.size(), 20000);
    // Zeros fill from the marker's end at 142 × 35 = 4970 bytes up to the summary start at 15000.
    QCOMPARE(bytes.mid(4970, 15000 - 4970), QByteArray(15000 - 4970, '\0'));
    QCOMPARE(bytes.mid(15000, 10), QByteArray("0000000007"));
    QCOMPARE(reader.summary(0).summary, QString("x"));
}

void TestPackFile::tooLongValuesShortened_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("shortened");
    QTest::newRow("25 without repeats") << noRepeats(25) << noRepeats(24) << 1;
    QTest::newRow("60 without repeats") << noRepeats(60) << noRepeats(24) << 1;
    // Repeats compress: far more than 24 characters still fit, whole.
    QTest::newRow("repeats") << QString("ab").repeated(100) << QString("ab").repeated(100) << 0;
}

// The Writer's counter is read through the pointer kept by written(), before anything replaces
// that Writer.
void TestPackFile::tooLongValuesShortened() {
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(int, shortened);
    pack::Writer* writer = nullptr;
    const QByteArray bytes =
        written({{"Managers", {{"ASH", ColumnKind::Text}, {text, ColumnKind::Text}}}}, {}, &writer);
    QCOMPARE(writer->shortenedValues(), shortened);
    const pack::Reader reader(bytes);
    // The name and two values take records 1 to 3, so the marker is record 4 whether or not the
    // value was shortened.
    QCOMPARE(reader.markerRecord(), 4);
    const QString back = reader.value(reader.blocks()[0], 1);
    QCOMPARE(back, kept);
    if (shortened) {
        // The longest that fits: one more character does not.
        Compressor compressor;
        // Shows that the kept prefix is the longest one: compressing one more character exceeds
        // the 35-byte record.
        QVERIFY(compressor.compress(text.left(back.size() + 1)).size() > 35);
    }
}

// A summary whose compressed form overflows its record is dropped alone. The summaries after it
// are still written, in order, so the reader sees codes 1 and 3.
void TestPackFile::tooLongSummaryLeftOut() {
    pack::Writer* writer = nullptr;
    const QString fits = noRepeats(4900);
    const QByteArray bytes = written({}, {{1, "short"}, {2, noRepeats(6500)}, {3, fits}}, &writer);
    QCOMPARE(writer->leftOutSummaries(), 1);
    const pack::Reader reader(bytes);
    QCOMPARE(reader.summaryCount(), 2);
    QCOMPARE(reader.summary(0).matchCode, 1);
    QCOMPARE(reader.summary(1).matchCode, 3);
    QCOMPARE(reader.summary(1).summary, fits);
}

// Reals are written without exponents, and a fraction in a Whole column stays a double. A null
// Real or Date reads back null, but a null Text reads back as an empty string.
void TestPackFile::valueTexts_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<ColumnKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("back");
    QTest::newRow("whole real") << QVariant(65.0) << ColumnKind::Real << "65" << QVariant(65.0);
    QTest::newRow("fraction") << QVariant(6.5) << ColumnKind::Real << "6.5" << QVariant(6.5);
    QTest::newRow("small") << QVariant(1e-7) << ColumnKind::Real << "0.0000001" << QVariant(1e-7);
    QTest::newRow("large") << QVariant(1.5e20) << ColumnKind::Real << "150000000000000000000"
                           << QVariant(1.5e20);
    QTest::newRow("negative") << QVariant(-2.25) << ColumnKind::Real << "-2.25" << QVariant(-2.25);
    QTest::newRow("whole") << QVariant(qlonglong(42)) << ColumnKind::Whole << "42"
                           << QVariant(qlonglong(42));
    QTest::newRow("whole negative")
        << QVariant(-3) << ColumnKind::Whole << "-3" << QVariant(qlonglong(-3));
    QTest::newRow("fraction in whole column")
        << QVariant(1.5) << ColumnKind::Whole << "1.5" << QVariant(1.5);
    QTest::newRow("date") << QVariant("2025-08-02") << ColumnKind::Date << "02/08/2025"
                          << QVariant(QDate(2025, 8, 2));
    QTest::newRow("text") << QVariant("O'Hara") << ColumnKind::Text << "O'Hara"
                          << QVariant("O'Hara");
    QTest::newRow("digits as text")
        << QVariant("007") << ColumnKind::Text << "007" << QVariant("007");
    QTest::newRow("null number") << QVariant() << ColumnKind::Real << "" << QVariant();
    QTest::newRow("null date") << QVariant() << ColumnKind::Date << "" << QVariant();
    QTest::newRow("null text") << QVariant() << ColumnKind::Text << "" << QVariant("");
}

// The type is compared on its own, so a whole number read back as a double, or a date read back as
// text, fails even where QVariant equality would accept it.
void TestPackFile::valueTexts() {
    QFETCH(QVariant, value);
    QFETCH(ColumnKind, kind);
    QFETCH(QString, text);
    QFETCH(QVariant, back);
    QCOMPARE(pack::valueText(value, kind), text);
    const QVariant read = pack::valueFromText(text, kind);
    QCOMPARE(read.isNull(), back.isNull());
    QCOMPARE(read.typeId(), back.typeId());
    QCOMPARE(read, back);
}

// The column names and kinds must come from the fixture database's schema for each table, in
// declared order.
void TestPackFile::columnKindsFromDatabase() {
    StatsDbFolder f;
    QString error;
    const auto db = platform::SqlDatabase::openExisting(f.databasePath(), &error);
    QVERIFY2(db, qPrintable(error));
    const auto coaching = pack::tableColumns(*db, "Coaching");
    QVERIFY(coaching);
    QStringList names;
    QList<ColumnKind> kinds;
    for (const pack::Column& c : *coaching) {
        names.append(c.name);
        kinds.append(c.kind);
    }
    QCOMPARE(names, (QStringList{"Date", "TruncatedName", "Club", "Skill", "Value", "Type"}));
    QCOMPARE(kinds, (QList<ColumnKind>{ColumnKind::Date, ColumnKind::Text, ColumnKind::Text,
                                       ColumnKind::Whole, ColumnKind::Whole, ColumnKind::Whole}));
    const auto tables = pack::tableColumns(*db, "Tables");
    QVERIFY(tables);
    QCOMPARE(tables->size(), 7);
    QCOMPARE((*tables)[2].kind, ColumnKind::Real);  // Position
    QCOMPARE(pack::tableColumns(*db, "Summary")->size(), 2);
    // An unknown table gives no column list and fills in the error text.
    QVERIFY(!pack::tableColumns(*db, "NoSuchTable", &error));
    QVERIFY(!error.isEmpty());
}

// The character set packs are written in, from the game.ini files written by hand for the
// client's reader: a file too short for its record, or none, leaves the character set as it was.
void TestPackFile::gameCharsetOfGameIni_data() {
    QTest::addColumn<QString>("file");  // empty: no game.ini
    QTest::addColumn<int>("charset");   // -1: no value
    QTest::newRow("Central European game") << "game.ini" << 238;
    QTest::newRow("bytes after its record") << "game_trailing.ini" << 238;
    QTest::newRow("letters before a digit") << "game_charset_letters.ini" << 0;
    QTest::newRow("blanks, then 7, amid garbage") << "game_garbage.ini" << 7;
    QTest::newRow("shorter than its record") << "game_short.ini" << -1;
    QTest::newRow("empty") << "game_empty.ini" << -1;
    QTest::newRow("none") << "" << -1;
}

// The named fixture is copied in as GAME.INI. An empty name leaves the temporary folder without
// one, which is the none case.
void TestPackFile::gameCharsetOfGameIni() {
    QFETCH(QString, file);
    QFETCH(int, charset);
    QTemporaryDir folder;
    if (!file.isEmpty()) {
        QVERIFY(QFile::copy(TEST_SOURCE_DIR "/../client/data/game_ini/" + file,
                            folder.filePath("GAME.INI")));
    }
    const std::optional<int> read = ReadGameCharset(folder.path());
    // No value read is mapped to -1 so it can be compared with the data column.
    QCOMPARE(read.value_or(-1), charset);
}

QTEST_MAIN(TestPackFile)
#include "tst_pack_file.moc"
