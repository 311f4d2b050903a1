// The module the mail layer loads on first use (see MimeModule.h).
#include "platform/mime/MimeModule.h"

#include <vmime/platforms/posix/posixHandler.hpp>
#include <vmime/vmime.hpp>

#include <exception>
#include <sstream>
#include <type_traits>

namespace {

void ensureVmimePlatform() {
    static const bool ready = [] {
        vmime::platform::setHandler<vmime::platforms::posix::posixHandler>();
        return true;
    }();
    (void)ready;
}

bool compose(const platform::mime::MimeParts& parts, std::string* out, std::string* error) {
    try {
        ensureVmimePlatform();
        const vmime::charset charset(parts.charset);
        auto msg = vmime::make_shared<vmime::message>();
        auto header = msg->getHeader();
        auto recipients = vmime::make_shared<vmime::addressList>();
        for (const std::string& address : parts.to) {
            recipients->appendAddress(
                vmime::make_shared<vmime::mailbox>(vmime::emailAddress(address)));
        }
        header->To()->setValue(recipients);
        header->Date()->setValue(vmime::datetime::now());
        header->MimeVersion()->setValue(std::string("1.0"));
        msg->getBody()->setContents(vmime::make_shared<vmime::stringContentHandler>(parts.body),
                                    vmime::mediaType("text/plain"), charset,
                                    vmime::encoding("quoted-printable"));
        std::ostringstream text;
        vmime::utility::outputStreamAdapter adapter(text);
        msg->generate(adapter);
        *out = text.str();
        return true;
    } catch (const std::exception& e) {
        *error = e.what();
        return false;
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool valmora_compose_mime(
    const platform::mime::MimeParts& parts, std::string* out, std::string* error) {
    return compose(parts, out, error);
}

static_assert(std::is_same_v<decltype(&valmora_compose_mime), platform::mime::ComposeFunction>);
