#pragma once

#include <QString>

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/text/PlainDigits.h"

// The two readings of numbers in the game master's text files and the form in which the client
// writes numbers one per line. The files come from the game master, not from the user's desktop,
// so "." is always the decimal point and "," the digit grouping, whatever the locale says.
namespace platform {

// A whole number: the text with blanks around it, digit grouping allowed, a fraction rounded to
// the nearest whole number with ties to the even one. Anything else, or a value that does not
// fit the field, is no value: a field never wraps.
std::optional<std::int64_t> wholeNumber(QStringView text, std::int64_t min, std::int64_t max);

template <typename T>
std::optional<T> wholeNumber(QStringView text) {
    if (const std::optional<T> plain = fieldtext::plainDigits<T>(text.utf16(), text.size())) {
        return plain;
    }
    const auto v = wholeNumber(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    return v ? std::optional<T>(static_cast<T>(*v)) : std::nullopt;
}

// A leading number: blanks anywhere are skipped, then an optional sign, digits and one decimal
// point are read up to the first other character; no digits give 0. Rounded as above; no value
// when it does not fit the field.
std::optional<std::int64_t> leadingNumber(QStringView text, std::int64_t min, std::int64_t max);

template <typename T>
std::optional<T> leadingNumber(QStringView text) {
    const auto v =
        leadingNumber(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    return v ? std::optional<T>(static_cast<T>(*v)) : std::nullopt;
}

// A leading number whose figure the game master may write with digit grouping ("21,480"): read
// as above, except that a "," that groups digits (see isDigitGroup) belongs to the number, as in
// a whole number. Any other "," ends it, so "1,5" and a list "3,4" still read as their first
// figure; a fraction ends it too.
std::optional<std::int64_t> groupedLeadingNumber(QStringView text, std::int64_t min,
                                                 std::int64_t max);

template <typename T>
std::optional<T> groupedLeadingNumber(QStringView text) {
    const auto v =
        groupedLeadingNumber(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    return v ? std::optional<T>(static_cast<T>(*v)) : std::nullopt;
}

// True when the character at `at` is a "," that groups the whole digits of a number: a digit
// right before it and exactly three digits right after it.
bool isDigitGroup(QStringView text, qsizetype at);

// Print form: a blank for zero or a positive value, or a minus sign, then the digits and one
// trailing blank (" 10 ", "-4 ").
QString printForm(std::int64_t value);

// A number as screens show it: plain digits with a leading minus sign when negative.
inline QString plainNumber(std::int64_t value) {
    return QString::number(value);
}

}  // namespace platform
