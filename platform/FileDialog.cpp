/*
 * Sends both file dialogs through one function. That function either shows the Qt dialog or, once
 * the hook is enabled, records what would have been shown and returns queued paths instead. All
 * calls share the hook's state, a single function-local static, so setNextAnswer's paths are used
 * first in, first out by whichever dialog comes next.
 */
#include "platform/FileDialog.h"

#include <QFileDialog>
#include <QQueue>

namespace platform {
namespace {
struct HookState {
    bool enabled = false;
    QQueue<QString> answers;
    QList<ShownFileDialog> shown;
};
HookState& hook() {
    static HookState state;
    return state;
}

QString ask(bool save, QWidget* parent, const QString& caption, const QString& folder,
            const QString& filter) {
    HookState& h = hook();
    if (h.enabled) {
        h.shown.append({save, caption, folder, filter});
        // An empty queue answers as a cancel would, with a null QString that callers read as an
        // empty path.
        return h.answers.isEmpty() ? QString() : h.answers.dequeue();
    }
    return save ? QFileDialog::getSaveFileName(parent, caption, folder, filter)
                : QFileDialog::getOpenFileName(parent, caption, folder, filter);
}
}  // namespace

QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                     const QString& filter) {
    return ask(false, parent, caption, folder, filter);
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                     const QString& filter) {
    return ask(true, parent, caption, folder, filter);
}

namespace FileDialogHook {
void enable() {
    hook().enabled = true;
}
void disable() {
    // Resetting to a fresh HookState also drops unused answers and the list of shown dialogs, so a
    // later enable starts from nothing.
    hook() = HookState{};
}
void setNextAnswer(const QString& path) {
    hook().answers.enqueue(path);
}
QList<ShownFileDialog> shown() {
    return hook().shown;
}
}  // namespace FileDialogHook

}  // namespace platform
