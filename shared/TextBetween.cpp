#include "shared/TextBetween.h"

#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The 0-based start and length of the part TextBetween cuts; none where it gives the empty text
// without cutting.
struct Span {
    qsizetype from;
    qsizetype length;
};

std::optional<Span> spanAt(QStringView text, qsizetype startAt, qsizetype startLength,
                           QStringView end, qsizetype lastPosition) {
    // Positions are 1-based, as the files' layouts count them.
    const qsizetype length = text.size();
    const qsizetype s = startAt + 1 + startLength;
    if (s > lastPosition) {
        return std::nullopt;
    }
    qsizetype e = length + 1;
    if (!end.isEmpty()) {
        e = s <= length ? IndexOfIgnoringCase(text, end, s - 1) + 1 : 0;
    }
    // The text's length known when compiled: a line of another length is not compared.
    static constexpr QStringView kNoMatches = u"No scheduled matches for next week";
    if (e > lastPosition || text == kNoMatches) {
        return std::nullopt;
    }
    if (e < s) {
        e = length + 1;
        if (e > lastPosition) {
            return std::nullopt;
        }
    }
    if (s > length + 1) {
        return std::nullopt;
    }
    return Span{s - 1, e - s};
}

std::optional<Span> between(QStringView text, QStringView start, QStringView end,
                            qsizetype lastPosition) {
    // An empty start marker stands before the first character.
    return spanAt(text, start.isEmpty() ? 0 : IndexOfIgnoringCase(text, start), start.size(), end,
                  lastPosition);
}

}  // namespace

QString TextBetween(const QString& text, const QString& start, const QString& end,
                    qsizetype lastPosition) {
    const std::optional<Span> span = between(text, start, end, lastPosition);
    return span ? text.mid(span->from, span->length) : QString();
}

QStringView TextBetweenView(QStringView text, QStringView start, QStringView end,
                            qsizetype lastPosition) {
    const std::optional<Span> span = between(text, start, end, lastPosition);
    return span ? text.mid(span->from, span->length) : QStringView();
}

QStringView TextBetweenViewAt(QStringView text, qsizetype startAt, qsizetype startLength,
                              QStringView end, qsizetype lastPosition) {
    const std::optional<Span> span = spanAt(text, startAt, startLength, end, lastPosition);
    return span ? text.mid(span->from, span->length) : QStringView();
}

namespace {

// The first place from `from` on where the needle stands in the text, unit by unit (folded as
// FoldedForMarker folds when `Fold`, the needle then ASCII); -1 when it is nowhere. The needle
// is not empty and `from` is not negative.
//
// A line is searched for dozens of markers and holds few of them: eight places at a time are
// tried for the needle's first two units (in either case, and any unit outside ASCII as the
// fold may bring it to one), and only a place that passes is compared in full.
template <bool Fold>
qsizetype findMarker(const char16_t* data, qsizetype size, const char16_t* wanted, qsizetype n,
                     qsizetype from) {
    const qsizetype last = size - n;
    const auto matchesAt = [&](qsizetype i) {
        for (qsizetype k = 0; k < n; ++k) {
            // Most of a line stands in the marker's own case: folded only where it does not.
            const char16_t c = data[i + k];
            if (c != wanted[k] && (!Fold || FoldedForMarker(c) != FoldedForMarker(wanted[k]))) {
                return false;
            }
        }
        return true;
    };
    const auto lower = [](char16_t c) {
        return Fold && c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    };
    const auto upper = [](char16_t c) {
        return Fold && c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
    };
    const char16_t firstLower = lower(wanted[0]);
    const char16_t firstUpper = upper(wanted[0]);
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i lower0 = _mm_set1_epi16(static_cast<short>(firstLower));
    const __m128i upper0 = _mm_set1_epi16(static_cast<short>(firstUpper));
    const __m128i lower1 = _mm_set1_epi16(static_cast<short>(lower(n > 1 ? wanted[1] : 0)));
    const __m128i upper1 = _mm_set1_epi16(static_cast<short>(upper(n > 1 ? wanted[1] : 0)));
    const __m128i highBits = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    const auto mayBe = [&](__m128i units, __m128i lowerCase, __m128i upperCase) {
        __m128i hit =
            _mm_or_si128(_mm_cmpeq_epi16(units, lowerCase), _mm_cmpeq_epi16(units, upperCase));
        if (Fold) {
            // Outside ASCII: 1s where the unit is 0x80 or more.
            const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(units, highBits), zero);
            hit = _mm_or_si128(hit, _mm_andnot_si128(ascii, _mm_set1_epi16(-1)));
        }
        return hit;
    };
    // Places i to i + 7 are tried together; the second unit's load reads up to i + 8, which a
    // needle of two units or more keeps inside the text.
    for (; i + 8 <= last + 1; i += 8) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        __m128i hit = mayBe(first, lower0, upper0);
        if (n > 1) {
            const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + 1));
            hit = _mm_and_si128(hit, mayBe(second, lower1, upper1));
        }
        // Two bits a place.
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
        while (mask != 0) {
            const qsizetype at = i + (__builtin_ctz(mask) >> 1);
            if (matchesAt(at)) {
                return at;
            }
            mask &= mask - 1;
            mask &= mask - 1;
        }
    }
#endif
    for (; i <= last; ++i) {
        const char16_t c = data[i];
        if ((c == firstLower || c == firstUpper || (Fold && c >= 0x80)) && matchesAt(i)) {
            return i;
        }
    }
    return -1;
}

}  // namespace

qsizetype IndexOfIgnoringCase(QStringView text, QStringView needle, qsizetype from) {
    // Qt folds every character through its case tables, which made the search most of the cost
    // of reading a header line. The markers the readers look for are ASCII: an ASCII character
    // of the text is folded by a comparison, any other one as Qt folds it (the only characters
    // outside ASCII that fold into it, such as the Kelvin sign, still match). Markers of any
    // length: a squad sheet's reader looks for all it has read of a line so far.
    const qsizetype n = needle.size();
    if (from < 0 || n == 0) {
        return text.indexOf(needle, from, Qt::CaseInsensitive);
    }
    const char16_t* wanted = needle.utf16();
    char16_t units = 0;
    for (qsizetype k = 0; k < n; ++k) {
        units |= wanted[k];
    }
    if (units >= 0x80) {
        return text.indexOf(needle, from, Qt::CaseInsensitive);
    }
    return findMarker<true>(text.utf16(), text.size(), wanted, n, from);
}

bool MarkerAtIgnoringCase(QStringView text, qsizetype at, QStringView needle) {
    if (at < 0 || at > text.size() - needle.size()) {
        return false;
    }
    for (qsizetype k = 0; k < needle.size(); ++k) {
        const char16_t c = text.utf16()[at + k];
        const char16_t w = needle.utf16()[k];
        if (c != w && FoldedForMarker(c) != FoldedForMarker(w)) {
            return false;
        }
    }
    return true;
}

qsizetype IndexOfMarker(QStringView text, QStringView needle, qsizetype from) {
    const qsizetype n = needle.size();
    if (from < 0 || n == 0) {
        return text.indexOf(needle, from, Qt::CaseSensitive);
    }
    return findMarker<false>(text.utf16(), text.size(), needle.utf16(), n, from);
}
