#pragma once

#include <QWidget>

class QLineEdit;

namespace platform {
class Timer;
}

// The week's reports of every managed club as one line scrolling through a small window.
class TickerForm : public QWidget {
    Q_OBJECT
public:
    static TickerForm& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    // One step of the scroll: the 100 characters of the ticker text from TickerPos on.
    void Timer1_Timer();

    // Shows the ticker and scrolls the week's report text from its start.
    static void StartTicker();
    // Stops the scroll, as before a reload of the week.
    void StopTicker();
    bool TickerRunning() const;

private:
    QLineEdit* txtTicker = nullptr;
    platform::Timer* Timer1 = nullptr;  // 90 ms, switched on by whoever starts the ticker
};
