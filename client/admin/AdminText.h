#pragma once

#include <QList>
#include <QString>

#include "client/admin/HandOver.h"

// The weekly administration text: every managed club's stored entry of adm.vlm in words, for the
// game master. Entries that are missing or break a rule are refused with a box each and leave
// their club empty; the text is built whatever was refused.

// A box to show, in the order the building met it.
struct AdminNotice {
    QString title;
    QString text;
};

struct AdminTextBuild {
    QString text;  // "Weekly Administration" and the entries, CR LF line breaks
    QList<AdminNotice> refusals;
    // Set when adm.vlm cannot be read: nothing was built, nothing may be sent or saved.
    QString error;
};

// Whether club `name` takes part: its second or third character is a capital letter. The game
// master's own clubs are named in capitals; names of fewer than two characters never take part.
bool TakesPartInAdminText(const QString& name);

// Builds the text from the stored entries of all managed clubs, reading each club's record into
// AdminBuf. A club passed over by the name rule whose record holds an entry gets a box as well,
// so that no entry is left out unseen. adm.vlm is created empty when it is missing.
AdminTextBuild CreateAdminText();

// Writes `text` and one line break to AdminFile.txt in the program folder, in the game's code
// page, replacing the file whole or not at all.
HandOverOutcome SaveAdminText(const QString& text);

// Mails `text` with one blank after it to the game master, under the hourglass. Success only
// when the mail program accepted the message.
HandOverOutcome EmailAdminText(const QString& text);
