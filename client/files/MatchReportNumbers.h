#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <limits>

namespace stats {
// Three blend figures: defence, midfield, attack.
using Blends = std::array<std::uint8_t, 3>;
}  // namespace stats

// How the match report parser reads numbers and blend figures out of the report's texts.
namespace stats::reportnumbers {

// The number a text begins with, blanks before it skipped, as a value with a possible
// fraction; 0 when the text does not begin with a number. A blank ends the number.
double leadingValue(QStringView text);

// The same, rounded to a whole number (a half to the even neighbour) and held within
// [min, max]: a figure too large for its column is stored as the largest value it can hold.
std::int64_t leadingWhole(const QString& text, std::int64_t min, std::int64_t max);

template <typename T>
T leadingAs(const QString& text) {
    return static_cast<T>(
        leadingWhole(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// The same for a figure the reports may write with digit grouping (an attendance, a support): a
// "," between digits with exactly three digits after it belongs to the number ("21,480").
std::int64_t groupedLeadingWhole(const QString& text, std::int64_t min, std::int64_t max);

template <typename T>
T groupedLeadingAs(const QString& text) {
    return static_cast<T>(
        groupedLeadingWhole(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// True when the text, after its leading blanks, begins with a number.
bool startsWithNumber(const QString& text);

// Three blend figures written as "D  M  A": the defence figure up to the first blank, then the
// midfield figure after "D  ", then the attack figure after "D  M  ".
Blends parseBlends(const QString& figures);

}  // namespace stats::reportnumbers
