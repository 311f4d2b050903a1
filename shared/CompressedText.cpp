#include "shared/CompressedText.h"

#include <zlib.h>

#include <cmath>
#include <limits>

namespace {

constexpr std::int32_t kErrorBase = std::numeric_limits<std::int32_t>::min() + 0x40000;

[[noreturn]] void raise(const char* source, int code, const char* description) {
    throw CompressedTextError(compressedTextErrorNumber(code), QString::fromLatin1(source),
                              QString::fromLatin1(description));
}

[[noreturn]] void raiseCompress(int code) {
    switch (code) {
        case Z_BUF_ERROR:
            raise("CompressString", code, "Insufficient space in output buffer to compress string");
        case Z_MEM_ERROR:
            raise("CompressString", code, "Insufficient memory to compress string");
        default:
            raise("CompressString", code, "Unknown error during compress operation");
    }
}

[[noreturn]] void raiseUncompress(int code) {
    switch (code) {
        case Z_BUF_ERROR:
            raise("UncompressString", code,
                  "Insufficient space in output buffer to uncompress string");
        case Z_MEM_ERROR:
            raise("UncompressString", code, "Insufficient memory to uncompress string");
        case Z_DATA_ERROR:
            raise("UncompressString", code, "Cannot uncompress corrupt data");
        default:
            raise("UncompressString", code, "Unknown error during uncompress operation");
    }
}

}  // namespace

CompressedTextError::CompressedTextError(std::int32_t number, QString source, QString description)
    : number_(number),
      source_(std::move(source)),
      description_(std::move(description)),
      what_((source_ + QStringLiteral(": ") + description_).toUtf8()) {}

std::int32_t compressedTextErrorNumber(int zlibCode) {
    return kErrorBase + std::abs(zlibCode);
}

const platform::CodePage& compressedTextCodePage() {
    return platform::CodePage::windows1252();
}

QString CompressString(const QString& text) {
    const QByteArray plain = platform::gameCodePage().encode(text);
    // Larger than zlib's worst case for any input, so the buffer never runs short.
    const double wanted = std::nearbyint(static_cast<double>(plain.size()) * 1.01 + 13.0);
    if (wanted > static_cast<double>(std::numeric_limits<int>::max())) {
        raiseCompress(Z_MEM_ERROR);
    }
    QByteArray packed(static_cast<qsizetype>(wanted), Qt::Uninitialized);
    uLongf packedLength = static_cast<uLongf>(packed.size());
    const int result = compress(reinterpret_cast<Bytef*>(packed.data()), &packedLength,
                                reinterpret_cast<const Bytef*>(plain.constData()),
                                static_cast<uLong>(plain.size()));
    if (result != Z_OK) {
        raiseCompress(result);
    }
    packed.truncate(static_cast<qsizetype>(packedLength));
    return QString::number(text.size()) + u':' + compressedTextCodePage().decode(packed);
}

QString UncompressString(const QString& compressed) {
    // The length part: plain decimal digits up to the first colon.
    const qsizetype colon = compressed.indexOf(u':');
    if (colon <= 0 || colon > 9) {
        raiseUncompress(Z_DATA_ERROR);
    }
    std::int64_t length = 0;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = compressed[i];
        if (c < u'0' || c > u'9') {
            raiseUncompress(Z_DATA_ERROR);
        }
        length = length * 10 + (c.unicode() - u'0');
    }
    if (length > kMaxUncompressedLength) {
        raiseUncompress(Z_DATA_ERROR);
    }
    const QByteArray packed = compressedTextCodePage().encode(compressed.mid(colon + 1));
    // One byte more than declared: a stream cut short then always leaves room unfilled, which
    // zlib reports as corrupt data, and a text longer than declared shows as such.
    QByteArray plain(static_cast<qsizetype>(length) + 1, Qt::Uninitialized);
    uLongf plainLength = static_cast<uLongf>(plain.size());
    const int result = uncompress(reinterpret_cast<Bytef*>(plain.data()), &plainLength,
                                  reinterpret_cast<const Bytef*>(packed.constData()),
                                  static_cast<uLong>(packed.size()));
    if (result != Z_OK) {
        raiseUncompress(result);
    }
    if (static_cast<std::int64_t>(plainLength) > length) {
        raiseUncompress(Z_BUF_ERROR);
    }
    // A text shorter than its declared length has lost data or lies about it.
    if (static_cast<std::int64_t>(plainLength) < length) {
        raiseUncompress(Z_DATA_ERROR);
    }
    plain.truncate(static_cast<qsizetype>(length));
    return platform::gameCodePage().decode(plain);
}
