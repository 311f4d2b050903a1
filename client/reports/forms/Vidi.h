#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "client/reports/Vidiprinter.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class SplashPopup;

namespace platform {
class Timer;
}

// The vidiprinter: last week's goals of every competition, minute by minute, with the table and
// results of the chosen competition kept live. A goal of a watched competition is printed, one
// per tick, and one involving a managed or alert club shows a pop-up first.
class Vidi : public QWidget {
    Q_OBJECT
public:
    static Vidi& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    void btnStart_Click();
    void btnPause_Click();
    void CboCountry_Click();
    void Command1_Click();
    void vidiTimer_Timer();
    // Fills the table and results boxes for variant `number`.
    void DoTables(int number);

private:
    VidiWatchers watchers() const;
    // The pop-ups of the goal being printed, one after the other; then the goal's line.
    void showNextPopup();
    void finishPrintedGoal();
    // The unload steps before the program's exit: the clock and the pop-up stop first.
    void stopForExit();

    QPlainTextEdit* Scores = nullptr;      // the goal lines, newest on top
    QCheckBox* btnPause = nullptr;         // "Pause"
    QPushButton* Command1 = nullptr;       // "Return to main menu"
    platform::Timer* vidiTimer = nullptr;  // 1700 ms
    QPushButton* btnStart = nullptr;       // "Start"
    QPlainTextEdit* txtResult = nullptr;   // the chosen competition's results
    QComboBox* CboCountry = nullptr;       // the competition chooser
    QPlainTextEdit* txtTable = nullptr;    // the chosen competition's table
    QLabel* Label2 = nullptr;              // "Select tables / results to view"
    QLabel* LblTime = nullptr;             // the minute

    int SelComp = 1;
    Vidiprinter vidi_;
    VidiPrintedGoal printing_;          // the goal whose pop-ups are showing
    QStringList pendingPopups_;         // its pop-ups still to show
    QPointer<SplashPopup> waitingFor_;  // the pop-up the clock waits for
};
