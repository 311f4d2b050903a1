/*
 * Asks for one line of text with a Qt input dialog. Once the hook is enabled, it instead records
 * the prompt and returns queued answers in order, sharing one static state across all calls.
 */
#include "platform/InputBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QQueue>

namespace platform {
namespace {
struct HookState {
    bool enabled = false;
    QQueue<QString> answers;
    QList<ShownInput> shown;
};
HookState& hook() {
    static HookState state;
    return state;
}
}  // namespace

QString inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                 QWidget* parent) {
    // The title is filled in before the hook records it, so shown() reports the application name
    // when the title is empty.
    const QString shownTitle = title.isEmpty() ? QApplication::applicationName() : title;
    HookState& h = hook();
    if (h.enabled) {
        h.shown.append({prompt, shownTitle, defaultText});
        return h.answers.isEmpty() ? QString() : h.answers.dequeue();
    }
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, shownTitle, prompt, QLineEdit::Normal, defaultText, &ok);
    // A cancelled dialog and an accepted empty line both come back empty.
    return ok ? text : QString();
}

namespace InputBoxHook {
void enable() {
    hook().enabled = true;
}
void disable() {
    hook() = HookState{};
}
void setNextAnswer(const QString& answer) {
    hook().answers.enqueue(answer);
}
QList<ShownInput> shown() {
    return hook().shown;
}
}  // namespace InputBoxHook

}  // namespace platform
