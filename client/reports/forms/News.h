#pragma once

#include <QWidget>

class QLabel;
class QTreeWidget;

class News : public QWidget {
    Q_OBJECT
public:
    static News& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    // One row per file of the news list: its first line, and its name in the hidden second
    // column.
    void LoadWeeklyNewsList();

private:
    QLabel* Background = nullptr;         // the screen's background picture
    QTreeWidget* lvwNewsFiles = nullptr;  // the week's files by their first line
};
