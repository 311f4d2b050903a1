#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

// The client's main window: the club report and the way to every other screen.
class MainMenu : public QWidget {
    Q_OBJECT
public:
    static MainMenu& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    QLabel* Background = nullptr;   // the screen's background picture
    QComboBox* TeamList = nullptr;  // the managed clubs, row i = club i
};
