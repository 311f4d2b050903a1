#pragma once

#include <QWidget>

class BackgroundLabel;
class QLabel;
class QComboBox;
class QPlainTextEdit;
class QPushButton;

// Last week's report of the current club, sorted into seven panels.
class LastWk : public QWidget {
    Q_OBJECT
public:
    static LastWk& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    void TeamList_Click(int index);
    void Command2_Click();
    void Command3_Click();
    void BtnReturnToMain_Click();
    // Fills the seven panels for the current club; they stay empty when its squad sheet is
    // missing or unreadable.
    void ShowLastWeekSummary();

private:
    BackgroundLabel* Background = nullptr;   // the screen's background picture
    QComboBox* TeamList = nullptr;           // the managed clubs, row i = club i
    QPushButton* Command2 = nullptr;         // "Save Orderform"
    QPushButton* Command3 = nullptr;         // "Send Orderform"
    QPushButton* BtnReturnToMain = nullptr;  // "Main Menu"
    // Last week's report of the current club, sorted by subject.
    QPlainTextEdit* txtCoach = nullptr;   // "Coaching"
    QPlainTextEdit* txtPhysio = nullptr;  // "Physio report"
    QPlainTextEdit* txtOne = nullptr;     // "One to One"
    QPlainTextEdit* txtInj = nullptr;     // "Injury details"
    QPlainTextEdit* txtScout = nullptr;   // "Scouting"
    QPlainTextEdit* txtRes = nullptr;     // "Last Week Results"
    QPlainTextEdit* txtOther = nullptr;   // "Other details"
};
