/*
 * Tests the "length:data" form of compressed text, where CompressString writes the text's length,
 * a colon, and zlib data held as characters, and UncompressString reverses it. Expected forms are
 * built with zlib directly, then round trips are checked across game character sets. Further tests
 * check blank padding when the declared length exceeds the text, and which inputs are refused with
 * which CompressedTextError source, number and description. init resets the game charset to 0
 * before every test, and cleanupTestCase leaves it at 0 for whatever runs afterwards.
 */
#include <QtTest>

#include <zlib.h>

#include "platform/CodePage.h"
#include "shared/CompressedText.h"

// Compressed text is written by one program and read by another, possibly from another
// manager's pack: the form must be exact and the reader must refuse what is not one.
class TestCompressedText : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void formOfAbc();
    void emptyText();
    void roundTrip_data();
    void roundTrip();
    void everyByteValueInGameCharset();
    void longerLengthPadded_data();
    void longerLengthPadded();
    void refusedTexts_data();
    void refusedTexts();
    void truncatedStream();
    void errorNumbers();
};

namespace {

// Compresses with zlib's compress at its default level and maps each byte to one character through
// windows-1252, giving what the data side of a compressed text should hold.
QString zlibBytesAsText(const QByteArray& plain) {
    QByteArray out(static_cast<qsizetype>(compressBound(static_cast<uLong>(plain.size()))), '\0');
    uLongf length = static_cast<uLongf>(out.size());
    compress(reinterpret_cast<Bytef*>(out.data()), &length,
             reinterpret_cast<const Bytef*>(plain.constData()), static_cast<uLong>(plain.size()));
    // compressBound only gives an upper bound, so the buffer is cut to the length compress
    // reports.
    out.truncate(static_cast<qsizetype>(length));
    return platform::CodePage::windows1252().decode(out);
}

// Three passes over all 256 byte values make 768 bytes, decoded through the current game code
// page, so it must be called after setGameCharset.
QString everyByte() {
    QByteArray bytes;
    for (int round = 0; round < 3; ++round) {
        for (int b = 0; b < 256; ++b) {
            bytes.append(static_cast<char>(b));
        }
    }
    return platform::gameCodePage().decode(bytes);
}

}  // namespace

void TestCompressedText::init() {
    platform::setGameCharset(0);
}

void TestCompressedText::cleanupTestCase() {
    platform::setGameCharset(0);
}

void TestCompressedText::formOfAbc() {
    const QString compressed = CompressString(QStringLiteral("abc"));
    // The prefix "3:" is the length of "abc" in characters.
    QCOMPARE(compressed, QStringLiteral("3:") + zlibBytesAsText("abc"));
    // A zlib stream at the default level: header 78 9C.
    QCOMPARE(compressed.mid(2, 2), platform::CodePage::windows1252().decode("\x78\x9c"));
    QCOMPARE(UncompressString(compressed), QStringLiteral("abc"));
}

void TestCompressedText::emptyText() {
    const QString compressed = CompressString(QString());
    QCOMPARE(compressed.left(2), QStringLiteral("0:"));
    // The empty input still yields an eight-byte zlib stream: a two-byte header, a two-byte empty
    // final block and a four-byte Adler-32.
    QCOMPARE(compressed.size(), 2 + 8);
    QCOMPARE(UncompressString(compressed), QString());
}

void TestCompressedText::roundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("twelve characters") << "Hello world!";
    QTest::newRow("colons") << "12:30 kick-off: home:away";
    QTest::newRow("trailing blanks") << "Summary line   ";
    QTest::newRow("line breaks and accents") << "Gómez scores!\r\nFinal whistle\r\n";
    QTest::newRow("a thousand characters") << QString(1000, u'x');
    QTest::newRow("a long summary")
        << QStringLiteral("12 mins - Rovers attack down the left. ").repeated(2000);
}

void TestCompressedText::roundTrip() {
    QFETCH(QString, text);
    const QString compressed = CompressString(text);
    // The prefix counts QString characters, so "Hello world!" gives "12:".
    QVERIFY(compressed.startsWith(QString::number(text.size()) + u':'));
    QCOMPARE(UncompressString(compressed), text);
}

void TestCompressedText::everyByteValueInGameCharset() {
    // The text side follows the game's character set, the data side does not.
    for (const int charset : {0, 204, 161}) {
        platform::setGameCharset(charset);
        const QString text = everyByte();
        const QString compressed = CompressString(text);
        QCOMPARE(UncompressString(compressed), text);
    }
    platform::setGameCharset(0);
    // The text is written under charset 204 and the charset is set back to 0 before the read
    // below, so reading happens under a different code page.
    const QString written = [] {
        platform::setGameCharset(204);
        const QString c = CompressString(QStringLiteral("Спартак"));
        platform::setGameCharset(0);
        return c;
    }();
    // Read back in another character set the data is still whole; only the text's letters differ.
    QCOMPARE(UncompressString(written).size(), 7);
}

// A declared length above the text's own gives the text followed by blanks up to that length,
// as the other side's reader does.
void TestCompressedText::longerLengthPadded_data() {
    QTest::addColumn<QString>("compressed");
    QTest::addColumn<QString>("text");
    // mid(3) strips "12:", leaving only the data so each row can attach its own declared length;
    // the empty-text row strips "0:" with mid(2).
    const QString data = CompressString(QStringLiteral("Hello world!")).mid(3);
    // Declared 13 against a 12-character text gives one trailing blank.
    QTest::newRow("one more") << "13:" + data << "Hello world! ";
    QTest::newRow("eight more") << "20:" + data << "Hello world!        ";
    QTest::newRow("the empty text") << "3:" + CompressString(QString()).mid(2) << "   ";
    // The reader stops at the stream's end, so the five filler blanks are ignored and the text is
    // padded to 14.
    QTest::newRow("filler after the stream") << "14:" + data + "     "
                                             << "Hello world!  ";
}

void TestCompressedText::longerLengthPadded() {
    QFETCH(QString, compressed);
    QFETCH(QString, text);
    QCOMPARE(UncompressString(compressed), text);
}

void TestCompressedText::refusedTexts_data() {
    QTest::addColumn<QString>("compressed");
    QTest::addColumn<int>("code");
    const QString data = CompressString(QStringLiteral("Hello world!")).mid(3);
    // Dropping the last two characters cuts into the stream's closing checksum.
    QTest::newRow("length larger, stream cut short")
        << "20:" + data.left(data.size() - 2) << Z_DATA_ERROR;
    // Declaring 11 leaves no room for the 12-character text, which gives a buffer error rather
    // than a data error.
    QTest::newRow("length smaller than the text") << "11:" + data << Z_BUF_ERROR;
    QTest::newRow("huge length") << "99999999:" + data << Z_DATA_ERROR;
    // Declared lengths above kMaxUncompressedLength are refused like huge, negative or over-32-bit
    // ones.
    QTest::newRow("one above the longest text")
        << QString::number(kMaxUncompressedLength + 1) + u':' + data << Z_DATA_ERROR;
    QTest::newRow("length past 32 bits") << "99999999999999999999:" + data << Z_DATA_ERROR;
    QTest::newRow("negative length") << "-12:" + data << Z_DATA_ERROR;
    QTest::newRow("no colon") << "12" + data << Z_DATA_ERROR;
    QTest::newRow("no length") << ":" + data << Z_DATA_ERROR;
    QTest::newRow("empty") << "" << Z_DATA_ERROR;
    QTest::newRow("no data") << "12:" << Z_DATA_ERROR;
    QTest::newRow("not zlib") << "5:hello" << Z_DATA_ERROR;
    QTest::newRow("blank before the length") << " 12:" + data << Z_DATA_ERROR;
}

void TestCompressedText::refusedTexts() {
    QFETCH(QString, compressed);
    QFETCH(int, code);
    // UncompressString must throw; if it returns instead, the row fails and the message shows the
    // text it produced.
    try {
        const QString text = UncompressString(compressed);
        QFAIL(qPrintable(QStringLiteral("accepted, gave \"%1\"").arg(text)));
    } catch (const CompressedTextError& error) {
        QCOMPARE(error.source(), QStringLiteral("UncompressString"));
        // The expected number goes through compressedTextErrorNumber, whose mapping errorNumbers
        // pins separately.
        QCOMPARE(error.number(), compressedTextErrorNumber(code));
    }
}

void TestCompressedText::truncatedStream() {
    const QString full =
        CompressString(QStringLiteral("The referee blows for full time. ").repeated(20));
    // Cuts of 1, 4 and half the string all have to be refused with the same number as
    // Z_DATA_ERROR.
    for (const qsizetype cut : {qsizetype(1), qsizetype(4), full.size() / 2}) {
        try {
            UncompressString(full.left(full.size() - cut));
            QFAIL("a cut stream was accepted");
        } catch (const CompressedTextError& error) {
            QCOMPARE(error.source(), QStringLiteral("UncompressString"));
            QCOMPARE(error.description(), QStringLiteral("Cannot uncompress corrupt data"));
            QCOMPARE(error.number(), -2147221501);
        }
    }
}

// Pins the number each of the three zlib codes maps to, and checks the description given when the
// declared length is one short of the text.
void TestCompressedText::errorNumbers() {
    QCOMPARE(compressedTextErrorNumber(Z_BUF_ERROR), -2147221499);
    QCOMPARE(compressedTextErrorNumber(Z_MEM_ERROR), -2147221500);
    QCOMPARE(compressedTextErrorNumber(Z_DATA_ERROR), -2147221501);
    try {
        UncompressString(QStringLiteral("11:") +
                         CompressString(QStringLiteral("Hello world!")).mid(3));
        QFAIL("accepted");
    } catch (const CompressedTextError& error) {
        QCOMPARE(error.description(),
                 QStringLiteral("Insufficient space in output buffer to uncompress string"));
    }
}

// QTEST_GUILESS_MAIN runs the suite without creating a GUI application.
QTEST_GUILESS_MAIN(TestCompressedText)
#include "tst_compressed_text.moc"
