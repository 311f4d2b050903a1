#pragma once

#include <QString>
#include <QStringList>

// Sending the week's orderforms to the game master, the completeness check of the team sheets
// and the once-per-run question whether to save changed orders.

// The result of the last completeness check: every team sheet complete, or the manager chose to
// send all the same.
bool& SendConfirmed();

// One orderform file as it is mailed: the subject and the body built from the file's lines.
struct OrderformMail {
    QString subject;
    QString body;
};
OrderformMail BuildOrderformMail(const QStringList& lines, const QString& gameName);

// Writes every orderform and mails each file of the Orderform folder to the game master, one
// message per file. Success is reported only when the mail program accepted every message.
void SendOrderforms();

// Asks once per run whether the changed orders are to be saved, and saves them on Yes.
void AskSaveOrderforms();
