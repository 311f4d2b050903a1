/*
 * Shows a message box, or, while the test hook is on, answers it without a window and records it.
 * Every function here shares one hook state: messageBox reads it, and the MessageBoxHook functions
 * switch it on, queue answers, read back the record and reset it. A real box maps the Buttons and
 * Icon sets to Qt's and maps the pressed button back to an Answer.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QQueue>

namespace platform {
namespace {

// Whether boxes are answered by the hook, the answers queued for coming boxes in order, and one
// record per box answered while the hook is on.
struct HookState {
    bool enabled = false;
    QQueue<Answer> answers;
    QList<ShownMessage> shown;
};

// A function-local static, made on first use, so that every function in this file works on the
// same state.
HookState& hook() {
    static HookState state;
    return state;
}

QMessageBox::StandardButtons standardButtons(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return QMessageBox::Ok;
        case Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Buttons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
        case Buttons::AbortRetryIgnore:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    // A Buttons value outside the listed ones gets a lone Ok button.
    return QMessageBox::Ok;
}

// Any button value not listed here, Ok among them, is taken as Answer::Ok.
Answer toAnswer(int button) {
    switch (button) {
        case QMessageBox::Cancel:
            return Answer::Cancel;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Retry:
            return Answer::Retry;
        case QMessageBox::Abort:
            return Answer::Abort;
        case QMessageBox::Ignore:
            return Answer::Ignore;
        default:
            return Answer::Ok;
    }
}

QMessageBox::Icon toQtIcon(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Critical:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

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

Answer messageBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
                  QWidget* parent) {
    const QString shownTitle = title.isEmpty() ? QApplication::applicationName() : title;
    HookState& h = hook();
    if (h.enabled) {
        // Queued answers go one per box in order, whatever buttons the box has, so an answer the
        // box could not give is still returned; with the queue empty, YesNo gives Yes and
        // AbortRetryIgnore gives Abort.
        const Answer answer = h.answers.isEmpty() ? defaultAnswer(buttons) : h.answers.dequeue();
        // The record holds the title as shown, so an empty title is recorded as the application
        // name, and the text before any CR LF is replaced.
        h.shown.append({shownTitle, text, icon, buttons, answer});
        return answer;
    }
    // The program's texts break lines with CR LF; the window wants plain line feeds.
    QString shownText = text;
    shownText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(toQtIcon(icon), shownTitle, shownText, standardButtons(buttons), parent);
    // Plain text keeps the program's texts from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    return toAnswer(box.exec());
}

namespace MessageBoxHook {
void enable() {
    hook().enabled = true;
}
void disable() {
    // A fresh state turns the hook off and drops the queued answers and the record in one step.
    hook() = HookState{};
}
bool enabled() {
    return hook().enabled;
}
void setNextAnswer(Answer answer) {
    hook().answers.enqueue(answer);
}
QList<ShownMessage> shown() {
    return hook().shown;
}
// Leaves the hook on; only the record and the queued answers go.
void clear() {
    hook().shown.clear();
    hook().answers.clear();
}
}  // namespace MessageBoxHook

}  // namespace platform
