#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/Prompt.h"

// Message boxes of both programs. Tests answer them through MessageBoxHook() instead of a
// modal window, and read back what each box showed.
namespace platform {

// Shows a modal message box and returns the button chosen. Without a title the game's
// program name stands in the title bar.
Answer messageBox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                  const QString& title = QString(), QWidget* parent = nullptr);

// Asks through message boxes what the logic asks in the middle of its work. While the logic is
// busy the hourglass shows and every window is disabled; a question enables them again. A wait
// on another program shows its box over the disabled windows.
class WindowPrompter : public Prompter {
public:
    Answer ask(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    void setBusy(bool busy) override;
    std::unique_ptr<WaitNotice> beginWait(const QString& text, int limitMs) override;

private:
    // The window a wait box stands over.
    QWidget* shownWindow() const;

    int busyDepth_ = 0;
    QList<QPointer<QWidget>> disabled_;  // the windows the busy state disabled
};

}  // namespace platform
