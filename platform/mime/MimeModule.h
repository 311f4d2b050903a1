#pragma once

#include <string>
#include <vector>

// The mail layer's MIME writer lives in a module of its own, loaded when the first message is
// composed: the MIME library and the TLS and SASL libraries it brings along would otherwise be
// loaded and relocated at every start of both programs, which send mail rarely or never.
namespace platform::mime {

struct MimeParts {
    std::vector<std::string> to;  // the recipients' addresses
    std::string charset;          // the name of the body's charset
    std::string body;             // the body's bytes in that charset
};

// Writes the message's headers (To, Date, MIME-Version and the body's) and its body, encoded
// quoted-printable, into `out`; false with the reason in `error` when it cannot.
using ComposeFunction = bool (*)(const MimeParts& parts, std::string* out, std::string* error);

// The name the module exports its ComposeFunction under.
inline constexpr char kComposeSymbol[] = "valmora_compose_mime";

}  // namespace platform::mime
