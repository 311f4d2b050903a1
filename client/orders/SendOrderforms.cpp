#include "client/orders/SendOrderforms.h"

#include <QApplication>
#include <QCursor>

#include "client/loading/model/ProgramState.h"
#include "client/orders/GameSettings.h"
#include "client/orders/OrderformCheck.h"
#include "client/orders/OrderformWriter.h"
#include "client/orders/PrefsRec.h"
#include "platform/Mail.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/WaitCursor.h"

namespace {

const QString kNotSentTitle = QStringLiteral("Orderform not sent");

QString handSendingHint() {
    return QStringLiteral(
        "Your orderforms are saved in the folder Orderform; you can send them "
        "to the game master by hand.");
}

}  // namespace

bool& SendConfirmed() {
    static bool confirmed = false;
    return confirmed;
}

OrderformMail BuildOrderformMail(const QStringList& lines, const QString& gameName) {
    OrderformMail mail{gameName + QStringLiteral(" Orderform"), QString()};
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
            mail.subject = league + QStringLiteral(" - ") + gameName +
                           QStringLiteral(" Orderform For ") + line;
        }
        mail.body += line + QStringLiteral("\r\n");
    }
    mail.body += u' ';
    return mail;
}

void SendOrderforms() {
    if (Prefs().WarnInc == 1) {
        CheckOrderforms();
        if (!SendConfirmed()) {
            return;
        }
    }
    // Sending older files than the orders the manager sees would send the wrong week.
    if (!WriteOrderforms()) {
        platform::messageBox(
            QStringLiteral("No orderform was sent, because the orderforms could not all be "
                           "saved."),
            platform::Buttons::Ok, platform::Icon::Critical, kNotSentTitle);
        return;
    }
    const GameSettingsRec& game = gameSettings();
    const QString refusal = platform::mailRefusal({game.GameMasterEmail, QString(), QString()});
    if (!refusal.isEmpty()) {
        platform::messageBox(
            QStringLiteral("No orderform was sent: the game master's address in game.ini cannot "
                           "be used.\r\n\r\n") +
                refusal + QStringLiteral("\r\n\r\n") + handSendingHint(),
            platform::Buttons::Ok, platform::Icon::Critical, kNotSentTitle);
        return;
    }

    const QStringList files = platform::listFiles(
        platform::programPath(QStringLiteral("Orderform")), QStringLiteral("*.txt"));
    QStringList notSent;
    int sent = 0;
    {
        platform::WaitCursor hourglass;
        platform::MailSession session;
        QString error;
        if (!session.signOn(&error)) {
            platform::messageBox(error + QStringLiteral("\r\n\r\n") + handSendingHint(),
                                 platform::Buttons::Ok, platform::Icon::Critical, kNotSentTitle);
            return;
        }
        for (const QString& path : files) {
            const auto lines = platform::readLines(path);
            if (!lines) {
                notSent << platform::baseName(path) + QStringLiteral(": the file cannot be read");
                continue;
            }
            const OrderformMail mail = BuildOrderformMail(*lines, game.GameName);
            if (!session.send({game.GameMasterEmail, mail.subject, mail.body}, &error)) {
                notSent << platform::baseName(path) + QStringLiteral(": ") + error;
            } else {
                ++sent;
            }
        }
        session.signOff();
    }

    if (files.isEmpty()) {
        platform::messageBox(QStringLiteral("Nothing was sent: there is no orderform file in the "
                                            "folder Orderform."),
                             platform::Buttons::Ok, platform::Icon::Warning, kNotSentTitle);
    } else if (!notSent.isEmpty()) {
        platform::messageBox(
            QStringLiteral("These orderforms were NOT sent:\r\n\r\n") +
                notSent.join(QStringLiteral("\r\n")) +
                (sent > 0 ? QStringLiteral("\r\n\r\nThe other %1 were sent.").arg(sent)
                          : QString()) +
                QStringLiteral("\r\n\r\n") + handSendingHint(),
            platform::Buttons::Ok, platform::Icon::Critical, kNotSentTitle);
    } else {
        platform::messageBox(QStringLiteral("Orderform Sent OK"), platform::Buttons::Ok,
                             platform::Icon::Information, QStringLiteral("Orderform sent"));
    }
}

void AskSaveOrderforms() {
    ProgramState& s = state();
    if (s.SaveAsked) {
        return;
    }
    s.SaveAsked = true;
    s.OrdersChanged = false;
    const platform::Answer answer = platform::messageBox(
        QStringLiteral("Changes have been made to the orderform\r\n\r\nDo you want to save the "
                       "orderform ?"),
        platform::Buttons::YesNo, platform::Icon::Warning, QStringLiteral("Save Changes ?"));
    if (answer == platform::Answer::Yes) {
        WriteOrderforms();
    }
}
