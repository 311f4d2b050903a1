#pragma once

#include <QChar>

namespace platform::fieldtext {

// A character as the search without regard to case compares it with an ASCII marker's: ASCII
// folded by a comparison, anything else through Qt's case tables (so the Kelvin sign still meets
// "k").
inline char32_t FoldedForMarker(char16_t c) {
    if (c < 0x80) {
        return c >= u'A' && c <= u'Z' ? char32_t(c + (u'a' - u'A')) : char32_t(c);
    }
    return QChar::toCaseFolded(c);
}

// The first place from `from` on where the marker (`wanted`, `n` units) stands in the text (`data`,
// `size` units); -1 when it is nowhere. With `fold` the marker is ASCII and each unit is compared
// as FoldedForMarker folds it, without it unit by unit. The marker is not empty and `from` is not
// negative.
qsizetype findMarker(const char16_t* data, qsizetype size, const char16_t* wanted, qsizetype n,
                     qsizetype from, bool fold);

// The same one place at a time: what findMarker is held against.
qsizetype findMarkerPlain(const char16_t* data, qsizetype size, const char16_t* wanted, qsizetype n,
                          qsizetype from, bool fold);

}  // namespace platform::fieldtext
