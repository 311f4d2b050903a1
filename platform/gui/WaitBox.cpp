/*
 * Shows a wait on another program as a dialog that is created hidden and driven by repeated
 * keepWaiting calls. Each call reports the time waited and gets back whether to go on: false once
 * the dialog has been rejected by its button or closed. Each call also updates the text and bar,
 * and the first call at 500 ms or more shows the dialog, centred over `over` and held above it.
 * While the dialog lives it filters the events of the whole application to refuse title-bar closes
 * of other windows. Its arrow cursor is pushed on enter and popped on leave, hide or destruction.
 */
#include "platform/gui/WaitBox.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace platform {
namespace {

constexpr int kShowAfterMs = 500;

int wholeSeconds(int ms) {
    // Rounds up to whole seconds: 1500 ms gives 2, 0 gives 0.
    return (ms + 999) / 1000;
}

class WaitDialog : public QDialog {
public:
    WaitDialog(const QString& text, int limitMs) : limitMs_(limitMs) {
        setObjectName(QStringLiteral("WaitBox"));
        setWindowTitle(QApplication::applicationName());
        setAttribute(Qt::WA_QuitOnClose, false);
        auto* what = new QLabel(text, this);
        what->setObjectName(QStringLiteral("lblWaitText"));
        what->setTextFormat(Qt::PlainText);
        what->setWordWrap(true);
        waited_ = new QLabel(this);
        waited_->setObjectName(QStringLiteral("lblWaited"));
        bar_ = new QProgressBar(this);
        bar_->setObjectName(QStringLiteral("prgWaited"));
        // A range of 0..0 would turn the bar into a busy indicator, so a zero limit still gets a
        // maximum of 1.
        bar_->setRange(0, std::max(limitMs, 1));
        bar_->setTextVisible(false);
        auto* stop = new QPushButton(QStringLiteral("Stop Waiting"), this);
        stop->setObjectName(QStringLiteral("btnStopWaiting"));
        connect(stop, &QPushButton::clicked, this, &QDialog::reject);
        // QDialog rejects on the button, on Escape and on its own title-bar close, so each of
        // these marks the wait as stopped.
        connect(this, &QDialog::rejected, this, [this] { stopped_ = true; });

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(what);
        layout->addWidget(waited_);
        layout->addWidget(bar_);
        layout->addWidget(stop, 0, Qt::AlignRight);
        setMinimumWidth(360);
        setWaited(0);
        // Until the wait ends, a window closed from its title bar would end the program under
        // the work that waits.
        qApp->installEventFilter(this);
    }

    ~WaitDialog() override { showArrow(false); }

    bool stopped() const { return stopped_; }

    void setWaited(int waitedMs) {
        // Time waited rounds down while the limit rounds up: 1999 ms of 1500 reads "Waited 1 s of
        // at most 2 s".
        waited_->setText(QStringLiteral("Waited %1 s of at most %2 s")
                             .arg(waitedMs / 1000)
                             .arg(wholeSeconds(limitMs_)));
        // The bar stops at full once the limit is passed.
        bar_->setValue(std::min(waitedMs, bar_->maximum()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only close requests that come from the window system, made to other top-level windows,
        // are refused. A close() called by the program still goes through, and so does this box's
        // own close, which ends the wait.
        if (event->type() == QEvent::Close && event->spontaneous() && watched != this &&
            watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            event->ignore();
            return true;
        }
        return false;
    }

    // The hourglass stands over every other window; over this box the mouse is needed.
    void enterEvent(QEnterEvent* event) override {
        showArrow(true);
        QDialog::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        showArrow(false);
        QDialog::leaveEvent(event);
    }
    void hideEvent(QHideEvent* event) override {
        showArrow(false);
        QDialog::hideEvent(event);
    }

private:
    void showArrow(bool show) {
        // arrow_ pairs each push of the override cursor with one pop, so repeated enters stack
        // nothing and a destruction after a leave pops nothing.
        if (show && !arrow_) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
        } else if (!show && arrow_) {
            QGuiApplication::restoreOverrideCursor();
        }
        arrow_ = show;
    }

    int limitMs_;
    QLabel* waited_;
    QProgressBar* bar_;
    bool stopped_ = false;
    bool arrow_ = false;
};

class WaitBox : public WaitNotice {
public:
    WaitBox(const QString& text, int limitMs, QWidget* over)
        : dialog_(std::make_unique<WaitDialog>(text, limitMs)), over_(over) {}

    bool keepWaiting(int waitedMs) override {
        if (dialog_->stopped()) {
            return false;
        }
        dialog_->setWaited(waitedMs);
        // A stopped wait has already returned above. A quick wait never reaches the threshold, so
        // it shows nothing.
        if (!dialog_->isVisible() && waitedMs >= kShowAfterMs) {
            show();
        }
        return true;
    }

private:
    void show() {
        // Sized first, so that the rect used for centring is the one shown.
        dialog_->adjustSize();
        if (over_) {
            // over_ is a QPointer, so a window deleted meanwhile reads as null and no centring is
            // done.
            dialog_->move(over_->frameGeometry().center() - dialog_->rect().center());
            // Kept above the window it stands for, without taking on its disabled state as a
            // child widget would.
            dialog_->winId();
            dialog_->windowHandle()->setTransientParent(over_->windowHandle());
        }
        dialog_->show();
        dialog_->raise();
        dialog_->activateWindow();
    }

    std::unique_ptr<WaitDialog> dialog_;
    QPointer<QWidget> over_;
};

}  // namespace

// The caller owns the notice; destroying it closes the dialog and removes the event filter.
std::unique_ptr<WaitNotice> newWaitBox(const QString& text, int limitMs, QWidget* over) {
    return std::make_unique<WaitBox>(text, limitMs, over);
}

}  // namespace platform
