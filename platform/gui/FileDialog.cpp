/*
 * Both file dialogs go through one helper. While the hook is enabled, the next queued path answers
 * and the queue is given the dialog's kind, caption, folder and filter. Otherwise Qt's open or
 * save dialog is shown.
 */
#include "platform/gui/FileDialog.h"

#include <QFileDialog>

namespace platform {
namespace {

QString ask(bool save, QWidget* parent, const QString& caption, const QString& folder,
            const QString& filter) {
    if (FileDialogHook().enabled()) {
        return FileDialogHook().take({save, caption, folder, filter}, QString());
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

AnswerQueue<QString, ShownFileDialog>& FileDialogHook() {
    // A function-local static, built on first call, so every dialog and every test share the one
    // queue.
    static AnswerQueue<QString, ShownFileDialog> hook;
    return hook;
}

}  // namespace platform
