#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

// The client's main window: the club report and the way to every other screen.
class MainMenu : public QWidget {
    Q_OBJECT
public:
    static MainMenu& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    QLabel* Background = nullptr;       // the screen's background picture
    QComboBox* TeamList = nullptr;      // the managed clubs, row i = club i
    QPushButton* BtnHonours = nullptr;  // "Show Club History"

    // Opens the club history of the current club beside the menu.
    void BtnHonours_Click();
};
