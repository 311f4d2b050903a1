#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/Prompt.h"

// E-mail through the system's sendmail-compatible mail program: one MIME message per send,
// recipients in the To: header only (the program reads them from there), no shell involved.
namespace platform {

class CodePage;

struct MailMessage {
    QString to;  // one address, or several separated by ";"

    QString subject;
    QString body;  // sent as it stands, in the game's code page
};

// The addresses of a recipient text, blanks around each removed, empty ones left out.
QStringList mailAddresses(const QString& to);

// Why a message may not be handed to the mail program: an empty text when it may.
// An address or subject holding a line break could add headers of its own, and an address
// starting with "-" could be taken for an option.
QString mailRefusal(const MailMessage& message);

// The message as MIME text: plain text in the code page's charset, quoted-printable, with an
// encoded subject.
QByteArray composeMail(const MailMessage& message, const CodePage& codePage);

// Who is shown the wait while the mail program takes a message, and what it says is being sent
// ("Sending the orderform of Ash Vale to the game master"). Without a prompter nobody sees the
// wait and only the time limit ends it.
struct MailWait {
    Prompter* prompter = nullptr;
    QString text;
};

// One sign-on to the mail system, as the senders use it: sign on, send each message, sign off.
class MailSession {
public:
    // Finds the mail program; false with a reason when none is installed.
    bool signOn(QString* error);
    // Hands one message to the mail program; true only when the program accepted it. The mail
    // program runs in a process group of its own: at the time limit, or when the manager stops
    // waiting, the program and everything it started are ended and the message counts as not
    // sent. After that the session hands it no more: a program that hangs on one message hangs
    // on the next, and the manager would wait again for each of them.
    bool send(const MailMessage& message, QString* error, const MailWait& wait = {});
    void signOff() { program_.clear(); }

private:
    QString program_;
    QStringList arguments_;
    QString notAnswered_;  // why no more messages are tried, empty while the program answers
};

// How long the mail program may take over one message before it is stopped and the message
// counts as not sent.
inline constexpr int kMailProgramTimeLimitMs = 120000;

// The text shown when no mail program is installed.
QString noMailProgramText();

namespace MailHook {
// Makes every session use this program and these leading arguments (tests point it at a mail
// client configured for a local sink, or at a program that does not exist).
void setProgram(const QString& program, const QStringList& arguments = {});
void reset();
// A shorter limit than kMailProgramTimeLimitMs, so that a test need not wait two minutes.
void setTimeLimit(int milliseconds);
}  // namespace MailHook

}  // namespace platform
