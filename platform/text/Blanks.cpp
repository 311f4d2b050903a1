#include "platform/text/Blanks.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::fieldtext {

#if defined(__SSE2__)

namespace {

// Bit k set: byte k of the sixteen at `at` is not a blank.
std::uint32_t nonBlanks16(const char* at) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return ~static_cast<std::uint32_t>(
               _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(' ')))) &
           0xFFFFu;
}

}  // namespace

// The bytes' blanks are found sixteen at a time, as bits of 64 bytes: a value starts where a byte
// that is not a blank follows a blank (or the text's start) and ends at the blank (or the text's
// end) after it, and those places are taken from the bits in pairs.
void splitAtBlanks(Span<char> text, std::vector<Span<char>>& values) {
    values.clear();
    const char* data = text.data;
    const qsizetype n = text.size;
    std::uint64_t carry = 0;  // the byte before the block is in a value
    bool open = false;        // a value started in an earlier block goes on
    qsizetype start = 0;
    for (qsizetype base = 0; base < n; base += 64) {
        const qsizetype length = std::min<qsizetype>(64, n - base);
        std::uint64_t nonBlank = 0;
        for (qsizetype c = 0; c < length; c += 16) {
            std::uint64_t bits;
            if (length - c >= 16) {
                bits = nonBlanks16(data + base + c);
            } else if (n >= 16) {
                // The sixteen bytes that end the text, the ones already taken shifted out.
                bits = nonBlanks16(data + n - 16) >> (16 - (length - c));
            } else {
                bits = 0;
                for (qsizetype k = c; k < length; ++k) {
                    bits |= std::uint64_t{data[base + k] != ' '} << (k - c);
                }
            }
            nonBlank |= bits << c;
        }
        const std::uint64_t before = (nonBlank << 1) | carry;
        std::uint64_t starts = nonBlank & ~before;
        std::uint64_t ends = ~nonBlank & before;
        carry = nonBlank >> 63;
        if (open) {
            if (ends == 0) {
                continue;
            }
            values.push_back({data + start, base + std::countr_zero(ends) - start});
            ends &= ends - 1;
            open = false;
        }
        while (starts != 0) {
            const qsizetype from = base + std::countr_zero(starts);
            starts &= starts - 1;
            if (ends == 0) {
                start = from;
                open = true;
                break;
            }
            values.push_back({data + from, base + std::countr_zero(ends) - from});
            ends &= ends - 1;
        }
    }
    if (open) {
        values.push_back({data + start, n - start});
    }
}

#else

void splitAtBlanks(Span<char> text, std::vector<Span<char>>& values) {
    splitAtBlanksPlain(text, values);
}

#endif

}  // namespace platform::fieldtext
