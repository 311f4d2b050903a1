#pragma once

#include <QString>

#include "platform/AnswerQueue.h"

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

// From enable() on no box is shown: each takes the next queued answer (empty, as a cancel, when
// none is queued).
AnswerQueue<QString, ShownInput>& InputBoxHook();

}  // namespace platform
