/*
 * Reads numbers from text in two ways: wholeNumber takes the whole text, and readLeading, behind
 * leadingNumber and groupedLeadingNumber, reads as far as a number goes. Both feed each digit to a
 * DigitReader. Its value method rounds the fraction to the nearest whole number with ties to the
 * even one, applies the sign and checks the range. isDigitGroup decides whether a "," is digit
 * grouping in the grouped reading. printForm writes a number with a leading blank or minus sign
 * and a trailing blank.
 */
#include "platform/Numbers.h"

#include "platform/text/PlainDigits.h"

namespace platform {
namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Digits read so far: the whole part, and of the fraction only what rounding needs (its first
// digit and whether any later digit is not zero). Nothing is allocated, as loaders read
// hundreds of thousands of numbers.
struct DigitReader {
    // The whole part; it never exceeds the largest int64, and once a digit would take it past
    // that, overflow is set and stays set.
    std::uint64_t magnitude = 0;
    bool overflow = false;
    bool anyDigit = false;
    int fractionDigits = 0;
    int firstFraction = 0;
    bool restNonZero = false;

    void wholeDigit(QChar c) {
        anyDigit = true;
        const int d = c.unicode() - u'0';
        // For d = 7 the bound is (9223372036854775807 - 7) / 10 = 922337203685477580, so that
        // value followed by 7 gives exactly the largest int64, while followed by 8 it overflows.
        if (magnitude >
            (static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) - d) / 10) {
            overflow = true;
        } else {
            magnitude = magnitude * 10 + d;
        }
    }
    void fractionDigit(QChar c) {
        anyDigit = true;
        const int d = c.unicode() - u'0';
        // The first fraction digit is kept as it is; after it only whether a later digit is not
        // zero matters for rounding.
        if (fractionDigits++ == 0) {
            firstFraction = d;
        } else if (d != 0) {
            restNonZero = true;
        }
    }
    // Rounded to the nearest whole number, ties to the even one; no value when it does not fit
    // the field.
    std::optional<std::int64_t> value(bool negative, std::int64_t min, std::int64_t max) const {
        if (overflow) {
            return std::nullopt;
        }
        std::uint64_t m = magnitude;
        // 2.5 stays 2 and 3.5 becomes 4 (ties to even), 2.51 becomes 3 and 2.4999 stays 2; the
        // sign is applied afterwards, so -2.5 gives -2.
        const bool up = fractionDigits > 0 &&
                        (firstFraction > 5 || (firstFraction == 5 && (restNonZero || m % 2 == 1)));
        if (up) {
            // Rounding the largest int64 up would leave the signed range, so it counts as not
            // fitting.
            if (m == static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return std::nullopt;
            }
            ++m;
        }
        const auto v = static_cast<std::int64_t>(m);
        const std::int64_t result = negative ? -v : v;
        if (result < min || result > max) {
            return std::nullopt;
        }
        return result;
    }
};

}  // namespace

std::optional<std::int64_t> wholeNumber(QStringView text, std::int64_t min, std::int64_t max) {
    // When plainDigits yields a value, it is only checked against the range.
    if (const auto plain = fieldtext::plainDigits<std::int64_t>(text.utf16(), text.size())) {
        return *plain < min || *plain > max ? std::nullopt : plain;
    }
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && isBlank(text[i])) {
        ++i;
    }
    while (end > i && isBlank(text[end - 1])) {
        --end;
    }
    bool negative = false;
    if (i < end && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    DigitReader digits;
    bool inFraction = false;
    bool lastWasDigit = false;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            inFraction ? digits.fractionDigit(c) : digits.wholeDigit(c);
            lastWasDigit = true;
        } else if (c == u',' && !inFraction && lastWasDigit) {
            lastWasDigit = false;  // grouping stands only between digits
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
            lastWasDigit = false;
        } else {
            return std::nullopt;
        }
    }
    // Empty or blank text, a lone sign or a lone "." have no digits.
    if (!digits.anyDigit) {
        return std::nullopt;
    }
    // "5." is accepted, because a trailing point leaves inFraction set; "5," is not.
    if (!inFraction && !lastWasDigit) {
        return std::nullopt;  // a trailing grouping comma
    }
    return digits.value(negative, min, max);
}

namespace {

std::optional<std::int64_t> readLeading(QStringView text, std::int64_t min, std::int64_t max,
                                        bool grouped) {
    // Unlike wholeNumber, this also passes over line breaks.
    const auto skipped = [](QChar c) { return isBlank(c) || c == u'\n' || c == u'\r'; };
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && skipped(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    DigitReader digits;
    bool inFraction = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (skipped(c)) {
            // So "1 2" reads as 12 and "- 5" as -5.
            continue;  // blanks anywhere in the number are passed over
        }
        if (isDigit(c)) {
            inFraction ? digits.fractionDigit(c) : digits.wholeDigit(c);
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
        } else if (grouped && !inFraction && isDigitGroup(text, i)) {
            continue;  // a "," grouping whole digits belongs to the number
        } else {
            // The first other character ends the number without failing: "12abc" gives 12, and
            // "1.5.3" gives 2, as 1.5 rounds to even.
            break;
        }
    }
    if (!digits.anyDigit) {
        // No digits at all, as in "", "abc" or "-", give 0 when 0 is within the range.
        return (0 < min || 0 > max) ? std::nullopt : std::optional<std::int64_t>(0);
    }
    return digits.value(negative, min, max);
}

}  // namespace

bool isDigitGroup(QStringView text, qsizetype at) {
    // A comma needs a digit before it and three characters after it; "1,5" at 1 fails, as 1 + 3
    // reaches its size of 3.
    if (at < 1 || at + 3 >= text.size() || text[at] != u',' || !isDigit(text[at - 1])) {
        return false;
    }
    for (qsizetype k = at + 1; k <= at + 3; ++k) {
        if (!isDigit(text[k])) {
            return false;
        }
    }
    // Exactly three digits: in "21,480" the comma groups, in "1,2345" it does not; a "," after the
    // three digits still counts, so "1,234,567" groups twice.
    return at + 4 == text.size() || !isDigit(text[at + 4]);
}

std::optional<std::int64_t> leadingNumber(QStringView text, std::int64_t min, std::int64_t max) {
    return readLeading(text, min, max, false);
}

std::optional<std::int64_t> groupedLeadingNumber(QStringView text, std::int64_t min,
                                                 std::int64_t max) {
    return readLeading(text, min, max, true);
}

QString printForm(std::int64_t value) {
    // 10 gives " 10 ", 0 gives " 0 " and -4 gives "-4 ".
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value) + u' ';
}

}  // namespace platform
