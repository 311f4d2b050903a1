#include "platform/CodePage.h"

#include <iconv.h>

#include <QHash>
#include <map>
#include <memory>
#include <mutex>

#include "platform/text/DecodeBytes.h"

namespace platform {
namespace {

int codePageOfCharset(int charset) {
    switch (charset) {
        case 161:
            return 1253;  // Greek
        case 162:
            return 1254;  // Turkish
        case 163:
            return 1258;  // Vietnamese
        case 177:
            return 1255;  // Hebrew
        case 178:
            return 1256;  // Arabic
        case 186:
            return 1257;  // Baltic
        case 204:
            return 1251;  // Cyrillic
        case 222:
            return 874;  // Thai
        case 238:
            return 1250;  // Central European
        default:
            return 1252;  // Western, and the multi-byte sets that no byte table can hold
    }
}

// Asks the C library's converter for the character of one byte; 0 when the code page leaves
// the byte undefined.
char16_t lookUp(iconv_t cd, unsigned char byte) {
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) ||
        outLeft != sizeof out - 2) {
        return 0;
    }
    char16_t c = static_cast<unsigned char>(out[0]) | (static_cast<unsigned char>(out[1]) << 8);
    return c;
}

int gameCharset = 0;

}  // namespace

CodePage::CodePage(int number) : number_(number) {
    for (int b = 0; b < 256; ++b) {
        toUnicode_[b] = static_cast<char16_t>(b);
    }
    if (number == 1252 || number == 874 || (number >= 1250 && number <= 1258)) {
        const QByteArray name = "CP" + QByteArray::number(number);
        iconv_t cd = iconv_open("UTF-16LE", name.constData());
        if (cd == reinterpret_cast<iconv_t>(-1) && number == 874) {
            cd = iconv_open("UTF-16LE", "WINDOWS-874");
        }
        if (cd != reinterpret_cast<iconv_t>(-1)) {
            for (int b = 128; b < 256; ++b) {
                if (char16_t c = lookUp(cd, static_cast<unsigned char>(b)); c != 0) {
                    toUnicode_[b] = c;
                }
            }
            iconv_close(cd);
        }
    }
    // An undefined byte keeps the control character of its own number, as Windows does; should
    // that character also be the image of a defined byte, a private-use character keeps the
    // table one to one.
    QHash<char16_t, int> seen;
    for (int b = 0; b < 256; ++b) {
        if (seen.contains(toUnicode_[b])) {
            toUnicode_[b] = static_cast<char16_t>(0xF700 + b);
        }
        seen.insert(toUnicode_[b], b);
    }
    for (int b = 128; b < 256; ++b) {
        fromUnicode_.insert(toUnicode_[b], static_cast<unsigned char>(b));
    }
}

const CodePage& CodePage::forCharset(int charset) {
    // Record readers ask for every text field, nearly always for the page they had last: that
    // one is kept by each thread and needs no lock. Pages are never let go, so it stays valid.
    thread_local int lastCharset = 0;
    thread_local const CodePage* last = nullptr;
    if (last && charset == lastCharset) {
        return *last;
    }
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<CodePage>> pages;
    const int number = codePageOfCharset(charset);
    std::lock_guard lock(mutex);
    auto& page = pages[number];
    if (!page) {
        page.reset(new CodePage(number));
    }
    lastCharset = charset;
    last = page.get();
    return *page;
}

const CodePage& CodePage::windows1252() {
    return forCharset(0);
}

QString CodePage::decode(QByteArrayView bytes) const {
    QString text(bytes.size(), Qt::Uninitialized);
    decodeInto(bytes, reinterpret_cast<char16_t*>(text.data()));
    return text;
}

void CodePage::decodeInto(QByteArrayView bytes, char16_t* out) const {
    fieldtext::decodeBytes(bytes.data(), bytes.size(), toUnicode_.data(), out);
}

char CodePage::toByte(QChar c) const {
    const char16_t u = c.unicode();
    if (u < 128) {
        return static_cast<char>(u);
    }
    const auto it = fromUnicode_.constFind(u);
    return it == fromUnicode_.constEnd() ? '?' : static_cast<char>(it.value());
}

QByteArray CodePage::encode(const QString& text) const {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        bytes[i] = toByte(text[i]);
    }
    return bytes;
}

const CodePage& gameCodePage() {
    return CodePage::forCharset(gameCharset);
}

void setGameCharset(int charset) {
    gameCharset = charset;
}

}  // namespace platform
