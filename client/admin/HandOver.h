#pragma once

#include <QString>

#include "platform/Mail.h"
#include "platform/Prompt.h"

// The two ways a text of this screen group leaves for another person: a file in the program
// folder sent by hand, or one e-mail through the mail program.

// What a handing-over did and the box that says so.
struct HandOverOutcome {
    bool done = false;
    QString title;
    QString text;
    platform::Icon icon = platform::Icon::None;
};

// Writes `text` and one line break in the game's code page, replacing `path` whole or not at
// all. False, with the reason in `error`, when it cannot be written; the old file stays.
bool WriteHandOverFile(const QString& path, const QString& text, QString* error);

// Signs on, hands `message` to the mail program and signs off, under the hourglass; line breaks
// in the subject become blanks. While the program works, `waitText` tells the manager what is
// being sent, and he may stop waiting. True only when the mail program accepted the message.
bool SendHandOverMail(platform::MailMessage message, const QString& waitText, QString* error);
