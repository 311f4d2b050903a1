#pragma once

#include <QList>
#include <QString>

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

namespace FileDialogHook {
// From now on no dialog is shown: each takes the next queued path (empty, as a cancel, when none).
void enable();
void disable();
void setNextAnswer(const QString& path);
QList<ShownFileDialog> shown();
}  // namespace FileDialogHook

}  // namespace platform
