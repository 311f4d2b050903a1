#include "platform/Numbers.h"

#include <cmath>

namespace platform {
namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Rounds digits.fraction (both decimal digit strings) to the nearest whole number, ties to even.
// Gives no value when the magnitude would not fit 63 bits.
std::optional<std::int64_t> roundDigits(const QString& digits, const QString& fraction,
                                        bool negative) {
    std::uint64_t magnitude = 0;
    for (QChar c : digits) {
        const int d = c.unicode() - u'0';
        if (magnitude >
            static_cast<std::uint64_t>((std::numeric_limits<std::int64_t>::max() - d) / 10)) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + d;
    }
    if (!fraction.isEmpty()) {
        const QChar first = fraction[0];
        bool restNonZero = false;
        for (qsizetype i = 1; i < fraction.size(); ++i) {
            restNonZero = restNonZero || fraction[i] != u'0';
        }
        const bool up = first > u'5' || (first == u'5' && (restNonZero || magnitude % 2 == 1));
        if (up) {
            if (magnitude == static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return std::nullopt;
            }
            ++magnitude;
        }
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return negative ? -value : value;
}

std::optional<std::int64_t> inRange(std::optional<std::int64_t> v, std::int64_t min,
                                    std::int64_t max) {
    if (!v || *v < min || *v > max) {
        return std::nullopt;
    }
    return v;
}

}  // namespace

std::optional<std::int64_t> wholeNumber(const QString& text, std::int64_t min, std::int64_t max) {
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
    QString digits;
    QString fraction;
    bool inFraction = false;
    bool lastWasDigit = false;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            (inFraction ? fraction : digits).append(c);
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
    if (digits.isEmpty() && fraction.isEmpty()) {
        return std::nullopt;
    }
    if (!inFraction && !lastWasDigit) {
        return std::nullopt;  // a trailing grouping comma
    }
    return inRange(roundDigits(digits, fraction, negative), min, max);
}

std::optional<std::int64_t> leadingNumber(const QString& text, std::int64_t min, std::int64_t max) {
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text) {
        if (!isBlank(c) && c != u'\n' && c != u'\r') {
            compact.append(c);
        }
    }
    qsizetype i = 0;
    bool negative = false;
    if (i < compact.size() && (compact[i] == u'-' || compact[i] == u'+')) {
        negative = compact[i] == u'-';
        ++i;
    }
    QString digits;
    QString fraction;
    bool inFraction = false;
    for (; i < compact.size(); ++i) {
        const QChar c = compact[i];
        if (c >= u'0' && c <= u'9') {
            (inFraction ? fraction : digits).append(c);
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
        } else {
            break;
        }
    }
    if (digits.isEmpty() && fraction.isEmpty()) {
        return inRange(0, min, max);
    }
    return inRange(roundDigits(digits, fraction, negative), min, max);
}

QString printForm(std::int64_t value) {
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value) + u' ';
}

}  // namespace platform
