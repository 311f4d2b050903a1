#pragma once

#include <QWidget>

class QLabel;

class Preferences : public QWidget {
    Q_OBJECT
public:
    static Preferences& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    QLabel* Background = nullptr;  // the screen's background picture
};
