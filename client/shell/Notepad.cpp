#include "client/shell/Notepad.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "client/loading/model/ProgramState.h"
#include "client/orders/GameSettings.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/FormRegistry.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {
QString notepadPath() {
    return platform::programPath(QStringLiteral("notepad.vlm"));
}
}  // namespace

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
    if (state().Filling) {
        return;
    }
    QString text = txtNotes->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    QString error;
    // A failed write keeps the earlier file; the next keystroke tries again.
    platform::writeFileAtomic(notepadPath(), platform::gameCodePage().encode(text + "\r\n"),
                              &error);
}

void OpenNotepad() {
    Notepad& pad = Notepad::instance();
    state().Filling = true;
    // The lines go back separated by line breaks but without one after the last: the change
    // handler adds that one again, so the file written equals the file read.
    const QStringList lines = platform::readLines(notepadPath()).value_or(QStringList());
    pad.txtNotes->setPlainText(lines.join(u'\n'));
    state().Filling = false;
    pad.show();
    pad.raise();
}

bool NotepadHasNotes() {
    const QStringList lines = platform::readLines(notepadPath()).value_or(QStringList());
    for (const QString& line : lines) {
        if (!line.isEmpty()) {
            return true;
        }
    }
    return false;
}
