#include "client/orders/SendOrderforms.h"

#include "client/files/GameSettings.h"
#include "client/files/OrderformFile.h"
#include "client/files/PreferencesFile.h"
#include "client/files/SquadSheet.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/orders/OrderformCheck.h"
#include "client/orders/OrderformWriter.h"
#include "platform/Mail.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/QuotedText.h"
#include "platform/TextFile.h"

#include <optional>

namespace {

const QString kNotSentTitle = QStringLiteral("Orderform not sent");

QString handSendingHint() {
    return QStringLiteral(
        "Your orderforms are saved in the folder Orderform; you can send them "
        "to the game master by hand.");
}

// An orderform file of the folder that is mailed: its mail, read once, or none when the file
// cannot be read.
struct FormToSend {
    QString path;
    std::optional<OrderformMail> mail;
};

// The orderforms of the folder that are mailed, and those passed over.
struct FormsToSend {
    QList<FormToSend> files;  // in the folder's order
    QStringList passedOver;   // of each file passed over, its line in the closing message
};

// Of each club code (as ClubCodeKey groups them) that a loaded club has, only the form the club
// reads and saves is sent: a case-twin beside it (a restore, a copy from another computer) may hold
// other orders under the same club's name, and the game master would take them for the club's.
// A code that no loaded club has keeps every form of its own, as nothing tells which one counts;
// but a form of it whose "Club Name:" gives a loaded club's name (as ClubNameKey compares names)
// is a copy under another name (a file manager's "(copy)", a rename): the game master goes by that
// line, so it is passed over too.
FormsToSend formsToSend(const QStringList& folderFiles, const QString& gameName) {
    struct OwnForm {
        QString file;
        QString club;
    };
    QHash<QString, OwnForm> byCode;
    QHash<QString, OwnForm> byName;
    for (const ClubRec& club : state().ManagedClubs) {
        const OwnForm own{platform::baseName(OrderformPath(club.Code)), club.Name.trimmed()};
        byCode.insert(ClubCodeKey(club.Code), own);
        const QString nameKey = ClubNameKey(club.Name);
        if (!nameKey.isEmpty() && !byName.contains(nameKey)) {
            byName.insert(nameKey, own);
        }
    }
    FormsToSend forms;
    const auto passOver = [&forms](const QString& name, const OwnForm& own) {
        forms.passedOver << platform::quoted(name) + QStringLiteral(" (the orders of ") +
                                platform::quoted(own.club) + QStringLiteral(" are in ") +
                                platform::quoted(own.file) + u')';
    };
    for (const QString& path : folderFiles) {
        const QString name = platform::baseName(path);
        const auto own = byCode.constFind(ClubCodeKey(name.chopped(4)));
        if (own != byCode.constEnd() && own->file != name) {
            passOver(name, *own);
            continue;
        }
        FormToSend form{path, std::nullopt};
        if (const auto lines = platform::readLines(path)) {
            form.mail = BuildOrderformMail(*lines, gameName);
        }
        if (own == byCode.constEnd() && form.mail) {
            const auto named = byName.constFind(ClubNameKey(form.mail->club));
            if (named != byName.constEnd()) {
                passOver(name, *named);
                continue;
            }
        }
        forms.files << std::move(form);
    }
    return forms;
}

// The closing message's paragraph on the forms passed over, empty when there are none.
QString passedOverParagraph(const QStringList& passedOver) {
    if (passedOver.isEmpty()) {
        return QString();
    }
    // However many copies lie there, the box stays a box.
    constexpr qsizetype kNamed = 10;
    return QStringLiteral(
               "\r\n\r\nThese files were NOT sent: each is a second orderform of a club, beside "
               "the one the program reads, saves and sends for it. They stay in the folder "
               "Orderform as they are.\r\n") +
           platform::firstFew(passedOver, kNamed, QStringLiteral("\r\n"));
}

}  // namespace

OrderformMail BuildOrderformMail(const QStringList& lines, const QString& gameName) {
    OrderformMail mail{gameName + QStringLiteral(" Orderform"), QString(), QString()};
    QString league;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (OrderformKey(line) == u"League Number") {
            if (++i >= lines.size()) {
                break;
            }
            line = lines[i];
            league = line;
        }
        if (OrderformKey(line) == u"Club Name:") {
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
    const FormsToSend forms =
        formsToSend(platform::listFiles(platform::programPath(QStringLiteral("Orderform")),
                                        QStringLiteral("*.txt")),
                    game.GameName);
    const QList<FormToSend>& files = forms.files;
    const QString passedOver = passedOverParagraph(forms.passedOver);
    const QString refusal = platform::mailRefusal({game.GameMasterEmail, QString(), QString()});
    if (!refusal.isEmpty()) {
        return stop(QStringLiteral("No orderform was sent: the game master's address in game.ini "
                                   "cannot be used.\r\n\r\n") +
                    refusal + QStringLiteral("\r\n\r\n") + handSendingHint() + passedOver);
    }

    {
        const platform::BusyScope hourglass(clientModel().prompter());
        platform::MailSession session;
        QString error;
        if (!session.signOn(&error)) {
            return stop(error + QStringLiteral("\r\n\r\n") + handSendingHint() + passedOver);
        }
        for (const FormToSend& form : files) {
            const QString name = platform::baseName(form.path);
            if (!form.mail) {
                outcome.notSent << name + QStringLiteral(": the file cannot be read");
                continue;
            }
            const OrderformMail& mail = *form.mail;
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
             QStringLiteral("\r\n\r\n") + handSendingHint() + passedOver);
    } else {
        outcome.title = QStringLiteral("Orderform sent");
        outcome.text = QStringLiteral("Orderform Sent OK") + passedOver;
        outcome.icon = passedOver.isEmpty() ? platform::Icon::Information : platform::Icon::Warning;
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
