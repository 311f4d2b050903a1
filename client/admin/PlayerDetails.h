#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "client/admin/HandOver.h"

struct ManagerRec;
struct PlayerRec;

// A squad player's details for another manager: a fixed-width text of his figures and a free
// message, mailed to one manager of the week's address book or to all of them, or saved for
// sending by hand.

// The help text of the player-details screen.
QString EmailPlayerHelpText();

// The recipient list's first line, for every manager of the book.
QString AllManagersText();

// The text for `player` of club `clubName`, ending with `message` and one line break.
QString PlayerDetailsText(const QString& clubName, const PlayerRec& player, const QString& message);

// The details of the current club's player named by `gridRow` (the squad grid's first column:
// a name, perhaps followed by a bracketed note). Nothing when no player of the club has that
// name, with the box that says so in `refusal`.
std::optional<QString> CreateDetails(const QString& gridRow, const QString& message,
                                     HandOverOutcome* refusal);

// The addresses a mail to every manager goes to: each book entry's address that holds "@", in
// book order, joined by "; ". Addresses the mail layer refuses are left out and listed in
// `leftOut`.
QString AllManagersAddresses(const std::vector<ManagerRec>& book, QStringList* leftOut);

// Mails `details` to the manager chosen in the recipient list (`chosen`, as the list shows it)
// or to every manager. Success only when the mail program accepted the message.
HandOverOutcome SendPlayerDetails(const QString& chosen, const QString& details);

// Writes `details` and one line break to PlayerDetails.txt in the program folder.
HandOverOutcome SavePlayerDetails(const QString& details);

// The box shown when the manager sends without choosing a recipient.
HandOverOutcome NoManagerChosen();
