#pragma once

#include <QByteArrayView>
#include <QString>

#include "platform/CodePage.h"
#include "platform/text/Spans.h"

namespace platform::fieldtext {

// A file's bytes as characters, and a run of them as a text, through the file's code page: the
// decoder the byte-level readers take for a game file read where it lies.
struct Bytes {
    const CodePage* page;
    char16_t operator()(char b) const {
        return page->toChar(static_cast<unsigned char>(b)).unicode();
    }
    QString text(Span<char> s) const { return page->decode(QByteArrayView(s.data, s.size)); }
};

}  // namespace platform::fieldtext
