/*
 * Carries out the two hand-overs. One writes a text as a whole file in the game's code page with
 * CR LF added. The other sends one mail in a session that is signed on for it.
 */
#include "client/admin/HandOver.h"

#include "client/model/ClientModel.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"

bool WriteHandOverFile(const QString& path, const QString& text, QString* error) {
    return platform::writeFileAtomic(
        path, platform::gameCodePage().encode(text + QStringLiteral("\r\n")), error);
}

bool SendHandOverMail(platform::MailMessage message, const QString& waitText, QString* error) {
    // CR LF pairs are replaced first, so one Windows line break becomes one blank rather than two;
    // lone CR and LF characters follow.
    message.subject.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    message.subject.replace(u'\r', u' ').replace(u'\n', u' ');
    // The hourglass stays up until the function returns, covering sign-on, sending and sign-off.
    const platform::BusyScope hourglass(clientModel().prompter());
    platform::MailSession session;
    if (!session.signOn(error) ||
        !session.send(message, error, {&clientModel().prompter(), waitText})) {
        return false;
    }
    session.signOff();
    return true;
}
