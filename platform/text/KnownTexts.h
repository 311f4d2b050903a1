#pragma once

#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/text/Spans.h"

namespace platform::fieldtext {

// The texts of a file's values, each made once: a value met again (ages, positions, marks, dates,
// clubs repeat thousands of times) is found by its units as they stand in what is read, neither
// decoded nor allocated again, and its records share one text. The table keeps its own copy of
// each value's units, so one table may serve one file after another.
template <typename Unit, typename Decode>
class KnownTexts {
public:
    explicit KnownTexts(Decode decode) : decode_(decode) {}

    QString text(Span<Unit> value) {
        // An empty value is made as it stands (a null text from no units, else an empty one).
        if (value.size == 0) {
            return decode_.text(value);
        }
        const std::basic_string_view<Unit> units(value.data, static_cast<std::size_t>(value.size));
        auto known = texts_.find(units);
        if (known == texts_.end()) {
            known = texts_.emplace(std::basic_string<Unit>(units), decode_.text(value)).first;
        }
        return known->second;
    }

private:
    // Looked up by a view of the units, without a key made.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::basic_string_view<Unit> units) const {
            return std::hash<std::basic_string_view<Unit>>{}(units);
        }
    };

    Decode decode_;
    std::unordered_map<std::basic_string<Unit>, QString, Hash, std::equal_to<>> texts_;
};

}  // namespace platform::fieldtext
