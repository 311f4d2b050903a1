#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

// The manager's notes, kept in notepad.vlm and rewritten on every change.
class Notepad : public QWidget {
    Q_OBJECT
public:
    static Notepad& instance();
    // The load step, run once when the form is created.
    void Form_Load();
    void txtNotes_Change();
    // The notes of notepad.vlm, filled with Filling set so that showing them rewrites nothing.
    void ShowNotes();

private:
    QLabel* Label2 = nullptr;
    QPlainTextEdit* txtNotes = nullptr;
};

// Fills the notepad from notepad.vlm (empty when there is none) with Filling set, so that
// loading rewrites nothing, and shows it.
void OpenNotepad();
