/*
 * Turns text into the length-prefixed zlib form and back. CompressString and Compressor encode the
 * text through the game's code page, write the decimal length and a colon, then deflate the bytes.
 * UncompressString and UncompressBytes check that length prefix, inflate into a buffer one byte
 * larger than declared, and pad a short result with blanks. Every zlib failure is thrown as a
 * CompressedTextError whose number is kErrorBase plus the absolute zlib code. The compressed bytes
 * always travel as characters through compressedTextCodePage(), so that each byte maps to one
 * character and back.
 */
#include "shared/CompressedText.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// min() + 0x40000 is the signed 32-bit value of 0x80040000, the error base the header names.
constexpr std::int32_t kErrorBase = std::numeric_limits<std::int32_t>::min() + 0x40000;

// Every thrown error goes through here, so its number is always derived from the same zlib code
// that chose its description.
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

// Only the uncompress side reports Z_DATA_ERROR by name, because only inflating can meet a corrupt
// stream.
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

// zlib's error codes are negative, so their absolute value is added: Z_BUF_ERROR (-5) gives
// kErrorBase + 5.
std::int32_t compressedTextErrorNumber(int zlibCode) {
    return kErrorBase + std::abs(zlibCode);
}

const platform::CodePage& compressedTextCodePage() {
    return platform::CodePage::windows1252();
}

struct Compressor::Stream {
    // ready is set only once deflateInit succeeds, so the destructor never calls deflateEnd on a
    // stream that was never set up.
    z_stream z{};
    bool ready = false;
};

Compressor::Compressor() : stream_(std::make_unique<Stream>()) {}

Compressor::~Compressor() {
    if (stream_->ready) {
        deflateEnd(&stream_->z);
    }
}

QByteArray Compressor::compress(const QString& text) {
    // plain_ is a member so that its buffer is reused from one text to the next.
    plain_ = platform::gameCodePage().encode(text);
    return compressBytes(plain_);
}

QByteArray Compressor::compressBytes(const QByteArray& plain) {
    z_stream& z = stream_->z;
    if (!stream_->ready) {
        // compress()'s own settings, so that the bytes are the same.
        const int made = deflateInit(&z, Z_DEFAULT_COMPRESSION);
        if (made != Z_OK) {
            raiseCompress(made);
        }
        stream_->ready = true;
    } else if (deflateReset(&z) != Z_OK) {
        raiseCompress(Z_STREAM_ERROR);
    }
    // The input must fit in uInt for avail_in; halving the limit leaves room for deflateBound's
    // overhead to fit in uInt as well.
    if (plain.size() > std::numeric_limits<uInt>::max() / 2) {
        raiseCompress(Z_MEM_ERROR);
    }
    // A 12-byte text gets the prefix "12:".
    const QByteArray length = QByteArray::number(plain.size()) + ':';
    // deflateBound is the most deflate can write, so a single Z_FINISH call must reach
    // Z_STREAM_END; Z_OK would mean it ran out of room, which is reported as Z_BUF_ERROR.
    const uLong bound = deflateBound(&z, static_cast<uLong>(plain.size()));
    QByteArray out(length.size() + static_cast<qsizetype>(bound), Qt::Uninitialized);
    std::copy(length.begin(), length.end(), out.begin());
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData()));
    z.avail_in = static_cast<uInt>(plain.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data() + length.size());
    z.avail_out = static_cast<uInt>(bound);
    const int result = deflate(&z, Z_FINISH);
    if (result != Z_STREAM_END) {
        raiseCompress(result == Z_OK ? Z_BUF_ERROR : result);
    }
    // Cut the buffer back to the prefix plus the bytes actually written.
    out.truncate(length.size() + static_cast<qsizetype>(z.total_out));
    return out;
}

QString CompressString(const QString& text) {
    // A refresh compresses every match's summary in turn, and a viewer thread may compress too.
    thread_local Compressor compressor;
    return compressedTextCodePage().decode(compressor.compress(text));
}

QString storedCompressedText(const QVariant& stored) {
    if (stored.typeId() == QMetaType::QByteArray) {
        return compressedTextCodePage().decode(stored.toByteArray());
    }
    return stored.toString();
}

QByteArray UncompressBytes(const QByteArray& compressed) {
    // The length part: plain decimal digits up to the first colon.
    const qsizetype colon = compressed.indexOf(':');
    // A colon at 0 means no digits. Allowing at most nine digits keeps the int64 sum from
    // overflowing. In "5:..." the colon is at 1.
    if (colon <= 0 || colon > 9) {
        raiseUncompress(Z_DATA_ERROR);
    }
    std::int64_t length = 0;
    for (qsizetype i = 0; i < colon; ++i) {
        const char c = compressed[i];
        if (c < '0' || c > '9') {
            raiseUncompress(Z_DATA_ERROR);
        }
        length = length * 10 + (c - '0');
    }
    // Checked before the buffer is allocated, so a huge declared length never allocates.
    if (length > kMaxUncompressedLength) {
        raiseUncompress(Z_DATA_ERROR);
    }
    const char* packed = compressed.constData() + colon + 1;
    const qsizetype packedSize = compressed.size() - colon - 1;
    // One byte more than declared: a stream cut short then always leaves room unfilled, which
    // zlib reports as corrupt data, and a text longer than declared shows as such.
    QByteArray plain(static_cast<qsizetype>(length) + 1, Qt::Uninitialized);
    // uncompress reads this as the room available and overwrites it with the bytes produced.
    uLongf plainLength = static_cast<uLongf>(plain.size());
    const int result =
        uncompress(reinterpret_cast<Bytef*>(plain.data()), &plainLength,
                   reinterpret_cast<const Bytef*>(packed), static_cast<uLong>(packedSize));
    if (result != Z_OK) {
        raiseUncompress(result);
    }
    // Filling the extra byte means the stream holds more than its declared length.
    if (static_cast<std::int64_t>(plainLength) > length) {
        raiseUncompress(Z_BUF_ERROR);
    }
    // A whole stream shorter than its declared length reads as its text followed by blanks up
    // to that length, as every reader of the form has always read it.
    plain.truncate(static_cast<qsizetype>(plainLength));
    // Declared 10 and inflated 7 gives three trailing blanks.
    plain.append(QByteArray(static_cast<qsizetype>(length) - plain.size(), ' '));
    return plain;
}

QString UncompressString(const QString& compressed) {
    // The reverse of CompressString: characters to zlib bytes through the fixed page, then plain
    // bytes to text through the game's page.
    return platform::gameCodePage().decode(
        UncompressBytes(compressedTextCodePage().encode(compressed)));
}
