#include "platform/text/DecodeBytes.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::fieldtext {

void decodeBytesPlain(const char* in, qsizetype n, const char16_t* table, char16_t* out) {
    for (qsizetype i = 0; i < n; ++i) {
        out[i] = table[static_cast<unsigned char>(in[i])];
    }
}

#if defined(__SSE2__)

void decodeBytes(const char* in, qsizetype n, const char16_t* table, char16_t* out) {
    // Game files are nearly all ASCII, and every byte below 128 stands for itself: sixteen such
    // bytes are widened at once, and only a run that holds a byte of 128 or more goes through the
    // table. The last run is the sixteen (or, in a shorter text, eight) bytes that end the text,
    // overlapping the run before: a byte decoded twice comes out the same.
    const __m128i zero = _mm_setzero_si128();
    qsizetype i = 0;
    if (n >= 16) {
        for (;;) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            if (_mm_movemask_epi8(chunk) != 0) {
                decodeBytesPlain(in + i, 16, table, out + i);
            } else {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                                 _mm_unpacklo_epi8(chunk, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8),
                                 _mm_unpackhi_epi8(chunk, zero));
            }
            if (i + 16 == n) {
                return;
            }
            i = i + 32 <= n ? i + 16 : n - 16;
        }
    }
    if (n >= 8) {
        for (;;) {
            const __m128i chunk = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + i));
            if ((_mm_movemask_epi8(chunk) & 0xFF) != 0) {
                decodeBytesPlain(in + i, 8, table, out + i);
            } else {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                                 _mm_unpacklo_epi8(chunk, zero));
            }
            if (i + 8 == n) {
                return;
            }
            i = n - 8;
        }
    }
    decodeBytesPlain(in, n, table, out);
}

#else

void decodeBytes(const char* in, qsizetype n, const char16_t* table, char16_t* out) {
    decodeBytesPlain(in, n, table, out);
}

#endif

}  // namespace platform::fieldtext
