#include "platform/gui/MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include "platform/gui/WaitBox.h"

namespace platform {
namespace {

QMessageBox::StandardButtons standardButtons(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return QMessageBox::Ok;
        case Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo:
        case Buttons::YesNoSafeNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel:
        case Buttons::YesNoSafeCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Buttons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
        case Buttons::AbortRetryIgnore:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

Answer toAnswer(int button) {
    switch (button) {
        case QMessageBox::Ok:
            return Answer::Ok;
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
            // The box ended without a button (its event loop left from outside): taken as Ok,
            // a question such as "Clear turn" would act on an answer nobody gave.
            return Answer::None;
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

// A box whose every button is an answer to its question (Yes and No, Abort Retry Ignore) is
// answered only by one of them: Escape and the window's close button leave it open, as the
// system's own boxes of that kind do. Qt would take No (or Abort) for them, and No is the side
// that loses data at "Save Changes ?". A box with a Cancel keeps Escape as Cancel, and one with
// OK alone as OK; one whose No changes nothing (not `mustAnswer`) takes Escape as No.
class QuestionBox : public QMessageBox {
public:
    QuestionBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                QWidget* parent, bool mustAnswer)
        : QMessageBox(icon, title, text, buttons, parent),
          mustAnswer_(mustAnswer && !(buttons & (QMessageBox::Cancel | QMessageBox::Ok))) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (mustAnswer_ && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override {
        if (mustAnswer_) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    const bool mustAnswer_;
};

}  // namespace

Answer messageBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
                  QWidget* parent) {
    if (const std::optional<Answer> answer = hookedMessage(text, buttons, icon, title)) {
        return *answer;
    }
    const QString shownTitle = title.isEmpty() ? QApplication::applicationName() : title;
    // The program's texts break lines with CR LF; the window wants plain line feeds.
    QString shownText = text;
    shownText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QuestionBox box(toQtIcon(icon), shownTitle, shownText, standardButtons(buttons), parent,
                    buttons != Buttons::YesNoSafeNo);
    box.setTextFormat(Qt::PlainText);
    if (buttons == Buttons::YesNoSafeNo) {
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    } else if (buttons == Buttons::YesNoSafeCancel) {
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    return toAnswer(box.exec());
}

Answer WindowPrompter::ask(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    // A question never waits under the hourglass.
    const int depth = busyDepth_;
    while (busyDepth_ > 0) {
        setBusy(false);
    }
    const Answer answer = messageBox(text, buttons, icon, title, QApplication::activeWindow());
    while (busyDepth_ < depth) {
        setBusy(true);
    }
    return answer;
}

void WindowPrompter::setBusy(bool busy) {
    if (busy) {
        if (busyDepth_++ == 0) {
            // The windows go on painting while the work lets the event loop run, but no other
            // command may start in the middle of it.
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window->isEnabled()) {
                    window->setEnabled(false);
                    disabled_.append(window);
                }
            }
        }
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (busyDepth_ > 0) {
        QGuiApplication::restoreOverrideCursor();
        if (--busyDepth_ == 0) {
            for (const QPointer<QWidget>& window : std::as_const(disabled_)) {
                if (window) {
                    window->setEnabled(true);
                }
            }
            disabled_.clear();
        }
    }
}

std::unique_ptr<WaitNotice> WindowPrompter::beginWait(const QString& text, int limitMs) {
    // The windows are disabled before the box exists, so that the box alone takes input.
    class BusyWait : public WaitNotice {
    public:
        BusyWait(WindowPrompter& prompter, const QString& text, int limitMs)
            : busy_(prompter), box_(newWaitBox(text, limitMs, prompter.shownWindow())) {}
        bool keepWaiting(int waitedMs) override { return box_->keepWaiting(waitedMs); }

    private:
        BusyScope busy_;
        std::unique_ptr<WaitNotice> box_;
    };
    return std::make_unique<BusyWait>(*this, text, limitMs);
}

QWidget* WindowPrompter::shownWindow() const {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    for (const QPointer<QWidget>& window : disabled_) {
        if (window) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace platform
