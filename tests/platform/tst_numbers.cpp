/*
 * Table-driven checks of the platform number readers. wholeNumber reads a whole field, with blanks
 * around it and grouping commas allowed, rounds a fraction half to even and rejects anything
 * outside the range it is given. leadingNumber reads only the number at the start of a text, and
 * groupedLeadingNumber also takes three-digit comma groups into it. printForm writes a value with
 * its sign or a blank before it and a blank after it. Each _data slot fills rows that its partner
 * slot fetches by column name, so the types given to addColumn must match the fetched types and
 * the streamed values.
 */
#include <QtTest>

#include <limits>

#include "platform/Numbers.h"

// Number readings of the game master's files and the print form the client writes.
class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void wholeNumber_data();
    void wholeNumber();
    void leadingNumber_data();
    void leadingNumber();
    void groupedLeadingNumber_data();
    void groupedLeadingNumber();
    void printForm_data();
    void printForm();
};

using Range = QPair<qint64, qint64>;
// The bounds of the 16-, 32- and 64-bit field types. wholeNumber() compares a row's {min, max}
// with these to pick the typed reader it cross-checks.
static const Range kInt16{-32768, 32767};
static const Range kInt32{-2147483648LL, 2147483647LL};
static const Range kInt64{std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};

void TestNumbers::wholeNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("min");
    QTest::addColumn<qint64>("max");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("value");
    // Blanks around the figure are trimmed and the grouping comma is taken into it, so " 1,234 "
    // reads 1234.
    QTest::newRow("grouping and blanks")
        << " 1,234 " << kInt32.first << kInt32.second << true << 1234LL;
    // Ties round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Only an exact
    // half is a tie, so 2.51 gives 3.
    QTest::newRow("half rounds to even down")
        << "2.5" << kInt16.first << kInt16.second << true << 2LL;
    QTest::newRow("half rounds to even up")
        << "3.5" << kInt16.first << kInt16.second << true << 4LL;
    QTest::newRow("above half rounds up") << "2.51" << kInt16.first << kInt16.second << true << 3LL;
    QTest::newRow("negative half") << "-2.5" << kInt16.first << kInt16.second << true << -2LL;
    // Out of range gives no value rather than a clamped one. The 0 in the value column is then
    // never compared.
    QTest::newRow("16-bit overflow is an error")
        << "40000" << kInt16.first << kInt16.second << false << 0LL;
    QTest::newRow("16-bit edge") << "32767" << kInt16.first << kInt16.second << true << 32767LL;
    QTest::newRow("16-bit low edge")
        << "-32768" << kInt16.first << kInt16.second << true << -32768LL;
    // Rounding comes before the range check: 32767.5 ties to the even 32768, which is past 32767,
    // so the row is invalid.
    QTest::newRow("rounding past the edge")
        << "32767.5" << kInt16.first << kInt16.second << false << 0LL;
    QTest::newRow("32-bit value") << "2000000" << kInt32.first << kInt32.second << true
                                  << 2000000LL;
    // Unlike leadingNumber, an empty or blank field has no value.
    QTest::newRow("empty") << "" << kInt16.first << kInt16.second << false << 0LL;
    QTest::newRow("blanks only") << "   " << kInt16.first << kInt16.second << false << 0LL;
    QTest::newRow("letters") << "abc" << kInt16.first << kInt16.second << false << 0LL;
    QTest::newRow("trailing letters") << "12x" << kInt16.first << kInt16.second << false << 0LL;
    // The whole field must be the number, so a marker, a trailing comma or a second point makes it
    // invalid.
    QTest::newRow("null marker") << "#NULL#" << kInt16.first << kInt16.second << false << 0LL;
    QTest::newRow("trailing comma") << "12," << kInt16.first << kInt16.second << false << 0LL;
    QTest::newRow("two points") << "1.2.3" << kInt16.first << kInt16.second << false << 0LL;
    QTest::newRow("huge") << "99999999999999999999999" << kInt32.first << kInt32.second << false
                          << 0LL;
    QTest::newRow("tab around") << "\t7\t" << kInt16.first << kInt16.second << true << 7LL;
    QTest::newRow("plain zero") << "0" << kInt16.first << kInt16.second << true << 0LL;
    QTest::newRow("leading zeros") << "0070" << kInt16.first << kInt16.second << true << 70LL;
    QTest::newRow("plain digits past the edge")
        << "32768" << kInt16.first << kInt16.second << false << 0LL;
    // The row's own range applies to plain digits too: 5 is below 10 and is rejected.
    QTest::newRow("plain digits below the lowest")
        << "5" << qint64{10} << qint64{20} << false << 0LL;
    QTest::newRow("eighteen digits")
        << "999999999999999999" << kInt64.first << kInt64.second << true << 999999999999999999LL;
    // At the 64-bit limit, one past the largest value is rejected instead of wrapping.
    QTest::newRow("largest 64-bit value")
        << "9223372036854775807" << kInt64.first << kInt64.second << true << 9223372036854775807LL;
    QTest::newRow("past the largest 64-bit value")
        << "9223372036854775808" << kInt64.first << kInt64.second << false << 0LL;
    // The digits a field's type always holds are read in line, longer ones by the general reader.
    QTest::newRow("four digits, 16-bit")
        << "9999" << kInt16.first << kInt16.second << true << 9999LL;
    QTest::newRow("five digits, 16-bit")
        << "10000" << kInt16.first << kInt16.second << true << 10000LL;
    QTest::newRow("four zeros, 16-bit") << "0000" << kInt16.first << kInt16.second << true << 0LL;
    // A letter after a digit fails even when the digit count would fit the field's type.
    QTest::newRow("a digit and a letter, 16-bit")
        << "7A" << kInt16.first << kInt16.second << false << 0LL;
    QTest::newRow("nine digits, 32-bit")
        << "999999999" << kInt32.first << kInt32.second << true << 999999999LL;
    // Ten digits, one past the 32-bit maximum, fail as the text "2147483648".
    QTest::newRow("past the largest 32-bit value")
        << "2147483648" << kInt32.first << kInt32.second << false << 0LL;
}

void TestNumbers::wholeNumber() {
    QFETCH(QString, text);
    QFETCH(qint64, min);
    QFETCH(qint64, max);
    QFETCH(bool, valid);
    QFETCH(qint64, value);
    const auto result = platform::wholeNumber(text, min, max);
    QCOMPARE(result.has_value(), valid);
    if (valid) {
        QCOMPARE(*result, value);
    }
    // A field's type reads as its range does.
    const auto asType = [&]() -> std::optional<qint64> {
        if (Range{min, max} == kInt16) {
            const auto v = platform::wholeNumber<qint16>(text);
            return v ? std::optional<qint64>(*v) : std::nullopt;
        }
        if (Range{min, max} == kInt32) {
            const auto v = platform::wholeNumber<qint32>(text);
            return v ? std::optional<qint64>(*v) : std::nullopt;
        }
        return platform::wholeNumber<qint64>(text);
    };
    // Rows with other ranges, such as 10..20, have no typed reader to compare with.
    if (Range{min, max} == kInt16 || Range{min, max} == kInt32 || Range{min, max} == kInt64) {
        QCOMPARE(asType(), result);
    }
}

void TestNumbers::leadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("value");
    // Blanks are skipped even between digits, and reading stops at the first letter, so "  1 2x"
    // gives 12.
    QTest::newRow("blanks inside are skipped") << "  1 2x" << true << 12LL;
    // With no digits, or no text at all, the reading is 0 and still has a value. In these rows
    // only a number too wide for qint16 gives none.
    QTest::newRow("no digits") << "abc" << true << 0LL;
    QTest::newRow("empty") << "" << true << 0LL;
    // The tie goes to the even magnitude: -3.5 gives -4 and 4.5 gives 4.
    QTest::newRow("negative half away from odd") << "-3.5" << true << -4LL;
    QTest::newRow("half to even") << "4.5" << true << 4LL;
    QTest::newRow("stops at second point") << "1.2.3" << true << 1LL;
    // The plain reading ends at a comma, so "1,234" gives 1.
    QTest::newRow("grouping comma stops") << "1,234" << true << 1LL;
    QTest::newRow("sign only") << "-" << true << 0LL;
    // Text after the number does not save it: 70000 is past qint16 and gives no value.
    QTest::newRow("out of 16-bit range") << "70000 goals" << false << 0LL;
    QTest::newRow("number then text") << "85 per cent" << true << 85LL;
    QTest::newRow("blank after the sign") << " - 3" << true << -3LL;
    QTest::newRow("more digits than any field") << "99999999999999999999999" << false << 0LL;
}

void TestNumbers::leadingNumber() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, value);
    // Every row reads into qint16, so its 16-bit range decides the invalid rows.
    const auto result = platform::leadingNumber<qint16>(text);
    QCOMPARE(result.has_value(), valid);
    if (valid) {
        QCOMPARE(qint64(*result), value);
    }
}

// Figures the game master writes with digit grouping. The plain reading stays as it was; the
// grouped one takes a "," with exactly three digits after it into the number.
void TestNumbers::groupedLeadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("plain");
    QTest::addColumn<bool>("valid");  // of the grouped reading
    QTest::addColumn<qint64>("grouped");
    QTest::newRow("one group") << "50,000" << 50LL << true << 50000LL;
    // The plain reading stops at the first comma (1), while the grouped one takes both groups
    // (1650000).
    QTest::newRow("two groups") << "1,650,000" << 1LL << true << 1650000LL;
    QTest::newRow("text after the figure") << "21,480 with" << 21LL << true << 21480LL;
    // The grouped figure ends at the blank, so the second figure after "+" is not added.
    QTest::newRow("fee and incentive") << "95,000 + 4,700" << 95LL << true << 95000LL;
    // A comma counts as grouping only before exactly three digits. One, two or four digits end the
    // number before the comma.
    QTest::newRow("one digit after the comma") << "1,5" << 1LL << true << 1LL;
    QTest::newRow("two digits after the comma") << "12,34" << 12LL << true << 12LL;
    QTest::newRow("four digits after the comma") << "1,2345" << 1LL << true << 1LL;
    QTest::newRow("a list") << "3,4" << 3LL << true << 3LL;
    QTest::newRow("comma at the end") << "7," << 7LL << true << 7LL;
    QTest::newRow("comma first") << ",500" << 0LL << true << 0LL;
    QTest::newRow("blank before the comma") << "1 ,000" << 1LL << true << 1LL;
    QTest::newRow("blank after the comma") << "1, 000" << 1LL << true << 1LL;
    // The first group is taken and the short second one ends the number: 1,000 and then ",00" is
    // left, giving 1000.
    QTest::newRow("last group short") << "1,000,00" << 1LL << true << 1000LL;
    // A letter after three digits still closes a group, so "2,500k" gives 2500.
    QTest::newRow("group then a letter") << "2,500k" << 2LL << true << 2500LL;
    QTest::newRow("negative") << "-1,000" << -1LL << true << -1000LL;
    // The fraction after the groups still rounds half to even: 1234.5 gives 1234.
    QTest::newRow("group then a fraction") << "1,234.5" << 1LL << true << 1234LL;
    // Once a point has started the fraction, a later comma is not grouping: 1.5 rounds to 2 in
    // both readings.
    QTest::newRow("fraction ends the number") << "1.500,000" << 2LL << true << 2LL;
    QTest::newRow("plain figure") << "16100" << 16100LL << true << 16100LL;
    // The grouped figure overflows 64 bits and has no value, while the plain reading stops at 9.
    QTest::newRow("beyond 64 bits") << "9,223,372,036,854,775,808" << 9LL << false << 0LL;
}

void TestNumbers::groupedLeadingNumber() {
    QFETCH(QString, text);
    QFETCH(qint64, plain);
    QFETCH(bool, valid);
    QFETCH(qint64, grouped);
    // The plain reading of every row must be unaffected by the grouped reader.
    QCOMPARE(platform::leadingNumber<qint64>(text), std::optional<qint64>(plain));
    const auto result = platform::groupedLeadingNumber<qint64>(text);
    QCOMPARE(result.has_value(), valid);
    if (valid) {
        QCOMPARE(*result, grouped);
    }
    // A field too narrow for the grouped figure has no value, as for the figure without grouping.
    if (valid && grouped > 32767) {
        QVERIFY(!platform::groupedLeadingNumber<qint16>(text));
    }
}

// A value that is not negative gets a blank where the sign would be, and every form ends in a
// blank: 10 gives " 10 " and -4 gives "-4 ".
void TestNumbers::printForm_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("positive") << 10LL << " 10 ";
    QTest::newRow("zero") << 0LL << " 0 ";
    QTest::newRow("negative") << -4LL << "-4 ";
    QTest::newRow("large") << 2147483647LL << " 2147483647 ";
}

void TestNumbers::printForm() {
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(platform::printForm(value), text);
}

// The number readers need no application object, so none is created.
QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
