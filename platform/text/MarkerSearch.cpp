#include "platform/text/MarkerSearch.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::fieldtext {

namespace {

template <bool Fold>
bool markerAt(const char16_t* data, qsizetype at, const char16_t* wanted, qsizetype n) {
    for (qsizetype k = 0; k < n; ++k) {
        // Most of a line stands in the marker's own case: folded only where it does not.
        const char16_t c = data[at + k];
        if (c != wanted[k] && (!Fold || FoldedForMarker(c) != FoldedForMarker(wanted[k]))) {
            return false;
        }
    }
    return true;
}

template <bool Fold>
char16_t lower(char16_t c) {
    return Fold && c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

template <bool Fold>
char16_t upper(char16_t c) {
    return Fold && c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}

// One place after another: a place is compared in full where its unit may start the marker, the
// marker's first unit in either case or any unit outside ASCII, which the fold may bring to one.
template <bool Fold>
qsizetype searchPlain(const char16_t* data, qsizetype size, const char16_t* wanted, qsizetype n,
                      qsizetype from) {
    const char16_t firstLower = lower<Fold>(wanted[0]);
    const char16_t firstUpper = upper<Fold>(wanted[0]);
    for (qsizetype i = from; i <= size - n; ++i) {
        const char16_t c = data[i];
        if ((c == firstLower || c == firstUpper || (Fold && c >= 0x80)) &&
            markerAt<Fold>(data, i, wanted, n)) {
            return i;
        }
    }
    return -1;
}

#if defined(__SSE2__)

// A line is searched for dozens of markers and holds few of them: eight places at a time are
// tried for the marker's first two units (in either case, and any unit outside ASCII as the fold
// may bring it to one), and only a place that passes is compared in full.
template <bool Fold>
qsizetype search(const char16_t* data, qsizetype size, const char16_t* wanted, qsizetype n,
                 qsizetype from) {
    const __m128i lower0 = _mm_set1_epi16(static_cast<short>(lower<Fold>(wanted[0])));
    const __m128i upper0 = _mm_set1_epi16(static_cast<short>(upper<Fold>(wanted[0])));
    const __m128i lower1 = _mm_set1_epi16(static_cast<short>(lower<Fold>(n > 1 ? wanted[1] : 0)));
    const __m128i upper1 = _mm_set1_epi16(static_cast<short>(upper<Fold>(n > 1 ? wanted[1] : 0)));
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
    const qsizetype last = size - n;
    qsizetype i = from;
    // Places i to i + 7 are tried together; the second unit's load reads up to i + 8, which a
    // marker of two units or more keeps inside the text.
    for (; i + 8 <= last + 1; i += 8) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        __m128i hit = mayBe(first, lower0, upper0);
        if (n > 1) {
            const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + 1));
            hit = _mm_and_si128(hit, mayBe(second, lower1, upper1));
        }
        // Two bits a place.
        auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
        while (mask != 0) {
            const qsizetype at = i + (std::countr_zero(mask) >> 1);
            if (markerAt<Fold>(data, at, wanted, n)) {
                return at;
            }
            mask &= mask - 1;
            mask &= mask - 1;
        }
    }
    return searchPlain<Fold>(data, size, wanted, n, i);
}

#else

template <bool Fold>
qsizetype search(const char16_t* data, qsizetype size, const char16_t* wanted, qsizetype n,
                 qsizetype from) {
    return searchPlain<Fold>(data, size, wanted, n, from);
}

#endif

}  // namespace

qsizetype findMarker(const char16_t* data, qsizetype size, const char16_t* wanted, qsizetype n,
                     qsizetype from, bool fold) {
    return fold ? search<true>(data, size, wanted, n, from)
                : search<false>(data, size, wanted, n, from);
}

qsizetype findMarkerPlain(const char16_t* data, qsizetype size, const char16_t* wanted, qsizetype n,
                          qsizetype from, bool fold) {
    return fold ? searchPlain<true>(data, size, wanted, n, from)
                : searchPlain<false>(data, size, wanted, n, from);
}

}  // namespace platform::fieldtext
