#pragma once

#include <QWidget>

class Notepad : public QWidget {
    Q_OBJECT
public:
    static Notepad& instance();
    // The load step, run once when the form is created.
    void Form_Load();
};
