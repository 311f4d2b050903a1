/*
 * Shows one notes window whose text is written to the notes file on every change. ShowNotes loads
 * the file with the Filling flag raised, so txtNotes_Change ignores the change signal that loading
 * fires, and only the user's edits reach SaveNotepad. Form_Load creates and connects the editor
 * that ShowNotes fills.
 */
#include "client/shell/forms/Notepad.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "client/files/GameSettings.h"
#include "client/files/NotepadFile.h"
#include "client/model/ProgramState.h"
#include "client/screens/forms/ScreenControls.h"
#include "platform/gui/FormRegistry.h"

Notepad& Notepad::instance() {
    return platform::formInstance<Notepad>();
}

void Notepad::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(QStringLiteral("Notepad"));
    resize(460, 420);
    auto* layout = new QVBoxLayout(this);
    Label2 = new QLabel(QStringLiteral("Manager Notepad"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont heading = Label2->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    Label2->setFont(heading);
    layout->addWidget(Label2);
    txtNotes = new QPlainTextEdit(this);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    layout->addWidget(txtNotes);
    connect(txtNotes, &QPlainTextEdit::textChanged, this, &Notepad::txtNotes_Change);
}

void Notepad::txtNotes_Change() {
    // Filling is set while ShowNotes loads the file; without this check, loading would write the
    // file straight back.
    if (state().Filling) {
        return;
    }
    // A failed write keeps the earlier file and is told once; the next keystroke tries again.
    SaveNotepad(txtNotes->toPlainText());
}

void OpenNotepad() {
    Notepad::instance().ShowNotes();
}

void Notepad::ShowNotes() {
    // The flag is set before setPlainText, which emits textChanged, and is cleared afterwards so
    // that later typing is saved.
    state().Filling = true;
    txtNotes->setPlainText(ReadNotepad());
    state().Filling = false;
    show();
    raise();
}
