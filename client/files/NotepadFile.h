#pragma once

#include <QString>

// notepad.vlm: the manager's notes, one text file in the program folder, in the game's code
// page with CR LF line ends, rewritten whole on every change.

// The notes as the notepad shows them: the file's lines joined by line feeds, without one after
// the last line; empty when there is no file.
QString ReadNotepad();

// Writes the notes shown (lines split by line feeds) back whole: each line followed by CR LF,
// so that a file read and written again stays the same. False, with the reason in `error`, when
// the earlier file had to stay.
bool WriteNotepad(const QString& notes, QString* error = nullptr);

// Saves the notes as a change in the notepad does. A failure is told to the manager once, not at
// every keystroke, until a save succeeds again. False when the earlier file had to stay.
bool SaveNotepad(const QString& notes);

// True when notepad.vlm holds a line with something on it.
bool NotepadHasNotes();
