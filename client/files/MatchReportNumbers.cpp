#include "client/files/MatchReportNumbers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/Numbers.h"
#include "shared/StatsCodeTables.h"

namespace stats::reportnumbers {
namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Where the number at the start of the text begins and ends: blanks before it skipped, then an
// optional sign, digits and one decimal point (and, when `grouped`, any "," that groups its whole
// digits), up to the first character that cannot belong to it.
std::pair<qsizetype, qsizetype> leadingNumberSpan(QStringView text, bool grouped = false) {
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        ++i;
    }
    bool point = false;
    // Once a point has been taken, neither a second point nor a grouping comma is accepted, so
    // "1.5.2" gives "1.5" and "2.5,000" gives "2.5".
    while (i < text.size() && (isDigit(text[i]) || (text[i] == u'.' && !point) ||
                               (grouped && !point && platform::isDigitGroup(text, i)))) {
        point = point || text[i] == u'.';
        ++i;
    }
    return {start, i};
}

QStringView leadingNumberText(QStringView text, bool grouped = false) {
    const auto [start, end] = leadingNumberSpan(text, grouped);
    return text.mid(start, end - start);
}

std::int64_t wholeWithin(const QString& text, std::int64_t min, std::int64_t max, bool grouped) {
    const QStringView number = leadingNumberText(text, grouped);
    constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
    const auto whole = grouped ? platform::groupedLeadingNumber(number, kLowest, kHighest)
                               : platform::leadingNumber(number, kLowest, kHighest);
    if (!whole) {
        return number.startsWith(u'-') ? min : max;  // beyond 64 bits
    }
    // A number inside 64 bits is clamped here: "300" read into [0, 255] gives 255.
    return std::clamp(*whole, min, max);
}

// A number of whole digits, most of a report's figures, is its value without Qt's parser.
std::optional<double> wholeDigits(QStringView text, qsizetype start, qsizetype end) {
    const bool minus = start < end && text[start] == u'-';
    if (start < end && (text[start] == u'-' || text[start] == u'+')) {
        ++start;
    }
    constexpr qsizetype kExactDigits = 15;  // every such number is exact as a double
    if (start == end || end - start > kExactDigits) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (qsizetype i = start; i < end; ++i) {
        if (!isDigit(text[i])) {
            return std::nullopt;
        }
        value = value * 10 + (text[i].unicode() - u'0');
    }
    if (minus && value == 0) {
        return std::nullopt;  // -0, as the parser gives it
    }
    return static_cast<double>(minus ? -value : value);
}

}  // namespace

double leadingValue(QStringView text) {
    const auto [start, end] = leadingNumberSpan(text);
    if (const std::optional<double> whole = wholeDigits(text, start, end)) {
        return *whole;
    }
    bool ok = false;
    // Examples: "  .5 km" gives the span ".5" and 0.5; "-" alone fails to convert and gives 0;
    // "1e5" stops at "e" and gives 1.
    const double value = leadingNumberText(text).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

std::int64_t leadingWhole(const QString& text, std::int64_t min, std::int64_t max) {
    return wholeWithin(text, min, max, false);
}

std::int64_t groupedLeadingWhole(const QString& text, std::int64_t min, std::int64_t max) {
    return wholeWithin(text, min, max, true);
}

bool startsWithNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        ++i;
    }
    // One leading point is allowed, so "-.5" counts as a number while "." or "-" alone does not.
    if (i < text.size() && text[i] == u'.') {
        ++i;
    }
    return i < text.size() && isDigit(text[i]);
}

Blends parseBlends(const QString& figures) {
    const QString two = QStringLiteral("  ");
    const std::int64_t def = leadingWhole(TrimBlanks(GetBetween(figures, {}, QStringLiteral(" "))),
                                          INT32_MIN, INT32_MAX);
    const QString defMark = QString::number(def) + two;
    // The midfield figure is searched for after the defence value as QString::number prints it
    // plus two blanks. The attack figure is searched for after both printed values.
    const std::int64_t mid = leadingWhole(
        TrimBlanks(GetBetween(figures, defMark, QStringLiteral(" "))), INT32_MIN, INT32_MAX);
    const std::int64_t att = leadingWhole(
        TrimBlanks(GetBetween(figures, defMark + QString::number(mid) + two, QStringLiteral(" "))),
        INT32_MIN, INT32_MAX);
    // Each figure is first held in the 32-bit range and then pinned to a byte: 300 becomes 255 and
    // -4 becomes 0.
    auto byte = [](std::int64_t v) {
        return static_cast<std::uint8_t>(std::clamp<std::int64_t>(v, 0, 255));
    };
    return {byte(def), byte(mid), byte(att)};
}

}  // namespace stats::reportnumbers
