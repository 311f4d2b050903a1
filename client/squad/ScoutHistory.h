#pragma once

#include <QWidget>

class QLabel;

class ScoutHistory : public QWidget {
    Q_OBJECT
public:
    static ScoutHistory& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    QLabel* Background = nullptr;  // the screen's background picture
};
