// The module the mail layer loads on first use (see MimeModule.h).
#include "platform/mime/MimeModule.h"

#include <vmime/platforms/posix/posixHandler.hpp>
#include <vmime/vmime.hpp>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <exception>
#include <sstream>
#include <type_traits>

namespace {

// The function-local static sets the vmime platform handler once per process, on the first
// compose, and C++ makes that first setup run only once even when threads race.
void ensureVmimePlatform() {
    static const bool ready = [] {
        vmime::platform::setHandler<vmime::platforms::posix::posixHandler>();
        return true;
    }();
    (void)ready;
}

// The Subject: header as RFC 2047 encoded words in the charset, each at most 75 characters.
std::string encodedSubject(const std::string& subject, const std::string& charset) {
    // The room for encoded text in each word: with charset "UTF-8" the start is 10 characters and
    // the end 2, leaving 63.
    const std::string start = "=?" + charset + "?Q?";
    const std::string end = "?=";
    const std::size_t room = 75 - (start.size() + end.size());
    std::vector<std::string> words;
    std::string word;
    for (const char ch : subject) {
        const auto c = static_cast<unsigned char>(ch);
        std::string piece;
        // In Q encoding an underscore stands for a blank, which keeps blanks at the end and runs
        // of blanks.
        if (c == ' ') {
            piece = "_";
        } else if (std::isalnum(c) || (c > 32 && c < 127 && std::strchr("!*+-/", c))) {
            piece = std::string(1, ch);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "=%02X", c);
            piece = hex;
        }
        // A piece is never split, so an =XX triple stays whole and a new word starts before the
        // one that would overflow.
        if (word.size() + piece.size() > room) {
            words.push_back(start + word + end);
            word.clear();
        }
        word += piece;
    }
    // The last word is always added, so an empty subject still gives one encoded word with no
    // text.
    words.push_back(start + word + end);
    std::string header = "Subject: ";
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Each word after the first is folded onto a continuation line, a CRLF followed by a
        // blank.
        header += (i == 0 ? "" : "\r\n ") + words[i];
    }
    return header + "\r\n";
}

platform::mime::ComposedMessage compose(const platform::mime::MimeMessage& message) {
    platform::mime::ComposedMessage composed;
    try {
        ensureVmimePlatform();
        const vmime::charset charset(message.charset);
        auto msg = vmime::make_shared<vmime::message>();
        auto header = msg->getHeader();
        auto recipients = vmime::make_shared<vmime::addressList>();
        for (const std::string& address : message.to) {
            recipients->appendAddress(
                vmime::make_shared<vmime::mailbox>(vmime::emailAddress(address)));
        }
        header->To()->setValue(recipients);
        header->Date()->setValue(vmime::datetime::now());
        header->MimeVersion()->setValue(std::string("1.0"));
        msg->getBody()->setContents(vmime::make_shared<vmime::stringContentHandler>(message.body),
                                    vmime::mediaType("text/plain"), charset,
                                    vmime::encoding("quoted-printable"));
        std::ostringstream text;
        vmime::utility::outputStreamAdapter adapter(text);
        msg->generate(adapter);
        // vmime's header carries no Subject, so the encoded one is put in front of the headers it
        // generated.
        composed.bytes = encodedSubject(message.subject, message.charset) + text.str();
        composed.composed = true;
    } catch (const std::exception& e) {
        // A vmime exception, for instance on a charset or address it refuses, leaves composed
        // false and bytes empty.
        composed.error = e.what();
    }
    return composed;
}

}  // namespace

// An unmangled name with default visibility, so the loader can find it by kComposeSymbol.
extern "C" __attribute__((visibility("default"))) platform::mime::ComposedMessage valmora_compose(
    const platform::mime::MimeMessage& message) {
    return compose(message);
}

// Fails the build when the entry drifts from the type the loader casts it to.
static_assert(std::is_same_v<decltype(&valmora_compose), platform::mime::ComposeFunction>);
