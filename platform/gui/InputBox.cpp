/*
 * Asks for one line of text through Qt's input dialog, or takes a queued answer while the hook is
 * enabled.
 */
#include "platform/gui/InputBox.h"

#include <QApplication>
#include <QInputDialog>

namespace platform {
AnswerQueue<QString, ShownInput>& InputBoxHook() {
    static AnswerQueue<QString, ShownInput> hook;
    return hook;
}

QString inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                 QWidget* parent) {
    const QString shownTitle = title.isEmpty() ? QApplication::applicationName() : title;
    if (InputBoxHook().enabled()) {
        return InputBoxHook().take({prompt, shownTitle, defaultText}, QString());
    }
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, shownTitle, prompt, QLineEdit::Normal, defaultText, &ok);
    // A cancel gives an empty string, so a cancel and an empty entry look alike.
    return ok ? text : QString();
}

}  // namespace platform
