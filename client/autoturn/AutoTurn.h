#pragma once

#include <QWidget>

class QLabel;
class QComboBox;

class AutoTurn : public QWidget {
    Q_OBJECT
public:
    static AutoTurn& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    QLabel* Background = nullptr;   // the screen's background picture
    QComboBox* TeamList = nullptr;  // the managed clubs, row i = club i
};
