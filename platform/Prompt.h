#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "platform/AnswerQueue.h"

// What the programs' logic asks of the person at the screen in the middle of its work: a
// question or a notice, the status of a long job, the hourglass. The logic knows no window; the
// GUI answers through message boxes, and where no GUI runs (tools, plain tests) the answers come
// from the test hook or are the default buttons.
namespace platform {

enum class Icon { None, Information, Warning, Critical, Question };
// YesNoSafeNo: Yes and No where No is the side that changes nothing: No is the default button,
// and Escape and the window's close answer No. YesNoSafeCancel: Yes, No and Cancel where only
// Cancel changes nothing: Cancel is the default button, and Escape and the close answer it.
enum class Buttons {
    Ok,
    OkCancel,
    YesNo,
    YesNoSafeNo,
    YesNoCancel,
    YesNoSafeCancel,
    RetryCancel,
    AbortRetryIgnore
};
// `None`: the box went without any of its buttons being chosen. Whoever reads the answer takes
// it as the side that changes nothing.
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore, None };

struct ShownMessage {
    QString title;
    QString text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Answer answer = Answer::Ok;
};

// The first button of a set: what Enter chooses, and what a test hook answers by default.
Answer defaultAnswer(Buttons buttons);

// The test hook of every message box, shown by a window or asked by logic without one.
AnswerQueue<Answer, ShownMessage>& MessageBoxHook();

// Takes the hook's answer for a message when the hook is enabled; no value when it is not.
// Without a title the program's name stands in the title bar.
std::optional<Answer> hookedMessage(const QString& text, Buttons buttons, Icon icon,
                                    const QString& title);

// A wait on a program outside this one (the mail program with a message): the person at the
// screen learns what is waited for and for how long, and may stop waiting. The wait ends when
// the notice is destroyed.
class WaitNotice {
public:
    virtual ~WaitNotice() = default;
    // Told about twice a second how long the wait has lasted; false once the person at the screen
    // stopped waiting.
    virtual bool keepWaiting(int waitedMs) {
        (void)waitedMs;
        return true;
    }
};

class Prompter {
public:
    virtual ~Prompter() = default;
    // A message with its buttons; the button chosen.
    virtual Answer ask(const QString& text, Buttons buttons, Icon icon, const QString& title) = 0;
    void inform(const QString& text, Icon icon, const QString& title) {
        ask(text, Buttons::Ok, icon, title);
    }
    // One status line of a long job (the start-up's "Loading Squadsheets").
    virtual void progress(const QString& status) { (void)status; }
    // The hourglass on or off while the job runs.
    virtual void setBusy(bool busy) { (void)busy; }
    // A wait described by `text` that is given up anyway after `limitMs`; the caller asks the
    // notice while it waits. Without a screen nobody can stop it.
    virtual std::unique_ptr<WaitNotice> beginWait(const QString& text, int limitMs) {
        (void)text;
        (void)limitMs;
        return std::make_unique<WaitNotice>();
    }
};

// Where nobody sits at a screen: the hook's answer, or the default button.
class HeadlessPrompter : public Prompter {
public:
    Answer ask(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
};

// Asks `prompter` from whichever thread the caller runs on: from a thread of its own (work run
// aside from the windows' thread) the question goes to the application's thread, which asks it
// while the caller waits for the answer.
Answer AskFromAside(Prompter& prompter, const QString& text, Buttons buttons, Icon icon,
                    const QString& title);

// The hourglass for one scope, off again however the scope ends.
class BusyScope {
public:
    explicit BusyScope(Prompter& prompter) : prompter_(prompter) { prompter_.setBusy(true); }
    ~BusyScope() { prompter_.setBusy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Prompter& prompter_;
};

}  // namespace platform
