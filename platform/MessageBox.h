#pragma once

#include <QList>
#include <QString>

class QWidget;

// Message boxes of both programs. Tests answer them through the hook below instead of a
// modal window, and read back what each box showed.
namespace platform {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct ShownMessage {
    QString title;
    QString text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Answer answer = Answer::Ok;
};

// Shows a modal message box and returns the button chosen. Without a title the game's
// program name stands in the title bar.
Answer messageBox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                  const QString& title = QString(), QWidget* parent = nullptr);

// The first button of a set: what Enter chooses, and what a test hook answers by default.
Answer defaultAnswer(Buttons buttons);

namespace MessageBoxHook {
// From now on no box is shown: each one takes the next queued answer, or its default button
// when none is queued, and is recorded.
void enable();
void disable();
bool enabled();
void setNextAnswer(Answer answer);
QList<ShownMessage> shown();
void clear();
}  // namespace MessageBoxHook

}  // namespace platform
