#pragma once

#include <QString>
#include <QStringList>

#include "platform/Prompt.h"

// Sending the week's orderforms to the game master, the completeness check of the team sheets
// and the once-per-run question whether to save changed orders.

// One orderform file as it is mailed: the subject and the body built from the file's lines.
struct OrderformMail {
    QString subject;
    QString body;
    QString club;  // the club the file names, empty when it names none
};
OrderformMail BuildOrderformMail(const QStringList& lines, const QString& gameName);

// What a sending did, and the message that ends it.
struct SendOutcome {
    QStringList sent;     // the orderform files the mail program accepted
    QStringList notSent;  // "file (club): why" for every file it did not
    // The closing message; no title when there is none to show (the manager chose not to
    // send incomplete orderforms).
    QString title;
    QString text;
    platform::Icon icon = platform::Icon::None;
};

// Writes every orderform and mails each file of the Orderform folder to the game master, one
// message per file; of a loaded club's code only the club's own orderform is mailed, and any
// other file of that code, or any file of another name whose "Club Name:" gives a loaded club's
// name (letter case and repeated blanks aside), is named in the closing message and left as it is.
// Success is reported only when the mail program accepted every message.
SendOutcome SendOrderforms();

// Asks whether the changed orders are to be saved, as the program ends, and saves them on Yes.
// True when the program may end: the orders are saved, or the manager chose not to save them.
// False when the save failed or the box went without an answer: the orders are still held and
// marked unsaved, and the next exit asks again. `mayStay` false, for an exit that cannot be
// called off (the session ending), asks once per run and lets the program end whatever happens.
bool AskSaveOrderforms(bool mayStay = true);
