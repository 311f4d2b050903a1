#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/CodePage.h"
#include "platform/CodePageSpans.h"
#include "platform/Numbers.h"
#include "platform/text/Blanks.h"
#include "platform/text/DecodeBytes.h"
#include "platform/text/KnownTexts.h"
#include "platform/text/MarkerSearch.h"
#include "platform/text/PlainDigits.h"
#include "platform/text/Spans.h"
#include "tools/demo/DemoMatchReports.h"
#include "tools/demo/DemoSquadSheets.h"
#include "tools/demo/DemoWeekly.h"

using namespace platform::fieldtext;

// The readers' byte-level routines, each held against its plain twin over the game's own lines
// and seeded garbled and random bytes, and the table that makes a repeated value once.
class TestFieldText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void bytesDecodedAsOneByOne_data();
    void bytesDecodedAsOneByOne();
    void valuesSplitAsOneByOne();
    void markersFoundAsPlaceByPlace_data();
    void markersFoundAsPlaceByPlace();
    void plainDigitsReadAsTheFullReader();
    void knownTextsFoundByTheirUnits_data();
    void knownTextsFoundByTheirUnits();
    void repeatedValuesMadeOnce();

private:
    std::vector<QByteArray> inputs_;
};

namespace {

QByteArray randomBytes(QRandomGenerator& rng, int size, const QByteArray& alphabet) {
    QByteArray bytes(size, '\0');
    for (char& b : bytes) {
        b = alphabet.isEmpty() ? static_cast<char>(rng.bounded(256))
                               : alphabet[rng.bounded(static_cast<int>(alphabet.size()))];
    }
    return bytes;
}

// A line changed at random: a byte replaced by any byte, cut short, blanks doubled or dropped.
QByteArray garbled(QByteArray line, QRandomGenerator& rng) {
    const int changes = 1 + rng.bounded(3);
    for (int c = 0; c < changes; ++c) {
        const int at = line.isEmpty() ? 0 : rng.bounded(static_cast<int>(line.size()));
        switch (rng.bounded(4)) {
            case 0:
                if (!line.isEmpty()) {
                    line[at] = static_cast<char>(rng.bounded(256));
                }
                break;
            case 1:
                line.truncate(at);
                break;
            case 2:
                line.insert(at, QByteArray(1 + rng.bounded(20), ' '));
                break;
            default:
                line.replace(' ', "");
                break;
        }
    }
    return line;
}

// The units of a text as a span (none for a null text).
Span<char16_t> spanOf(QStringView text) {
    return {text.utf16(), text.size()};
}

}  // namespace

void TestFieldText::initTestCase() {
    QStringList lines = demo::demoClubSquadsLines();
    for (const QString& sheet : demo::demoSquadSheetNames()) {
        lines += demo::demoSquadSheetLines(sheet);
    }
    lines += demo::demoReportLines();
    lines += demo::demoLeagueReport();
    lines += demo::demoCupFinalReport();
    const platform::CodePage& page = platform::CodePage::windows1252();
    QRandomGenerator rng(20261214);
    for (const QString& line : lines) {
        const QByteArray bytes = page.encode(line);
        inputs_.push_back(bytes);
        inputs_.push_back(garbled(bytes, rng));
    }
    // Every length up to a few blocks, of blanks and letters, of any byte, and of bytes mostly
    // outside ASCII.
    for (int size = 0; size < 200; ++size) {
        inputs_.push_back(randomBytes(rng, size, " a"));
        inputs_.push_back(randomBytes(rng, size, "    x-Y9"));
        inputs_.push_back(randomBytes(rng, size, {}));
        inputs_.push_back(randomBytes(rng, size, "\xe9\xff\x80 A"));
    }
}

void TestFieldText::bytesDecodedAsOneByOne_data() {
    QTest::addColumn<int>("charset");
    QTest::newRow("Western") << 0;
    QTest::newRow("Greek") << 161;
    QTest::newRow("Cyrillic") << 204;
    QTest::newRow("Central European") << 238;
    QTest::newRow("Thai") << 222;
}

// Each byte as the code page's table gives it, whatever the text's length and where it starts,
// and nothing written past the text's end.
void TestFieldText::bytesDecodedAsOneByOne() {
    QFETCH(int, charset);
    const platform::CodePage& page = platform::CodePage::forCharset(charset);
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        table[static_cast<std::size_t>(b)] = page.toChar(static_cast<unsigned char>(b)).unicode();
    }
    constexpr char16_t kUntouched = 0xBEEF;
    for (const QByteArray& bytes : inputs_) {
        for (qsizetype from = 0; from < std::min<qsizetype>(4, bytes.size() + 1); ++from) {
            const qsizetype n = bytes.size() - from;
            std::vector<char16_t> quick(static_cast<std::size_t>(n) + 8, kUntouched);
            std::vector<char16_t> plain(static_cast<std::size_t>(n) + 8, kUntouched);
            decodeBytes(bytes.constData() + from, n, table.data(), quick.data());
            decodeBytesPlain(bytes.constData() + from, n, table.data(), plain.data());
            QCOMPARE(quick, plain);
            QCOMPARE(quick.back(), kUntouched);
        }
    }
}

// The same values, at the same places, as a split one byte at a time.
void TestFieldText::valuesSplitAsOneByOne() {
    std::vector<Span<char>> quick;
    std::vector<Span<char>> plain;
    const auto places = [](const std::vector<Span<char>>& values) {
        std::vector<std::pair<const char*, qsizetype>> out;
        for (const Span<char>& v : values) {
            out.emplace_back(v.data, v.size);
        }
        return out;
    };
    for (const QByteArray& bytes : inputs_) {
        for (qsizetype from = 0; from < std::min<qsizetype>(3, bytes.size() + 1); ++from) {
            const Span<char> text{bytes.constData() + from, bytes.size() - from};
            splitAtBlanks(text, quick);
            splitAtBlanksPlain(text, plain);
            QCOMPARE(places(quick), places(plain));
        }
    }
}

void TestFieldText::markersFoundAsPlaceByPlace_data() {
    QTest::addColumn<bool>("fold");
    QTest::newRow("without regard to case") << true;
    QTest::newRow("unit by unit") << false;
}

// The first place of a marker as a search one place at a time finds it, from any start: markers
// cut from the text itself, in either case, and markers the text does not hold.
void TestFieldText::markersFoundAsPlaceByPlace() {
    QFETCH(bool, fold);
    QRandomGenerator rng(fold ? 314 : 159);
    const platform::CodePage& page = platform::CodePage::windows1252();
    const QStringList fixed = {QStringLiteral(" versus "), QStringLiteral(" in the "),
                               QStringLiteral("#NULL#"), QStringLiteral("SCORED"),
                               QStringLiteral("k")};
    int found = 0;
    for (const QByteArray& bytes : inputs_) {
        QString text = page.decode(bytes);
        // Units outside ASCII that fold into it, and above 0x8000.
        if (!text.isEmpty() && rng.bounded(4) == 0) {
            text[rng.bounded(static_cast<int>(text.size()))] = QChar(u'\u212A');  // Kelvin sign
            text[rng.bounded(static_cast<int>(text.size()))] = QChar(u'\uFF21');
        }
        QStringList markers = fixed;
        for (int m = 0; m < 3 && !text.isEmpty(); ++m) {
            const auto at = rng.bounded(static_cast<int>(text.size()));
            QString marker = text.mid(at, 1 + rng.bounded(8));
            for (QChar& c : marker) {
                if (fold && c.unicode() >= 0x80) {
                    c = u'x';  // markers found without regard to case are ASCII
                } else if (c.unicode() < 0x80 && rng.bounded(3) == 0) {
                    c = c.isUpper() ? c.toLower() : c.toUpper();
                }
            }
            markers << marker;
        }
        for (const QString& marker : markers) {
            const qsizetype starts[] = {0, rng.bounded(static_cast<int>(text.size()) + 1),
                                        text.size(), text.size() + 3};
            for (const qsizetype from : starts) {
                const qsizetype quick = findMarker(spanOf(text).data, text.size(),
                                                   spanOf(marker).data, marker.size(), from, fold);
                const qsizetype plain = findMarkerPlain(
                    spanOf(text).data, text.size(), spanOf(marker).data, marker.size(), from, fold);
                QCOMPARE(quick, plain);
                found += quick >= 0;
            }
        }
    }
    QVERIFY(found > 1000);  // most markers are found somewhere
}

// Plain digits read where they stand give the value the digit-by-digit reader gives, and every
// run of as many digits as the field always holds is read so.
void TestFieldText::plainDigitsReadAsTheFullReader() {
    std::vector<Span<char>> values;
    int read = 0;
    for (const QByteArray& bytes : inputs_) {
        splitAtBlanksPlain(Span<char>{bytes.constData(), bytes.size()}, values);
        for (const Span<char>& value : values) {
            const QString text = QString::fromLatin1(value.data, value.size);
            const auto check = [&](auto field) {
                using T = decltype(field);
                const std::optional<T> plain = plainDigits<T>(value.data, value.size);
                const bool digits =
                    std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
                QCOMPARE(plain.has_value(),
                         digits && value.size <= std::numeric_limits<T>::digits10);
                if (plain) {
                    QCOMPARE(std::optional<std::int64_t>(*plain),
                             platform::leadingNumber(text, std::numeric_limits<T>::min(),
                                                     std::numeric_limits<T>::max()));
                    ++read;
                }
            };
            check(std::int16_t{});
            check(std::int32_t{});
            check(std::int64_t{});
        }
    }
    QVERIFY(read > 1000);
}

// Texts are found by their units, whichever text or view holds them: the same units give the
// same text, any other units another, read as given and kept when the units they came from
// change; many of them are all found again.
void TestFieldText::knownTextsFoundByTheirUnits_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("the same") << "Claret and Blue"
                              << "Claret and Blue";
    QTest::newRow("alike but the last") << "Claret and Blue"
                                        << "Claret and Bluf";
    QTest::newRow("alike but the first") << "Claret and Blue"
                                         << "claret and Blue";
    QTest::newRow("one the start of the other") << "Claret"
                                                << "Claret and Blue";
    QTest::newRow("a letter outside ASCII") << QString::fromUtf8("Caf\u00e9") << "Cafe";
    QTest::newRow("one character") << "N"
                                   << "Y";
}

void TestFieldText::knownTextsFoundByTheirUnits() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    KnownTexts<char16_t, Utf16> known{Utf16{}};
    QString units = first;
    units.detach();
    const QString a = known.text(spanOf(units));
    units[0] = u'#';  // the units a text came from may change after
    const QString b = known.text(spanOf(second));
    QCOMPARE(a, first);
    QCOMPARE(b, second);
    QCOMPARE(a.constData() == b.constData(), first == second);
    QCOMPARE(known.text(spanOf(first)).constData(), a.constData());
    QStringList many;
    for (int n = 0; n < 2000; ++n) {
        many << first + QString::number(n);
    }
    std::vector<QString> made;
    for (const QString& text : many) {
        made.push_back(known.text(spanOf(text)));
    }
    for (int n = 0; n < many.size(); ++n) {
        const QString again = known.text(spanOf(many[n]));
        QCOMPARE(again, many[n]);
        QCOMPARE(again.constData(), made[std::size_t(n)].constData());
    }
    // Empty stays empty, null stays null.
    QVERIFY(known.text(spanOf(QString())).isNull());
    QVERIFY(!known.text(spanOf(QStringLiteral(""))).isNull());
}

// A file's values, decoded through the game's code page: each as its bytes decode, and a value
// met again is the text made the first time, from whichever bytes of the file it comes.
void TestFieldText::repeatedValuesMadeOnce() {
    const platform::CodePage& page = platform::CodePage::forCharset(204);
    KnownTexts<char, Bytes> known{Bytes{&page}};
    QHash<QByteArray, QString> first;
    std::vector<Span<char>> values;
    int again = 0;
    for (const QByteArray& bytes : inputs_) {
        splitAtBlanksPlain(Span<char>{bytes.constData(), bytes.size()}, values);
        for (const Span<char>& value : values) {
            const QString text = known.text(value);
            const QByteArray raw(value.data, value.size);
            QCOMPARE(text, page.decode(raw));
            if (first.contains(raw)) {
                QCOMPARE(text.constData(), first[raw].constData());
                ++again;
            } else {
                first.insert(raw, text);
            }
        }
    }
    QVERIFY(again > 1000);
}

QTEST_MAIN(TestFieldText)
#include "tst_field_text.moc"
