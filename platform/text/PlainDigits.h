#pragma once

#include <QtGlobal>

#include <limits>
#include <optional>

namespace platform::fieldtext {

// The value of a number of plain digits, as many as always fit the field; none for anything else
// (blanks, a sign, grouping, a fraction, more digits), which the full number readers take. Nearly
// every number of the game's files is such a one.
template <typename T, typename Unit>
std::optional<T> plainDigits(const Unit* units, qsizetype size) {
    if (size <= 0 || size > std::numeric_limits<T>::digits10) {
        return std::nullopt;
    }
    T value = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = static_cast<char16_t>(units[i]);
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = static_cast<T>(value * 10 + (c - u'0'));
    }
    return value;
}

}  // namespace platform::fieldtext
