#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <QHash>

#include <array>

namespace platform {

// A single-byte code page in which every byte 0-255 stands for exactly one character and back.
// Game files are single-byte text in the code page of the game's character set, and compressed
// text keeps raw zlib bytes one per character, so the round trip must be lossless for every byte.
class CodePage {
public:
    // The code page that Windows uses for a font character set (0 is windows-1252). Character
    // sets without a single-byte code page of their own fall back to windows-1252.
    static const CodePage& forCharset(int charset);
    static const CodePage& windows1252();

    int number() const { return number_; }
    QString decode(QByteArrayView bytes) const;
    // Decodes into `out`, which has room for one character per byte.
    void decodeInto(QByteArrayView bytes, char16_t* out) const;
    QByteArray encode(const QString& text) const;
    QChar toChar(unsigned char byte) const { return QChar(toUnicode_[byte]); }
    // Characters the code page cannot hold become '?', as Windows writes them.
    char toByte(QChar c) const;
    // False for a character that toByte() would turn into '?'.
    bool holds(QChar c) const { return c.unicode() < 128 || fromUnicode_.contains(c.unicode()); }

private:
    explicit CodePage(int number);
    int number_;
    std::array<char16_t, 256> toUnicode_{};
    QHash<char16_t, unsigned char> fromUnicode_;
};

// The code page of the loaded game's character set: the one every game file is read and written in.
const CodePage& gameCodePage();
void setGameCharset(int charset);

}  // namespace platform
