#pragma once

#include <string>
#include <vector>

// The mail layer's MIME writer lives in a module of its own, loaded when the first message is
// composed: the MIME library and the TLS and SASL libraries it brings along would otherwise be
// loaded and relocated at every start of both programs, which send mail rarely or never.
namespace platform::mime {

// A message as the mail layer hands it over: its texts already in the bytes of one charset.
struct MimeMessage {
    std::vector<std::string> to;  // the recipients' addresses
    std::string charset;          // the name of the texts' charset
    std::string subject;          // the subject's bytes in that charset
    std::string body;             // the body's bytes in that charset
};

struct ComposedMessage {
    bool composed = false;
    std::string bytes;  // the whole message, when composed
    std::string error;  // why it could not be, when not
};

// The module's one entry: the message as MIME text, its headers (Subject, To, Date,
// MIME-Version and the body's) and its body, plain text in the charset, quoted-printable. The
// subject goes as encoded words, so that every character of it comes through, blanks at its end
// and runs of blanks included (a plain header loses them).
using ComposeFunction = ComposedMessage (*)(const MimeMessage& message);
inline constexpr char kComposeSymbol[] = "valmora_compose";

}  // namespace platform::mime
