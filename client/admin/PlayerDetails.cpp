/*
 * Builds the text of a squad player's details and hands it over, either mailed through
 * SendHandOverMail or written through WriteHandOverFile. CreateDetails finds the current club's
 * player by name and lays out his fixed-width figures line under a column header, then labelled
 * career lines and the manager's message. SendPlayerDetails picks the addresses: one manager found
 * by trimmed name, or every usable address in the week's address book. Each outcome comes back as
 * a HandOverOutcome box for the caller to show.
 */
#include "client/admin/PlayerDetails.h"

#include <algorithm>

#include "client/files/TextHelpers.h"
#include "client/model/ClientModel.h"
#include "platform/Paths.h"
#include "platform/QuotedText.h"

namespace {

const QString kBreak = QStringLiteral("\r\n");

// Plain decimal form, with no padding or separators.
QString num(qint64 value) {
    return QString::number(value);
}

// A number right-aligned in `width` characters: one blank before it, the last `width`
// characters kept, so that a longer number loses its first digits.
QString right(qint64 value, int width) {
    // Examples: right(7, 2) gives " 7", and right(123, 2) keeps only "23".
    return (u' ' + num(value)).right(width);
}

QString fixedWidth(const QString& text, int width) {
    // Cuts to `width`, then pads with blanks. "Smith" in 20 becomes "Smith" and 15 blanks; a
    // 25-character name loses its last five characters.
    return text.left(width).leftJustified(width, u' ');
}

// The figures follow the order of the header columns written in PlayerDetailsText. Name and
// nationality have a fixed width, while position and age are written as they are.
QString figuresLine(const PlayerRec& p) {
    QString s = fixedWidth(p.Name, 20) + u' ' + fixedWidth(p.Nationality, 14) + u' ' + p.Position +
                QStringLiteral("  ") + num(p.Age) + QStringLiteral("  ") + right(p.PA, 2);
    // The ten skills each take a blank and two characters.
    for (const Integer skill : {p.CO, p.TA, p.RU, p.SH, p.DR, p.DF, p.OF, p.FL, p.ST, p.CR}) {
        s += u' ' + right(skill, 2);
    }
    // The remaining figures follow: SK in 2 characters, RS and TS in 3, SU in 2 and INJ in 3.
    s += u' ' + right(p.SK, 2) + u' ' + right(p.RS, 3) + u' ' + right(p.TS, 3) + u' ' +
         right(p.SU, 2) + u' ' + right(p.INJ, 3);
    return s;
}

// Every sending failure shows the same critical box. A non-empty reason is added after a blank
// line, and an empty one adds nothing.
HandOverOutcome sendingFailed(const QString& why) {
    return {false, QStringLiteral("Problem in emailing file"),
            QStringLiteral("Sorry, there has been a problem with sending to that manager, try the "
                           "save feature to email manually") +
                (why.isEmpty() ? QString() : kBreak + kBreak + why),
            platform::Icon::Critical};
}

}  // namespace

// Three lines joined by CR LF, with no line break after the last.
QString EmailPlayerHelpText() {
    return QStringList{
        QStringLiteral(" This option allows you to e-mail player details to another manager."),
        QStringLiteral("You can email directly from this program, if you have e-mail software "
                       "loaded"),
        QStringLiteral("or press the save details button to create a file that you can email "
                       "manually."),
    }
        .join(QStringLiteral("\r\n"));
}

// SendPlayerDetails compares the chosen recipient with this exact text to decide on mailing every
// manager.
QString AllManagersText() {
    return QStringLiteral("(All Managers)");
}

QString PlayerDetailsText(const QString& clubName, const PlayerRec& p, const QString& message) {
    // A heading line, then one blank line.
    QString s = QStringLiteral("Player details, sent from ") + clubName + kBreak + kBreak;
    // The 21 blanks are the name column's 20 characters plus its separating blank, so the header
    // starts over the nationality.
    s += QString(21, u' ') +
         QStringLiteral(
             "Nationality    Pos  Age  PA CO TA RU SH DR DF OF FL ST CR SK  RS  TS  SU "
             "INJ") +
         kBreak;
    s += figuresLine(p) + kBreak + kBreak;
    // The captions are padded so that every colon sits in the same column.
    const std::pair<const char*, QString> lines[] = {
        {"Current International  : ", p.CurrentInternational},
        {"Season Performance     : ", num(p.SeasonPerf)},
        {"Career Performance     : ", num(p.CareerPerf)},
        {"Career Games Played    : ", num(p.CareerApps)},
        {"Career Goals           : ", num(p.CareerGoals)},
        {"Potential              : ", num(p.Potential)},
        {"Value                  : ", num(p.Value)},
        {"Aggression             : ", num(p.Aggression)},
    };
    for (const auto& [caption, value] : lines) {
        s += QString::fromLatin1(caption) + value + kBreak;
    }
    QStringList lastFive;
    // The performances are listed from the container's last element back to its first.
    for (auto it = p.LastPerfs.rbegin(); it != p.LastPerfs.rend(); ++it) {
        lastFive << num(*it);
    }
    s += QStringLiteral("Last five performances : ") + lastFive.join(QStringLiteral(", ")) +
         kBreak + kBreak;
    s += QStringLiteral("Booked ") + num(p.Bookings) + QStringLiteral(", Sent off ") +
         num(p.SendingsOff) + QStringLiteral(", Book Tally ") + num(p.BookTally) + kBreak;
    // The book-tally line already ends in a break, so two more breaks leave two blank lines before
    // the message.
    s += kBreak + kBreak + message + kBreak;
    return s;
}

// A player index of 0 means "not found". The refusal box is filled only when `refusal` is not
// null.
std::optional<QString> CreateDetails(const QString& gridRow, const QString& message,
                                     HandOverOutcome* refusal) {
    QString name = gridRow;
    // With no current club the lookup is skipped and the index stays 0, so the refusal follows.
    const int index = state().hasCurrentClub() ? FindPlayerIndex(name) : 0;
    if (index == 0) {
        if (refusal) {
            *refusal = {false, QStringLiteral("No player chosen"),
                        QStringLiteral("The squad list's chosen row names no player of this club "
                                       "(") +
                            platform::quoted(name) + QStringLiteral(").") + kBreak +
                            QStringLiteral("Choose a player in the squad list, then send or save "
                                           "his details."),
                        platform::Icon::Critical};
        }
        return std::nullopt;
    }
    const ClubRec& club = state().currentClub();
    return PlayerDetailsText(club.Name, club.player(index), message);
}

// An entry without "@" is skipped silently. An entry with "@" that the mail layer refuses goes
// into `leftOut` as "Name (address)". For example, usable entries "a@x" and "c@z" give "a@x; c@z".
// An empty book, or one with no usable entry, gives an empty string.
QString AllManagersAddresses(const std::vector<ManagerRec>& book, QStringList* leftOut) {
    QStringList addresses;
    for (const ManagerRec& manager : book) {
        // "@" is looked for in the untrimmed address, but the trimmed address is the one checked
        // and used.
        if (!manager.EMail.contains(u'@')) {
            continue;
        }
        const QString address = manager.EMail.trimmed();
        // A message carrying only the address is checked; any non-empty refusal text rules the
        // address out.
        if (!platform::mailRefusal({address, QString(), QString()}).isEmpty()) {
            if (leftOut) {
                *leftOut << manager.Name.trimmed() + QStringLiteral(" (") + address + u')';
            }
            continue;
        }
        addresses << address;
    }
    return addresses.join(QStringLiteral("; "));
}

// A single manager is the first book entry whose trimmed name equals the trimmed choice. With no
// such entry the failure box gives no reason. A refused address shows the mail layer's reason
// instead.
HandOverOutcome SendPlayerDetails(const QString& chosen, const QString& details) {
    const std::vector<ManagerRec>& book = weeklyData().ManagerBook;
    QString to;
    QStringList leftOut;
    // Only this branch fills `leftOut`, so only a mail to every manager can list managers who were
    // left out.
    if (chosen == AllManagersText()) {
        to = AllManagersAddresses(book, &leftOut);
        if (to.isEmpty()) {
            return sendingFailed(
                QStringLiteral("No manager of the address book has an address "
                               "that can be used."));
        }
    } else {
        const auto manager = std::find_if(book.begin(), book.end(), [&](const ManagerRec& m) {
            return m.Name.trimmed() == chosen.trimmed();
        });
        if (manager == book.end()) {
            return sendingFailed(QString());
        }
        to = manager->EMail.trimmed();
        if (const QString refusal = platform::mailRefusal({to, QString(), QString()});
            !refusal.isEmpty()) {
            return sendingFailed(refusal);
        }
    }
    QString error;
    // Without a current club the subject ends right after "Player Details from ".
    const QString clubName = state().hasCurrentClub() ? state().currentClub().Name : QString();
    const QString waitText =
        QStringLiteral("Sending the player details to ") +
        (chosen == AllManagersText() ? QStringLiteral("all managers") : chosen.trimmed());
    // The body is the details with one blank added after them.
    if (!SendHandOverMail({to, QStringLiteral("Player Details from ") + clubName, details + u' '},
                          waitText, &error)) {
        return sendingFailed(error);
    }
    // The success box names the recipient as the list shows it, untrimmed.
    HandOverOutcome sent{true, QStringLiteral("Email sent"),
                         QStringLiteral("Player Details e-mail Sent OK to ") + chosen,
                         platform::Icon::Information};
    if (!leftOut.isEmpty()) {
        sent.text += kBreak + kBreak +
                     QStringLiteral("Not sent to these managers, whose addresses cannot be used:") +
                     kBreak + leftOut.join(kBreak);
    }
    return sent;
}

HandOverOutcome SavePlayerDetails(const QString& details) {
    const QString path = platform::programFolder() + QStringLiteral("/PlayerDetails.txt");
    QString error;
    // On failure the box gives both the path and the writer's reason, and the file already there
    // remains.
    if (!WriteHandOverFile(path, details, &error)) {
        return {false, QStringLiteral("Player Details not saved"),
                QStringLiteral("The player details could not be saved to ") + path + kBreak + error,
                platform::Icon::Critical};
    }
    return {true, QStringLiteral("Player Details exported"),
            QStringLiteral("The player details have been saved to ") + path + kBreak +
                QStringLiteral("You can now email that file to the manager of your choice"),
            platform::Icon::Information};
}

HandOverOutcome NoManagerChosen() {
    return {false, QStringLiteral("No manager selected"),
            QStringLiteral("Please choose who you want to email the details to"),
            platform::Icon::Critical};
}
