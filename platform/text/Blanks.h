#pragma once

#include <QChar>

#include <vector>

#include "platform/text/Spans.h"

namespace platform::fieldtext {

// Whether the unit is a blank as QChar::isSpace tells: nearly always an ASCII one, told by its
// value alone.
template <typename Unit, typename Decode>
bool isSpace(Unit c, const Decode& decode) {
    const char16_t u = unit(c);
    if (u < 128) {
        return u == u' ' || (u >= u'\t' && u <= u'\r');
    }
    return QChar::isSpace(decode(c));
}

// The span without the blanks around it.
template <typename Unit, typename Decode>
Span<Unit> trimmed(Span<Unit> s, const Decode& decode) {
    const Unit* b = s.data;
    const Unit* e = s.end();
    while (b < e && isSpace(*b, decode)) {
        ++b;
    }
    while (e > b && isSpace(e[-1], decode)) {
        --e;
    }
    return {b, e - b};
}

// The values of the text that blanks (' ' alone) stand between, in order, into `values`.
template <typename Unit>
void splitAtBlanksPlain(Span<Unit> text, std::vector<Span<Unit>>& values) {
    values.clear();
    const Unit* i = text.data;
    const Unit* end = text.end();
    while (i < end) {
        while (i < end && unit(*i) == u' ') {
            ++i;
        }
        const Unit* start = i;
        while (i < end && unit(*i) != u' ') {
            ++i;
        }
        if (i > start) {
            values.push_back({start, i - start});
        }
    }
}

// The same for a file's bytes, many at a step.
void splitAtBlanks(Span<char> text, std::vector<Span<char>>& values);

inline void splitAtBlanks(Span<char16_t> text, std::vector<Span<char16_t>>& values) {
    splitAtBlanksPlain(text, values);
}

}  // namespace platform::fieldtext
