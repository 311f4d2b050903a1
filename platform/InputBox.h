#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace platform {

// Asks for one line of text; an empty text when the user cancels.
QString inputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString(), QWidget* parent = nullptr);

struct ShownInput {
    QString prompt;
    QString title;
    QString defaultText;
};

namespace InputBoxHook {
// From now on no box is shown: each takes the next queued answer (empty, as a cancel, when none).
void enable();
void disable();
void setNextAnswer(const QString& answer);
QList<ShownInput> shown();
}  // namespace InputBoxHook

}  // namespace platform
