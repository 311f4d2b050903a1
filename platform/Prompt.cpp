#include "platform/Prompt.h"

#include <QCoreApplication>

namespace platform {

Answer defaultAnswer(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
        case Buttons::OkCancel:
            return Answer::Ok;
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return Answer::Yes;
        case Buttons::RetryCancel:
            return Answer::Retry;
        case Buttons::AbortRetryIgnore:
            return Answer::Abort;
    }
    return Answer::Ok;
}

AnswerQueue<Answer, ShownMessage>& MessageBoxHook() {
    static AnswerQueue<Answer, ShownMessage> hook;
    return hook;
}

std::optional<Answer> hookedMessage(const QString& text, Buttons buttons, Icon icon,
                                    const QString& title) {
    AnswerQueue<Answer, ShownMessage>& hook = MessageBoxHook();
    if (!hook.enabled()) {
        return std::nullopt;
    }
    const QString shownTitle = title.isEmpty() ? QCoreApplication::applicationName() : title;
    return hook.take({shownTitle, text, icon, buttons, Answer::Ok}, defaultAnswer(buttons),
                     [](ShownMessage& shown, Answer answer) { shown.answer = answer; });
}

Answer HeadlessPrompter::ask(const QString& text, Buttons buttons, Icon icon,
                             const QString& title) {
    return hookedMessage(text, buttons, icon, title).value_or(defaultAnswer(buttons));
}

}  // namespace platform
