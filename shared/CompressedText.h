#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <exception>
#include <memory>

#include "platform/CodePage.h"

// Compressed text: how the statistics database stores a match summary and how a statistics pack
// carries each value. The form is the decimal number of characters of the plain text, ":", then
// the bytes of zlib's compress() of the plain text, one character per byte.
//
// The plain text is turned into bytes through the game's code page (platform::gameCodePage()),
// one byte per character. The zlib bytes are carried through compressedTextCodePage(), a fixed
// page, so that a summary or a pack reads back whatever character set either side plays in. A
// file that holds compressed text must write and read it through that page as well.

// The error both functions raise; `number` is the program's error base 0x80040000 (as a signed
// 32-bit number) plus the absolute value of zlib's result code.
class CompressedTextError : public std::exception {
public:
    CompressedTextError(std::int32_t number, QString source, QString description);
    std::int32_t number() const { return number_; }
    // The procedure that raised it: "CompressString" or "UncompressString".
    QString source() const { return source_; }
    QString description() const { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    std::int32_t number_;
    QString source_;
    QString description_;
    QByteArray what_;
};

// The error number for a zlib result code.
std::int32_t compressedTextErrorNumber(int zlibCode);

// The page that carries the zlib bytes as characters (windows-1252; every byte round-trips).
const platform::CodePage& compressedTextCodePage();

// Longest plain text a reader accepts, in characters. A declared length above it is refused
// before anything is allocated: a pack from another manager is not trusted to be honest.
inline constexpr std::int64_t kMaxUncompressedLength = 16 * 1024 * 1024;

// The compressed text of `text`. Throws CompressedTextError (source "CompressString") when zlib
// fails.
QString CompressString(const QString& text);

// The compressed text of plain texts as bytes, carried through compressedTextCodePage(): byte for
// byte what CompressString makes, through one zlib stream made once and reset for each text. A
// stream is a quarter of a megabyte that zlib allocates and partly clears, which for a match
// summary costs more than compressing it.
class Compressor {
public:
    Compressor();
    ~Compressor();
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;
    // Throws CompressedTextError as CompressString does.
    QByteArray compress(const QString& text);
    // The same for a text that is bytes already (a stored compressed text, one character per
    // byte): its length is its number of bytes.
    QByteArray compressBytes(const QByteArray& plain);

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
    QByteArray plain_;
};

// A compressed text as a database column holds it: a text as it stands, a BLOB (as another tool
// may store it) from its bytes, one character per byte through compressedTextCodePage().
// QVariant::toString() would read the BLOB as UTF-8, which loses most zlib bytes above 127.
QString storedCompressedText(const QVariant& stored);

// The plain text of a compressed text: all of its declared length, the characters the data
// lacks being blanks. Throws CompressedTextError (source "UncompressString") when the text is
// not one: zlib refuses the data ("Cannot uncompress corrupt data" for a broken or cut stream,
// "Insufficient space in output buffer to uncompress string" when the data holds more than the
// declared length), or the length part is missing or above kMaxUncompressedLength (as corrupt
// data).
QString UncompressString(const QString& compressed);
// The same for a compressed text as its bytes, giving the plain text's bytes as they were
// compressed (for a text that is bytes itself, such as a stored compressed text).
QByteArray UncompressBytes(const QByteArray& compressed);
