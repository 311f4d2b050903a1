/*
 * Reads and writes the manager's notepad file in the program folder, in the game's code page and
 * with CRLF line ends.
 */
#include "client/shell/NotepadFile.h"

#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {
QString notepadPath() {
    return platform::programPath(QStringLiteral("notepad.vlm"));
}
}  // namespace

QString ReadNotepad() {
    // A missing or unreadable file reads as empty text; the lines are joined with no break after
    // the last one.
    return platform::readLines(notepadPath()).value_or(QStringList()).join(u'\n');
}

bool WriteNotepad(const QString& notes, QString* error) {
    QString text = notes;
    // Each \n becomes \r\n and one more follows the last line, so "a\nb" is written as
    // "a\r\nb\r\n", which reads back as "a\nb".
    text.replace(u'\n', QStringLiteral("\r\n"));
    return platform::writeFileAtomic(notepadPath(), platform::gameCodePage().encode(text + "\r\n"),
                                     error);
}

bool NotepadHasNotes() {
    // A line of spaces counts as a note; only no file, or nothing but empty lines, means none.
    const QStringList lines = platform::readLines(notepadPath()).value_or(QStringList());
    for (const QString& line : lines) {
        if (!line.isEmpty()) {
            return true;
        }
    }
    return false;
}
