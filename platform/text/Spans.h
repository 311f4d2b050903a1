#pragma once

#include <QString>
#include <QStringView>

// A game file's values read where they lie, in the file's own bytes or in a line already decoded,
// and decoded only where a value is kept.
namespace platform::fieldtext {

// A run of a line's units: the file's bytes, or the characters of a decoded line.
template <typename Unit>
struct Span {
    const Unit* data = nullptr;
    qsizetype size = 0;

    const Unit* end() const { return data + size; }
};

// The marks a reader looks for (blanks, dashes, digits, keywords, line ends) are characters below
// 128. A game code page reads each byte below 128 as that character and no other byte as one of
// them (its table is one to one), so a file's bytes are compared as they stand.
inline char16_t unit(char c) {
    return static_cast<unsigned char>(c);
}
inline char16_t unit(char16_t c) {
    return c;
}

// How a unit becomes a character, and a run of units a text: a decoded line's units are
// characters already. A file's bytes go through its code page (platform/CodePageSpans.h).
struct Utf16 {
    char16_t operator()(char16_t c) const { return c; }
    QString text(Span<char16_t> s) const { return QStringView(s.data, s.size).toString(); }
};

// Whether the units are those of an ASCII text.
template <typename Unit, std::size_t N>
bool equals(Span<Unit> s, const char16_t (&text)[N]) {
    if (s.size != static_cast<qsizetype>(N - 1)) {
        return false;
    }
    for (qsizetype i = 0; i < s.size; ++i) {
        if (unit(s.data[i]) != text[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace platform::fieldtext
