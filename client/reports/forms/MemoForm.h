#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class MemoForm : public QWidget {
    Q_OBJECT
public:
    static MemoForm& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    // Shows memo n (from 1) of the week's memos and makes it the one shown.
    void ShowMemo(int n);
    void BtnPrevious_Click();
    void BtnNext_Click();

private:
    QLabel* Label1 = nullptr;  // the white sheet under the memo
    QLabel* Label2 = nullptr;  // "MEMO"
    QLabel* To = nullptr;
    QLabel* From = nullptr;
    QLabel* MemoNum = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    QPushButton* BtnPrevious = nullptr;
    QPushButton* BtnNext = nullptr;
};

// After a load of the week: its reports as the manager prefers them, the ticker at every load,
// or the first memo, filled at every load and shown on a new week only.
void PresentWeeklyReports();
