#include "client/orders/SendOrderforms.h"

#include "client/files/GameSettings.h"
#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/orders/OrderformCheck.h"
#include "client/orders/OrderformWriter.h"
#include "platform/Mail.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/TextFile.h"

namespace {

const QString kNotSentTitle = QStringLiteral("Orderform not sent");

QString handSendingHint() {
    return QStringLiteral(
        "Your orderforms are saved in the folder Orderform; you can send them "
        "to the game master by hand.");
}

}  // namespace

OrderformMail BuildOrderformMail(const QStringList& lines, const QString& gameName) {
    OrderformMail mail{gameName + QStringLiteral(" Orderform"), QString(), QString()};
    QString league;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line == u"League Number") {
            if (++i >= lines.size()) {
                break;
            }
            line = lines[i];
            league = line;
        }
        if (line == u"Club Name:") {
            mail.body += line + QStringLiteral("\r\n");
            if (++i >= lines.size()) {
                break;
            }
            line = lines[i];
            mail.club = line;
            mail.subject = league + QStringLiteral(" - ") + gameName +
                           QStringLiteral(" Orderform For ") + line;
        }
        mail.body += line + QStringLiteral("\r\n");
    }
    mail.body += u' ';
    return mail;
}

SendOutcome SendOrderforms() {
    SendOutcome outcome;
    const auto stop = [&outcome](const QString& text) {
        outcome.title = kNotSentTitle;
        outcome.text = text;
        outcome.icon = platform::Icon::Critical;
        return outcome;
    };
    if (Prefs().WarnInc == 1 && !CheckOrderforms().sendConfirmed) {
        return outcome;
    }
    // Sending older files than the orders the manager sees would send the wrong week.
    if (!WriteOrderforms()) {
        return stop(QStringLiteral(
            "No orderform was sent, because the orderforms could not all be saved."));
    }
    const GameSettingsRec& game = gameSettings();
    const QString refusal = platform::mailRefusal({game.GameMasterEmail, QString(), QString()});
    if (!refusal.isEmpty()) {
        return stop(QStringLiteral("No orderform was sent: the game master's address in game.ini "
                                   "cannot be used.\r\n\r\n") +
                    refusal + QStringLiteral("\r\n\r\n") + handSendingHint());
    }

    const QStringList files = platform::listFiles(
        platform::programPath(QStringLiteral("Orderform")), QStringLiteral("*.txt"));
    {
        const platform::BusyScope hourglass(clientModel().prompter());
        platform::MailSession session;
        QString error;
        if (!session.signOn(&error)) {
            return stop(error + QStringLiteral("\r\n\r\n") + handSendingHint());
        }
        for (const QString& path : files) {
            const QString name = platform::baseName(path);
            const auto lines = platform::readLines(path);
            if (!lines) {
                outcome.notSent << name + QStringLiteral(": the file cannot be read");
                continue;
            }
            const OrderformMail mail = BuildOrderformMail(*lines, game.GameName);
            const QString club = mail.club.trimmed();
            const QString waitText =
                (club.isEmpty() ? QStringLiteral("Sending the orderform ") + name
                                : QStringLiteral("Sending the orderform of ") + club) +
                QStringLiteral(" to the game master");
            // Once the mail program stops answering, or the manager stopped waiting for it, the
            // session tries none of the files left, and says so for each of them.
            if (!session.send({game.GameMasterEmail, mail.subject, mail.body}, &error,
                              {&clientModel().prompter(), waitText})) {
                outcome.notSent << name +
                                       (club.isEmpty()
                                            ? QString()
                                            : QStringLiteral(" (") + club + QStringLiteral(")")) +
                                       QStringLiteral(": ") + error;
            } else {
                outcome.sent << name;
            }
        }
        session.signOff();
    }

    if (files.isEmpty()) {
        outcome.title = kNotSentTitle;
        outcome.text =
            QStringLiteral("Nothing was sent: there is no orderform file in the folder Orderform.");
        outcome.icon = platform::Icon::Warning;
    } else if (!outcome.notSent.isEmpty()) {
        const qsizetype sent = outcome.sent.size();
        stop(QStringLiteral("These orderforms were NOT sent:\r\n\r\n") +
             outcome.notSent.join(QStringLiteral("\r\n")) +
             (sent > 0 ? QStringLiteral("\r\n\r\nThe other %1 were sent.").arg(sent) : QString()) +
             QStringLiteral("\r\n\r\n") + handSendingHint());
    } else {
        outcome.title = QStringLiteral("Orderform sent");
        outcome.text = QStringLiteral("Orderform Sent OK");
        outcome.icon = platform::Icon::Information;
    }
    return outcome;
}

bool AskSaveOrderforms(bool mayStay) {
    ProgramState& s = state();
    if (s.SaveAsked) {
        return true;
    }
    s.SaveAsked = true;
    // The orders count as unsaved while the question is open: an end from outside then holds
    // them aside.
    const platform::Answer answer = clientModel().prompter().ask(
        QStringLiteral("Changes have been made to the orderform\r\n\r\nDo you want to save the "
                       "orderform ?"),
        platform::Buttons::YesNo, platform::Icon::Warning, QStringLiteral("Save Changes ?"));
    bool held = false;
    if (answer == platform::Answer::Yes) {
        held = !WriteOrderforms(nullptr,
                                mayStay ? UnsavedOrders::StayHeld : UnsavedOrders::LostAtExit);
    } else if (answer == platform::Answer::No) {
        s.OrdersChanged = false;
    } else {
        // Nobody answered: the orders stay as they are, unsaved.
        held = true;
    }
    if (held && mayStay) {
        s.SaveAsked = false;
        return false;
    }
    return true;
}
