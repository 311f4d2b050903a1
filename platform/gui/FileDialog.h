#pragma once

#include <QString>

#include "platform/AnswerQueue.h"

class QWidget;

namespace platform {

// File dialogs of both programs; an empty path when the user cancels.
QString openFileName(QWidget* parent, const QString& caption, const QString& folder = QString(),
                     const QString& filter = QString());
QString saveFileName(QWidget* parent, const QString& caption, const QString& folder = QString(),
                     const QString& filter = QString());

struct ShownFileDialog {
    bool save = false;
    QString caption;
    QString folder;
    QString filter;
};

// From enable() on no dialog is shown: each takes the next queued path (empty, as a cancel, when
// none is queued).
AnswerQueue<QString, ShownFileDialog>& FileDialogHook();

}  // namespace platform
