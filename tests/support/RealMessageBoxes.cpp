/*
 * Lets real QMessageBox windows appear by turning the platform message-box hook off while the
 * object lives, and polls every 10 ms for the active modal box. Each new box gets the next queued
 * answer, and the destructor turns the hook back on. The static helpers drive a box through Qt
 * Test input the way a person would.
 */
#include "support/RealMessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "platform/gui/MessageBox.h"

RealMessageBoxes::RealMessageBoxes(QList<Answer> answers) : answers_(std::move(answers)) {
    platform::MessageBoxHook().disable();
    connect(&timer_, &QTimer::timeout, this, &RealMessageBoxes::look);
    timer_.start(10);
}

RealMessageBoxes::~RealMessageBoxes() {
    platform::MessageBoxHook().enable();
}

void RealMessageBoxes::look() {
    // Only a visible modal QMessageBox is handled; any other modal widget is ignored.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
        return;
    }
    // The same box still visible after 300 ticks, about 3 s at 10 ms, is closed with its first
    // button.
    if (box == current_) {
        // An answer that left its box open (a failed check on the way): the test goes on,
        // failed, instead of waiting on the box for ever.
        if (++ticksOpen_ == kTicksOpenAtMost) {
            titles_.last() += QStringLiteral(" (left open)");
            box->buttons().first()->click();
        }
        return;
    }
    current_ = box;
    ticksOpen_ = 0;
    titles_ << box->windowTitle();
    if (answers_.isEmpty()) {
        titles_.last() += QStringLiteral(" (unexpected)");
        box->buttons().first()->click();
        return;
    }
    // The answer is taken off the list before it runs, so a box that comes up while it runs gets
    // the next answer.
    const Answer answer = answers_.takeFirst();
    answer(*box);
}

void RealMessageBoxes::pressKey(QMessageBox& box, Qt::Key key) {
    QWidget* focus = box.focusWidget();
    QTest::keyClick(focus ? focus : &box, key);
    // Running the events makes the key's effect, such as the box closing, happen before the answer
    // goes on.
    QCoreApplication::processEvents();
}

void RealMessageBoxes::closeWindow(QMessageBox& box) {
    QVERIFY(box.windowHandle());
    box.windowHandle()->close();
    QCoreApplication::processEvents();
}

void RealMessageBoxes::click(QMessageBox& box, QMessageBox::StandardButton button) {
    QAbstractButton* shown = box.button(button);
    QVERIFY(shown);
    QTest::mouseClick(shown, Qt::LeftButton);
}
