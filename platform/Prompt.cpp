/*
 * Answers the questions the program's logic asks. The test hook answers first when it is enabled;
 * otherwise a HeadlessPrompter gives the set's default button. AskFromAside sends a question asked
 * from another thread to the application's thread and waits there for the answer.
 */
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace platform {

Answer defaultAnswer(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
        case Buttons::OkCancel:
            return Answer::Ok;
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return Answer::Yes;
        case Buttons::YesNoSafeNo:
            return Answer::No;
        case Buttons::YesNoSafeCancel:
            return Answer::Cancel;
        case Buttons::RetryCancel:
            return Answer::Retry;
        case Buttons::AbortRetryIgnore:
            return Answer::Abort;
    }
    // This line is reached only for a value outside the enum, which is answered Ok.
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
    // The shown message is recorded with Ok as a placeholder answer, and the lambda writes in the
    // answer the hook hands out; the set's default button is passed along with it.
    return hook.take({shownTitle, text, icon, buttons, Answer::Ok}, defaultAnswer(buttons),
                     [](ShownMessage& shown, Answer answer) { shown.answer = answer; });
}

Answer HeadlessPrompter::ask(const QString& text, Buttons buttons, Icon icon,
                             const QString& title) {
    return hookedMessage(text, buttons, icon, title).value_or(defaultAnswer(buttons));
}

Answer AskFromAside(Prompter& prompter, const QString& text, Buttons buttons, Icon icon,
                    const QString& title) {
    QCoreApplication* app = QCoreApplication::instance();
    // A question is asked directly when there is no application or the caller is already on its
    // thread; a blocking queued call from that thread to itself would never return.
    if (!app || QThread::currentThread() == app->thread()) {
        return prompter.ask(text, buttons, icon, title);
    }
    Answer answer = Answer::None;
    // The caller blocks until the lambda has run on the application's thread, so capturing locals
    // by reference is sound for the length of the call.
    QMetaObject::invokeMethod(
        app, [&] { answer = prompter.ask(text, buttons, icon, title); },
        Qt::BlockingQueuedConnection);
    return answer;
}

}  // namespace platform
