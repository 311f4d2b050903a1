#pragma once

#include <QWidget>

class BackgroundLabel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The week's weekly files listed by their first line; the one clicked is shown whole.
class News : public QWidget {
    Q_OBJECT
public:
    static News& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    // One row per file of the news list: its first line, and its name in the hidden second
    // column.
    void LoadWeeklyNewsList();
    // Shows the clicked row's file in NewsText.
    void lvwNewsFiles_ItemClick(QTreeWidgetItem* item);
    void BtnReturnToMain_Click();

private:
    BackgroundLabel* Background = nullptr;   // the screen's background picture
    QTreeWidget* lvwNewsFiles = nullptr;     // the week's files by their first line
    QPushButton* BtnReturnToMain = nullptr;  // "Main Menu"
    QPlainTextEdit* NewsText = nullptr;      // the chosen file
    QLineEdit* txtReading = nullptr;         // "Reading....", while a file is read
};
