/*
 * Keeps the manager's notes in notepad.vlm. ReadNotepad joins the file's lines with line feeds.
 * WriteNotepad turns each line feed into CR LF, adds a final CR LF, encodes the text in the game's
 * code page and replaces the file atomically. SaveNotepad wraps the write with a warning shown
 * only once, tracked by the model's NotesSaveFailureReported flag.
 */
#include "client/files/NotepadFile.h"

#include "client/model/ClientModel.h"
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
    return platform::readLines(notepadPath()).value_or(QStringList()).join(u'\n');
}

bool WriteNotepad(const QString& notes, QString* error) {
    QString text = notes;
    text.replace(u'\n', QStringLiteral("\r\n"));
    return platform::writeFileAtomic(notepadPath(), platform::gameCodePage().encode(text + "\r\n"),
                                     error);
}

bool SaveNotepad(const QString& notes) {
    ClientModel& model = clientModel();
    QString error;
    const bool saved = WriteNotepad(notes, &error);
    if (saved) {
        // Clearing the flag lets the next failure be reported again.
        model.NotesSaveFailureReported = false;
    } else if (!model.NotesSaveFailureReported) {
        model.NotesSaveFailureReported = true;
        model.prompter().ask(
            QStringLiteral("The notes could not be saved to notepad.vlm:\n%1\n\nThey stay in the "
                           "notepad while it is open, and each change tries again to save them.")
                .arg(error),
            platform::Buttons::Ok, platform::Icon::Warning, QStringLiteral("Notes not saved"));
    }
    return saved;
}

bool NotepadHasNotes() {
    const QStringList lines = platform::readLines(notepadPath()).value_or(QStringList());
    for (const QString& line : lines) {
        // Only an empty line is passed over; a line of blanks counts as notes.
        if (!line.isEmpty()) {
            return true;
        }
    }
    return false;
}
