#pragma once

#include <QPointer>
#include <QWidget>

#include <deque>

#include "client/reports/MatchReplay.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTableWidget;
class SplashPopup;

namespace platform {
class Timer;
}

// The match replay: one of last week's match reports played back line by line beside the main
// menu, with a pop-up for each event, and a search of a report for words. Closing it closes only
// the replay and its pop-ups.
class Kickscope : public QWidget {
    Q_OBJECT
public:
    static Kickscope& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    void cmdB_Click();
    void cmdView_Click();
    void MatchTime_Timer();
    void chkPause_Click();
    void cmdStop_Click();
    void sldSpeed_Click();
    void cmdSearch_Click();

protected:
    // The unload step: the report is closed, and the replay and its pop-ups unloaded.
    void closeEvent(QCloseEvent* event) override;

private:
    // Carries out the current step's actions in order; a pop-up holds the rest until it closes.
    void runActions();
    void addRow(const QString& text, const QColor* back, const QColor* fore);
    // Back to idle: at the report's end, or at the first tick after Stop.
    void endReplay(bool stopped);
    SplashPopup& openPopup(ReplayPopup popup);
    void warn(const QString& text, const QString& title);

    QLabel* Label2 = nullptr;        // "Match file:"
    QLineEdit* txtF = nullptr;       // the report's path
    QPushButton* cmdB = nullptr;     // "Browse"
    QPushButton* cmdView = nullptr;  // "Play"
    QPushButton* cmdStop = nullptr;  // "Stop"
    QCheckBox* chkPause = nullptr;   // "Pause"
    QLabel* Label1 = nullptr;        // "Speed"
    QSlider* sldSpeed = nullptr;     // 0 to 1000: the pace, 1100 ms less the value
    platform::Timer* MatchTime = nullptr;
    QTableWidget* msfGrid = nullptr;  // one row per shown report line
    QLineEdit* txtSearch = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* cmdSearch = nullptr;

    bool Paused = false;
    bool Stopped = false;
    bool Playing = false;
    MatchReplay replay_;  // the report being played, the colours and the half-time flag
    std::deque<ReplayAction> pending_;  // what the current step has still to do
    bool endAfterActions_ = false;
    QPointer<SplashPopup> waitingFor_;  // the pop-up the step waits for
};
