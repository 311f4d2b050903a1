#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers the real message boxes of the code under test as a person at the screen does: with
// the test hook off, each box that comes up is handed to the next of `answers`, which presses
// keys and buttons on it. A box left without an answer is answered with its first button and
// its title marked "(unexpected)", and one its answer left open is closed the same way, marked
// "(left open)". The hook is on again afterwards, emptied.
class RealMessageBoxes : public QObject {
public:
    using Answer = std::function<void(QMessageBox& box)>;
    explicit RealMessageBoxes(QList<Answer> answers);
    ~RealMessageBoxes() override;

    // The title of each box that came, in order.
    QStringList titles() const { return titles_; }

    // A key pressed and released where the box has the keyboard focus, as the window system
    // delivers it; the box's events then run.
    static void pressKey(QMessageBox& box, Qt::Key key);
    // The window's close button (or Alt+F4): the close the window system asks of the box.
    static void closeWindow(QMessageBox& box);
    // A click on one of the box's buttons.
    static void click(QMessageBox& box, QMessageBox::StandardButton button);

private:
    void look();

    QList<Answer> answers_;
    QStringList titles_;
    QPointer<QMessageBox> current_;
    int ticksOpen_ = 0;  // since `current_` was answered
    static constexpr int kTicksOpenAtMost = 300;
    QTimer timer_;
};
